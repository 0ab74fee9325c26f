// Which addresses the main window may show: the app's own pages and what they make (a blob of the
// app's origin is an export being saved). Every other address goes through the open-URL rules.
#pragma once

#include <string_view>

namespace quorpel::app {

bool is_app_address(std::string_view uri);

}  // namespace quorpel::app
