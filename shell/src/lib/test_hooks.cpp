#include "src/lib/test_hooks.h"

#include <cstdlib>
#include <string_view>

namespace quorpel::shell {
namespace {

[[maybe_unused]] std::string_view variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

}  // namespace

ForcedFailure forced_failure() {
#ifdef QUORPEL_TEST_HOOKS
  const std::string_view v = variable("QUORPEL_TEST_FAILURE");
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

std::string test_page_script() {
#ifdef QUORPEL_TEST_HOOKS
  return std::string(variable("QUORPEL_TEST_PAGE_SCRIPT"));
#else
  return {};
#endif
}

bool without_ipc_scheme() {
#ifdef QUORPEL_TEST_HOOKS
  return variable("QUORPEL_TEST_NO_IPC_SCHEME") == "1";
#else
  return false;
#endif
}

}  // namespace quorpel::shell
