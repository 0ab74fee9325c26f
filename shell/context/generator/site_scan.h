// What the generator reads from a built site: its files with their asset keys, the inline scripts
// of a page and the hash sources that a Content-Security-Policy lists for them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quorpel::generator {

struct SiteFile {
  std::string key;  // "/" + path inside the site folder with "/" separators
  std::filesystem::path path;
};

// Every regular file below `root`, sorted by key.
std::vector<SiteFile> list_site_files(const std::filesystem::path& root);

// The text of every script element that has one, in document order (comments and raw-text
// elements are skipped, so a "<script" inside them is not a script).
std::vector<std::string_view> inline_scripts(std::string_view html);

// "'sha256-" + Base64 of the SHA-256 digest + "'".
std::string sha256_source(std::span<const std::uint8_t> bytes);

bool is_script_file(std::string_view key);  // ".js" or ".mjs"
bool is_html_page(std::string_view key);    // ".html"

}  // namespace quorpel::generator
