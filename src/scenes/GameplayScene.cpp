#include "scenes/GameplayScene.h"

#include <string>

#include "animals/AmbulanceDrive.h"
#include "animals/AmbulanceHandler.h"
#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundGenerator.h"
#include "engine/physics/Rigidbody.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/vehicle/CarController.h"
#include "engine/vehicle/DrivingCamera.h"
#include "flow/Complete.h"
#include "flow/FallGuard.h"
#include "flow/GameManager.h"
#include "flow/InteractionOutline_Handler.h"
#include "flow/LevelHandler.h"
#include "flow/TutorialPathWays.h"
#include "interaction/RovaCore.h"
#include "interaction/RovaDefaultHUD.h"
#include "interaction/RovaKitPrefabs.h"
#include "office/ComputersManager.h"
#include "platform/BuildVersion.h"
#include "scenes/EconomyKeys.h"
#include "scenes/PersistentObjects.h"
#include "scenes/SceneSounds.h"
#include "scenes/UiBuilder.h"
#include "scenes/gameplay/AmbulanceBody.h"
#include "scenes/gameplay/CageBlocks.h"
#include "scenes/gameplay/CatBlock.h"
#include "scenes/gameplay/DeliveryVan.h"
#include "scenes/gameplay/DrivePedal.h"
#include "scenes/gameplay/DroneParcel.h"
#include "scenes/gameplay/FeedingKit.h"
#include "scenes/gameplay/GameplayHud.h"
#include "scenes/gameplay/GameplayOpening.h"
#include "scenes/gameplay/Guidance.h"
#include "scenes/gameplay/HospitalRoom.h"
#include "scenes/gameplay/OfficeComputerGui.h"
#include "scenes/gameplay/SceneParticles.h"
#include "scenes/gameplay/SceneWiring.h"
#include "scenes/gameplay/ShelterPlace.h"
#include "scenes/gameplay/ShelterProps.h"
#include "scenes/gameplay/ShownModel.h"
#include "scenes/gameplay/WashStation.h"
#include "scenes/gameplay/WorldEdges.h"
#include "scenes/gameplay/ZoneEvent.h"
#include "scenes/levels/LevelCatalog.h"
#include "scenes/sound/PlaySceneSounds.h"
#include "shell/BoundKeyPrompt.h"

