// The GTK 4 + WebKitGTK 6.0 backend of the platform interface.
#include <gtk/gtk.h>
#include <webkit/webkit.h>

#include <list>
#include <string>

#include "platform/gtk/browser_input.h"
#include "platform/gtk/file_dialogs.h"
#include "platform/gtk/gobject_ptr.h"
#include "platform/gtk/navigation_guard.h"
#include "platform/gtk/view_state.h"
#include "platform/gtk/window_icon.h"
#include "platform/platform.h"

namespace quorpel::platform {
namespace gtk {

// The key under which each web view carries its ViewState.
constexpr const char* kViewStateKey = "quorpel-view-state";

// From here the view owns the state: GLib calls the deleter when the view is finalised or when the
// key is set again.
void attach_view_state(WebKitWebView* view, std::unique_ptr<ViewState> state) {
  g_object_set_data_full(G_OBJECT(view), kViewStateKey, state.release(),
                         [](gpointer p) { delete static_cast<ViewState*>(p); });
}

// Returns null for a view that never had state attached.
ViewState* view_state(WebKitWebView* view) {
  return static_cast<ViewState*>(g_object_get_data(G_OBJECT(view), kViewStateKey));
}

}  // namespace gtk

namespace {

using gtk::GCharPtr;
using gtk::GErrorPtr;
using gtk::GObjectPtr;
using gtk::retain;

constexpr const char* kMessageHandlerName = "bridge";

// One unit of work for the pool: `run` on a worker thread, then `finish` on the main thread.
struct Task {
  virtual ~Task() = default;
  virtual void run() = 0;
  virtual void finish() = 0;
};

// Carries one custom-scheme request. Its fields are filled on the main thread, the handler runs on
// a worker, and finish sends the response back.
struct SchemeTask final : Task {
  GObjectPtr<WebKitURISchemeRequest> request;
  const SchemeHandler* handler = nullptr;
  Request data;
  Response response;

  void run() override { response = (*handler)(data); }

  void finish() override {
    // The body moves to the heap so that the GBytes can point at it without copying. The lambda
    // frees the vector when the last reference to the bytes goes, and the memory stream holds a
    // reference past the unref below.
    auto* body = new std::vector<std::uint8_t>(std::move(response.body));
    GBytes* bytes = g_bytes_new_with_free_func(body->data(), body->size(),
                                               [](gpointer p) { delete static_cast<std::vector<std::uint8_t>*>(p); },
                                               body);
    GObjectPtr<GInputStream> stream(g_memory_input_stream_new_from_bytes(bytes));
    const gsize length = g_bytes_get_size(bytes);
    g_bytes_unref(bytes);

    GObjectPtr<WebKitURISchemeResponse> reply(webkit_uri_scheme_response_new(stream.get(), static_cast<gint64>(length)));
    // The status passes straight from the handler, with no reason phrase.
    webkit_uri_scheme_response_set_status(reply.get(), static_cast<guint>(response.status), nullptr);
    SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
    for (const Header& h : response.headers) {
      soup_message_headers_append(headers, h.name.c_str(), h.value.c_str());
      // Streaming WebAssembly compilation reads the type from the response itself as well.
      if (g_ascii_strcasecmp(h.name.c_str(), "Content-Type") == 0)
        webkit_uri_scheme_response_set_content_type(reply.get(), h.value.c_str());
    }
    webkit_uri_scheme_response_set_http_headers(reply.get(), headers);  // takes the headers
    webkit_uri_scheme_request_finish_with_response(request.get(), reply.get());
  }
};

// A script message waiting for its answer. The reply reference taken in on_message is released in
// the destructor, whether or not finish answered.
struct MessageTask final : Task {
  const MessageHandler* handler = nullptr;
  GObjectPtr<JSCContext> context;
  WebKitScriptMessageReply* reply = nullptr;
  Message data;
  std::optional<Reply> answer;

  ~MessageTask() override {
    if (reply) webkit_script_message_reply_unref(reply);
  }

  void run() override { answer = (*handler)(data); }

  // For a nullopt answer nothing is sent. If ok is false, value is sent as an error message.
  // Otherwise value is parsed as JSON, and text that does not parse is sent as null.
  void finish() override {
    if (!answer) return;  // dropped: the page gets no answer
    if (!answer->ok) {
      webkit_script_message_reply_return_error_message(reply, answer->value.c_str());
      return;
    }
    GObjectPtr<JSCValue> value(jsc_value_new_from_json(context.get(), answer->value.c_str()));
    if (!value) value.reset(jsc_value_new_null(context.get()));
    webkit_script_message_reply_return_value(reply, value.get());
  }
};

// Gives an outside address to its handler on a worker thread, with nothing to do back on the main
// thread. An unset handler makes the task do nothing.
struct OutsideTask final : Task {
  const OutsideAddressHandler* handler = nullptr;
  OutsideAddress data;

