/*
 * Composes a page's Content-Security-Policy text. parse_policy splits the configured text into
 * named directives, add_hashes appends script or style hash sources to their directive, and
 * write_policy joins the result back into one line.
 */
#include "context/policy.h"

#include <algorithm>

namespace quorpel::context {
namespace {

constexpr std::string_view kWhitespace = " \t\n\r\f";

std::string_view trim(std::string_view s) {
  const auto first = s.find_first_not_of(kWhitespace);
  if (first == std::string_view::npos) return {};
  const auto last = s.find_last_not_of(kWhitespace);
  // Trims only the whitespace characters in kWhitespace. A part that is all blank becomes empty,
  // and the caller skips it.
  return s.substr(first, last - first + 1);
}

Directive& directive_named(std::vector<Directive>& directives, std::string_view name) {
  auto it = std::find_if(directives.begin(), directives.end(), [&](const Directive& d) { return d.name == name; });
  if (it != directives.end()) return *it;
  directives.push_back({std::string(name), {}});
  return directives.back();
}

void add_hashes(std::vector<Directive>& directives, std::string_view name, std::span<const ScriptHash> hashes,
                HashKind kind) {
  // When no hash has this kind, nothing changes, and a missing directive is not created.
  if (std::none_of(hashes.begin(), hashes.end(), [&](const ScriptHash& h) { return h.kind == kind; })) return;
  Directive& d = directive_named(directives, name);
  // In a newly created directive, 'self' becomes the first source. An existing directive without
  // 'self' gets it appended after its configured sources, and the hashes follow.
  if (std::find(d.sources.begin(), d.sources.end(), "'self'") == d.sources.end()) d.sources.emplace_back("'self'");
  for (const ScriptHash& h : hashes)
    if (h.kind == kind) d.sources.emplace_back(h.source);
}

}  // namespace

std::vector<Directive> parse_policy(std::string_view text) {
  std::vector<Directive> directives;
  while (!text.empty()) {
    const auto semicolon = text.find(';');
    std::string_view part = trim(text.substr(0, semicolon));
    text = semicolon == std::string_view::npos ? std::string_view{} : text.substr(semicolon + 1);
    if (part.empty()) continue;

    std::vector<std::string> words;
    std::size_t start = 0;
    // Words are split on single spaces only. Runs of spaces produce empty pieces, which the length
    // test drops.
    while (start <= part.size()) {
      const auto blank = part.find(' ', start);
      const auto end = blank == std::string_view::npos ? part.size() : blank;
      if (end > start) words.emplace_back(part.substr(start, end - start));
      start = end + 1;
    }
    Directive& d = directive_named(directives, words.front());
    // Because an existing directive is reused and its sources reassigned, "script-src a;
    // script-src b" yields one script-src, in the first position, with the source b.
    d.sources.assign(words.begin() + 1, words.end());
  }
  return directives;
}

std::string write_policy(std::span<const Directive> directives) {
  std::string out;
  for (const Directive& d : directives) {
    // Directives are joined with "; " and sources with single spaces, so "script-src  a ;" is
    // written back as "script-src a".
    if (!out.empty()) out += "; ";
    out += d.name;
    for (const std::string& source : d.sources) {
      out += ' ';
      out += source;
    }
  }
  return out;
}

std::string compose_policy(std::string_view configured, std::span<const ScriptHash> hashes,
                           std::span<const std::string_view> keep_as_configured) {
  std::vector<Directive> directives = parse_policy(configured);
  const auto kept = [&](std::string_view name) {
    return std::find(keep_as_configured.begin(), keep_as_configured.end(), name) != keep_as_configured.end();
  };
  if (!kept("script-src")) add_hashes(directives, "script-src", hashes, HashKind::script);
  if (!kept("style-src")) add_hashes(directives, "style-src", hashes, HashKind::style);
  return write_policy(directives);
}

}  // namespace quorpel::context
