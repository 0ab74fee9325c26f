/*
 * Reads a built site for the generator. It lists the site's files as sorted asset keys, pulls
 * inline script text out of HTML with a small tag scanner, and formats SHA-256 digests as CSP hash
 * sources. The scanner walks start tags and skips comments and attribute text. For raw-text
 * elements it jumps straight to the matching end tag, so markup-like text inside them is never
 * read as a tag.
 */
#include "context/generator/site_scan.h"

#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <cctype>

namespace quorpel::generator {
namespace {

// Lowers ASCII only, with no dependence on the locale, so 'S' (0x53) becomes 's' (0x73)
// everywhere.
char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }

bool ends_with(std::string_view s, std::string_view suffix) {
  return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

// The end tag "</name" followed by white space, "/" or ">", case-insensitive; npos if none.
std::size_t find_end_tag(std::string_view html, std::size_t from, std::string_view name) {
  // Each "</" is checked in turn, and a mismatch resumes the search two bytes later. With the name
  // "script" and the text "</scrip';</script>", the first candidate fails on its last letter and
  // the second matches.
  for (std::size_t i = html.find("</", from); i != std::string_view::npos; i = html.find("</", i + 2)) {
    const std::size_t after = i + 2 + name.size();
    // A candidate too close to the end to hold the whole name means no later candidate can hold it
    // either.
    if (after > html.size()) return std::string_view::npos;
    bool same = true;
    for (std::size_t k = 0; k < name.size() && same; ++k) same = lower(html[i + 2 + k]) == name[k];
    if (!same) continue;
    // The end of the text right after the name also closes the element.
    if (after == html.size() || is_space(html[after]) || html[after] == '/' || html[after] == '>') return i;
  }
  return std::string_view::npos;
}

// Elements whose content is text up to their end tag.
constexpr std::array<std::string_view, 6> kRawText = {"script", "style", "textarea", "title", "xmp", "noscript"};

}  // namespace

std::vector<SiteFile> list_site_files(const std::filesystem::path& root) {
  std::vector<SiteFile> files;
  for (const auto& item : std::filesystem::recursive_directory_iterator(root)) {
    if (!item.is_regular_file()) continue;
    std::string key(1, '/');
    key += std::filesystem::relative(item.path(), root).generic_string();
    files.push_back({std::move(key), item.path()});
  }
  // The directory walk's order is unspecified, so sorting makes the keys, and everything built
  // from them, the same on every run.
  std::sort(files.begin(), files.end(), [](const SiteFile& a, const SiteFile& b) { return a.key < b.key; });
  return files;
}

std::vector<std::string_view> inline_scripts(std::string_view html) {
  std::vector<std::string_view> scripts;
  std::size_t i = 0;
  while (i < html.size()) {
    const std::size_t open = html.find('<', i);
    if (open == std::string_view::npos) break;
    // A comment is skipped whole. One without "-->" hides the rest of the page.
    if (html.substr(open, 4) == "<!--") {
      const std::size_t close = html.find("-->", open + 4);
      i = close == std::string_view::npos ? html.size() : close + 3;
      continue;
    }
    std::size_t j = open + 1;
    std::string name;
    while (j < html.size() && std::isalnum(static_cast<unsigned char>(html[j]))) name += lower(html[j++]);
    // Only letters and digits form a name. So "</", "<!doctype" and "< " give an empty name, and
    // scanning resumes one byte on.
    if (name.empty()) {  // an end tag, a doctype or a stray "<"
      i = open + 1;
      continue;
    }
    // Skip the attributes up to the ">" that closes the start tag; quoted values may hold ">".
    char quote = 0;
    while (j < html.size() && (quote || html[j] != '>')) {
      if (quote) {
        if (html[j] == quote) quote = 0;
      } else if (html[j] == '"' || html[j] == '\'') {
        quote = html[j];
      }
      ++j;
    }
    // A start tag with no closing ">" ends the scan.
    if (j >= html.size()) break;
    const std::size_t content = j + 1;
    // Any other element's content is scanned as markup, starting right after its start tag.
    if (std::find(kRawText.begin(), kRawText.end(), name) == kRawText.end()) {
      i = content;
      continue;
    }
    const std::size_t end = find_end_tag(html, content, name);
    const std::size_t stop = end == std::string_view::npos ? html.size() : end;
    // Script text runs from the start tag's ">" to the end tag, or to the end of the page when
    // there is none. An empty script, such as one with only src, gets no entry.
    if (name == "script" && stop > content) scripts.push_back(html.substr(content, stop - content));
    if (end == std::string_view::npos) break;
    const std::size_t gt = html.find('>', end);
    i = gt == std::string_view::npos ? html.size() : gt + 1;
  }
  return scripts;
}

std::string sha256_source(std::span<const std::uint8_t> bytes) {
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned int length = 0;
  EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, EVP_sha256(), nullptr);
  // 64 bytes holds the Base64 of a 32-byte digest: 44 characters plus the terminating zero that
  // EVP_EncodeBlock writes and does not count.
  std::array<unsigned char, 64> base64{};
  const int written = EVP_EncodeBlock(base64.data(), digest.data(), static_cast<int>(length));
  return "'sha256-" + std::string(reinterpret_cast<const char*>(base64.data()), static_cast<std::size_t>(written)) +
         "'";
}

bool is_script_file(std::string_view key) { return ends_with(key, ".js") || ends_with(key, ".mjs"); }

bool is_html_page(std::string_view key) { return ends_with(key, ".html"); }

}  // namespace quorpel::generator