  void run() override {
    if (*handler) (*handler)(data);
  }
  void finish() override {}
};

// Gives an empty label for a missing view or a view without state.
std::string window_label_of(WebKitWebView* view) {
  const gtk::ViewState* state = view ? gtk::view_state(view) : nullptr;
  return state ? state->label : std::string();
}

// Gives an empty string when there is no view or the view has no URI yet.
std::string page_uri_of(WebKitWebView* view) {
  const char* uri = view ? webkit_web_view_get_uri(view) : nullptr;
  return uri ? uri : "";
}

class GtkBackend final : public Backend {
 public:
  explicit GtkBackend(bool automation) : context_(webkit_web_context_new()) {
    if (automation) {
      // Before anything else uses the context: the automation link is set up with it.
      webkit_web_context_set_automation_allowed(context_.get(), TRUE);
      g_signal_connect(context_.get(), "automation-started", G_CALLBACK(&GtkBackend::on_automation_started), this);
    }
    // The pool has one worker per processor and is not exclusive. The free function deletes the
    // Tasks the pool itself disposes of.
    pool_ = g_thread_pool_new_full(&GtkBackend::work, this, [](gpointer task) { delete static_cast<Task*>(task); },
                                   static_cast<gint>(g_get_num_processors()), FALSE, nullptr);
    loop_ = g_main_loop_new(nullptr, FALSE);
  }

  ~GtkBackend() override {
    // With immediate set, queued tasks are dropped through the free function. With wait set, the
    // call blocks until the running tasks return.
    g_thread_pool_free(pool_, TRUE, TRUE);
    g_main_loop_unref(loop_);
  }

  void register_scheme(std::string_view scheme, SchemeHandler handler) override {
    const std::string name(scheme);
    // std::list keeps &handlers_.back() valid while more schemes are added. WebKit keeps that
    // pointer as callback data with no destroy notify.
    handlers_.push_back({this, std::move(handler)});
    webkit_web_context_register_uri_scheme(context_.get(), name.c_str(), &GtkBackend::on_scheme_request,
                                           &handlers_.back(), nullptr);
    WebKitSecurityManager* security = webkit_web_context_get_security_manager(context_.get());
    // The scheme is registered as secure and as CORS-enabled with the context's security manager,
    // so the setting applies to every view of this context.
    webkit_security_manager_register_uri_scheme_as_secure(security, name.c_str());
    webkit_security_manager_register_uri_scheme_as_cors_enabled(security, name.c_str());
  }

  void set_message_handler(MessageHandler handler) override { message_handler_ = std::move(handler); }
  void set_outside_address_handler(OutsideAddressHandler handler) override { outside_handler_ = std::move(handler); }

  Expected<void> create_window(const WindowOptions& options) override {
    // With a data directory the window gets its own session, where the cache directory is
    // optional. Otherwise it gets the default session, retained so that the GObjectPtr's later
    // unref stays balanced.
    GObjectPtr<WebKitNetworkSession> session(
        options.data_directory ? webkit_network_session_new(options.data_directory->c_str(),
                                                         options.cache_directory ? options.cache_directory->c_str() : nullptr)
                            : retain(webkit_network_session_get_default()).release());
    if (!session) return unexpected(std::string("the web view's network session could not be created"));

    GObjectPtr<WebKitUserContentManager> content(webkit_user_content_manager_new());
    // Each script is injected into the top frame only, at document start. The manager takes its
    // own reference, so the local one is dropped.
    for (const std::string& source : options.scripts) {
      WebKitUserScript* script = webkit_user_script_new(source.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                                        WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
      webkit_user_content_manager_add_script(content.get(), script);
      webkit_user_script_unref(script);
    }

    auto* view = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context_.get(), "network-session",
                                              session.get(), "user-content-manager", content.get(),
                                              "is-controlled-by-automation", options.automation, nullptr));
    if (!view) return unexpected(std::string("the web view could not be created"));
    auto state = std::make_unique<gtk::ViewState>();
    state->label = options.label;
    state->start_uri = options.start_uri;
    state->shows_address = options.shows_address;
    state->dialogs = options.dialogs;
    // Outside addresses go through the pool like other work, so their handler never runs on the
    // main thread.
    state->hand_over = [this](const OutsideAddress& address) {
      auto task = std::make_unique<OutsideTask>();
      task->handler = &outside_handler_;
      task->data = address;
      g_thread_pool_push(pool_, task.release(), nullptr);
    };
    gtk::attach_view_state(view, std::move(state));
    gtk::guard_navigation(view);
    gtk::handle_file_chooser(view);
    gtk::handle_downloads(session.get());
    // A message handler is registered only when the window names one and the backend has one set.
    // The view pointer stored on the content manager is how on_message finds its window, and no
    // reference is taken for it.
    if (!options.message_handler.empty() && message_handler_) {
      webkit_user_content_manager_register_script_message_handler_with_reply(content.get(),
                                                                              options.message_handler.c_str(), nullptr);
      const std::string signal = "script-message-with-reply-received::" + options.message_handler;
      g_object_set_data(G_OBJECT(content.get()), "quorpel-view", view);
      g_signal_connect(content.get(), signal.c_str(), G_CALLBACK(&GtkBackend::on_message), this);
    }
    // Only the most recently created automated window is kept, and create-web-view returns it.
    if (options.automation) automation_view_ = view;

