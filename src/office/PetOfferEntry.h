// PetOfferEntry: one offer of the office computer's adoption list - an animal to take in or
// an animal to sell to the delivery van.
//
// Who calls it: the engine (start-up, destruction); the entry's adopt and sell buttons;
// ComputersManager at its start-up, for offers the scene placed hidden.
// Depends on: GameManager (the van, the adoption and selling information routines, its
// computersManager), the stored level.
// Never: pays or charges: an adoption or a sale changes no balance and no stored value.
// Design decision: the level decides once per entry whether it shows (DecideVisibility); an
// entry decides at its own start-up, and the computer decides for the ones placed hidden,
// which never start by themselves (so a second-shop offer placed hidden still shows at level
// 9). The cost is one walk over the list's entries when the computer starts.
#pragma once

#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace shelter {

class PetOfferEntry : public Component {
 public:
  Ref<Text> nameText;
  Ref<Image> healthFill;
  Ref<Text> description;
  Ref<GameObject> healthIconsParent;
  bool is_Adopt = false;
  bool is_2nd_Adopt = false;
  int a = 0;  // the level read at start-up
  Ref<GameObject> Info_Screen;
  bool Shop_1 = false;
  bool Shop_2 = false;

  void Start() override;
  void OnDestroy() override;

  void Adopt_Btn();
  void Sell_Pets();

  // Shows or hides the entry by the stored level; only the first call does anything.
  void DecideVisibility();

 private:
  bool visibilityDecided_ = false;
};

}  // namespace shelter
