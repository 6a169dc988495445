// Level 6: Luna, `Level_6_Luna_Cat`, sold back to her owner. She waits by the road at her rescue
// spot and, once brought in, in the office's basket; the computer's sale brings the delivery van,
// and the van's hand-over completes the level.
#include "flow/GameManager.h"
#include "scenes/gameplay/SceneWiring.h"
#include "scenes/gameplay/VanCat.h"
#include "scenes/levels/LevelBuilders.h"

namespace shelter {

namespace {
using namespace colours;
using place::kFloor;

constexpr int kLevel = 6;
const VanCat::Leaver kCat{"Level_6_Luna_Cat",     kGreyCat,
                          "Pick up Luna",         {16.0f, kFloor, 70.0f},
                          {19.0f, kFloor, 74.0f}, {-17.0f, kFloor, 7.0f}};
}  // namespace

void BuildLevel6(SceneWiring& w) { w.gm->Level_6_Luna_Cat = VanCat::Build(w, kLevel, kCat); }

}  // namespace shelter
