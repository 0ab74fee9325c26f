#include "context/generator/site_tables.h"

#include <brotli/encode.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <thread>

#include "context/generator/site_scan.h"

namespace quorpel::generator {
namespace {

constexpr int kBrotliQuality = 9;
constexpr int kBrotliMaxWindowBits = 22;

// The smallest window that holds the whole file: same output, but a small file no longer pays for
// the large window's tables (seconds per hundred pages).
int window_bits_for(std::size_t size) {
  int bits = BROTLI_MIN_WINDOW_BITS;
  while (bits < kBrotliMaxWindowBits && (std::size_t{1} << bits) - 16 < size) ++bits;
  return bits;
}

Expected<std::vector<std::uint8_t>> read_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return unexpected("cannot read " + path.string());
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

Expected<std::vector<std::uint8_t>> compress(const std::vector<std::uint8_t>& input) {
  std::vector<std::uint8_t> out(std::max<std::size_t>(BrotliEncoderMaxCompressedSize(input.size()), 64));
  std::size_t size = out.size();
  if (!BrotliEncoderCompress(kBrotliQuality, window_bits_for(input.size()), BROTLI_MODE_GENERIC, input.size(), input.data(),
                             &size, out.data()))
    return unexpected(std::string("Brotli compression failed"));
  out.resize(size);
  return out;
}

// Octal escapes are bounded to three digits, so they never swallow the next character.
std::string cpp_string(std::string_view text) {
  std::string out = "\"";
  for (unsigned char c : text) {
    if (c >= 0x20 && c < 0x7f && c != '"' && c != '\\' && c != '?') {
      out += static_cast<char>(c);
    } else {
      char buffer[5];
      std::snprintf(buffer, sizeof buffer, "\\%03o", c);
      out += buffer;
    }
  }
  return out + "\"sv";
}

std::string hex64(std::uint64_t v) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "0x%016llXULL", static_cast<unsigned long long>(v));
  return buffer;
}

void write_displacements(std::ostringstream& out, const char* name,
                         const std::vector<context::Displacement>& displacements) {
  if (displacements.empty()) {
    out << "constexpr std::span<const Displacement> " << name << "{};\n";
    return;
  }
  out << "constexpr Displacement " << name << "[] = {";
  for (std::size_t i = 0; i < displacements.size(); ++i)
    out << (i % 8 ? " " : "\n    ") << "{" << displacements[i].d1 << "u, " << displacements[i].d2 << "u},";
  out << "\n};\n";
}

void write_hash_list(std::ostringstream& out, const std::string& name, const std::vector<std::string>& hashes) {
  if (hashes.empty()) {
    out << "constexpr std::span<const ScriptHash> " << name << "{};\n";
    return;
  }
  out << "constexpr ScriptHash " << name << "[] = {\n";
  for (const std::string& h : hashes) out << "    {HashKind::script, " << cpp_string(h) << "},\n";
  out << "};\n";
}

}  // namespace

Expected<SiteTables> build_site_tables(const std::filesystem::path& root) {
  std::error_code ec;
  if (!std::filesystem::is_directory(root, ec))
    return unexpected("the built site " + root.string() + " does not exist (run `npm run build` first)");
  const std::vector<SiteFile> files = list_site_files(root);

  // Compress in parallel: the interpreter alone takes seconds at this quality.
  std::vector<CompressedFile> compressed(files.size());
  std::vector<std::vector<std::uint8_t>> originals(files.size());
  std::vector<std::string> errors(files.size());
  std::atomic<std::size_t> next{0};
  const auto work = [&] {
    for (std::size_t i = next++; i < files.size(); i = next++) {
      auto bytes = read_file(files[i].path);
      if (!bytes) {
        errors[i] = bytes.error();
        continue;
      }
      auto data = compress(*bytes);
      if (!data) {
        errors[i] = files[i].key + ": " + data.error();
        continue;
      }
      // The program decodes with exactly this decoder: a stream it cannot read must not ship.
      const auto decoded = context::brotli_decode(*data);
      if (!decoded || *decoded != *bytes) {
        errors[i] = files[i].key + ": the compressed entry does not decode back to the original bytes";
        continue;
      }
      compressed[i] = {files[i].key, std::move(*data), bytes->size()};
      originals[i] = std::move(*bytes);
    }
  };
  std::vector<std::thread> workers;
  const unsigned count = std::max(1u, std::min(std::thread::hardware_concurrency(), 16u));
  for (unsigned t = 0; t < count; ++t) workers.emplace_back(work);
  for (std::thread& w : workers) w.join();
  for (const std::string& e : errors)
    if (!e.empty()) return unexpected(e);

  SiteTables tables;
  std::map<std::vector<std::string>, std::size_t> list_index;
  std::vector<PageHashes> pages;
  for (std::size_t i = 0; i < files.size(); ++i) {
    const std::string& key = files[i].key;
    if (is_script_file(key)) tables.global_hashes.push_back(sha256_source(originals[i]));
    if (is_html_page(key)) {
      const std::string_view html(reinterpret_cast<const char*>(originals[i].data()), originals[i].size());
      std::vector<std::string> hashes;
      for (std::string_view script : inline_scripts(html))
        hashes.push_back(sha256_source({reinterpret_cast<const std::uint8_t*>(script.data()), script.size()}));
      auto [it, added] = list_index.emplace(hashes, tables.page_lists.size());
      if (added) tables.page_lists.push_back(std::move(hashes));
      pages.push_back({key, it->second});
    }
  }

  std::vector<std::string_view> asset_keys;
  for (const CompressedFile& f : compressed) asset_keys.push_back(f.key);
  auto asset_layout = context::build_layout(asset_keys);
  if (!asset_layout) return unexpected(std::string("no placement key places the asset keys"));
  tables.asset_displacements = asset_layout->displacements;
  tables.asset_placement_key = asset_layout->placement_key;
  for (std::size_t slot : asset_layout->slot_to_key) tables.assets.push_back(std::move(compressed[slot]));

  std::vector<std::string_view> page_keys;
  for (const PageHashes& p : pages) page_keys.push_back(p.key);
  auto page_layout = context::build_layout(page_keys);
  if (!page_layout) return unexpected(std::string("no placement key places the page keys"));
  tables.page_displacements = page_layout->displacements;
  tables.page_placement_key = page_layout->placement_key;
  for (std::size_t slot : page_layout->slot_to_key) tables.pages.push_back(pages[slot]);
  return tables;
}

