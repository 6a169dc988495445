/*
 * Builds scene UI by creating an object with a RectTransform in the current world, placing it,
 * then adding the component that draws or handles it. Buttons, bars and dialogs are composed from
 * the same picture and label steps, so their parts are ordinary child objects with fixed names.
 * Later calls find those parts by name or path, which means a widget must be built before it is
 * looked up, reflowed or wired. No state is kept here between calls; a failed lookup by path or
 * name throws MissingReference.
 */
#include "scenes/UiBuilder.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace shelter {

namespace {

// Dialog creates the child under this name, and ReflowDialog and BoxOf find it by the same one.
constexpr const char* kBox = "Box";

GameObject& MakeUi(Transform& parent, const std::string& name, const UiPlace& place) {
  GameObject& object = World::current().CreateGameObjectWith<RectTransform>(name, &parent);
  // The cast holds because the object was created with a RectTransform as its transform.
  place.ApplyTo(static_cast<RectTransform&>(object.transform()));
  return object;
}

}  // namespace

GameObject& UiBuilder::MakeCanvas(const std::string& name, int sortingOrder) {
  GameObject& object = World::current().CreateGameObjectWith<RectTransform>(name);
  object.AddComponent<engine::Canvas>().sortingOrder = sortingOrder;
  return object;
}

GameObject& UiBuilder::Group(Transform& parent, const std::string& name, const UiPlace& place) {
  return MakeUi(parent, name, place);
}

Image& UiBuilder::Picture(Transform& parent, const std::string& name, const UiPlace& place,
                          const Color& color, const std::string& sprite, bool raycastTarget) {
  Image& image = MakeUi(parent, name, place).AddComponent<Image>();
  image.color = color;
  image.sprite = sprite;
  image.raycastTarget = raycastTarget;
  return image;
}

Text& UiBuilder::Label(Transform& parent, const std::string& name, const std::string& text,
                       const UiPlace& place, int fontSize, TextAnchor alignment,
                       const Color& color) {
  Text& label = MakeUi(parent, name, place).AddComponent<Text>();
  label.text = text;
  label.fontSize = fontSize;
  label.alignment = alignment;
  label.color = color;
  return label;
}

Button& UiBuilder::MakeButton(Transform& parent, const std::string& name,
                              const std::string& caption, const UiPlace& place, const Color& face,
                              int fontSize, const std::string& sprite) {
  Image& image = Picture(parent, name, place, face, sprite);
  Button& button = image.gameObject().AddComponent<Button>();
  if (!caption.empty()) {
    // CaptionOf looks for this same literal name, so the two must change together. A button made
    // with an empty caption has no such child, and CaptionOf throws for it.
    Label(image.transform(), "Label", caption, UiPlace::Fill(8.0f), fontSize,
          TextAnchor::MiddleCenter, UiStyle::kTextLight);
  }
  return button;
}

Slider& UiBuilder::Bar(Transform& parent, const std::string& name, const UiPlace& place,
                       const Color& fill, const Color& track) {
  // Track and fill both pass false for raycastTarget, so neither picture takes taps.
  Image& back = Picture(parent, name, place, track, "", false);
  Image& fillImage = Picture(back.transform(), "Fill", UiPlace::Fill(), fill, "", false);
  Slider& slider = back.gameObject().AddComponent<Slider>();
  slider.interactable = false;
  slider.colors.disabledColor = Colors::white;
  slider.fillRect = static_cast<RectTransform&>(fillImage.transform());
  return slider;
}

engine::ScrollPanel& UiBuilder::Scrolls(GameObject& screen, Vector2 minimum) {
  auto& panel = screen.AddComponent<engine::ScrollPanel>();
  panel.minimumSize = minimum;
  return panel;
}

