/*
 * Connects sounds to a play scene that is already built. Wire searches the current world by
 * component type or object name, and what it does not find is passed over. Most sounds are
 * SoundCue children whose condition, value or pitch functions read the game's state, so the game
 * code need not call them; lifting, setting down and button clicks use event listeners instead.
 * These functions outlive Wire, so they hold scene objects by Ref and test it before use. The
 * searches run once, so the objects must exist by then; only the player's body comes later, and
 * gets its steps through its template.
 */
#include "scenes/sound/PlaySceneSounds.h"

#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "animals/Animal_Physics.h"
#include "animals/WashDogHandler.h"
#include "animals/bandage.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkinnedMeshRenderer.h"
#include "engine/audio/SoundGenerator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/vehicle/CarController.h"
#include "flow/Complete.h"
#include "flow/GameManager.h"
#include "interaction/RovaCore.h"
#include "interaction/RovaInteractablePickupScript.h"
#include "interaction/RovaInteractionManagerScript.h"
#include "interaction/RovaSlidingDoor.h"
#include "office/ComputersManager.h"
#include "office/EmailsHandler.h"
#include "scenes/SceneSounds.h"
#include "scenes/UiBuilder.h"
#include "scenes/UiStyle.h"
#include "scenes/gameplay/OfficeComputerGui.h"
#include "scenes/sound/Footsteps.h"
#include "scenes/sound/SoundCaptions.h"
#include "scenes/sound/SoundCue.h"

