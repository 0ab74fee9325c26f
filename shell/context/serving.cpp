/*
 * Turns a request address into served bytes. request_path cuts off the query and the origin,
 * lookup_path decodes what is left into a lookup path, and resolve_asset tries the keys asset_key
 * builds from it against the provider until one fetches. Pages are rewritten as valid UTF-8 and
 * get the configured policy plus the provider's script hashes for the matched key, while scripts
 * get the script policy instead. handle_asset_request wraps the result in a response, or in a 500
 * carrying the error text when even the start page cannot be fetched.
 */
#include "context/serving.h"

#include <array>

#include "context/content_type.h"
#include "context/policy.h"

namespace quorpel::context {
namespace {

// Gives the value of one hex digit in either case, or -1 so that percent_decode keeps a malformed
// escape as text.
int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool ends_with(std::string_view s, std::string_view suffix) {
  return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

}  // namespace

std::string percent_decode(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Both digits must lie inside the text. A "%4" at the end or a "%zz" is copied as it stands,
    // while "%41" becomes "A" and i skips the two digits.
    if (text[i] == '%' && i + 2 < text.size()) {
      const int hi = hex_value(text[i + 1]);
      const int lo = hex_value(text[i + 2]);
      if (hi >= 0 && lo >= 0) {
        out += static_cast<char>(hi * 16 + lo);
        i += 2;
        continue;
      }
    }
    out += text[i];
  }
  return out;
}

std::string utf8_lossy(std::string_view bytes) {
  constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
  std::string out;
  out.reserve(bytes.size());
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
  std::size_t i = 0;
  while (i < bytes.size()) {
    const unsigned char lead = byte(i);
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // the allowed range of the second byte
    // The lead byte sets the sequence length. Bytes 0x80–0xC1 and 0xF5–0xFF get length 0 and are
    // replaced one byte at a time. Narrower second-byte ranges after E0, ED, F0 and F4 reject
    // overlong forms, surrogates and code points above U+10FFFF.
    if (lead < 0x80) length = 1;
    else if (lead >= 0xC2 && lead <= 0xDF) length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      if (lead == 0xE0) low = 0xA0;
      if (lead == 0xED) high = 0x9F;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      if (lead == 0xF0) low = 0x90;
      if (lead == 0xF4) high = 0x8F;
    }
    if (length == 0) {
      out += kReplacement;
      ++i;
      continue;
    }
    // Accept the longest valid prefix; a broken sequence is replaced once (its maximal subpart).
    std::size_t k = 1;
    // The loop stops at the first continuation byte outside its range or at the end of the input,
    // so k counts the bytes of the valid prefix.
    for (; k < length && i + k < bytes.size(); ++k) {
      const unsigned char c = byte(i + k);
      const unsigned char lo = k == 1 ? low : 0x80, hi = k == 1 ? high : 0xBF;
      if (c < lo || c > hi) break;
    }
    // For example, "\xE2\x82" at the end gives k = 2 against a length of 3, so one U+FFFD covers
    // both bytes and i advances by 2. "\xE0\x80" breaks at k = 1, so only the lead byte is
    // replaced, and 0x80 is then replaced on its own as a bad lead.
    if (k == length) {
      out.append(bytes.substr(i, length));
    } else {
      out += kReplacement;
    }
    i += k;
  }
  return out;
}

std::string_view request_path(std::string_view address, std::string_view origin) {
  // find_first_of returns npos when neither character occurs, and substr(0, npos) then keeps the
  // whole address.
  address = address.substr(0, address.find_first_of("?#"));
  // An address equal to the origin, or cut back to it as "<origin>#a?b" is, is not longer than the
  // origin and gives empty, the same result as an address under another host.
  if (address.size() <= origin.size() || address.substr(0, origin.size()) != origin) return {};
  return address.substr(origin.size());
}

std::string lookup_path(std::string_view request_path) {
  // The trailing slash is removed before decoding, so "/%2F" decodes to "//" and keeps one "/"
  // after the leading one goes.
  if (ends_with(request_path, "/")) request_path.remove_suffix(1);
  std::string path = utf8_lossy(percent_decode(request_path));
  // The empty check comes before the leading "/" is removed. So "/" becomes the start page, but
  // "//" shrinks to "/" and then to "", whose key is "/".
  if (path.empty()) return std::string(kStartLookupPath);
  if (path.front() == '/') path.erase(0, 1);
  return path;
}

