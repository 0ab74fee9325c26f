// The command grants: which commands a page may call, from which window and which origin, and
// with which scope. Compiled in, built once with the context, read without locks afterwards.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "context/glob.h"
#include "context/scope_value.h"

namespace quorpel::context {

inline constexpr std::uint64_t kOpenUrlScopeId = 1;
inline constexpr std::string_view kOpenUrlScope = "https://*";

struct ExecutionContext {
  bool local = true;        // the app's own pages
  std::optional<Glob> url;  // remote: the page addresses it admits
};

struct ResolvedGrant {
  std::optional<std::uint64_t> scope_id;
  std::vector<Glob> windows;
  std::vector<Glob> webviews;
  ExecutionContext context;
};

struct CommandScope {
  ScopeList allow;
  ScopeList deny;
};

using GrantMap = std::map<std::string, std::vector<ResolvedGrant>, std::less<>>;

struct GrantTable {
  GrantMap allowed;  // by command name, byte order
  GrantMap denied;
  std::map<std::uint64_t, CommandScope> command_scopes;
  std::map<std::string, CommandScope, std::less<>> global_scopes;  // by command group
  bool check_application_commands = false;
};

// Who is calling: the page's execution context and the labels of its window and web view.
struct Caller {
  bool local = false;
  std::string_view page_url;
  std::string_view window_label;
  std::string_view webview_label;
};

// The grants of `command` that fit the caller, in their stored order; none if it is denied.
std::vector<const ResolvedGrant*> find_grants(const GrantTable& table, std::string_view command, const Caller& caller);

// The default sets of the nine built-in groups and the open-URL command, each granted to
// `window_label` and the app's own pages; the open-URL command under scope 1 (https only).
GrantTable build_grant_table(std::string_view window_label);

}  // namespace quorpel::context
