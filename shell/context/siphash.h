// SipHash-1-3 with 128-bit output: the key hash of the embedded asset tables.
#pragma once

#include <cstdint>
#include <span>

namespace quorpel::context {

struct Hash128 {
  std::uint64_t h1;  // produced first
  std::uint64_t h2;
};

Hash128 siphash13_128(std::uint64_t k0, std::uint64_t k1, std::span<const std::uint8_t> message);

}  // namespace quorpel::context
