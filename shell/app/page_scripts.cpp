#include "app/page_scripts.h"

#include <nlohmann/json.hpp>

#include "app/script_sources.h"
#include "context/app_names.h"

namespace quorpel::app {
namespace {

// Each script file is a function of its settings; the page runs it with them.
std::string call(std::string_view function, const nlohmann::json& settings) {
  return "(" + std::string(function) + ")(" + settings.dump() + ");";
}

}  // namespace

std::vector<std::string> page_scripts() {
  const nlohmann::json page{{"origin", names::kAppOrigin}, {"global", names::kBridgeGlobal}};
  return {call(scripts::kBridgeObject, page)};
}

}  // namespace quorpel::app
