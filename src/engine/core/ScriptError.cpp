/*
 * Demangles a type's name through the C++ ABI, keeps the raw name if that fails, then strips the
 * leading namespaces.
 */
#include "engine/core/ScriptError.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine {

std::string ReadableTypeName(const std::type_info& type) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  std::string name = status == 0 && demangled ? demangled.get() : type.name();
  // Drop namespaces and template arguments' namespaces at the front: "shelter::GameManager".
  const auto templateStart = name.find('<');
  // Searching back from the first '<' leaves the arguments whole: "a::Box<b::Item>" becomes
  // "Box<b::Item>".
  const auto lastColon = name.rfind("::", templateStart);
  if (lastColon != std::string::npos) name.erase(0, lastColon + 2);
  return name;
}

}  // namespace engine
