#include "scenes/gameplay/OfficeOffersScreen.h"

#include "engine/ui/Button.h"
#include "office/ComputersManager.h"
#include "office/PetOfferEntry.h"
#include "scenes/UiBuilder.h"
#include "scenes/gameplay/OfficeComputerStyle.h"

namespace shelter {

namespace {

using namespace office_ui;

struct Offer {
  const char* name;
  const char* description;
  float health;
  bool isAdopt;
  bool isSecondAdopt;
  bool shop1;
  bool shop2;
  bool placedShown;  // as the list holds it before the entry decides by the level
};

// One offer per flag. The first sale (Luna's return to her owner) is what level 6 lists, the
// first adoption (Bella) what level 10 lists; the second adoption shows only at level 10 and the
// second sale, placed hidden, only at level 9, where the entries show it.
const Offer kOffers[] = {
    {"Luna", "Luna's owner has found her: sell her return and the van takes her home.", 0.8f, false,
     false, true, false, true},
    {"Bella", "A playful cat looking for a new family.", 0.9f, true, false, false, false, true},
    {"Max", "A calm old dog who loves long naps.", 0.6f, true, true, false, false, true},
    {"Rocky", "A lively dog, sold to a farm with lots of room.", 0.7f, false, false, false, true,
     false},
};

// One adoption or sale offer; `adoptionInfo` is the information screen its buttons show.
GameObject& OfferRow(Transform& list, const Offer& offer, GameObject& adoptionInfo) {
  GameObject& row = EntryRow(offer.name, 190.0f);
  row.transform().SetParent(&list, false);
  Transform& t = row.transform();
  auto& entry = row.AddComponent<PetOfferEntry>();
  entry.is_Adopt = offer.isAdopt;
  entry.is_2nd_Adopt = offer.isSecondAdopt;
  entry.Shop_1 = offer.shop1;
  entry.Shop_2 = offer.shop2;
  entry.Info_Screen = adoptionInfo;
  row.SetActive(offer.placedShown);
  entry.nameText = UiBuilder::Label(t, "Name", offer.name,
                                    UiPlace::At({0.0f, 1.0f}, {30.0f, -15.0f}, {400.0f, 60.0f}),
                                    UiStyle::kBodyFont, TextAnchor::MiddleLeft);
  entry.description = UiBuilder::Label(t, "Description", offer.description,
                                       UiPlace::At({0.0f, 0.0f}, {30.0f, 15.0f}, {700.0f, 90.0f}),
                                       UiStyle::kSmallFont, TextAnchor::MiddleLeft);
  GameObject& icons =
      UiBuilder::Group(t, "Health", UiPlace::At({0.5f, 1.0f}, {60.0f, -20.0f}, {260.0f, 40.0f}));
  entry.healthIconsParent = icons;
  UiBuilder::Picture(icons.transform(), "Back", UiPlace::Fill(), UiStyle::kTrack, "", false);
  Image& fill =
      UiBuilder::Picture(icons.transform(), "Fill", UiPlace::Fill(), UiStyle::kPrimary, "", false);
  fill.filled = true;
  fill.SetFillAmount(offer.health);
  entry.healthFill = fill;
  // A narrow row (a narrow window's list): the texts and the health bar keep clear of the button.
  constexpr float kNarrowRow = 1100.0f;
  WhenNarrow(entry.nameText->gameObject(),
             UiPlace::At({0.0f, 1.0f}, {30.0f, -15.0f}, {300.0f, 60.0f}), kNarrowRow);
  WhenNarrow(entry.description->gameObject(),
             UiPlace::At({0.0f, 0.0f}, {30.0f, 15.0f}, {560.0f, 90.0f}), kNarrowRow);
  WhenNarrow(icons, UiPlace::At({0.5f, 1.0f}, {20.0f, -20.0f}, {220.0f, 40.0f}), kNarrowRow);
  Button& adopt =
      UiBuilder::MakeButton(t, "Adopt", offer.shop1 || offer.shop2 ? "Sell" : "Adopt",
                            UiPlace::At({1.0f, 0.5f}, {-20.0f, 0.0f}, {240.0f, kTouch}));
  if (offer.shop1 || offer.shop2) {
    UiBuilder::OnClick(adopt, entry, &PetOfferEntry::Sell_Pets);
  } else {
    UiBuilder::OnClick(adopt, entry, &PetOfferEntry::Adopt_Btn);
  }
  return row;
}

// An information dialog (a text over an OK button) on a narrow desktop: a narrower box, so it
// scrolls only down.
void ReflowInfo(GameObject& dialog) {
  constexpr Vector2 kNarrowBox{880.0f, 600.0f};
  UiBuilder::ReflowDialog(dialog, kNarrowBox);
  UiBuilder::NarrowPlace(UiBuilder::BoxOf(dialog), "Text",
                         UiPlace::Centre({0.0f, 60.0f}, {800.0f, 340.0f}), kNarrowBox.x);
}

Prefab AdoptTemplate(GameObject& adoptionInfo) {
  Ref<GameObject> info(adoptionInfo);
  return Prefab{"AdoptPet", [info]() -> GameObject& {
                  GameObject& holder =
                      World::current().CreateGameObjectWith<RectTransform>("AdoptPetHolder");
                  GameObject& row = OfferRow(holder.transform(), kOffers[2], *info);
                  row.transform().SetParent(nullptr, false);
                  Destroy(holder);
                  return row;
                }};
}

}  // namespace

void OfficeOffersScreen::Build(Transform& screen, GameObject& adopt, ComputersManager& computer) {
  // Adoption and sale offers; the information screens their buttons open.
  Transform& a = adopt.transform();
  GameObject& offers = List(a, "List", UiPlace::At(kTop, {0.0f, -30.0f}, {1200.0f, 760.0f}));
  WhenNarrow(offers, Across(30.0f, 20.0f, 760.0f));
  computer.AdoptPetsNotificationParent = offers;
  computer.NoPetsToAdopt = UiBuilder::Label(a, "None", "No offers right now",
                                            UiPlace::Centre({0.0f, 0.0f}, {800.0f, 80.0f}));
  GameObject& adoptionInfo = UiBuilder::Dialog(screen, "AdoptionInfo", {1100.0f, 600.0f});
  UiBuilder::Label(UiBuilder::BoxOf(adoptionInfo), "Text",
                   "The family is on the way: the van will wait at the main gate.",
                   UiPlace::Centre({0.0f, 60.0f}, {1000.0f, 300.0f}));
  UiBuilder::Shows(
      UiBuilder::MakeButton(UiBuilder::BoxOf(adoptionInfo), "OK", "OK",
                            UiPlace::At({0.5f, 0.0f}, {0.0f, 40.0f}, {300.0f, kTouch})),
      adoptionInfo, false);
  ReflowInfo(adoptionInfo);
  for (const Offer& offer : kOffers) OfferRow(offers.transform(), offer, adoptionInfo);
  // The list holds its offers from the start (the entries hide the ones the level does not
  // list), so "none" is off until a check finds the list empty.
  computer.NoPetsToAdopt->SetEnabled(false);
  computer.AdoptPetTemplate = AdoptTemplate(adoptionInfo);
  const auto petInfo = [&](const char* name, const char* text) -> GameObject& {
    GameObject& dialog = UiBuilder::Dialog(screen, name, {1100.0f, 600.0f});
    UiBuilder::Label(UiBuilder::BoxOf(dialog), "Text", text,
                     UiPlace::Centre({0.0f, 60.0f}, {1000.0f, 300.0f}));
    UiBuilder::Shows(
        UiBuilder::MakeButton(UiBuilder::BoxOf(dialog), "OK", "OK",
                              UiPlace::At({0.5f, 0.0f}, {0.0f, 40.0f}, {300.0f, kTouch})),
        dialog, false);
    ReflowInfo(dialog);
    return dialog;
  };
  computer.RecievePetInfoScreen = petInfo("RecievePetInfo",
                                          "The new family waits at the van: bring the animal to "
                                          "it and close the door.");
  computer.RecievePet_Selling_Screen = petInfo("RecievePetSelling",
                                               "Sold! Carry the animal to the van at the main gate "
                                               "and close its door.");
}

}  // namespace shelter
