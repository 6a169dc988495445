// The office computer's lists: notifications, adoption offers counted as entries, and the mail
// screen's tabs and buttons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "flow/GameManager.h"
#include "office/ComputersManager.h"
#include "office/EmailMessage.h"
#include "office/EmailsHandler.h"
#include "office/NotificationEntry.h"
#include "office/PetOfferEntry.h"
#include "support/OfficeFixture.h"

namespace shelter::test {
namespace {

// Checks three lists whose contents are the children of a parent object, so adding, removing and
// moving are read from the hierarchy. Notifications and offers share a pattern: adding updates the
// empty label at once, while removal asks for a check that counts the children a second later.
// Mail has no such delay; a message is new or read by the parent it sits under, and opening,
// marking or deleting moves or removes it within the call. Destroyed objects stay in the hierarchy
// until the next frame, which decides where the tests need a Step.
class NotificationListTest : public OfficeFixture {
 protected:
  NotificationListTest() {
    MakeComputer();
    // A parent scale other than 1 makes the later check of an entry's own scale meaningful: an
    // entry that kept its world size under a parent of scale 2 would read 0.5 instead of 1.
    computer->NotificationsParent->transform().localScale = Vector3(2.0f);
    Step();
  }
  bool EmptyLabelShown() const { return computer->NoNotifications->enabled(); }
  bool MarkerShown() const { return computer->newNotification_icon->enabled(); }
  std::vector<Transform*> Entries() const {
    return computer->NotificationsParent->transform().children();
  }
};

TEST_F(NotificationListTest, AddingToTheEmptyListShowsTheMarkerInTheSameFrame) {
  // Both labels are set to the opposite of what is due, so passing proves that adding an entry
  // wrote them. No Step follows before the checks, which is what ties the change to the same
  // frame.
  computer->NoNotifications->SetEnabled(true);
  computer->newNotification_icon->SetEnabled(false);
  const struct {
    bool containsReward;
    const char* copyOf;
  } cases[] = {{false, "PlainNotification(Clone)"}, {true, "RewardNotification(Clone)"}};
  for (const auto& c : cases) {
    computer->InstantiateNotification(c.containsReward, "Feed the new puppy");
    EXPECT_FALSE(EmptyLabelShown());
    EXPECT_TRUE(MarkerShown());
    // New entries go to the end of the list, so the last child is the one just added.
    Transform& entry = *Entries().back();
    EXPECT_EQ(entry.gameObject().name, c.copyOf);
    EXPECT_EQ(entry.GetComponent<NotificationEntry>()->descriptionText->text, "Feed the new puppy");
    EXPECT_EQ(entry.localScale, Vector3(1.0f));
  }
  EXPECT_EQ(Entries().size(), 2u);
}

TEST_F(NotificationListTest, PressingTheOnlyEntryEmptiesTheListAndItsLabelsASecondLater) {
  computer->InstantiateNotification(false, "Welcome");
  Entries().front()->GetComponent<NotificationEntry>()->NotificationButton();
  Step();
  // The entry is gone after one frame but the labels lag behind it: still old at about 0.92 s,
  // changed at about 1.12 s.
  EXPECT_TRUE(Entries().empty());
  EXPECT_FALSE(EmptyLabelShown());
  StepSeconds(0.9);
  EXPECT_FALSE(EmptyLabelShown());
  EXPECT_TRUE(MarkerShown());
  StepSeconds(0.2);
  EXPECT_TRUE(EmptyLabelShown());
  EXPECT_FALSE(MarkerShown());
}

TEST_F(NotificationListTest, ADelayedCheckCountsTheListWhenItsSecondIsOver) {
  computer->InstantiateNotification(false, "one");
  Entries().front()->GetComponent<NotificationEntry>()->NotificationButton();
  // The timeline is the point here. "one" is pressed at 0 s, "two" is added at 0.5 s and the check
  // runs at 1 s, inside the next 0.7 s. It counts one entry; a count taken at the press would have
  // shown the empty label.
  StepSeconds(0.5);
  computer->InstantiateNotification(false, "two");
  StepSeconds(0.7);  // the check asked for when "one" went finds "two"
  EXPECT_FALSE(EmptyLabelShown());
  EXPECT_TRUE(MarkerShown());
  Entries().front()->GetComponent<NotificationEntry>()->NotificationButton();
  StepSeconds(1.2);
  EXPECT_TRUE(EmptyLabelShown());
  EXPECT_FALSE(MarkerShown());
}

TEST_F(NotificationListTest, NoDelayedCheckRunsWhileTheComputerIsHidden) {
  computer->InstantiateNotification(false, "one");
  // The delay runs on the computer's own object, so an inactive computer starts none. The labels
  // stay out of date without an error being logged.
  computer->gameObject().SetActive(false);
  Entries().front()->GetComponent<NotificationEntry>()->NotificationButton();
  StepSeconds(2.0);
  EXPECT_FALSE(EmptyLabelShown());
  EXPECT_EQ(logs.ErrorCount(), 0) << ErrorLines();
  director->toggleOfficeComputer_ON();  // entering the computer puts the labels right
  EXPECT_TRUE(EmptyLabelShown());
}

class AdoptionListTest : public OfficeFixture {
 protected:
  // No frame is run here, unlike in the notification fixture, so a test can place its offers
  // before the computer's first one.
  AdoptionListTest() { MakeComputer(); }
  bool EmptyLabelShown() const { return computer->NoPetsToAdopt->enabled(); }
};

TEST_F(AdoptionListTest, HiddenEntriesStillCountAsEntries) {
  PetOfferEntry& visible = PlaceOffer("Max", true, false, false, false, false);
  PetOfferEntry& hidden = PlaceOffer("Luna", true, false, true, false, false);  // at level 0
  Step();
  ASSERT_FALSE(hidden.gameObject().activeSelf());
  // Max leaves but Luna, inactive, is still a child of the list, so the delayed count is 1 and the
  // label stays off. A count of visible offers alone would be 0.
  visible.Adopt_Btn();
  StepSeconds(1.2);
  EXPECT_FALSE(EmptyLabelShown());

  Destroy(hidden.gameObject());
  StepSeconds(1.2);  // a destroyed entry asks for the check too, however it went
  EXPECT_TRUE(EmptyLabelShown());
}

TEST_F(AdoptionListTest, AnAddedOfferHidesTheEmptyLabelAtOnce) {
  Step();
  // Switched on after the first frame, so that start-up cannot be what switches it off again.
  computer->NoPetsToAdopt->SetEnabled(true);
  computer->InstantiateAdoptPetsNotification();
  EXPECT_FALSE(EmptyLabelShown());
  Transform& entry = computer->AdoptPetsNotificationParent->transform().GetChild(0);
  EXPECT_EQ(entry.gameObject().name, "AdoptPet(Clone)");
  EXPECT_NE(entry.GetComponent<PetOfferEntry>(), nullptr);
}

// Builds a mail screen by hand, without the computer. The new page starts hidden and the read page
// shown, the reverse of what opening the screen has to give, and both buttons start hidden.
class MailTest : public OfficeFixture {
 protected:
  MailTest() {
    GameObject& screen = MakeUi("emailScreen");
    mail = &screen.AddComponent<EmailsHandler>();
    mail->newMessagesContainer = MakeUi("newMessagesContainer", false, &screen.transform());
    mail->readMessagesContainer = MakeUi("readMessagesContainer", true, &screen.transform());
    mail->newMessagesParent = MakeUi("newMessages", true, &mail->newMessagesContainer->transform());
    mail->readMessagesParent =
        MakeUi("readMessages", true, &mail->readMessagesContainer->transform());
    mail->newMessagesBtn = TintedButton("newTab").GetComponent<Image>();
    mail->readMessagesBtn = TintedButton("readTab").GetComponent<Image>();
    mail->markAllAsReadBtn = MakeUi("markAllAsRead", false);
    mail->deleteEmailBtn = MakeUi("delete", false);
    mail->emailFromText = Label("from", "scene from");
    mail->emailSubjectText = Label("subject", "scene subject");
    mail->emailDetailText = Label("detail", "scene detail");
  }

