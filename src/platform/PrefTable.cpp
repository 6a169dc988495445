/*
 * Looks entries up by key and tells the caller whether a write changed anything. Both setters go
 * through FindOrAdd and then compare type and value, while Put overwrites without comparing.
 */
#include "platform/PrefTable.h"

#include <utility>

namespace platform {

const PrefValue* PrefTable::Find(std::string_view key) const {
  auto it = entries_.find(key);
  return it == entries_.end() ? nullptr : &it->second;
}

int PrefTable::GetInt(std::string_view key) const {
  const PrefValue* value = Find(key);
  return value != nullptr && value->kind == PrefKind::Int ? value->intValue : 0;
}

std::string PrefTable::GetString(std::string_view key) const {
  const PrefValue* value = Find(key);
  return value != nullptr && value->kind == PrefKind::String ? value->text : std::string();
}

PrefTable::Map::iterator PrefTable::FindOrAdd(std::string_view key, bool& added) {
  auto it = entries_.find(key);
  added = it == entries_.end();
  // The key is copied into a string only here, when it is new.
  if (added) it = entries_.emplace(std::string(key), PrefValue{}).first;
  return it;
}

const std::string* PrefTable::SetInt(std::string_view key, int value) {
  bool added = false;
  auto it = FindOrAdd(key, added);
  PrefValue& entry = it->second;
  // A new entry already reads as Int 0, so without the added flag a first SetInt(key, 0) would
  // pass for no change and a store would never save the key.
  if (!added && entry.kind == PrefKind::Int && entry.intValue == value) return nullptr;
  entry.kind = PrefKind::Int;
  entry.intValue = value;
  // Dropping the old text keeps an Int entry's text empty after a change of type.
  entry.text.clear();
  return &it->first;
}

const std::string* PrefTable::SetString(std::string_view key, std::string_view value) {
  bool added = false;
  auto it = FindOrAdd(key, added);
  PrefValue& entry = it->second;
  if (!added && entry.kind == PrefKind::String && entry.text == value) return nullptr;
  entry.kind = PrefKind::String;
  entry.intValue = 0;
  entry.text.assign(value);
  return &it->first;
}

void PrefTable::Put(std::string key, PrefValue value) {
  entries_.insert_or_assign(std::move(key), std::move(value));
}

}  // namespace platform
