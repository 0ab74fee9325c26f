// Serving the largest embedded asset against decoding its Brotli stream alone, and the size of the
// compressed set. Prints figures; the bench script adds the executable's size.
#include <brotli/decode.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "context/app_names.h"
#include "context/embedded_site.h"
#include "context/serving.h"

namespace {

// Runs f the given number of times and returns the median wall time in milliseconds; runs must be
// at least 1. With 9 runs the sorted vector holds 9 entries and index 9/2 = 4 picks the fifth, so
// one or two slow outliers do not move the figure.
template <class F>
double median_ms(int runs, F&& f) {
  std::vector<double> times;
  for (int i = 0; i < runs; ++i) {
    const auto start = std::chrono::steady_clock::now();
    f();
    times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

}  // namespace

int main() {
  using namespace quorpel::context;
  const AssetProvider site = embedded_site();
  std::size_t compressed_total = 0;
  const AssetEntry* largest = nullptr;
  std::size_t largest_size = 0;
  // Picks the entry with the largest compressed stream; the strict comparison keeps the first of
  // equal sizes.
  for (const AssetEntry& e : site.list_entries()) {
    compressed_total += e.data.size();
    if (e.data.size() > (largest ? largest->data.size() : 0)) largest = &e;
  }
  if (!largest) return 1;
  // The decoded size sizes the output buffer of the bare decode below, so that run never has to
  // grow it.
  largest_size = site.fetch(largest->key)->size();

  constexpr std::string_view kKeep[] = {"style-src"};
  const ServingConfig config{quorpel::names::kAppOrigin, quorpel::names::kContentSecurityPolicy, kKeep};
  const std::string address = std::string(quorpel::names::kAppOrigin) + std::string(largest->key);
  // Times the whole request path for the asset, while the lambda below times only the one-shot
  // Brotli decode into a buffer allocated once; their ratio is the serving overhead.
  const double serve = median_ms(9, [&] { handle_asset_request(site, config, address); });

  std::vector<std::uint8_t> out(largest_size);
  const double bare = median_ms(9, [&] {
    std::size_t size = out.size();
    BrotliDecoderDecompress(largest->data.size(), largest->data.data(), &size, out.data());
  });

  std::printf("assets\t%zu files, %zu bytes compressed\n", site.list_entries().size(), compressed_total);
  std::printf("largest\t%.*s (%zu bytes, %zu compressed)\n", static_cast<int>(largest->key.size()), largest->key.data(),
              largest_size, largest->data.size());
  std::printf("serve_ms\t%.2f\nbare_decode_ms\t%.2f\nserve_over_decode\t%.2f\n", serve, bare, serve / bare);
  std::printf("compressed_total\t%zu\n", compressed_total);
  return 0;
}
