#include "scenes/gameplay/Guidance.h"

#include "engine/ui/Image.h"
#include "flow/GoalGuide.h"
#include "flow/InteractionOutline_Handler.h"
#include "flow/scenery/Rotate.h"
#include "scenes/UiBuilder.h"
#include "scenes/UiStyle.h"
#include "scenes/gameplay/ShelterProps.h"

namespace shelter {
namespace {

constexpr glm::vec4 kBeacon{1.0f, 0.78f, 0.1f, 1.0f};
constexpr glm::vec4 kBeam{1.0f, 0.9f, 0.45f, 1.0f};
constexpr Color kPlate{0.02f, 0.06f, 0.08f, 0.8f};

}  // namespace

GoalGuide& Guidance::Build(Transform& playScreen, InteractionOutline_Handler& outlines) {
  // The marker: a slim beam from above the goal into the sky, a turning beacon at its foot.
  GameObject& marker = CreateGameObject("GoalMarker");
  ShelterProps::Shape(&marker.transform(), "Beam", Vector3(0.0f, 9.0f, 0.0f),
                      Vector3(0.3f, 18.0f, 0.3f), kBeam, Primitive::Cylinder);
  GameObject& beacon = ShelterProps::Shape(&marker.transform(), "Beacon", Vector3(0.0f),
                                           Vector3(0.9f), kBeacon, Primitive::Cube);
  beacon.transform().localRotation = EulerToQuaternion(Vector3(45.0f, 0.0f, 45.0f));
  beacon.AddComponent<Rotate>();
  marker.SetActive(false);

  // The hint: under the objective panel, light text on a dark plate.
  Image& plate = UiBuilder::Picture(
      playScreen, "Hint",
      UiPlace::At({0.5f, 1.0f}, {0.0f, -UiStyle::kMargin - 160.0f}, {1100.0f, 70.0f}), kPlate, "",
      false);
  Text& label =
      UiBuilder::Label(plate.transform(), "Label", "", UiPlace::Fill(8.0f), UiStyle::kSmallFont,
                       TextAnchor::MiddleCenter, UiStyle::kTextLight);
  plate.gameObject().SetActive(false);

  // On an object of its own: the marker it shows and hides must not take its Update with it.
  GoalGuide& guide = CreateGameObject("GoalGuide").AddComponent<GoalGuide>();
  guide.marker = marker.transform();
  guide.hintPlate = plate.gameObject();
  guide.hintText = label;
  guide.outlines = outlines;
  return guide;
}

}  // namespace shelter
