// The application context: everything the shell runs with, compiled in and put together once by
// build_app_context on the context thread; immutable afterwards.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/expected.h"
#include "context/app_names.h"
#include "context/asset_provider.h"
#include "context/grants.h"
#include "context/manifests.h"
#include "platform/window_icon.h"

namespace quorpel::context {

inline constexpr std::string_view kMainWindowLabel = "main";
inline constexpr std::string_view kPackageName = names::kPackageName;
inline constexpr std::string_view kPackageAuthors = names::kPackageAuthors;
inline constexpr std::string_view kFrontendDist = "../dist";
inline constexpr std::string_view kDevelopmentAddress = "http://localhost:4330/";

struct WindowSettings {
  std::string label;
  std::string url;  // an application page, relative to the app origin
  std::string title;
  double width = 0, height = 0;
  double min_width = 0, min_height = 0;
  std::optional<double> max_width, max_height;  // none: no maximum
  bool create = true;
  bool zoom_hotkeys_enabled = false;
};

struct SecurityConfig {
  std::string content_security_policy;
  std::vector<std::string_view> keep_as_configured;  // directives that never get hashes
  std::string worker_security_policy;  // sent with every script, so that workers run under it
};

struct Url {
  std::string scheme, host;
  std::uint16_t port = 0;
  std::string path;
};

struct SemanticVersion {
  std::uint64_t major = 0, minor = 0, patch = 0;
  std::string pre_release, build;
  bool operator==(const SemanticVersion&) const = default;
};

struct AppConfig {
  std::string product_name;
  std::string version;
  std::string identifier;
  std::vector<WindowSettings> windows;
  SecurityConfig security;
  Url development_address;  // development builds only; never contacted by this one
  std::string frontend_dist;
  std::vector<std::string> bundle_icons;
};

struct PackageInfo {
  std::string name;
  SemanticVersion version;
  std::string authors;
  std::string description;
  std::string package_name;
};

// The permission vocabulary and the grants; only the grants are consulted when a page calls.
struct PermissionAuthority {
  ManifestTable manifests;
  GrantTable grants;
};

struct AppContext {
  AppConfig config;
  AssetProvider assets;
  platform::WindowIconPtr default_window_icon;  // null when the icon could not be loaded
  PackageInfo package;
  PermissionAuthority permissions;
};

// The constants that are kept as text and parsed while the context is built.
struct ContextTexts {
  std::string_view development_address;
  std::string_view version;
  std::string_view window_label_pattern;  // the window every grant names
};
ContextTexts default_context_texts();

Expected<Url> parse_url(std::string_view text);
Expected<SemanticVersion> parse_version(std::string_view text);

// Fails only if one of the texts does not parse; what was built so far is released on the way out.
Expected<AppContext> build_app_context(AssetProvider assets, const ContextTexts& texts = default_context_texts());

}  // namespace quorpel::context
