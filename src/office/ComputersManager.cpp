// ComputersManager: start-up, clock, screens, encyclopedia, hints and the two lists.
#include "office/ComputersManager.h"

#include <algorithm>

#include "flow/GameManager.h"
#include "flow/scenery/ButtonSpriteSelection.h"
#include "office/BalanceFormat.h"
#include "office/NotificationEntry.h"
#include "office/OfficeScreens.h"
#include "office/PetOfferEntry.h"
#include "platform/Clock.h"
#include "platform/Culture.h"
#include "platform/Translations.h"

namespace shelter {

namespace {

constexpr int kHintsDrawnFrom = 10;  // entries 0 to 9 of the hint list
// Seconds: 2 fading in, 5 shown and 1 fading out, so a new hint comes about every 8 seconds.
constexpr float kHintFadeIn = 2.0f;
constexpr double kHintShown = 5.0;
constexpr float kHintFadeOut = 1.0f;
constexpr double kListCheckDelay = 1.0;

}  // namespace

// GameManager::instance must be set before this runs. The two key names are copied only here, and
// ShowEarnings reads the balances by these copies from then on.
void ComputersManager::Start() {
  coinString = GameManager::instance->coinString;
  diamondString = GameManager::instance->diamondString;
  // One clock read per label, as each label was written on its own.
  shownDay_ = Clock().Now();
  computerOffice_dateText->text = ClockCulture().FormatDay(shownDay_);
  computerOffice_monthText->text = ClockCulture().FormatMonthAbbreviated(Clock().Now());
  computerOffice_dayText->Say(platform::Message::Text(
      "{weekday}... I guess?",
      {platform::Message::Part("weekday", ClockCulture().FormatWeekday(Clock().Now()))}));
  shownDayLanguage_ = platform::Translations::InUse();
  StartRoutine(ShowComputerHints(computerOffice_hintsText));
  DecidePlacedOffers();
}

void ComputersManager::Update() {
  UpdateOfficeComputerTime();
  ShowEarnings();
}

void ComputersManager::UpdateOfficeComputerTime() {
  // A language chosen since (the pause menu's settings): the start-up day in its names.
  if (platform::Translations::InUse() != shownDayLanguage_) {
    // Only the month and weekday are rewritten, from the stored day and not the present one, so
    // they still belong with the day number if midnight has passed since start-up.
    shownDayLanguage_ = platform::Translations::InUse();
    computerOffice_monthText->text = ClockCulture().FormatMonthAbbreviated(shownDay_);
    computerOffice_dayText->Say(platform::Message::Text(
        "{weekday}... I guess?",
        {platform::Message::Part("weekday", ClockCulture().FormatWeekday(shownDay_))}));
  }
  // Read afresh every frame, so the time runs on while the date labels stay at the start-up day.
  computerOffice_timeText->text = ClockCulture().FormatHourMinute12(Clock().Now());
  computerOffice_timeModeText->text = ClockCulture().FormatAmPm(Clock().Now());
}

// Compares only the language parts: "pt_BR" is cut to "pt", which matches a dates' culture of
// "pt-PT", so that one is used. With "de-DE" there is no match, and a culture is made from the tag
// "pt-BR". A name without a separator is compared whole. The returned reference may point into
// languageCulture_, which the next change of language replaces, so use it at once and do not keep
// it.
const platform::Culture& ComputersManager::ClockCulture() {
  const std::string language = platform::Translations::InUse();
  const std::string& culture = Culture().name();
  const std::string spoken = language.substr(0, language.find('_'));
  if (language == "en" || culture.substr(0, culture.find('-')) == spoken) return Culture();
  // Built once per language and then reused, because the clock labels ask for it several times a
  // frame.
  if (!languageCulture_ || languageCultureFor_ != language) {
    std::string tag = language;
    std::replace(tag.begin(), tag.end(), '_', '-');
    languageCulture_.emplace(platform::Culture::FromName(tag));
    languageCultureFor_ = language;
  }
  return *languageCulture_;
}

// ---------------------------------------------------------------------------------------------
// Screens and the encyclopedia.

void ComputersManager::initializeOfficeComputer() {
  DisableAllScreens();
  computerOffice_homeScreen->SetActive(true);
}

void ComputersManager::DisableAllScreens() {
  // Each table entry names a member of this class, applied here to this object. A screen absent
  // from OfficeScreens::kAll would not be switched off when another is selected.
  for (const OfficeScreen& screen : OfficeScreens::kAll) (this->*screen.field)->SetActive(false);
}

// Switching everything off first leaves one listed screen active at most, with no need to know
// which was showing before.
void ComputersManager::SelectScreen(Ref<GameObject> screenToEnable) {
  DisableAllScreens();
  screenToEnable->SetActive(true);
}

// The computer's heading follows the screen buttons, as the encyclopedia's heading does.
void ComputersManager::ApplyScreenHeading(const std::string& heading) {
  computerOffice_headingText->Say(
      platform::Message::InContext(std::string(kScreenContext), heading));
}

void ComputersManager::ApplyEncycloScreenHeading(const std::string& heading) {
  Encyclo_Heading->text = heading;
}

void ComputersManager::SelectScreen_Encyclo(Ref<GameObject> screenToEnable) {
  DisableAllEncycloScreens();
  screenToEnable->SetActive(true);
}

void ComputersManager::DisableAllEncycloScreens() {
  for (Ref<GameObject>& screen : AllEncycloScreens) screen->SetActive(false);
}

// Heading, page and tab are three separate settings that must agree: entry 0 of the pages goes
// with entry 0 of the tab buttons and with the heading written here.
void ComputersManager::InitialiseEncyclopediaScreens() {
  Encyclo_Heading->text = "New Animals";
  DisableAllEncycloScreens();
  encycloBtnSpriteSelection->ResetAllSprites();
  At(AllEncycloScreens, 0)->SetActive(true);
  // Set after the reset, so the reset cannot undo the selection.
  At(encycloBtnSpriteSelection->allBtns, 0)->sprite = encycloBtnSpriteSelection->btnSelected;
}

// ---------------------------------------------------------------------------------------------
// The hint line.

int ComputersManager::DrawHintIndex(int previous, int count) {
  // Also keeps the loop below from running forever: with one hint the only index is 0, which would
  // equal a previous 0 at every draw. A count of 0 must not get here; ShowComputerHints returns
  // before that.
  if (count == 1) return 0;  // a single hint is shown every cycle
  int index = Random::Range(0, count);
  while (index == previous) index = Random::Range(0, count);
  return index;
}

// Runs for as long as the component's routines do. The count is taken once, before the loop: 14
// hints give 10, so the last four are not drawn, and 4 hints give 4. The list must not shrink
// below that count later.
Routine ComputersManager::ShowComputerHints(Ref<Text> hintsText) {
  const int count = std::min(static_cast<int>(OfficeConputerHints.size()), kHintsDrawnFrom);
  if (count == 0) co_return;  // nothing to show: the label keeps its scene text
  while (true) {
    drawnHintIndex_ = DrawHintIndex(previousHintIndex_, count);
    // Remembered so the same hint does not come twice running. It starts at 0, so with two or more
    // hints the first one shown is not entry 0.
    previousHintIndex_ = drawnHintIndex_;
    // From the second cycle on the label has just faded to nothing, so the change of words is not
    // seen.
    hintsText->text = At(OfficeConputerHints, drawnHintIndex_);
    co_await FadeTextToFullAlpha(kHintFadeIn, hintsText);
    co_await WaitSeconds{kHintShown};
    co_await FadeTextToZeroAlpha(kHintFadeOut, hintsText);
  }
}

// Each frame adds its share of t: with t at 2 and frames of 0.02 s, alpha grows by 0.01 and the
// fade takes about 100 frames. While game time stands still, so does the fade.
Routine ComputersManager::FadeTextToFullAlpha(float t, Ref<Text> i) {
  i->color.a = 0.0f;
  while (i->color.a < 1.0f) {
    i->color.a += static_cast<float>(Time::deltaTime) / t;
    co_await NextFrame{};
  }
}

// Begins at full alpha whatever the label had, so it belongs after a finished fade-in; a
// half-visible label would jump to full first.
Routine ComputersManager::FadeTextToZeroAlpha(float t, Ref<Text> i) {
  i->color.a = 1.0f;
  while (i->color.a > 0.0f) {
    i->color.a -= static_cast<float>(Time::deltaTime) / t;
    co_await NextFrame{};
  }
}

// ---------------------------------------------------------------------------------------------
// Balances.

void ComputersManager::ShowEarnings() {
  // Read from the store every frame, so a balance changed elsewhere shows without this class being
  // told.
  coinText->text = BalanceFormat::Padded(Prefs().GetInt(coinString));
  diamondText->text = BalanceFormat::Padded(Prefs().GetInt(diamondString));
}

// ---------------------------------------------------------------------------------------------
// The notification and adoption lists.

void ComputersManager::CheckForNotifications(bool hasDelay) {
  // The delayed form gives an entry that is going away a second to leave the container before the
  // children are counted.
  if (!hasDelay) {
    NotificationCheckNow();
  } else if (CanRunDelayedCheck()) {
    StartRoutine(NotificationCheckAfterDelay());
  }
}

void ComputersManager::NotificationCheckNow() {
  if (NotificationsParent->transform().childCount() > 0) {
    NoNotifications->SetEnabled(false);
    newNotification_icon->SetEnabled(true);
  } else {
    NoNotifications->SetEnabled(true);
    newNotification_icon->SetEnabled(false);
  }
}

// Counts after the wait, not at the request, so several waiting checks do no harm: each sets the
// labels from the children present then.
Routine ComputersManager::NotificationCheckAfterDelay() {
  co_await WaitSeconds{kListCheckDelay};
  NotificationCheckNow();
}

void ComputersManager::InstantiateNotification(bool containsReward,
                                               const std::string& description) {
  GameObject& entry = Instantiate(containsReward ? NotificationWithRewardInfoTemplate
                                                 : NotificationWithoutRewardInfoTemplate);
  Ref<NotificationEntry>(entry.GetComponent<NotificationEntry>())->descriptionText->text =
      description;
  AttachAsLastEntry(entry, *NotificationsParent);
  // Must follow the attaching, because the check counts children: the first entry makes the count
  // 1, which hides the empty-list text and shows the icon.
  NotificationCheckNow();
}

void ComputersManager::CheckForAdoptPets(bool hasDelay) {
  if (!hasDelay) {
    AdoptPetsCheckNow();
  } else if (CanRunDelayedCheck()) {
    StartRoutine(AdoptPetsCheckAfterDelay());
  }
}

void ComputersManager::AdoptPetsCheckNow() {
  NoPetsToAdopt->SetEnabled(AdoptPetsNotificationParent->transform().childCount() == 0);
}

Routine ComputersManager::AdoptPetsCheckAfterDelay() {
  co_await WaitSeconds{kListCheckDelay};
  AdoptPetsCheckNow();
}

void ComputersManager::InstantiateAdoptPetsNotification() {
  GameObject& entry = Instantiate(AdoptPetTemplate);
  AttachAsLastEntry(entry, *AdoptPetsNotificationParent);
  AdoptPetsCheckNow();
}

// A delayed check belongs to this component's routines: none while its object is inactive or
// going away (a scene being torn down destroys the entries too).
bool ComputersManager::CanRunDelayedCheck() const {
  return gameObject().activeInHierarchy() && !gameObject().isDestroyed();
}

void ComputersManager::AttachAsLastEntry(GameObject& entry, GameObject& container) {
  entry.transform().SetParent(&container.transform(), true);
  entry.transform().SetAsLastSibling();
  // Set after the change of parent, so the entry ends at scale 1 within the list whatever scale it
  // arrived with.
  entry.transform().localScale = Vector3(1.0f);
}

// Offers the scene placed hidden would never start, so their level rule is applied here; the
// others decide at their own start-up, and each decides only once.
void ComputersManager::DecidePlacedOffers() {
  // With no adoption list set there are no placed offers to decide, and start-up goes on.
  if (!AdoptPetsNotificationParent) return;
  for (PetOfferEntry* offer :
       AdoptPetsNotificationParent->GetComponentsInChildren<PetOfferEntry>(true)) {
    offer->DecideVisibility();
  }
}

}  // namespace shelter
