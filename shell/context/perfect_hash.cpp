/*
 * Builds hash-and-displace layouts for fixed key sets. hash_key turns a key into a bucket word and
 * two slot words. place_keys groups the keys about three per bucket and, starting with the largest
 * bucket, searches for a displacement pair that sends all of a bucket's keys to free, distinct
 * slots. build_layout retries place_keys under further placement keys until one succeeds.
 */
#include "context/perfect_hash.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "context/siphash.h"

namespace quorpel::context {

KeyHash hash_key(std::string_view key, std::uint64_t placement_key) {
  // The message is the key's length as a little-endian u64, then its bytes.
  std::array<std::uint8_t, 8 + 256> small{};
  std::vector<std::uint8_t> large;
  std::uint8_t* buffer = small.data();
  // Keys of up to 256 bytes use the stack buffer. Longer ones, such as a 10000-byte key, get a
  // heap buffer of 8 plus the key size.
  if (key.size() > small.size() - 8) {
    large.resize(8 + key.size());
    buffer = large.data();
  }
  std::uint64_t length = key.size();
  for (int i = 0; i < 8; ++i) buffer[i] = static_cast<std::uint8_t>(length >> (8 * i));
  if (!key.empty()) std::memcpy(buffer + 8, key.data(), key.size());

  const Hash128 h = siphash13_128(0, placement_key, {buffer, 8 + key.size()});
  // g is the high half of h1, f1 its low half, and f2 the low half of h2. Lookups rely on this
  // exact split.
  return {static_cast<std::uint32_t>(h.h1 >> 32), static_cast<std::uint32_t>(h.h1),
          static_cast<std::uint32_t>(h.h2)};
}

std::optional<TableLayout> place_keys(std::span<const std::string_view> keys, std::uint64_t placement_key) {
  TableLayout layout;
  layout.placement_key = placement_key;
  const std::size_t n = keys.size();
  if (n == 0) return layout;
  // Rounds up: 491 keys give 164 buckets, and 454 keys give 152.
  const std::size_t m = (n + 2) / 3;

  std::vector<KeyHash> hashes;
  hashes.reserve(n);
  for (std::string_view key : keys) hashes.push_back(hash_key(key, placement_key));

  std::vector<std::vector<std::size_t>> buckets(m);
  for (std::size_t i = 0; i < n; ++i) buckets[bucket_of(hashes[i], m)].push_back(i);

  std::vector<std::size_t> order(m);
  for (std::size_t b = 0; b < m; ++b) order[b] = b;
  // Large buckets are placed while most slots are still free. The stable sort keeps buckets of
  // equal size in index order, so the result is reproducible.
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return buckets[a].size() > buckets[b].size(); });

  layout.displacements.assign(m, Displacement{0, 0});
  std::vector<bool> taken(n, false);
  constexpr std::size_t kNoKey = static_cast<std::size_t>(-1);
  layout.slot_to_key.assign(n, kNoKey);
  std::vector<std::uint32_t> trial;

  for (std::size_t b : order) {
    const auto& bucket = buckets[b];
    // Empty buckets keep the pair {0, 0} they were given.
    if (bucket.empty()) break;  // sorted by size: the rest are empty too
    bool placed = false;
    // d1 is bounded by n: beyond it the same slots repeat modulo n for small tables.
    for (std::uint32_t d1 = 0; d1 < n && !placed; ++d1) {
      for (std::uint32_t d2 = 0; d2 < n && !placed; ++d2) {
        trial.clear();
        bool fits = true;
        for (std::size_t key : bucket) {
          const std::uint32_t slot = slot_of(hashes[key], {d1, d2}, n);
          // The trial check also catches two keys of the same bucket landing on one slot.
          // Identical keys always do, so duplicate keys make every pair fail under every placement
          // key.
          if (taken[slot] || std::find(trial.begin(), trial.end(), slot) != trial.end()) {
            fits = false;
            break;
          }
          trial.push_back(slot);
        }
        if (!fits) continue;
        for (std::size_t i = 0; i < bucket.size(); ++i) {
          taken[trial[i]] = true;
          layout.slot_to_key[trial[i]] = bucket[i];
        }
        layout.displacements[b] = {d1, d2};
        placed = true;
      }
    }
    if (!placed) return std::nullopt;
  }
  return layout;
}

std::optional<TableLayout> build_layout(std::span<const std::string_view> keys) {
  std::uint64_t key = kDefaultPlacementKey;
  for (int attempt = 0; attempt < 64; ++attempt) {
    if (auto layout = place_keys(keys, key)) return layout;
    // splitmix64 step: a fixed, reproducible sequence of further keys
    key += 0x9E3779B97F4A7C15ULL;
    std::uint64_t z = key;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    key = z ^ (z >> 31);
  }
  return std::nullopt;
}

}  // namespace quorpel::context
