// The cage blocks: handing out the three places of a block one after another for good, from a
// fresh installation and from keys stored earlier; hiding them all; and the named dogs' bowl
// triggers switched off at levels 1 and 5.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "animals/CatCageHandler.h"
#include "animals/DogCageHandler.h"
#include "support/AnimalsFixture.h"

namespace shelter::test {
namespace {

// Builds each cage block in code, drives it through its own calls, then compares which place
// objects are active and which isFree_ marks the prefs hold. Dogs and Cats create their block
// inside the current world, so a test that loops over cases replaces the world first and takes new
// references afterwards. An error logged during a test fails it in TearDown.
class CagesTest : public AnimalsFixture {
 protected:
  void TearDown() override { EXPECT_EQ(logs.ErrorCount(), 0) << ErrorLines(); }

  // The block's object is created inactive and switched on only when its fields are filled, so the
  // handler never starts with empty references. Levels has to be in the prefs before this call,
  // because the triggers are already switched when it returns.
  DogCageHandler& Dogs() {
    DogCageHandler& block = Make("DogCageHandler", false).AddComponent<DogCageHandler>();
    block.PutDogPos_Cage0 = Make("PutDogPos_Cage0", false);
    block.PutDogPos_Cage1 = Make("PutDogPos_Cage1", false);
    block.PutDogPos_Cage2 = Make("PutDogPos_Cage2", false);
    // The four triggers start shown, so one found hidden later was switched off by the block
    // itself.
    block.Water_Luna_Trigger = Make("Water_Luna_Trigger");
    block.Food_Luna_Trigger = Make("Food_Luna_Trigger");
    block.Water_BELLA_Trigger = Make("Water_BELLA_Trigger");
    block.Food_Bella_Trigger = Make("Food_Bella_Trigger");
    block.gameObject().SetActive(true);
    return block;
  }

