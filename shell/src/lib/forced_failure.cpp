/*
 * Maps QUORPEL_TEST_FAILURE to a ForcedFailure in test-hook builds; an unset variable or any word
 * not listed gives none.
 */
#include "src/lib/forced_failure.h"

#include <cstdlib>
#include <string_view>

namespace quorpel::shell {

ForcedFailure forced_failure() {
#ifdef QUORPEL_TEST_HOOKS
  const char* value = std::getenv("QUORPEL_TEST_FAILURE");
  // A null from getenv becomes empty, which matches no word.
  const std::string_view v = value ? value : "";
  if (v == "thread") return ForcedFailure::thread;
  if (v == "join") return ForcedFailure::join;
  if (v == "context") return ForcedFailure::context;
  if (v == "build") return ForcedFailure::build;
  if (v == "window") return ForcedFailure::window;
  if (v == "memory") return ForcedFailure::memory;
  if (v == "stack") return ForcedFailure::stack;
#endif
  return ForcedFailure::none;
}

}  // namespace quorpel::shell
