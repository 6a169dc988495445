/*
 * Plays one clip as a one-shot at a fixed, reduced volume scale.
 */
#include "flow/traffic/playhorn.h"

namespace shelter {

namespace {
constexpr float kHornVolumeScale = 0.7f;
}  // namespace

void playhorn::playhorn1() { audio->PlayOneShot(impact, kHornVolumeScale); }

}  // namespace shelter
