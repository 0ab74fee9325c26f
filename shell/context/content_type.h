// Content types of served files: by the requested path's extension for the text types the pages
// load, otherwise by the content's leading bytes, otherwise by a short extension table.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace quorpel::context {

inline constexpr std::string_view kHtmlType = "text/html";
inline constexpr std::string_view kScriptType = "text/javascript";

// The type the leading bytes announce, or nothing when they say nothing (or only "text/plain").
std::optional<std::string_view> sniff_content_type(std::span<const std::uint8_t> bytes);

std::string_view content_type_for(std::span<const std::uint8_t> bytes, std::string_view lookup_path);

}  // namespace quorpel::context
