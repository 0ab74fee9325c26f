// Glob patterns of the permission tables: case-sensitive, "*" matches any run of characters ("/"
// included, and the empty run); every other character matches itself.
#pragma once

#include <string>
#include <string_view>

namespace quorpel::context {

class Glob {
 public:
  explicit Glob(std::string_view pattern) : pattern_(pattern) {}
  bool matches(std::string_view text) const;
  const std::string& pattern() const { return pattern_; }

 private:
  std::string pattern_;
};

}  // namespace quorpel::context
