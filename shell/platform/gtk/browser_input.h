// What a browser window does by itself and the web view does not: F5 and Ctrl+R reload, the mouse's
// back and forward buttons go back and forward. (Alt+Left and Alt+Right are a page script of the
// application, so that a page that uses them itself, the code editor, keeps them.)
#pragma once

#include <gtk/gtk.h>
#include <webkit/webkit.h>

namespace quorpel::platform::gtk {

void add_browser_input(GtkWindow* window, WebKitWebView* view);

}  // namespace quorpel::platform::gtk
