/*
 * Decides whether a caller may run a command, and builds the program's single grant table.
 * find_grants first scans the command's deny entries, then collects the allow entries whose
 * context and window or web-view labels fit. build_grant_table grants every default-set command,
 * plus the open-URL command, to one window and the app's own pages.
 */
#include "context/grants.h"

#include <algorithm>

#include "context/command_groups.h"

namespace quorpel::context {
namespace {

// A local grant admits only local callers. A remote grant admits a non-local caller only if its
// url pattern matches the page address, so a remote grant without a pattern admits nobody.
bool context_fits(const ExecutionContext& context, const Caller& caller) {
  if (context.local) return caller.local;
  return !caller.local && context.url && context.url->matches(caller.page_url);
}

bool any_matches(const std::vector<Glob>& patterns, std::string_view label) {
  return std::any_of(patterns.begin(), patterns.end(), [&](const Glob& g) { return g.matches(label); });
}

}  // namespace

std::vector<const ResolvedGrant*> find_grants(const GrantTable& table, std::string_view command,
                                              const Caller& caller) {
  // A deny entry needs only a fitting context, not matching labels. Any such entry returns an
  // empty result before the allow entries are read.
  if (auto denied = table.denied.find(command); denied != table.denied.end())
    for (const ResolvedGrant& grant : denied->second)
      if (context_fits(grant.context, caller)) return {};

  std::vector<const ResolvedGrant*> fitting;
  if (auto allowed = table.allowed.find(command); allowed != table.allowed.end())
    for (const ResolvedGrant& grant : allowed->second)
      if (context_fits(grant.context, caller) &&
          (any_matches(grant.webviews, caller.webview_label) || any_matches(grant.windows, caller.window_label)))
        fitting.push_back(&grant);
  return fitting;
}

GrantTable build_grant_table(std::string_view window_label) {
  std::vector<std::string> names;
  for (const CommandGroup& group : builtin_groups())
    for (const GroupCommand& command : group.commands)
      if (command.in_default_set) names.push_back(full_command_name(group.name, command.name));
  const std::string open_url = full_command_name(opener_group().name, command_name::kOpenUrl);
  names.push_back(open_url);
  std::sort(names.begin(), names.end());

  GrantTable table;
  for (const std::string& name : names) {
    ResolvedGrant grant;
    // The open-URL command is added by hand, and it is the only name that gets scope 1, which ties
    // it to the https-only entry in command_scopes.
    if (name == open_url) grant.scope_id = kOpenUrlScopeId;
    grant.windows.emplace_back(window_label);
    grant.context.local = true;
    std::vector<ResolvedGrant> list;
    list.push_back(std::move(grant));
    table.allowed.insert_or_assign(name, std::move(list));
  }
  table.command_scopes.emplace(kOpenUrlScopeId, CommandScope{{scope_entry("url", std::string(kOpenUrlScope))}, {}});
  return table;
}

}  // namespace quorpel::context
