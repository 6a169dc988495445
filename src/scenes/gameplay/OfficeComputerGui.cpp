#include "scenes/gameplay/OfficeComputerGui.h"

#include <string>
#include <vector>

#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "flow/GameManager.h"
#include "flow/scenery/ButtonSpriteSelection.h"
#include "office/ComputersManager.h"
#include "office/EmailMessage.h"
#include "office/EmailsHandler.h"
#include "office/NewsFeed.h"
#include "office/NotificationEntry.h"
#include "office/PetOfferEntry.h"
#include "platform/Config.h"
#include "scenes/UiBuilder.h"

namespace shelter {

namespace {

constexpr float kTouch = UiStyle::kTouchSize;
constexpr Vector2 kTop{0.5f, 1.0f};
constexpr Vector2 kUpperLeft{0.0f, 1.0f};
constexpr Vector2 kUpperRight{1.0f, 1.0f};
constexpr Color kDesktop{0.12f, 0.20f, 0.32f, 1.0f};
constexpr Color kWindow{0.93f, 0.95f, 0.98f, 1.0f};
constexpr Color kRow{0.84f, 0.89f, 0.95f, 1.0f};
constexpr const char* kSelected = "TabSelected";
constexpr const char* kNotSelected = "TabNotSelected";

// Where the screens sit: right of the side bar, under the top bar.
UiPlace ScreenPlace() { return UiPlace::At({1.0f, 0.5f}, {-40.0f, -40.0f}, {1380.0f, 820.0f}); }

// A list of entries one under another, the top entry first.
GameObject& List(Transform& parent, const char* name, const UiPlace& place) {
  GameObject& list = UiBuilder::Group(parent, name, place);
  auto& layout = list.AddComponent<VerticalLayoutGroup>();
  layout.spacing = 16.0f;
  return list;
}

struct Hints {
  static std::vector<std::string> All() {
    return {"Fill the bowls before the bars turn red.",
            "A dog that has eaten and drunk lies down happy.",
            "The ambulance waits in the yard by the gate.",
            "Look for the glowing outline: it shows what to use next.",
            "A bandage heals faster than you think.",
            "Cats like the quiet rooms of the cat block.",
            "The van comes to the main gate for every adoption.",
            "Put the animal into the van, then close its door.",
            "Rinse, shampoo, sponge, dry and rinse again: a clean dog!",
            "Check your mail for thanks from new families.",
            "Diamonds come from the daily reward calendar."};
  }
};

struct Mail {
  const char* from;
  const char* subject;
  const char* detail;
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

struct Offer {
  const char* name;
  const char* description;
  float health;
  bool isAdopt;
  bool isSecondAdopt;
  bool shop1;
  bool shop2;
  bool placedShown;  // as the list holds it before the entry decides by the level
};

// One offer per flag. The first sale (Luna's return to her owner) is what level 6 lists, the
// first adoption (Bella) what level 10 lists; the second adoption shows only at level 10 and the
// second sale, placed hidden, only at level 9, where the entries show it.
const Offer kOffers[] = {
    {"Luna", "Luna's owner has found her: sell her return and the van takes her home.", 0.8f, false,
     false, true, false, true},
    {"Bella", "A playful cat looking for a new family.", 0.9f, true, false, false, false, true},
    {"Max", "A calm old dog who loves long naps.", 0.6f, true, true, false, false, true},
    {"Rocky", "A lively dog, sold to a farm with lots of room.", 0.7f, false, false, false, true,
     false},
};

const char* const kEncyclopedia[][2] = {
    {"New Animals", "Every new animal gets a check-up, a bath and a quiet cage place."},
    {"Dogs", "Dogs need food and water twice a day and a walk whenever you can."},
    {"Cats", "Cats groom themselves but still need fresh water and a clean bed."},
    {"Health", "A bandage on a wound, rest and food: most injuries heal in days."},
    {"Washing", "Rinse, shampoo, sponge, rinse again and dry: never skip the dryer."},
    {"Adoption", "Families meet the animal at the van by the main gate."},
};

// A list entry: a row of the list's width with its texts; built without a parent, the list
// takes it in.
GameObject& EntryRow(const std::string& name, float height) {
  GameObject& row = World::current().CreateGameObjectWith<RectTransform>(name);
  UiPlace::Centre({0.0f, 0.0f}, {1200.0f, height})
      .ApplyTo(static_cast<RectTransform&>(row.transform()));
  row.AddComponent<Image>().color = kRow;
  return row;
}

Prefab NotificationTemplate(bool reward) {
  const std::string name = reward ? "NotificationWithReward" : "NotificationWithoutReward";
  return Prefab{
      name, [reward, name]() -> GameObject& {
        GameObject& row = EntryRow(name, 150.0f);
        Transform& t = row.transform();
        auto& entry = row.AddComponent<NotificationEntry>();
        entry.icon = UiBuilder::Picture(t, "Icon",
                                        UiPlace::At({0.0f, 0.5f}, {20.0f, 0.0f}, {100.0f, 100.0f}),
                                        UiStyle::kPrimary, reward ? "Gift" : "Bell", false);
        entry.descriptionText = UiBuilder::Label(
            t, "Description", "", UiPlace::At({0.0f, 0.5f}, {140.0f, 0.0f}, {640.0f, 130.0f}),
            UiStyle::kSmallFont, TextAnchor::MiddleLeft);
        if (reward) {
          entry.goldText = UiBuilder::Label(
              t, "Gold", "$ 50", UiPlace::At({1.0f, 0.5f}, {-260.0f, 0.0f}, {140.0f, 60.0f}),
              UiStyle::kSmallFont);
          entry.diamondText = UiBuilder::Label(
              t, "Diamonds", "2", UiPlace::At({1.0f, 0.5f}, {-160.0f, 0.0f}, {80.0f, 60.0f}),
              UiStyle::kSmallFont);
        }
        Button& dismiss = UiBuilder::MakeButton(
            t, "Dismiss", "OK", UiPlace::At({1.0f, 0.5f}, {-20.0f, 0.0f}, {kTouch, kTouch}),
            UiStyle::kSecondary, UiStyle::kBodyFont);
        UiBuilder::OnClick(dismiss, entry, &NotificationEntry::NotificationButton);
        return row;
      }};
}

// One adoption or sale offer; `adoptionInfo` is the information screen its buttons show.
GameObject& OfferRow(Transform& list, const Offer& offer, GameObject& adoptionInfo) {
  GameObject& row = EntryRow(offer.name, 190.0f);
  row.transform().SetParent(&list, false);
  Transform& t = row.transform();
  auto& entry = row.AddComponent<PetOfferEntry>();
  entry.is_Adopt = offer.isAdopt;
  entry.is_2nd_Adopt = offer.isSecondAdopt;
  entry.Shop_1 = offer.shop1;
  entry.Shop_2 = offer.shop2;
  entry.Info_Screen = adoptionInfo;
  row.SetActive(offer.placedShown);
  entry.nameText = UiBuilder::Label(t, "Name", offer.name,
                                    UiPlace::At({0.0f, 1.0f}, {30.0f, -15.0f}, {400.0f, 60.0f}),
                                    UiStyle::kBodyFont, TextAnchor::MiddleLeft);
  entry.description = UiBuilder::Label(t, "Description", offer.description,
                                       UiPlace::At({0.0f, 0.0f}, {30.0f, 15.0f}, {700.0f, 90.0f}),
                                       UiStyle::kSmallFont, TextAnchor::MiddleLeft);
  GameObject& icons =
      UiBuilder::Group(t, "Health", UiPlace::At({0.5f, 1.0f}, {60.0f, -20.0f}, {260.0f, 40.0f}));
  entry.healthIconsParent = icons;
  UiBuilder::Picture(icons.transform(), "Back", UiPlace::Fill(), UiStyle::kTrack, "", false);
  Image& fill =
      UiBuilder::Picture(icons.transform(), "Fill", UiPlace::Fill(), UiStyle::kPrimary, "", false);
  fill.filled = true;
  fill.SetFillAmount(offer.health);
  entry.healthFill = fill;
  Button& adopt =
      UiBuilder::MakeButton(t, "Adopt", offer.shop1 || offer.shop2 ? "Sell" : "Adopt",
                            UiPlace::At({1.0f, 0.5f}, {-20.0f, 0.0f}, {240.0f, kTouch}));
  if (offer.shop1 || offer.shop2) {
    UiBuilder::OnClick(adopt, entry, &PetOfferEntry::Sell_Pets);
  } else {
    UiBuilder::OnClick(adopt, entry, &PetOfferEntry::Adopt_Btn);
  }
  return row;
}

Prefab AdoptTemplate(GameObject& adoptionInfo) {
  Ref<GameObject> info(adoptionInfo);
  return Prefab{"AdoptPet", [info]() -> GameObject& {
                  GameObject& holder =
                      World::current().CreateGameObjectWith<RectTransform>("AdoptPetHolder");
                  GameObject& row = OfferRow(holder.transform(), kOffers[2], *info);
                  row.transform().SetParent(nullptr, false);
                  Destroy(holder);
                  return row;
                }};
}

}  // namespace

ComputersManager& OfficeComputerGui::Build(GameManager& gm) {
  GameObject& host = CreateGameObject("OfficeComputer");
  auto& computer = host.AddComponent<ComputersManager>();
  auto& mail = host.AddComponent<EmailsHandler>();
  auto& news = host.AddComponent<NewsFeed>();
  auto& tabs = host.AddComponent<ButtonSpriteSelection>();
  tabs.btnSelected = kSelected;
  tabs.btnNotSelected = kNotSelected;
  gm.computersManager = computer;

  GameObject& canvas = UiBuilder::MakeCanvas(kCanvas, 5);
  Image& desktop = UiBuilder::Picture(canvas.transform(), "Screen", UiPlace::Fill(), kDesktop);
  Transform& screen = desktop.transform();
  gm.officeComputerGUI = desktop.gameObject();

  // The top bar: heading, clock, date.
  Image& bar =
      UiBuilder::Picture(screen, "TopBar", UiPlace::At(kTop, {0.0f, 0.0f}, {1920.0f, 130.0f}),
                         UiStyle::kBackground, "", false);
  Transform& b = bar.transform();
  computer.computerOffice_headingText =
      UiBuilder::Label(b, "Heading", "Home", UiPlace::Centre({0.0f, 0.0f}, {700.0f, 100.0f}),
                       UiStyle::kHeadingFont, TextAnchor::MiddleCenter, UiStyle::kTextLight);
  const auto barLabel = [&](const char* name, float x, float width) -> Ref<Text> {
    return UiBuilder::Label(b, name, "", UiPlace::At({1.0f, 0.5f}, {x, 0.0f}, {width, 60.0f}),
                            UiStyle::kSmallFont, TextAnchor::MiddleCenter, UiStyle::kTextLight);
  };
  computer.computerOffice_timeText = barLabel("Time", -430.0f, 130.0f);
  computer.computerOffice_timeModeText = barLabel("TimeMode", -350.0f, 70.0f);
  computer.computerOffice_dateText = barLabel("Date", -280.0f, 60.0f);
  computer.computerOffice_monthText = barLabel("Month", -200.0f, 90.0f);
  computer.computerOffice_dayText =
      UiBuilder::Label(b, "Day", "", UiPlace::At({0.0f, 0.5f}, {200.0f, 0.0f}, {460.0f, 60.0f}),
                       UiStyle::kSmallFont, TextAnchor::MiddleLeft, UiStyle::kTextLight);
  computer.coinText =
      UiBuilder::Label(b, "Cash", "00", UiPlace::At({1.0f, 0.5f}, {-20.0f, 0.0f}, {80.0f, 60.0f}),
                       UiStyle::kSmallFont, TextAnchor::MiddleCenter, UiStyle::kAccent);
  computer.diamondText = UiBuilder::Label(
      b, "Diamonds", "00", UiPlace::At({1.0f, 0.5f}, {-110.0f, 0.0f}, {80.0f, 60.0f}),
      UiStyle::kSmallFont, TextAnchor::MiddleCenter, UiStyle::kTextLight);
  computer.computerOffice_hintsText = UiBuilder::Label(
      screen, "Hint", "", UiPlace::At({0.5f, 0.0f}, {220.0f, 10.0f}, {1380.0f, 60.0f}),
      UiStyle::kSmallFont, TextAnchor::MiddleCenter, UiStyle::kTextLight);
  computer.OfficeConputerHints = Hints::All();

  Button& close = UiBuilder::MakeButton(b, "Close", "",
                                        UiPlace::At(kUpperLeft, {10.0f, -5.0f}, {kTouch, kTouch}),
                                        UiStyle::kQuiet, UiStyle::kButtonFont, "Close");
  close.gameObject().transform().SetParent(&screen, true);
  UiBuilder::OnClick(close, gm, &GameManager::toggleOfficeComputer_OFF);

  // The nine screens.
  const auto makeScreen = [&](const char* name) -> GameObject& {
    Image& window = UiBuilder::Picture(screen, name, ScreenPlace(), kWindow);
    window.gameObject().SetActive(false);
    return window.gameObject();
  };
  GameObject& home = makeScreen("Home");
  GameObject& notifications = makeScreen("Notifications");
  GameObject& email = makeScreen("Email");
  GameObject& shop = makeScreen("Shop");
  GameObject& shelterScreen = makeScreen("Shelter");
  GameObject& adopt = makeScreen("AdoptPets");
  GameObject& gallery = makeScreen("Gallery");
  GameObject& statistics = makeScreen("Statistics");
  GameObject& encyclopedia = makeScreen("Encyclopedia");
  computer.computerOffice_homeScreen = home;
  computer.computerOffice_notificationScreen = notifications;
  computer.computerOffice_emailScreen = email;
  computer.computerOffice_shopScreen = shop;
  computer.computerOffice_shelterScreen = shelterScreen;
  computer.computerOffice_adoptPetsScreen = adopt;
  computer.computerOffice_galleryScreen = gallery;
  computer.computerOffice_statisticScreen = statistics;
  computer.computerOffice_encyclopediaScreen = encyclopedia;

  // Side bar: one button per screen; each selects its screen and writes the heading.
  GameObject& side = UiBuilder::Group(screen, "Side",
                                      UiPlace::At({0.0f, 0.5f}, {30.0f, -40.0f}, {440.0f, 820.0f}));
  struct Tab {
    const char* name;
    const char* heading;
    GameObject* screen;
  };
  const Tab sideTabs[] = {{"HomeTab", "Home", &home},
                          {"Notifications", "Notifications", &notifications},
                          {"Email", "Mail", &email},
                          {"Shop", "Shop", &shop},
                          {"Shelter", "Shelter", &shelterScreen},
                          {"AdoptPets", "Adoption", &adopt},
                          {"Gallery", "Gallery", &gallery},
                          {"Statistics", "Statistics", &statistics},
                          {"Encyclopedia", "Encyclopedia", &encyclopedia}};
  Ref<ComputersManager> pc(computer);
  for (int i = 0; i < 9; ++i) {
    const Tab& tab = sideTabs[i];
    Button& button = UiBuilder::MakeButton(
        side.transform(), tab.name, tab.heading,
        UiPlace::At({0.5f, 1.0f}, {0.0f, -static_cast<float>(i) * 91.0f}, {440.0f, 86.0f}),
        UiStyle::kSecondary, UiStyle::kSmallFont);
    Ref<GameObject> target(*tab.screen);
    const std::string heading = tab.heading;
    UiBuilder::OnClick(button, [pc, target, heading] {
      pc->SelectScreen(target);
      pc->ApplyScreenHeading(heading);
    });
  }
  computer.newNotification_icon =
      UiBuilder::Picture(UiBuilder::ButtonAt(side, "Notifications").transform(), "New",
                         UiPlace::At({1.0f, 1.0f}, {-10.0f, -10.0f}, {36.0f, 36.0f}),
                         Color{0.9f, 0.15f, 0.15f, 1.0f}, "Dot", false);
  Button& statsTab = UiBuilder::ButtonAt(side, "Statistics");
  UiBuilder::OnClick(statsTab, gm, &GameManager::ShowUserStatsOnComputerScreen);
  Button& mailTab = UiBuilder::ButtonAt(side, "Email");
  UiBuilder::OnClick(mailTab, mail, &EmailsHandler::initializeEmailScreen);
  Button& encycloTab = UiBuilder::ButtonAt(side, "Encyclopedia");

  // Home: today's task, and the news line.
  Transform& h = home.transform();
  Image& task = UiBuilder::Picture(h, "Task", UiPlace::Centre({0.0f, 90.0f}, {1100.0f, 460.0f}),
                                   UiStyle::kBox);
  UiBuilder::Label(task.transform(), "Heading", "Today's task",
                   UiPlace::At(kTop, {0.0f, -20.0f}, {1000.0f, 90.0f}), UiStyle::kHeadingFont);
  UiBuilder::Label(task.transform(), "Text",
                   "The shelter has work for you. Read the objective at the top of your screen, "
                   "then accept to start.",
                   UiPlace::Centre({0.0f, 10.0f}, {1000.0f, 180.0f}), UiStyle::kBodyFont);
  Button& accept =
      UiBuilder::MakeButton(task.transform(), "Accept", "Accept",
                            UiPlace::At({0.5f, 0.0f}, {0.0f, 30.0f}, {360.0f, kTouch}));
  UiBuilder::OnClick(accept, gm, &GameManager::Dai_Accept);
  // The label's first text is the news feed's switch: a placeholder asks for the news, an empty
  // label asks for nothing. Only a configured address asks (the shipped configuration has none,
  // so a fresh installation sends no request).
  news.NewsURL = Config().GetString("news.url");
  news.newsFeed = UiBuilder::Label(h, "News", news.NewsURL.empty() ? "" : "Loading the news...",
                                   UiPlace::At({0.5f, 0.0f}, {0.0f, 40.0f}, {1200.0f, 160.0f}),
                                   UiStyle::kSmallFont);
  news.noNewsText = "No news today: the shelter is quiet.";

  // Notifications: one with a reward and one without, placed in the list.
  Transform& n = notifications.transform();
  GameObject& notes = List(n, "List", UiPlace::At(kTop, {0.0f, -30.0f}, {1200.0f, 700.0f}));
  computer.NotificationsParent = notes;
  computer.NotificationWithRewardInfoTemplate = NotificationTemplate(true);
  computer.NotificationWithoutRewardInfoTemplate = NotificationTemplate(false);
  computer.NoNotifications = UiBuilder::Label(n, "None", "No new notifications",
                                              UiPlace::Centre({0.0f, 0.0f}, {800.0f, 80.0f}));
  const auto placeNote = [&](bool reward, const char* text) {
    GameObject& entry = Instantiate(reward ? computer.NotificationWithRewardInfoTemplate
                                           : computer.NotificationWithoutRewardInfoTemplate);
    entry.transform().SetParent(&notes.transform(), false);
    entry.GetComponent<NotificationEntry>()->descriptionText->text = text;
  };
  placeNote(true, "Welcome bonus: the town thanks you for opening the shelter.");
  placeNote(false, "The drone delivery service now flies to the shelter.");

  // Mail: new and read messages, the opened message's form.
  Transform& e = email.transform();
  Image& newTab = UiBuilder::Picture(e, "NewMessages",
                                     UiPlace::At(kUpperLeft, {20.0f, -20.0f}, {300.0f, kTouch}),
                                     UiStyle::kSecondary);
  newTab.gameObject().AddComponent<Button>();
  UiBuilder::Label(newTab.transform(), "Label", "New", UiPlace::Fill(), UiStyle::kBodyFont,
                   TextAnchor::MiddleCenter, UiStyle::kTextLight);
  UiBuilder::OnClick(*newTab.gameObject().GetComponent<Button>(), mail,
                     &EmailsHandler::NewMessagesBtnPressed);
  Image& readTab = UiBuilder::Picture(e, "ReadMessages",
                                      UiPlace::At(kUpperLeft, {340.0f, -20.0f}, {300.0f, kTouch}),
                                      UiStyle::kSecondary);
  readTab.gameObject().AddComponent<Button>();
  UiBuilder::Label(readTab.transform(), "Label", "Read", UiPlace::Fill(), UiStyle::kBodyFont,
                   TextAnchor::MiddleCenter, UiStyle::kTextLight);
  UiBuilder::OnClick(*readTab.gameObject().GetComponent<Button>(), mail,
                     &EmailsHandler::ReadMessagesBtnPressed);
  mail.newMessagesBtn = newTab;
  mail.readMessagesBtn = readTab;
  GameObject& newBox =
      UiBuilder::Group(e, "NewBox", UiPlace::At(kUpperLeft, {20.0f, -160.0f}, {620.0f, 640.0f}));
  GameObject& readBox =
      UiBuilder::Group(e, "ReadBox", UiPlace::At(kUpperLeft, {20.0f, -160.0f}, {620.0f, 640.0f}));
  readBox.SetActive(false);
  mail.newMessagesContainer = newBox;
  mail.readMessagesContainer = readBox;
  GameObject& newList = List(newBox.transform(), "List", UiPlace::Fill());
  GameObject& readList = List(readBox.transform(), "List", UiPlace::Fill());
  mail.newMessagesParent = newList;
  mail.readMessagesParent = readList;
  int messageNumber = 0;
  for (const Mail& m : kMail) {
    Button& message = UiBuilder::MakeButton(m.read ? readList.transform() : newList.transform(),
                                            "Message" + std::to_string(messageNumber++), m.subject,
                                            UiPlace::Centre({0.0f, 0.0f}, {600.0f, kTouch}),
                                            UiStyle::kCard, UiStyle::kSmallFont);
    UiBuilder::CaptionOf(message).color = UiStyle::kTextDark;
    auto& letter = message.gameObject().AddComponent<EmailMessage>();
    letter.from = m.from;
    letter.subject = m.subject;
    letter.detail = m.detail;
    letter.emailsHandler = mail;
    UiBuilder::OnClick(message, letter, &EmailMessage::Open);
  }
  Image& form =
      UiBuilder::Picture(e, "Form", UiPlace::At(kUpperRight, {-20.0f, -20.0f}, {700.0f, 640.0f}),
                         UiStyle::kBox, "", false);
  Transform& f = form.transform();
  mail.emailFromText =
      UiBuilder::Label(f, "From", "", UiPlace::At(kTop, {0.0f, -20.0f}, {660.0f, 60.0f}),
                       UiStyle::kSmallFont, TextAnchor::MiddleLeft);
  mail.emailSubjectText =
      UiBuilder::Label(f, "Subject", "", UiPlace::At(kTop, {0.0f, -90.0f}, {660.0f, 60.0f}),
                       UiStyle::kBodyFont, TextAnchor::MiddleLeft);
  mail.emailDetailText =
      UiBuilder::Label(f, "Detail", "", UiPlace::Centre({0.0f, -40.0f}, {660.0f, 380.0f}),
                       UiStyle::kSmallFont, TextAnchor::UpperLeft);
  Button& markAll =
      UiBuilder::MakeButton(e, "MarkAllAsRead", "Mark all read",
                            UiPlace::At({0.0f, 0.0f}, {20.0f, 20.0f}, {300.0f, kTouch}),
                            UiStyle::kQuiet, UiStyle::kSmallFont);
  UiBuilder::OnClick(markAll, mail, &EmailsHandler::MarkAllAsReadBtnPressed);
  mail.markAllAsReadBtn = markAll.gameObject();
  Button& remove = UiBuilder::MakeButton(
      e, "Delete", "Delete", UiPlace::At({1.0f, 0.0f}, {-20.0f, 20.0f}, {260.0f, kTouch}),
      UiStyle::kQuiet, UiStyle::kSmallFont);
  UiBuilder::OnClick(remove, mail, &EmailsHandler::DeleteEmailBtnPressed);
  mail.deleteEmailBtn = remove.gameObject();

  // Shop, shelter and gallery: what the shelter has and what it looks like.
  UiBuilder::Label(shop.transform(), "Text",
                   "Food, water and medical kits arrive by drone once "
                   "you accept a task.",
                   UiPlace::Centre({0.0f, 0.0f}, {1200.0f, 200.0f}));
  UiBuilder::Label(shelterScreen.transform(), "Text",
                   "Dog block: three cage places. Cat block: "
                   "three cage places. Bath, hospital and office.",
                   UiPlace::Centre({0.0f, 0.0f}, {1200.0f, 200.0f}));
  for (int i = 0; i < 4; ++i) {
    UiBuilder::Picture(
        gallery.transform(), "Photo" + std::to_string(i),
        UiPlace::Centre({(static_cast<float>(i) - 1.5f) * 320.0f, 0.0f}, {280.0f, 280.0f}),
        UiStyle::kCard, i % 2 == 0 ? "DogPaw" : "CatPaw", false);
  }

  // Adoption and sale offers; the information screens their buttons open.
  Transform& a = adopt.transform();
  GameObject& offers = List(a, "List", UiPlace::At(kTop, {0.0f, -30.0f}, {1200.0f, 760.0f}));
  computer.AdoptPetsNotificationParent = offers;
  computer.NoPetsToAdopt = UiBuilder::Label(a, "None", "No offers right now",
                                            UiPlace::Centre({0.0f, 0.0f}, {800.0f, 80.0f}));
  GameObject& adoptionInfo = UiBuilder::Dialog(screen, "AdoptionInfo", {1100.0f, 600.0f});
  UiBuilder::Label(UiBuilder::BoxOf(adoptionInfo), "Text",
                   "The family is on the way: the van will wait at the main gate.",
                   UiPlace::Centre({0.0f, 60.0f}, {1000.0f, 300.0f}));
  UiBuilder::Shows(
      UiBuilder::MakeButton(UiBuilder::BoxOf(adoptionInfo), "OK", "OK",
                            UiPlace::At({0.5f, 0.0f}, {0.0f, 40.0f}, {300.0f, kTouch})),
      adoptionInfo, false);
  for (const Offer& offer : kOffers) OfferRow(offers.transform(), offer, adoptionInfo);
  computer.AdoptPetTemplate = AdoptTemplate(adoptionInfo);
  const auto petInfo = [&](const char* name, const char* text) -> GameObject& {
    GameObject& dialog = UiBuilder::Dialog(screen, name, {1100.0f, 600.0f});
    UiBuilder::Label(UiBuilder::BoxOf(dialog), "Text", text,
                     UiPlace::Centre({0.0f, 60.0f}, {1000.0f, 300.0f}));
    UiBuilder::Shows(
        UiBuilder::MakeButton(UiBuilder::BoxOf(dialog), "OK", "OK",
                              UiPlace::At({0.5f, 0.0f}, {0.0f, 40.0f}, {300.0f, kTouch})),
        dialog, false);
    return dialog;
  };
  computer.RecievePetInfoScreen = petInfo("RecievePetInfo",
                                          "The new family waits at the van: bring the animal to "
                                          "it and close the door.");
  computer.RecievePet_Selling_Screen = petInfo("RecievePetSelling",
                                               "Sold! Carry the animal to the van at the main gate "
                                               "and close its door.");

  // Statistics.
  Transform& st = statistics.transform();
  const auto statRow = [&](const char* name, const char* caption, int slot) -> Ref<Text> {
    const float y = 220.0f - static_cast<float>(slot) * 140.0f;
    UiBuilder::Label(st, std::string(name) + "Caption", caption,
                     UiPlace::Centre({-250.0f, y}, {500.0f, 80.0f}), UiStyle::kBodyFont,
                     TextAnchor::MiddleLeft);
    return UiBuilder::Label(st, name, "", UiPlace::Centre({250.0f, y}, {400.0f, 80.0f}),
                            UiStyle::kBodyFont, TextAnchor::MiddleRight);
  };
  gm.BalanceText = statRow("Balance", "Balance", 0);
  gm.DiamondReservesText = statRow("DiamondReserves", "Diamond reserves", 1);
  gm.InterestText = statRow("Interest", "Interest", 2);
  gm.LoanText = statRow("Loan", "Loan", 3);

  // Encyclopedia: a tab per page.
  Transform& en = encyclopedia.transform();
  computer.Encyclo_Heading =
      UiBuilder::Label(en, "Heading", "New Animals",
                       UiPlace::At(kTop, {150.0f, -20.0f}, {900.0f, 90.0f}), UiStyle::kHeadingFont);
  computer.encycloBtnSpriteSelection = tabs;
  int page = 0;
  for (const auto& entry : kEncyclopedia) {
    GameObject& pageObject =
        UiBuilder::Group(en, std::string("Page") + std::to_string(page),
                         UiPlace::At({1.0f, 0.5f}, {-20.0f, -40.0f}, {880.0f, 600.0f}));
    UiBuilder::Label(pageObject.transform(), "Text", entry[1], UiPlace::Fill(20.0f),
                     UiStyle::kBodyFont, TextAnchor::UpperLeft);
    computer.AllEncycloScreens.push_back(pageObject);
    Button& pageTab = UiBuilder::MakeButton(
        en, std::string("Tab") + std::to_string(page), entry[0],
        UiPlace::At(kUpperLeft, {20.0f, -20.0f - static_cast<float>(page) * 125.0f},
                    {400.0f, kTouch}),
        UiStyle::kSecondary, UiStyle::kSmallFont, kNotSelected);
    Ref<Image> face(*pageTab.gameObject().GetComponent<Image>());
    tabs.allBtns.push_back(face);
    Ref<GameObject> target(pageObject);
    Ref<ButtonSpriteSelection> group(tabs);
    const std::string heading = entry[0];
    UiBuilder::OnClick(pageTab, [pc, group, face, target, heading] {
      group->SelectSprite(face);
      pc->SelectScreen_Encyclo(target);
      pc->ApplyEncycloScreenHeading(heading);
    });
    ++page;
  }
  UiBuilder::OnClick(encycloTab, computer, &ComputersManager::InitialiseEncyclopediaScreens);

  desktop.gameObject().SetActive(false);
  return computer;
}

}  // namespace shelter