  // The places start hidden, so a place seen active was shown by a request in this run.
  CatCageHandler& Cats() {
    CatCageHandler& block = Make("CatCageHandler").AddComponent<CatCageHandler>();
    block.PutCatPos_Cage0 = Make("PutCatPos_Cage0", false);
    block.PutCatPos_Cage1 = Make("PutCatPos_Cage1", false);
    block.PutCatPos_Cage2 = Make("PutCatPos_Cage2", false);
    return block;
  }
};

TEST_F(CagesTest, EachRequestOffersTheFirstPlaceNotYetHandedOut) {
  struct Case {
    const char* name;
    bool cats;
    std::array<int, 3> storedBefore;
    int requests;
    std::array<bool, 3> shown;
    std::array<int, 3> storedAfter;
  };
  // The marks read against their name: 0 or a missing key is a free place, any other value a taken
  // one. With {0, 1, 0} and two requests, the first takes place 0 and the second skips place 1 and
  // takes place 2. All three marks are then 1, but place 1 stays hidden because this run did not
  // hand it out.
  const Case cases[] = {
      {"dogs, fresh, one request", false, {0, 0, 0}, 1, {true, false, false}, {1, 0, 0}},
      {"dogs, fresh, two requests", false, {0, 0, 0}, 2, {true, true, false}, {1, 1, 0}},
      {"dogs, fresh, four requests", false, {0, 0, 0}, 4, {true, true, true}, {1, 1, 1}},
      {"dogs, place 0 taken earlier", false, {1, 0, 0}, 1, {false, true, false}, {1, 1, 0}},
      {"dogs, only place 1 taken", false, {0, 1, 0}, 2, {true, false, true}, {1, 1, 1}},
      {"dogs, full", false, {1, 1, 1}, 1, {false, false, false}, {1, 1, 1}},
      {"dogs, a non-zero mark is taken", false, {2, 0, 0}, 1, {false, true, false}, {2, 1, 0}},
      {"cats, place 0 taken earlier", true, {1, 0, 0}, 1, {false, true, false}, {1, 1, 0}},
      {"cats, fresh, four requests", true, {0, 0, 0}, 4, {true, true, true}, {1, 1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Assigning alone would build the new World while the old one still exists; the reset keeps
    // them from overlapping.
    world.reset();  // a fresh installation: a new world with an empty store
    world = std::make_unique<World>();
    const std::string prefix = c.cats ? "isFree_CatCage" : "isFree_DogCage";
    const std::string other = c.cats ? "isFree_DogCage" : "isFree_CatCage";
    for (int i = 0; i < 3; ++i) {
      // A zero is left unwritten, so a free place is tested as a missing key, as in a store never
      // used.
      if (c.storedBefore[i] != 0) prefs().SetInt(prefix + std::to_string(i), c.storedBefore[i]);
    }
    std::array<Ref<GameObject>, 3> places;
    std::function<void()> request;
    if (c.cats) {
      CatCageHandler& block = Cats();
      places = {block.PutCatPos_Cage0, block.PutCatPos_Cage1, block.PutCatPos_Cage2};
      // The lambda refers to the block itself, which belongs to the world, so it stays valid after
      // this branch ends.
      request = [&block] { block.EnableFreeDogPosition(); };
    } else {
      DogCageHandler& block = Dogs();
      places = {block.PutDogPos_Cage0, block.PutDogPos_Cage1, block.PutDogPos_Cage2};
      request = [&block] { block.EnableFreeDogPosition(); };
    }
    for (int r = 0; r < c.requests; ++r) request();
    for (int i = 0; i < 3; ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(places[i]->activeSelf(), c.shown[i]);
      EXPECT_EQ(prefs().GetInt(prefix + std::to_string(i)), c.storedAfter[i]);
      // HasKey is asked because GetInt also gives 0 for a missing key and would not reveal a
      // written zero.
      EXPECT_FALSE(prefs().HasKey(other + std::to_string(i))) << "the other block is untouched";
    }
  }
}

TEST_F(CagesTest, HidingAllHidesTheThreePlacesOfTheBlock) {
  DogCageHandler& dogs = Dogs();
  CatCageHandler& cats = Cats();
  // Three requests to each block show all six places, so a place hidden later was hidden by the
  // call under test.
  for (int i = 0; i < 3; ++i) {
    dogs.EnableFreeDogPosition();
    cats.EnableFreeDogPosition();
  }
  dogs.DiableAllDogPositions();
  EXPECT_FALSE(dogs.PutDogPos_Cage0->activeSelf());
  EXPECT_FALSE(dogs.PutDogPos_Cage1->activeSelf());
  EXPECT_FALSE(dogs.PutDogPos_Cage2->activeSelf());
  EXPECT_TRUE(cats.PutCatPos_Cage0->activeSelf()) << "the cats' places stay";
  cats.DiableAllCatPositions();
  EXPECT_FALSE(cats.PutCatPos_Cage0->activeSelf());
  EXPECT_FALSE(cats.PutCatPos_Cage1->activeSelf());
  EXPECT_FALSE(cats.PutCatPos_Cage2->activeSelf());
  // Hiding leaves the marks set, so this fourth request finds no free place.
  dogs.EnableFreeDogPosition();
  EXPECT_FALSE(dogs.PutDogPos_Cage0->activeSelf()) << "handed out for good";
}

TEST_F(CagesTest, TheNamedDogsBowlTriggersAreOffAtTheirLevels) {
  struct Case {
    int level;
    bool lunaShown;
    bool bellaShown;
  };
  // Level 1 hides only Luna's pair and level 5 only Bella's; levels 0 and 6 check that both pairs
  // stay shown elsewhere.
  for (const Case& c :
       {Case{0, true, true}, Case{1, false, true}, Case{5, true, false}, Case{6, true, true}}) {
    SCOPED_TRACE(c.level);
    world.reset();  // a fresh installation: a new world with an empty store
    world = std::make_unique<World>();
    prefs().SetInt("Levels", c.level);
    DogCageHandler& block = Dogs();
    EXPECT_EQ(block.Water_Luna_Trigger->activeSelf(), c.lunaShown);
    EXPECT_EQ(block.Food_Luna_Trigger->activeSelf(), c.lunaShown);
    EXPECT_EQ(block.Water_BELLA_Trigger->activeSelf(), c.bellaShown);
    EXPECT_EQ(block.Food_Bella_Trigger->activeSelf(), c.bellaShown);
  }
}

}  // namespace
}  // namespace shelter::test
