// SoundCaptions: short words for the sounds being heard ("a dog barks", "water running"), at
// the edge of the screen the sound comes from, for players who cannot hear them.
//
// Who calls it: SoundCue (Show) whenever a cue sounds; the engine once a frame (LateUpdate)
// to lay the captions out; the play scene builds it on a canvas of its own.
// Depends on: engine SpatialGains (the direction from the active camera), Text, the player's
// setting "settings.soundCaptions" (off unless the player turns it on, in the Sound tab).
// Never: shows anything while the setting is off, nor more than kPerEdge captions an edge.
// Design decision: four edges, not a compass: a sound to the side is captioned at that side
// with an arrow ("< a dog barks"), one ahead at the top ("^ ..."), one behind at the bottom
// ("v ..."), a sound that is not placed in space (a fanfare) at the bottom without an arrow. A
// caption stays for its time after its sound's last Show; a looping sound renews it while it lasts.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Text.h"

namespace shelter {

class SoundCaptions : public Component {
 public:
  enum class Edge { Left, Right, Top, Bottom };
  static constexpr int kPerEdge = 2;

  static inline Ref<SoundCaptions> instance;

  std::array<Ref<Text>, 4> labels;        // left, right, top, bottom
  std::array<Ref<GameObject>, 4> panels;  // each label's backing, shown with it

  // `caption` of a sound at `position` (placed in space when `spatial`), for `seconds` of real
  // time from now. Nothing without an instance, with the setting off, or for an empty caption.
  static void Show(const std::string& caption, const Vector3& position, bool spatial,
                   double seconds);
  // The same for a sound of `source`, when the player can hear it: a source placed in space
  // that its distance makes quieter than kAudible is not captioned.
  static void Show(const std::string& caption, const AudioSource& source, double seconds);
  static constexpr float kAudible = 0.15f;
  // The edge a sound at `position` is captioned at, seen from the active camera.
  static Edge EdgeOf(const Vector3& position, bool spatial);
  static bool Enabled();

  void Awake() override;
  void OnDestroy() override;
  void LateUpdate() override;

  // What each edge shows now ("" when nothing), for tests and the script driver.
  std::string Shown(Edge edge) const;

 private:
  struct Caption {
    std::string text;
    Edge edge = Edge::Bottom;
    bool behind = false;  // at the bottom with an arrow, not a sound without a place
    double until = 0.0;
  };
  void Add(const std::string& caption, Edge edge, bool behind, double seconds);

  std::vector<Caption> captions_;
};

}  // namespace shelter
