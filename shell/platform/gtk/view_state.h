// What the GTK backend keeps with each web view, for the handlers of its signals.
#pragma once

#include <webkit/webkit.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/platform.h"

namespace quorpel::platform::gtk {

struct ViewState {
  std::string label;      // of the window
  std::string start_uri;
  std::function<bool(std::string_view uri)> shows_address;  // none: every address
  std::shared_ptr<const DialogStandIn> dialogs;             // none: the desktop's own dialogs
  std::function<void(const OutsideAddress&)> hand_over;    // queues the outside-address handler
};

// The view takes ownership.
void attach_view_state(WebKitWebView* view, std::unique_ptr<ViewState> state);
ViewState* view_state(WebKitWebView* view);  // null for a view the backend did not make

}  // namespace quorpel::platform::gtk
