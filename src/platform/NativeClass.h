// NativeClass: a class of the phone's native layer, reached by its fully qualified name,
// whose static operations the game calls by name, without arguments and without a result.
//
// Owns: the contract only. NativeWatchdog is the one native class this game uses; tests
// register a recording double under the same name.
// Depends on: nothing.
// Never: throws for an operation it does not have; it logs an error naming the class and the
// operation, as a failed native call on the phone would.
#pragma once

#include <string>
#include <string_view>

namespace platform {

class NativeClass {
 public:
  virtual ~NativeClass() = default;
  virtual const std::string& name() const = 0;
  virtual void CallStatic(std::string_view operation) = 0;
};

}  // namespace platform
