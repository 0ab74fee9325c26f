// Build step: turns the built site folder into the program's embedded asset set.
//   generate_site <site folder> <output folder> <blob symbol> <policy json path>
#include <cstdio>
#include <fstream>
#include <string>

#include "context/generator/site_tables.h"

namespace {

// Binary mode with truncation writes the bytes unchanged and replaces any earlier output. The
// stream state after the write is the only signal, so a failed open and a failed write both give
// false.
bool write_file(const std::filesystem::path& path, std::string_view content) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(content.data(), static_cast<std::streamsize>(content.size()));
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: generate_site <site folder> <output folder> <blob symbol> <policy json>\n");
    return 2;
  }
  const std::filesystem::path site = argv[1];
  const std::filesystem::path out = argv[2];
  const std::string symbol = argv[3];

  // Every scan, compression or layout failure comes back as one message, and nothing is written
  // before this check.
  auto tables = quorpel::generator::build_site_tables(site);
  if (!tables) {
    std::fprintf(stderr, "generate_site: %s\n", tables.error().c_str());
    return 1;
  }
  std::filesystem::create_directories(out);
  const auto blob = quorpel::generator::blob_bytes(*tables);
  // Made absolute because the generated assembly names this file in an .incbin directive, so the
  // reference does not depend on the directory the assembler runs from.
  const std::filesystem::path blob_path = std::filesystem::absolute(out / "site.bin");
  // The && chain stops at the first failed write and skips the rest. The blob is written first
  // because site_blob.S refers to it by path.
  const bool ok = write_file(blob_path, {reinterpret_cast<const char*>(blob.data()), blob.size()}) &&
                  write_file(out / "site_blob.S", quorpel::generator::blob_assembly(symbol, blob_path)) &&
                  write_file(out / "site_tables.cpp", quorpel::generator::tables_source(*tables, symbol)) &&
                  write_file(argv[4], quorpel::generator::policy_json(*tables));
  if (!ok) {
    std::fprintf(stderr, "generate_site: cannot write the outputs under %s\n", out.string().c_str());
    return 1;
  }
  return 0;
}
