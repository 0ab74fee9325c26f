// Test builds can force each start-up failure, so its report and status are tested for real. The
// shipped program has no such switch: there, forced_failure() is always `none`.
#pragma once

namespace quorpel::shell {

enum class ForcedFailure { none, thread, join, context, build, window, memory, stack };

ForcedFailure forced_failure();

}  // namespace quorpel::shell
