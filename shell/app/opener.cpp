/*
 * Implements the open-URL command: read_open_url_args checks the JSON arguments and the URL's
 * syntax, scope_admits matches the arguments against deny and allow scope lists, and open_url
 * gathers those lists from the caller's grants and the opener group's global scope. Only an
 * admitted URL is handed to the caller-supplied open callback, whose result open_url returns. The
 * helpers in the anonymous namespace serve the syntax check and the scope match.
 */
#include "app/opener.h"

#include <nlohmann/json.hpp>

#include <cctype>
#include <vector>

#include "context/command_groups.h"

namespace quorpel::app {
namespace {

// The cast keeps bytes above 127 from reaching the character tests as negative values, which these
// functions do not accept.
bool is_hex(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }

// unreserved, gen-delims, sub-delims of RFC 3986 ("%" is checked separately)
bool is_uri_character(char c) {
  if (std::isalnum(static_cast<unsigned char>(c))) return true;
  constexpr std::string_view kOthers = "-._~:/?#[]@!$&'()*+,;=";
  return kOthers.find(c) != std::string_view::npos;
}

std::string argument_error(std::string_view command, std::string_view detail) {
  return "invalid arguments for command " + std::string(command) + ": " + std::string(detail);
}

// Whether one scope entry fits the call: its URL pattern matches and its application rule admits `with`.
bool entry_fits(const context::ScopeValue& entry, const OpenUrlArgs& args) {
  const context::ScopeMap* map = entry.map();
  if (!map) return false;
  const auto url = map->find("url");
  if (url == map->end() || !url->second.text() || !context::Glob(*url->second.text()).matches(args.url))
    return false;  // path entries describe files, never URLs
  const auto app = map->find("app");
  if (app == map->end()) return !args.with.has_value();  // the default rule: no program named
  // A flag decides alone: true admits any `with`, including none, and false admits nothing.
  if (const bool* flag = app->second.flag()) return *flag;
  // A program name admits only an identical `with`; a call naming no program does not fit.
  if (const std::string* program = app->second.text()) return args.with && *args.with == *program;
  return false;
}

bool any_fits(std::span<const context::ScopeList* const> lists, const OpenUrlArgs& args) {
  for (const context::ScopeList* list : lists)
    for (const context::ScopeValue& entry : *list)
      if (entry_fits(entry, args)) return true;
  return false;
}

}  // namespace

bool is_well_formed_url(std::string_view url) {
  const auto colon = url.find(':');
  if (colon == std::string_view::npos || colon == 0 || !std::isalpha(static_cast<unsigned char>(url[0])))
    return false;
  for (char c : url.substr(0, colon))
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') return false;
  for (std::size_t i = colon + 1; i < url.size(); ++i) {
    if (url[i] == '%') {
      // An escape needs two hex digits after "%": in "a:%2" the "%" is at index 2 and the size is
      // 4, so 2 + 2 is not below the size and the URL fails.
      if (i + 2 >= url.size() || !is_hex(url[i + 1]) || !is_hex(url[i + 2])) return false;
      // Skips the two digits so they are not checked again as ordinary characters.
      i += 2;
    } else if (!is_uri_character(url[i])) {
      return false;
    }
  }
  return true;
}

// Checks stop at the first failure, in this order: an object, url present, url a string, url well
// formed, then with; a null with stays empty like an absent one.
Expected<OpenUrlArgs> read_open_url_args(std::string_view command, const nlohmann::json& args) {
  if (!args.is_object()) return unexpected(argument_error(command, "the arguments are not a JSON object"));
  const auto url = args.find("url");
  if (url == args.end()) return unexpected(argument_error(command, "missing key url"));
  if (!url->is_string()) return unexpected(argument_error(command, "key url must be a string"));
  OpenUrlArgs out;
  out.url = url->get<std::string>();
  if (!is_well_formed_url(out.url)) return unexpected(argument_error(command, "key url must be a well-formed URL"));
  if (const auto with = args.find("with"); with != args.end() && !with->is_null()) {
    if (!with->is_string()) return unexpected(argument_error(command, "key with must be a string or null"));
    out.with = with->get<std::string>();
  }
  return out;
}

bool scope_admits(std::span<const context::ScopeList* const> deny, std::span<const context::ScopeList* const> allow,
                  const OpenUrlArgs& args) {
  // A fitting deny entry refuses even when an allow entry fits; with no lists nothing is admitted,
  // because any_fits then returns false.
  return !any_fits(deny, args) && any_fits(allow, args);
}

Expected<std::string> open_url(const context::GrantTable& table,
                               std::span<const context::ResolvedGrant* const> grants, const OpenUrlArgs& args,
                               const OpenWithDefaultHandler& open) {
  // Each grant whose scope id is known to the table adds its command scope's lists; grants without
  // an id, or with an unknown one, add nothing. The opener group's global scope comes last.
  std::vector<const context::ScopeList*> allow, deny;
  for (const context::ResolvedGrant* grant : grants) {
    if (!grant->scope_id) continue;
    if (auto scope = table.command_scopes.find(*grant->scope_id); scope != table.command_scopes.end()) {
      allow.push_back(&scope->second.allow);
      deny.push_back(&scope->second.deny);
    }
  }
  if (auto global = table.global_scopes.find(context::command_name::kOpenerGroup); global != table.global_scopes.end()) {
    allow.push_back(&global->second.allow);
    deny.push_back(&global->second.deny);
  }

  if (!scope_admits(deny, allow, args)) {
    std::string refusal = std::string(kNotAllowedToOpen) + args.url;
    if (args.with) refusal += " with " + *args.with;
    return unexpected(std::move(refusal));
  }
  // Even once admitted, any program other than kInAppBrowser is refused; with kInAppBrowser the
  // URL still goes to the same default handler.
  if (args.with && *args.with != kInAppBrowser)
    return unexpected(std::string("opening with a named program is not supported"));
  // The handler's error text passes through unchanged as the refusal.
  if (auto opened = open(args.url); !opened) return unexpected(opened.error());
  return std::string("null");
}

}  // namespace quorpel::app
