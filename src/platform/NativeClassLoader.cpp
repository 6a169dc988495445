/*
 * Keeps a table from name to pointer; registering a second class under the same name replaces the
 * first for later lookups.
 */
#include "platform/NativeClassLoader.h"

#include "platform/Log.h"

namespace platform {

void NativeClassLoader::Register(NativeClass& nativeClass) {
  classes_[nativeClass.name()] = &nativeClass;
}

NativeClass* NativeClassLoader::Find(std::string_view qualifiedName) const {
  if (auto it = classes_.find(qualifiedName); it != classes_.end()) return it->second;
  Log::Errorf("native class '{}' not found", qualifiedName);
  return nullptr;
}

}  // namespace platform
