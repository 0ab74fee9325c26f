// Test builds can force each start-up failure, so its report and status are tested for real; can
// put one more script into the pages (the web view's storage cannot be checked under automation,
// which keeps its storage in memory); and can leave the IPC scheme out, so that calls take the
// message channel. The shipped program has none of this: there, forced_failure() is always `none`,
// test_page_script() is empty and without_ipc_scheme() is false.
#pragma once

#include <string>

namespace quorpel::shell {

enum class ForcedFailure { none, thread, join, context, build, window, memory, stack };

ForcedFailure forced_failure();
std::string test_page_script();
bool without_ipc_scheme();

}  // namespace quorpel::shell
