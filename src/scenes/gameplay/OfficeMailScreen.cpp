/*
 * Builds the mail screen and hands its parts to EmailsHandler, which the tabs and action buttons
 * then call. Two boxes lie in the same place, each with a scrolling list; every letter in the
 * table becomes a button with an EmailMessage in the list its read flag picks. Clicking a letter
 * calls its Open, and the form's labels are reached through the handler's fields. The lists have
 * to exist before the letters, which are parented to them.
 */
#include "scenes/gameplay/OfficeMailScreen.h"

#include <string>

#include "engine/ui/Button.h"
#include "office/EmailMessage.h"
#include "office/EmailsHandler.h"
#include "scenes/UiBuilder.h"
#include "scenes/gameplay/OfficeComputerStyle.h"

namespace shelter {

namespace {

using namespace office_ui;

struct Mail {
  const char* from;
  const char* subject;
  const char* detail;
  // Picks the list the letter is placed in, and nothing more: the flag is not copied into the
  // EmailMessage.
  bool read;
};

const Mail kMail[] = {
    {"Dr. Mira Okafor", "Hospital supplies",
     "The new medical kits are in. Bring any injured animal straight to the exam table.", false},
    {"The Lindqvist family", "Thank you!",
     "Our new puppy sleeps at the foot of the bed every night. Thank you for everything.", false},
    {"Town council", "Road works",
     "The road outside the gate stays open, but please drive slowly past the crane.", true},
    {"Shelter volunteers", "Saturday rota",
     "We will wash the dogs on Saturday morning. The bath's dryer is fixed.", true},
};

// The mail handler paints the shown tab in its button's selected colour and the other in its
// normal one: a light tab and an orange one, both under dark text (white text was lost on them).
void TabColours(Button& tab) {
  tab.colors.normalColor = engine::Color{0.92f, 0.92f, 0.92f, 1.0f};
  tab.colors.selectedColor = UiStyle::kPrimary;
}

}  // namespace

// Meant to run once per handler: a second call would add a second set of objects under `email` and
// point the handler's fields at the new ones.
void OfficeMailScreen::Build(GameObject& email, EmailsHandler& mail) {
  // Mail: new and read messages, the opened message's form.
  Transform& e = email.transform();
  // A tab is a picture with a Button added to the same object. The handler gets the Image while
  // clicks and tab colours go through the Button, so the two must stay together.
  Image& newTab = UiBuilder::Picture(e, "NewMessages",
                                     UiPlace::At(kUpperLeft, {20.0f, -20.0f}, {300.0f, kTouch}),
                                     UiStyle::kSecondary);
  TabColours(newTab.gameObject().AddComponent<Button>());
  UiBuilder::Label(newTab.transform(), "Label", "New", UiPlace::Fill(), UiStyle::kBodyFont,
                   TextAnchor::MiddleCenter, UiStyle::kTextDark);
  UiBuilder::OnClick(*newTab.gameObject().GetComponent<Button>(), mail,
                     &EmailsHandler::NewMessagesBtnPressed);
  // Starts at 340: the first tab's 20 + 300, plus a gap of 20.
  Image& readTab = UiBuilder::Picture(e, "ReadMessages",
                                      UiPlace::At(kUpperLeft, {340.0f, -20.0f}, {300.0f, kTouch}),
                                      UiStyle::kSecondary);
  TabColours(readTab.gameObject().AddComponent<Button>());
  UiBuilder::Label(readTab.transform(), "Label", "Read", UiPlace::Fill(), UiStyle::kBodyFont,
                   TextAnchor::MiddleCenter, UiStyle::kTextDark)
      .Say(platform::Message::InContext("mail tab", "Read"));  // the letters read, not "to read"
  UiBuilder::OnClick(*readTab.gameObject().GetComponent<Button>(), mail,
                     &EmailsHandler::ReadMessagesBtnPressed);
  mail.newMessagesBtn = newTab;
  mail.readMessagesBtn = readTab;
  // Both boxes take the same rectangle, so just one may be active at a time.
  GameObject& newBox =
      UiBuilder::Group(e, "NewBox", UiPlace::At(kUpperLeft, {20.0f, -160.0f}, {620.0f, 640.0f}));
  GameObject& readBox =
      UiBuilder::Group(e, "ReadBox", UiPlace::At(kUpperLeft, {20.0f, -160.0f}, {620.0f, 640.0f}));
  // Narrow, the list and the opened message share the window's width, a little lower.
  for (GameObject* box : {&newBox, &readBox}) {
    WhenNarrow(*box, UiPlace::At(kUpperLeft, {20.0f, -160.0f}, {380.0f, 500.0f}));
  }
  // The screen starts on the new messages. The read list and its letters are still built below,
  // under the inactive box.
  readBox.SetActive(false);
  mail.newMessagesContainer = newBox;
  mail.readMessagesContainer = readBox;
  GameObject& newList = List(newBox.transform(), "List", UiPlace::Fill());
  GameObject& readList = List(readBox.transform(), "List", UiPlace::Fill());
  ScrollingList(newBox, newList, 0.0f, 620.0f);
  ScrollingList(readBox, readList, 0.0f, 620.0f);
  NarrowList(newList, 0.0f, 600.0f);
  NarrowList(readList, 0.0f, 600.0f);
  mail.newMessagesParent = newList;
  mail.readMessagesParent = readList;
  int messageNumber = 0;
  for (const Mail& m : kMail) {
    // The counter runs across both lists, so names stay unique: Message0 and Message1 land in the
    // new list, Message2 and Message3 in the read one.
    Button& message = UiBuilder::MakeButton(m.read ? readList.transform() : newList.transform(),
                                            "Message" + std::to_string(messageNumber++), m.subject,
                                            UiPlace::Centre({0.0f, 0.0f}, {600.0f, kTouch}),
                                            UiStyle::kCard, UiStyle::kSmallFont);
    UiBuilder::CaptionOf(message).color = UiStyle::kTextDark;
    // The letter lives on its button's own object and carries its texts and the handler, so Open
    // needs no arguments.
    auto& letter = message.gameObject().AddComponent<EmailMessage>();
    letter.from = m.from;
    letter.subject = m.subject;
    letter.detail = m.detail;
    letter.emailsHandler = mail;
    UiBuilder::OnClick(message, letter, &EmailMessage::Open);
  }
  // List and form stand side by side: 20 + 620 + 700 + 20 = 1360 units wide, or 20 + 380 + 480 +
  // 20 = 900 when narrow. Less width than that makes them overlap.
  Image& form =
      UiBuilder::Picture(e, "Form", UiPlace::At(kUpperRight, {-20.0f, -20.0f}, {700.0f, 640.0f}),
                         UiStyle::kBox, "", false);
  // Lowered to -160, level with the lists, because the tabs reach x = 640 and a form in the top
  // row could run into them on a narrow window.
  WhenNarrow(form.gameObject(), UiPlace::At(kUpperRight, {-20.0f, -160.0f}, {480.0f, 500.0f}));
  Transform& f = form.transform();
  // The three labels start empty; Build puts no letter into the form.
  mail.emailFromText =
      UiBuilder::Label(f, "From", "", UiPlace::At(kTop, {0.0f, -20.0f}, {660.0f, 60.0f}),
                       UiStyle::kSmallFont, TextAnchor::MiddleLeft);
  mail.emailSubjectText =
      UiBuilder::Label(f, "Subject", "", UiPlace::At(kTop, {0.0f, -90.0f}, {660.0f, 60.0f}),
                       UiStyle::kBodyFont, TextAnchor::MiddleLeft);
  mail.emailDetailText =
      UiBuilder::Label(f, "Detail", "", UiPlace::Centre({0.0f, -40.0f}, {660.0f, 380.0f}),
                       UiStyle::kSmallFont, TextAnchor::UpperLeft);
  // 690 lies between the form's two widths, 700 and 480, so the labels narrow when the form does.
  // Their 440 then leaves 20 on each side. If the form's widths change, keep this value between
  // them.
  constexpr float kNarrowForm = 690.0f;  // the form narrower than its 700
  WhenNarrow(mail.emailFromText->gameObject(), UiPlace::At(kTop, {0.0f, -20.0f}, {440.0f, 60.0f}),
             kNarrowForm);
  WhenNarrow(mail.emailSubjectText->gameObject(),
             UiPlace::At(kTop, {0.0f, -90.0f}, {440.0f, 60.0f}), kNarrowForm);
  // In the 500-high narrow form this text spans 150 to 450 from the top, starting right where the
  // subject ends (90 + 60). A taller box or a smaller downward shift would cover the subject.
  WhenNarrow(mail.emailDetailText->gameObject(), UiPlace::Centre({0.0f, -50.0f}, {440.0f, 300.0f}),
             kNarrowForm);
  Button& markAll =
      UiBuilder::MakeButton(e, "MarkAllAsRead", "Mark all read",
                            UiPlace::At({0.0f, 0.0f}, {20.0f, 20.0f}, {300.0f, kTouch}),
                            UiStyle::kQuiet, UiStyle::kSmallFont);
  UiBuilder::OnClick(markAll, mail, &EmailsHandler::MarkAllAsReadBtnPressed);
  mail.markAllAsReadBtn = markAll.gameObject();
  // The click passes no letter, so which one is deleted has to come from the handler's own state.
  Button& remove = UiBuilder::MakeButton(
      e, "Delete", "Delete", UiPlace::At({1.0f, 0.0f}, {-20.0f, 20.0f}, {260.0f, kTouch}),
      UiStyle::kQuiet, UiStyle::kSmallFont);
  UiBuilder::OnClick(remove, mail, &EmailsHandler::DeleteEmailBtnPressed);
  mail.deleteEmailBtn = remove.gameObject();
}

}  // namespace shelter