std::vector<std::uint8_t> blob_bytes(const SiteTables& tables) {
  std::vector<std::uint8_t> blob;
  for (const CompressedFile& f : tables.assets) blob.insert(blob.end(), f.data.begin(), f.data.end());
  return blob;
}

std::string blob_assembly(const std::string& symbol, const std::filesystem::path& blob) {
  std::ostringstream out;
  out << "/* Generated from the built site: the compressed assets, back to back. */\n"
      << "    .section .rodata\n"
      << "    .global " << symbol << "\n"
      << "    .type " << symbol << ", @object\n"
      << "    .balign 16\n"
      << symbol << ":\n"
      << "    .incbin \"" << blob.generic_string() << "\"\n"
      << "    .byte 0\n"  // keeps the symbol valid for an empty site
      << "    .size " << symbol << ", . - " << symbol << "\n"
      << "    .section .note.GNU-stack,\"\",@progbits\n";
  return out.str();
}

std::string tables_source(const SiteTables& tables, const std::string& symbol) {
  std::ostringstream out;
  out << "// Generated from the built site by generate_site; do not edit.\n"
      << "#include <cstdint>\n#include <span>\n#include <string_view>\n\n"
      << "#include \"context/embedded_site.h\"\n\n"
      << "extern \"C\" const std::uint8_t " << symbol << "[];\n\n"
      << "namespace quorpel::context {\nnamespace {\n\nusing namespace std::string_view_literals;\n\n";

  write_displacements(out, "kAssetDisplacements", tables.asset_displacements);
  if (tables.assets.empty()) {
    out << "constexpr std::span<const AssetEntry> kAssetEntries{};\n";
  } else {
    out << "const AssetEntry kAssetEntries[] = {\n";
    std::size_t offset = 0;
    for (const CompressedFile& f : tables.assets) {
      out << "    {" << cpp_string(f.key) << ", {" << symbol << " + " << offset << ", " << f.data.size() << "}},\n";
      offset += f.data.size();
    }
    out << "};\n";
  }

  write_hash_list(out, "kScriptFileHashes", tables.global_hashes);
  for (std::size_t i = 0; i < tables.page_lists.size(); ++i)
    write_hash_list(out, "kPageList" + std::to_string(i), tables.page_lists[i]);
  write_displacements(out, "kPageDisplacements", tables.page_displacements);
  if (tables.pages.empty()) {
    out << "constexpr std::span<const PageScriptHashes> kPageEntries{};\n";
  } else {
    out << "const PageScriptHashes kPageEntries[] = {\n";
    for (const PageHashes& p : tables.pages)
      out << "    {" << cpp_string(p.key) << ", kPageList" << p.list << "},\n";
    out << "};\n";
  }

  out << "\n}  // namespace\n\n"
      << "AssetProvider embedded_site() {\n"
      << "  return AssetProvider(AssetTable{kAssetDisplacements, kAssetEntries, " << hex64(tables.asset_placement_key)
      << "},\n                       kScriptFileHashes,\n"
      << "                       PageScriptHashTable{kPageDisplacements, kPageEntries, "
      << hex64(tables.page_placement_key) << "});\n}\n\n}  // namespace quorpel::context\n";
  return out.str();
}

std::string policy_json(const SiteTables& tables) {
  nlohmann::ordered_json pages = nlohmann::ordered_json::object();
  std::vector<const PageHashes*> by_key;
  for (const PageHashes& p : tables.pages) by_key.push_back(&p);
  std::sort(by_key.begin(), by_key.end(), [](const PageHashes* a, const PageHashes* b) { return a->key < b->key; });
  for (const PageHashes* p : by_key) pages[p->key] = tables.page_lists[p->list];
  nlohmann::ordered_json doc;
  doc["scriptFileHashes"] = tables.global_hashes;
  doc["pages"] = std::move(pages);
  return doc.dump(2) + "\n";
}

InMemorySite::InMemorySite(const SiteTables& tables) : tables_(tables) {
  for (const CompressedFile& f : tables.assets) assets_.push_back({f.key, f.data});
  for (const std::string& h : tables.global_hashes) global_.push_back({context::HashKind::script, h});
  for (const auto& list : tables.page_lists) {
    lists_.emplace_back();
    for (const std::string& h : list) lists_.back().push_back({context::HashKind::script, h});
  }
  for (const PageHashes& p : tables.pages) pages_.push_back({p.key, lists_[p.list]});
}

context::AssetProvider InMemorySite::provider() const {
  return context::AssetProvider({tables_.asset_displacements, assets_, tables_.asset_placement_key}, global_,
                                {tables_.page_displacements, pages_, tables_.page_placement_key});
}

}  // namespace quorpel::generator
