// The tagged values in which scopes and manifest scope entries hold their entries.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace quorpel::context {

struct ScopeValue;
using ScopeList = std::vector<ScopeValue>;
using ScopeMap = std::map<std::string, ScopeValue, std::less<>>;  // ordered by key

struct ScopeValue {
  std::variant<std::monostate, bool, std::int64_t, double, std::string, ScopeList, ScopeMap> value;

  const std::string* text() const { return std::get_if<std::string>(&value); }
  const bool* flag() const { return std::get_if<bool>(&value); }
  const ScopeMap* map() const { return std::get_if<ScopeMap>(&value); }
};

// A map with one text entry: the form of every URL entry this program holds.
inline ScopeValue scope_entry(std::string key, std::string text) {
  ScopeMap map;
  map.emplace(std::move(key), ScopeValue{std::move(text)});
  return ScopeValue{std::move(map)};
}

}  // namespace quorpel::context
