/*
 * Picks an animal's model by looking its object name up in a small fixed table, and falls back to
 * a shared resident model chosen by kind.
 */
#include "scenes/gameplay/AnimalLooks.h"

#include <string_view>

namespace shelter {
namespace {

struct Look {
  std::string_view animal;
  const char* model;
};

constexpr Look kLooks[] = {
    {"InjuredDog", "dog_injured"},
    {"PlayerDog", "dog_player"},
    {"Luna", "dog_luna"},
    {"NewDog", "dog_newdog"},
    {"MuddyDog", "dog_muddy"},
    {"Level_8_Max_Dog", "dog_max"},
    {"Bello_Cat_2", "cat_bello"},
    {"Level_6_Luna_Cat", "cat_luna"},
    {"Level_10_Bella_Cat", "cat_bella"},
};

}  // namespace

std::string AnimalLooks::ModelFor(const std::string& name, const std::string& kind) {
  for (const Look& look : kLooks) {
    if (look.animal == name) return look.model;
  }
  // Kind counts only here, and anything other than exactly "Cat" gets the dog.
  return kind == "Cat" ? "cat_resident" : "dog_resident";
}

}  // namespace shelter
