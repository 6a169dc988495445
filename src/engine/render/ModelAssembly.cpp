/*
 * Builds animals and people as lists of scaled shapes, posed by matrices alone. ModelPose reduces
 * animator parameters or a clip name to four flags; Append matches the model's name to a body
 * plan, whose function writes its shapes through a PartWriter into the caller's list. Joints chain
 * by multiplication, root to torso to head to ear, so turning one carries what hangs on it, while
 * scale enters only at the final shape and never reaches a child joint. Movement is a sine of the
 * time passed in, and nothing is kept between calls.
 */
#include "engine/render/ModelAssembly.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <string_view>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/TextMatch.h"

namespace engine {
namespace {

bool Parameter(const Animator& animator, std::string_view name) {
  // Models are posed for any animator; only declared parameters are read, so an animator of
  // another kind (a door, a van) never warns about animal parameters.
  return animator.HasParameter(name) && animator.GetBool(name);
}

glm::mat4 Pitch(float degrees) {  // about x; positive tips the front (+z) down
  return glm::rotate(glm::mat4(1.0f), glm::radians(degrees), glm::vec3(1, 0, 0));
}
glm::mat4 Yaw(float degrees) {
  return glm::rotate(glm::mat4(1.0f), glm::radians(degrees), glm::vec3(0, 1, 0));
}
glm::mat4 Move(glm::vec3 offset) { return glm::translate(glm::mat4(1.0f), offset); }

// Adds parts in the frame of a joint.
class PartWriter {
 public:
  PartWriter(const SceneDrawItem& style, const glm::vec4& color, std::vector<SceneDrawItem>& out)
      : style_(style), color_(color), out_(out) {}

  // A shape of `size` (metres) centred at `centre` in the joint's frame, `shade` times the colour.
  void Part(const glm::mat4& joint, MeshKind mesh, glm::vec3 centre, glm::vec3 size,
            float shade = 1.0f) {
    SceneDrawItem item = style_;
    item.mesh = mesh;
    // Capsules and cylinders are 2 m tall as made; size.y is the length wanted.
    const glm::vec3 meshSize = (mesh == MeshKind::Capsule || mesh == MeshKind::Cylinder)
                                   ? size * glm::vec3(1, 0.5f, 1)
                                   : size;
    // Scale applies first, then the offset, then the joint, so `centre` stays in metres whatever
    // the size.
    item.model = joint * Move(centre) * glm::scale(glm::mat4(1.0f), meshSize);
    // Shade darkens the colour alone; alpha passes through, so a translucent model stays evenly
    // translucent.
    item.color = glm::vec4(glm::vec3(color_) * shade, color_.w);
    out_.push_back(item);
  }
  void Dark(const glm::mat4& joint, MeshKind mesh, glm::vec3 centre, glm::vec3 size) {
    // Part reads color_, so it is swapped for near-black and put back; the alpha is kept for the
    // same fade as the body.
    const glm::vec4 saved = color_;
    color_ = {0.08f, 0.07f, 0.07f, saved.w};
    Part(joint, mesh, centre, size);
    color_ = saved;
  }

