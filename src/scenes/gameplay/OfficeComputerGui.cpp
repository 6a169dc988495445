#include "scenes/gameplay/OfficeComputerGui.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/RectTransform.h"
#include "flow/GameManager.h"
#include "flow/scenery/ButtonSpriteSelection.h"
#include "office/ComputersManager.h"
#include "office/EmailsHandler.h"
#include "office/NewsFeed.h"
#include "office/NotificationEntry.h"
#include "office/OfficeScreens.h"
#include "platform/Config.h"
#include "scenes/UiBuilder.h"
#include "scenes/gameplay/OfficeComputerStyle.h"
#include "scenes/gameplay/OfficeEncyclopediaScreen.h"
#include "scenes/gameplay/OfficeMailScreen.h"
#include "scenes/gameplay/OfficeOffersScreen.h"

namespace shelter {

namespace {

using namespace office_ui;

// The narrow desktop, top to bottom: the top bar, the side bar's three rows, the screen window
// (as in the wide layout), the hint; 960 across, the canvas of a 200 % interface size.
// The tabs are lower than a fingertip's kTouch: the narrow layout comes with a large interface
// size, where 100 units are still a large target.
constexpr float kNarrowBar = 190.0f;
constexpr float kNarrowTabHeight = 100.0f;
constexpr float kNarrowSide = 3.0f * (kNarrowTabHeight + 10.0f) - 10.0f;
constexpr float kNarrowTab = 290.0f;
constexpr float kNarrowWindowTop = kNarrowBar + 10.0f + kNarrowSide + 20.0f;
constexpr Vector2 kNarrowDesktop{960.0f, kNarrowWindowTop + 820.0f + 16.0f + 160.0f + 16.0f};

UiPlace NarrowScreenPlace() { return Across(kNarrowWindowTop, 20.0f, 820.0f); }

// The hint lines are returned by value, so the caller gets its own vector and no global strings
// have to be constructed at start-up. A new hint needs only another line here, as nothing in this
// builder depends on their number.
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
        // A narrow row (a narrow window's list): the reward stacks beside the OK button.
        constexpr float kNarrowRow = 1100.0f;
        WhenNarrow(entry.descriptionText->gameObject(),
                   UiPlace::At({0.0f, 0.5f}, {140.0f, 0.0f}, {reward ? 430.0f : 580.0f, 140.0f}),
                   kNarrowRow);
        if (reward) {
          entry.goldText = UiBuilder::Label(
              t, "Gold", "$ 50", UiPlace::At({1.0f, 0.5f}, {-260.0f, 0.0f}, {140.0f, 60.0f}),
              UiStyle::kSmallFont);
          entry.diamondText = UiBuilder::Label(
              t, "Diamonds", "2", UiPlace::At({1.0f, 0.5f}, {-160.0f, 0.0f}, {80.0f, 60.0f}),
              UiStyle::kSmallFont);
          WhenNarrow(entry.goldText->gameObject(),
                     UiPlace::At({1.0f, 0.5f}, {-150.0f, 30.0f}, {140.0f, 56.0f}), kNarrowRow);
          WhenNarrow(entry.diamondText->gameObject(),
                     UiPlace::At({1.0f, 0.5f}, {-150.0f, -30.0f}, {140.0f, 56.0f}), kNarrowRow);
        }
        Button& dismiss = UiBuilder::MakeButton(
            t, "Dismiss", "OK", UiPlace::At({1.0f, 0.5f}, {-20.0f, 0.0f}, {kTouch, kTouch}),
            UiStyle::kSecondary, UiStyle::kBodyFont);
        UiBuilder::OnClick(dismiss, entry, &NotificationEntry::NotificationButton);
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
  // The side bar and a screen window side by side need nearly the whole reference width.
  // Read from the left, where the close button and the side bar are. Narrower than that, the
  // parts stack (kNarrowDesktop) and the desktop scrolls only down.
  engine::ScrollPanel& scroller =
      UiBuilder::Scrolls(desktop.gameObject(), {1900.0f, engine::Canvas::kSmallestLayoutSize.y});
  scroller.startAcross = 0.0f;
  scroller.reflowBelow = UiStyle::kNarrowScreen;
  scroller.reflowedSize = kNarrowDesktop;
  Transform& screen = desktop.transform();
  gm.officeComputerGUI = desktop.gameObject();

