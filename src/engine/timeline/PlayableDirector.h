// PlayableDirector: plays a Timeline on its object - poses the tracks' targets and calls each
// mark's operation once as the play head passes it.
//
// Owns: the timeline it plays, the play head (time), the play state and which marks have fired.
// Depends on: TimelineSystem (advances playing directors once a frame on game time, at the tween
// point: after routines, before LateUpdate), Timeline.
// Never: moves in the frame it was started in (like a tween), nor fires a mark twice in one run
// through the timeline, whatever Pause and Resume do in between; marks fire again only after Stop,
// Play from the start or a loop. Design decision: a mark's operation runs in the middle of the
// director's step, and it may pause, stop or hide the director (the van pauses itself at the main
// gate, and hides itself at the end). The step stops at once when that happens; marks the head has
// passed but not yet fired then fire when play goes on. Disabling the director stops it; with
// playOnAwake it plays from the start each time it is enabled, so a van shown again drives in
// again.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/timeline/Timeline.h"

namespace engine {

enum class PlayState : std::uint8_t { Stopped, Playing, Paused };

// What happens when the play head reaches the end of the timeline.
enum class WrapMode : std::uint8_t {
  None,  // stop: the head goes back to 0 and the targets keep the end pose
  Hold,  // stay at the end pose, playing
  Loop,  // go on from the start; marks fire again in every cycle
};

class PlayableDirector : public Component {
 public:
  Timeline timeline;
  bool playOnAwake = true;
  WrapMode wrapMode = WrapMode::None;

  void Play();    // from the head (0 after Stop); a paused director resumes
  void Pause();   // a playing director holds its head
  void Resume();  // a paused director plays on
  void Stop();    // the head goes back to 0; the targets stay where they are

  double time() const { return time_; }
  // Moves the head and poses the targets there. Marks before `time` count as passed.
  void SetTime(double time);
  PlayState state() const { return state_; }
  double duration() const { return timeline.duration(); }

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // Called by TimelineSystem once a frame with the game time that passed.
  void Advance(double deltaTime);

 private:
  // Fires the marks up to the head; false when a mark changed the director's course.
  bool FireMarksUpTo(double head);
  void RewindMarks(double head);

  double time_ = 0.0;
  PlayState state_ = PlayState::Stopped;
  std::size_t nextMark_ = 0;
  long long playFrame_ = -1;  // a director started in a frame moves from the next one
  std::uint64_t course_ = 0;  // changes with every Play, Stop, SetTime and Pause
  bool registered_ = false;
};

}  // namespace engine
