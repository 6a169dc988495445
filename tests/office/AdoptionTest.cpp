// Adoption and selling: which offers show at which level, the van and the information screens
// after an adopt or sell press, and balances that no hand-over changes.
#include <gtest/gtest.h>

#include <string>

#include "flow/GameManager.h"
#include "office/ComputersManager.h"
#include "office/PetOfferEntry.h"
#include "support/OfficeFixture.h"

namespace shelter::test {
namespace {

// Covers an office offer from its placement to the press that ends it. Tests make a computer,
// place offers through Offer and run a frame, in which the director's level and the Flags settle
// whether an offer shows. A press then works at two speeds: the van appears within the call, while
// the information screen follows after a second of game time. That is why tests check right after
// the press and again on both sides of that second. Flags are off by default, so a case names just
// the ones it turns on.
struct Flags {
  bool isAdopt = false;
  bool is2ndAdopt = false;
  bool shop1 = false;
  bool shop2 = false;
};

class AdoptionTest : public OfficeFixture {
 protected:
  // Named flags replace a row of four bare booleans that are easily swapped at the call. C++ wants
  // designated initializers in declaration order, so isAdopt comes before is2ndAdopt and shop1
  // before shop2.
  PetOfferEntry& Offer(const std::string& name, bool placedActive, Flags flags) {
    return PlaceOffer(name, placedActive, flags.isAdopt, flags.is2ndAdopt, flags.shop1,
                      flags.shop2);
  }
};

TEST_F(AdoptionTest, TheLevelDecidesWhichOffersShow) {
  const Flags adopt{.isAdopt = true};
  const Flags secondAdopt{.is2ndAdopt = true};
  const Flags shop1{.shop1 = true};
  const Flags shop2{.shop2 = true};
  // Combined flags pin down which rule wins. At level 6 isAdopt hides an offer even with
  // is2ndAdopt set; at level 9 shop2 shows one that shop1 or is2ndAdopt alone would hide, even
  // when it was placed inactive. The rows for levels 10 and -1 leave the offer as it was placed.
  const struct {
    int level;
    Flags flags;
    bool placedActive;
    bool shown;
  } cases[] = {
      {3, adopt, true, true},
      {3, secondAdopt, true, false},
      {3, shop1, true, true},
      {3, shop2, true, false},
      {3, shop2, false, false},
      {6, adopt, true, false},
      {6, secondAdopt, true, true},
      {6, shop1, true, true},
      {6, shop2, true, true},
      {6, {.isAdopt = true, .is2ndAdopt = true}, true, false},
      {9, adopt, true, true},
      {9, secondAdopt, true, false},
      {9, shop1, true, false},
      {9, shop2, true, true},
      {9, shop2, false, true},
      {9, {.shop1 = true, .shop2 = true}, true, true},
      {9, {.is2ndAdopt = true, .shop2 = true}, false, true},
      {10, adopt, true, true},
      {10, secondAdopt, true, true},
      {10, shop2, true, true},
      {10, shop2, false, false},
      {-1, secondAdopt, true, true},
      {0, {}, false, false},
  };
  for (const auto& c : cases) {
    // The loop variable is a reference into the array, so subtracting the address of the first
    // element gives the row's index; a copy would break this.
    SCOPED_TRACE("level " + std::to_string(c.level) + ", case " + std::to_string(&c - &cases[0]));
    MakeOfficeDirector(c.level);
    MakeComputer();
    PetOfferEntry& offer = Offer("offer", c.placedActive, c.flags);
    Step(2);
    EXPECT_EQ(offer.gameObject().activeSelf(), c.shown);
    EXPECT_EQ(offer.a, c.level);
    // Destroying takes effect with the following frame, so the Step must run before the next round
    // builds its own computer.
    Destroy(computer->gameObject());
    Step();
  }
}

TEST_F(AdoptionTest, AdoptAndSellBringTheVanAndTheirScreenASecondLater) {
  const struct {
    const char* press;
    bool isAdopt;
    bool adoptionScreen;
    bool sellingScreen;
  } cases[] = {
      {"adopt", true, true, false},
      {"adopt", false, false, false},  // not a first adoption: the van, no information screen
      {"sell", false, false, true},
  };
  MakeComputer();
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.press) + (c.isAdopt ? " is_Adopt" : ""));
    // The rounds share one director and one computer, so what an earlier press switched on has to
    // be switched off again, or a later round would pass or fail on leftovers.
    director->transportVehicleObject->SetActive(false);
    computer->RecievePetInfoScreen->SetActive(false);
    computer->RecievePet_Selling_Screen->SetActive(false);
    PetOfferEntry& offer = Offer("Bella", true, {.isAdopt = c.isAdopt});
    // Taken before the press, because an accepted press removes the entry and the screen should
    // not be reached through it afterwards.
    GameObject& info = *offer.Info_Screen;
    Step();

