/*
 * Builds the permission manifests: one per built-in group and one for the opener. Each holds an
 * allow and a deny permission per command, plus a default set of the allow permissions marked as
 * default. A core manifest has only a default set, and that set references each group's default
 * set. The opener also gets a scope-only permission that lists the default URL patterns.
 */
#include "context/manifests.h"

#include <algorithm>

#include "context/command_groups.h"

namespace quorpel::context {
namespace {

// The addresses the open-URL group would open by default; the program's grant narrows this to
// https only (see grants.cpp).
constexpr std::string_view kDefaultUrlPatterns[] = {"mailto:*", "tel:*", "http://*", "https://*"};

PermissionManifest group_manifest(const CommandGroup& group) {
  PermissionManifest manifest;
  PermissionSet defaults{std::string(kDefaultSet), {}, {}};
  for (const GroupCommand& command : group.commands) {
    const std::string allow = permission_identifier("allow", command.name);
    const std::string deny = permission_identifier("deny", command.name);
    manifest.permissions.emplace(allow, Permission{allow, {std::string(command.name)}, {}, std::nullopt, std::nullopt});
    manifest.permissions.emplace(deny, Permission{deny, {}, {std::string(command.name)}, std::nullopt, std::nullopt});
    if (command.in_default_set) defaults.members.push_back(allow);
  }
  // The sort puts the default set's identifiers in byte order, whatever order the group declares
  // its commands in.
  std::sort(defaults.members.begin(), defaults.members.end());
  manifest.default_set = std::move(defaults);
  return manifest;
}

}  // namespace

ManifestTable build_manifest_table() {
  ManifestTable table;

  PermissionManifest core;
  PermissionSet core_defaults{std::string(kDefaultSet), {}, {}};
  for (const CommandGroup& group : builtin_groups()) {
    // These references keep the order of builtin_groups and are never sorted.
    core_defaults.members.push_back(std::string(group.manifest) + ":" + std::string(kDefaultSet));
    table.emplace(std::string(group.manifest), group_manifest(group));
  }
  core.default_set = std::move(core_defaults);
  table.emplace(std::string(kCoreManifest), std::move(core));

  PermissionManifest opener = group_manifest(opener_group());
  ScopeList urls;
  for (std::string_view pattern : kDefaultUrlPatterns) urls.push_back(scope_entry("url", std::string(pattern)));
  opener.permissions.emplace(std::string(kDefaultUrlsPermission),
                             Permission{std::string(kDefaultUrlsPermission), {}, {}, std::move(urls), std::nullopt});
  // This is appended after group_manifest sorted the set, so it stays last. group_manifest always
  // fills default_set, which makes this dereference hold.
  opener.default_set->members.push_back(std::string(kDefaultUrlsPermission));
  table.emplace(std::string(opener_group().manifest), std::move(opener));
  return table;
}

}  // namespace quorpel::context
