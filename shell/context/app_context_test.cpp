/*
 * Exercises the context build against the embedded site: one test checks each configured field
 * against the name constants and fixed values, another that a bad version or address text makes
 * the build fail, and two table-driven tests run the version and URL parsers over good and bad
 * inputs.
 */
#include "context/app_context.h"

#include <gtest/gtest.h>

#include "context/app_names.h"
#include "context/embedded_site.h"

namespace quorpel::context {
namespace {

TEST(AppContext, HoldsTheOneMainWindowAndThePolicy) {
  auto built = build_app_context(embedded_site());
  ASSERT_TRUE(built) << built.error();
  const AppConfig& config = built->config;
  ASSERT_EQ(config.windows.size(), 1u);
  const WindowSettings& w = config.windows[0];
  EXPECT_EQ(w.label, "main");
  EXPECT_EQ(w.url, "index.html");
  EXPECT_EQ(w.title, names::kProductName);
  EXPECT_EQ(w.width, 1280.0);
  EXPECT_EQ(w.height, 860.0);
  EXPECT_EQ(w.min_width, 360.0);
  EXPECT_EQ(w.min_height, 520.0);
  EXPECT_FALSE(w.max_width || w.max_height);
  EXPECT_TRUE(w.create);

  EXPECT_EQ(config.security.content_security_policy, names::kContentSecurityPolicy);
  EXPECT_EQ(config.security.keep_as_configured, std::vector<std::string_view>{"style-src"});
  EXPECT_EQ(config.security.worker_security_policy, names::kWorkerSecurityPolicy);
  EXPECT_EQ(config.identifier, names::kAppIdentifier);
  EXPECT_EQ(config.frontend_dist, "../dist");
  EXPECT_EQ(config.bundle_icons.size(), 5u);
  EXPECT_EQ(config.development_address.port, 4330);
  EXPECT_EQ(built->package.version, (SemanticVersion{0, 1, 0, "", ""}));
  EXPECT_EQ(built->package.description.size(), 64u);
  EXPECT_NE(built->default_window_icon, nullptr);  // the embedded icon resource loads
}

TEST(AppContext, AFailedParseStopsTheBuildWithTheReason) {
  ContextTexts texts = default_context_texts();
  // "0.1" lacks a patch part, and the error message quotes the text, which the find checks.
  texts.version = "0.1";
  auto built = build_app_context(embedded_site(), texts);
  ASSERT_FALSE(built);
  EXPECT_NE(built.error().find("0.1"), std::string::npos);

  texts = default_context_texts();
  // Without "://" the parse_url step fails with "no scheme".
  texts.development_address = "localhost:4330";
  EXPECT_FALSE(build_app_context(embedded_site(), texts));
}

TEST(ParseVersion, SemanticVersions) {
  EXPECT_EQ(*parse_version("0.1.0"), (SemanticVersion{0, 1, 0, "", ""}));
  EXPECT_EQ(*parse_version("1.22.333-rc.1+build.5"), (SemanticVersion{1, 22, 333, "rc.1", "build.5"}));
  // Each bad form breaks one rule: empty or missing parts, a fourth part, a leading zero, a
  // non-digit, an empty pre-release or build, letters for numbers.
  for (std::string_view bad : {"", "1", "1.2", "1.2.3.4", "01.2.3", "1.2.x", "1.2.3-", "1.2.3+", "a.b.c"})
    EXPECT_FALSE(parse_version(bad)) << bad;
}

TEST(ParseUrl, TheDevelopmentAddressForm) {
  auto url = parse_url("http://localhost:4330/");
  ASSERT_TRUE(url);
  EXPECT_EQ(url->scheme, "http");
  EXPECT_EQ(url->host, "localhost");
  EXPECT_EQ(url->port, 4330);
  EXPECT_EQ(url->path, "/");
  for (std::string_view bad : {"", "localhost", "://x", "http://", "http://host:99999/", "ht tp://x/"})
    EXPECT_FALSE(parse_url(bad)) << bad;
}

}  // namespace
}  // namespace quorpel::context
