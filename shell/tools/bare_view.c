/* A bare WebKitGTK view, the size of the shell's window, that serves folders through a trivial in-memory
 * scheme: the baseline of the shell's benchmarks, and the engine in which the build makes the Python image
 * for the shell's web view. No automation, no policy, no injected bridge.
 *
 *   bare_view [--serve PREFIX=DIR]... [--script FILE]... [--out-dir DIR] [--timeout S] SCHEME URI
 *
 * A request for SCHEME://<host>/<path> is answered from the DIR of the longest PREFIX the path starts with:
 * the file itself, or with ".html" or "/index.html" added. Each FILE is put into every page before its own
 * scripts. A page ends the program by posting to the "result" message handler: a text is printed to standard
 * output, an object { name, base64 } has its decoded bytes written to DIR/name (script messages carry no
 * binary data); status 0. Status 3 when no result
 * came within the timeout (default 300 s). */
#include <gtk/gtk.h>
#include <jsc/jsc.h>
#include <webkit/webkit.h>

#include <string.h>

typedef struct {
  char* prefix;
  char* dir;
} Served;

static GPtrArray* served;  /* of Served*, longest prefix first */
static const char* out_dir;
static GMainLoop* loop;
static int status = 3;

static const char* content_type(const char* path) {
  static const char* const types[][2] = {
      {".html", "text/html"},       {".js", "text/javascript"},  {".mjs", "text/javascript"},
      {".css", "text/css"},         {".wasm", "application/wasm"}, {".json", "application/json"},
      {".svg", "image/svg+xml"},    {".woff2", "font/woff2"},     {".png", "image/png"},
      {".xml", "application/xml"},  {".zip", "application/zip"},
  };
  for (gsize i = 0; i < G_N_ELEMENTS(types); i++)
    if (g_str_has_suffix(path, types[i][0])) return types[i][1];
  return "application/octet-stream";
}

static gint by_prefix_length(gconstpointer a, gconstpointer b) {
  return (int)strlen((*(Served* const*)b)->prefix) - (int)strlen((*(Served* const*)a)->prefix);
}

/* The file for a request path, read into memory; NULL when there is none. */
static GBytes* find(const char* path, char** found) {
  for (guint i = 0; i < served->len; i++) {
    const Served* s = g_ptr_array_index(served, i);
    if (!g_str_has_prefix(path, s->prefix)) continue;
    const char* rest = path + strlen(s->prefix);
    const char* tries[] = {"", ".html", "/index.html"};
    for (gsize t = 0; t < G_N_ELEMENTS(tries); t++) {
      char* file = g_strconcat(s->dir, "/", *rest ? rest : "index.html", *rest ? tries[t] : "", NULL);
      char* data = NULL;
      gsize size = 0;
      if (!strstr(rest, "..") && g_file_test(file, G_FILE_TEST_IS_REGULAR) && g_file_get_contents(file, &data, &size, NULL)) {
        *found = file;
        return g_bytes_new_take(data, size);
      }
      g_free(file);
    }
  }
  return NULL;
}

static void on_request(WebKitURISchemeRequest* request, gpointer data) {
  (void)data;
  char* path = g_uri_unescape_string(webkit_uri_scheme_request_get_path(request), NULL);
  char* file = NULL;
  GBytes* bytes = path ? find(path, &file) : NULL;
  if (!bytes) {
    GError* error = g_error_new(G_IO_ERROR, G_IO_ERROR_NOT_FOUND, "not found: %s", path ? path : "");
    webkit_uri_scheme_request_finish_error(request, error);
    g_error_free(error);
    g_free(path);
    return;
  }
  GInputStream* stream = g_memory_input_stream_new_from_bytes(bytes);
  WebKitURISchemeResponse* response = webkit_uri_scheme_response_new(stream, (gint64)g_bytes_get_size(bytes));
  /* Streaming WebAssembly compilation reads the type from the headers, the rest of the view from the response. */
  webkit_uri_scheme_response_set_content_type(response, content_type(file));
  SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
  soup_message_headers_append(headers, "Content-Type", content_type(file));
  webkit_uri_scheme_response_set_http_headers(response, headers); /* takes the headers */
  webkit_uri_scheme_request_finish_with_response(request, response);
  g_object_unref(response);
  g_object_unref(stream);
  g_bytes_unref(bytes);
  g_free(file);
  g_free(path);
}

