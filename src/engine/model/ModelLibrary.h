// ModelLibrary: the models a drawn world shows, by name, each read once from
// `<directory>/<name>.glb` and shared by every object that shows it.
//
// Owns: the loaded models, and the names that failed (missing or damaged), so a bad file is
// read once and logged once - one warning line naming the file and what was wrong.
// Depends on: ModelLoader, platform Log.
// Never: is made by a headless run (only the windowed front end makes one), reads a name that
// is not a plain file name (letters, digits, '_' and '-'), or stops the game: a failed model is
// a nullptr and the caller draws its primitive stand-in.
// Design decision: loading happens on the first ask, on the drawing thread, or for a scene's
// whole list up front with Preload; the game's models are about 100 KB each and read in well
// under a millisecond, so no loading thread is needed.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/model/ModelData.h"

namespace engine {

class ModelLibrary {
 public:
  explicit ModelLibrary(std::string directory) : directory_(std::move(directory)) {}

  // The model, or nullptr when its file is missing or damaged (logged the first time).
  std::shared_ptr<const ModelData> Get(std::string_view name);
  // Reads each of `names` not read yet.
  void Preload(const std::vector<std::string>& names);

  const std::string& directory() const { return directory_; }
  std::size_t loadedCount() const;

 private:
  std::string directory_;
  std::unordered_map<std::string, std::shared_ptr<const ModelData>> models_;  // nullptr: failed
};

}  // namespace engine
