/*
 * Keeps one process-wide map from name to asset; Register and Load turn their type parameter into
 * a runtime tag that is stored beside an untyped pointer.
 */
#include "engine/core/Resources.h"

#include <map>

namespace engine {
namespace {

struct Entry {
  std::type_index type;
  std::shared_ptr<void> asset;
};

std::map<std::string, Entry, std::less<>>& Registry() {
  static std::map<std::string, Entry, std::less<>> registry;
  return registry;
}

}  // namespace

void Resources::Put(const std::string& name, std::type_index type, std::shared_ptr<void> asset) {
  Registry().insert_or_assign(name, Entry{type, std::move(asset)});
}

std::shared_ptr<void> Resources::Get(std::string_view name, std::type_index type) {
  auto& registry = Registry();
  auto it = registry.find(name);
  // The type must match exactly: an asset registered as a derived type reads as nullptr when asked
  // for by its base, which keeps Load's static cast valid.
  if (it == registry.end() || it->second.type != type) return nullptr;
  return it->second.asset;
}

void Resources::Unregister(std::string_view name) {
  auto& registry = Registry();
  if (auto it = registry.find(name); it != registry.end()) registry.erase(it);
}

void Resources::Clear() { Registry().clear(); }

}  // namespace engine
