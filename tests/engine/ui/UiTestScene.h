// UiTestScene: a headless world with a screen-space canvas at the reference size (1920 x 1080,
// so canvas units are screen pixels) and helpers that place widgets by their lower-left corner
// and size, relative to the parent's lower-left corner. Header-only, so the input tests use it
// too.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "support/core/WorldFixture.h"

namespace enginetest {

class UiTestScene : public WorldFixture {
 protected:
  UiTestScene() : ui(engine::UiSystem::Of(*world)), canvas(MakeCanvas("Canvas")) {}

  engine::Canvas& MakeCanvas(const std::string& name, int sortingOrder = 0) {
    engine::GameObject& object = world->CreateGameObjectWith<engine::RectTransform>(name);
    auto& made = object.AddComponent<engine::Canvas>();
    made.sortingOrder = sortingOrder;
    return made;
  }

  engine::Transform& root() const { return canvas.transform(); }

  engine::RectTransform& MakeRect(const std::string& name, engine::Transform& parent,
                                  engine::Rect r) {
    engine::GameObject& object = world->CreateGameObjectWith<engine::RectTransform>(name, &parent);
    auto& rect = static_cast<engine::RectTransform&>(object.transform());
    rect.anchorMin = rect.anchorMax = rect.pivot = engine::Vector2{0.0f, 0.0f};
    rect.SetAnchoredPosition({r.x, r.y});
    rect.sizeDelta = {r.width, r.height};
    return rect;
  }

  engine::Image& MakeImage(const std::string& name, engine::Transform& parent, engine::Rect r) {
    return MakeRect(name, parent, r).gameObject().AddComponent<engine::Image>();
  }

  // A button with an Image; each click adds one to `clicks` when given.
  engine::Button& MakeButton(const std::string& name, engine::Transform& parent, engine::Rect r,
                             int* clicks = nullptr) {
    engine::GameObject& object = MakeImage(name, parent, r).gameObject();
    auto& button = object.AddComponent<engine::Button>();
    if (clicks != nullptr) button.onClick.AddListener([clicks] { ++*clicks; });
    return button;
  }

  engine::UiSystem& ui;
  engine::Canvas& canvas;
};

}  // namespace enginetest
