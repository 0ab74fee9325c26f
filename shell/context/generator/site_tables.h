// Builds the embedded asset set from a site folder: compressed entries, the two perfect-hash tables,
// the script-file hashes and the per-page inline-script hashes; and writes them as program sources.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "common/expected.h"
#include "context/asset_provider.h"
#include "context/perfect_hash.h"

namespace quorpel::generator {

struct CompressedFile {
  std::string key;
  std::vector<std::uint8_t> data;  // one Brotli stream (quality 9, 22-bit window)
  std::size_t original_size = 0;
};

struct PageHashes {
  std::string key;
  std::size_t list;  // index into SiteTables::page_lists (identical lists are shared)
};

struct SiteTables {
  std::vector<CompressedFile> assets;  // in slot order
  std::vector<context::Displacement> asset_displacements;
  std::uint64_t asset_placement_key = context::kDefaultPlacementKey;

  std::vector<std::string> global_hashes;  // one per script file, in key order
  std::vector<std::vector<std::string>> page_lists;
  std::vector<PageHashes> pages;  // in slot order
  std::vector<context::Displacement> page_displacements;
  std::uint64_t page_placement_key = context::kDefaultPlacementKey;
};

// Fails (with the reason) if the folder is missing, a file cannot be read, a compressed entry does
// not decode back to the original bytes, or no placement key places the keys.
Expected<SiteTables> build_site_tables(const std::filesystem::path& root);

// The compressed entries back to back, in slot order: the blob the program embeds.
std::vector<std::uint8_t> blob_bytes(const SiteTables& tables);

// Assembly that places the blob file in read-only data under `symbol`.
std::string blob_assembly(const std::string& symbol, const std::filesystem::path& blob);

// C++ source that defines context::embedded_site() over the blob symbol.
std::string tables_source(const SiteTables& tables, const std::string& symbol);

// {"scriptFileHashes": [...], "pages": {"<page key>": [...]}}
std::string policy_json(const SiteTables& tables);

// Views over the tables in memory, shaped exactly as the program's constant data.
class InMemorySite {
 public:
  explicit InMemorySite(const SiteTables& tables);
  context::AssetProvider provider() const;

 private:
  const SiteTables& tables_;
  std::vector<context::AssetEntry> assets_;
  std::vector<context::ScriptHash> global_;
  std::vector<std::vector<context::ScriptHash>> lists_;
  std::vector<context::PageScriptHashes> pages_;
};

}  // namespace quorpel::generator