    GtkWidget* window = gtk_window_new();
    gtk_window_set_title(GTK_WINDOW(window), options.title.c_str());
    gtk_window_set_default_size(GTK_WINDOW(window), options.width, options.height);
    gtk_widget_set_size_request(GTK_WIDGET(view), options.min_width, options.min_height);
    if (options.icon) use_icon(GTK_WINDOW(window), *options.icon);
    gtk_window_set_child(GTK_WINDOW(window), GTK_WIDGET(view));
    // Each destroyed window lowers the open-window count, and the view's close signal destroys the
    // window that holds it.
    g_signal_connect(window, "destroy", G_CALLBACK(&GtkBackend::on_window_destroyed), this);
    g_signal_connect_swapped(view, "close", G_CALLBACK(gtk_window_destroy), window);
    gtk::add_browser_input(GTK_WINDOW(window), view);
    ++open_windows_;

    webkit_web_view_load_uri(view, options.start_uri.c_str());
    gtk_window_present(GTK_WINDOW(window));
    gtk_widget_grab_focus(GTK_WIDGET(view));
    return {};
  }

  // ready runs once from an idle callback after the loop has started. The call blocks until the
  // last window is destroyed.
  void run(std::function<void()> ready) override {
    ready_ = std::move(ready);
    g_idle_add_once([](gpointer self) { static_cast<GtkBackend*>(self)->ready_(); }, this);
    g_main_loop_run(loop_);
  }

 private:
  struct SchemeBinding {
    GtkBackend* backend;
    SchemeHandler handler;
  };

  // Runs on a pool thread; only run() executes here.
  static void work(gpointer data, gpointer) {
    auto* task = static_cast<Task*>(data);
    task->run();
    // Always through the main loop: WebKit objects are answered on the thread that owns them.
    GSource* source = g_idle_source_new();
    // The callback returns G_SOURCE_REMOVE, so finish runs once, and the destroy notify then
    // deletes the task. The source is attached to the default main context, the one loop_ runs.
    g_source_set_callback(
        source,
        [](gpointer t) -> gboolean {
          static_cast<Task*>(t)->finish();
          return G_SOURCE_REMOVE;
        },
        task, [](gpointer t) { delete static_cast<Task*>(t); });
    g_source_attach(source, nullptr);
    g_source_unref(source);
  }

  // Copies everything out of WebKit on the main thread before queueing the task: the URI, the
  // method ("GET" when WebKit gives none), the headers, the body, and the view's label and page
  // URI.
  static void on_scheme_request(WebKitURISchemeRequest* request, gpointer data) {
    auto* binding = static_cast<SchemeBinding*>(data);
    auto task = std::make_unique<SchemeTask>();
    task->request = retain(request);
    task->handler = &binding->handler;
    Request& r = task->data;
    r.uri = webkit_uri_scheme_request_get_uri(request);
    const char* method = webkit_uri_scheme_request_get_http_method(request);
    r.method = method ? method : "GET";
    if (SoupMessageHeaders* headers = webkit_uri_scheme_request_get_http_headers(request)) {
      soup_message_headers_foreach(
          headers,
          [](const char* name, const char* value, gpointer out) {
            static_cast<std::vector<Header>*>(out)->push_back({name, value});
          },
          &r.headers);
    }
    if (GInputStream* body = webkit_uri_scheme_request_get_http_body(request)) {
      // The body is in memory already; read one byte past the limit to know it was exceeded.
      std::string buffer(kMaxRequestBody + 1, '\0');
      gsize read = 0;
      g_input_stream_read_all(body, buffer.data(), buffer.size(), &read, nullptr, nullptr);
      // With a limit of 4 and a 10-byte body, 5 bytes are read. body_too_large is then set, and
      // the body keeps the first 4.
      r.body_too_large = read > kMaxRequestBody;
      buffer.resize(std::min<gsize>(read, kMaxRequestBody));
      r.body = std::move(buffer);
      g_object_unref(body);
    }
    WebKitWebView* view = webkit_uri_scheme_request_get_web_view(request);
    r.window_label = window_label_of(view);
    r.page_uri = page_uri_of(view);
    g_thread_pool_push(binding->backend->pool_, task.release(), nullptr);
  }

