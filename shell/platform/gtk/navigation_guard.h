// Keeps a window's top-level page on the addresses it may show (ViewState::shows_address): any
// other address is stopped before it shows and handed over, never loaded into the window.
#pragma once

#include <webkit/webkit.h>

namespace quorpel::platform::gtk {

void guard_navigation(WebKitWebView* view);

}  // namespace quorpel::platform::gtk
