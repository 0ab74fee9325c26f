// Any request address resolves to a file of the embedded set (or the start page): nothing outside
// the set is ever read, and nothing crashes, hangs or leaks on the way.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "context/app_names.h"
#include "context/content_type.h"
#include "context/embedded_site.h"
#include "context/serving.h"

namespace {

using namespace quorpel::context;

constexpr std::string_view kKeep[] = {"style-src"};

void require(bool condition) {
  if (!condition) std::abort();
}

void check(const AssetProvider& site, std::string_view address) {
  const ServingConfig config{quorpel::names::kAppOrigin, quorpel::names::kContentSecurityPolicy, kKeep,
                             quorpel::names::kWorkerSecurityPolicy};
  const std::string lookup = lookup_path(request_path(address, config.origin));
  auto served = resolve_asset(site, config, lookup);
  require(served.has_value());  // the fixture has a start page
  require(site.asset_table().find(served->matched_key) != nullptr);
  require(*site.fetch(served->matched_key) == served->bytes || served->matched_key.ends_with(".html"));
  const bool script = served->content_type == kScriptType;
  require(served->csp_header.has_value() == (served->matched_key.ends_with(".html") || script));
  // a fallback is always served as a page
  require(served->matched_key == asset_key(lookup) || served->content_type == kHtmlType);

  const quorpel::Response response = handle_asset_request(site, config, address);
  require(response.status == 200);
  require(response.header("Content-Type") != nullptr);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const AssetProvider site = embedded_site();
  const std::string tail(reinterpret_cast<const char*>(data), size);
  check(site, std::string(quorpel::names::kAppOrigin) + tail);  // paths under the origin
  check(site, tail);                                            // and whole addresses
  return 0;
}
