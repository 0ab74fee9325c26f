/*
 * Runs Glob over a table of pattern and text pairs, each with its expected result, and checks that
 * many stars cannot make the backtracking blow up. A failing case prints its pair.
 */
#include "context/glob.h"

#include <gtest/gtest.h>

namespace quorpel::context {
namespace {

TEST(Glob, StarMatchesAnyRunSlashesIncludedEverythingElseItself) {
  struct Case {
    std::string_view pattern, text;
    bool matches;
  };
  const Case cases[] = {
      {"main", "main", true},
      {"main", "Main", false},  // case-sensitive
      {"main", "main2", false},
      {"main", "", false},
      {"https://*", "https://", true},  // the empty run
      {"https://*", "https://example.org/a/b?c#d", true},
      {"https://*", "HTTPS://example.org", false},
      {"https://*", "http://example.org", false},
      {"https://*", " https://x", false},
      {"*", "", true},
      {"a*b*c", "a-b-b-c", true},
      {"a*b*c", "a-c-b", false},
      {"*.html", "/problems/two-sum.html", true},
      {"?", "?", true},  // only "*" is special
      {"?", "x", false},
      {"[ab]", "a", false},
      {"**", "anything", true},
  };
  for (const Case& c : cases) EXPECT_EQ(Glob(c.pattern).matches(c.text), c.matches) << c.pattern << " ~ " << c.text;
}

// The text has 20000 "a"s and no "b", so the eight stars never succeed. Because the matcher
// rewinds only to the last star, it never retries every split, and the call stays fast.
TEST(Glob, ManyStarsStayFast) {
  const Glob g("*a*a*a*a*a*a*a*a*b");
  EXPECT_FALSE(g.matches(std::string(20000, 'a')));
}

}  // namespace
}  // namespace quorpel::context
