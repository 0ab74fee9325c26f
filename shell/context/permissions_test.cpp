/*
 * Checks the manifest table's shape, counts and allow/deny naming, and the opener manifest. It
 * then checks that the grant table equals the core default set expanded to commands, and calls
 * find_grants on the built table for various callers and for an added deny entry.
 */
#include <gtest/gtest.h>

#include <set>

#include "context/command_groups.h"
#include "context/grants.h"
#include "context/manifests.h"

namespace quorpel::context {
namespace {

// The map iterates in byte order, and "core" comes first because it is a prefix of every "core:"
// name. Each group has two permissions per command, so core:window's 158 means 79 commands. The
// opener's 7 are three commands times two, plus allow-default-urls.
TEST(Manifests, ElevenManifestsInNameOrderWithTheirCounts) {
  const ManifestTable table = build_manifest_table();
  struct Count {
    std::string_view name;
    std::size_t permissions, defaults;
  };
  const Count expected[] = {
      {"core", 0, 9},           {"core:app", 36, 8},   {"core:event", 8, 4},     {"core:image", 10, 5},
      {"core:menu", 44, 22},    {"core:path", 18, 9},  {"core:resources", 2, 1}, {"core:tray", 32, 16},
      {"core:webview", 36, 4},  {"core:window", 158, 28}, {opener_group().manifest, 7, 3},
  };
  ASSERT_EQ(table.size(), std::size(expected));
  std::size_t i = 0, permissions = 0, defaults = 0;
  for (const auto& [name, manifest] : table) {
    EXPECT_EQ(name, expected[i].name);
    EXPECT_EQ(manifest.permissions.size(), expected[i].permissions) << name;
    ASSERT_TRUE(manifest.default_set) << name;
    EXPECT_EQ(manifest.default_set->identifier, "default");
    EXPECT_EQ(manifest.default_set->members.size(), expected[i].defaults) << name;
    EXPECT_FALSE(manifest.scope_value);
    EXPECT_TRUE(manifest.permission_sets.empty());
    permissions += manifest.permissions.size();
    defaults += manifest.default_set->members.size();
    ++i;
  }
  // The nine groups' 344 permissions plus the opener's 7 give 351. The group default sets hold 97
  // members, the core's references 9 and the opener's 3, giving 109.
  EXPECT_EQ(permissions, 351u);
  EXPECT_EQ(defaults, 109u);
}

TEST(Manifests, AllowPermissionsComeBeforeDenyAndNameOneCommandEach) {
  for (const auto& [name, manifest] : build_manifest_table()) {
    bool seen_deny = false;
    for (const auto& [id, permission] : manifest.permissions) {
      EXPECT_EQ(id, permission.identifier);
      // "allow-" sorts before "deny-" byte-wise, so every allow permission must come before every
      // deny permission in the map.
      const bool deny = id.starts_with("deny-");
      EXPECT_FALSE(seen_deny && !deny) << name << ": " << id << " after a deny permission";
      seen_deny = seen_deny || deny;
      // Skipped because this permission carries only a URL scope and names no command.
      if (id == kDefaultUrlsPermission) continue;
      EXPECT_EQ(permission.commands_allow.size() + permission.commands_deny.size(), 1u) << id;
      EXPECT_EQ((deny ? permission.commands_deny : permission.commands_allow).size(), 1u) << id;
      EXPECT_FALSE(permission.scope_allow || permission.scope_deny) << id;
    }
  }
}

TEST(Manifests, TheOpenerManifestAndItsDefaultUrls) {
  const ManifestTable table = build_manifest_table();
  const PermissionManifest& opener = table.at(std::string(opener_group().manifest));
  std::vector<std::string> ids;
  for (const auto& [id, p] : opener.permissions) ids.push_back(id);
  EXPECT_EQ(ids, (std::vector<std::string>{"allow-default-urls", "allow-open-path", "allow-open-url",
                                           "allow-reveal-in-folder", "deny-open-path", "deny-open-url",
                                           "deny-reveal-in-folder"}));
  const Permission& urls = opener.permissions.at(std::string(kDefaultUrlsPermission));
  EXPECT_TRUE(urls.commands_allow.empty() && urls.commands_deny.empty());
  EXPECT_FALSE(urls.scope_deny.has_value());  // absent, not empty
  ASSERT_TRUE(urls.scope_allow);
  std::vector<std::string> patterns;
  // Each scope entry is a map whose "url" field holds a text pattern, and the four patterns keep
  // their declared order.
  for (const ScopeValue& v : *urls.scope_allow) patterns.push_back(*v.map()->at("url").text());
  EXPECT_EQ(patterns, (std::vector<std::string>{"mailto:*", "tel:*", "http://*", "https://*"}));
  // Not byte order: the sorted allow members come first, and allow-default-urls is appended after
  // them.
  EXPECT_EQ(opener.default_set->members,
            (std::vector<std::string>{"allow-open-url", "allow-reveal-in-folder", "allow-default-urls"}));
  EXPECT_TRUE(table.at("core").permissions.empty());
  // The core's references follow builtin_groups order, unsorted, so path first and tray last
  // reflects that order.
  EXPECT_EQ(table.at("core").default_set->members.front(), "core:path:default");
  EXPECT_EQ(table.at("core").default_set->members.back(), "core:tray:default");
}

// The core's default set, expanded through the group sets to commands, is exactly the granted
// built-in commands; with the open-URL command they are the whole table.
TEST(Grants, AgreeWithTheManifests) {
  const ManifestTable manifests = build_manifest_table();
  std::set<std::string> expanded;
  for (const std::string& reference : manifests.at("core").default_set->members) {
    // "core:app:default" loses ":default" to give the manifest "core:app", and the text after its
    // first colon, "app", is the group name.
    const std::string manifest = reference.substr(0, reference.rfind(':'));
    const std::string group = manifest.substr(manifest.find(':') + 1);
    const PermissionManifest& m = manifests.at(manifest);
    for (const std::string& member : m.default_set->members)
      for (const std::string& command : m.permissions.at(member).commands_allow)
        expanded.insert(full_command_name(group, command));
  }
  // The nine group default sets hold 97 allow permissions, each naming one command. Adding the
  // open-URL command makes 98.
  EXPECT_EQ(expanded.size(), 97u);
  expanded.insert(std::string(names::kOpenUrlCommand));

  const GrantTable grants = build_grant_table("main");
  std::set<std::string> granted;
  for (const auto& [name, list] : grants.allowed) {
    granted.insert(name);
    ASSERT_EQ(list.size(), 1u) << name;
    EXPECT_EQ(list[0].windows.size(), 1u);
    EXPECT_EQ(list[0].windows[0].pattern(), "main");
    EXPECT_TRUE(list[0].webviews.empty());
    EXPECT_TRUE(list[0].context.local);
    EXPECT_EQ(list[0].scope_id.has_value(), name == names::kOpenUrlCommand) << name;
  }
  EXPECT_EQ(granted, expanded);
  EXPECT_EQ(grants.allowed.size(), 98u);
  EXPECT_TRUE(grants.denied.empty());
  EXPECT_TRUE(grants.global_scopes.empty());
  EXPECT_FALSE(grants.check_application_commands);
  ASSERT_EQ(grants.command_scopes.size(), 1u);
  const CommandScope& scope = grants.command_scopes.at(kOpenUrlScopeId);
  ASSERT_EQ(scope.allow.size(), 1u);
  EXPECT_EQ(*scope.allow[0].map()->at("url").text(), "https://*");
  EXPECT_TRUE(scope.deny.empty());
}

TEST(Grants, FitOnlyTheMainWindowAndTheAppsOwnPages) {
  const GrantTable grants = build_grant_table("main");
  const std::string open_url(names::kOpenUrlCommand);
  const std::string tray = full_command_name("tray", "new");
  struct Case {
    std::string command;
    Caller caller;
    bool granted;
  };
  // A Caller's fields are, in order: local, page URL, window label and web-view label.
  const Case cases[] = {
      {open_url, {true, "", "main", "main"}, true},
      {open_url, {true, "", "other", "other"}, false},
      {open_url, {true, "", "Main", "main"}, false},  // labels are exact; the web-view list is empty
      {open_url, {false, "https://www.example.org", "main", "main"}, false},
      {tray, {true, "", "main", "main"}, true},  // granted, though no handler will take it
      {full_command_name("window", "close"), {true, "", "main", "main"}, false},
      {full_command_name("window", "set_size"), {true, "", "main", "main"}, false},
      {full_command_name(opener_group().name, "open_path"), {true, "", "main", "main"}, false},
      {full_command_name(opener_group().name, "reveal_in_folder"), {true, "", "main", "main"}, false},
      {"PLUGIN/OPENER/OPEN_URL", {true, "", "main", "main"}, false},
      {"", {true, "", "main", "main"}, false},
  };
  // The remote caller fails because every grant is local-only. Window close, set_size, open_path
  // and reveal_in_folder are outside the default sets, and the upper-case name and the empty name
  // match no map key.
  for (const Case& c : cases) EXPECT_EQ(find_grants(grants, c.command, c.caller).size(), c.granted ? 1u : 0u) << c.command;
}

TEST(Grants, ADenyEntryWinsOverAnyAllowEntry) {
  GrantTable grants = build_grant_table("main");
  const std::string open_url(names::kOpenUrlCommand);
  ResolvedGrant deny;
  deny.context.local = true;
  // This deny entry has no window or web-view patterns, yet it still applies, because deny entries
  // are matched on context alone.
  grants.denied[open_url].push_back(std::move(deny));
  EXPECT_TRUE(find_grants(grants, open_url, {true, "", "main", "main"}).empty());
  // a denial for local pages leaves other origins to the allow entries (which admit none)
  EXPECT_TRUE(find_grants(grants, open_url, {false, "https://x", "main", "main"}).empty());
}

}  // namespace
}  // namespace quorpel::context
