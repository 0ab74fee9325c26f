/* A bare WebKitGTK view of the same size as the shell's window, loading one URI: the baseline of
 * the start-up benchmark. Honours the same automation switch as the shell. */
#include <gtk/gtk.h>
#include <webkit/webkit.h>

/* Kept global so the create-web-view handler can hand back the one existing view. */
static WebKitWebView* view;

/* Every automation session request receives this same view instead of a new one. */
static WebKitWebView* on_create_web_view(WebKitAutomationSession* session, gpointer data) {
  (void)session;
  (void)data;
  return view;
}

static void on_automation_started(WebKitWebContext* context, WebKitAutomationSession* session, gpointer data) {
  (void)context;
  g_signal_connect(session, "create-web-view", G_CALLBACK(on_create_web_view), data);
}

int main(int argc, char** argv) {
  /* Exactly two arguments: the URI to load and the name of an environment variable; a wrong count
     or a failed GTK start exits with status 2. */
  if (argc != 3 || !gtk_init_check()) return 2;
  /* Automation is on only when that variable holds exactly "true"; an unset variable gives NULL,
     which g_strcmp0 compares without failing. */
  const gboolean automation = g_strcmp0(g_getenv(argv[2]), "true") == 0;
  WebKitWebContext* context = webkit_web_context_new();
  if (automation) {
    webkit_web_context_set_automation_allowed(context, TRUE);
    g_signal_connect(context, "automation-started", G_CALLBACK(on_automation_started), NULL);
  }
  view = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context, "is-controlled-by-automation",
                                      automation, NULL));
  GtkWidget* window = gtk_window_new();
  gtk_window_set_default_size(GTK_WINDOW(window), 1280, 860);
  gtk_window_set_child(GTK_WINDOW(window), GTK_WIDGET(view));
  GMainLoop* loop = g_main_loop_new(NULL, FALSE);
  /* Destroying the window quits the loop, and a close request from the page destroys the window,
     so either one ends the program. */
  g_signal_connect_swapped(window, "destroy", G_CALLBACK(g_main_loop_quit), loop);
  g_signal_connect_swapped(view, "close", G_CALLBACK(gtk_window_destroy), window);
  webkit_web_view_load_uri(view, argv[1]);
  gtk_window_present(GTK_WINDOW(window));
  g_main_loop_run(loop);
  return 0;
}
