/*
 * Chooses one object to head for and a line of hint text, then places a marker over the object and
 * shows the text. Update runs Scan and then Show, at most once per scanInterval. Scan clears goal_
 * and hint_, tries its sources in a fixed order and stops at the first that applies; Show reads
 * what it left. On foot the order is the held object, things to pick up, loaded cargo, then lit
 * outlines. beenAt_ outlives a scan, so earlier stops count in later choices.
 */
#include "flow/GoalGuide.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "engine/core/World.h"
#include "engine/vehicle/CarController.h"
#include "flow/InteractionOutline_Handler.h"
#include "interaction/RovaInteractablePickupScript.h"
#include "interaction/RovaInteractionManagerScript.h"
#include "interaction/RovaPutBackScript.h"
#include "interaction/VehicleCargo.h"

namespace shelter {
namespace {

template <typename T>
std::vector<T*> AllActive(World& world) {
  std::vector<T*> found;
  for (const auto& object : world.objects()) {
    if (object->isDestroyed() || !object->activeInHierarchy()) continue;
    for (T* c : object->GetComponents<T>()) {
      if (c->enabled()) found.push_back(c);
    }
  }
  return found;
}

// The nearest of `candidates` to `from` on the floor plan, within `reach`.
template <typename T, typename Position>
T* Nearest(const std::vector<T*>& candidates, Vector3 from, float reach, Position position) {
  T* best = nullptr;
  // Starting at reach makes the limit exclusive: with a reach of 5, something exactly 5 away is
  // not chosen. Equal distances keep the earlier candidate, and null means nothing was near
  // enough.
  float bestDistance = reach;
  for (T* c : candidates) {
    const Vector3 at = position(*c);
    const float d = std::hypot(at.x - from.x, at.z - from.z);
    if (d < bestDistance) {
      bestDistance = d;
      best = c;
    }
  }
  return best;
}

GameObject* NearestTagged(std::string_view tag, Vector3 from) {
  std::vector<GameObject*> zones = GameObject::FindGameObjectsWithTag(tag);
  std::erase_if(zones, [](GameObject* z) { return !z->activeInHierarchy(); });
  return Nearest(zones, from, std::numeric_limits<float>::infinity(),
                 [](GameObject& z) { return z.transform().position(); });
}

}  // namespace

void GoalGuide::Update() {
  // Unscaled time keeps the guide running while a pause holds the game clock at zero.
  if (Time::unscaledTime < nextScan_) return;
  nextScan_ = Time::unscaledTime + scanInterval;
  Scan();
  Show();
}

void GoalGuide::Scan() {
  goal_.Reset();
  hint_.clear();
  World& w = world();
  const auto* car = w.FindObjectOfType<CarController>();
  GameObject* player = GameObject::FindWithTag("Player");
  const bool onFoot = player != nullptr && player->activeInHierarchy();
  // The car controller stays enabled after stepping out at a zone: the player is the sign.
  const bool driving = car != nullptr && car->isActiveAndEnabled() && !onFoot;
  const std::vector<VehicleCargo*> cargo = AllActive<VehicleCargo>(w);
  const bool somethingRides =
      std::any_of(cargo.begin(), cargo.end(), [](VehicleCargo* c) { return c->isRiding(); });

  if (driving) {
    const Vector3 from = car->transform().position();
    // An active Pick zone wins over any Drop zone, and a Drop counts only while some cargo rides.
    if (GameObject* pick = NearestTagged("Pick", from)) {
      goal_ = *pick;
      hint_ = "Drive to the marker";
    } else if (GameObject* drop = somethingRides ? NearestTagged("Drop", from) : nullptr) {
      goal_ = *drop;
      hint_ = "Drive back to the shelter";
    }
    // Ends the scan even without a zone, so the rules for walking do not apply at the wheel.
    return;
  }

  if (!onFoot) return;
  const Vector3 from = player->transform().position();
  const RovaInteractionManagerScript* manager = RovaInteractionManagerScript::Instance().get();
  GameObject* held = manager != nullptr ? manager->currentHeldObject.get() : nullptr;
  const std::vector<RovaPutBackScript*> places = AllActive<RovaPutBackScript>(w);

  if (held != nullptr) {
    // The place made for what is held; its own words say what to do there.
    for (RovaPutBackScript* place : places) {
      // The first match in world order is taken, not the nearest.
      if (place->putBackMatchesObject(*held)) {
        goal_ = place->gameObject();
        hint_ = place->HintText();
        return;
      }
    }
    // With no matching place the guide stays blank, rather than sending a player who already holds
    // something to another object.
    return;
  }
  // Something with a place to go to that it has not been at yet, or lying at none of its
  // places (put down somewhere else).
  std::vector<RovaInteractablePickupScript*> pickups;
  for (RovaInteractablePickupScript* pickup : AllActive<RovaInteractablePickupScript>(w)) {
    const auto* ride = pickup->GetComponent<VehicleCargo>();
    if (ride != nullptr && ride->isRiding()) continue;
    std::set<const GameObject*>& been = beenAt_[&pickup->gameObject()];
    bool atOne = false;
    bool somewhereNew = false;
    for (RovaPutBackScript* place : places) {
      if (place->myPickupObject.get() != &pickup->gameObject()) continue;
      const float apart =
          glm::length(place->transform().position() - pickup->transform().position());
      // Height counts here, unlike in Nearest, and a distance of exactly 1 is still at the place.
      if (apart <= 1.0f) {
        atOne = true;
        been.insert(&place->gameObject());
      } else if (!been.contains(&place->gameObject())) {
        somewhereNew = true;
      }
    }
    const bool named = std::any_of(places.begin(), places.end(), [&](RovaPutBackScript* place) {
      return place->myPickupObject.get() == &pickup->gameObject();
    });
    // Take a thing with places A and B. Lying at A, it has been only there, so B is new and it
    // qualifies; once at B, both are recorded and it drops out; put down away from both, it
    // qualifies again by the second test. `named` keeps out things that no place asks for.
    if (somewhereNew || (named && !atOne)) pickups.push_back(pickup);
  }
  // Things at or beyond reachOfThings are passed over, and the search goes on to the cargo.
  if (auto* pickup = Nearest(pickups, from, reachOfThings, [](RovaInteractablePickupScript& p) {
        return p.transform().position();
      })) {
    goal_ = pickup->gameObject();
    hint_ = pickup->HintText();
    return;
  }
  for (VehicleCargo* ride : cargo) {
    // Cargo under a parent transform is skipped. The first other riding piece ends the scan, even
    // with no car to point at, so the outlines are not consulted while it rides.
    if (!ride->isRiding() || ride->transform().parent() != nullptr) continue;
    if (car != nullptr) {
      goal_ = car->gameObject();
      hint_ = "Get in and drive";
    }
    return;
  }
  // What the tutorial lit up.
  if (InteractionOutline_Handler* lit = outlines.get()) {
    // Only highlighted outlines compete, and empty references are skipped. This source sets no
    // hint, so Show hides the plate while the marker can still appear.
    const Ref<Outline> all[] = {lit->Office_Computer,
                                lit->Hospital_Computer,
                                lit->MainGate,
                                lit->C0_Entrance,
                                lit->C0_RoomA,
                                lit->C0_RoomB,
                                lit->C0_RoomC,
                                lit->C1_Entrance,
                                lit->C1_RoomA,
                                lit->C1_RoomB,
                                lit->C1_RoomC,
                                lit->Bath_Entrance,
                                lit->Office_Entrance,
                                lit->Office_Door_0,
                                lit->Office_Door_1,
                                lit->Hospital_EntranceFront,
                                lit->Hospital_EntranceRare,
                                lit->DeliveryVan,
                                lit->Cuboard,
                                lit->Ambulance};
    std::vector<Outline*> shown;
    for (const Ref<Outline>& o : all) {
      if (Outline* outline = o.get(); outline != nullptr && outline->isHighlighted()) {
        shown.push_back(outline);
      }
    }
    if (Outline* near = Nearest(shown, from, std::numeric_limits<float>::infinity(),
                                [](Outline& o) { return o.transform().position(); })) {
      goal_ = near->gameObject();
    }
  }
}

void GoalGuide::Show() {
  if (Transform* m = marker.get()) {
    GameObject* target = goal_.get();
    const GameObject* player = GameObject::FindWithTag("Player");
    if (target != nullptr && player != nullptr && player->activeInHierarchy()) {
      // Distance is taken on the floor plan. Coming within hiddenWithin hides the marker only;
      // goal_ and the hint stay. Without an active player, as when driving, the marker shows at
      // any distance.
      Vector3 apart = target->transform().position() - player->transform().position();
      apart.y = 0.0f;
      if (glm::length(apart) < hiddenWithin) target = nullptr;
    }
    m->gameObject().SetActive(target != nullptr);
    if (target != nullptr) {
      m->SetPosition(target->transform().position() + Vector3(0.0f, markerHeight, 0.0f));
    }
  }
  if (Text* text = hintText.get()) text->text = hint_;
  if (GameObject* plate = hintPlate.get()) plate->SetActive(!hint_.empty());
}

}  // namespace shelter
