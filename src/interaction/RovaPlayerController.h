// RovaPlayerController: the player's body - first-person walking and looking from the touch
// controls, the keyboard and the mouse, and the docking move into a seat and back out.
//
// Who calls it: the engine (Update); RovaInteractionManagerScript (DockPlayer, UnDockPlayer,
// IsDockMoveRunning, zoom); RovaSaveLoadManager and RovaCore (Teleport).
// Depends on: the engine's FirstPersonController and CharacterMover on the same object (it
// feeds their input each frame), RovaInputManager (axes and buttons), the player camera.
// Never: walks while the kit is in its menu, the player examines a held object, or a dock
// holds the player; never moves the body through walls on its own (walking is the mover's).
// Design decision: docking switches the walker off and eases the body and the view along one
// curve (smooth) or sets them at once; the seated player may look around within the dock's
// view limits about the direction of its focus point, and undocking returns to the pose the
// player left, so standing up never lands inside the desk.
#pragma once

#include "engine/Engine.h"
#include "engine/core/Camera.h"

namespace engine {
class FirstPersonController;
}

namespace shelter {

class RovaPlayerController : public Component {
 public:
  Ref<Camera> playerCamera;
  Ref<Transform> objectPickupLocation;     // where a held object sits, under the camera
  Ref<Transform> objectInventoryLocation;  // where stowed objects wait, hidden
  float eyeHeight = 1.6f;                  // the camera above the feet
  float lookSpeedTouch = 1.0f;             // scale of the look area's axes
  float lookSpeedMouse = 1.0f;             // scale of the captured mouse's axes
  float dockMoveTime = 0.8f;               // seconds of game time for a smooth move
  float normalFieldOfView = 60.0f;
  float zoomedFieldOfView = 30.0f;
  float zoomSpeed = 120.0f;  // degrees of field of view per second

  void Awake() override;
  void Update() override;

  // The docking move (the interaction manager's three needs).
  void DockPlayer(const Transform& dockPoint, const Transform& focusPoint, Vector2 viewLimits,
                  bool smooth);
  void UnDockPlayer(bool smooth);
  bool IsDockMoveRunning() const { return moving_; }
  bool isDocked() const { return docked_; }

  // Puts the body at a pose at once (start points): its yaw is taken, its tilt left out.
  void Teleport(const Vector3& position, const Quaternion& rotation);

  float yaw() const;    // degrees, about +y
  float pitch() const;  // degrees, positive looks down

 private:
  struct Pose {
    Vector3 position{0.0f};
    float yaw = 0.0f;
    float pitch = 0.0f;
  };

  void Walk();
  void LookWhileDocked();
  void AdvanceMove(float dt);
  void ApplyPose(const Pose& pose);
  void SetWalking(bool on);
  void Zoom(float dt);
  Vector2 LookAxes() const;

  FirstPersonController* walker_ = nullptr;
  Pose from_;
  Pose to_;
  Pose beforeDock_;
  float moveTime_ = 0.0f;
  float moveDuration_ = 0.0f;
  float dockYaw_ = 0.0f;  // the view's centre while seated
  float dockPitch_ = 0.0f;
  Vector2 viewLimits_{0.0f};
  Vector2 lookOffset_{0.0f};  // seated: how far the player looked away from the focus
  bool moving_ = false;
  bool docked_ = false;  // in the seat or on the way there
  bool undocking_ = false;
};

}  // namespace shelter
