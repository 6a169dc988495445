#include "scenes/gameplay/WashStation.h"

#include <cmath>

#include "animals/WashDogHandler.h"
#include "engine/core/Camera.h"
#include "scenes/UiBuilder.h"
#include "scenes/gameplay/SceneParticles.h"

namespace shelter {

namespace {

using namespace colours;
using place::kFloor;

// The tub stands in the middle of the bath (x -26..-12, z -12..0; doorway east at z -6); the
// player washes from its east side, the tools on the bench to their left.
constexpr Vector3 kTub = WashStation::kTub;
constexpr Vector3 kBench{-18.0f, kFloor, -8.6f};
constexpr float kBenchTop = 0.9f;

constexpr glm::vec4 kTubColour{0.92f, 0.95f, 0.98f, 1.0f};
constexpr glm::vec4 kSpray{0.45f, 0.70f, 1.0f, 0.55f};
constexpr glm::vec4 kFoam{1.0f, 1.0f, 1.0f, 0.9f};
constexpr glm::vec4 kSpongeYellow{0.98f, 0.85f, 0.25f, 1.0f};
constexpr glm::vec4 kAir{0.90f, 0.95f, 1.0f, 0.35f};
constexpr glm::vec4 kShampooPink{0.95f, 0.45f, 0.65f, 1.0f};
constexpr glm::vec4 kDryerBlue{0.25f, 0.35f, 0.75f, 1.0f};

// A rotation that looks from `from` at `to` (0 yaw faces +z, positive pitch looks down).
Quaternion LookFromTo(Vector3 from, Vector3 to) {
  const Vector3 d = to - from;
  const float yaw = glm::degrees(std::atan2(d.x, d.z));
  const float pitch = glm::degrees(std::atan2(-d.y, std::sqrt(d.x * d.x + d.z * d.z)));
  return EulerToQuaternion(Vector3(pitch, yaw, 0.0f));
}

GameObject& CloseUp(Transform& station, const char* name, Vector3 from, Vector3 at) {
  GameObject& view = CreateGameObject(name, &station);
  view.transform().SetPosition(from);
  view.transform().SetRotation(LookFromTo(from, at));
  view.AddComponent<Camera>().fieldOfView = 45.0f;
  view.SetActive(false);
  return view;
}

GameObject& Effect(Transform& station, const char* name, Vector3 position, Vector3 size,
                   glm::vec4 colour, Primitive primitive) {
  GameObject& effect = ShelterProps::Shape(&station, name, position, size, colour, primitive);
  effect.SetActive(false);
  return effect;
}

// A tool on the bench, with the outline that says "use me next" (lit by the station).
// Modelled as `model`, standing on the bench (the model lies under the outlined shape, so it
// lights up with it).
GameObject& Tool(Transform& bench, const char* name, const char* model, float x, Vector3 size,
                 glm::vec4 colour, bool lit, Primitive primitive = Primitive::Cube) {
  GameObject& tool =
      ShelterProps::Shape(&bench, name, Vector3(x, kFloor + kBenchTop + size.y / 2.0f, kBench.z),
                          size, colour, primitive);
  ShelterProps::OutlineOf(tool, lit);
  ShelterProps::ShowModel(tool, model, Vector3(x, kFloor + kBenchTop, kBench.z));
  return tool;
}

// --- The wash station -------------------------------------------------------------------

struct Station {
  Ref<WashDogHandler> handler;
  Ref<Transform> root;
};

Station BuildStation(SceneWiring& w) {
  GameObject& stationObject = CreateGameObject("WashStation", &w.place.bath->transform());
  Transform& s = stationObject.transform();
  auto& wash = stationObject.AddComponent<WashDogHandler>();

  // The tub: a low rim round the spot the dog stands on.
  constexpr float kRim = 0.15f;
  constexpr float kRimHeight = 0.5f;
  constexpr Vector3 kInner{1.4f, 0.0f, 2.0f};
  const float rimY = kFloor + kRimHeight / 2.0f;
  const float dx = (kInner.x + kRim) / 2.0f;
  const float dz = (kInner.z + kRim) / 2.0f;
  GameObject& west =
      ShelterProps::Solid(&s, "TubWest", Vector3(kTub.x - dx, rimY, kTub.z),
                          Vector3(kRim, kRimHeight, kInner.z + 2.0f * kRim), kTubColour);
  GameObject& east =
      ShelterProps::Solid(&s, "TubEast", Vector3(kTub.x + dx, rimY, kTub.z),
                          Vector3(kRim, kRimHeight, kInner.z + 2.0f * kRim), kTubColour);
  GameObject& north = ShelterProps::Solid(&s, "TubNorth", Vector3(kTub.x, rimY, kTub.z + dz),
                                          Vector3(kInner.x, kRimHeight, kRim), kTubColour);
  GameObject& south = ShelterProps::Solid(&s, "TubSouth", Vector3(kTub.x, rimY, kTub.z - dz),
                                          Vector3(kInner.x, kRimHeight, kRim), kTubColour);
  GameObject& floor = ShelterProps::Shape(&s, "TubFloor", kTub + Vector3(0.0f, 0.01f, 0.0f),
                                          Vector3(kInner.x, 0.02f, kInner.z), kTubColour);
  // Modelled as one tub with its shower column at the north end, the head over the dog.
  ShelterProps::ShowModelOver(s, "wash_tub", kTub, 0.0f, {&west, &east, &north, &south, &floor});

  // The bench and its tools, in the order they are used from the tub's end; the second nozzle
  // comes out once the sponge is done.
  GameObject& bench =
      ShelterProps::Solid(&s, "Bench", kBench + Vector3(0.0f, kBenchTop / 2.0f, 0.0f),
                          Vector3(2.8f, kBenchTop, 0.6f), kWood);
  Transform& b = bench.transform();
  ShelterProps::ShowModel(bench, "wash_bench", kBench);
  wash.PlayerHandNozzle = Tool(b, "PlayerHandNozzle", "tool_shower", kBench.x - 1.1f,
                               Vector3(0.12f, 0.3f, 0.12f), kSteel, true, Primitive::Cylinder);
  wash.playerhandShampoo = Tool(b, "playerhandShampoo", "tool_shampoo", kBench.x - 0.5f,
                                Vector3(0.16f, 0.32f, 0.16f), kShampooPink, false);
  wash.playerHandSponge = Tool(b, "playerHandSponge", "tool_sponge", kBench.x + 0.1f,
                               Vector3(0.3f, 0.12f, 0.2f), kSpongeYellow, false);
  GameObject& nozzle2 = Tool(b, "PlayerhandNozzle2", "tool_shower", kBench.x + 1.2f,
                             Vector3(0.12f, 0.3f, 0.12f), kSteel, false, Primitive::Cylinder);
  nozzle2.SetActive(false);
  wash.PlayerhandNozzle2 = nozzle2;
  wash.PlayerHandDrayer = Tool(b, "PlayerHandDrayer", "tool_dryer", kBench.x + 0.7f,
                               Vector3(0.2f, 0.25f, 0.3f), kDryerBlue, false);

  // The effects over the dog: water, foam, the sponge at work, warm air.
  wash.Nozzle = Effect(s, "Nozzle", kTub + Vector3(0.0f, 1.1f, 0.0f), Vector3(0.25f, 1.0f, 0.25f),
                       kSpray, Primitive::Cylinder);
  SceneParticles::Shower(wash.Nozzle->transform(), kTub + Vector3(0.0f, 1.65f, 0.0f),
                         kTub + Vector3(0.0f, 0.5f, 0.0f));
  wash.Shampo = Effect(s, "Shampo", kTub + Vector3(0.0f, 0.65f, 0.0f), Vector3(0.6f, 0.3f, 0.95f),
                       kFoam, Primitive::Sphere);
  SceneParticles::Foam(wash.Shampo->transform(), kTub + Vector3(0.0f, 0.75f, 0.0f));
  wash.Sponge = Effect(s, "Sponge", kTub + Vector3(0.0f, 0.7f, 0.15f), Vector3(0.35f, 0.12f, 0.25f),
                       kSpongeYellow, Primitive::Cube);
  // The sponge at work is the bench's sponge.
  ShelterProps::ShowModel(*wash.Sponge, "tool_sponge", kTub + Vector3(0.0f, 0.64f, 0.15f));
  GameObject& air = Effect(s, "Drayer", kTub + Vector3(0.6f, 0.55f, 0.0f),
                           Vector3(0.45f, 0.9f, 0.45f), kAir, Primitive::Cylinder);
  air.transform().SetRotation(EulerToQuaternion(Vector3(0.0f, 0.0f, 90.0f)));
  wash.Drayer = air;

  // Close-ups: over the player's shoulder while washing, from the far side while drying.
  const Vector3 dog = kTub + Vector3(0.0f, 0.35f, 0.0f);
  wash.Camera = CloseUp(s, "WashCamera", kTub + Vector3(1.6f, 1.7f, -1.6f), dog);
  wash.Camera2 = CloseUp(s, "DryCamera", kTub + Vector3(-1.4f, 1.5f, 1.6f), dog);
  return Station{wash, s};
}

// The wash buttons, one per step, stacked on one spot with the first step on top (later
// siblings are drawn and hit on top). Returns the group, hidden until the dog is in the tub.
GameObject& BuildButtons(WashDogHandler& wash) {
  GameObject& canvas = UiBuilder::MakeCanvas(WashStation::kCanvas, 0);
  // Left of centre: clear of the HUD's joystick, look area and buttons, which lie above it.
  GameObject& group = UiBuilder::Group(
      canvas.transform(), "Buttons",
      UiPlace::At({0.0f, 0.5f}, {UiStyle::kMargin, 120.0f}, {380.0f, UiStyle::kTouchSize + 20.0f}));
  Transform& g = group.transform();
  const auto button = [&g](const char* name, const char* caption) -> Button& {
    return UiBuilder::MakeButton(g, name, caption, UiPlace::Fill(), UiStyle::kPrimary);
  };
  Button& rinseAgain = button("NozzleButton2", "Rinse again");
  Button& dry = button("DrayerButton", "Dry");
  Button& sponge = button("SpangeButton", "Sponge");
  Button& shampoo = button("ShampooButton", "Shampoo");
  Button& rinse = button("NozzleButton", "Rinse");

  UiBuilder::OnClick(rinse, wash, &WashDogHandler::NozzleBtn);
  UiBuilder::OnClick(shampoo, wash, &WashDogHandler::ShampooBtn);
  UiBuilder::OnClick(sponge, wash, &WashDogHandler::SpangeBtn);
  // The dryer is the step after the sponge: it lights up as the sponging starts.
  UiBuilder::OnClick(sponge,
                     [dryer = Ref<Outline>(*wash.PlayerHandDrayer->GetComponent<Outline>())] {
                       dryer->SetEnabled(true);
                     });
  UiBuilder::OnClick(dry, wash, &WashDogHandler::DrayerBtn);
  UiBuilder::OnClick(rinseAgain, wash, &WashDogHandler::NozzleBtn2);
  // The last step's button goes as it is used, like the dryer's: nothing is left to press.
  UiBuilder::Shows(rinseAgain, rinseAgain.gameObject(), false);

  wash.NozzleButton = rinse.gameObject();
  wash.ShampooButton = shampoo.gameObject();
  wash.SpangeButton = sponge.gameObject();
  wash.DrayerButton = dry.gameObject();
  group.SetActive(false);
  return group;
}

}  // namespace

WashParts WashStation::Build(SceneWiring& w) {
  const Station station = BuildStation(w);
  w.wash = WashParts{&*station.handler, &*station.root, &BuildButtons(*station.handler)};
  return w.wash;
}

}  // namespace shelter
