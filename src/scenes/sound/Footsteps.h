// Footsteps: the player's steps - a step sound each stride, of the surface under the player,
// quicker, louder and a little higher when running.
//
// Who calls it: the engine once a frame (LateUpdate, after the player moved); the play scene
// adds it to the player with the surfaces' zones (PlaySceneSounds).
// Depends on: engine AudioSource (its own, 2D: the steps are the listener's own), Time,
// SceneSounds for the clips.
// Never: steps while the player stands, falls or jumps, or while game time stands still.
// Design decision: the surface is looked up in boxes the scene gives (the road, the verge, each
// building's floor, the van's cargo floor), the smallest box holding the player winning, with a
// default for the yard, instead of a ray and a material on every collider: the play scene's
// ground is a few large boxes, and a table is what a test can read. Speed is measured from the
// player's own movement, so whatever moves the player (walking, a docking move, a script) steps
// alike. The cost: a new ground needs a zone.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

namespace shelter {

enum class Surface { Grass, Gravel, Road, Floor, Wood };

class Footsteps : public Component {
 public:
  static constexpr int kVariants = 3;

  struct Zone {
    Vector3 centre{0.0f};
    Vector3 size{0.0f};  // a box; the player counts as on it from its bottom to 2 m over its top
    Surface surface = Surface::Gravel;
  };

  std::vector<Zone> zones;
  Surface defaultSurface = Surface::Gravel;
  Ref<AudioSource> source;  // its own when left empty
  float walkStride = 0.8f;  // metres a step
  float runStride = 1.15f;
  float runAbove = 4.5f;    // m/s: faster than this is running
  float standBelow = 0.4f;  // m/s: slower than this is standing
  float walkVolume = 0.55f;
  float runVolume = 0.85f;
  float runPitch = 1.08f;

  // The clip's name for a surface and variant (1..kVariants): "FootstepGrass2".
  static std::string ClipName(Surface surface, int variant);
  Surface SurfaceAt(const Vector3& position) const;

  void Awake() override;
  void LateUpdate() override;

  int steps() const { return steps_; }
  Surface lastSurface() const { return lastSurface_; }
  bool lastWasRun() const { return lastRun_; }

 private:
  void Step(Surface surface, bool running);

  std::array<std::vector<std::shared_ptr<AudioClip>>, 5> clips_;
  Vector3 last_{0.0f};
  bool placed_ = false;
  float travelled_ = 0.0f;
  int lastVariant_ = -1;
  int steps_ = 0;
  Surface lastSurface_ = Surface::Gravel;
  bool lastRun_ = false;
};

}  // namespace shelter
