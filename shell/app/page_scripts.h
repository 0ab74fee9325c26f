// The scripts put into every top-level page before its own, in this order.
#pragma once

#include <string>
#include <vector>

namespace quorpel::app {

std::vector<std::string> page_scripts();

}  // namespace quorpel::app