namespace shelter {

namespace {

using namespace colours;
using place::kFloor;
using place::kVanHandOver;

// --- The kit and the director ------------------------------------------------------------

void BuildKit(SceneWiring& w) {
  GameObject& coreObject = CreateGameObject("RovaCore");
  auto& core = coreObject.AddComponent<RovaCore>();
  GameObject& markers = CreateGameObject("StartPositions");
  for (const LevelRow& row : LevelCatalog::Rows()) {
    GameObject& marker =
        ShelterProps::Marker(&markers.transform(), "Level" + std::to_string(row.level),
                             row.start.position, row.start.yaw);
    core.StartPosition.push_back(marker.transform());
    w.levels->StartPosition.push_back(marker);
  }
  // The level handler places the body the kit makes: the kit's own template, remembered.
  Ref<LevelHandler> handler(*w.levels);
  // The kit's HUD names the player's own interact key in its prompts.
  core.hudPrefab = Prefab{"RovaDefaultHUD", []() -> GameObject& {
                            GameObject& hud = RovaKitPrefabs::Hud().build();
                            hud.AddComponent<BoundKeyPrompt>().hud =
                                *hud.GetComponent<RovaDefaultHUD>();
                            return hud;
                          }};
  Prefab player = RovaKitPrefabs::Player();
  core.playerPrefab = Prefab{player.name, [handler, build = player.build]() -> GameObject& {
                               GameObject& body = build();
                               if (handler) handler->Player = body;
                               return body;
                             }};
}

void BuildDirector(SceneWiring& w) {
  GameObject& director = CreateGameObject("GameManager");
  auto& click = director.AddComponent<AudioSource>();
  click.clip = SceneSounds::Clip(SoundGenerator::kButtonClick);
  w.gm = &director.AddComponent<GameManager>();
  GameManager& gm = *w.gm;
  gm.BtnClick_Sound = click;
  gm.appVersion = std::stof(platform::BuildVersion());  // "major.minor", as the build sets it
  gm.coinString = EconomyKeys::kCash;
  gm.diamondString = EconomyKeys::kDiamonds;
  gm.interestString = EconomyKeys::kInterest;
  gm.loanString = EconomyKeys::kLoan;
  gm.chillMode = "MoodChill";
  gm.happyMode = "MoodHappy";
  gm.sadMode = "MoodSad";
  gm.frustratedMode = "MoodFrustrated";
  gm.levelObjectives = LevelCatalog::Objectives();

  w.outlines = &director.AddComponent<InteractionOutline_Handler>();
  gm.interactionOutline_Handler = *w.outlines;
  w.tutorial = &director.AddComponent<TutorialPathWays>();
  w.tutorial->interactionOutline_Handler = *w.outlines;
  gm.tutorialPathWays = *w.tutorial;
  w.complete = &director.AddComponent<Complete>();

  GameObject& levelObject = CreateGameObject("LevelHandler");
  w.levels = &levelObject.AddComponent<LevelHandler>();
  GameObject& roots = CreateGameObject("Levels");
  for (int level = 0; level < LevelCatalog::kCount; ++level) {
    GameObject& root = CreateGameObject("Level" + std::to_string(level), &roots.transform());
    root.SetActive(false);
    w.levelRoots[level] = &root.transform();
    w.levels->Levels.push_back(root);
  }
  w.content = &CreateGameObject("Gameplay").transform();
}

// --- Outlines and trails ------------------------------------------------------------------

void WireOutlines(SceneWiring& w) {
  InteractionOutline_Handler& o = *w.outlines;
  const ShelterLayout& p = w.place;
  // The component is dereferenced without a check, so each object of the layout passed in here
  // must already carry an Outline.
  const auto outlineOf = [](const Ref<GameObject>& object) {
    return Ref<Outline>(*object->GetComponent<Outline>());
  };
  o.MainGate = outlineOf(p.mainGate);
  o.C0_Entrance = outlineOf(p.dogEntrance);
  o.C1_Entrance = outlineOf(p.catEntrance);
  o.C0_RoomA = outlineOf(p.dogRooms[0]);
  o.C0_RoomB = outlineOf(p.dogRooms[1]);
  o.C0_RoomC = outlineOf(p.dogRooms[2]);
  o.C1_RoomA = outlineOf(p.catRooms[0]);
  o.C1_RoomB = outlineOf(p.catRooms[1]);
  o.C1_RoomC = outlineOf(p.catRooms[2]);
  o.Bath_Entrance = outlineOf(p.bathEntrance);
  o.Office_Entrance = outlineOf(p.officeEntrance);
  o.Office_Door_0 = outlineOf(p.officeDoor0);
  o.Office_Door_1 = outlineOf(p.officeDoor1);
  o.Hospital_EntranceFront = outlineOf(p.hospitalFront);
  o.Hospital_EntranceRare = outlineOf(p.hospitalRear);
}

void BuildTrails(SceneWiring& w) {
  GameManager& gm = *w.gm;
  Transform& trails = CreateGameObject("Trails", w.content).transform();
  const Vector3 start = LevelCatalog::Row(0).start.position;
  const Vector3 officeDoor(-12.0f, kFloor, 11.0f);
  const Vector3 seat(-18.0f, kFloor, 11.0f);
  const Vector3 yard(4.0f, kFloor, 16.0f);
  const Vector3 gate(0.0f, kFloor, 28.0f);
  const Vector3 dogBlock(11.0f, kFloor, -1.0f);
  // The tutorial's chain: office entrance, computer, van, after the van's door.
  w.tutorial->Footsetp1 = ShelterProps::Trail(&trails, "Footsetp1", start, officeDoor, false);
  w.tutorial->Footsetp2 = ShelterProps::Trail(&trails, "Footsetp2", officeDoor, seat, false);
  w.tutorial->Footsetp3 = ShelterProps::Trail(&trails, "Footsetp3", dogBlock, gate, false);
  w.tutorial->Footsetp4 = ShelterProps::Trail(&trails, "Footsetp4", gate, kVanHandOver, false);
  // Each level's pair: to the computer, then (after accepting) to the task.
  gm.FootSetp1 = ShelterProps::Trail(&trails, "FootSetp1", start, officeDoor, true);
  gm.FootSetp2 = ShelterProps::Trail(&trails, "FootSetp2", officeDoor, yard, false);
  gm.FootSetp1Level2 = ShelterProps::Trail(&trails, "FootSetp1Level2", start, officeDoor, true);
  gm.FootSetp2Level2 = ShelterProps::Trail(&trails, "FootSetp2Level2", officeDoor, gate, false);
  gm.FootSetp1Level3 = ShelterProps::Trail(&trails, "FootSetp1Level3", start, officeDoor, true);
  gm.FootSetp2Level3 = ShelterProps::Trail(&trails, "FootSetp2Level3", officeDoor, yard, false);
  gm.FootSetp1Level4 = ShelterProps::Trail(&trails, "FootSetp1Level4", start, officeDoor, true);
  gm.FootSetp2Level4 = ShelterProps::Trail(&trails, "FootSetp2Level4", officeDoor, gate, false);
  // A level's first trail only shows on that level: each pair sits in the level's root.
  const Ref<GameObject> firsts[] = {gm.FootSetp1, gm.FootSetp1Level2, gm.FootSetp1Level3,
                                    gm.FootSetp1Level4};
  for (int level = 0; level < 4; ++level) {
    firsts[level]->transform().SetParent(w.levelRoots[level], true);
  }
}

// --- The office -------------------------------------------------------------------------

// The cupboard, whose shelf a feeding level stocks, goes to w.cupboard.
void BuildOffice(SceneWiring& w, ComputersManager& computer) {
  GameManager& gm = *w.gm;
  Transform& office = w.place.office->transform();
  // Modelled: the desk faces the chair (east), the chair the desk, the computer the sitter.
  ShelterProps::ShowModel(
      ShelterProps::Solid(&office, "Desk", Vector3(-20.0f, kFloor + 0.4f, 11.0f),
                          Vector3(1.0f, 0.8f, 2.2f), kWood),
      "office_desk", Vector3(-20.0f, kFloor, 11.0f), 90.0f);
  GameObject& monitor =
      ShelterProps::Shape(&office, "Monitor", Vector3(-20.2f, kFloor + 1.15f, 11.0f),
                          Vector3(0.1f, 0.6f, 0.9f), glm::vec4(0.1f, 0.1f, 0.15f, 1.0f));
  ShelterProps::ShowModel(monitor, "office_computer", Vector3(-20.2f, kFloor + 0.8f, 11.0f));
  w.outlines->Office_Computer = ShelterProps::OutlineOf(monitor);
  auto& seat = ShelterProps::Dock(&office, "ComputerSeat", Vector3(-18.6f, kFloor + 0.25f, 11.0f),
                                  Vector3(0.6f, 0.5f, 0.6f), kSteel, Vector3(-18.6f, kFloor, 11.0f),
                                  Vector3(-20.2f, kFloor + 1.15f, 11.0f));
  seat.interactionText = "Use the computer";
  ShelterProps::ShowModel(seat.gameObject(), "office_chair", Vector3(-18.6f, kFloor, 11.0f),
                          -90.0f);
  // The glowing monitor is the computer a player aims at: it answers as the seat does.
  monitor.transform().SetParent(&seat.transform(), true);
  monitor.AddComponent<BoxCollider>().size = Vector3(1.0f);
  Ref<GameManager> director(gm);
  Ref<ComputersManager> pc(computer);
  seat.DockFinishedEvent.AddListener([director, pc] {
    director->toggleOfficeComputer_ON();
    pc->initializeOfficeComputer();
  });

  // The cupboard: level 7 puts the food and water containers on a shelf in front of it, and
  // lights it up as the player comes in.
  GameObject& cupboard = ShelterProps::Solid(
      &office, "Cupboard", Vector3(-25.3f, kFloor + 1.0f, 16.0f), Vector3(0.8f, 2.0f, 2.0f), kWood);
  w.outlines->Cuboard = ShelterProps::OutlineOf(cupboard);
  ShelterProps::ShowModel(cupboard, "cupboard", Vector3(-25.3f, kFloor, 16.0f), 90.0f);
  // Lived in: the notes board on the wall behind the computer, plants in two corners clear of
  // the ways in.
  ShelterProps::Decoration(&office, "PinBoard", "pin_board", Vector3(-25.85f, kFloor + 1.7f, 11.0f),
                           90.0f);
  ShelterProps::Decoration(&office, "Plant", "pot_plant", Vector3(-25.3f, kFloor, 4.7f));
  ShelterProps::Decoration(&office, "EntrancePlant", "pot_plant", Vector3(-12.7f, kFloor, 14.6f),
                           40.0f);
  w.cupboard = &cupboard.transform();
  // Walking in shows the way to the computer.
  GameObject& entranceZone = ShelterProps::Zone(
      &office, "EntranceZone", Vector3(-13.5f, kFloor + 1.0f, 11.0f), Vector3(2.0f, 2.0f, 3.0f));
  Bind(entranceZone.AddComponent<ZoneEvent>().onEnter, *w.tutorial,
       &TutorialPathWays::ShowOfficeComputerPathway);
}

// --- The ambulance ------------------------------------------------------------------------

void BuildAmbulance(SceneWiring& w, const HudParts& hud) {
  GameObject& yard = CreateGameObject("Yard");
  GameObject& ambulance = CreateGameObject("Ambulance", &yard.transform());
  ambulance.tag = "Ambulance";
  const Vector3 parked(8.0f, kFloor + 0.5f, 16.0f);
  ambulance.transform().SetPosition(parked);
  auto& solid = ambulance.AddComponent<BoxCollider>();
  solid.size = Vector3(2.2f, 1.8f, 5.0f);
  solid.center = Vector3(0.0f, 0.45f, 0.0f);
  auto& sensor = ambulance.AddComponent<BoxCollider>();
  sensor.isTrigger = true;
  sensor.size = Vector3(2.6f, 2.0f, 5.4f);
  sensor.center = Vector3(0.0f, 0.45f, 0.0f);
  auto& body = ambulance.AddComponent<Rigidbody>();
  body.isKinematic = true;
  body.mass = 1500.0f;
  body.freezeRotation = true;
  auto& car = ambulance.AddComponent<CarController>();
  car.maxSpeed = 10.0f;
  car.SetEnabled(false);
  // Drawn open at the back, with side windows, so what rides in it is seen: the model, with
  // the primitive body and light as its stand-ins.
  std::vector<GameObject*> shapes =
      AmbulanceBody::Build(ambulance.transform(), parked + Vector3(0.0f, 0.45f, 0.0f));
  shapes.push_back(
      &ShelterProps::Shape(&ambulance.transform(), "Light", parked + Vector3(0.0f, 1.45f, 1.5f),
                           Vector3(0.6f, 0.2f, 0.3f), glm::vec4(0.2f, 0.4f, 1.0f, 1.0f)));
  ShownModel::Attach(ambulance.transform(), parked, 0.0f, "ambulance", shapes);
  SceneParticles::Glow(ambulance.transform(), parked + Vector3(0.0f, 1.5f, 1.5f),
                       glm::vec4(0.35f, 0.55f, 1.0f, 1.0f));
  for (float side : {-0.9f, 0.9f}) {
    SceneParticles::Dust(ambulance.transform(), parked + Vector3(side, -0.4f, -2.3f));
  }
  w.outlines->Ambulance = ShelterProps::OutlineOf(ambulance, true);

  // Getting in: the ambulance is something to use; getting out away from a zone is a button.
  auto& door = ambulance.AddComponent<RovaInteractableScript>(eInteractionType::STATIC);
  door.interactionText = "Drive the ambulance";
  door.interactionDistance = 4.0f;
  // Where a player stands to get in, and to reach the cargo place at the back.
  ShelterProps::Marker(&ambulance.transform(), "DriverDoor", parked + Vector3(-2.3f, -0.5f, 0.8f),
                       90.0f);
  GameObject& stepOut = ShelterProps::Marker(&ambulance.transform(), "StepOut",
                                             parked + Vector3(-2.3f, -0.5f, 0.8f), 0.0f);
  ShelterProps::Marker(&ambulance.transform(), "Rear", parked + Vector3(0.0f, -0.5f, -3.6f));

  GameObject& cameraObject = CreateGameObject("AmbulanceCamera", &yard.transform());
  cameraObject.AddComponent<Camera>();
  cameraObject.AddComponent<DrivingCamera>().target = ambulance.transform();
  cameraObject.SetActive(false);

  auto& drive = ambulance.AddComponent<AmbulanceDrive>();
  w.drive = &drive;
  drive.Ambulance = ambulance;
  drive.AmbulanceControl = hud.driving;
  drive.PlayerControl = hud.controls;
  drive.AmbulanceCamera = cameraObject;
  drive.StepOutPoint = stepOut.transform();
  WorldEdges::BuildGuard(yard.transform()).vehicles = {Ref<Transform>(ambulance.transform())};
  auto& arrival = ambulance.AddComponent<AmbulanceHandler>();
  arrival.Ambulance = ambulance;
  arrival.PlayerCanvas = hud.controls;
  arrival.AmbulanceControl = hud.driving;
  arrival.AmbulanceCamera = cameraObject;
  arrival.AmbulancePosition = stepOut.transform();
  arrival.FadeImage = hud.fade;
  arrival.DialoughText = hud.objective;
  arrival.interactionOutline_Handler = *w.outlines;
  Bind(door.interactionEvent, drive, &AmbulanceDrive::ActiveAmbulance);
  UiBuilder::OnClick(*hud.exitAmbulance->GetComponent<Button>(), drive,
                     &AmbulanceDrive::DeActiveAmbulance);

  // The pedals and the steering of the driving controls.
  struct Pedal {
    const char* name;
    const char* caption;
    Vector2 anchor;
    Vector2 at;
    float throttle;
    float steering;
  };
  const Pedal pedals[] = {{"Accelerate", "Go", {1.0f, 0.0f}, {-40.0f, 40.0f}, 1.0f, 0.0f},
                          {"Brake", "Back", {1.0f, 0.0f}, {-290.0f, 40.0f}, -1.0f, 0.0f},
                          {"Left", "<", {0.0f, 0.0f}, {40.0f, 40.0f}, 0.0f, -1.0f},
                          {"Right", ">", {0.0f, 0.0f}, {290.0f, 40.0f}, 0.0f, 1.0f}};
  for (const Pedal& p : pedals) {
    Button& button =
        UiBuilder::MakeButton(*hud.drivePedals, p.name, p.caption,
                              UiPlace::At(p.anchor, p.at, {220.0f, 220.0f}), UiStyle::kSecondary);
    auto& pedal = button.gameObject().AddComponent<DrivePedal>();
    pedal.car = car;
    pedal.throttle = p.throttle;
    pedal.steering = p.steering;
  }

  // The drop-off zone in the yard, before the hospital.
  ShelterProps::Zone(&yard.transform(), "DropZone", Vector3(-3.0f, kFloor + 1.0f, 4.0f),
                     Vector3(6.0f, 3.0f, 6.0f), AmbulanceHandler::kDropTag.data());
}

struct DroneParts {
  PlayableDirector* director = nullptr;
  Transform* drone = nullptr;
};

DroneParts BuildDrone(SceneWiring& w) {
  const Vector3 dropAt = place::kDroneDrop;
  GameManager& gm = *w.gm;
  GameObject& cutscene = CreateGameObject("DroneCutScene", w.content);
  GameObject& drone =
      ShelterProps::Shape(&cutscene.transform(), "Drone", dropAt + Vector3(30.0f, 20.0f, 30.0f),
                          Vector3(1.2f, 0.3f, 1.2f), glm::vec4(0.2f, 0.2f, 0.25f, 1.0f));
  ShownModel::Attach(drone.transform(), drone.transform().position(), 0.0f, "drone", {&drone});
  auto& director = cutscene.AddComponent<PlayableDirector>();
  TransformTrack& track = director.timeline.AddTransformTrack(drone.transform());
  track.AddKey(0.0, dropAt + Vector3(30.0f, 20.0f, 30.0f), Vector3(0.0f));
  track.AddKey(3.0, dropAt + Vector3(0.0f, 2.0f, 0.0f), Vector3(0.0f));
  track.AddKey(4.0, dropAt + Vector3(0.0f, 2.0f, 0.0f), Vector3(0.0f));
  track.AddKey(7.0, dropAt + Vector3(-30.0f, 25.0f, -10.0f), Vector3(0.0f));
  director.timeline.AddMark(7.0, "DroneCutSceneOff", gm, &GameManager::DroneCutSceneOff);
  cutscene.SetActive(false);
  gm.DroneCutScene = cutscene;
  return {&director, &drone.transform()};
}

// The parcel under the drone: let go over the drop point, it falls onto the delivered box (the
// levels' boxes, so built after them).
void BuildDroneParcel(SceneWiring& w, const DroneParts& parts) {
  const Vector3 at = parts.drone->position();
  GameObject& parcel = CreateGameObject("Parcel", &parts.director->transform());
  parcel.transform().SetPosition(at);
  GameObject& box = ShelterProps::Shape(&parcel.transform(), "Box", at, Vector3(0.4f, 0.25f, 0.3f),
                                        glm::vec4(0.72f, 0.55f, 0.34f, 1.0f));
  ShownModel::Attach(box.transform(), at, 0.0f, "drone_parcel", {&box});
  auto& falls = parcel.AddComponent<DroneParcel>();
  falls.director = *parts.director;
  falls.drone = *parts.drone;
  falls.shown = box;
  falls.boxes = {w.gm->MedicalBox, w.gm->FoodBox};
  falls.groundY = kFloor + 0.125f;
}

// --- The player's own dog ------------------------------------------------------------------

void BuildPlayerDog(SceneWiring& w) {
  GameManager& gm = *w.gm;
  Transform* content = w.content;
  // The dog whose clip the director's animation changer plays.
  gm.PlayerDog = ShelterProps::Animal(content, "PlayerDog", "Dog", Vector3(2.0f, kFloor, 8.0f),
                                      kMuddyDog, 45.0f);
  auto& clips = gm.PlayerDog->AddComponent<Animation>();
  clips.AddClip("Sit", 1.0);
  clips.AddClip("Simple Idle", 1.5);
  clips.clip = "Sit";
  // The player's own dog sits in the yard and gets up to greet the player who walks up to it
  // (an unmarked trigger: nothing on the floor says so).
  GameObject& greeting = CreateGameObject("PlayerDogGreeting", content);
  greeting.transform().SetPosition(Vector3(2.0f, kFloor + 1.0f, 8.0f));
  auto& near = greeting.AddComponent<BoxCollider>();
  near.size = Vector3(4.0f, 2.0f, 4.0f);
  near.isTrigger = true;
  Bind(greeting.AddComponent<ZoneEvent>().onEnter, gm, &GameManager::DogAnimationChanger);
}

}  // namespace

void GameplayScene::Build(Scene&) {
  PersistentObjects::BuildIfMissing();
  SceneWiring w;
  BuildDirector(w);
  BuildKit(w);  // the ambulance finds the kit's objects by name: the kit comes first
  w.place = ShelterPlace::Build();
  WireOutlines(w);
  BuildTrails(w);

  // The shared place, which every level shows and the level builders add to.
  HudParts hud = GameplayHud::Build(*w.gm, *w.complete);
  ComputersManager& computer = OfficeComputerGui::Build(*w.gm);
  BuildOffice(w, computer);
  CageBlocks::Build(w);
  FeedingKit::BuildBowls(w);
  CatBlock::Build(w);
  HospitalRoom::Build(w);
  BuildAmbulance(w, hud);
  WashStation::Build(w);
  const DroneParts drone = BuildDrone(w);
  BuildPlayerDog(w);

  // Each level's own content, from the catalogue; then the van, whose cargo places are made for
  // the cats of the van levels.
  for (const LevelRow& row : LevelCatalog::Rows()) row.build(w);
  BuildDroneParcel(w, drone);
  DeliveryVan::Build(w);
  PlaySceneSounds::Wire();

  CreateGameObject("Opening").AddComponent<GameplayOpening>();
  Guidance::Build(hud.screen->transform(), *w.outlines);
}

}  // namespace shelter
