// The permission vocabulary of every command group: per command one allow and one deny
// permission, and the group's default set. Compiled in; nothing consults it once the context is
// built (the grant table alone decides calls), so it never changes the outcome of a command.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "context/scope_value.h"

namespace quorpel::context {

inline constexpr std::string_view kDefaultSet = "default";
inline constexpr std::string_view kDefaultUrlsPermission = "allow-default-urls";

struct PermissionSet {
  std::string identifier;
  std::string second_text;           // unused: always empty
  std::vector<std::string> members;  // allow permissions, or "<manifest>:default" references in the core's
};

struct Permission {
  std::string identifier;
  std::vector<std::string> commands_allow;
  std::vector<std::string> commands_deny;
  std::optional<ScopeList> scope_allow;
  std::optional<ScopeList> scope_deny;
};

struct PermissionManifest {
  std::optional<PermissionSet> default_set;
  std::optional<ScopeValue> scope_value;
  std::map<std::string, Permission> permissions;  // by identifier, byte order
  std::map<std::string, PermissionSet> permission_sets;
};

using ManifestTable = std::map<std::string, PermissionManifest>;  // by manifest name, byte order

ManifestTable build_manifest_table();

}  // namespace quorpel::context