  // The top bar: heading, clock, date.
  Image& bar =
      UiBuilder::Picture(screen, "TopBar", UiPlace::At(kTop, {0.0f, 0.0f}, {1920.0f, 130.0f}),
                         UiStyle::kBackground, "", false);
  Transform& b = bar.transform();
  // Narrow, the bar spans the desktop in two rows: the close button, heading and purse on top,
  // the day and the clock under them.
  WhenNarrow(bar.gameObject(), Across(0.0f, 0.0f, kNarrowBar), UiStyle::kNarrowScreen);
  const auto narrowInBar = [](Ref<Text> label, const UiPlace& place) {
    WhenNarrow(label->gameObject(), place, UiStyle::kNarrowScreen);
  };
  computer.computerOffice_headingText =
      UiBuilder::Label(b, "Heading", "Home", UiPlace::Centre({0.0f, 0.0f}, {700.0f, 100.0f}),
                       UiStyle::kHeadingFont, TextAnchor::MiddleCenter, UiStyle::kTextLight);
  narrowInBar(computer.computerOffice_headingText,
              UiPlace::At(kTop, {0.0f, -10.0f}, {520.0f, 100.0f}));
  const auto barLabel = [&](const char* name, float x, float width) -> Ref<Text> {
    Ref<Text> label =
        UiBuilder::Label(b, name, "", UiPlace::At({1.0f, 0.5f}, {x, 0.0f}, {width, 60.0f}),
                         UiStyle::kSmallFont, TextAnchor::MiddleCenter, UiStyle::kTextLight);
    narrowInBar(label, UiPlace::At({1.0f, 0.0f}, {x, 10.0f}, {width, 60.0f}));
    return label;
  };
  computer.computerOffice_timeText = barLabel("Time", -430.0f, 130.0f);
  computer.computerOffice_timeModeText = barLabel("TimeMode", -350.0f, 70.0f);
  computer.computerOffice_dateText = barLabel("Date", -280.0f, 60.0f);
  computer.computerOffice_monthText = barLabel("Month", -200.0f, 90.0f);
  computer.computerOffice_dayText =
      UiBuilder::Label(b, "Day", "", UiPlace::At({0.0f, 0.5f}, {200.0f, 0.0f}, {460.0f, 60.0f}),
                       UiStyle::kSmallFont, TextAnchor::MiddleLeft, UiStyle::kTextLight);
  narrowInBar(computer.computerOffice_dayText,
              UiPlace::At({0.0f, 0.0f}, {20.0f, 10.0f}, {370.0f, 60.0f}));
  computer.coinText =
      UiBuilder::Label(b, "Cash", "00", UiPlace::At({1.0f, 0.5f}, {-20.0f, 0.0f}, {80.0f, 60.0f}),
                       UiStyle::kSmallFont, TextAnchor::MiddleCenter, UiStyle::kAccent);
  computer.diamondText = UiBuilder::Label(
      b, "Diamonds", "00", UiPlace::At({1.0f, 0.5f}, {-110.0f, 0.0f}, {80.0f, 60.0f}),
      UiStyle::kSmallFont, TextAnchor::MiddleCenter, UiStyle::kTextLight);
  narrowInBar(computer.coinText, UiPlace::At({1.0f, 1.0f}, {-20.0f, -20.0f}, {80.0f, 60.0f}));
  narrowInBar(computer.diamondText, UiPlace::At({1.0f, 1.0f}, {-110.0f, -20.0f}, {80.0f, 60.0f}));
  // The hint sits under the side bar, beside the screens (below them it met their buttons).
  computer.computerOffice_hintsText = UiBuilder::Label(
      screen, "Hint", "", UiPlace::At({0.0f, 0.0f}, {30.0f, 16.0f}, {440.0f, 160.0f}),
      UiStyle::kSmallFont, TextAnchor::MiddleCenter, UiStyle::kTextLight);
  // Narrow, it is the desktop's last line, under the screen window.
  WhenNarrow(computer.computerOffice_hintsText->gameObject(),
             UiPlace::At({0.5f, 0.0f}, {0.0f, 16.0f}, {kNarrowDesktop.x - 40.0f, 160.0f}),
             UiStyle::kNarrowScreen);
  computer.OfficeConputerHints = Hints::All();

  Button& close = UiBuilder::MakeButton(b, "Close", "",
                                        UiPlace::At(kUpperLeft, {10.0f, -5.0f}, {kTouch, kTouch}),
                                        UiStyle::kQuiet, UiStyle::kButtonFont, "Close");
  close.gameObject().transform().SetParent(&screen, true);
  WhenNarrow(close.gameObject(), UiPlace::At(kUpperLeft, {10.0f, -10.0f}, {100.0f, 100.0f}),
             UiStyle::kNarrowScreen);
  UiBuilder::OnClick(close, gm, &GameManager::toggleOfficeComputer_OFF);

