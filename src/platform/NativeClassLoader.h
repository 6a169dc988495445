// NativeClassLoader: finds native classes by their fully qualified name.
//
// Owns: the table of registered classes (not the classes: whoever registers one keeps it
// alive for as long as the loader may hand it out).
// Depends on: NativeClass, Log.
// Never: makes up a class. An unknown name logs an error and reads as nullptr, so the caller
// stops there, as on a phone whose native plug-in is missing.
// Design decision: a plain table filled at start-up by the program, so a test decides exactly
// which native class the game reaches (a recording double, or none).
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/NativeClass.h"

namespace platform {

class NativeClassLoader {
 public:
  void Register(NativeClass& nativeClass);
  NativeClass* Find(std::string_view qualifiedName) const;

 private:
  std::map<std::string, NativeClass*, std::less<>> classes_;
};

}  // namespace platform
