/*
 * Turns a model name into a shared, cached model. Get looks in the map first and goes to
 * ModelLoader only on a miss, then stores whatever came back, a nullptr included. Preload is Get
 * over a list with the results dropped.
 */
#include "engine/model/ModelLibrary.h"

#include <algorithm>

#include "engine/model/ModelLoader.h"
#include "platform/Log.h"

namespace engine {
namespace {

// With '.', '/' and '\\' refused, the name cannot point outside the directory once Get joins it
// into a path.
bool PlainName(std::string_view name) {
  return !name.empty() && name.size() <= 64 && std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-';
  });
}

}  // namespace

std::shared_ptr<const ModelData> ModelLibrary::Get(std::string_view name) {
  if (auto it = models_.find(std::string(name)); it != models_.end()) return it->second;
  std::shared_ptr<const ModelData> model;
  if (!PlainName(name)) {
    platform::Log::Warningf("Models: '{}' is not a model name; drawing its stand-in", name);
  } else {
    const std::string path = directory_ + "/" + std::string(name) + ".glb";
    ModelLoadResult result = ModelLoader::LoadFile(path);
    if (result.model == nullptr) {
      platform::Log::Warningf("Models: {}: {}; drawing its stand-in", path, result.error);
    }
    model = std::move(result.model);
  }
  // Reached on failure too: the stored nullptr is what stops a second read and a second warning.
  models_.emplace(std::string(name), model);
  return model;
}

void ModelLibrary::Preload(const std::vector<std::string>& names) {
  for (const std::string& name : names) Get(name);
}

std::size_t ModelLibrary::loadedCount() const {
  return static_cast<std::size_t>(std::count_if(
      models_.begin(), models_.end(), [](const auto& entry) { return entry.second != nullptr; }));
}

}  // namespace engine
