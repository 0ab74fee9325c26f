// Page-to-native calls: the invoke key, the grants, the arguments and the scope, in this order,
// then the command's handler. Only the open-URL command has one: every other command is refused
// and never executed. Calls arrive as requests of the IPC scheme or, as a fallback, as messages of
// the web view's message handler; both end here.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "app/application.h"
#include "app/opener.h"
#include "common/http.h"
#include "context/grants.h"
#include "platform/platform.h"

namespace quorpel::app {

// The request header that carries the invoke key.
inline constexpr std::string_view kInvokeKeyHeader = "Invoke-Key";
inline constexpr std::string_view kMessageHandlerName = "invoke";
inline constexpr std::string_view kArgumentsTooLarge = "the arguments of a command may not exceed 65536 bytes";
inline constexpr std::string_view kWrongKeyReport =
    "a page-to-native call carried a wrong invoke key and was dropped";
// The message channel cannot leave a call unanswered without holding it for the page's life, so a
// dropped message gets this refusal instead.
inline constexpr std::string_view kDroppedMessage = "the call was dropped";

struct Invocation {
  std::string command;
  std::string arguments;                  // JSON text, read only once the key and grants pass
  std::optional<nlohmann::json> parsed;   // or the arguments already read
  bool arguments_too_large = false;
  std::string key;     // as sent: 32 hexadecimal digits
  std::string origin;  // of the calling page: "<scheme>://<host>[:<port>]", "null" or ""
  std::string window_label;
  std::string webview_label;
};

struct Outcome {
  enum class Kind { answer, refusal, dropped } kind = Kind::dropped;
  std::string text;  // answer: the JSON result; refusal: the reason
};

class Dispatcher {
 public:
  Dispatcher(const InvokeKey& key, const context::GrantTable& grants, OpenWithDefaultHandler open);

  Outcome handle(const Invocation& call) const;

  // The IPC scheme: POST <ipc origin>/<percent-encoded command>, arguments as the JSON body.
  Response handle_request(const platform::Request& request) const;

  // The message channel: {"cmd": ..., "args": {...}, "key": ...}; a dropped call is refused.
  std::optional<platform::Reply> handle_message(const platform::Message& message) const;

  // An address the window's page tried to show and may not: the open-URL command, called as that
  // page, with the same grants and scope (https to the browser, anything else refused).
  Outcome open_outside_address(const platform::OutsideAddress& address) const;

  const std::string& key_text() const { return key_text_; }

 private:
  std::string key_text_;
  const context::GrantTable& grants_;
  OpenWithDefaultHandler open_;
};

// "<scheme>://<authority>" of an absolute address; "" if it has none.
std::string origin_of(std::string_view address);

}  // namespace quorpel::app