  // A message's place is its state: unread picks the parent and nothing else is stored for it. The
  // subject doubles as the object's name, which is how Subjects can list it, so subjects within a
  // test should differ.
  EmailMessage& Message(const std::string& subject, bool unread) {
    GameObject& parent = unread ? *mail->newMessagesParent : *mail->readMessagesParent;
    EmailMessage& message = MakeUi(subject, true, &parent.transform()).AddComponent<EmailMessage>();
    message.from = "Dr. Vet";
    message.subject = subject;
    message.detail = subject + "\nSee you soon.";
    message.emailsHandler = *mail;
    return message;
  }
  std::vector<std::string> Subjects(const Ref<GameObject>& parent) const {
    std::vector<std::string> subjects;
    for (Transform* child : parent->transform().children()) {
      // A deleted message is still a child until the frame ends, so it is left out here to let
      // tests check right after a press.
      if (!child->gameObject().isDestroyed()) subjects.push_back(child->gameObject().name);
    }
    return subjects;
  }

  EmailsHandler* mail = nullptr;
};

TEST_F(MailTest, TheTwoTabsShowTheirPageTintAndButton) {
  const struct {
    int unread;
    int read;
  } cases[] = {{0, 0}, {1, 0}, {0, 2}, {3, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.unread) + " new, " + std::to_string(c.read) + " read");
    for (Transform* child : mail->newMessagesParent->transform().children())
      Destroy(child->gameObject());
    for (Transform* child : mail->readMessagesParent->transform().children())
      Destroy(child->gameObject());
    // Without this frame the destroyed messages of the last round would still be children and
    // could be counted as mail.
    Step();
    for (int i = 0; i < c.unread; ++i) Message("new " + std::to_string(i), true);
    for (int i = 0; i < c.read; ++i) Message("old " + std::to_string(i), false);
    mail->markAllAsReadBtn->SetActive(c.unread == 0);  // the opposite of what is due
    mail->deleteEmailBtn->SetActive(c.read == 0);

    // Opening looks after the mark-all button and the read tab after the delete button, neither
    // touching the other's. With 0 new and 2 read, mark-all goes from shown to hidden here, while
    // delete stays hidden until the read tab is pressed.
    mail->initializeEmailScreen();
    EXPECT_EQ(mail->newMessagesBtn->color, kSelected);
    EXPECT_EQ(mail->readMessagesBtn->color, kNormal);
    EXPECT_TRUE(mail->newMessagesContainer->activeSelf());
    EXPECT_FALSE(mail->readMessagesContainer->activeSelf());
    EXPECT_EQ(mail->markAllAsReadBtn->activeSelf(), c.unread > 0);
    EXPECT_EQ(mail->deleteEmailBtn->activeSelf(), c.read == 0);  // not touched here

    mail->ReadMessagesBtnPressed();
    EXPECT_EQ(mail->newMessagesBtn->color, kNormal);
    EXPECT_EQ(mail->readMessagesBtn->color, kSelected);
    EXPECT_FALSE(mail->newMessagesContainer->activeSelf());
    EXPECT_TRUE(mail->readMessagesContainer->activeSelf());
    EXPECT_EQ(mail->deleteEmailBtn->activeSelf(), c.read > 0);
    EXPECT_EQ(mail->markAllAsReadBtn->activeSelf(), c.unread > 0);  // left as it was
  }
}

TEST_F(MailTest, OpeningAMessageFillsTheFormAndFilesItAsRead) {
  EmailMessage& first = Message("Vaccines", true);
  // A second unread message stays behind when the first is opened, so the mark-all button must
  // remain. The old read one shows that filed messages join at the end.
  Message("Food delivery", true);
  Message("Old news", false);
  Step();
  mail->initializeEmailScreen();

  first.Open();
  EXPECT_EQ(mail->emailFromText->text, "Dr. Vet");
  EXPECT_EQ(mail->emailSubjectText->text, "Vaccines");
  EXPECT_EQ(mail->emailDetailText->text, "Vaccines\nSee you soon.");
  EXPECT_EQ(Subjects(mail->newMessagesParent), std::vector<std::string>{"Food delivery"});
  EXPECT_EQ(Subjects(mail->readMessagesParent), (std::vector<std::string>{"Old news", "Vaccines"}));
  EXPECT_TRUE(mail->markAllAsReadBtn->activeSelf());

  // Moves what is left in the new list, here one message, behind those already read. With nothing
  // unread the button goes too.
  mail->MarkAllAsReadBtnPressed();
  EXPECT_TRUE(Subjects(mail->newMessagesParent).empty());
  EXPECT_EQ(Subjects(mail->readMessagesParent),
            (std::vector<std::string>{"Old news", "Vaccines", "Food delivery"}));
  EXPECT_FALSE(mail->markAllAsReadBtn->activeSelf());
}

TEST_F(MailTest, DeleteRemovesTheOpenedReadMessageAndEmptiesTheForm) {
  EmailMessage& only = Message("Thank you", false);
  Step();
  mail->ReadMessagesBtnPressed();
  // Being on the read tab is not enough to delete; a message must have been opened first, so this
  // press leaves the list alone.
  mail->DeleteEmailBtnPressed();  // nothing opened: nothing to delete
  EXPECT_EQ(Subjects(mail->readMessagesParent), std::vector<std::string>{"Thank you"});

  only.Open();
  mail->DeleteEmailBtnPressed();
  EXPECT_TRUE(Subjects(mail->readMessagesParent).empty());
  // The last read message is gone, so the button hides within the same call, before the object
  // itself disappears in the next frame.
  EXPECT_FALSE(mail->deleteEmailBtn->activeSelf());
  EXPECT_EQ(mail->emailSubjectText->text, "");
  Step();
  EXPECT_EQ(mail->readMessagesParent->transform().childCount(), 0);
  // Filling the form again after the opened message has been destroyed must leave it empty rather
  // than bring back the old text.
  mail->UpdateEmailForm();
  EXPECT_EQ(mail->emailFromText->text, "");
}

}  // namespace
}  // namespace shelter::test
