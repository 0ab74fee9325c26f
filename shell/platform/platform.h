// The one narrow interface between the shell and the desktop: a window with a web view, scheme
// handlers, scripts put into pages, a message handler with reply, opening a URL with the desktop's
// default handler, and what a browser window does on its own: keeping the window on its own pages,
// saving downloads through a save dialog, back, forward and reload by keys and mouse buttons. Each
// backend implements it in a folder of its own (gtk/ today).
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/expected.h"
#include "common/http.h"
#include "platform/window_icon.h"

namespace quorpel::platform {

// Request bodies beyond this are not read; the handler sees `body_too_large`.
inline constexpr std::size_t kMaxRequestBody = 64 * 1024;

struct Request {
  std::string uri;
  std::string method;
  std::vector<Header> headers;
  std::string body;
  bool body_too_large = false;
  std::string window_label;  // of the window whose web view sent it
  std::string page_uri;      // that web view's top-level address
};

// Runs on a worker thread, never on the window's thread; must be safe to call concurrently.
using SchemeHandler = std::function<Response(const Request&)>;

struct Message {
  std::string json;  // the posted value as JSON text
  std::string window_label;
  std::string page_uri;
};

struct Reply {
  bool ok = false;
  std::string value;  // ok: the result as JSON text; otherwise the error text
};

// Runs on a worker thread; nothing means the message gets no answer.
using MessageHandler = std::function<std::optional<Reply>(const Message&)>;

// A file the page hands over to be saved (a download), as proposed to the user.
struct SaveProposal {
  std::string folder;  // an existing folder
  std::string name;
  bool operator==(const SaveProposal&) const = default;
};

struct SaveChoice {
  std::string path;
  bool replace = false;  // the user agreed to replace the file that is there
};

// Answers the window's file dialogs in place of the user (test builds only); nothing means cancelled.
struct DialogStandIn {
  std::function<std::optional<SaveChoice>(const SaveProposal&)> save;
  std::function<std::optional<std::string>()> open;  // the file chosen for a file input
};

// An address a window's top-level page tried to go to and may not show.
struct OutsideAddress {
  std::string uri;
  std::string window_label;
};

// Runs on a worker thread; the navigation has already been stopped.
using OutsideAddressHandler = std::function<void(const OutsideAddress&)>;

struct WindowOptions {
  std::string label;
  std::string title;
  int width = 0, height = 0;          // of the content area
  int min_width = 0, min_height = 0;
  const WindowIcon* icon = nullptr;   // none: no icon of its own

  std::string start_uri;
  std::vector<std::string> scripts;   // top frame only, before the page's own, in this order
  std::string message_handler;        // name under which pages post messages ("" for none)
  std::optional<std::string> data_directory;   // none: the web view's default
  std::optional<std::string> cache_directory;
  bool automation = false;            // let a WebDriver session drive this web view
  // Whether the top-level page may show an address. Any other address is stopped before it shows
  // and goes to the outside-address handler. None: every address.
  std::function<bool(std::string_view uri)> shows_address;
  std::shared_ptr<const DialogStandIn> dialogs;  // none: the desktop's own dialogs
};

class Backend {
 public:
  virtual ~Backend() = default;

  // Before any window: every request for `scheme` goes to `handler`. The scheme counts as secure
  // and allows cross-origin requests.
  virtual void register_scheme(std::string_view scheme, SchemeHandler handler) = 0;
  virtual void set_message_handler(MessageHandler handler) = 0;
  virtual void set_outside_address_handler(OutsideAddressHandler handler) = 0;

  virtual Expected<void> create_window(const WindowOptions& options) = 0;

  // Runs the event loop; `ready` runs once it is running. Returns when the last window is gone.
  virtual void run(std::function<void()> ready) = 0;
};

// Fails when the desktop cannot be reached (no display). `app_id` names the program to the desktop.
// With `automation`, a WebDriver session may drive the web views created with `automation` on.
Expected<std::unique_ptr<Backend>> create_backend(std::string_view app_id, std::string_view app_name,
                                                  bool automation);

// Hands the URI to the desktop's default handler for its scheme; never through a shell.
Expected<void> open_with_default_handler(std::string_view uri);

// The per-user folders for the web view's stored data, joined with `identifier`.
std::optional<std::string> user_data_directory(std::string_view identifier);
std::optional<std::string> user_cache_directory(std::string_view identifier);

}  // namespace quorpel::platform
