/*
 * Moves the player in one of three ways each frame: along a dock move, looking around from a seat,
 * or walking. Walking only hands input to the FirstPersonController, while docking switches that
 * walker off and writes the pose directly. A pose is the body's position and yaw plus the camera's
 * pitch. docked_ is set as soon as a dock move begins and cleared only when the undock move has
 * ended, so moving_ has to be tested first.
 */
#include "interaction/RovaPlayerController.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/FirstPersonController.h"
#include "engine/tween/Ease.h"
#include "interaction/RovaInputManager.h"
#include "interaction/RovaInteractionManagerScript.h"

namespace shelter {
namespace {

// The signed difference b - a of two headings, in (-180, 180].
float DeltaAngle(float a, float b) {
  // Gives the short way round: from 350 to 10, fmod leaves -340, and adding 360 gives 20.
  float d = std::fmod(b - a, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  if (d <= -180.0f) d += 360.0f;
  return d;
}

// Measured from +z towards +x, so the direction (1, 0, 0) is 90 degrees.
float Heading(const Vector3& direction) {
  return glm::degrees(std::atan2(direction.x, direction.z));
}

// The sign is turned because positive pitch looks down: a point 1 ahead and 1 below gives 45.
float Tilt(const Vector3& direction) {
  const float flat = std::sqrt(direction.x * direction.x + direction.z * direction.z);
  return -glm::degrees(std::atan2(direction.y, flat));
}

}  // namespace

void RovaPlayerController::Awake() {
  walker_ = GetComponent<FirstPersonController>();
  if (walker_ == nullptr) {
    platform::Log::Error("RovaPlayerController on '" + name() +
                         "' needs a FirstPersonController on the same object; add one");
  }
  // A camera set beforehand is kept; otherwise the children are searched, inactive ones included.
  if (!playerCamera) playerCamera = gameObject().GetComponentInChildren<Camera>(true);
  if (playerCamera) normalFieldOfView = playerCamera->fieldOfView;
}

float RovaPlayerController::yaw() const { return transform().eulerAngles().y; }

float RovaPlayerController::pitch() const {
  if (!playerCamera) return 0.0f;
  const float x = playerCamera->transform().localEulerAngles().x;
  // Brings 0 to 360 into a signed angle, so 350 becomes -10, a look slightly upwards. The pitch
  // easing and the view limits need the signed form.
  return x > 180.0f ? x - 360.0f : x;
}

// Touch and mouse are added together, each with its own scale, so either works without a mode
// switch.
Vector2 RovaPlayerController::LookAxes() const {
  RovaInputManager* input = RovaInputManager::Instance().get();
  if (input == nullptr) return Vector2(0.0f);
  return Vector2(input->GetAxis(eRovaInput::LOOK_X), input->GetAxis(eRovaInput::LOOK_Y)) *
             lookSpeedTouch +
         Vector2(input->GetAxis(eRovaInput::MOUSE_LOOK_X),
                 input->GetAxis(eRovaInput::MOUSE_LOOK_Y)) *
             lookSpeedMouse;
}

void RovaPlayerController::Update() {
  const auto dt = static_cast<float>(Time::deltaTime);
  if (moving_) {
    AdvanceMove(dt);
  } else if (docked_) {
    LookWhileDocked();
  } else {
    Walk();
  }
  Zoom(dt);
}

void RovaPlayerController::Walk() {
  if (walker_ == nullptr) return;
  RovaInputManager* input = RovaInputManager::Instance().get();
  const RovaInteractionManagerScript* manager = RovaInteractionManagerScript::Instance().get();
  // With no interaction manager in the scene, the player may walk.
  const bool free =
      manager == nullptr ||
      (manager->currentInteractionState == eInteractionState::FREE && !manager->examiningObject);
  if (input == nullptr || !free) {
    // The inputs are cleared, as the walker would otherwise go on with those of the last free
    // frame.
    walker_->moveInput = Vector2(0.0f);
    walker_->lookInput = Vector2(0.0f);
    walker_->runHeld = false;
    return;
  }
  walker_->moveInput =
      Vector2(input->GetAxis(eRovaInput::HORIZONTAL), input->GetAxis(eRovaInput::VERTICAL));
  walker_->lookInput = LookAxes();
  walker_->runHeld = input->GetButton(eRovaInput::RUN);
  walker_->crouchHeld = input->GetButton(eRovaInput::CROUCH);
  if (input->GetButtonDown(eRovaInput::JUMP)) walker_->Jump();
}

// Runs in every state, seated too. At 120 degrees a second, going from 60 to 30 takes a quarter of
// a second.
void RovaPlayerController::Zoom(float dt) {
  if (!playerCamera) return;
  const RovaInteractionManagerScript* manager = RovaInteractionManagerScript::Instance().get();
  const bool zoomed = manager != nullptr && manager->cameraZoomedIn;
  Camera& camera = *playerCamera;
  camera.fieldOfView = MoveTowards(camera.fieldOfView,
                                   zoomed ? zoomedFieldOfView : normalFieldOfView, zoomSpeed * dt);
}

void RovaPlayerController::SetWalking(bool on) {
  if (walker_ == nullptr) return;
  // Cleared in both directions, so the walker does not start again on old input.
  walker_->moveInput = walker_->lookInput = Vector2(0.0f);
  walker_->SetEnabled(on);
}

void RovaPlayerController::ApplyPose(const Pose& pose) {
  transform().SetPosition(pose.position);
  // The body takes only the yaw and the camera the pitch, which keeps the body upright.
  transform().SetRotation(EulerToQuaternion(Vector3(0.0f, pose.yaw, 0.0f)));
  if (playerCamera) {
    playerCamera->transform().localRotation = EulerToQuaternion(Vector3(pose.pitch, 0.0f, 0.0f));
  }
}

void RovaPlayerController::DockPlayer(const Transform& dockPoint, const Transform& focusPoint,
                                      Vector2 viewLimits, bool smooth) {
  // Saved only when not yet docked: moving from one seat straight to another keeps the pose the
  // player stood in.
  if (!docked_) beforeDock_ = {transform().position(), yaw(), pitch()};
  SetWalking(false);
  const Vector3 seat = dockPoint.position();
  const Vector3 eye = seat + Vector3(0.0f, eyeHeight, 0.0f);
  const Vector3 toFocus = focusPoint.position() - eye;
  // A focus point closer than 0.0001 to the eye gives no usable direction; the dock point's own
  // heading and a level view are used instead.
  dockYaw_ = glm::length(toFocus) > 1e-4f ? Heading(toFocus) : dockPoint.eulerAngles().y;
  dockPitch_ = glm::length(toFocus) > 1e-4f ? Tilt(toFocus) : 0.0f;
  // Negative limits would turn the clamp's range inside out.
  viewLimits_ = glm::abs(viewLimits);
  lookOffset_ = Vector2(0.0f);
  from_ = {transform().position(), yaw(), pitch()};
  to_ = {seat, dockYaw_, dockPitch_};
  docked_ = true;
  undocking_ = false;
  moveDuration_ = smooth ? dockMoveTime : 0.0f;
  moveTime_ = 0.0f;
  moving_ = true;
  // With a duration of 0 the step below counts as finished, so the whole move ends within this
  // call.
  if (!smooth) AdvanceMove(0.0f);
}

void RovaPlayerController::UnDockPlayer(bool smooth) {
  if (!docked_) return;
  // Starts from the present pose, so standing up halfway through the move in does not jump.
  from_ = {transform().position(), yaw(), pitch()};
  to_ = beforeDock_;
  undocking_ = true;
  moveDuration_ = smooth ? dockMoveTime : 0.0f;
  moveTime_ = 0.0f;
  moving_ = true;
  if (!smooth) AdvanceMove(0.0f);
}

void RovaPlayerController::AdvanceMove(float dt) {
  moveTime_ += dt;
  const float t = moveDuration_ > 0.0f ? Clamp01(moveTime_ / moveDuration_) : 1.0f;
  const float eased = EaseProgress(Ease::SineInOut, t);
  // Yaw goes by DeltaAngle so the view does not spin the long way round past 360; pitch is already
  // signed and can be blended directly.
  ApplyPose({from_.position + (to_.position - from_.position) * eased,
             from_.yaw + DeltaAngle(from_.yaw, to_.yaw) * eased,
             from_.pitch + (to_.pitch - from_.pitch) * eased});
  if (t < 1.0f) return;
  moving_ = false;
  // Only the way out gives control back to the walker; after arriving in the seat, docked_ stays
  // set and Update goes on to LookWhileDocked.
  if (undocking_) {
    undocking_ = false;
    docked_ = false;
    SetWalking(true);
  }
}

void RovaPlayerController::LookWhileDocked() {
  const Vector2 look = LookAxes();
  // As walking: a look input is a frame's movement, an angle, not a rate.
  const float turn = walker_ != nullptr ? walker_->lookDegrees : 2.0f;
  lookOffset_.x = Clamp(lookOffset_.x + look.x * turn, -viewLimits_.x, viewLimits_.x);
  // Subtracted because positive pitch looks down, while a positive look input means up.
  lookOffset_.y = Clamp(lookOffset_.y - look.y * turn, -viewLimits_.y, viewLimits_.y);
  ApplyPose({transform().position(), dockYaw_ + lookOffset_.x, dockPitch_ + lookOffset_.y});
}

// Leaves the camera's pitch and any dock state as they are.
void RovaPlayerController::Teleport(const Vector3& position, const Quaternion& rotation) {
  const float heading = QuaternionToEuler(rotation).y;
  transform().SetPosition(position);
  transform().SetRotation(EulerToQuaternion(Vector3(0.0f, heading, 0.0f)));
}

}  // namespace shelter
