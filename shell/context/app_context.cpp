/*
 * Assembles the compiled-in application context and supplies the URL and semantic-version parsers
 * it relies on. build_app_context fills the config from name constants, parses the development
 * address and version text, loads the default window icon and builds the permission tables,
 * returning the first parse failure as its error. Both parsers report failures as Expected errors
 * that quote the offending text, using parse_number and is_identifier_list. main_window gives the
 * single window description the config holds.
 */
#include "context/app_context.h"

#include <cctype>
#include <charconv>

#include "context/app_names.h"

namespace quorpel::context {
namespace {

// The directives that keep their configured sources: styles rely on 'unsafe-inline', which a hash
// source would switch off.
constexpr std::string_view kStyleSrc = "style-src";

constexpr std::string_view kBundleIcons[] = {"icons/32x32.png", "icons/128x128.png", "icons/128x128@2x.png",
                                             "icons/icon.icns", "icons/icon.ico"};

// Accepts only a whole unsigned decimal: no empty text, no trailing characters, nothing past the
// uint64 range (from_chars reports it as an error) and no leading zero except "0" itself, so "7"
// and "0" pass while "07", "7a" and "" fail.
Expected<std::uint64_t> parse_number(std::string_view text, std::string_view what) {
  std::uint64_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size() || (text.size() > 1 && text[0] == '0'))
    return unexpected("invalid " + std::string(what) + " number \"" + std::string(text) + "\"");
  return value;
}

// Dot-separated identifiers of letters, digits and hyphens: "rc.1" passes, while "", ".rc", "rc."
// and "rc..1" fail.
bool is_identifier_list(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.')) return false;
  return text.front() != '.' && text.back() != '.' && text.find("..") == std::string_view::npos;
}

WindowSettings main_window() {
  WindowSettings w;
  w.label = std::string(kMainWindowLabel);
  w.url = "index.html";
  w.title = std::string(names::kProductName);
  w.width = 1280.0;
  w.height = 860.0;
  w.min_width = 360.0;
  w.min_height = 520.0;
  return w;
}

}  // namespace

ContextTexts default_context_texts() { return {kDevelopmentAddress, names::kVersion, kMainWindowLabel}; }

Expected<Url> parse_url(std::string_view text) {
  const auto fail = [&](std::string_view why) {
    return unexpected("invalid URL \"" + std::string(text) + "\": " + std::string(why));
  };
  const auto colon = text.find("://");
  if (colon == std::string_view::npos || colon == 0) return fail("no scheme");
  Url url;
  url.scheme = std::string(text.substr(0, colon));
  for (char c : url.scheme)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.')) return fail("bad scheme");
  std::string_view rest = text.substr(colon + 3);
  const auto slash = rest.find('/');
  std::string_view authority = rest.substr(0, slash);
  url.path = slash == std::string_view::npos ? "/" : std::string(rest.substr(slash));
  const auto port_colon = authority.rfind(':');
  if (port_colon != std::string_view::npos) {
    auto port = parse_number(authority.substr(port_colon + 1), "port");
    // An empty port as in "host:/" fails parse_number; 99999 passes it but exceeds the 16-bit
    // range.
    if (!port || *port > 65535) return fail("bad port");
    url.port = static_cast<std::uint16_t>(*port);
    authority = authority.substr(0, port_colon);
  }
  if (authority.empty()) return fail("no host");
  url.host = std::string(authority);
  return url;
}

Expected<SemanticVersion> parse_version(std::string_view text) {
  SemanticVersion v;
  std::string_view core = text;
  // Build metadata is cut off first, so a hyphen inside it is not taken for the pre-release
  // marker: "1.2.3-rc.1+b-5" gives build "b-5" and pre-release "rc.1".
  if (const auto plus = core.find('+'); plus != std::string_view::npos) {
    v.build = std::string(core.substr(plus + 1));
    if (!is_identifier_list(v.build)) return unexpected("invalid build metadata in version \"" + std::string(text) + "\"");
    core = core.substr(0, plus);
  }
  if (const auto dash = core.find('-'); dash != std::string_view::npos) {
    v.pre_release = std::string(core.substr(dash + 1));
    if (!is_identifier_list(v.pre_release))
      return unexpected("invalid pre-release in version \"" + std::string(text) + "\"");
    core = core.substr(0, dash);
  }
  std::uint64_t* parts[] = {&v.major, &v.minor, &v.patch};
  for (int i = 0; i < 3; ++i) {
    const auto dot = core.find('.');
    if ((i < 2) == (dot == std::string_view::npos))
      return unexpected("invalid version \"" + std::string(text) + "\": expected major.minor.patch");
    auto n = parse_number(core.substr(0, dot), "version");
    if (!n) return unexpected("invalid version \"" + std::string(text) + "\": " + n.error());
    *parts[i] = *n;
    core = dot == std::string_view::npos ? std::string_view{} : core.substr(dot + 1);
  }
  return v;
}

Expected<AppContext> build_app_context(AssetProvider assets, const ContextTexts& texts) {
  // Every piece is owned by a value here, so a failure part-way releases exactly what was made.
  AppConfig config;
  config.product_name = std::string(names::kProductName);
  config.version = std::string(texts.version);
  config.identifier = std::string(names::kAppIdentifier);
  config.windows.push_back(main_window());
  config.security.content_security_policy = std::string(names::kContentSecurityPolicy);
  // The views point at static constants, so they outlive the context.
  config.security.keep_as_configured = {kStyleSrc};
  config.security.worker_security_policy = std::string(names::kWorkerSecurityPolicy);

  auto address = parse_url(texts.development_address);
  if (!address) return unexpected(std::move(address).error());
  config.development_address = std::move(*address);
  config.frontend_dist = std::string(kFrontendDist);
  config.bundle_icons.assign(std::begin(kBundleIcons), std::end(kBundleIcons));

  assets.prepare();
  platform::WindowIconPtr icon = platform::load_default_window_icon();

  PackageInfo package;
  package.name = std::string(names::kProductName);
  // The text is kept verbatim in config.version; the package holds only the parsed form.
  auto version = parse_version(texts.version);
  if (!version) return unexpected(std::move(version).error());
  package.version = std::move(*version);
  package.authors = std::string(kPackageAuthors);
  // The product name, then the summary the Debian package and its desktop metadata show.
  package.description = std::string(names::kProductName) + ": " + std::string(names::kPackageSummary);
  package.package_name = std::string(kPackageName);

  // The grants are built for the window label pattern from the texts; the manifests take no input.
  PermissionAuthority permissions{build_manifest_table(), build_grant_table(texts.window_label_pattern)};

  return AppContext{std::move(config), assets, std::move(icon), std::move(package), std::move(permissions)};
}

}  // namespace quorpel::context
