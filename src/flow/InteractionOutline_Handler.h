// InteractionOutline_Handler: the scene's holder of highlight outlines, one per object the
// tutorial and the levels may highlight.
//
// Owns: nothing but the references; an outline shows while its component is enabled, so the
// director (levels 4 and 5 switch the office computer's off) and TutorialPathWays (the hints)
// switch them through these fields.
// Depends on: engine Outline.
// Never: changes an outline by itself; it has no behaviour.
// Design decision: one named field per highlighted object, in the scene's fixed order, rather
// than a list by name, so a wrong spelling is a compile error instead of a silent miss.
#pragma once

#include "engine/Engine.h"
#include "engine/anim/Outline.h"

namespace shelter {

class InteractionOutline_Handler : public Component {
 public:
  Ref<Outline> Office_Computer;
  Ref<Outline> Hospital_Computer;
  Ref<Outline> MainGate;
  Ref<Outline> C0_Entrance;
  Ref<Outline> C0_RoomA;
  Ref<Outline> C0_RoomB;
  Ref<Outline> C0_RoomC;
  Ref<Outline> C1_Entrance;
  Ref<Outline> C1_RoomA;
  Ref<Outline> C1_RoomB;
  Ref<Outline> C1_RoomC;
  Ref<Outline> Bath_Entrance;
  Ref<Outline> Office_Entrance;
  Ref<Outline> Office_Door_0;
  Ref<Outline> Office_Door_1;
  Ref<Outline> Hospital_EntranceFront;
  Ref<Outline> Hospital_EntranceRare;
  Ref<Outline> DeliveryVan;
  Ref<Outline> Cuboard;
  Ref<Outline> Ambulance;
};

}  // namespace shelter
