/*
 * Builds the encyclopedia's pages and tabs from one table, so a topic's tab caption, heading and
 * text come from the same row. Each pass of the loop in Build makes a page and a tab, registers
 * the page with ComputersManager and the tab's image with ButtonSpriteSelection, and ties the
 * three click actions together. Build hides no page and selects no tab itself.
 */
#include "scenes/gameplay/OfficeEncyclopediaScreen.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "flow/scenery/ButtonSpriteSelection.h"
#include "office/ComputersManager.h"
#include "scenes/UiBuilder.h"
#include "scenes/gameplay/OfficeComputerStyle.h"

namespace shelter {

namespace {

using namespace office_ui;

// Column 0 is both the tab's caption and the heading a click writes; column 1 is the page's text.
// The heading label in Build starts with the first row's title written out again, so change both
// when the first row changes.
const char* const kEncyclopedia[][2] = {
    {"New Animals", "Every new animal gets a check-up, a bath and a quiet cage place."},
    {"Dogs", "Dogs need food and water twice a day and a walk whenever you can."},
    {"Cats", "Cats groom themselves but still need fresh water and a clean bed."},
    {"Health", "A bandage on a wound, rest and food: most injuries heal in days."},
    {"Washing", "Rinse, shampoo, sponge, rinse again and dry: never skip the dryer."},
    {"Adoption", "Families meet the animal at the van by the main gate."},
};

}  // namespace

void OfficeEncyclopediaScreen::Build(GameObject& encyclopedia, ComputersManager& computer,
                                     ButtonSpriteSelection& tabs) {
  Ref<ComputersManager> pc(computer);
  // Encyclopedia: a tab per page.
  Transform& en = encyclopedia.transform();
  computer.Encyclo_Heading =
      UiBuilder::Label(en, "Heading", "New Animals",
                       UiPlace::At(kTop, {150.0f, -20.0f}, {900.0f, 90.0f}), UiStyle::kHeadingFont);
  // Narrow, the tabs and the page keep their column and row, each a little narrower.
  WhenNarrow(computer.Encyclo_Heading->gameObject(),
             UiPlace::At(kUpperRight, {-20.0f, -20.0f}, {580.0f, 90.0f}));
  computer.encycloBtnSpriteSelection = tabs;
  int page = 0;
  for (const auto& entry : kEncyclopedia) {
    // The pages share one rectangle, so two active pages would draw over each other.
    GameObject& pageObject =
        UiBuilder::Group(en, std::string("Page") + std::to_string(page),
                         UiPlace::At({1.0f, 0.5f}, {-20.0f, -40.0f}, {880.0f, 600.0f}));
    WhenNarrow(pageObject, UiPlace::At({1.0f, 0.5f}, {-20.0f, -40.0f}, {580.0f, 600.0f}));
    UiBuilder::Label(pageObject.transform(), "Text", entry[1], UiPlace::Fill(20.0f),
                     UiStyle::kBodyFont, TextAnchor::UpperLeft);
    // One page here and one image in allBtns per row: with both lists empty beforehand, the same
    // index means the same topic.
    computer.AllEncycloScreens.push_back(pageObject);
    // Tabs step down 125 units: row 0 sits at -20, row 5 at -20 - 625 = -645. The narrow place
    // below repeats the formula and must change with it.
    Button& pageTab = UiBuilder::MakeButton(
        en, std::string("Tab") + std::to_string(page), entry[0],
        UiPlace::At(kUpperLeft, {20.0f, -20.0f - static_cast<float>(page) * 125.0f},
                    {400.0f, kTouch}),
        UiStyle::kSecondary, UiStyle::kSmallFont, kNotSelected);
    WhenNarrow(pageTab.gameObject(),
               UiPlace::At(kUpperLeft, {20.0f, -20.0f - static_cast<float>(page) * 125.0f},
                           {280.0f, kTouch}));
    Ref<Image> face(*pageTab.gameObject().GetComponent<Image>());
    tabs.allBtns.push_back(face);
    Ref<GameObject> target(pageObject);
    Ref<ButtonSpriteSelection> group(tabs);
    const std::string heading = entry[0];
    // The handler runs long after Build has returned, so it captures Refs and its own copy of the
    // heading by value; capturing the loop's locals by reference would leave them dangling.
    UiBuilder::OnClick(pageTab, [pc, group, face, target, heading] {
      group->SelectSprite(face);
      pc->SelectScreen_Encyclo(target);
      pc->ApplyEncycloScreenHeading(heading);
    });
    ++page;
  }
}

}  // namespace shelter
