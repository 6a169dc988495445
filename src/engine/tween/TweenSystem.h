// TweenSystem: every running tween of a world, advanced once a frame on game time.
//
// Owns: the tweens (start and end values, duration, ease, id, loops, completion step).
// Depends on: World (AdvanceTweens runs after routines resume and before LateUpdate), Time,
// Transform, Ease.
// Never: writes through a tween whose owner component is gone; such a tween is dropped
// silently at the next advance. Tweens started during a frame begin moving on the next frame,
// so a tween of d seconds started in frame N ends d seconds of game time later.
// Design decision: tweens are records in one flat array walked by index. While it is walked
// (or a Complete runs completion steps) nothing moves it: new tweens wait in a side list and
// kills only mark, and both are settled after the walk. The cost is that a killed tween's
// record lingers until then.
// A completion step is a game callback: it runs guarded by the owner component, so a missing
// reference in one is logged and the others still run.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/WorldSystem.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine {

class TweenSystem : public WorldSystem {
 public:
  // Tweens `value` (a field of `owner`, or anything that lives as long as it) from what it
  // holds now to `target` over `duration` seconds of game time.
  Tween Float(Component& owner, float& value, float target, double duration,
              Ease ease = Ease::Linear);
  // Calls `setter` with the value going from `from` to `to`.
  Tween Value(Component& owner, float from, float to, double duration,
              std::function<void(float)> setter, Ease ease = Ease::Linear);
  // Turns `target` by `eulerDegrees` about its own axes, starting from its local rotation now.
  Tween RotateLocal(Component& owner, Transform& target, const Vector3& eulerDegrees,
                    double duration, Ease ease = Ease::Linear);

  // Every tween with this id: brought to its end value (and its completion step run, when
  // asked) or stopped where it is. Both return how many tweens they ended.
  int Complete(std::string_view id, bool runCompletion = false);
  int Kill(std::string_view id);
  bool IsTweening(std::string_view id) const;
  int activeCount() const;

  void AdvanceTweens(double deltaTime) override;

 private:
  friend class Tween;

  enum class Kind : std::uint8_t { Float, Setter, RotateLocal };

  struct Record {
    Ref<Component> owner;
    float* value = nullptr;
    float from = 0.0f;
    float to = 0.0f;
    double elapsed = 0.0;
    double duration = 0.0;
    long long startFrame = 0;
    std::uint64_t serial = 0;
    int loops = 1;
    Ease ease = Ease::Linear;
    Kind kind = Kind::Float;
    bool finished = false;  // completed or killed; swept after the walk
    Ref<Transform> target;
    Quaternion startRotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vector3 eulerDegrees{0.0f};
    std::function<void(float)> setter;
    std::function<void()> onComplete;
    std::string id;
  };

  Tween Add(Record record, Component& owner, double duration, Ease ease);
  Record* FindLive(std::uint64_t serial);
  const Record* FindLive(std::uint64_t serial) const;
  static void Apply(Record& record, float progress);
  // Ends a tween: its end value, then (when asked) its completion step.
  void Finish(std::vector<Record>& list, std::size_t index, bool runCompletion);
  void SweepIfIdle();

  std::vector<Record> records_;
  std::vector<Record> started_;  // started while records_ was being walked
  std::uint64_t nextSerial_ = 1;
  int advancing_ = 0;
};

// The current world's tweens.
TweenSystem& Tweens();

}  // namespace engine