namespace shelter {

namespace {

using engine::SoundGenerator;
using Clips = std::vector<std::shared_ptr<AudioClip>>;

// Every live or sleeping object of the scene with a T.
template <typename T>
std::vector<T*> All() {
  // Gathered into a list of its own first, so a caller can create cue objects while looping over
  // the result without changing the world's list under the loop.
  std::vector<T*> found;
  for (const auto& object : World::current().objects()) {
    // One component is taken per object, so a second T on the same object is not listed.
    if (T* component = object->GetComponent<T>()) found.push_back(component);
  }
  return found;
}

// The first object with exactly this name, or null; later ones of the same name are not reached.
GameObject* Named(const std::string& name) {
  for (const auto& object : World::current().objects()) {
    if (object->name == name) return object.get();
  }
  return nullptr;
}

// An object under a hidden parent counts as hidden, and so does an empty reference.
bool Shown(const Ref<GameObject>& object) { return object && object->activeInHierarchy(); }

// A number shown on a label ("1,250" reads 1250).
double NumberOn(const Ref<Text>& label) {
  if (!label) return 0.0;
  double value = 0.0;
  for (char c : label->text) {
    // Characters other than digits are skipped: "1,250" grows through 1, 12 and 125 to 1250. A
    // label without digits reads 0.
    if (std::isdigit(static_cast<unsigned char>(c))) value = value * 10.0 + (c - '0');
  }
  return value;
}

// The speed of an object, measured from its movement between the frames it is asked on.
std::function<float()> SpeedOf(GameObject& object) {
  struct Track {
    Ref<GameObject> object;
    Vector3 last{0.0f};
    double at = -1.0;
    float speed = 0.0f;
  };
  // Shared, because the returned function is copied into several cues: the copies must measure
  // from one track.
  auto track = std::make_shared<Track>();
  track->object = object;
  return [track] {
    if (!track->object) return 0.0f;
    const Vector3 now = track->object->transform().position();
    const double t = Time::time;
    // The first ask only stores the place and returns 0. Later asks average over the whole time
    // since the last one: 0.5 m in 0.1 s is 5 m/s. A second ask at the same time skips this, which
    // avoids a division by zero and returns the speed already found; while game time stands still,
    // the last speed stays.
    if (track->at >= 0.0 && t > track->at) {
      track->speed = glm::length(now - track->last) / static_cast<float>(t - track->at);
    }
    if (t > track->at) {
      track->last = now;
      track->at = t;
    }
    return track->speed;
  };
}

// Uses the object's own source where there is one and overwrites its blend and distances;
// otherwise adds one.
AudioSource& SpatialSource(GameObject& object, float minDistance, float maxDistance) {
  AudioSource* source = object.GetComponent<AudioSource>();
  if (source == nullptr) source = &object.AddComponent<AudioSource>();
  source->spatialBlend = 1.0f;
  source->minDistance = minDistance;
  source->maxDistance = maxDistance;
  return *source;
}

// A cue on its own child of `at`, so several cues of one object each have a source.
SoundCue& Cue(GameObject& at, const char* name, SoundCue::When when, Clips clips,
              std::string caption, float volume, bool spatial = true, float maxDistance = 30.0f) {
  GameObject& holder = CreateGameObject(std::string("Sound_") + name, &at.transform());
  AudioSource& source = holder.AddComponent<AudioSource>();
  source.spatialBlend = spatial ? 1.0f : 0.0f;
  source.maxDistance = maxDistance;
  // The caller must still fill in what `when` needs: condition for WhileTrue and BecomesTrue,
  // value for Rises. The pitch function is optional.
  SoundCue& cue = holder.AddComponent<SoundCue>();
  cue.when = when;
  cue.clips = std::move(clips);
  cue.caption = std::move(caption);
  cue.volume = volume;
  cue.source = source;
  return cue;
}

Clips One(std::string_view name) { return {SceneSounds::Clip(name)}; }

// Collects the ground zones from the scene and wraps the player template's build function, so that
// a body made from it carries the steps.
void WireFootsteps() {
  // The kit makes the player's body from its template when the scene starts: the steps join
  // the body as it is made.
  RovaCore* core = nullptr;
  for (RovaCore* found : All<RovaCore>()) core = found;
  if (core == nullptr || !core->playerPrefab) return;
  std::vector<Footsteps::Zone> zones;
  // Takes every object of the name, not just the first as Named does, so each building's floor
  // gets its zone. With fromCollider the size is the box collider's; without that flag or a
  // collider it is the object's world scale.
  const auto zone = [&](const char* name, Surface surface, bool fromCollider) {
    for (const auto& object : World::current().objects()) {
      if (object->name != name) continue;
      Vector3 size = object->transform().lossyScale();
      if (fromCollider) {
        if (auto* box = object->GetComponent<BoxCollider>()) size = box->size;
      }
      // Place and size are copied now, so a zone does not follow an object that moves later.
      zones.push_back({object->transform().position(), size, surface});
    }
  };
  zone("Road", Surface::Road, true);
  zone("Verge", Surface::Grass, true);
  zone("FloorPaint", Surface::Floor, false);  // inside each building
  zone("CargoFloor", Surface::Wood, false);   // the van's boards
  // The capture takes the old build function before the assignment replaces it, so the new one
  // calls the old and not itself. The zones are captured by value because the local list ends with
  // this function.
  core->playerPrefab.build = [build = core->playerPrefab.build, zones]() -> GameObject& {
    GameObject& body = build();
    Footsteps& steps = body.AddComponent<Footsteps>();
    steps.zones = zones;
    steps.defaultSurface = Surface::Gravel;  // the yard
    return body;
  };
}

// An animal standing on one of the cage rows' places.
bool InACage(const Vector3& at) {
  for (const auto& object : World::current().objects()) {
    // A match anywhere in the name counts, so numbered or prefixed places are found too.
    if (object->name.find("Pos_Cage") == std::string::npos) continue;
    const Vector3 d = object->transform().position() - at;
    // Within 0.8 m on the floor plan, height ignored, compared as squares: 0.5 m by 0.6 m gives
    // 0.61, under 0.64, and is inside; 0.6 m by 0.6 m gives 0.72 and is not.
    if (d.x * d.x + d.z * d.z < 0.8f * 0.8f) return true;
  }
  return false;
}

// Gives each animal one spatial voice for its calls and cage sounds, and separate cues for the
// sounds that last as long as a state does.
void WireAnimals() {
  for (Animal_Physics* animal : All<Animal_Physics>()) {
    GameObject& body = animal->gameObject();
    // An animal without a skinned model counts as a dog, and so does a model with some other name.
    // The rfind from position 0 tests only the start of the name.
    auto* model = body.GetComponent<engine::SkinnedMeshRenderer>();
    // A cat's model is its kind's stand-in ("Cat") or a look of its own ("cat_luna").
    const bool dog =
        model == nullptr || (model->model != "Cat" && model->model.rfind("cat_", 0) != 0);
    AudioSource& voice = SpatialSource(body, 1.5f, 25.0f);
    Ref<AudioSource> voiceRef(voice);
    Ref<GameObject> bodyRef(body);
    const Clips greet = dog ? SceneSounds::Variants(SceneSounds::kDogBark, 2)
                            : SceneSounds::Variants(SceneSounds::kCatMeow, 2);
    const std::string greetCaption = dog ? "a dog barks" : "a cat meows";
    if (auto* pickup = body.GetComponent<RovaInteractablePickupScript>()) {
      // Lifted: a whine or a meow (and a cage door opening, when taken out of a cage); set down
      // in a cage: its door shuts and the animal answers; set down elsewhere: the kit's put-down.
      pickup->pickupSounds = dog ? One(SceneSounds::kDogWhine) : greet;
      pickup->putBackSounds.clear();  // which one depends on the place: the listener below
      // The lifting sound comes from the animal itself, not from the player's hands.
      pickup->pickupAudio = voice;
      const std::string lifted = dog ? "a dog whines" : "a cat meows";
      const auto cageOpen = SceneSounds::Clip(SceneSounds::kCageDoorOpen);
      const auto cageShut = SceneSounds::Clip(SceneSounds::kCageDoorClose);
      const auto putDown = SceneSounds::Clip(SoundGenerator::kPutBack);
      pickup->pickUpEvent.AddListener([voiceRef, bodyRef, lifted, cageOpen] {
        if (!voiceRef || !bodyRef || !voiceRef->isActiveAndEnabled()) return;
        // The cage is recognised by where the body is when the event fires, so the event has to
        // come before the animal is carried away from its place.
        if (InACage(bodyRef->transform().position())) {
          voiceRef->PlayOneShot(cageOpen, 0.8f);
          SoundCaptions::Show("a cage door opens", *voiceRef, 2.5);
        }
        // Only the caption is shown here; the whine or meow itself is in pickupSounds.
        SoundCaptions::Show(lifted, *voiceRef, 2.5);
      });
      pickup->putBackEvent.AddListener([voiceRef, greet, greetCaption, cageShut, putDown] {
        // An empty greet list has to stop here, as the random pick below would index into nothing.
        if (!voiceRef || greet.empty() || !voiceRef->isActiveAndEnabled()) return;
        auto manager = RovaInteractionManagerScript::Instance();
        // Here the cage is recognised by the name of the put-back object, not by position as when
        // lifting. The manager must still hold that object when the event fires; with no manager
        // or no object, the place counts as being outside a cage.
        const bool cage = manager && manager->currentPutbackObject &&
                          manager->currentPutbackObject->name.find("Cage") != std::string::npos;
        voiceRef->PlayOneShot(cage ? cageShut : putDown, 0.8f);
        if (!cage) return;
        voiceRef->PlayOneShot(
            greet[static_cast<std::size_t>(Random::Range(0, static_cast<int>(greet.size())))],
            0.9f);
        SoundCaptions::Show("a cage door shuts", *voiceRef, 2.5);
        SoundCaptions::Show(greetCaption, *voiceRef, 2.5);
      });
    }
    if (auto* animator = body.GetComponent<Animator>()) {
      Ref<Animator> a(*animator);
      // The cues read the animator's own flags, so they follow the same state as the animation and
      // need no calls from the animal's code. An animal without an Animator gets none of them.
      if (dog) {
        SoundCue& eat = Cue(body, "Eat", SoundCue::When::WhileTrue, One(SceneSounds::kDogEat),
                            "a dog eats", 0.8f, true, 20.0f);
        eat.condition = [a] { return a && a->GetBool(Animal_Physics::kCanEat); };
        SoundCue& pant = Cue(body, "Pant", SoundCue::When::WhileTrue, One(SceneSounds::kDogPant),
                             "a dog pants", 0.45f, true, 15.0f);
        pant.condition = [a] { return a && a->GetBool(Animal_Physics::kCanWalk); };
      } else {
        SoundCue& purr = Cue(body, "Purr", SoundCue::When::WhileTrue, One(SceneSounds::kCatPurr),
                             "a cat purrs", 0.5f, true, 10.0f);
        purr.condition = [a] { return a && a->GetBool(Animal_Physics::kCanSit); };
      }
    }
  }
}

// Things carried by hand (boxes, bowls, the kit's items): the kit's pick-up and put-down sounds,
// from the player's hands (2D), where the scene gave them none.
void WirePickups() {
  for (RovaInteractablePickupScript* pickup : All<RovaInteractablePickupScript>()) {
    // Animals are left to WireAnimals, which empties putBackSounds on purpose. Without this skip
    // the empty list would be filled below, and the put-down sound would come on top of the
    // listener's own.
    if (pickup->gameObject().GetComponent<Animal_Physics>() != nullptr) continue;
    if (pickup->pickupSounds.empty()) pickup->pickupSounds = One(SoundGenerator::kPickUp);
    if (pickup->putBackSounds.empty()) pickup->putBackSounds = One(SoundGenerator::kPutBack);
  }
}

void WireWashing() {
  for (WashDogHandler* wash : All<WashDogHandler>()) {
    GameObject& at = wash->gameObject();
    Ref<WashDogHandler> w(*wash);
    SoundCue& water = Cue(at, "Water", SoundCue::When::WhileTrue, One(SceneSounds::kWaterRunning),
                          "water running", 0.9f);
    // The tools in use (the spray, the lather, the dryer) show while their step runs.
    water.condition = [w] { return w && Shown(w->Nozzle); };
    SoundCue& foam =
        Cue(at, "Foam", SoundCue::When::WhileTrue, One(SceneSounds::kFoam), "foam lathering", 0.8f);
    // One cue serves both objects, so the sound carries on while either of them is shown.
    foam.condition = [w] { return w && (Shown(w->Shampo) || Shown(w->Sponge)); };
    SoundCue& dryer = Cue(at, "Dryer", SoundCue::When::WhileTrue, One(SoundGenerator::kHairDryer),
                          "the dryer blows", 0.8f);
    dryer.condition = [w] { return w && Shown(w->Drayer); };
  }
}

void WireCare() {
  for (bandage* b : All<bandage>()) {
    Ref<bandage> ref(*b);
    // BecomesTrue fits a single act: the sound belongs to the moment the bandage appears, not to
    // the time it stays on.
    SoundCue& cue = Cue(b->gameObject(), "Bandage", SoundCue::When::BecomesTrue,
                        One(SceneSounds::kBandage), "a bandage is wrapped", 0.9f);
    cue.condition = [ref] { return ref && Shown(ref->Bandage_obj); };
  }
  for (const char* name : {"FoodFilling", "WaterFilling"}) {
    GameObject* filling = Named(name);
    if (filling == nullptr) continue;
    const bool food = std::string(name) == "FoodFilling";
    // On the filling's parent: the filling itself starts hidden, and a hidden object's cue sleeps.
    Transform* parent = filling->transform().parent();
    // A filling without a parent carries the cue itself.
    GameObject& at = parent != nullptr ? parent->gameObject() : *filling;
    SoundCue& cue = Cue(at, name, SoundCue::When::BecomesTrue,
                        One(food ? SceneSounds::kBowlFill : SoundGenerator::kWaterSplash),
                        food ? "food poured into a bowl" : "water poured into a bowl", 0.9f);
    Ref<GameObject> f(*filling);
    // Looks at the filling's own switch, so hiding and showing a parent does not read as another
    // pouring.
    cue.condition = [f] { return f && f->activeSelf(); };
    // The cue was created at the parent's place; this moves it to the filling, so the sound comes
    // from the bowl.
    cue.transform().SetPosition(filling->transform().position());
  }
}

void WireVehicles() {
  if (GameObject* ambulance = Named("Ambulance")) {
    // Stays empty when the ambulance has no CarController; both conditions below are then false
    // and it is silent.
    Ref<engine::CarController> car;
    if (auto* c = ambulance->GetComponent<engine::CarController>()) car = *c;
    // The engine's pitch and the siren get copies of this one function. They share its track, so
    // both see the same speed within a frame.
    const auto speed = SpeedOf(*ambulance);
    SoundCue& engineCue = Cue(*ambulance, "Engine", SoundCue::When::WhileTrue,
                              One(SceneSounds::kAmbulanceEngine), "the ambulance engine", 0.7f);
    engineCue.condition = [car] { return car && car->isActiveAndEnabled(); };
    // Idle at 0.8, rising with speed to 1.6 at 12 m/s.
    engineCue.pitch = [speed] { return 0.8f + std::min(speed(), 12.0f) / 15.0f; };
    SoundCue& siren = Cue(*ambulance, "Siren", SoundCue::When::WhileTrue, One(SceneSounds::kSiren),
                          "the ambulance siren", 0.6f, true, 60.0f);
    siren.condition = [car, speed] {
      // On the way out to a rescue: driving, moving, and the rescue's objective on the screen.
      if (!car || !car->isActiveAndEnabled() || speed() < 1.0f) return false;
      GameObject* objective = World::current().Find("DialoughText");
      // With no objective object, or a hidden one, driving alone is enough for the siren.
      if (objective == nullptr || !objective->activeInHierarchy()) return true;
      auto texts = objective->GetComponentsInChildren<Text>();
      // Only the first text is read, and the match is case-sensitive: the level table's
      // kRescueTask contains "Rescue" and passes. An objective without a text passes too. The text
      // is read anew at each ask, so the siren follows a change of objective.
      return texts.empty() || texts.front()->text.find("Rescue") != std::string::npos;
    };
  }
  if (GameObject* van = Named("DeliveryVan")) {
    const auto speed = SpeedOf(*van);
    SoundCue& engineCue = Cue(*van, "Engine", SoundCue::When::WhileTrue,
                              One(SceneSounds::kVanEngine), "the van drives", 0.8f, true, 45.0f);
    // The van has no controller to ask here, so its measured speed decides; 0.3 m/s keeps tiny
    // movements from counting as driving.
    engineCue.condition = [speed] { return speed() > 0.3f; };
    // 0.85 at a standstill, 1.1 at 5 m/s, and 1.35 from 10 m/s upwards.
    engineCue.pitch = [speed] { return 0.85f + std::min(speed(), 10.0f) / 20.0f; };
    // The clip list is empty, so this cue has only its caption to give. It turns true together
    // with the engine's condition, as the van gets moving.
    SoundCue& arrives =
        Cue(*van, "Arrives", SoundCue::When::BecomesTrue, {}, "the van arrives", 1.0f, true, 45.0f);
    arrives.condition = [speed] { return speed() > 0.3f; };
  }
  // Looks for AmbientCar0 to AmbientCar7. Missing numbers are skipped, so a scene may have fewer
  // cars, but a ninth needs a higher bound.
  for (int i = 0; i < 8; ++i) {
    GameObject* car = Named("AmbientCar" + std::to_string(i));
    if (car == nullptr) continue;
    SoundCue& road = Cue(*car, "Traffic", SoundCue::When::WhileTrue, One(SceneSounds::kTraffic),
                         "traffic", 0.6f, true, 35.0f);
    // The constant leaves switching on and off to the car's object: the cue is its child and
    // sleeps with it.
    road.condition = [] { return true; };
  }
  if (GameObject* horn = Named("horn")) {
    if (auto* source = horn->GetComponent<AudioSource>()) {
      // The horn sounds from the car that stopped: the road, in front of the gate.
      source->spatialBlend = 0.6f;
      source->maxDistance = 60.0f;
    }
  }
  if (GameObject* drone = Named("DroneCutScene")) {
    Ref<GameObject> d(*drone);
    // The loop overwrites body each time and so ends on the last child, which then carries the
    // rotors; the order of the children matters. A drone without children carries them itself.
    GameObject* body = nullptr;
    for (int c = 0; c < drone->transform().childCount(); ++c) {
      body = &drone->transform().GetChild(c).gameObject();
    }
    SoundCue& rotors = Cue(body != nullptr ? *body : *drone, "Rotors", SoundCue::When::WhileTrue,
                           One(SceneSounds::kDroneRotors), "a drone buzzes", 0.8f, true, 60.0f);
    rotors.condition = [] { return true; };  // sleeps with the cut scene's object
  }
}

void WireDoors() {
  for (RovaSlidingDoor* door : All<RovaSlidingDoor>()) {
    // Replaces the clip of every sliding door. The source is only adjusted where the door already
    // has one; none is added here.
    door->doorSound = SceneSounds::Clip(SoundGenerator::kDoor);
    if (auto* source = door->gameObject().GetComponent<AudioSource>()) {
      source->spatialBlend = 1.0f;
      source->maxDistance = 30.0f;
    }
  }
}

void WireOffice() {
  if (GameObject* canvas = Named(OfficeComputerGui::kCanvas)) {
    // One source on the canvas serves all its buttons, so a click sounds from here even if the
    // button hides itself.
    GameObject& clicker = CreateGameObject("ComputerClicks", &canvas->transform());
    AudioSource& source = clicker.AddComponent<AudioSource>();
    Ref<AudioSource> s(source);
    auto click = SceneSounds::Clip(SceneSounds::kComputerClick);
    // The true includes hidden buttons, so pages that are closed now click as well once opened.
    // Buttons created after this get no click.
    for (Button* button : canvas->GetComponentsInChildren<Button>(true)) {
      button->onClick.AddListener([s, click] {
        // A button may switch the whole canvas off before this listener runs; the click is then
        // left out.
        if (s && s->isActiveAndEnabled()) s->PlayOneShot(click, 0.8f);
      });
    }
  }
  for (EmailsHandler* mail : All<EmailsHandler>()) {
    Ref<EmailsHandler> m(*mail);
    SoundCue& cue = Cue(mail->gameObject(), "Mail", SoundCue::When::Rises,
                        One(SceneSounds::kMailArrived), "mail arrives", 0.8f, false);
    // The cue is of the kind Rises, so a new letter counts and a letter leaving the list, which
    // lowers the number, does not.
    cue.value = [m] {
      if (!m || !m->newMessagesContainer) return 0.0;
      // The unread letters shown in the new-messages list.
      double count = 0.0;
      const Transform& list = m->newMessagesContainer->transform();
      for (int i = 0; i < list.childCount(); ++i) {
        // Counts each letter's own switch, not whether it can be seen. Closing the page would
        // otherwise drop the count to 0, and opening it again would look like new mail.
        if (list.GetChild(i).gameObject().activeSelf()) count += 1.0;
      }
      return count;
    };
  }
  for (ComputersManager* computer : All<ComputersManager>()) {
    Ref<ComputersManager> c(*computer);
    SoundCue& cue = Cue(computer->gameObject(), "Notification", SoundCue::When::BecomesTrue,
                        One(SceneSounds::kNotification), "a notification", 0.8f, false);
    cue.condition = [c] {
      // Again the icon's own switch, so hiding and showing a parent of the icon is not taken for a
      // new notification.
      return c && c->newNotification_icon && c->newNotification_icon->gameObject().activeSelf();
    };
  }
}

void WireRewards() {
  GameManager* gm = nullptr;
  for (GameManager* found : All<GameManager>()) gm = found;
  // Without a GameManager nothing below is wired, the fanfare included.
  if (gm == nullptr) return;
  Ref<GameManager> g(*gm);
  SoundCue& coins = Cue(gm->gameObject(), "Coins", SoundCue::When::Rises, One(SceneSounds::kCoins),
                        "coins", 0.8f, false);
  // The amount is read back from the label, so the sound follows what the player sees: 1,250 to
  // 1,300 is a rise, while spending only lowers it. A lost manager reads 0, which can never be a
  // rise.
  coins.value = [g] { return g ? NumberOn(g->coinText) : 0.0; };
  SoundCue& diamonds = Cue(gm->gameObject(), "Diamonds", SoundCue::When::Rises,
                           One(SceneSounds::kDiamonds), "diamonds", 0.8f, false);
  diamonds.value = [g] { return g ? NumberOn(g->diamondText) : 0.0; };
  for (Complete* complete : All<Complete>()) {
    Ref<Complete> c(*complete);
    SoundCue& fanfare = Cue(complete->gameObject(), "Fanfare", SoundCue::When::BecomesTrue,
                            One(SceneSounds::kFanfare), "fanfare: level complete", 1.0f, false);
    // Waits for the panel to be visible, parents included, so the fanfare comes with the panel and
    // not with the task's end.
    fanfare.condition = [c] { return c && Shown(c->Complete_Penal); };
  }
}

void BuildCaptions() {
  GameObject& canvas = UiBuilder::MakeCanvas(PlaySceneSounds::kCaptionsCanvas, 40);
  SoundCaptions& captions = canvas.AddComponent<SoundCaptions>();
  struct EdgePlace {
    const char* name;
    UiPlace place;
    TextAnchor anchor;
  };
  // Offsets point inwards from the named edge, hence the negative ones at the right and the top.
  const EdgePlace places[] = {
      {"Left", UiPlace::At({0.0f, 0.5f}, {24.0f, 0.0f}, {560.0f, 110.0f}), TextAnchor::MiddleLeft},
      {"Right", UiPlace::At({1.0f, 0.5f}, {-24.0f, 0.0f}, {560.0f, 110.0f}),
       TextAnchor::MiddleRight},
      {"Top", UiPlace::At({0.5f, 1.0f}, {0.0f, -215.0f}, {640.0f, 110.0f}),
       TextAnchor::MiddleCenter},
      {"Bottom", UiPlace::At({0.5f, 0.0f}, {0.0f, 200.0f}, {640.0f, 110.0f}),
       TextAnchor::MiddleCenter},
  };
  // The position in places becomes the index in both labels and panels, so the order Left, Right,
  // Top, Bottom has to stay in step with how SoundCaptions uses those arrays.
  for (std::size_t e = 0; e < 4; ++e) {
    Image& back = UiBuilder::Picture(canvas.transform(), places[e].name, places[e].place,
                                     UiStyle::kDim, "", false);
    Text& label = UiBuilder::Label(back.transform(), "Caption", "", UiPlace::Fill(12.0f),
                                   UiStyle::kSmallFont, places[e].anchor, UiStyle::kTextLight);
    captions.labels[e] = label;
    captions.panels[e] = back.gameObject();
    // Panels start hidden, or four empty dim boxes would stand on the screen before the first
    // caption.
    back.gameObject().SetActive(false);
  }
}

}  // namespace

// Call it once per scene, after its objects are built. Nothing here looks for cues, listeners or a
// wrapped player template from an earlier call, so a second one would double them. The steps do
// not rely on each other's order: WirePickups tells animals apart by their component, not by what
// WireAnimals has already done.
void PlaySceneSounds::Wire() {
  WireFootsteps();
  WireAnimals();
  WirePickups();
  WireWashing();
  WireCare();
  WireVehicles();
  WireDoors();
  WireOffice();
  WireRewards();
  BuildCaptions();
}

}  // namespace shelter
