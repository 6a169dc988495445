/*
 * Adds the office to the interaction fixture: a controllable clock and culture for the world, a
 * director with its office fields, and a computer wired to that director. MakeComputer makes the
 * director if the test has not, and PlaceOffer needs the computer's adoption list, so the order is
 * director, computer, offers. The makers only wire fields; a Step is needed before the Start hooks
 * act on them.
 */
#include "support/OfficeFixture.h"

#include "engine/ui/RectTransform.h"
#include "flow/GameManager.h"
#include "flow/scenery/ButtonSpriteSelection.h"
#include "office/ComputersManager.h"
#include "office/NotificationEntry.h"
#include "office/PetOfferEntry.h"

namespace shelter::test {

namespace {

// A free function cannot reach the fixture's protected MakeUi, so it builds the label through the
// current world.
Text& TemplateLabel(const std::string& name, Transform* parent) {
  GameObject& object = World::current().CreateGameObjectWith<RectTransform>(name, parent);
  return object.AddComponent<Text>();
}

}  // namespace

OfficeFixture::OfficeFixture()
    : clock(At(2026, 12, 23, 9, 0)),
      culture(std::make_unique<platform::Culture>(platform::Culture::FromName("en-US"))) {
  world->SetClock(clock);
  world->SetCulture(*culture);
}

// Members of this class are destroyed before the base destructor runs, so the world is torn down
// here while the clock and culture it was given still exist. The base's own reset then finds an
// empty pointer and does nothing.
OfficeFixture::~OfficeFixture() { world.reset(); }

// The world receives the new culture before the old one is freed, so it is never left with a
// destroyed one. If FromName throws, the current culture stays in place.
void OfficeFixture::UseCulture(std::string_view name) {
  auto next = std::make_unique<platform::Culture>(platform::Culture::FromName(name));
  world->SetCulture(*next);
  culture = std::move(next);
}

platform::LocalDateTime OfficeFixture::At(int year, int month, int day, int hour, int minute,
                                          int second) {
  return platform::LocalDateTime::FromParts(year, month, day, hour, minute, second);
}

GameManager& OfficeFixture::MakeOfficeDirector(int level) {
  GameManager& made = MakeDirector(level);
  made.mobileControls = Make("MobileControls");
  made.mainGameplayScreen = Make("MainGameplayScreen");
  made.officeComputerGUI = Make("OfficeComputerGUI", false);
  made.transportVehicleObject = Make("DeliveryVan", false);
  made.coinString = kCash;
  made.diamondString = kDiamonds;
  made.interestString = kInterest;
  made.loanString = kLoan;
  made.BalanceText = Label("BalanceText");
  made.DiamondReservesText = Label("DiamondReservesText");
  made.InterestText = Label("InterestText");
  made.LoanText = Label("LoanText");
  // Remembered so that MakeComputer reuses this director; a second call here replaces the pointer.
  director = &made;
  return made;
}

ComputersManager& OfficeFixture::MakeComputer(std::vector<std::string> hints) {
  // Keeps a director the test has already made, perhaps at another level, and guarantees one for
  // the link at the end.
  if (director == nullptr) MakeOfficeDirector();
  GameObject& object = Make("OfficeComputer");
  Transform* root = &object.transform();
  ComputersManager& made = object.AddComponent<ComputersManager>();
  made.coinText = Label("computer coinText");
  made.diamondText = Label("computer diamondText");
  made.computerOffice_headingText = Label("headingText", "scene heading");
  // Of the nine screens only the home screen starts active, and all hang under the computer's own
  // object.
  made.computerOffice_homeScreen = Make("homeScreen", true, root);
  made.computerOffice_notificationScreen = Make("notificationScreen", false, root);
  made.computerOffice_emailScreen = Make("emailScreen", false, root);
  made.computerOffice_shopScreen = Make("shopScreen", false, root);
  made.computerOffice_shelterScreen = Make("shelterScreen", false, root);
  made.computerOffice_adoptPetsScreen = Make("adoptPetsScreen", false, root);
  made.computerOffice_galleryScreen = Make("galleryScreen", false, root);
  made.computerOffice_statisticScreen = Make("statisticScreen", false, root);
  made.computerOffice_encyclopediaScreen = Make("encyclopediaScreen", false, root);
  made.OfficeConputerHints = std::move(hints);
  made.computerOffice_hintsText = Label("hintsText", "scene hint");
  made.computerOffice_timeText = Label("timeText");
  made.computerOffice_timeModeText = Label("timeModeText");
  made.computerOffice_dateText = Label("dateText");
  made.computerOffice_monthText = Label("monthText");
  made.computerOffice_dayText = Label("dayText");
  made.newNotification_icon = MakeUi("newNotification_icon").AddComponent<Image>();
  made.Encyclo_Heading = Label("Encyclo_Heading");
  auto& tabs = Make("EncycloTabs").AddComponent<ButtonSpriteSelection>();
  tabs.btnSelected = "tab selected";
  tabs.btnNotSelected = "tab";
  for (int i = 0; i < 3; ++i) {
    tabs.allBtns.push_back(MakeUi("EncycloTab " + std::to_string(i)).AddComponent<Image>());
    // Page 1 of the three starts open, so choosing page 0 or 2 makes a visible change, and so does
    // closing page 1.
    made.AllEncycloScreens.push_back(Make("EncycloPage " + std::to_string(i), i == 1,
                                          &made.computerOffice_encyclopediaScreen->transform()));
  }
  made.encycloBtnSpriteSelection = tabs;
  made.NotificationWithRewardInfoTemplate = NotificationTemplate("RewardNotification");
  made.NotificationWithoutRewardInfoTemplate = NotificationTemplate("PlainNotification");
  made.NotificationsParent = Make("NotificationsParent", true, root);
  made.NoNotifications = Label("NoNotifications");
  made.AdoptPetTemplate = OfferTemplate();
  made.AdoptPetsNotificationParent = Make("AdoptPetsNotificationParent", true, root);
  made.NoPetsToAdopt = Label("NoPetsToAdopt");
  // Unlike the screens above, these two panels have no parent, so they do not follow the computer
  // object's active state.
  made.RecievePetInfoScreen = Make("RecievePetInfoScreen", false);
  made.RecievePet_Selling_Screen = Make("RecievePet_Selling_Screen", false);
  // The link runs through the director, so code that starts from it reaches this computer.
  director->computersManager = made;
  computer = &made;
  return made;
}

std::vector<std::string> OfficeFixture::TenHints() {
  std::vector<std::string> hints;
  for (int i = 0; i < 10; ++i) hints.push_back("hint " + std::to_string(i));
  return hints;
}

Prefab OfficeFixture::NotificationTemplate(const std::string& name) {
  // The builder runs at each instantiation, giving every entry its own label, and it copies `name`
  // because the prefab outlives this call.
  return {name, [name]() -> GameObject& {
            GameObject& entry = World::current().CreateGameObjectWith<RectTransform>(name);
            auto& notification = entry.AddComponent<NotificationEntry>();
            notification.descriptionText = TemplateLabel("descriptionText", &entry.transform());
            notification.descriptionText->text = "template";
            return entry;
          }};
}

Prefab OfficeFixture::OfferTemplate() {
  return {"AdoptPet", []() -> GameObject& {
            GameObject& entry = World::current().CreateGameObjectWith<RectTransform>("AdoptPet");
            entry.AddComponent<PetOfferEntry>();
            return entry;
          }};
}

// Call MakeComputer first, since the entry goes under its adoption list. The entry stays inactive
// until its flags and info screen are set, so hooks run on activation see the final values. With
// `active` false it simply remains off.
PetOfferEntry& OfficeFixture::PlaceOffer(const std::string& name, bool active, bool isAdopt,
                                         bool is2ndAdopt, bool shop1, bool shop2) {
  GameObject& entry = Make(name, false, &computer->AdoptPetsNotificationParent->transform());
  auto& offer = entry.AddComponent<PetOfferEntry>();
  offer.is_Adopt = isAdopt;
  offer.is_2nd_Adopt = is2ndAdopt;
  offer.Shop_1 = shop1;
  offer.Shop_2 = shop2;
  offer.Info_Screen = Make(name + " Info_Screen", false);
  entry.SetActive(active);
  return offer;
}

Button& OfficeFixture::TintedButton(const std::string& name, Transform* parent) {
  GameObject& object = MakeUi(name, true, parent);
  // The picture is added first, so it is already on the object when the Button arrives.
  object.AddComponent<Image>();
  Button& button = object.AddComponent<Button>();
  button.colors.normalColor = kNormal;
  button.colors.selectedColor = kSelected;
  button.colors.disabledColor = kDisabled;
  return button;
}

}  // namespace shelter::test
