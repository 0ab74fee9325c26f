/*
 * Checks the content-type choice against a table of content and path pairs, and checks the byte
 * sniffer on its own. The cases fall into three groups: some extensions decide the type whatever
 * the content; otherwise the leading bytes decide; and when those say nothing, a short extension
 * table decides, with HTML as the fallback. Each case names its path and content, so a failure
 * shows which stage chose wrongly.
 */
#include "context/content_type.h"

#include <gtest/gtest.h>

#include <string>

namespace quorpel::context {
namespace {

// Views a string's bytes as the unsigned span both functions take, without copying. The span
// borrows the string, so the text must outlive the call; here every argument is a literal or a
// field of a constant case.
std::span<const std::uint8_t> bytes(std::string_view s) {
  return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

using namespace std::string_view_literals;
constexpr std::string_view kHtml = "<!DOCTYPE html><html></html>";
// The sv suffix keeps the embedded zero bytes. A plain literal converted through const char* would
// stop at the leading '\0' and give an empty view.
constexpr std::string_view kWasm = "\0asm\x01\0\0\0rest"sv;

TEST(ContentType, ByPathThenContentThenExtensionTable) {
  struct Case {
    std::string_view content;
    std::string_view path;
    std::string_view type;
  };
  // The first group puts contents that would sniff as something else under paths whose extension
  // wins. For example, kWasm under "notes.txt" still gives text/plain, and an HTML document under
  // "pyodide.mjs" still gives text/javascript.
  const Case cases[] = {
      // decided by the extension alone, whatever the content
      {kWasm, "_astro/app.js", "text/javascript"},
      {kHtml, "pyodide/pyodide.mjs", "text/javascript"},
      {"x", "_astro/Base.css", "text/css"},
      {"x", "a.LESS", "text/css"},
      {"{}", "pyodide/pyodide-lock.json", "application/json"},
      {"{}", "a.jsonld", "application/ld+json"},
      {"<svg/>", "favicon.svg", "image/svg+xml"},
      {"a,b", "t.csv", "text/csv"},
      {kWasm, "notes.txt", "text/plain"},
      {"x", "index.html", "text/html"},
      {"x", "INDEX.HTML", "text/html"},  // the extension is lower-cased first
      // by content
      {kWasm, "pyodide/pyodide.asm.wasm", "application/wasm"},
      {"wOF2\0\x01\0\0...."sv, "_astro/figtree.woff2", "application/font-woff"},
      {"wOFF\0\x01\0\0...."sv, "a.woff", "application/font-woff"},
      {"PK\x03\x04...."sv, "pyodide/python_stdlib.zip", "application/zip"},
      {"PK\x05\x06...."sv, "empty.zip", "application/zip"},
      {"<?xml version=\"1.0\"?><urlset/>", "sitemap-0.xml", "text/xml"},
      {"\xEF\xBB\xBF  <?xml version=\"1.0\"?>", "bom.xml", "text/xml"},
      {kHtml, "problems/two-sum", "text/html"},
      {"\n  <div class=x>", "list", "text/html"},
      {"<p>text", "about", "text/html"},
      {"\x89PNG\r\n\x1a\n....", "image", "image/png"},
      // content first even for "ico": the start page served for a missing icon is HTML
      {kHtml, "favicon.ico", "text/html"},
      {"\0\0\x01\0...."sv, "favicon.ico", "image/vnd.microsoft.icon"},
      // the content says nothing: the short table, then HTML
      {"plain words", "favicon.ico", "image/vnd.microsoft.icon"},
      {"plain words", "movie.mp4", "video/mp4"},
      {"plain words", "blob.bin", "application/octet-stream"},
      {"plain words", "installer.exe", "text/html"},
      {"plain words", "noextension", "text/html"},
      {"", "", "text/html"},
  };
  // EXPECT keeps the loop running after a mismatch, so one run reports every failing case with its
  // path and content.
  for (const Case& c : cases)
    EXPECT_EQ(content_type_for(bytes(c.content), c.path), c.type) << c.path << " / " << c.content;
}

TEST(ContentType, SniffingKnowsTheSiteFormatsAndTriesWebAssemblyFirst) {
  EXPECT_EQ(sniff_content_type(bytes(kWasm)), "application/wasm");
  // Matching ignores case, so "doctype" in lower case followed by "HTML" in capitals still counts
  // as HTML.
  EXPECT_EQ(sniff_content_type(bytes("<!doctype HTML>")), "text/html");
  EXPECT_EQ(sniff_content_type(bytes("<!--x-->")), std::nullopt);  // "<!--" must end in a blank or ">"
  EXPECT_EQ(sniff_content_type(bytes("<!-- x -->")), "text/html");
  EXPECT_EQ(sniff_content_type(bytes("#!/bin/sh")), "text/x-shellscript");
  EXPECT_EQ(sniff_content_type(bytes("\0asm\x02\0\0\0"sv)), std::nullopt);  // another version
  EXPECT_EQ(sniff_content_type(bytes("just text")), std::nullopt);
  // a known opening must end in a blank or ">"
  EXPECT_EQ(sniff_content_type(bytes("<a href=x>")), "text/html");
  // "<pre>" begins with "<p", which counts for "<p>text" above, yet it fails because "r" is
  // neither a blank nor ">".
  EXPECT_EQ(sniff_content_type(bytes("<bx>")), std::nullopt);
  EXPECT_EQ(sniff_content_type(bytes("<pre>")), std::nullopt);
}

}  // namespace
}  // namespace quorpel::context
