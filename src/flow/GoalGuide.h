// GoalGuide: shows the player where to go next - a marker standing over the current goal in the
// world (a beam with a beacon, seen over roofs and from the gate), and a hint line under the
// objective for the step the objective does not spell out ("Put the dog in the ambulance").
//
// Who calls it: the engine (Update); the play scene gives it the marker, the hint plate and the
// tutorial's outline holder.
// Depends on: the interaction manager (what is held), put-back places and pickups, the car
// controller (is the player driving), zones by their tag ("Pick", "Drop"), VehicleCargo (what
// rides in the ambulance), the tutorial's outlines.
// Never: changes the game; it only reads what the game already shows and says it more plainly.
// The goal, first that applies: driving - the nearest active pick-up zone, else (something
// riding along) the nearest drop-off zone; on foot - the place that takes what is held; the
// nearest thing that has an open place to go to; what rides in a vehicle (the vehicle); the
// nearest outline the tutorial lit. The objective texts stay the director's own.
// Design decision: derived from the game's own state each few frames, not told by each level,
// so every level gets it without a line of its own; the cost is a scan of the scene's objects
// four times a second.
#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/Engine.h"
#include "engine/ui/Text.h"

namespace shelter {

class InteractionOutline_Handler;

class GoalGuide : public Component {
 public:
  Ref<Transform> marker;  // moved over the goal, hidden while there is none
  Ref<GameObject> hintPlate;
  Ref<Text> hintText;
  Ref<InteractionOutline_Handler> outlines;
  float markerHeight = 2.5f;    // above the goal's origin
  float scanInterval = 0.25f;   // seconds of real time between looks at the scene
  float reachOfThings = 60.0f;  // metres: things farther away are not suggested
  // Metres on the floor plan: a player on foot this near the goal sees no marker (the outline
  // and its prompt take over; an 18 m beam in the face hides what is to be used).
  float hiddenWithin = 3.0f;

  void Update() override;

  // For tests: the goal found now (nullptr: none) and its hint.
  GameObject* goal() const { return goal_.get(); }
  const std::string& hint() const { return hint_; }
  void Scan();

 private:
  void Show();

  Ref<GameObject> goal_;
  std::string hint_;
  double nextScan_ = 0.0;
  // The places each thing has been seen lying at (not held). A thing that reached the last of
  // its places is done, though the place it came from still names it (Luna put in the van is
  // not to be picked up again because her basket is empty). Keys are only compared, never read.
  std::map<const GameObject*, std::set<const GameObject*>> beenAt_;
};

}  // namespace shelter
