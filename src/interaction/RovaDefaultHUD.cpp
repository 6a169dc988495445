/*
 * Asks the interaction manager every frame what can be done and turns the answer into the
 * reticle's look, the prompt, the journal page and the diary line. Update compares that answer
 * with reticleActive_ and runs ActivateReticle or DeactivateReticle on a change, then blanks dot
 * and prompt while something covers the view. Prompt words the hint for the device last used. The
 * journal and diary step comes last and ignores the cover, so an open letter stays shown while
 * time stands still.
 */
#include "interaction/RovaDefaultHUD.h"

#include <cctype>

#include "engine/input/Input.h"
#include "engine/input/LookArea.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "flow/GameManager.h"
#include "interaction/RovaInteractableAudioDiaryScript.h"
#include "interaction/RovaInteractableJournalScript.h"
#include "interaction/RovaInteractionManagerScript.h"

namespace shelter {

// Sets the resting look directly instead of through DeactivateReticle, so GameManager and its
// button are not touched this early.
void RovaDefaultHUD::Awake() {
  if (!reticleImage && RectileObject) reticleImage = RectileObject->GetComponent<Image>();
  ShowReticleLook(false);
}

void RovaDefaultHUD::Update() {
  const RovaInteractionManagerScript* manager = RovaInteractionManagerScript::Instance().get();
  const bool wanted = manager != nullptr && manager->CanInteractNow();
  if (wanted && !reticleActive_) ActivateReticle();
  if (!wanted && reticleActive_) DeactivateReticle();
  // Nothing of the world over a panel: with the game standing still (the pause, the completion
  // panel) or a panel over the view's centre (the loading screen, the computer), the aiming dot
  // and the prompt are not drawn.
  const bool covered = Time::timeScale == 0.0 || PanelOverCentre();
  // Equal values mean the dot is in the wrong state, such as enabled while covered, so SetEnabled
  // runs on a change and not every frame.
  if (Image* dot = reticleImage.get(); dot != nullptr && dot->enabled() == covered) {
    dot->SetEnabled(!covered);
  }
  const std::string hint = covered || manager == nullptr ? std::string() : manager->CurrentHint();
  const platform::Message prompt = Prompt(hint);
  if (hintText) hintText->Say(prompt);
  const bool prompted = !hint.empty();
  if (GameObject* plate = hintPlate.get(); plate != nullptr && plate->activeSelf() != prompted) {
    plate->SetActive(prompted);
  }
  ShowJournalAndDiary();
}

bool RovaDefaultHUD::PanelOverCentre() const {
  const UiSystem& ui = UiSystem::Of(world());
  const GameObject* hit = ui.Raycast(ui.screenSize() * 0.5f);
  // A hit on an object with a LookArea is not a panel; without this exception the dot would vanish
  // wherever that area lies under the centre.
  return hit != nullptr && hit->GetComponent<LookArea>() == nullptr;
}

platform::Message RovaDefaultHUD::Prompt(const std::string& hint) const {
  using platform::Message;
  // An empty hint must leave here, because action[0] below needs a character. An empty promptKey
  // drops the sentence for gamepad and touch as well.
  if (hint.empty() || promptKey.empty())
    return Message::Text("{hint}", {Message::Own("hint", hint)});
  std::string action = hint;
  // "Pick up the box" reads on as "... to pick up the box"; a capital inside stays. The other
  // languages show the hint as catalogued, in their own sentence.
  if (action.size() < 2 || std::islower(static_cast<unsigned char>(action[1])) != 0) {
    // The second letter decides: "Pick up" has a small i and becomes "pick up", while "TV on" has
    // a capital V and stays. The casts keep tolower from being given a negative value, which it
    // does not define.
    action[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(action[0])));
  }
  const platform::MessageArg what{"action", action, hint, nullptr};
  if (engine::Input::system().lastDevice() == engine::InputSystem::Device::Gamepad) {
    return Message::Text("Press {button} to {action}",
                         {Message::Part("button", promptPadButton), what});
  }
  if (engine::Input::system().lastInputWasTouch()) {
    return Message::Text("Tap {button} to {action}", {Message::Own("button", promptButton), what});
  }
  return Message::Text("Press {key} to {action}", {Message::Own("key", promptKey), what});
}

void RovaDefaultHUD::ActivateReticle() {
  if (GameManager::instance) GameManager::instance->interactionButton->SetActive(true);
  reticleActive_ = true;
  ShowReticleLook(true);
}

void RovaDefaultHUD::DeactivateReticle() {
  if (GameManager::instance) GameManager::instance->interactionButton->SetActive(false);
  reticleActive_ = false;
  ShowReticleLook(false);
}

void RovaDefaultHUD::ShowReticleLook(bool active) {
  Image* image = reticleImage.get();
  if (image == nullptr) return;
  image->color = active ? activeReticleColor : restingReticleColor;
  if (auto* rect = RectTransform::Of(&image->transform())) {
    rect->sizeDelta = active ? activeReticleSize : restingReticleSize;
  }
}

void RovaDefaultHUD::ShowJournalAndDiary() {
  const RovaInteractionManagerScript* manager = RovaInteractionManagerScript::Instance().get();
  const RovaInteractableJournalScript* journal =
      manager != nullptr ? manager->openJournal() : nullptr;
  if (journalPanel && journalPanel->activeSelf() != (journal != nullptr)) {
    journalPanel->SetActive(journal != nullptr);
  }
  if (journal != nullptr) {
    if (journalTitleText) journalTitleText->text = journal->journalTitle;
    if (journalBodyText) journalBodyText->text = journal->CurrentPageText();
    if (journalPageText) {
      const int pages = static_cast<int>(journal->journalPages.size());
      // currentPage() counts from 0, so the first of three pages reads "1 / 3"; a journal with one
      // page or none shows no number.
      journalPageText->text =
          pages > 1 ? std::to_string(journal->currentPage() + 1) + " / " + std::to_string(pages)
                    : "";
    }
  }
  if (audioDiaryText) {
    const RovaInteractableAudioDiaryScript* diary =
        manager != nullptr ? manager->playingAudioDiary() : nullptr;
    if (diary != nullptr) {
      audioDiaryText->Say(platform::Message::Text(
          "Playing: {title}", {platform::Message::Own("title", diary->diaryTitle)}));
    } else {
      audioDiaryText->text.clear();
    }
  }
}

}  // namespace shelter
