// TutorialPathWays: the first-time player's guidance - footstep trails and highlight outlines
// that lead from the office entrance to the computer, the van, the dog cages and the cupboard.
//
// Who calls it: GameManager::demoInfoOKBtn (office entrance), VanHighlight (van, dog cage
// entrance), the kit's sliding doors (DisbaleVanPathway, through `instance`) and scene events
// (the others).
// Depends on: ProgressKeys (one flag per hint), InteractionOutline_Handler, GameManager (the
// pet-in-cage information screen).
// Never: shows a hint twice on one installation; DisbaleVanPathway is the one operation
// without a flag and acts every time.
// Design decision: a hint stores its flag only after all its effects ran, so a hint whose
// scene reference is missing stops there and is tried again at its next trigger. The trails
// form one chain (1 office entrance, 2 computer, 3 van, 4 after the van's door opened), each
// hint hiding the previous trail.
#pragma once

#include <string_view>

#include "engine/Engine.h"

namespace shelter {

class InteractionOutline_Handler;

class TutorialPathWays : public Component {
 public:
  static inline Ref<TutorialPathWays> instance;

  Ref<GameObject> Footsetp1;  // start to the office entrance
  Ref<GameObject> Footsetp2;  // to the office computer
  Ref<GameObject> Footsetp3;  // to the delivery van
  Ref<GameObject> Footsetp4;  // shown once the van's door was opened
  Ref<InteractionOutline_Handler> interactionOutline_Handler;

  void Start() override;

  void ShowOfficeEntrancePathway();
  void ShowOfficeComputerPathway();
  void ShowVanPathway();
  void ShowDogCageEntranceDoor();
  void ShowDogCageDoor();
  void ShowPetInCageInfo();
  void ShowCuboard();
  void DisbaleVanPathway();

 private:
  template <typename Effects>
  void ShowOnce(std::string_view flag, Effects effects);
};

}  // namespace shelter
