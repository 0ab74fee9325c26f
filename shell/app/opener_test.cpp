/*
 * Tests the open-URL pieces one at a time: the URL syntax check, the reading of the JSON
 * arguments, the deny and allow scope match on hand-made scope lists, and open_url with the grant
 * table for the window "main" and with callbacks that record or fail. Each table-driven test
 * prints the failing input beside its expectation.
 */
#include "app/opener.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "context/app_names.h"

namespace quorpel::app {
namespace {

using context::scope_entry;
using context::ScopeList;
using context::ScopeMap;
using context::ScopeValue;

// Adds an "app" rule beside the url pattern: true admits any program, false none, and a text
// admits only that program name.
ScopeValue entry_with_app(std::string pattern, ScopeValue app) {
  ScopeValue v = scope_entry("url", std::move(pattern));
  std::get<ScopeMap>(v.value).emplace("app", std::move(app));
  return v;
}

TEST(WellFormedUrl, OnlyUriCharactersAndCompleteEscapes) {
  struct Case {
    std::string_view url;
    bool ok;
  };
  const Case cases[] = {
      {"https://example.org/a?b=c#d", true},
      {"https://", true},
      {"https://x/it's(1)", true},
      {"https://x/%20y", true},
      {"mailto:someone@example.org", true},
      {"javascript:alert(1)", true},  // well-formed: the scope refuses it
      {"https://a b", false},
      {"https://x/\"quoted\"", false},
      {"https://x/<tag>", false},
      {"https://x/\\y", false},
      {"https://x/%2", false},
      {"https://x/%zz", false},
      {"https://x/\n", false},
      {"https://x/\xC3\xA9", false},
      {"", false},
      {"://x", false},
      {"1http://x", false},
      {"no-colon", false},
  };
  for (const Case& c : cases) EXPECT_EQ(is_well_formed_url(c.url), c.ok) << c.url;
}

TEST(OpenUrlArgs, RefusesMissingIllTypedAndMalformedValues) {
  const char* command = "plugin/opener/open_url";
  struct Case {
    const char* json;
    const char* error;  // nullptr: accepted
  };
  // Checks run in order: object, url present, url a string, url well formed, then with; a null
  // with counts as absent, while a null url fails as not a string.
  const Case cases[] = {
      {R"({"url": "https://x"})", nullptr},
      {R"({"url": "https://x", "with": null})", nullptr},
      {R"({"url": "https://x", "with": "inAppBrowser"})", nullptr},
      {R"({})", "missing key url"},
      {R"({"url": 5})", "key url must be a string"},
      {R"({"url": null})", "key url must be a string"},
      {R"({"url": "https://a b"})", "key url must be a well-formed URL"},
      {R"({"url": "https://x", "with": 1})", "key with must be a string or null"},
      {R"(["https://x"])", "the arguments are not a JSON object"},
      {R"("https://x")", "the arguments are not a JSON object"},
  };
  for (const Case& c : cases) {
    auto args = read_open_url_args(command, nlohmann::json::parse(c.json));
    if (!c.error) {
      EXPECT_TRUE(args) << c.json;
      continue;
    }
    ASSERT_FALSE(args) << c.json;
    EXPECT_EQ(args.error(), std::string("invalid arguments for command ") + command + ": " + c.error);
  }
  // Parsing with exceptions off yields a discarded value, which is not an object and so is
  // refused.
  EXPECT_FALSE(read_open_url_args(command, nlohmann::json::parse("{", nullptr, false)));  // not JSON at all
}

TEST(Scope, GlobAndApplicationRules) {
  const ScopeList https = {scope_entry("url", "https://*")};
  const ScopeList any_program = {entry_with_app("https://*", ScopeValue{true})};
  const ScopeList no_program = {entry_with_app("https://*", ScopeValue{false})};
  const ScopeList firefox_only = {entry_with_app("https://*", ScopeValue{std::string("viewer")})};
  const ScopeList paths = {scope_entry("path", "*")};
  const ScopeList none;
  struct Case {
    const ScopeList& allow;
    const ScopeList& deny;
    OpenUrlArgs args;
    bool admitted;
  };
  const Case cases[] = {
      {https, none, {"https://example.org", {}}, true},
      {https, none, {"https://", {}}, true},
      {https, none, {"HTTPS://example.org", {}}, false},
      {https, none, {"http://example.org", {}}, false},
      {https, none, {"mailto:a@b", {}}, false},
      {https, none, {"tel:123", {}}, false},
      {https, none, {"javascript:alert(1)", {}}, false},
      {https, none, {"file:///etc/passwd", {}}, false},
      {https, none, {"https://x", "inAppBrowser"}, false},  // the default rule admits no program at all
      {https, https, {"https://x", {}}, false},             // deny first
      {any_program, none, {"https://x", "viewer"}, true},
      {any_program, none, {"https://x", {}}, true},
      {no_program, none, {"https://x", {}}, false},
      {firefox_only, none, {"https://x", "viewer"}, true},
      {firefox_only, none, {"https://x", "other"}, false},
      {firefox_only, none, {"https://x", {}}, false},
      {paths, none, {"https://x", {}}, false},  // path entries never admit a URL
      {none, none, {"https://x", {}}, false},
  };
  for (const Case& c : cases) {
    // Each case gives a single list per side, as arrays of pointers that convert to the spans
    // scope_admits takes.
    const context::ScopeList* allow[] = {&c.allow};
    const context::ScopeList* deny[] = {&c.deny};
    EXPECT_EQ(scope_admits(deny, allow, c.args), c.admitted) << c.args.url << " with " << c.args.with.value_or("-");
  }
}

TEST(OpenUrl, RefusalTextsAndTheHandOver) {
  const context::GrantTable grants = context::build_grant_table("main");
  // The first resolved grant of the open-URL command; the test expects the table to hold at least
  // one.
  const auto found = grants.allowed.find(std::string(names::kOpenUrlCommand));
  const context::ResolvedGrant* grant[] = {&found->second.front()};
  std::vector<std::string> opened;
  const OpenWithDefaultHandler record = [&](std::string_view url) -> Expected<void> {
    opened.emplace_back(url);
    return {};
  };

  auto ok = open_url(grants, grant, {"https://example.org/x", {}}, record);
  ASSERT_TRUE(ok);
  EXPECT_EQ(*ok, "null");

  auto http = open_url(grants, grant, {"http://example.org", {}}, record);
  EXPECT_EQ(http.error(), "Not allowed to open url http://example.org");
  // A named program is already refused by the scope, so the text is the scope refusal, not
  // open_url's own program check.
  auto with = open_url(grants, grant, {"https://example.org", "inAppBrowser"}, record);
  EXPECT_EQ(with.error(), "Not allowed to open url https://example.org with inAppBrowser");
  EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/x"});

  // A failing handler's error text comes back unchanged as the refusal.
  const OpenWithDefaultHandler failing = [](std::string_view) -> Expected<void> {
    return unexpected(std::string("no handler for this address (code 1)"));
  };
  EXPECT_EQ(open_url(grants, grant, {"https://example.org", {}}, failing).error(), "no handler for this address (code 1)");
  // without a grant scope nothing is admitted
  EXPECT_FALSE(open_url(grants, {}, {"https://example.org", {}}, record));
}

}  // namespace
}  // namespace quorpel::app
