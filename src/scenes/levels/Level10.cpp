// Level 10: Bella, `Level_10_Bella_Cat`, adopted out. She waits by the road at her rescue spot and,
// once brought in, in the office's basket; the computer's adoption brings the delivery van, and
// the van's hand-over completes the level.
#include "flow/GameManager.h"
#include "scenes/gameplay/SceneWiring.h"
#include "scenes/gameplay/VanCat.h"
#include "scenes/levels/LevelBuilders.h"

namespace shelter {

namespace {
using namespace colours;
using place::kFloor;

constexpr int kLevel = 10;
const VanCat::Leaver kCat{"Level_10_Bella_Cat",    kGingerCat,
                          "Pick up Bella",         {-14.0f, kFloor, 70.0f},
                          {-17.0f, kFloor, 74.0f}, {-17.0f, kFloor, 7.0f}};
}  // namespace

void BuildLevel10(SceneWiring& w) { w.gm->Level_10_Bella_Cat = VanCat::Build(w, kLevel, kCat); }

}  // namespace shelter
