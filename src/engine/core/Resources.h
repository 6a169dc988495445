// Resources: assets the game loads by name (Resources::Load<T>("StoreData")).
//
// Owns: a registry of named, typed assets, filled at start-up by the code that makes them
// (generated sounds, pictures, data assets).
// Never: loads files on its own; an unknown name, or a name registered with another type,
// reads as nullptr, and the caller decides what absence means.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

namespace engine {

class Resources {
 public:
  template <typename T>
  static void Register(const std::string& name, std::shared_ptr<T> asset) {
    Put(name, std::type_index(typeid(T)), std::move(asset));
  }
  template <typename T>
  static std::shared_ptr<T> Load(std::string_view name) {
    return std::static_pointer_cast<T>(Get(name, std::type_index(typeid(T))));
  }
  static void Unregister(std::string_view name);
  static void Clear();

 private:
  static void Put(const std::string& name, std::type_index type, std::shared_ptr<void> asset);
  static std::shared_ptr<void> Get(std::string_view name, std::type_index type);
};

}  // namespace engine
