/*
 * Tests the generator: the inline-script scanner, the hash-source format, and tables built from a
 * fixture site. The built tables become an AssetProvider through InMemorySite. Every fixture file
 * is then fetched back and compared byte for byte, and that provider is compared slot by slot with
 * the one compiled into the program. Further cases cover a missing folder, an empty folder and the
 * layout of the policy JSON.
 */
#include "context/generator/site_tables.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "context/embedded_site.h"
#include "context/generator/site_scan.h"

namespace quorpel::generator {
namespace {

const std::filesystem::path kFixture = QUORPEL_FIXTURE_SITE;

// Reads the whole file as raw bytes. A file that cannot be opened gives an empty vector, which
// then fails the comparison instead of the read.
std::vector<std::uint8_t> read(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

TEST(InlineScripts, FindsScriptTextInDocumentOrder) {
  struct Case {
    std::string_view html;
    std::vector<std::string_view> scripts;
  };
  // Cases cover a ">" inside a quoted attribute, "<script>" hidden in a comment, a style or a
  // title, a "</scrip" that does not close, a tag name that only starts with "script", and a
  // script left open to the end of the page.
  const Case cases[] = {
      {"<script>a()</script><p>x</p><script>b()</script>", {"a()", "b()"}},
      {"<script src=\"/x.js\"></script><script></script>", {}},  // no text: no hash
      {"<SCRIPT type=module>m()</SCRIPT >", {"m()"}},
      {"<script data-x=\"a>b\">q()</script>", {"q()"}},
      {"<!-- <script>hidden()</script> --><script>shown()</script>", {"shown()"}},
      {"<style>a::before{content:\"<script>\"}</style><script>s()</script>", {"s()"}},
      {"<title>About <script> tags</title><script>t()</script>", {"t()"}},
      {"<script>if (a < b) x = '</scrip';</script>", {"if (a < b) x = '</scrip';"}},
      {"<script>\n  lines()\n</script>", {"\n  lines()\n"}},
      {"<scripts>no()</scripts>", {}},
      {"<script>unterminated()", {"unterminated()"}},
  };
  for (const Case& c : cases) EXPECT_EQ(inline_scripts(c.html), c.scripts) << c.html;
}

TEST(Sha256Source, IsTheCspHashSourceForm) {
  // SHA-256 of "" in standard Base64 with padding.
  EXPECT_EQ(sha256_source({}), "'sha256-47DEQpj8HBSa+/TImW+5JCeuQeRkm5NMpJWZG3hSuFU='");
  const std::string_view text = "alert(1)";
  const std::string source = sha256_source({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
  // 8 characters for "'sha256-", plus 44 Base64 characters for the 32-byte digest, plus the
  // closing quote make 53 for any input.
  EXPECT_EQ(source.size(), 53u);
}

TEST(SiteTables, RoundTripEveryFileThroughTheTables) {
  auto tables = build_site_tables(kFixture);
  ASSERT_TRUE(tables) << tables.error();
  const InMemorySite memory(*tables);
  const context::AssetProvider site = memory.provider();

  const auto files = list_site_files(kFixture);
  // One listed entry per file shows that no file was dropped or duplicated on the way through the
  // tables.
  ASSERT_EQ(site.list_entries().size(), files.size());
  for (const SiteFile& f : files) {
    const auto decoded = site.fetch(f.key);
    ASSERT_TRUE(decoded) << f.key;
    EXPECT_EQ(*decoded, read(f.path)) << f.key;
  }
  // Keys must match exactly. A key without the leading "/", with different case, or with a
  // trailing "/" finds nothing.
  EXPECT_EQ(site.fetch("index.html"), std::nullopt);
  EXPECT_EQ(site.fetch("/Index.html"), std::nullopt);
  EXPECT_EQ(site.fetch("/index.html/"), std::nullopt);

  // 2 script files; 3 distinct inline lists for 4 pages (start and about share theirs)
  EXPECT_EQ(tables->global_hashes.size(), 2u);
  EXPECT_EQ(tables->page_lists.size(), 3u);
  EXPECT_EQ(tables->pages.size(), 4u);
  // A key that is not a page, like "/favicon.svg", gets only the two script-file hashes. The page
  // counts are larger by the length of each page's inline list.
  EXPECT_EQ(site.script_hashes("/about.html").size(), 4u);
  EXPECT_EQ(site.script_hashes("/problems/two-sum.html").size(), 5u);
  EXPECT_EQ(site.script_hashes("/favicon.svg").size(), 2u);
}

TEST(SiteTables, TheCompiledInFixtureEqualsAFreshBuild) {
  auto tables = build_site_tables(kFixture);
  ASSERT_TRUE(tables);
  const context::AssetProvider compiled = context::embedded_site();
  const InMemorySite memory(*tables);
  const context::AssetProvider fresh = memory.provider();
  ASSERT_EQ(compiled.list_entries().size(), fresh.list_entries().size());
  // Equal keys in every slot show that a fresh build places the keys exactly as the compiled-in
  // tables do.
  for (std::size_t slot = 0; slot < fresh.list_entries().size(); ++slot)
    EXPECT_EQ(compiled.list_entries()[slot].key, fresh.list_entries()[slot].key) << slot;
  for (const auto& entry : fresh.list_entries()) {
    const auto a = compiled.script_hashes(entry.key);
    const auto b = fresh.script_hashes(entry.key);
    ASSERT_EQ(a.size(), b.size()) << entry.key;
    for (std::size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i].source, b[i].source);
  }
}

TEST(SiteTables, AMissingFolderIsAClearError) {
  auto tables = build_site_tables(kFixture / "no-such-folder");
  ASSERT_FALSE(tables);
  EXPECT_NE(tables.error().find("npm run build"), std::string::npos);
}

TEST(SiteTables, AnEmptySiteGivesEmptyTables) {
  // create_directories accepts an existing folder. That matters because a failed ASSERT below
  // returns before the removal and leaves the folder behind.
  const auto empty = std::filesystem::temp_directory_path() / "quorpel-empty-site";
  std::filesystem::create_directories(empty);
  auto tables = build_site_tables(empty);
  ASSERT_TRUE(tables);
  EXPECT_TRUE(tables->assets.empty());
  EXPECT_TRUE(tables->asset_displacements.empty());
  const InMemorySite memory(*tables);
  EXPECT_EQ(memory.provider().fetch("/index.html"), std::nullopt);
  // Empty tables are written as empty spans, since C++ does not allow an array with zero elements.
  EXPECT_NE(tables_source(*tables, "blob").find("std::span<const AssetEntry> kAssetEntries{}"), std::string::npos);
  std::filesystem::remove_all(empty);
}

TEST(SiteTables, PolicyJsonHasTheAgreedShape) {
  auto tables = build_site_tables(kFixture);
  ASSERT_TRUE(tables);
  const std::string json = policy_json(*tables);
  // ordered_json keeps insertion order and dump(2) indents by two spaces, so "scriptFileHashes"
  // opens the document. policy_json sorts the page keys before inserting them.
  EXPECT_EQ(json.find("{\n  \"scriptFileHashes\": ["), 0u);
  EXPECT_NE(json.find("\"pages\": {\n    \"/about.html\": ["), std::string::npos);
}

}  // namespace
}  // namespace quorpel::generator
