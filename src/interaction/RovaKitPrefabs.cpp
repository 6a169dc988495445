/*
 * Builds the kit's templates in code: each Prefab pairs a name with a function that creates an
 * object tree and returns its root. The HUD and menu builders share the small helpers below for
 * rects, labels and buttons, while the player and the managers are made from plain objects. A
 * builder adds its components and children, then stores references to them in the public fields of
 * the controlling script, which is how that script reaches its parts. Renaming a field or leaving
 * out an assignment therefore cuts the script off from that part.
 */
#include "interaction/RovaKitPrefabs.h"

#include <functional>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundGenerator.h"
#include "engine/physics/CharacterMover.h"
#include "engine/physics/FirstPersonController.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "interaction/RovaDefaultHUD.h"
#include "interaction/RovaEventSystem.h"
#include "interaction/RovaInputManager.h"
#include "interaction/RovaInteractionManagerScript.h"
#include "interaction/RovaInventoryManagerScript.h"
#include "interaction/RovaMenuManager.h"
#include "interaction/RovaPlayerController.h"
#include "interaction/RovaSaveLoadManager.h"

namespace shelter {
namespace {

// Shared by the journal and the menu panel; the alpha of 0.88 lets a little of the view behind
// show through.
constexpr Color kPanelColor{0.08f, 0.1f, 0.14f, 0.88f};
constexpr Color kButtonColor{0.22f, 0.45f, 0.75f, 1.0f};

// The object gets a RectTransform at creation instead of a plain Transform, which RectOf relies
// on. A null parent makes it a root.
GameObject& Ui(const std::string& name, Transform* parent) {
  return World::current().CreateGameObjectWith<RectTransform>(name, parent);
}

// Dereferences without a check, so the object must have been made with a RectTransform, as those
// from Ui are.
RectTransform& RectOf(GameObject& object) { return *RectTransform::Of(&object.transform()); }

// The sorting order ranks the canvases against each other: the HUD passes 5 and the menu 20.
GameObject& CanvasRoot(const std::string& name, int sortingOrder) {
  GameObject& root = Ui(name, nullptr);
  root.AddComponent<Canvas>().sortingOrder = sortingOrder;
  return root;
}

// A label in its parent: anchored at `anchor`, `size` canvas units, placed at `position`.
Text& Label(const std::string& name, Transform& parent, Vector2 anchor, Vector2 position,
            Vector2 size, int fontSize, TextAnchor alignment) {
  GameObject& object = Ui(name, &parent);
  RectTransform& rect = RectOf(object);
  // Both anchors sit on the same point, so the rect does not stretch with its parent and sizeDelta
  // is its whole size.
  rect.SetAnchors(anchor, anchor);
  rect.sizeDelta = size;
  rect.SetAnchoredPosition(position);
  Text& text = object.AddComponent<Text>();
  text.fontSize = fontSize;
  text.alignment = alignment;
  return text;
}

// A button is a coloured image with its caption as a child label of the same 220 by 80 size, so
// the two move and hide together.
Button& MenuButton(const std::string& name, const std::string& caption, Transform& parent,
                   Vector2 anchor, Vector2 position, std::function<void()> onClick) {
  GameObject& object = Ui(name, &parent);
  RectTransform& rect = RectOf(object);
  rect.SetAnchors(anchor, anchor);
  rect.sizeDelta = {220.0f, 80.0f};
  rect.SetAnchoredPosition(position);
  object.AddComponent<Image>().color = kButtonColor;
  Button& button = object.AddComponent<Button>();
  // The callback was taken by value, so it can be moved into the listener without a second copy.
  button.onClick.AddListener(std::move(onClick));
  Text& label = Label(name + "Label", object.transform(), {0.5f, 0.5f}, {0.0f, 0.0f},
                      {220.0f, 80.0f}, 30, TextAnchor::MiddleCenter);
  label.text = caption;
  return button;
}

// Builds the reticle, the prompt and the journal page under one canvas. The prompt's plate and the
// journal panel start switched off; the HUD script holds references to both so it can show them.
GameObject& BuildHud() {
  GameObject& root = CanvasRoot("RovaDefaultHUD", 5);
  RovaDefaultHUD& hud = root.AddComponent<RovaDefaultHUD>();
  Transform& canvas = root.transform();

  GameObject& reticle = Ui("RectileObject", &canvas);
  Image& dot = reticle.AddComponent<Image>();
  dot.sprite = "ReticleDot";
  dot.raycastTarget = false;  // the look area under the screen's centre keeps its drags
  hud.RectileObject = reticle;
  hud.reticleImage = dot;

  // The prompt on a dark plate, readable over a white wall or the sky.
  GameObject& plate = Ui("HintPlate", &canvas);
  RectTransform& plateRect = RectOf(plate);
  plateRect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  // Plate and prompt share one anchor and position, so the 920 by 64 plate leaves a margin of 10
  // units at each side of the 900 by 60 text and 2 above and below.
  plateRect.sizeDelta = {920.0f, 64.0f};
  plateRect.SetAnchoredPosition({0.0f, -92.0f});
  Image& backing = plate.AddComponent<Image>();
  backing.color = Color{0.02f, 0.05f, 0.07f, 0.72f};
  // Like the reticle, the plate must let touches through to the look area beneath it.
  backing.raycastTarget = false;
  plate.SetActive(false);
  hud.hintPlate = plate;
  // The text hangs from the canvas, not from the plate, so switching the plate off does not hide
  // the text; each has to be handled on its own.
  hud.hintText = Label("HintText", canvas, {0.5f, 0.5f}, {0.0f, -92.0f}, {900.0f, 60.0f}, 34,
                       TextAnchor::MiddleCenter);
  // Anchored to the top edge; the negative y places it 120 units below that edge.
  hud.audioDiaryText = Label("AudioDiaryText", canvas, {0.5f, 1.0f}, {0.0f, -120.0f},
                             {900.0f, 50.0f}, 30, TextAnchor::MiddleCenter);

  GameObject& panel = Ui("JournalPanel", &canvas);
  RectTransform& panelRect = RectOf(panel);
  panelRect.sizeDelta = {1100.0f, 720.0f};
  panel.AddComponent<Image>().color = kPanelColor;
  hud.journalPanel = panel;
  // The three journal labels are children of the panel, so switching the panel on or off takes
  // them along.
  Transform& page = panel.transform();
  hud.journalTitleText = Label("JournalTitle", page, {0.5f, 1.0f}, {0.0f, -60.0f}, {1000.0f, 70.0f},
                               44, TextAnchor::MiddleCenter);
  hud.journalBodyText = Label("JournalBody", page, {0.5f, 0.5f}, {0.0f, -20.0f}, {1000.0f, 520.0f},
                              32, TextAnchor::UpperLeft);
  hud.journalPageText = Label("JournalPage", page, {0.5f, 0.0f}, {0.0f, 40.0f}, {300.0f, 50.0f}, 28,
                              TextAnchor::MiddleCenter);
  panel.SetActive(false);
  return root;
}

// The audio source is added before the script so that generalAudio can point at it. The inventory
// script shares this object and needs no wiring.
GameObject& BuildInteractionManager() {
  GameObject& root = CreateGameObject("RovaInteractionManager");
  AudioSource& sounds = root.AddComponent<AudioSource>();
  RovaInteractionManagerScript& manager = root.AddComponent<RovaInteractionManagerScript>();
  manager.generalAudio = sounds;
  manager.defaultInventorySound = Resources::Load<AudioClip>(SoundGenerator::kPickUp);
  root.AddComponent<RovaInventoryManagerScript>();
  return root;
}

// The tree decides what follows what: the camera is a child of the body, the hand a child of the
// camera, and the store a child of the body. A held object thus follows both turning and tilting,
// a stowed one only the body.
GameObject& BuildPlayer() {
  GameObject& root = CreateGameObject("RovaPlayerController");
  root.tag = "Player";
  CharacterMover& mover = root.AddComponent<CharacterMover>();
  // A radius of 0.35 makes the body 0.7 wide, the least gap it can fit through.
  mover.radius = 0.35f;
  // The controller first: its Update hands this frame's input to the walker before the walker
  // moves, so a key or mouse movement shows in the frame that read it, not one later.
  RovaPlayerController& controller = root.AddComponent<RovaPlayerController>();
  FirstPersonController& walker = root.AddComponent<FirstPersonController>();

  GameObject& eye = CreateGameObject("PlayerCamera", &root.transform());
  // DockPlayer adds the same eyeHeight to the seat when it works out the view, so the camera has
  // to sit at this height. The value is read once here; changing the field later does not move the
  // camera.
  eye.transform().localPosition = {0.0f, controller.eyeHeight, 0.0f};
  Camera& camera = eye.AddComponent<Camera>();
  // Well inside the body's radius of 0.35, so a wall the player stands against is not cut away by
  // the near plane.
  camera.nearClipPlane = 0.05f;
  walker.cameraTransform = eye.transform();
  controller.playerCamera = camera;
  // Zoom returns to this value, so it must match the camera's own field of view or the view would
  // drift at the start.
  controller.normalFieldOfView = camera.fieldOfView;

  GameObject& hand = CreateGameObject("ObjectPickupLocation", &eye.transform());
  // Low, to the right and an arm and a half ahead; what is carried hangs from here by its top,
  // so a dog reaches down into the lower right of the view and a box shows under the point
  // (a cage place's zone does not take an animal for put down while it is held).
  hand.transform().localPosition = {0.38f, -0.3f, 1.25f};
  controller.objectPickupLocation = hand.transform();
  GameObject& store = CreateGameObject("ObjectInventoryLocation", &root.transform());
  controller.objectInventoryLocation = store.transform();
  return root;
}

GameObject& BuildMenu() {
  GameObject& root = CanvasRoot("RovaMenu", 20);
  RovaMenuManager& menu = root.AddComponent<RovaMenuManager>();
  // The button callbacks outlive this function, so each keeps its own copy of this Ref.
  const Ref<RovaMenuManager> self = menu;

  GameObject& panel = Ui("MenuPanel", &root.transform());
  RectOf(panel).Stretch();
  panel.AddComponent<Image>().color = kPanelColor;
  menu.menuPanel = panel;
  Transform& p = panel.transform();
  menu.tabTitleText = Label("TabTitle", p, {0.5f, 1.0f}, {0.0f, -90.0f}, {800.0f, 80.0f}, 52,
                            TextAnchor::MiddleCenter);
  menu.contentText =
      Label("Content", p, {0.5f, 0.5f}, {0.0f, 0.0f}, {1200.0f, 620.0f}, 36, TextAnchor::UpperLeft);
  menu.pageText =
      Label("Page", p, {0.5f, 0.0f}, {0.0f, 150.0f}, {300.0f, 50.0f}, 30, TextAnchor::MiddleCenter);
  // The title is 800 wide and ends 400 from the centre; a 220 wide button centred at 520 begins at
  // 410, which leaves 10 units between them.
  MenuButton("PreviousTab", "<", p, {0.5f, 1.0f}, {-520.0f, -90.0f}, [self] { self->NextTab(-1); });
  MenuButton("NextTab", ">", p, {0.5f, 1.0f}, {520.0f, -90.0f}, [self] { self->NextTab(+1); });
  MenuButton("PreviousPage", "Up", p, {0.5f, 0.0f}, {-300.0f, 150.0f},
             [self] { self->NextPage(-1); });
  MenuButton("NextPage", "Down", p, {0.5f, 0.0f}, {300.0f, 150.0f}, [self] { self->NextPage(+1); });
  // Anchored to the bottom right corner: with half sizes of 110 and 40, the button ends 50 units
  // from the right edge and 40 above the bottom.
  MenuButton("Resume", "Resume", p, {1.0f, 0.0f}, {-160.0f, 80.0f}, [self] { self->Resume(); });
  return root;
}

// For managers that need one component and no children or references.
template <typename T>
GameObject& Single(const char* name) {
  GameObject& root = CreateGameObject(name);
  root.AddComponent<T>();
  return root;
}

}  // namespace

// The lambda spells out its return type because a plain lambda would deduce GameObject by value
// and drop the reference.
Prefab RovaKitPrefabs::EventSystem() {
  return {"RovaEventSystem",
          []() -> GameObject& { return Single<RovaEventSystem>("RovaEventSystem"); }};
}

// Only the function is handed over here; no object exists until the prefab's builder is called.
Prefab RovaKitPrefabs::Hud() { return {"RovaDefaultHUD", BuildHud}; }

Prefab RovaKitPrefabs::InteractionManager() {
  return {"RovaInteractionManager", BuildInteractionManager};
}

Prefab RovaKitPrefabs::Player() { return {"RovaPlayerController", BuildPlayer}; }

Prefab RovaKitPrefabs::InputManager() {
  return {"RovaInputManager",
          []() -> GameObject& { return Single<RovaInputManager>("RovaInputManager"); }};
}

Prefab RovaKitPrefabs::SaveLoadManager() {
  return {"RovaSaveLoadManager",
          []() -> GameObject& { return Single<RovaSaveLoadManager>("RovaSaveLoadManager"); }};
}

// The template's name is "RovaMenu", unlike its component RovaMenuManager, so a lookup by the
// component's name would miss it.
Prefab RovaKitPrefabs::Menu() { return {"RovaMenu", BuildMenu}; }

}  // namespace shelter
