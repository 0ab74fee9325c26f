#include "context/policy.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "context/app_names.h"

namespace quorpel::context {
namespace {

constexpr std::string_view kKeep[] = {"style-src"};

TEST(Policy, ParsesAndWritesBackTheConfiguredText) {
  const auto directives = parse_policy(names::kContentSecurityPolicy);
  ASSERT_EQ(directives.size(), 6u);
  const char* order[] = {"default-src", "img-src", "style-src", "script-src", "font-src", "frame-src"};
  for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(directives[i].name, order[i]);
  EXPECT_EQ(write_policy(directives), names::kContentSecurityPolicy);
  // Pages reach the native side through the IPC scheme, which default-src must admit.
  EXPECT_EQ(directives[0].sources[1], std::string(names::kIpcScheme) + ":");
}

// Workers run the user's code: they may load their own origin's files, evaluate code and compile
// WebAssembly, and reach nothing else (no other host, no IPC scheme, no frames or nested origins).
TEST(Policy, TheWorkerPolicyAdmitsOnlyTheOwnOriginEvalAndWebAssembly) {
  const auto directives = parse_policy(names::kWorkerSecurityPolicy);
  ASSERT_FALSE(directives.empty());
  EXPECT_EQ(directives[0].name, "default-src");
  EXPECT_EQ(directives[0].sources, std::vector<std::string>{"'none'"});
  const std::vector<std::string> allowed = {"'self'", "'none'", "'unsafe-eval'", "'wasm-unsafe-eval'"};
  for (const Directive& d : directives) {
    for (const std::string& source : d.sources)
      EXPECT_NE(std::find(allowed.begin(), allowed.end(), source), allowed.end()) << d.name << " " << source;
    if (d.name == "connect-src") {
      EXPECT_EQ(d.sources, std::vector<std::string>{"'self'"});
    }
  }
}

TEST(Policy, ScriptFileHashesComeFirstThenThePageHashesAndStylesStayAsConfigured) {
  const ScriptHash hashes[] = {{HashKind::script, "'sha256-file1'"},
                               {HashKind::script, "'sha256-file2'"},
                               {HashKind::style, "'sha256-style'"},
                               {HashKind::script, "'sha256-inline'"}};
  const std::string policy = compose_policy(
      "default-src 'self'; style-src 'self' 'unsafe-inline'; script-src 'self' 'unsafe-inline'", hashes, kKeep);
  EXPECT_EQ(policy,
            "default-src 'self'; style-src 'self' 'unsafe-inline'; "
            "script-src 'self' 'unsafe-inline' 'sha256-file1' 'sha256-file2' 'sha256-inline'");
}

TEST(Policy, Edges) {
  const ScriptHash one[] = {{HashKind::script, "'sha256-a'"}};
  struct Case {
    std::string_view configured;
    std::span<const ScriptHash> hashes;
    std::string_view expected;
  };
  const Case cases[] = {
      // no hashes: the configured text unchanged
      {"script-src 'unsafe-eval'", {}, "script-src 'unsafe-eval'"},
      // script-src created when missing, with 'self' first
      {"img-src data:", one, "img-src data:; script-src 'self' 'sha256-a'"},
      // 'self' added once, not twice
      {"script-src 'unsafe-eval'", one, "script-src 'unsafe-eval' 'self' 'sha256-a'"},
      // white space around parts, empty parts, a later directive replaces an earlier one
      {"  script-src a ;; img-src b;script-src 'self' c ", one, "script-src 'self' c 'sha256-a'; img-src b"},
  };
  for (const Case& c : cases) EXPECT_EQ(compose_policy(c.configured, c.hashes, kKeep), c.expected) << c.configured;
}

}  // namespace
}  // namespace quorpel::context
