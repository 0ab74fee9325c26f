// The Content-Security-Policy of a served page: the configured policy with the script hashes added
// to script-src (never to the directives the configuration keeps as they are).
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "context/asset_provider.h"

namespace quorpel::context {

struct Directive {
  std::string name;
  std::vector<std::string> sources;
};

// Directives in their first-seen order; a later directive of the same name replaces the earlier one.
std::vector<Directive> parse_policy(std::string_view text);

std::string write_policy(std::span<const Directive> directives);

// Script hashes go to script-src (created if missing, "'self'" first unless present), style hashes
// to style-src, each unless that directive is in `keep_as_configured`.
std::string compose_policy(std::string_view configured, std::span<const ScriptHash> hashes,
                           std::span<const std::string_view> keep_as_configured);

}  // namespace quorpel::context