std::string asset_key(std::string_view path_text) {
  std::string key;
  std::size_t start = 0;
  // The `<=` lets the segment after the last separator be read. start then becomes size + 1 and
  // the loop ends; for example, "a/b" yields "/a/b".
  while (start <= path_text.size()) {
    const auto sep = path_text.find_first_of("/\\", start);
    const auto end = sep == std::string_view::npos ? path_text.size() : sep;
    const std::string_view segment = path_text.substr(start, end - start);
    if (!segment.empty() && segment != ".") {
      key += '/';
      key += segment;
    }
    start = end + 1;
  }
  // Text made only of separators, "." segments or nothing at all gives "/".
  return key.empty() ? std::string("/") : key;
}

Expected<ServedAsset> resolve_asset(const AssetProvider& provider, const ServingConfig& config,
                                    std::string_view lookup_path) {
  const std::string p(lookup_path);
  // For lookup "list" the candidates are "/list", "/list.html", "/list/index.html" and then the
  // start page. A key can appear twice, as it does for "index.html", and is then simply fetched
  // again.
  const std::array<std::string, 4> candidates = {asset_key(p), asset_key(p + ".html"), asset_key(p + "/index.html"),
                                                 std::string(kStartPageKey)};
  for (const std::string& key : candidates) {
    std::optional<std::vector<std::uint8_t>> bytes = provider.fetch(key);
    if (!bytes) continue;  // absent or undecodable: try the next candidate

    ServedAsset served;
    served.matched_key = key;
    // Only pages are decoded as text and carry the page policy. The bytes are replaced only when
    // sanitising changed them.
    if (ends_with(key, ".html")) {
      const std::string_view raw(reinterpret_cast<const char*>(bytes->data()), bytes->size());
      const std::string text = utf8_lossy(raw);
      if (text != raw) bytes->assign(text.begin(), text.end());
      // With an empty configured policy, pages are sent without a policy header.
      if (!config.policy.empty()) {
        const std::vector<ScriptHash> hashes = provider.script_hashes(key);
        served.csp_header = compose_policy(config.policy, hashes, config.keep_as_configured);
      }
    }
    // Every fallback is a page and is served as one: typed by the requested extension, the start
    // page under "/notes.txt" would show as source text and under "/x.json" as an error.
    const bool fallback = key != candidates.front();
    // Any candidate after the first counts as a fallback. So "/list", served from "/list.html", is
    // typed as HTML too, not by its bytes and path.
    served.content_type = fallback ? std::string(kHtmlType) : std::string(content_type_for(*bytes, lookup_path));
    // A script's header replaces anything the page branch set. With no script policy configured,
    // scripts carry no header.
    if (served.content_type == kScriptType && !config.script_policy.empty())
      served.csp_header = std::string(config.script_policy);
    served.bytes = std::move(*bytes);
    return served;
  }
  // The error names the lookup path, not a key; for example, "asset not found: list".
  return unexpected(std::string(kAssetNotFound) + p);
}

// Every response, success or error, allows the configured origin.
Response handle_asset_request(const AssetProvider& provider, const ServingConfig& config, std::string_view address) {
  Response response;
  Expected<ServedAsset> served = resolve_asset(provider, config, lookup_path(request_path(address, config.origin)));
  if (!served) {
    response.status = 500;
    response.headers = {{"Content-Type", "text/plain"}, {"Access-Control-Allow-Origin", std::string(config.origin)}};
    response.body.assign(served.error().begin(), served.error().end());
    return response;
  }
  // The header order is fixed: origin, then type, then the policy when there is one.
  response.headers = {{"Access-Control-Allow-Origin", std::string(config.origin)},
                      {"Content-Type", served->content_type}};
  if (served->csp_header) response.headers.push_back({"Content-Security-Policy", *served->csp_header});
  response.body = std::move(served->bytes);
  return response;
}

}  // namespace quorpel::context