// The object's own RectTransform is left as it is; the alternative place is stored beside it in a
// component. Each call adds another component rather than changing an earlier one.
void UiBuilder::Compact(GameObject& object, Vector2 below, const UiPlace& place) {
  auto& compact = object.AddComponent<engine::CompactPlace>();
  compact.below = below;
  compact.anchorMin = place.anchorMin;
  compact.anchorMax = place.anchorMax;
  compact.pivot = place.pivot;
  compact.position = place.position;
  compact.sizeDelta = place.size;
}

GameObject& UiBuilder::Dialog(Transform& parent, const std::string& name, Vector2 boxSize,
                              bool shown) {
  Image& backdrop = Picture(parent, name, UiPlace::Fill(-UiStyle::kBleed), UiStyle::kDim);
  Picture(backdrop.transform(), kBox, UiPlace::Centre({0.0f, 0.0f}, boxSize), UiStyle::kBox);
  // The backdrop reaches kBleed past the screen: the box keeps kMargin from the screen's edge.
  const float room = 2.0f * (UiStyle::kMargin + UiStyle::kBleed);
  // A 1000 x 600 box gives room = 2 * (40 + 64) = 208 and a minimum of 1208 x 808.
  Scrolls(backdrop.gameObject(), boxSize + Vector2{room, room});
  backdrop.gameObject().SetActive(shown);
  return backdrop.gameObject();
}

// Needs a dialog made by Dialog, which supplies both the ScrollPanel and the box used here.
void UiBuilder::ReflowDialog(GameObject& dialog, Vector2 narrowBox) {
  const float room = 2.0f * (UiStyle::kMargin + UiStyle::kBleed);
  auto& scroller = *dialog.GetComponent<engine::ScrollPanel>();
  scroller.reflowBelow = UiStyle::kNarrowScreen;
  scroller.reflowedSize = narrowBox + Vector2{room, room};
  // NarrowPlace adds half a unit, so taking it off first gives 1499.5 + 0.5 = 1500, the same limit
  // as reflowBelow; box and scroller then switch at one width.
  NarrowPlace(dialog.transform(), kBox, UiPlace::Centre({0.0f, 0.0f}, narrowBox),
              UiStyle::kNarrowScreen - 0.5f);
}

// The object at the path must already exist, so call this after building the parent's children. A
// narrowWidth of 900 becomes a limit of 900.5.
void UiBuilder::NarrowPlace(Transform& parent, const std::string& path, const UiPlace& place,
                            float narrowWidth) {
  Transform* found = parent.Find(path);
  if (found == nullptr) throw MissingReference("'" + path + "' under '" + parent.name() + "'");
  // Compact applies below its width: half a unit over, so a parent of exactly that width counts.
  Compact(found->gameObject(), {narrowWidth + 0.5f, 0.0f}, place);
}

Transform& UiBuilder::BoxOf(GameObject& dialog) {
  Transform* box = dialog.transform().Find(kBox);
  if (box == nullptr) throw MissingReference("Box of dialog '" + dialog.name + "'");
  return *box;
}

Text& UiBuilder::CaptionOf(Button& button) {
  Transform* label = button.transform().Find("Label");
  Text* text = label != nullptr ? label->gameObject().GetComponent<Text>() : nullptr;
  if (text == nullptr) throw MissingReference("Label of button '" + button.name() + "'");
  return *text;
}

Button& UiBuilder::ButtonAt(GameObject& parent, const std::string& path) {
  Transform* found = parent.transform().Find(path);
  engine::Button* button =
      found != nullptr ? found->gameObject().GetComponent<engine::Button>() : nullptr;
  // Reached both when nothing lies at the path and when the object there has no Button.
  if (button == nullptr)
    throw MissingReference("Button '" + path + "' under '" + parent.name + "'");
  return *button;
}

void UiBuilder::Shows(Button& button, GameObject& object, bool visible) {
  Ref<GameObject> target(object);
  // Listeners add up, so two calls on one button can hide one object and show another with a
  // single click.
  button.onClick.AddListener([target, visible] { target->SetActive(visible); });
}

}  // namespace shelter
