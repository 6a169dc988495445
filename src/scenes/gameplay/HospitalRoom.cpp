#include "scenes/gameplay/HospitalRoom.h"

#include "animals/bandage.h"
#include "flow/GameManager.h"
#include "flow/InteractionOutline_Handler.h"

namespace shelter {

namespace {
using namespace colours;
using place::kDropPoint;
using place::kFloor;
}  // namespace

Hospital HospitalRoom::Build(SceneWiring& w) {
  GameManager& gm = *w.gm;
  Transform& h = w.place.hospital->transform();
  const float tableTop = kDropPoint.y - 0.01f;
  // Each modelled; the computer on its stand faces the room, the cabinet the front door (its
  // cross is what a player coming for a bandage sees), the shelf (against the west wall) the room.
  GameObject& table = ShelterProps::Solid(
      &h, "ExamTable", Vector3(kDropPoint.x, (kFloor + tableTop) / 2.0f, kDropPoint.z),
      Vector3(1.2f, tableTop - kFloor, 2.0f), kSteel);
  ShelterProps::ShowModel(table, "exam_table", Vector3(kDropPoint.x, kFloor, kDropPoint.z));
  GameObject& computer =
      ShelterProps::Shape(&h, "HospitalComputer", Vector3(-2.0f, kFloor + 1.1f, -25.0f),
                          Vector3(0.1f, 0.6f, 0.9f), glm::vec4(0.1f, 0.1f, 0.15f, 1.0f));
  w.outlines->Hospital_Computer = ShelterProps::OutlineOf(computer);
  ShelterProps::ShowModel(computer, "hospital_computer", Vector3(-2.0f, kFloor, -25.0f));
  GameObject& cabinet = ShelterProps::Solid(&h, "Cabinet", Vector3(-5.5f, kFloor + 0.5f, -23.6f),
                                            Vector3(0.8f, 1.0f, 0.8f), kWhite);
  ShelterProps::ShowModel(cabinet, "med_cabinet", Vector3(-5.5f, kFloor, -23.6f));
  GameObject& shelf = ShelterProps::Solid(&h, "Shelf", Vector3(-15.3f, kFloor + 0.5f, -21.0f),
                                          Vector3(1.0f, 1.0f, 3.0f), kWood);
  ShelterProps::ShowModel(shelf, "supply_shelf", Vector3(-15.3f, kFloor, -21.0f), 90.0f);
  // What makes it a vets' room: a care poster on the east wall, the animals' scale in the
  // south-west corner (clear of the rear doorway), its dial by the wall.
  ShelterProps::Decoration(&h, "Poster", "care_poster", Vector3(-1.15f, kFloor + 1.6f, -21.0f),
                           -90.0f);
  ShelterProps::Decoration(&h, "Scale", "vet_scale", Vector3(-14.9f, kFloor, -30.8f), 180.0f);

  // The bandage spot: the bandage the player brings goes down by the animal on the table.
  GameObject& station = CreateGameObject("BandageStation", &h);
  auto& care = station.AddComponent<bandage>();
  GameObject& band =
      ShelterProps::Shape(&station.transform(), "Bandage", kDropPoint + Vector3(0.0f, 0.3f, 0.0f),
                          Vector3(0.5f, 0.12f, 0.5f), kWhite, Primitive::Cylinder);
  ShelterProps::ShowModel(band, "bandage_wrap", kDropPoint + Vector3(0.0f, 0.3f, 0.0f));
  band.SetActive(false);
  care.Bandage_obj = band;
  const Vector3 rollPosition(-5.5f, kFloor + 1.15f, -23.6f);
  auto& roll = ShelterProps::Pickup(&h, "Vaccine", rollPosition, Vector3(0.3f, 0.3f, 0.3f), kWhite,
                                    "Pick up the bandage");
  ShelterProps::ShowModel(roll.gameObject(), "bandage_roll", rollPosition);
  roll.gameObject().SetActive(false);
  // One bandage per animal: putting the roll down again does not complete the level twice.
  roll.putBackEventRepeat = eEventRepeatMode::ONCE;
  gm.Vaccine = roll.gameObject();
  ShelterProps::PutBack(&h, "BandageSpot", kDropPoint + Vector3(0.0f, 0.05f, 0.7f),
                        roll.gameObject(), "Bandage the animal");
  Bind(roll.putBackEvent, care, &bandage::Bandage);
  // This roll is the first level's: its bandage ends the tutorial.
  Bind(roll.putBackEvent, gm, &GameManager::FinishTutorial);
  w.hospital = Hospital{shelf, rollPosition};
  return w.hospital;
}

}  // namespace shelter
