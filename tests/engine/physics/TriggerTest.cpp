// Trigger enter and exit: exactly one of each per visit, to both objects, for every way a
// visit can end.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "PhysicsFixture.h"
#include "engine/core/Functions.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"

namespace enginetest {
namespace {

using engine::Vector3;
using Events = std::vector<std::string>;

// Moves visitors in and out of a trigger box and compares the enter and exit reports with the
// expected ones. TriggerProbe components append to one Events list held by the test, so the list
// shows both who heard and in which order. The parameterised test combines a kind of visitor with
// a way of ending the visit; the tests after it cover compound bodies, report order, and handlers
// that change the scene or throw. Reports come from physics steps, so time is stepped after a
// change before the list is read.
enum class Visitor { KinematicBody, DynamicBody, Mover, StaticBox, TriggerOnBody };
// What happens to the pair once the visitor is inside. Only MoveOut ends the overlap by motion;
// the later values end it by changing or removing one side while the shapes still overlap.
enum class Then {
  Stay,
  MoveOut,
  DisableCollider,
  DestroyObject,
  DeactivateObject,
  DisableZone,
  StopBeingTrigger
};

// One row of the visit table. The expected list is compared whole, so a missing, repeated or
// reordered report fails the case.
struct TriggerCase {
  const char* name;
  Visitor visitor;
  Then then;
  bool ignorePair;
  Events expected;
};

class TriggerTest : public PhysicsFixture, public ::testing::WithParamInterface<TriggerCase> {};

// Every case runs the same three phases: the visitor waits outside, is put inside, then has its
// ending applied. The list is read once at the end, so it covers the whole visit.
TEST_P(TriggerTest, ReportsEachEnterAndExitOnce) {
  const TriggerCase& c = GetParam();
  Events events;
  engine::BoxCollider& zone = StaticBox("Zone", {0, 0, 0}, {2, 2, 2}, true);
  zone.gameObject().AddComponent<TriggerProbe>(events);

  // The zone reaches 1 m from the origin, so a visitor 6 m away is well outside it.
  const Vector3 away(6, 0, 0);
  engine::Collider* visitorCollider = nullptr;
  switch (c.visitor) {
    case Visitor::KinematicBody:
    case Visitor::DynamicBody:
    case Visitor::TriggerOnBody: {
      engine::Rigidbody& body =
          BodyBox("Visitor", away, {1, 1, 1}, c.visitor != Visitor::DynamicBody);
      // The scene has no floor, so a dynamic visitor with gravity would fall out of the zone by
      // itself.
      body.useGravity = false;
      visitorCollider = body.GetComponent<engine::BoxCollider>();
      visitorCollider->isTrigger = c.visitor == Visitor::TriggerOnBody;
      break;
    }
    // A mover is placed by its feet, so 0.9 m lower puts the middle of a 1.8 m capsule level with
    // the zone's centre.
    case Visitor::Mover: visitorCollider = &Mover("Visitor", away - Vector3(0, 0.9f, 0)); break;
    case Visitor::StaticBox: visitorCollider = &StaticBox("Visitor", away, {1, 1, 1}); break;
  }
  engine::GameObject& visitor = visitorCollider->gameObject();
  visitor.AddComponent<TriggerProbe>(events);
  if (c.ignorePair) engine::Physics::IgnoreCollision(zone, *visitorCollider);

  StepSeconds(0.1);
  ASSERT_TRUE(events.empty()) << "nothing overlaps yet";
  // Moved by an offset rather than set to the origin, which keeps the mover's 0.9 m drop.
  visitor.transform().localPosition += -away;
  // The extra steps would expose an enter that is repeated while the visitor stays inside.
  StepSeconds(0.2);  // enter, then several steps inside

  switch (c.then) {
    case Then::Stay: break;
    case Then::MoveOut: visitor.transform().localPosition += away; break;
    case Then::DisableCollider: visitorCollider->SetEnabled(false); break;
    case Then::DestroyObject: engine::Destroy(visitor); break;
    case Then::DeactivateObject: visitor.SetActive(false); break;
    case Then::DisableZone: zone.SetEnabled(false); break;
    case Then::StopBeingTrigger: zone.isTrigger = false; break;
  }
  StepSeconds(0.2);
  EXPECT_EQ(events, c.expected);
}

// For each event the zone's report comes before the visitor's.
const Events kEnter = {"Zone.enter(Visitor)", "Visitor.enter(Zone)"};
Events EnterThenExit() {
  return {"Zone.enter(Visitor)", "Visitor.enter(Zone)", "Zone.exit(Visitor)", "Visitor.exit(Zone)"};
}

INSTANTIATE_TEST_SUITE_P(
    Visits, TriggerTest,
    ::testing::Values(
        TriggerCase{"Stay", Visitor::KinematicBody, Then::Stay, false, kEnter},
        TriggerCase{"MoveOut", Visitor::KinematicBody, Then::MoveOut, false, EnterThenExit()},
        TriggerCase{"DynamicBodyMovesOut", Visitor::DynamicBody, Then::MoveOut, false,
                    EnterThenExit()},
        TriggerCase{"MoverWalksOut", Visitor::Mover, Then::MoveOut, false, EnterThenExit()},
        TriggerCase{"TriggerOnBodyMovesOut", Visitor::TriggerOnBody, Then::MoveOut, false,
                    EnterThenExit()},
        TriggerCase{"DisableColliderInside", Visitor::KinematicBody, Then::DisableCollider, false,
                    EnterThenExit()},
        TriggerCase{"DeactivateInside", Visitor::Mover, Then::DeactivateObject, false,
                    EnterThenExit()},
        TriggerCase{"DisableZoneInside", Visitor::DynamicBody, Then::DisableZone, false,
                    EnterThenExit()},
        TriggerCase{"ZoneStopsBeingTrigger", Visitor::KinematicBody, Then::StopBeingTrigger, false,
                    EnterThenExit()},
        // The destroyed object hears nothing more; the zone hears the exit.
        TriggerCase{"DestroyInside",
                    Visitor::KinematicBody,
                    Then::DestroyObject,
                    false,
                    {"Zone.enter(Visitor)", "Visitor.enter(Zone)", "Zone.exit(Visitor)"}},
        TriggerCase{"IgnoredPair", Visitor::KinematicBody, Then::MoveOut, true, {}},
        // Two static colliders never report, whatever overlaps.
        TriggerCase{"StaticInStaticZone", Visitor::StaticBox, Then::MoveOut, false, {}}),
    [](const ::testing::TestParamInfo<TriggerCase>& info) { return info.param.name; });

// A plain fixture for the TEST_F cases, since TriggerTest needs a parameter for every test.
class TriggerFixture : public PhysicsFixture {};

// The sensor is a trigger overlapping the car's own box, but both belong to one Rigidbody, so the
// first part expects silence.
TEST_F(TriggerFixture, ObjectsOfOneBodyDoNotTriggerEachOther) {
  Events events;
  engine::Rigidbody& car = BodyBox("Car", {0, 0, 0}, {2, 1, 4});
  car.useGravity = false;
  engine::GameObject& sensor = world->CreateGameObject("Sensor", &car.transform());
  auto& box = sensor.AddComponent<engine::BoxCollider>();
  box.isTrigger = true;
  sensor.AddComponent<TriggerProbe>(events);
  car.gameObject().AddComponent<TriggerProbe>(events);
  StepSeconds(0.1);
  EXPECT_TRUE(events.empty());

  // A zone reports each of the body's colliders inside it; the trigger child's report goes to
  // the child and to the body's object.
  StaticBox("Pick", {0, 0, 0.5f}, {1, 1, 1}, true);
  StepSeconds(0.1);
  // Sorted because the order between the two collider pairs is not part of the check. The car's
  // box gives one report to Car; the sensor's box gives one to Sensor and one to Car, three in
  // all. Pick has no probe, so its side is not listed.
  std::sort(events.begin(), events.end());
  EXPECT_EQ(events, (Events{"Car.enter(Pick)", "Car.enter(Pick)", "Sensor.enter(Pick)"}));
}

// Runs both creation orders against both kinds of visitor and expects the same list four times, so
// the order of reports may depend neither on creation order nor on which side is a trigger when
// the visit ends.
TEST_F(TriggerFixture, TheZoneHearsFirstWhicheverWasCreatedFirst) {
  // Ends that leave no trigger or two triggers in the pair: the zone still hears first.
  struct Case {
    const char* name;
    bool visitorFirst;
    bool visitorIsTrigger;  // else the zone stops being a trigger while the visitor is inside
  };
  Events events;
  for (const Case c :
       {Case{"ZoneFirstSolidVisitor", false, false}, Case{"VisitorFirstSolidVisitor", true, false},
        Case{"ZoneFirstTriggerVisitor", false, true},
        Case{"VisitorFirstTriggerVisitor", true, true}}) {
    SCOPED_TRACE(c.name);
    world = std::make_unique<engine::World>();
    // The list outlives each case's world, so it is emptied to keep one case's reports out of the
    // next.
    events.clear();
    engine::Rigidbody* visitor = nullptr;
    // Wrapped in a lambda so the same visitor can be built before or after the zone.
    auto makeVisitor = [&] {
      visitor = &BodyBox("Visitor", {6, 0, 0}, {1, 1, 1}, true);
      visitor->GetComponent<engine::BoxCollider>()->isTrigger = c.visitorIsTrigger;
      visitor->gameObject().AddComponent<TriggerProbe>(events);
    };
    if (c.visitorFirst) makeVisitor();
    engine::BoxCollider& zone = StaticBox("Zone", {0, 0, 0}, {2, 2, 2}, true);
    zone.gameObject().AddComponent<TriggerProbe>(events);
    if (!c.visitorFirst) makeVisitor();
    visitor->transform().localPosition = {0, 0, 0};
    StepSeconds(0.1);
    // A trigger visitor leaves by moving, with both sides still triggers. A solid one stays put
    // while the zone turns solid, so no trigger is left in the pair by the time the exit is due.
    if (c.visitorIsTrigger) {
      visitor->transform().localPosition = {6, 0, 0};
    } else {
      zone.isTrigger = false;
    }
    StepSeconds(0.1);
    EXPECT_EQ(events, EnterThenExit());
  }
}

TEST_F(TriggerFixture, ExitHandlerThatDisablesAnotherVisitorReportsItsExitOnce) {
  // Game code reacting to one report changes the scene under the next one.
  Events events;
  // The zone spans x from -2 to 2, so A at 0 and B at 1 both start inside and can enter in the
  // same step. They do not touch each other.
  StaticBox("Zone", {0, 0, 0}, {4, 2, 2}, true).gameObject().AddComponent<TriggerProbe>(events);
  engine::Rigidbody& a = BodyBox("A", {0, 0, 0}, {0.5f, 0.5f, 0.5f}, true);
  engine::Rigidbody& b = BodyBox("B", {1, 0, 0}, {0.5f, 0.5f, 0.5f}, true);
  // Attached to A: on A's enter it switches off B's collider, possibly while B's own enter is
  // still waiting to be reported.
  struct DisableOther : engine::Component {
    engine::Collider* other = nullptr;
    void OnTriggerEnter(engine::Collider&) override { other->SetEnabled(false); }
  };
  auto& reaction = a.gameObject().AddComponent<DisableOther>();
  reaction.other = b.GetComponent<engine::BoxCollider>();
  b.gameObject().AddComponent<TriggerProbe>(events);
  StepSeconds(0.2);
  int bEnters = 0;
  int bExits = 0;
  for (const auto& e : events) {
    // The comparison adds 1 for a match and 0 otherwise.
    bEnters += e == "B.enter(Zone)";
    bExits += e == "B.exit(Zone)";
  }
  // Both outcomes are accepted: B is disabled before it hears an enter and gets neither report, or
  // it has entered and gets one of each. An exit without an enter, or an enter left open, fails.
  EXPECT_EQ(bEnters, bExits) << "an exit is reported only for an entered pair";
  EXPECT_LE(bEnters, 1);
}

// The throwing component is added to the zone before the probe, so the probe's single report shows
// that the exception did not stop delivery to the rest of the object. The error must be logged
// once and name the handler.
TEST_F(TriggerFixture, ThrowingHandlerIsLoggedAndOthersStillHear) {
  Events events;
  engine::BoxCollider& zone = StaticBox("Zone", {0, 0, 0}, {2, 2, 2}, true);
  struct Throws : engine::Component {
    void OnTriggerEnter(engine::Collider&) override { throw engine::MissingReference("Door"); }
  };
  zone.gameObject().AddComponent<Throws>();
  zone.gameObject().AddComponent<TriggerProbe>(events);
  // Created already inside the zone: an enter needs overlap, not movement.
  BodyBox("Visitor", {0, 0, 0}, {1, 1, 1}, true);
  StepSeconds(0.1);
  EXPECT_EQ(events, (Events{"Zone.enter(Visitor)"}));
  EXPECT_EQ(logs.ErrorCount(), 1);
  EXPECT_TRUE(logs.Contains("OnTriggerEnter"));
}

}  // namespace
}  // namespace enginetest