static gboolean write_named(JSCValue* value) {
  JSCValue* name = jsc_value_object_get_property(value, "name");
  JSCValue* base64 = jsc_value_object_get_property(value, "base64");
  char* text = jsc_value_is_string(name) ? jsc_value_to_string(name) : NULL;
  char* encoded = jsc_value_is_string(base64) ? jsc_value_to_string(base64) : NULL;
  gboolean ok = FALSE;
  /* A plain file name only: the page names the file, never its folder. */
  if (out_dir && text && *text && text[0] != '.' && !strchr(text, '/') && encoded) {
    gsize size = 0;
    guchar* data = g_base64_decode(encoded, &size);
    char* path = g_build_filename(out_dir, text, NULL);
    GError* error = NULL;
    ok = g_file_set_contents(path, (const char*)data, (gssize)size, &error);
    if (!ok) {
      g_printerr("bare_view: %s\n", error->message);
      g_error_free(error);
    }
    g_free(path);
    g_free(data);
  }
  if (!ok) g_printerr("bare_view: the page posted no named file\n");
  g_free(encoded);
  g_free(text);
  g_object_unref(name);
  g_object_unref(base64);
  return ok;
}

static void on_result(WebKitUserContentManager* manager, JSCValue* value, gpointer data) {
  (void)manager;
  (void)data;
  if (jsc_value_is_string(value)) {
    char* text = jsc_value_to_string(value);
    g_print("%s\n", text);
    g_free(text);
    status = 0;
  } else {
    status = jsc_value_is_object(value) && write_named(value) ? 0 : 4;
  }
  g_main_loop_quit(loop);
}

static gboolean on_timeout(gpointer data) {
  (void)data;
  g_printerr("bare_view: no result in time\n");
  g_main_loop_quit(loop);
  return G_SOURCE_REMOVE;
}

int main(int argc, char** argv) {
  served = g_ptr_array_new();
  GPtrArray* scripts = g_ptr_array_new_with_free_func(g_free);
  int timeout = 300;
  int i = 1;
  for (; i + 1 < argc && g_str_has_prefix(argv[i], "--"); i += 2) {
    const char* value = argv[i + 1];
    if (strcmp(argv[i], "--serve") == 0 && strchr(value, '=')) {
      Served* s = g_new0(Served, 1);
      s->prefix = g_strndup(value, strchr(value, '=') - value);
      s->dir = g_strdup(strchr(value, '=') + 1);
      g_ptr_array_add(served, s);
    } else if (strcmp(argv[i], "--script") == 0) {
      char* text = NULL;
      if (!g_file_get_contents(value, &text, NULL, NULL)) return 2;
      g_ptr_array_add(scripts, text);
    } else if (strcmp(argv[i], "--out-dir") == 0) {
      out_dir = value;
    } else if (strcmp(argv[i], "--timeout") == 0) {
      timeout = atoi(value);
    } else {
      return 2;
    }
  }
  if (argc - i != 2 || !gtk_init_check()) return 2;
  g_ptr_array_sort(served, by_prefix_length);
  const char* scheme = argv[i];
  const char* uri = argv[i + 1];

  WebKitWebContext* context = webkit_web_context_new();
  webkit_web_context_register_uri_scheme(context, scheme, on_request, NULL, NULL);
  WebKitSecurityManager* security = webkit_web_context_get_security_manager(context);
  webkit_security_manager_register_uri_scheme_as_secure(security, scheme);
  webkit_security_manager_register_uri_scheme_as_cors_enabled(security, scheme);

  /* Stored data where the shell keeps its own: under the user's data and cache folders. */
  char* data_dir = g_build_filename(g_get_user_data_dir(), "bare-view", NULL);
  char* cache_dir = g_build_filename(g_get_user_cache_dir(), "bare-view", NULL);
  WebKitNetworkSession* session = webkit_network_session_new(data_dir, cache_dir);

  WebKitUserContentManager* content = webkit_user_content_manager_new();
  for (guint s = 0; s < scripts->len; s++) {
    WebKitUserScript* script = webkit_user_script_new(g_ptr_array_index(scripts, s), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                                      WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, NULL, NULL);
    webkit_user_content_manager_add_script(content, script);
    webkit_user_script_unref(script);
  }
  webkit_user_content_manager_register_script_message_handler(content, "result", NULL);
  g_signal_connect(content, "script-message-received::result", G_CALLBACK(on_result), NULL);

  WebKitWebView* view = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context, "network-session",
                                                     session, "user-content-manager", content, NULL));
  /* With BARE_VIEW_CONSOLE set, the pages' console goes to standard output too, to see why a page failed. */
  webkit_settings_set_enable_write_console_messages_to_stdout(webkit_web_view_get_settings(view), g_getenv("BARE_VIEW_CONSOLE") != NULL);
  GtkWidget* window = gtk_window_new();
  gtk_window_set_default_size(GTK_WINDOW(window), 1280, 860);
  gtk_window_set_child(GTK_WINDOW(window), GTK_WIDGET(view));
  loop = g_main_loop_new(NULL, FALSE);
  g_signal_connect_swapped(window, "destroy", G_CALLBACK(g_main_loop_quit), loop);
  g_timeout_add_seconds((guint)timeout, on_timeout, NULL);
  webkit_web_view_load_uri(view, uri);
  gtk_window_present(GTK_WINDOW(window));
  g_main_loop_run(loop);
  return status;
}
