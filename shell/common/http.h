// A whole HTTP-style response as the web view receives it from a scheme handler.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quorpel {

struct Header {
  std::string name;
  std::string value;
};

struct Response {
  int status = 200;
  std::vector<Header> headers;
  std::vector<std::uint8_t> body;

  const std::string* header(std::string_view name) const {
    for (const Header& h : headers)
      if (h.name == name) return &h.value;
    return nullptr;
  }
};

}  // namespace quorpel
