// ComputersManager: the office computer the player uses while seated at the office desk - its
// screens (OfficeScreens), the clock and date labels, the hint line, the balance labels, the
// notification and adoption lists, the two "animal on its way" screens and the encyclopedia.
//
// Who calls it: the engine (start-up, each frame); the computer's buttons (SelectScreen, the
// encyclopedia, the list operations); GameManager through `computersManager` (entering the
// computer refreshes the notification labels); list entries when they are destroyed.
// Depends on: GameManager (the currency key names, copied at start-up), the engine's clock and
// culture (every date and time label), ButtonSpriteSelection (the encyclopedia's tabs).
// Never: counts or stores list entries itself: a list is the children of its container, so
// entries the scene placed and copies made at run time count alike, hidden ones included.
// Design decision: a delayed list check is a routine of this component (1 s of game time), so
// it runs only while the computer's object is active; a check asked for while it is inactive
// is skipped without an error line and the labels are put right when the computer is entered.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/Culture.h"

namespace shelter {

class ButtonSpriteSelection;

class ComputersManager : public Component {
 public:
  Ref<Text> coinText;
  Ref<Text> diamondText;
  Ref<Text> computerOffice_headingText;
  Ref<GameObject> computerOffice_homeScreen;
  Ref<GameObject> computerOffice_notificationScreen;
  Ref<GameObject> computerOffice_emailScreen;
  Ref<GameObject> computerOffice_shopScreen;
  Ref<GameObject> computerOffice_shelterScreen;
  Ref<GameObject> computerOffice_adoptPetsScreen;
  Ref<GameObject> computerOffice_galleryScreen;
  Ref<GameObject> computerOffice_statisticScreen;
  Ref<GameObject> computerOffice_encyclopediaScreen;
  std::vector<std::string> OfficeConputerHints;  // entries 0 to 9 are drawn from
  Ref<Text> computerOffice_hintsText;
  Ref<Text> computerOffice_timeText;      // "hh:mm", 12-hour clock
  Ref<Text> computerOffice_timeModeText;  // AM / PM
  Ref<Text> computerOffice_dateText;      // "dd"
  Ref<Text> computerOffice_monthText;     // "MMM"
  Ref<Text> computerOffice_dayText;       // weekday + "... I guess?"
  Ref<Image> newNotification_icon;
  Ref<Text> Encyclo_Heading;
  Ref<ButtonSpriteSelection> encycloBtnSpriteSelection;
  std::vector<Ref<GameObject>> AllEncycloScreens;  // entry 0 is the "New Animals" page
  Prefab NotificationWithRewardInfoTemplate;
  Prefab NotificationWithoutRewardInfoTemplate;
  Ref<GameObject> NotificationsParent;
  Ref<Text> NoNotifications;
  Prefab AdoptPetTemplate;
  Ref<GameObject> AdoptPetsNotificationParent;
  Ref<Text> NoPetsToAdopt;
  Ref<GameObject> RecievePetInfoScreen;
  Ref<GameObject> RecievePet_Selling_Screen;
  std::string coinString;     // copied from GameManager at start-up
  std::string diamondString;  // copied from GameManager at start-up

  void Start() override;
  void Update() override;

  // The screens.
  void UpdateOfficeComputerTime();
  void initializeOfficeComputer();
  void DisableAllScreens();
  void SelectScreen(Ref<GameObject> screenToEnable);
  void ApplyScreenHeading(const std::string& heading);
  void ApplyEncycloScreenHeading(const std::string& heading);
  void SelectScreen_Encyclo(Ref<GameObject> screenToEnable);
  void DisableAllEncycloScreens();
  void InitialiseEncyclopediaScreens();

  // The hint line and its fades.
  Routine ShowComputerHints(Ref<Text> hintsText);
  Routine FadeTextToFullAlpha(float t, Ref<Text> i);
  Routine FadeTextToZeroAlpha(float t, Ref<Text> i);

  // The balances on the computer, every frame.
  void ShowEarnings();

  // The notification and adoption lists.
  void CheckForNotifications(bool hasDelay);
  void InstantiateNotification(bool containsReward, const std::string& description);
  void CheckForAdoptPets(bool hasDelay);
  void InstantiateAdoptPetsNotification();

 private:
  // The hint index drawn after `previous` among `count` texts (see ShowComputerHints).
  static int DrawHintIndex(int previous, int count);
  void NotificationCheckNow();
  void AdoptPetsCheckNow();
  Routine NotificationCheckAfterDelay();
  Routine AdoptPetsCheckAfterDelay();
  bool CanRunDelayedCheck() const;
  void DecidePlacedOffers();
  static void AttachAsLastEntry(GameObject& entry, GameObject& container);

 public:
  // The catalogues' context of the screens' names (msgctxt), apart from the same words
  // elsewhere: the "Shelter" screen is the building, not the game's name.
  static constexpr std::string_view kScreenContext = "office screen";

 private:
  // The clock's culture for the player's language: the dates' culture when it is in that
  // language (or the game is in English), else the language's own (its month and day names).
  const platform::Culture& ClockCulture();

  std::optional<platform::Culture> languageCulture_;
  platform::LocalDateTime shownDay_;  // the start-up day the date labels show
  std::string shownDayLanguage_;      // the language they were written in
  std::string languageCultureFor_;
  int previousHintIndex_ = 0;
  int drawnHintIndex_ = 0;
};

}  // namespace shelter