  // Called on the main thread for each message to the named handler. The reply gets a reference so
  // it outlives this call, and the answer is sent later from MessageTask::finish.
  static gboolean on_message(WebKitUserContentManager* content, JSCValue* value, WebKitScriptMessageReply* reply,
                             gpointer data) {
    auto* self = static_cast<GtkBackend*>(data);
    auto* view = static_cast<WebKitWebView*>(g_object_get_data(G_OBJECT(content), "quorpel-view"));
    auto task = std::make_unique<MessageTask>();
    task->handler = &self->message_handler_;
    task->context = retain(jsc_value_get_context(value));
    task->reply = webkit_script_message_reply_ref(reply);
    // A value that cannot be turned into JSON is passed on as empty text.
    GCharPtr json(jsc_value_to_json(value, 0));
    task->data.json = json ? json.get() : "";
    task->data.window_label = window_label_of(view);
    task->data.page_uri = page_uri_of(view);
    g_thread_pool_push(self->pool_, task.release(), nullptr);
    return TRUE;
  }

  static void on_window_destroyed(GtkWidget*, gpointer data) {
    auto* self = static_cast<GtkBackend*>(data);
    // Closing the last window ends run.
    if (--self->open_windows_ == 0) g_main_loop_quit(self->loop_);
  }

  // Returns the automated view, or null when no automated window has been created yet.
  static WebKitWebView* on_create_web_view(WebKitAutomationSession*, gpointer data) {
    return static_cast<GtkBackend*>(data)->automation_view_;
  }

  static void on_automation_started(WebKitWebContext*, WebKitAutomationSession* session, gpointer data) {
    g_signal_connect(session, "create-web-view", G_CALLBACK(&GtkBackend::on_create_web_view), data);
  }

  // The resource bundle is registered and its path added to the display's icon theme only once per
  // backend. Each window then takes the icon by name.
  void use_icon(GtkWindow* window, const WindowIcon& icon) {
    if (!icon_registered_) {
      g_resources_register(icon.resource);
      gtk_icon_theme_add_resource_path(gtk_icon_theme_get_for_display(gtk_widget_get_display(GTK_WIDGET(window))),
                                       std::string(kIconResourcePath).c_str());
      icon_registered_ = true;
    }
    gtk_window_set_icon_name(window, std::string(kIconName).c_str());
  }

  GObjectPtr<WebKitWebContext> context_;
  GThreadPool* pool_ = nullptr;
  GMainLoop* loop_ = nullptr;
  std::list<SchemeBinding> handlers_;  // stable addresses for the scheme callbacks
  MessageHandler message_handler_;
  OutsideAddressHandler outside_handler_;
  std::function<void()> ready_;
  int open_windows_ = 0;
  bool icon_registered_ = false;
  WebKitWebView* automation_view_ = nullptr;
};

}  // namespace

Expected<std::unique_ptr<Backend>> create_backend(std::string_view app_id, std::string_view app_name,
                                                  bool automation) {
  // The program and application names are set before gtk_init_check.
  g_set_prgname(std::string(app_id).c_str());
  g_set_application_name(std::string(app_name).c_str());
  // When no display can be opened, this returns an error instead of aborting.
  if (!gtk_init_check())
    return unexpected(std::string("cannot open a display (neither DISPLAY nor WAYLAND_DISPLAY reaches one)"));
  return std::unique_ptr<Backend>(std::make_unique<GtkBackend>(automation));
}

Expected<void> open_with_default_handler(std::string_view uri) {
  GError* raw = nullptr;
  const std::string text(uri);
  // On failure the GError's message and code are returned. Without a GError the result is "unknown
  // error" with code 0.
  if (g_app_info_launch_default_for_uri(text.c_str(), nullptr, &raw)) return {};
  GErrorPtr error(raw);
  return unexpected(std::string(error ? error->message : "unknown error") + " (code " +
                    std::to_string(error ? error->code : 0) + ")");
}

std::optional<std::string> user_data_directory(std::string_view identifier) {
  const char* base = g_get_user_data_dir();
  // Gives no directory when GLib reports none or an empty one. Otherwise the identifier is
  // appended as a subdirectory of the base.
  if (!base || !*base) return std::nullopt;
  return std::string(base) + "/" + std::string(identifier);
}

std::optional<std::string> user_cache_directory(std::string_view identifier) {
  const char* base = g_get_user_cache_dir();
  if (!base || !*base) return std::nullopt;
  return std::string(base) + "/" + std::string(identifier);
}

}  // namespace quorpel::platform
