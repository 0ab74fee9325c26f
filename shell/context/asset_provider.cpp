/*
 * Decodes embedded Brotli streams into whole files and answers asset and script-hash lookups over
 * the constant tables.
 */
#include "context/asset_provider.h"

#include <brotli/decode.h>

#include <memory>

namespace quorpel::context {

std::optional<std::vector<std::uint8_t>> brotli_decode(std::span<const std::uint8_t> stream) {
  // The deleter destroys the decoder on each return path, the failures included.
  std::unique_ptr<BrotliDecoderState, decltype(&BrotliDecoderDestroyInstance)> decoder(
      BrotliDecoderCreateInstance(nullptr, nullptr, nullptr), &BrotliDecoderDestroyInstance);
  if (!decoder) return std::nullopt;

  std::vector<std::uint8_t> out;
  // The first guess is four times the compressed size, at least 4096 bytes: a 3000-byte stream
  // starts with 12000 and doubles to 24000 if that fills.
  out.resize(std::max<std::size_t>(stream.size() * 4, 4096));
  const std::uint8_t* next_in = stream.data();
  std::size_t available_in = stream.size();
  std::size_t produced = 0;
  for (;;) {
    // Recomputed each pass because the resize below may move the buffer; produced keeps the offset
    // where the previous call stopped.
    std::uint8_t* next_out = out.data() + produced;
    std::size_t available_out = out.size() - produced;
    const BrotliDecoderResult result = BrotliDecoderDecompressStream(
        decoder.get(), &available_in, &next_in, &available_out, &next_out, nullptr);
    produced = out.size() - available_out;
    if (result == BROTLI_DECODER_RESULT_SUCCESS) {
      if (available_in != 0) return std::nullopt;  // bytes after the end of the stream
      out.resize(produced);
      return out;
    }
    if (result == BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT) {
      out.resize(out.size() * 2);
      continue;
    }
    // Since all input is supplied at once, a request for more input means the stream is cut short.
    return std::nullopt;  // malformed, or the stream ends early
  }
}

std::optional<std::vector<std::uint8_t>> AssetProvider::fetch(std::string_view key) const {
  const AssetEntry* entry = assets_.find(key);
  if (!entry) return std::nullopt;
  return brotli_decode(entry->data);
}

std::vector<ScriptHash> AssetProvider::script_hashes(std::string_view page_key) const {
  // Global hashes come first; an unknown page key yields them alone.
  std::vector<ScriptHash> out(global_hashes_.begin(), global_hashes_.end());
  if (const PageScriptHashes* page = pages_.find(page_key))
    out.insert(out.end(), page->hashes.begin(), page->hashes.end());
  return out;
}

}  // namespace quorpel::context
