// The scripts put into every top-level page before its own, in this order: the bridge object,
// its invoke operation, (when the open-URL plug-in handles link clicks) the click script, and the
// history keys.
#pragma once

#include <string>
#include <vector>

namespace quorpel::app {

struct Builder;

std::vector<std::string> page_scripts(const Builder& builder, const std::string& invoke_key);

}  // namespace quorpel::app
