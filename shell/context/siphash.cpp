/*
 * Computes SipHash-1-3 with a 128-bit result. The key seeds four state words, and one round mixes
 * in each whole 8-byte little-endian block. A final block carries the leftover bytes and the
 * length, and two finalisations, run one after the other, each yield one half of the hash.
 */
#include "context/siphash.h"

#include <bit>

namespace quorpel::context {
namespace {

struct State {
  std::uint64_t v0, v1, v2, v3;

  void round() {
    v0 += v1;
    v1 = std::rotl(v1, 13);
    v1 ^= v0;
    v0 = std::rotl(v0, 32);
    v2 += v3;
    v3 = std::rotl(v3, 16);
    v3 ^= v2;
    v0 += v3;
    v3 = std::rotl(v3, 21);
    v3 ^= v0;
    v2 += v1;
    v1 = std::rotl(v1, 17);
    v1 ^= v2;
    v2 = std::rotl(v2, 32);
  }

  void compress(std::uint64_t m) {
    v3 ^= m;
    round();  // one compression round
    v0 ^= m;
  }

  std::uint64_t finish() {
    for (int i = 0; i < 3; ++i) round();  // three finalisation rounds
    return v0 ^ v1 ^ v2 ^ v3;
  }
};

// Byte 0 ends up in the lowest position, so the read is little-endian whatever the host's byte
// order.
std::uint64_t load_le64(const std::uint8_t* p) {
  std::uint64_t v = 0;
  for (int i = 7; i >= 0; --i) v = (v << 8) | p[i];
  return v;
}

}  // namespace

Hash128 siphash13_128(std::uint64_t k0, std::uint64_t k1, std::span<const std::uint8_t> message) {
  State s{k0 ^ 0x736f6d6570736575ULL, k1 ^ 0x646f72616e646f6dULL, k0 ^ 0x6c7967656e657261ULL,
          k1 ^ 0x7465646279746573ULL};
  s.v1 ^= 0xee;  // the 128-bit variant

  const std::size_t whole = message.size() / 8 * 8;
  for (std::size_t i = 0; i < whole; i += 8) s.compress(load_le64(message.data() + i));

  // Only the low byte of the length is kept. An 11-byte message gives 11 << 56, with bytes 8–10 in
  // the three lowest bytes. An empty message still compresses this one block.
  std::uint64_t last = static_cast<std::uint64_t>(message.size() & 0xff) << 56;
  for (std::size_t i = whole; i < message.size(); ++i)
    last |= static_cast<std::uint64_t>(message[i]) << (8 * (i - whole));
  s.compress(last);

  s.v2 ^= 0xee;
  const std::uint64_t h1 = s.finish();
  // The second half continues from the state the first finalisation left behind.
  s.v1 ^= 0xdd;
  const std::uint64_t h2 = s.finish();
  return {h1, h2};
}

}  // namespace quorpel::context
