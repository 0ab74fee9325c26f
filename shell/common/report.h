// Failure reports go to standard error, written directly: a closed or broken stream loses the text,
// never the process (SIGPIPE is ignored at start-up).
#pragma once

#include <string_view>

namespace quorpel {

void report(std::string_view line);  // adds the line break

}  // namespace quorpel
