// Serving the embedded site: request address -> lookup path -> asset key, the fallback chain to the
// start page, the content type and the Content-Security-Policy: for pages the configured one with
// the script hashes, for scripts the workers' own.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/expected.h"
#include "common/http.h"
#include "context/asset_provider.h"

namespace quorpel::context {

inline constexpr std::string_view kStartPageKey = "/index.html";
inline constexpr std::string_view kStartLookupPath = "index.html";
inline constexpr std::string_view kAssetNotFound = "asset not found: ";

// Everything of the configuration that serving reads.
struct ServingConfig {
  std::string_view origin;  // "<scheme>://localhost": every response allows it
  std::string_view policy;  // the configured Content-Security-Policy text
  std::span<const std::string_view> keep_as_configured;  // directives that get no hashes
  // Sent with every script. A worker runs under the policy of its own script, not the page's, and
  // runs the user's code: without this it could reach any address.
  std::string_view script_policy;
};

// Cut at the first "?" or "#", then remove the origin; empty if the address is not under it.
std::string_view request_path(std::string_view address, std::string_view origin);

// One trailing "/" dropped, percent-escapes decoded (invalid UTF-8 -> U+FFFD), one leading "/"
// dropped; "index.html" for nothing.
std::string lookup_path(std::string_view request_path);

// "/" followed by the segments (split at "/" and "\"), empty and "." segments dropped.
std::string asset_key(std::string_view path_text);

// Invalid sequences become U+FFFD; valid text comes back unchanged.
std::string utf8_lossy(std::string_view bytes);

// Every "%" with two hex digits becomes the byte they give; any other "%" stays.
std::string percent_decode(std::string_view text);

struct ServedAsset {
  std::vector<std::uint8_t> bytes;
  std::string content_type;
  std::optional<std::string> csp_header;
  std::string matched_key;
};

// The lookup path's key, then with ".html", then with "/index.html", then the start page. A
// fallback is always a page, served as HTML whatever the requested extension says.
Expected<ServedAsset> resolve_asset(const AssetProvider& provider, const ServingConfig& config,
                                    std::string_view lookup_path);

Response handle_asset_request(const AssetProvider& provider, const ServingConfig& config, std::string_view address);

}  // namespace quorpel::context
