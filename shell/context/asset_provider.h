// The embedded site: path key -> Brotli stream, the script-file hashes and, per HTML page, the hashes
// of its inline scripts. All tables are constant program data; the provider owns nothing.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "context/perfect_hash.h"

namespace quorpel::context {

struct AssetEntry {
  std::string_view key;              // "/index.html", "/_astro/app.js", ...
  std::span<const std::uint8_t> data;  // one Brotli stream
};

enum class HashKind : std::uint64_t { script = 0, style = 1 };

struct ScriptHash {
  HashKind kind;
  std::string_view source;  // "'sha256-<base64>'", 53 bytes
};

struct PageScriptHashes {
  std::string_view key;  // an HTML page's asset key
  std::span<const ScriptHash> hashes;
};

using AssetTable = PerfectHashTable<AssetEntry>;
using PageScriptHashTable = PerfectHashTable<PageScriptHashes>;

class AssetProvider {
 public:
  AssetProvider() = default;
  AssetProvider(AssetTable assets, std::span<const ScriptHash> global_hashes, PageScriptHashTable pages)
      : assets_(assets), global_hashes_(global_hashes), pages_(pages) {}

  void prepare() const {}

  // The decoded file, or nothing when the key is unknown or its stream does not decode.
  std::optional<std::vector<std::uint8_t>> fetch(std::string_view key) const;

  // Every entry in slot order, still compressed.
  std::span<const AssetEntry> list_entries() const { return assets_.entries; }

  // The script-file hashes, then the page's own (if the key names a page).
  std::vector<ScriptHash> script_hashes(std::string_view page_key) const;

  const AssetTable& asset_table() const { return assets_; }
  const PageScriptHashTable& page_table() const { return pages_; }

 private:
  AssetTable assets_;
  std::span<const ScriptHash> global_hashes_;
  PageScriptHashTable pages_;
};

// A whole Brotli stream, or nothing if it is truncated or malformed.
std::optional<std::vector<std::uint8_t>> brotli_decode(std::span<const std::uint8_t> stream);

}  // namespace quorpel::context