  // The screens, from their table; hidden until the computer selects one.
  for (const OfficeScreen& row : OfficeScreens::kAll) {
    Image& window = UiBuilder::Picture(screen, std::string(row.name), ScreenPlace(), kWindow);
    WhenNarrow(window.gameObject(), NarrowScreenPlace(), UiStyle::kNarrowScreen);
    window.gameObject().SetActive(false);
    computer.*row.field = window.gameObject();
  }
  GameObject& home = *computer.computerOffice_homeScreen;
  GameObject& notifications = *computer.computerOffice_notificationScreen;
  GameObject& shop = *computer.computerOffice_shopScreen;
  GameObject& shelterScreen = *computer.computerOffice_shelterScreen;
  GameObject& gallery = *computer.computerOffice_galleryScreen;
  GameObject& statistics = *computer.computerOffice_statisticScreen;

  // Side bar: one button per screen, in the table's order, two to a row (a column of nine was
  // too low for a fingertip); each selects its screen and writes the heading.
  GameObject& side = UiBuilder::Group(screen, "Side",
                                      UiPlace::At({0.0f, 0.0f}, {30.0f, 196.0f}, {440.0f, 640.0f}));
  // Narrow, it is three rows of three across the desktop under the top bar; its buttons know
  // the narrow bar by its height (a column of two is 640 high, the rows 380).
  WhenNarrow(side, Across(kNarrowBar + 10.0f, 20.0f, kNarrowSide), UiStyle::kNarrowScreen);
  Ref<ComputersManager> pc(computer);
  Ref<engine::ScrollPanel> view(scroller);
  constexpr float kRevealMargin = 40.0f;
  int slot = 0;
  for (const OfficeScreen& row : OfficeScreens::kAll) {
    const float x = slot % 2 == 0 ? 0.0f : 226.0f;
    const float y = -static_cast<float>(slot / 2) * 130.0f;
    Button& button = UiBuilder::MakeButton(
        side.transform(), std::string(row.tab), std::string(row.heading),
        UiPlace::At({0.0f, 1.0f}, {x, y}, {214.0f, kTouch}), UiStyle::kSecondary, 28);
    UiBuilder::Compact(
        button.gameObject(), {0.0f, kNarrowSide + 1.0f},
        UiPlace::At({static_cast<float>(slot % 3) * 0.5f, 1.0f},
                    {0.0f, -static_cast<float>(slot / 3) * (kNarrowTabHeight + 10.0f)},
                    {kNarrowTab, kNarrowTabHeight}));
    ++slot;
    // The screens' names in a context of their own: the "Shelter" screen is not the game.
    UiBuilder::CaptionOf(button).Say(platform::Message::InContext(
        std::string(ComputersManager::kScreenContext), std::string(row.heading)));
    const Ref<GameObject> target = computer.*row.field;
    const std::string heading(row.heading);
    UiBuilder::OnClick(button, [pc, target, heading, view] {
      pc->SelectScreen(target);
      pc->ApplyScreenHeading(heading);
      // A scrolled desktop brings the chosen screen into view from its top, as much of it as
      // the screen shows (narrow, it lies under the tabs), so the tap shows what it chose.
      if (view->overflows()) {
        const Rect window = RectTransform::Of(&target->transform())->canvasRect();
        const Rect seen = RectTransform::Of(view->transform().parent())->canvasRect();
        const float shown = std::min(window.height, seen.height - kRevealMargin);
        view->Reveal({window.x, window.yMax() - shown, window.width, shown});
      }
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
  WhenNarrow(task.gameObject(), UiPlace::Centre({0.0f, 90.0f}, {860.0f, 460.0f}));
  Text& taskHeading =
      UiBuilder::Label(task.transform(), "Heading", "Today's task",
                       UiPlace::At(kTop, {0.0f, -20.0f}, {1000.0f, 90.0f}), UiStyle::kHeadingFont);
  Text& taskText = UiBuilder::Label(
      task.transform(), "Text",
      "The shelter has work for you. Read the objective at the top of your screen, "
      "then accept to start.",
      UiPlace::Centre({0.0f, 10.0f}, {1000.0f, 180.0f}), UiStyle::kBodyFont);
  WhenNarrow(taskHeading.gameObject(), UiPlace::At(kTop, {0.0f, -20.0f}, {820.0f, 90.0f}), 1000.0f);
  WhenNarrow(taskText.gameObject(), UiPlace::Centre({0.0f, 10.0f}, {820.0f, 220.0f}), 1000.0f);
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
  WhenNarrow(news.newsFeed->gameObject(),
             UiPlace::At({0.5f, 0.0f}, {0.0f, 40.0f}, {860.0f, 160.0f}));
  news.noNewsText = "No news today: the shelter is quiet.";

  // Notifications: one with a reward and one without, placed in the list.
  Transform& n = notifications.transform();
  GameObject& notes = List(n, "List", UiPlace::At(kTop, {0.0f, -30.0f}, {1200.0f, 700.0f}));
  ScrollingList(notifications, notes, 30.0f, 1200.0f);
  NarrowList(notes, 20.0f);
  computer.NotificationsParent = notes;
  computer.NotificationWithRewardInfoTemplate = NotificationTemplate(true);
  computer.NotificationWithoutRewardInfoTemplate = NotificationTemplate(false);
  computer.NoNotifications = UiBuilder::Label(n, "None", "No new notifications",
                                              UiPlace::Centre({0.0f, 0.0f}, {800.0f, 80.0f}));
  const auto placeNote = [&](bool reward, const char* text) {
    GameObject& entry = Instantiate(reward ? computer.NotificationWithRewardInfoTemplate
                                           : computer.NotificationWithoutRewardInfoTemplate);
    entry.transform().SetParent(&notes.transform(), false);
    Ref<NotificationEntry>(entry.GetComponent<NotificationEntry>())->descriptionText->text = text;
  };
  placeNote(true, "Welcome bonus: the town thanks you for opening the shelter.");
  placeNote(false, "The drone delivery service now flies to the shelter.");

  OfficeMailScreen::Build(*computer.computerOffice_emailScreen, mail);

  // Shop, shelter and gallery: what the shelter has and what it looks like.
  Text& shopText = UiBuilder::Label(shop.transform(), "Text",
                                    "Food, water and medical kits arrive by drone once "
                                    "you accept a task.",
                                    UiPlace::Centre({0.0f, 0.0f}, {1200.0f, 200.0f}));
  Text& shelterText = UiBuilder::Label(shelterScreen.transform(), "Text",
                                       "Dog block: three cage places. Cat block: "
                                       "three cage places. Bath, hospital and office.",
                                       UiPlace::Centre({0.0f, 0.0f}, {1200.0f, 200.0f}));
  for (Text* text : {&shopText, &shelterText}) {
    WhenNarrow(text->gameObject(), UiPlace::Centre({0.0f, 0.0f}, {860.0f, 240.0f}));
  }
  for (int i = 0; i < 4; ++i) {
    const float across = static_cast<float>(i) - 1.5f;
    Image& photo = UiBuilder::Picture(gallery.transform(), "Photo" + std::to_string(i),
                                      UiPlace::Centre({across * 320.0f, 0.0f}, {280.0f, 280.0f}),
                                      UiStyle::kCard, i % 2 == 0 ? "DogPaw" : "CatPaw", false);
    WhenNarrow(photo.gameObject(), UiPlace::Centre({across * 215.0f, 0.0f}, {195.0f, 195.0f}));
  }

  OfficeOffersScreen::Build(screen, *computer.computerOffice_adoptPetsScreen, computer);

  // Statistics.
  Transform& st = statistics.transform();
  const auto statRow = [&](const char* name, const char* caption, int slot) -> Ref<Text> {
    const float y = 220.0f - static_cast<float>(slot) * 140.0f;
    Text& label = UiBuilder::Label(st, std::string(name) + "Caption", caption,
                                   UiPlace::Centre({-250.0f, y}, {500.0f, 80.0f}),
                                   UiStyle::kBodyFont, TextAnchor::MiddleLeft);
    Text& value = UiBuilder::Label(st, name, "", UiPlace::Centre({250.0f, y}, {400.0f, 80.0f}),
                                   UiStyle::kBodyFont, TextAnchor::MiddleRight);
    WhenNarrow(label.gameObject(), UiPlace::Centre({-180.0f, y}, {480.0f, 80.0f}));
    WhenNarrow(value.gameObject(), UiPlace::Centre({220.0f, y}, {320.0f, 80.0f}));
    return value;
  };
  gm.BalanceText = statRow("Balance", "Balance", 0);
  gm.DiamondReservesText = statRow("DiamondReserves", "Diamond reserves", 1);
  gm.InterestText = statRow("Interest", "Interest", 2);
  gm.LoanText = statRow("Loan", "Loan", 3);

  OfficeEncyclopediaScreen::Build(*computer.computerOffice_encyclopediaScreen, computer, tabs);
  UiBuilder::OnClick(encycloTab, computer, &ComputersManager::InitialiseEncyclopediaScreens);

  desktop.gameObject().SetActive(false);
  return computer;
}

}  // namespace shelter
