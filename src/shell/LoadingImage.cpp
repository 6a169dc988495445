/*
 * Runs an endless coroutine over a list of dots, with one index that grows until the whole row is
 * lit and then starts over.
 */
#include "shell/LoadingImage.h"

namespace shelter {

namespace {
constexpr double kDotInterval = 0.5;  // seconds of game time
}  // namespace

void LoadingImage::Awake() {
  HideAllDots();
  StartRoutine(StartDots());
}

void LoadingImage::HideAllDots() {
  for (Ref<GameObject>& dot : Dots) dot->SetActive(false);
}

Routine LoadingImage::StartDots() {
  std::size_t i = 0;
  while (i < Dots.size()) {
    At(Dots, i)->SetActive(true);
    co_await WaitSeconds{kDotInterval};
    // Tested after the wait, so the full row also stays visible for one interval.
    if (i + 1 == Dots.size()) {
      HideAllDots();
      i = 0;
    } else {
      ++i;
    }
  }
}

}  // namespace shelter