    if (std::string(c.press) == "adopt") {
      offer.Adopt_Btn();
    } else {
      offer.Sell_Pets();
    }
    EXPECT_TRUE(director->transportVehicleObject->activeSelf());
    EXPECT_EQ(info.activeSelf(), std::string(c.press) == "adopt");
    Step();
    EXPECT_EQ(computer->AdoptPetsNotificationParent->transform().childCount(), 0);
    // One frame plus 0.9 s is about 0.92 s after the press, still short of the second; the next
    // 0.2 s bring it to about 1.12 s.
    StepSeconds(0.9);
    EXPECT_FALSE(computer->RecievePetInfoScreen->activeSelf());
    EXPECT_FALSE(computer->RecievePet_Selling_Screen->activeSelf());
    StepSeconds(0.2);
    EXPECT_EQ(computer->RecievePetInfoScreen->activeSelf(), c.adoptionScreen);
    EXPECT_EQ(computer->RecievePet_Selling_Screen->activeSelf(), c.sellingScreen);
  }
}

TEST_F(AdoptionTest, PressesWhileTimeStandsStillWaitForRunningGameTime) {
  MakeComputer();
  PetOfferEntry& adopt = Offer("Max", true, {.isAdopt = true});
  PetOfferEntry& sell = Offer("Coco", true, {});
  Step();
  // With the scale at zero the frames go on but game time does not, so even five seconds' worth of
  // them must not use up the one-second delay. The van does not depend on it and shows at once.
  Time::timeScale = 0.0;
  adopt.Adopt_Btn();
  sell.Sell_Pets();
  EXPECT_TRUE(director->transportVehicleObject->activeSelf());
  StepSeconds(5.0);
  EXPECT_FALSE(computer->RecievePetInfoScreen->activeSelf());
  EXPECT_FALSE(computer->RecievePet_Selling_Screen->activeSelf());
  Time::timeScale = 1.0;
  StepSeconds(1.1);
  EXPECT_TRUE(computer->RecievePetInfoScreen->activeSelf());
  EXPECT_TRUE(computer->RecievePet_Selling_Screen->activeSelf());
}

TEST_F(AdoptionTest, HandOversNeitherPayNorCharge) {
  // Balances are stored before the computer is made, so its labels have known amounts to show. The
  // 7 diamonds read "07" because that label pads to two digits.
  prefs().SetInt(kCash, 120);
  prefs().SetInt(kDiamonds, 7);
  MakeComputer();
  PetOfferEntry& adopt = Offer("Max", true, {.isAdopt = true});
  PetOfferEntry& sell = Offer("Coco", true, {});
  Step();
  adopt.Adopt_Btn();
  sell.Sell_Pets();
  director->PetIsCollected();
  StepSeconds(2.0);
  EXPECT_EQ(prefs().GetInt(kCash), 120);
  EXPECT_EQ(prefs().GetInt(kDiamonds), 7);
  EXPECT_EQ(director->coinText->text, "120");
  EXPECT_EQ(computer->diamondText->text, "07");
}

TEST_F(AdoptionTest, WithoutTheDirectorAPressLeavesTheEntry) {
  MakeComputer();
  PetOfferEntry& offer = Offer("Max", true, {.isAdopt = true});
  Step();
  GameManager::instance = nullptr;
  // Guarded turns the failure inside the call into a logged error, so the test goes on. Two errors
  // mean both presses failed, and the child count of 1 that neither had removed the entry first.
  offer.Guarded("Adopt_Btn", [&] { offer.Adopt_Btn(); });
  offer.Guarded("Sell_Pets", [&] { offer.Sell_Pets(); });
  Step();
  EXPECT_FALSE(offer.Info_Screen->activeSelf());
  EXPECT_EQ(computer->AdoptPetsNotificationParent->transform().childCount(), 1);
  EXPECT_EQ(logs.ErrorCount(), 2) << ErrorLines();
}

}  // namespace
}  // namespace shelter::test
