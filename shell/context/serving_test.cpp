/*
 * Checks the serving pipeline in two layers. First come table cases for request_path, lookup_path
 * and asset_key alone. Then whole requests go through handle_asset_request against
 * embedded_site(), with the expected bodies read from the fixture directory named by
 * QUORPEL_FIXTURE_SITE. The serve helper reduces each response to its body, its type and the
 * number of hash sources in its policy, and asserts status 200 and the allowed origin on the way.
 * The later tests cover the script policy, the header order, a provider with no start page and an
 * entry whose data does not decode.
 */
#include "context/serving.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "context/app_names.h"
#include "context/embedded_site.h"
#include "context/policy.h"

namespace quorpel::context {
namespace {

const std::string kOrigin(names::kAppOrigin);
constexpr std::string_view kKeep[] = {"style-src"};
constexpr std::string_view kPolicy = "default-src 'self'; style-src 'self' 'unsafe-inline'; script-src 'self'";

// Reads the fixture file's bytes in binary mode from the directory joined with the asset key. An
// unreadable file yields an empty string.
std::string fixture_file(std::string_view key) {
  std::ifstream in(std::string(QUORPEL_FIXTURE_SITE) + std::string(key), std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Turns body bytes into a string so that bodies and fixture files compare directly with EXPECT_EQ.
std::string text(const std::vector<std::uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

TEST(RequestPath, CutsQueryAndFragmentAndRemovesTheOrigin) {
  struct Case {
    std::string address;
    std::string_view path;
  };
  // "#a?b" is cut at "#" first, which leaves the bare origin and so an empty path.
  const Case cases[] = {
      {kOrigin + "/list?q=x#top", "/list"},
      {kOrigin + "/?topic=graphs", "/"},
      {kOrigin + "#a?b", ""},
      {kOrigin, ""},
      {kOrigin + "/a/b/", "/a/b/"},
      {"https://elsewhere.example/list", ""},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(request_path(c.address, kOrigin), c.path) << c.address;
}

TEST(LookupPath, DropsOneSlashAtEachEndDecodesAndDefaultsToTheStartPage) {
  struct Case {
    std::string_view request;
    std::string_view lookup;
  };
  // Decoding happens after the trailing "/" is dropped, so "/%2F" keeps a "/" that asset_key later
  // treats as a separator.
  const Case cases[] = {
      {"", "index.html"},
      {"/", "index.html"},
      {"/list", "list"},
      {"/list/", "list"},
      {"/list//", "list/"},  // only one "/" is dropped
      {"//", ""},  // not empty before the leading "/" goes: the key of "" is "/"
      {"/problems/two%2Dsum", "problems/two-sum"},
      {"/a%20b", "a b"},
      {"/100%", "100%"},        // "%" without two hex digits stays
      {"/%zz%4", "%zz%4"},
      {"/%2F", "/"},            // a decoded "/" is a separator like any other
      {"/%00", std::string_view("\0", 1)},
      {"/%FF", "\xEF\xBF\xBD"},  // invalid UTF-8 becomes U+FFFD
      {"/%C3%A9", "\xC3\xA9"},
      {"/%E2%82", "\xEF\xBF\xBD"},  // a cut sequence is one replacement
  };
  for (const Case& c : cases) EXPECT_EQ(lookup_path(c.request), c.lookup) << c.request;
}

TEST(AssetKey, SlashPlusNonEmptySegmentsWithDotsDropped) {
  struct Case {
    std::string_view text;
    std::string_view key;
  };
  // Backslashes are separators too, and ".." is kept as a segment, so a key containing it names no
  // stored file.
  const Case cases[] = {
      {"problems/two-sum", "/problems/two-sum"},
      {"problems//two-sum/", "/problems/two-sum"},
      {"problems\\two-sum", "/problems/two-sum"},
      {"./list/.", "/list"},
      {"a/../b", "/a/../b"},  // ".." stays, so it matches nothing
      {"", "/"},
      {"///", "/"},
      {"index.html", "/index.html"},
  };
  for (const Case& c : cases) EXPECT_EQ(asset_key(c.text), c.key) << c.text;
}

// Sums up one served response in the fields the serving tables compare.
struct Served {
  std::string matched;
  std::string type;
  std::size_t hashes;  // hash sources in script-src; 0 when there is no policy header
};

// Serves a path appended to the origin with an empty script policy, so scripts come back with no
// policy header here.
Served serve(const AssetProvider& site, std::string_view path_after_origin) {
  const ServingConfig config{names::kAppOrigin, kPolicy, kKeep, {}};
  const Response r = handle_asset_request(site, config, kOrigin + std::string(path_after_origin));
  EXPECT_EQ(r.status, 200) << path_after_origin;
  // Both this header and Content-Type are dereferenced without a check, so every case assumes the
  // response carries them.
  EXPECT_EQ(*r.header("Access-Control-Allow-Origin"), kOrigin);
  Served s;
  s.type = *r.header("Content-Type");
  s.matched = text(r.body);
  s.hashes = 0;
  // Each search restarts one character past the last match, so every "'sha256-" source is counted
  // once. With no header the count stays 0.
  if (const std::string* csp = r.header("Content-Security-Policy"))
    for (std::size_t i = csp->find("'sha256-"); i != std::string::npos; i = csp->find("'sha256-", i + 1)) ++s.hashes;
  return s;
}

// The fixture site: 2 script files; index and about share 2 inline scripts, list has 1, the
// problem page 3 (its commented-out script and the one in a style rule do not count).
TEST(Serving, ThePartExamplesAgainstTheFixtureSite) {
  const AssetProvider site = embedded_site();
  const std::string index = fixture_file("/index.html");
  const std::string list = fixture_file("/list.html");
  const std::string problem = fixture_file("/problems/two-sum.html");
  struct Case {
    std::string_view path;
    const std::string& body;
    std::string_view type;
    std::size_t hashes;
  };
  // The hash counts follow the comment above. Index's 4 is the 2 file hashes plus its 2 inline
  // ones, list's 3 is 2 plus 1, and the problem page's 5 is 2 plus 3. "/list//" gives lookup
  // "list/", whose first key is "/list", and that key names nothing.
  const Case cases[] = {
      {"/", index, "text/html", 4},
      {"/?topic=x", index, "text/html", 4},
      {"/index.html", index, "text/html", 4},
      {"/INDEX.HTML", index, "text/html", 4},  // keys are exact: the start page through the last fallback
      {"/list", list, "text/html", 3},
      {"/list/", list, "text/html", 3},
      {"/list?q=sum", list, "text/html", 3},
      {"/list//", index, "text/html", 4},  // "list/" and "list/.html" name nothing
      {"/problems/two-sum", problem, "text/html", 5},
      {"/problems/two%2Dsum", problem, "text/html", 5},
      {"/problems/two-sum.html", problem, "text/html", 5},
      {"/problems/unknown", index, "text/html", 4},
      {"/no/such/folder/page", index, "text/html", 4},
      // a fallback is a page whatever the requested extension
      {"/_astro/missing.js", index, "text/html", 4},
      {"/notes.txt", index, "text/html", 4},
      {"/picture.svg", index, "text/html", 4},
      {"/problems/two-sum.json", index, "text/html", 4},
      {"/files/installer.exe", index, "text/html", 4},
      {"/favicon.ico", index, "text/html", 4},
      {"/_astro/../index.html", index, "text/html", 4},
  };
  for (const Case& c : cases) {
    const Served s = serve(site, c.path);
    EXPECT_EQ(s.matched, c.body) << c.path;
    EXPECT_EQ(s.type, c.type) << c.path;
    EXPECT_EQ(s.hashes, c.hashes) << c.path;
  }
}

// serve passes no script policy, so no non-page gets a policy header. Every body must equal its
// fixture file byte for byte, which shows that only pages are rewritten.
TEST(Serving, NonPagesCarryNoPolicyAndKeepTheirBytes) {
  const AssetProvider site = embedded_site();
  struct Case {
    std::string_view path;
    std::string_view type;
  };
  const Case cases[] = {
      {"/_astro/app.js", "text/javascript"},
      {"/_astro/worker.mjs", "text/javascript"},
      {"/_astro/site.css", "text/css"},
      {"/_astro/figtree.woff2", "application/font-woff"},
      {"/pyodide/pyodide.asm.wasm", "application/wasm"},
      {"/pyodide/python_stdlib.zip", "application/zip"},
      {"/pyodide/pyodide-lock.json", "application/json"},
      {"/sitemap-0.xml", "text/xml"},
      {"/favicon.svg", "image/svg+xml"},
  };
  for (const Case& c : cases) {
    const Served s = serve(site, c.path);
    EXPECT_EQ(s.type, c.type) << c.path;
    EXPECT_EQ(s.hashes, 0u) << c.path;
    EXPECT_EQ(s.matched, fixture_file(c.path)) << c.path;
  }
}

TEST(Serving, ScriptsCarryTheWorkerPolicyAndOtherFilesNone) {
  const AssetProvider site = embedded_site();
  constexpr std::string_view kWorkerPolicy = "default-src 'none'; connect-src 'self'";
  // The same page policy plus a worker policy. Scripts must carry exactly that text, and other
  // non-pages still carry no header.
  const ServingConfig config{names::kAppOrigin, kPolicy, kKeep, kWorkerPolicy};
  struct Case {
    std::string_view path;
    std::optional<std::string_view> policy;  // none: no header
  };
  const Case cases[] = {
      {"/_astro/app.js", kWorkerPolicy},
      {"/_astro/worker.mjs", kWorkerPolicy},
      {"/_astro/site.css", std::nullopt},
      {"/pyodide/pyodide.asm.wasm", std::nullopt},
      {"/pyodide/pyodide-lock.json", std::nullopt},
      {"/favicon.svg", std::nullopt},
  };
  for (const Case& c : cases) {
    const Response r = handle_asset_request(site, config, kOrigin + std::string(c.path));
    const std::string* header = r.header("Content-Security-Policy");
    EXPECT_EQ(header ? std::optional<std::string_view>(*header) : std::nullopt, c.policy) << c.path;
  }
  // A script address that names nothing gets the start page, with the page's policy.
  const Response missing = handle_asset_request(site, config, kOrigin + "/_astro/missing.js");
  EXPECT_EQ(*missing.header("Content-Type"), "text/html");
  // The fallback's header comes from the page branch, so it holds hashes instead of the worker
  // policy.
  EXPECT_NE(missing.header("Content-Security-Policy")->find("'sha256-"), std::string::npos);
}

// "/about" reaches "/about.html" as its second candidate. Its script-src must be 'self' followed
// by that page's hashes in the provider's order. style-src is listed in kKeep, so it stays as
// configured.
TEST(Serving, ThePolicyListsTheFileHashesFirstAndLeavesStylesAlone) {
  const AssetProvider site = embedded_site();
  const ServingConfig config{names::kAppOrigin, kPolicy, kKeep, {}};
  const Response r = handle_asset_request(site, config, kOrigin + "/about");
  std::vector<std::string> expected = {"'self'"};
  for (const ScriptHash& h : site.script_hashes("/about.html")) expected.emplace_back(h.source);
  const auto directives = parse_policy(*r.header("Content-Security-Policy"));
  ASSERT_EQ(directives.size(), 3u);
  EXPECT_EQ(directives[1].name, "style-src");
  EXPECT_EQ(directives[1].sources, (std::vector<std::string>{"'self'", "'unsafe-inline'"}));
  EXPECT_EQ(directives[2].sources, expected);
  // the headers in their order: origin, type, policy
  ASSERT_EQ(r.headers.size(), 3u);
  EXPECT_EQ(r.headers[0].name, "Access-Control-Allow-Origin");
  EXPECT_EQ(r.headers[1].name, "Content-Type");
}

// A default-constructed provider is expected to fetch nothing here, so all four candidates fail
// and the error body names the lookup path "list".
TEST(Serving, WithoutAStartPageTheAnswerIsAnError) {
  const AssetProvider empty;
  const ServingConfig config{names::kAppOrigin, kPolicy, kKeep, {}};
  const Response r = handle_asset_request(empty, config, kOrigin + "/list");
  EXPECT_EQ(r.status, 500);
  EXPECT_EQ(*r.header("Content-Type"), "text/plain");
  EXPECT_EQ(*r.header("Access-Control-Allow-Origin"), kOrigin);
  EXPECT_EQ(text(r.body), "asset not found: list");
}

TEST(Serving, AnUndecodableEntryCountsAsAbsent) {
  static const std::uint8_t garbage[] = {0xFF, 0xFF, 0xFF, 0xFF};
  const AssetProvider real = embedded_site();
  // The same table shape, every entry's data replaced by a stream that does not decode.
  std::vector<AssetEntry> broken;
  for (const AssetEntry& e : real.list_entries())
    broken.push_back({e.key, e.key == "/list.html" ? std::span<const std::uint8_t>(garbage) : e.data});
  // The provider is built from the real table's displacements and placement key, the altered
  // entries and the real page table.
  const AssetProvider site({real.asset_table().displacements, broken, real.asset_table().placement_key}, {},
                           real.page_table());
  EXPECT_EQ(site.fetch("/list.html"), std::nullopt);
  const ServingConfig config{names::kAppOrigin, kPolicy, kKeep, {}};
  // With "/list.html" counted as absent, "/list" falls through its candidates to the start page.
  EXPECT_EQ(text(handle_asset_request(site, config, kOrigin + "/list").body), fixture_file("/index.html"));
}

}  // namespace
}  // namespace quorpel::context
