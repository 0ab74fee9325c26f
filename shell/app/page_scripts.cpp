/*
 * Builds the script texts for each page; each script source is a function called with a JSON
 * object of settings. The click script is included only when the builder enables both the open-URL
 * plug-in and link click handling.
 */
#include "app/page_scripts.h"

#include <nlohmann/json.hpp>

#include "app/application.h"
#include "app/ipc.h"
#include "app/script_sources.h"
#include "context/app_names.h"

namespace quorpel::app {
namespace {

// Each script file is a function of its settings; the page runs it with them.
std::string call(std::string_view function, const nlohmann::json& settings) {
  // The parentheses make the function text an expression that is called at once: function "f" with
  // settings {"a":1} gives (f)({"a":1});.
  std::string script(1, '(');
  script.append(function).append(")(").append(settings.dump()).append(");");
  return script;
}

}  // namespace

std::vector<std::string> page_scripts(const Builder& builder, const std::string& invoke_key) {
  const std::string ipc_origin = std::string(names::kIpcScheme) + "://" + std::string(names::kAppHost);
  // Every script gets the app origin and the bridge global name; the invoke script also gets the
  // IPC origin, key header, invoke key and handler name.
  const nlohmann::json page{{"origin", names::kAppOrigin}, {"global", names::kBridgeGlobal}};
  nlohmann::json bridge = page;
  bridge.update({{"ipcOrigin", ipc_origin},
                 {"keyHeader", kInvokeKeyHeader},
                 {"key", invoke_key},
                 {"handler", kMessageHandlerName}});
  nlohmann::json clicks = page;
  clicks["command"] = names::kOpenUrlCommand;

  // The bridge object script comes before its invoke script, and the history keys script is always
  // last.
  std::vector<std::string> scripts = {call(scripts::kBridgeObject, page), call(scripts::kBridgeInvoke, bridge)};
  if (builder.open_url_plugin && builder.link_click_handling) scripts.push_back(call(scripts::kLinkClicks, clicks));
  scripts.push_back(call(scripts::kHistoryKeys, page));
  return scripts;
}

}  // namespace quorpel::app
