#include "scenes/gameplay/DeliveryVan.h"

#include "engine/audio/SoundGenerator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/timeline/PlayableDirector.h"
#include "flow/GameManager.h"
#include "flow/InteractionOutline_Handler.h"
#include "flow/TutorialPathWays.h"
#include "flow/VanHighlight.h"
#include "flow/scenery/IgnoreTransportVanCollision.h"
#include "interaction/RovaSlidingDoor.h"
#include "scenes/SceneSounds.h"

namespace shelter {

namespace {
using namespace colours;
using place::kFloor;
using place::kVanHandOver;
}  // namespace

void DeliveryVan::Build(SceneWiring& w) {
  GameManager& gm = *w.gm;
  GameObject& van = CreateGameObject("DeliveryVan");
  const Vector3 parked(kVanHandOver.x, kFloor + 0.5f, kVanHandOver.z + 2.8f);
  const Vector3 away(kVanHandOver.x, kFloor + 0.5f, 90.0f);
  van.transform().SetPosition(away);
  auto& box = van.AddComponent<BoxCollider>();
  box.size = Vector3(2.2f, 2.2f, 5.0f);
  box.center = Vector3(0.0f, 0.6f, 0.0f);
  ShelterProps::Shape(&van.transform(), "Body", away + Vector3(0.0f, 0.6f, 0.0f),
                      Vector3(2.2f, 2.2f, 5.0f), glm::vec4(0.95f, 0.85f, 0.30f, 1.0f));
  w.outlines->DeliveryVan = ShelterProps::OutlineOf(van);
  auto& highlight = van.AddComponent<VanHighlight>();
  highlight.tutorialPathWays = *w.tutorial;
  auto& director = van.AddComponent<PlayableDirector>();
  highlight.playable = director;
  Timeline& timeline = director.timeline;
  TransformTrack& track = timeline.AddTransformTrack(van.transform());
  track.AddKey(0.0, away, Vector3(0.0f, 180.0f, 0.0f));
  track.AddKey(6.0, parked, Vector3(0.0f, 180.0f, 0.0f));
  track.AddKey(7.0, parked, Vector3(0.0f, 180.0f, 0.0f));
  track.AddKey(13.0, away, Vector3(0.0f, 180.0f, 0.0f));
  timeline.AddMark(2.0, "ShowVanHighlight", highlight, &VanHighlight::ShowVanHighlight);
  timeline.AddMark(6.0, "PauseVanOnMainGate", highlight, &VanHighlight::PauseVanOnMainGate);
  timeline.AddMark(6.5, "Transform_Van_Postion", gm, &GameManager::Transform_Van_Postion);
  timeline.AddMark(13.0, "DisableVanObject", highlight, &VanHighlight::DisableVanObject);

  // The sliding door of the cargo area, at the back.
  GameObject& doorObject = CreateGameObject("CargoDoor", &van.transform());
  doorObject.transform().localPosition = Vector3(0.0f, 0.6f, 2.55f);
  doorObject.AddComponent<BoxCollider>().size = Vector3(2.0f, 2.0f, 0.1f);
  ShelterProps::Shape(&doorObject.transform(), "Panel", doorObject.transform().position(),
                      Vector3(2.0f, 2.0f, 0.1f), glm::vec4(0.8f, 0.7f, 0.2f, 1.0f));
  auto& door = doorObject.AddComponent<RovaSlidingDoor>();
  door.openOffset = Vector3(2.0f, 0.0f, 0.0f);
  door.vanHighlight = highlight;
  door.doorSound = SceneSounds::Clip(SoundGenerator::kDoor);

  GameObject& walls = CreateGameObject("VanPassage", &van.transform());
  auto& passage = walls.AddComponent<IgnoreTransportVanCollision>();
  passage.VanCollider = Ref<Collider>(box);
  passage.WallCollider_0 = w.place.gateWalls[0];
  passage.WallCollider_1 = w.place.gateWalls[1];
  passage.WallCollider_2 = w.place.gateWalls[2];
  van.SetActive(false);
  gm.transportVehicleObject = van;

  // The cats that leave the shelter in the van: Luna at level 6, Bella at level 10.
  gm.Level_6_Luna_Cat = ShelterProps::Animal(w.levelRoots[6], "Level_6_Luna_Cat", "Cat",
                                             Vector3(12.0f, kFloor, 76.0f), kGreyCat, 0.0f);
  gm.Level_10_Bella_Cat = ShelterProps::Animal(w.levelRoots[10], "Level_10_Bella_Cat", "Cat",
                                               Vector3(12.0f, kFloor, 76.0f), kGingerCat, 0.0f);
}

}  // namespace shelter
