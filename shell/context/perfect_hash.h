// Minimal perfect-hash tables (hash and displace over SipHash-1-3): one hash, two reads and one
// comparison per lookup. The same key hash and slot rule serve the build-time builder and the lookups.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace quorpel::context {

// The key of both shipped tables; the builder moves on to others only if a bucket finds no pair.
inline constexpr std::uint64_t kDefaultPlacementKey = 0xE207DE9EB6020399ULL;

struct Displacement {
  std::uint32_t d1;
  std::uint32_t d2;
};

struct KeyHash {
  std::uint32_t g;
  std::uint32_t f1;
  std::uint32_t f2;
};

KeyHash hash_key(std::string_view key, std::uint64_t placement_key);

inline std::uint32_t bucket_of(const KeyHash& h, std::size_t bucket_count) {
  return static_cast<std::uint32_t>(h.g % bucket_count);
}

inline std::uint32_t slot_of(const KeyHash& h, Displacement d, std::size_t entry_count) {
  const std::uint32_t mixed = d.d2 + h.f1 * d.d1 + h.f2;  // wraps modulo 2^32
  return static_cast<std::uint32_t>(mixed % entry_count);
}

// A table over constant data; Entry has a `key` member (std::string_view).
template <class Entry>
struct PerfectHashTable {
  std::span<const Displacement> displacements;
  std::span<const Entry> entries;
  std::uint64_t placement_key = kDefaultPlacementKey;

  const Entry* find(std::string_view key) const {
    if (displacements.empty() || entries.empty()) return nullptr;
    const KeyHash h = hash_key(key, placement_key);
    const Displacement d = displacements[bucket_of(h, displacements.size())];
    const Entry& candidate = entries[slot_of(h, d, entries.size())];
    return candidate.key == key ? &candidate : nullptr;
  }
};

struct TableLayout {
  std::uint64_t placement_key = kDefaultPlacementKey;
  std::vector<Displacement> displacements;  // one per bucket, ceil(n / 3) buckets
  std::vector<std::size_t> slot_to_key;     // slot -> index into the given keys
};

// Places the keys (which must be distinct) for one placement key; nothing if some bucket finds no pair.
std::optional<TableLayout> place_keys(std::span<const std::string_view> keys, std::uint64_t placement_key);

// Tries the default key first, then a fixed sequence of others; nothing if all of them fail.
std::optional<TableLayout> build_layout(std::span<const std::string_view> keys);

}  // namespace quorpel::context