 private:
  // Held by reference: the style must outlive the writer and must not be an element of the output
  // list, which may reallocate as parts are added.
  const SceneDrawItem& style_;
  glm::vec4 color_;
  std::vector<SceneDrawItem>& out_;
};

// The four-legged body plan shared by dogs and cats, in metres at the dog's size.
struct Quadruped {
  glm::vec3 body{0.32f, 0.30f, 0.68f};
  // Doubles as the leg length, so feet reach the root's ground level when standing.
  float hipHeight = 0.36f;
  float hipSpread = 0.10f;
  float hipReach = 0.24f;
  float legWidth = 0.11f;
  glm::vec3 head{0.26f, 0.24f, 0.28f};
  glm::vec3 snout{0.14f, 0.11f, 0.15f};
  glm::vec3 ear{0.07f, 0.13f, 0.05f};
  float earTilt = 0.0f;  // degrees outwards
  glm::vec3 tail{0.05f, 0.30f, 0.05f};
  float tailPitch = -40.0f;  // from straight back, negative raises it
};

void AppendQuadruped(const Quadruped& plan, const glm::mat4& root, const ModelPose& pose,
                     float time, PartWriter& parts) {
  // 9 radians a second is about 1.4 strides a second; the bob takes the absolute value, so the
  // body rises twice per stride.
  const float stride = pose.walking && !pose.carried ? std::sin(time * 9.0f) : 0.0f;
  const float bob = pose.walking ? 0.015f * std::abs(std::sin(time * 9.0f)) : 0.0f;
  const float sway = pose.carried ? 6.0f * std::sin(time * 2.0f) : 0.0f;
  const float rearHipZ = -plan.hipReach;

  // Sitting turns everything but the hind legs up about the hind hips.
  const glm::vec3 rearHip{0.0f, plan.hipHeight, rearHipZ};
  glm::mat4 torso = root * Move({0, bob, 0}) *
                    glm::rotate(glm::mat4(1.0f), glm::radians(sway), glm::vec3(0, 0, 1));
  if (pose.sitting) {
    // Moves the hind hip to the origin, tilts, and puts it back 0.14 m lower. The hind legs below
    // repeat that 0.14, and the front legs cancel the 32 degrees, so change them together.
    torso = torso * Move(rearHip + glm::vec3(0, -0.14f, 0)) * Pitch(-32.0f) * Move(-rearHip);
  }
  // For the dog 0.36 + 0.09 = 0.45, so the body spans 0.30 to 0.60 and the hips lie just inside
  // it.
  const float bodyY = plan.hipHeight + plan.body.y * 0.3f;
  parts.Part(torso, MeshKind::RoundedBox, {0, bodyY, 0}, plan.body);

  // Head on a neck joint at the front top of the body; eating lowers it to the bowl.
  const glm::vec3 neck{0.0f, bodyY + plan.body.y * 0.35f, plan.body.z * 0.5f};
  // Eating wins over sitting. The 20 degrees offset most of the torso's 32, leaving a sitting
  // animal's nose 12 degrees up.
  glm::mat4 head = torso * Move(neck) * Pitch(pose.eating ? 55.0f : (pose.sitting ? 20.0f : 0.0f));
  if (!pose.eating && !pose.carried) head = head * Yaw(4.0f * std::sin(time * 0.7f));
  const glm::vec3 headCentre{0, plan.head.y * 0.45f, plan.head.z * 0.25f};
  parts.Part(head, MeshKind::RoundedBox, headCentre, plan.head);
  // The snout's back fifth is sunk into the head, so no gap shows; the nose is centred on the
  // snout's front face.
  parts.Part(
      head, MeshKind::RoundedBox,
      headCentre + glm::vec3(0, -plan.head.y * 0.15f, plan.head.z * 0.5f + plan.snout.z * 0.3f),
      plan.snout, 0.92f);
  parts.Dark(
      head, MeshKind::Sphere,
      headCentre + glm::vec3(0, -plan.head.y * 0.05f, plan.head.z * 0.5f + plan.snout.z * 0.8f),
      glm::vec3(plan.snout.x * 0.45f));
  for (float side : {-1.0f, 1.0f}) {
    parts.Dark(head, MeshKind::Sphere,
               headCentre +
                   glm::vec3(side * plan.head.x * 0.28f, plan.head.y * 0.15f, plan.head.z * 0.49f),
               glm::vec3(plan.head.x * 0.13f));
    // The tilt takes the opposite sign of the side, so both ears lean outwards; the pivot is on
    // the head's top, with a tenth of the ear below it.
    const glm::mat4 ear =
        head *
        Move(headCentre +
             glm::vec3(side * plan.head.x * 0.32f, plan.head.y * 0.5f, -plan.head.z * 0.1f)) *
        glm::rotate(glm::mat4(1.0f), glm::radians(-side * plan.earTilt), glm::vec3(0, 0, 1));
    parts.Part(ear, MeshKind::RoundedBox, {0, plan.ear.y * 0.4f, 0}, plan.ear, 0.7f);
  }

  // Tail at the back, wagging.
  const glm::mat4 tail = torso * Move({0, bodyY + plan.body.y * 0.3f, -plan.body.z * 0.5f}) *
                         Yaw(18.0f * std::sin(time * 7.0f)) * Pitch(plan.tailPitch + 90.0f);
  parts.Part(tail, MeshKind::Capsule, {0, -plan.tail.y * 0.5f, 0}, plan.tail, 0.85f);

  // Legs: diagonal pairs swing together when walking; hanging when carried.
  const float legLength = plan.hipHeight;
  for (float side : {-1.0f, 1.0f}) {
    for (float end : {1.0f, -1.0f}) {
      const bool front = end > 0.0f;
      const glm::vec3 hip{side * plan.hipSpread, plan.hipHeight, end * plan.hipReach};
      // Front and hind legs on opposite sides share a sign: (+1, +1) and (-1, -1) get stride, the
      // other two its negative.
      const float phase = (side * end > 0.0f) ? stride : -stride;
      float swing = 28.0f * phase;
      // Replaces the walking swing: front feet go forward and hind feet back, as a negative pitch
      // moves a hanging foot towards +z.
      if (pose.carried) swing = front ? -25.0f : 25.0f;
      glm::mat4 joint;
      if (front) {
        // Front legs hang from the torso; while sitting they stand straight on the floor.
        joint = torso * Move(hip) * Pitch(swing + (pose.sitting ? 32.0f : 0.0f));
      } else {
        // Hung on the root, not the torso, so sitting's tilt does not turn the hind legs; the bob
        // has to be added here by hand. At -80 degrees they point forward, nearly flat.
        joint = root * Move(hip + glm::vec3(0, pose.sitting ? -0.14f : bob, 0)) *
                Pitch(pose.sitting ? -80.0f : swing);
      }
      parts.Part(joint, MeshKind::Capsule, {0, -legLength * 0.5f, 0},
                 {plan.legWidth, legLength + plan.legWidth * 0.5f, plan.legWidth}, 0.9f);
    }
  }
}

void AppendPerson(const glm::mat4& root, const ModelPose& pose, float time, PartWriter& parts) {
  const float stride = pose.walking ? std::sin(time * 7.0f) : 0.0f;
  // Standing hips are one 0.9 m leg above the ground; seated, the legs turn level and the hips
  // drop to 0.5.
  const float hipY = pose.sitting ? 0.5f : 0.9f;
  const glm::mat4 hips = root * Move({0, hipY, 0});
  parts.Part(hips, MeshKind::Capsule, {0, 0.35f, 0}, {0.42f, 0.75f, 0.26f});
  parts.Part(hips, MeshKind::Sphere, {0, 0.9f, 0}, glm::vec3(0.25f), 1.0f);
  // About 0.124 m from the head's centre, on the surface of its 0.125 m radius, so half of each
  // eye shows.
  parts.Dark(hips, MeshKind::Sphere, {0.05f, 0.93f, 0.11f}, glm::vec3(0.035f));
  parts.Dark(hips, MeshKind::Sphere, {-0.05f, 0.93f, 0.11f}, glm::vec3(0.035f));
  for (float side : {-1.0f, 1.0f}) {
    const glm::mat4 leg =
        hips * Move({side * 0.11f, 0, 0}) * Pitch(pose.sitting ? -90.0f : 30.0f * side * stride);
    parts.Part(leg, MeshKind::Capsule, {0, -0.45f, 0}, {0.15f, 0.9f, 0.15f}, 0.55f);
    // Opposite sign to the leg on the same side, so arms counter the stride.
    const glm::mat4 arm = hips * Move({side * 0.27f, 0.65f, 0}) * Pitch(-30.0f * side * stride);
    parts.Part(arm, MeshKind::Capsule, {0, -0.3f, 0}, {0.11f, 0.62f, 0.11f}, 0.9f);
  }
}

}  // namespace

ModelPose ModelPose::From(const Animator* animator, const Animation* animation) {
  ModelPose pose;
  if (animator != nullptr) {
    pose.walking = Parameter(*animator, "CanWalk");
    pose.sitting = Parameter(*animator, "CanSit");
    pose.eating = Parameter(*animator, "CanEat");
    pose.carried = Parameter(*animator, "PickedUp");
    // An animator with no flag set falls through to the clip player; `carried` can come only from
    // the animator.
    if (pose.walking || pose.sitting || pose.eating || pose.carried) return pose;
  }
  if (animation != nullptr && animation->isPlaying()) {
    const std::string& clip = animation->currentClip();
    pose.walking = ContainsIgnoringCase(clip, "walk") || ContainsIgnoringCase(clip, "run");
    pose.sitting = ContainsIgnoringCase(clip, "sit");
    pose.eating = ContainsIgnoringCase(clip, "eat") || ContainsIgnoringCase(clip, "drink");
  }
  return pose;
}

ModelPose ModelPose::Of(const GameObject& object) {
  for (const Transform* t = &object.transform(); t != nullptr; t = t->parent()) {
    const GameObject& owner = t->gameObject();
    const auto* animator = owner.GetComponent<Animator>();
    const auto* animation = owner.GetComponent<Animation>();
    // The nearest owner of either component decides, even if it yields no flag; ancestors above it
    // are not consulted.
    if (animator != nullptr || animation != nullptr) return From(animator, animation);
  }
  return {};
}

void ModelAssembly::Append(const std::string& name, const glm::mat4& root, const glm::vec4& color,
                           const ModelPose& pose, float time, const SceneDrawItem& style,
                           std::vector<SceneDrawItem>& out) {
  PartWriter parts(style, color, out);
  // Tested in order, so a name containing both "dog" and "cat" becomes a dog.
  if (ContainsIgnoringCase(name, "dog") || ContainsIgnoringCase(name, "puppy")) {
    AppendQuadruped(Quadruped{}, root, pose, time, parts);
  } else if (ContainsIgnoringCase(name, "cat") || ContainsIgnoringCase(name, "kitten")) {
    // Overrides the dog's sizes; the pose angles and the 0.14 m sitting drop are shared, so a
    // seated cat's hind hips are at 0.10 m against the dog's 0.22.
    Quadruped cat;
    cat.body = {0.22f, 0.22f, 0.50f};
    cat.hipHeight = 0.24f;
    cat.hipSpread = 0.07f;
    cat.hipReach = 0.18f;
    cat.legWidth = 0.075f;
    cat.head = {0.20f, 0.18f, 0.19f};
    cat.snout = {0.09f, 0.07f, 0.06f};
    cat.ear = {0.07f, 0.09f, 0.03f};
    cat.earTilt = 12.0f;
    cat.tail = {0.045f, 0.42f, 0.045f};
    cat.tailPitch = -75.0f;
    AppendQuadruped(cat, root, pose, time, parts);
  } else if (ContainsIgnoringCase(name, "person") || ContainsIgnoringCase(name, "human")) {
    AppendPerson(root, pose, time, parts);
  }
  // Anything else (a vehicle's model) has primitive stand-ins of its own in the scene.
}

}  // namespace engine
