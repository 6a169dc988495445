// Animator: an object's animation controller, seen by game code as named boolean parameters.
//
// Owns: the declared parameters ("CanWalk", "CanSit", "PickedUp", ...) and their values.
// Depends on: Component; the windowed renderer reads the parameters to pose the model.
// Never: creates a parameter on first use. A name that was not declared is a scene or code
// mistake: SetBool ignores it and GetBool reads false, with a warning naming the parameter.
// Design decision: parameters are declared by the scene (as a controller asset would list
// them) and kept in a short vector searched by name; an animal has five, so a search is a few
// string compares. The warning is logged once per animator and name, so a per-frame SetBool on
// a wrong name does not flood the log.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

struct AnimatorBool {
  std::string name;
  bool value = false;
};

class Animator : public Component {
 public:
  Animator() = default;
  // Declares these parameters, all false.
  Animator(std::initializer_list<std::string_view> boolParameters);

  void DeclareBool(std::string_view name, bool initial = false);
  bool HasParameter(std::string_view name) const;

  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;

  const std::vector<AnimatorBool>& parameters() const { return parameters_; }

 private:
  AnimatorBool* Find(std::string_view name);
  const AnimatorBool* Find(std::string_view name) const;
  void WarnUndeclared(std::string_view name, const char* operation) const;

  std::vector<AnimatorBool> parameters_;
  mutable std::vector<std::string> warned_;
};

}  // namespace engine
