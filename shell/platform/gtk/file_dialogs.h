// The web view's file dialogs: a download is saved where the user says in a save dialog (proposed:
// the suggested name in the download folder), never silently; a file input gets the web view's own
// chooser. A test build's stand-in (ViewState::dialogs) answers both instead of the user.
#pragma once

#include <webkit/webkit.h>

namespace quorpel::platform::gtk {

// Once per network session: every download of its web views asks where to save.
void handle_downloads(WebKitNetworkSession* session);

void handle_file_chooser(WebKitWebView* view);

}  // namespace quorpel::platform::gtk
