/*
 * Two capture-phase controllers give the web view browser shortcuts. A key controller on the
 * window reloads the view on F5 or Ctrl+R. A click gesture on the web view turns mouse buttons 8
 * and 9 into back and forward. Matched events are handled and stop there; every other key or
 * button goes on to the page.
 */
#include "platform/gtk/browser_input.h"

namespace quorpel::platform::gtk {
namespace {

constexpr guint kBackButton = 8;
constexpr guint kForwardButton = 9;
constexpr GdkModifierType kModifiers =
    static_cast<GdkModifierType>(GDK_CONTROL_MASK | GDK_SHIFT_MASK | GDK_ALT_MASK | GDK_SUPER_MASK | GDK_META_MASK);

// Before the page sees the keys: reload must work on a page that is busy or takes every key.
gboolean on_key_pressed(GtkEventControllerKey*, guint keyval, guint, GdkModifierType state, gpointer view) {
  // Only these modifiers count, so a lock key such as Caps Lock or Num Lock never stops a match.
  const guint held = state & kModifiers;
  // The modifiers must match exactly: Ctrl+Shift+R is not a reload. Lowering the key value lets
  // Ctrl+R match while Caps Lock is on.
  const bool reload = (keyval == GDK_KEY_F5 && held == 0) ||
                      (gdk_keyval_to_lower(keyval) == GDK_KEY_r && held == GDK_CONTROL_MASK);
  // FALSE passes the key on to the page.
  if (!reload) return FALSE;
  webkit_web_view_reload(WEBKIT_WEB_VIEW(view));
  return TRUE;
}

void on_button_pressed(GtkGestureClick* gesture, int, double, double, gpointer view) {
  const guint button = gtk_gesture_single_get_current_button(GTK_GESTURE_SINGLE(gesture));
  if (button == kBackButton) {
    webkit_web_view_go_back(WEBKIT_WEB_VIEW(view));
  } else if (button == kForwardButton) {
    webkit_web_view_go_forward(WEBKIT_WEB_VIEW(view));
  } else {
    gtk_gesture_set_state(GTK_GESTURE(gesture), GTK_EVENT_SEQUENCE_DENIED);  // every other button is the page's
    return;
  }
  // Claiming the sequence keeps the press from the page.
  gtk_gesture_set_state(GTK_GESTURE(gesture), GTK_EVENT_SEQUENCE_CLAIMED);
}

}  // namespace

void add_browser_input(GtkWindow* window, WebKitWebView* view) {
  GtkEventController* keys = gtk_event_controller_key_new();
  // The capture phase runs the window's handler before the web view gets the key.
  gtk_event_controller_set_propagation_phase(keys, GTK_PHASE_CAPTURE);
  g_signal_connect(keys, "key-pressed", G_CALLBACK(on_key_pressed), view);
  gtk_widget_add_controller(GTK_WIDGET(window), keys);

  GtkGesture* buttons = gtk_gesture_click_new();
  gtk_gesture_single_set_button(GTK_GESTURE_SINGLE(buttons), 0);  // all buttons; the handler picks
  gtk_event_controller_set_propagation_phase(GTK_EVENT_CONTROLLER(buttons), GTK_PHASE_CAPTURE);
  g_signal_connect(buttons, "pressed", G_CALLBACK(on_button_pressed), view);
  gtk_widget_add_controller(GTK_WIDGET(view), GTK_EVENT_CONTROLLER(buttons));
}

}  // namespace quorpel::platform::gtk
