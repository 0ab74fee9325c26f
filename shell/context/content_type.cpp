/*
 * Chooses the content type for a served file from its path and bytes. content_type_for tries the
 * first extension table, then sniff_content_type on the bytes, then a second extension table, and
 * falls back to HTML. Sniffing checks binary signatures in table order, then HTML and XML
 * openings, then a leading "#!".
 */
#include "context/content_type.h"

#include <algorithm>
#include <array>
#include <string>

namespace quorpel::context {
namespace {

struct ByExtension {
  std::string_view extension;
  std::string_view type;
};

// Decided by the extension alone: the pages need these exact types for modules, styles and data.
constexpr std::array kByExtension = {
    ByExtension{"css", "text/css"},          ByExtension{"less", "text/css"},
    ByExtension{"sass", "text/css"},         ByExtension{"styl", "text/css"},
    ByExtension{"csv", "text/csv"},          ByExtension{"html", kHtmlType},
    ByExtension{"js", kScriptType},          ByExtension{"mjs", kScriptType},
    ByExtension{"json", "application/json"}, ByExtension{"jsonld", "application/ld+json"},
    ByExtension{"svg", "image/svg+xml"},     ByExtension{"txt", "text/plain"},
};

// Consulted only when the content says nothing.
constexpr std::array kAfterContent = {
    ByExtension{"ico", "image/vnd.microsoft.icon"},
    ByExtension{"mp4", "video/mp4"},
    ByExtension{"rtf", "application/rtf"},
    ByExtension{"bin", "application/octet-stream"},
};

struct Signature {
  std::size_t offset;
  std::string_view bytes;
  std::string_view type;
};

using namespace std::string_view_literals;

// Binary formats by their magic numbers, WebAssembly first; the first match wins.
constexpr std::array kSignatures = {
    Signature{0, "\0asm\x01\0\0\0"sv, "application/wasm"},
    Signature{0, "\x89PNG\r\n\x1a\n"sv, "image/png"},
    Signature{0, "\xff\xd8\xff"sv, "image/jpeg"},
    Signature{0, "GIF87a"sv, "image/gif"},
    Signature{0, "GIF89a"sv, "image/gif"},
    Signature{8, "WEBP"sv, "image/webp"},  // after "RIFF" and a length, checked below
    Signature{0, "BM"sv, "image/bmp"},
    Signature{0, "\0\0\x01\0"sv, "image/vnd.microsoft.icon"},
    Signature{0, "%PDF-"sv, "application/pdf"},
    Signature{0, "wOF2\0\x01\0\0"sv, "application/font-woff"},
    Signature{0, "wOFF\0\x01\0\0"sv, "application/font-woff"},
    Signature{0, "\0\x01\0\0"sv, "application/font-sfnt"},
    Signature{0, "OTTO"sv, "application/font-sfnt"},
    Signature{0, "\x1f\x8b\x08"sv, "application/gzip"},
    Signature{4, "ftypmp4"sv, "video/mp4"},
    Signature{4, "ftypisom"sv, "video/mp4"},
    Signature{0, "\x1a\x45\xdf\xa3"sv, "video/webm"},
    Signature{0, "OggS"sv, "audio/ogg"},
    Signature{0, "ID3"sv, "audio/mpeg"},
    Signature{0, "{\\rtf"sv, "application/rtf"},
    Signature{0, "PK\x03\x04"sv, "application/zip"},
    Signature{0, "PK\x05\x06"sv, "application/zip"},
    Signature{0, "PK\x07\x08"sv, "application/zip"},
};

// Upper case because looks_like_html upper-cases the content before comparing; a miss on the byte
// after one opening just moves on to the next entry, so longer openings sharing a prefix still get
// their turn.
constexpr std::array<std::string_view, 17> kHtmlOpenings = {
    "<!DOCTYPE HTML", "<HTML", "<HEAD", "<SCRIPT", "<IFRAME", "<H1",    "<DIV",  "<FONT", "<TABLE",
    "<A",             "<STYLE", "<TITLE", "<B",     "<BODY",   "<BR",   "<P",    "<!--",
};

// False when the span ends before offset plus prefix length, so short inputs never match; chars
// are compared as unsigned bytes.
bool starts_with_at(std::span<const std::uint8_t> bytes, std::size_t offset, std::string_view prefix) {
  if (bytes.size() < offset + prefix.size()) return false;
  return std::equal(prefix.begin(), prefix.end(), bytes.begin() + offset,
                    [](char a, std::uint8_t b) { return static_cast<std::uint8_t>(a) == b; });
}

bool is_space(std::uint8_t c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

// ASCII letters only; other bytes pass unchanged.
std::uint8_t upper(std::uint8_t c) { return c >= 'a' && c <= 'z' ? c - 32 : c; }

// Skips leading whitespace, then needs an opening matched without regard to case and followed by a
// space or '>'. For "<br>" the "<B" entry matches but is followed by 'R', "<BODY" fails, and "<BR"
// matches with '>' after it; "<html lang=en>" matches through the space.
bool looks_like_html(std::span<const std::uint8_t> bytes) {
  std::size_t i = 0;
  while (i < bytes.size() && is_space(bytes[i])) ++i;
  for (std::string_view opening : kHtmlOpenings) {
    // One byte must follow the opening for the check after it.
    if (bytes.size() < i + opening.size() + 1) continue;
    bool same = true;
    for (std::size_t k = 0; k < opening.size() && same; ++k)
      same = upper(bytes[i + k]) == static_cast<std::uint8_t>(opening[k]);
    const std::uint8_t after = bytes[i + opening.size()];
    if (same && (after == ' ' || after == '>')) return true;
  }
  return false;
}

bool looks_like_xml(std::span<const std::uint8_t> bytes) {
  // An optional three-byte prefix at the very start is skipped before the whitespace.
  std::size_t i = starts_with_at(bytes, 0, "\xef\xbb\xbf") ? 3 : 0;
  while (i < bytes.size() && is_space(bytes[i])) ++i;
  return starts_with_at(bytes, i, "<?xml");
}

std::string lowered_extension(std::string_view path) {
  const auto dot = path.rfind('.');
  // With no dot the whole path is taken, so "/LICENSE" gives "/license", which no table lists.
  std::string ext(dot == std::string_view::npos ? path : path.substr(dot + 1));
  for (char& c : ext)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  return ext;
}

}  // namespace

std::optional<std::string_view> sniff_content_type(std::span<const std::uint8_t> bytes) {
  for (const Signature& s : kSignatures) {
    // The WEBP entry sits at offset 8 and only counts when the data also begins with RIFF.
    if (s.type == "image/webp" && !starts_with_at(bytes, 0, "RIFF")) continue;
    if (starts_with_at(bytes, s.offset, s.bytes)) return s.type;
  }
  if (looks_like_html(bytes)) return kHtmlType;
  if (looks_like_xml(bytes)) return "text/xml";
  if (starts_with_at(bytes, 0, "#!")) return "text/x-shellscript";
  return std::nullopt;
}

// Extension first means a known extension wins over contrary bytes: "/app.JS" is lowered to "js"
// and served as script whatever it holds. An ".ico" file is sniffed first and uses the second
// table only when no signature matches; with no match at all the result is HTML.
std::string_view content_type_for(std::span<const std::uint8_t> bytes, std::string_view lookup_path) {
  const std::string ext = lowered_extension(lookup_path);
  for (const ByExtension& e : kByExtension)
    if (e.extension == ext) return e.type;
  if (auto sniffed = sniff_content_type(bytes)) return *sniffed;
  for (const ByExtension& e : kAfterContent)
    if (e.extension == ext) return e.type;
  return kHtmlType;
}

}  // namespace quorpel::context
