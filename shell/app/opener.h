// The open-URL command: its arguments, the check of the URL against the caller's scopes, and the
// hand-over to the desktop's default handler.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "common/expected.h"
#include "context/grants.h"

namespace quorpel::app {

inline constexpr std::string_view kNotAllowedToOpen = "Not allowed to open url ";
inline constexpr std::string_view kInAppBrowser = "inAppBrowser";

struct OpenUrlArgs {
  std::string url;
  std::optional<std::string> with;  // the program to open it with; none for the default handler
};

// `url` a text holding a well-formed absolute URL, `with` a text, null or absent.
Expected<OpenUrlArgs> read_open_url_args(std::string_view command, const nlohmann::json& args);

// RFC 3986 syntax: a scheme, then only URI characters and complete percent-escapes. Spaces,
// quotes, control characters and the like never reach the desktop.
bool is_well_formed_url(std::string_view url);

// Deny entries first, then the first fitting allow entry admits; command scopes before global ones.
bool scope_admits(std::span<const context::ScopeList* const> deny, std::span<const context::ScopeList* const> allow,
                  const OpenUrlArgs& args);

using OpenWithDefaultHandler = std::function<Expected<void>(std::string_view url)>;

// Checks the URL against the scopes of the caller's grants and the group's global scope, then
// opens it. Success is the JSON result "null".
Expected<std::string> open_url(const context::GrantTable& table,
                               std::span<const context::ResolvedGrant* const> grants, const OpenUrlArgs& args,
                               const OpenWithDefaultHandler& open);

}  // namespace quorpel::app
