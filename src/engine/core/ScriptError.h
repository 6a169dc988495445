// ScriptError: the failures a game callback may raise and the engine catches.
//
// Owns: MissingReference (an empty Ref was used), IndexOutOfRange (a checked index into a
// scene array), RunawayError (a chain of deferred calls or routine steps that never yields).
// Depends on: nothing.
// Never: is thrown for corrupt engine state; that is fatal and is not caught.
// Design decision: every callback boundary (lifecycle hooks, handlers, routine steps, deferred
// calls, triggers, tween completions) catches these, logs one line naming the component and
// the callback, and goes on, so game code never writes a null check by hand. The cost is that
// a fault is easy to overlook, so the line is logged at error level.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <typeinfo>

namespace engine {

class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class MissingReference : public ScriptError {
 public:
  explicit MissingReference(const std::string& typeName)
      : ScriptError("missing reference to " + typeName) {}
};

class IndexOutOfRange : public ScriptError {
 public:
  IndexOutOfRange(long long index, std::size_t size)
      : ScriptError("index " + std::to_string(index) + " out of range (size " +
                    std::to_string(size) + ")") {}
};

class RunawayError : public ScriptError {
 public:
  using ScriptError::ScriptError;
};

// "GameManager" for shelter::GameManager: the readable name of a type for log lines.
std::string ReadableTypeName(const std::type_info& type);

template <typename T>
const std::string& TypeName() {
  static const std::string name = ReadableTypeName(typeid(T));
  return name;
}

}  // namespace engine
