/*
 * Checks the key hash against known placements, the slot arithmetic, and SipHash's dependence on
 * each input. It then round-trips keys through built tables, including a determinism check and an
 * empty table.
 */
#include "context/perfect_hash.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "context/siphash.h"

namespace quorpel::context {
namespace {

// The worked values of the shipped tables (491 assets in 164 buckets, 454 pages in 152) pin the
// key hash: message layout, SipHash-1-3 rounds, 128-bit output and which words feed g, f1, f2.
TEST(KeyHash, ReproducesTheShippedPlacements) {
  struct Case {
    const char* key;
    std::size_t buckets, entries;
    std::uint32_t bucket;
    Displacement pair;
    std::uint32_t slot;
  };
  // With d1 = 0 the slot is d2 plus f2, reduced modulo the entry count. In the second row d2 is
  // also 0, so the slot is f2 mod 454, which is 258.
  const Case cases[] = {
      {"/index.html", 164, 491, 0, {0, 26}, 486},
      {"/index.html", 152, 454, 136, {0, 0}, 258},
      {"/problems/two-sum.html", 164, 491, 145, {0, 48}, 431},
  };
  for (const Case& c : cases) {
    const KeyHash h = hash_key(c.key, kDefaultPlacementKey);
    EXPECT_EQ(bucket_of(h, c.buckets), c.bucket) << c.key;
    EXPECT_EQ(slot_of(h, c.pair, c.entries), c.slot) << c.key;
  }
}

TEST(KeyHash, SlotArithmeticWrapsAtThirtyTwoBits) {
  const KeyHash h{0, 0xFFFFFFFFu, 0xFFFFFFFFu};
  // d2 + f1*d1 + f2 = 5 + (2^32-1)*2 + (2^32-1) = 2 (mod 2^32)
  EXPECT_EQ(slot_of(h, {2, 5}, 1000), 2u);
}

TEST(SipHash, DependsOnEveryInput) {
  const std::uint8_t a[] = {1, 2, 3};
  const std::uint8_t b[] = {1, 2, 4};
  // Hashes {1, 2, 3} under keys 0 and 1. Each following line changes one input (the last byte, the
  // first key or the second key), and h1 must change each time. h1 and h2 must also differ.
  const Hash128 base = siphash13_128(0, 1, a);
  EXPECT_NE(base.h1, siphash13_128(0, 1, b).h1);
  EXPECT_NE(base.h1, siphash13_128(1, 1, a).h1);
  EXPECT_NE(base.h1, siphash13_128(0, 2, a).h1);
  EXPECT_NE(base.h1, base.h2);
}

struct Entry {
  std::string_view key;
};

std::vector<std::string> sample_keys(std::size_t n) {
  std::vector<std::string> keys;
  for (std::size_t i = 0; i < n; ++i) keys.push_back("/problems/p" + std::to_string(i) + ".html");
  return keys;
}

TEST(PerfectHash, EveryKeyFindsItselfAndNothingElseMatches) {
  // Sizes 1 to 3 share a single bucket, 4 gives two buckets, and 491 matches the size of the asset
  // table.
  for (std::size_t n : {1u, 2u, 3u, 4u, 50u, 491u}) {
    const std::vector<std::string> keys = sample_keys(n);
    const std::vector<std::string_view> views(keys.begin(), keys.end());
    const auto layout = build_layout(views);
    ASSERT_TRUE(layout) << n;
    EXPECT_EQ(layout->displacements.size(), (n + 2) / 3);
    std::vector<Entry> entries;
    // slot_to_key maps each slot to a key index, so entries[slot] holds the key placed in that
    // slot, as a shipped table would.
    for (std::size_t slot : layout->slot_to_key) entries.push_back({views[slot]});
    const PerfectHashTable<Entry> table{layout->displacements, entries, layout->placement_key};
    for (std::string_view key : views) {
      const Entry* found = table.find(key);
      ASSERT_NE(found, nullptr) << key;
      EXPECT_EQ(found->key, key);
    }
    // Absent keys still land on some slot, and the final key comparison rejects them. The
    // 10000-byte key also exercises hash_key's heap buffer.
    EXPECT_EQ(table.find("/problems/absent.html"), nullptr);
    EXPECT_EQ(table.find(""), nullptr);
    EXPECT_EQ(table.find(std::string(10000, '/')), nullptr);
  }
}

TEST(PerfectHash, BuildingTwiceGivesTheSamePairsAndSlots) {
  const std::vector<std::string> keys = sample_keys(200);
  const std::vector<std::string_view> views(keys.begin(), keys.end());
  const auto first = place_keys(views, kDefaultPlacementKey);
  const auto second = place_keys(views, kDefaultPlacementKey);
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->slot_to_key, second->slot_to_key);
  for (std::size_t b = 0; b < first->displacements.size(); ++b) {
    EXPECT_EQ(first->displacements[b].d1, second->displacements[b].d1);
    EXPECT_EQ(first->displacements[b].d2, second->displacements[b].d2);
    // d2 stays below 200 because the search bounds both displacements by the key count.
    EXPECT_LT(first->displacements[b].d2, 200u);
  }
  // Two hundred distinct key indices across 200 slots mean every key was placed exactly once.
  EXPECT_EQ(std::set<std::size_t>(first->slot_to_key.begin(), first->slot_to_key.end()).size(), 200u);
}

TEST(PerfectHash, AnEmptyTableFindsNothing) {
  const auto layout = build_layout({});
  ASSERT_TRUE(layout);
  EXPECT_TRUE(layout->displacements.empty());
  // find returns on the empty check before any modulo, which would otherwise divide by a bucket
  // count of zero.
  const PerfectHashTable<Entry> table{layout->displacements, {}, layout->placement_key};
  EXPECT_EQ(table.find("/index.html"), nullptr);
}

}  // namespace
}  // namespace quorpel::context
