#include "platform/gtk/navigation_guard.h"

#include "platform/gtk/view_state.h"

namespace quorpel::platform::gtk {
namespace {

// Subframes (the video player) may go anywhere their page allows, and a navigation action does not
// tell the frame it is for, so the top-level page is stopped when its response arrives: before the
// page is replaced. A top-level load that never gets a response (an address that does not resolve, a
// scheme the web view cannot show) ends in load-failed instead; either way the address is handed
// over there, once.
bool outside(const ViewState* state, const char* uri) {
  return state && state->shows_address && uri && !state->shows_address(uri);
}

void hand_over(const ViewState* state, const char* uri) {
  if (state->hand_over) state->hand_over({uri, state->label});
}

gboolean on_decide_policy(WebKitWebView* view, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type,
                          gpointer) {
  if (type != WEBKIT_POLICY_DECISION_TYPE_RESPONSE) return FALSE;
  auto* response = WEBKIT_RESPONSE_POLICY_DECISION(decision);
  if (!webkit_response_policy_decision_is_main_frame_main_resource(response)) return FALSE;
  const char* uri = webkit_uri_request_get_uri(webkit_response_policy_decision_get_request(response));
  if (!outside(view_state(view), uri)) return FALSE;
  webkit_policy_decision_ignore(decision);  // the load fails, and on_load_failed hands the address over
  return TRUE;
}

gboolean on_load_failed(WebKitWebView* view, WebKitLoadEvent, const char* uri, GError* error, gpointer) {
  const ViewState* state = view_state(view);
  if (!outside(state, uri)) return FALSE;
  // Cancelled: the user went elsewhere before the address answered.
  if (!g_error_matches(error, WEBKIT_NETWORK_ERROR, WEBKIT_NETWORK_ERROR_CANCELLED)) hand_over(state, uri);
  return TRUE;  // no error page in the window
}

// Only a document without a response (about:blank) gets this far. Depending on when it was asked
// for, it took over the history entry of the page before it or got one of its own; either way the
// window returns to that page.
void on_load_changed(WebKitWebView* view, WebKitLoadEvent event, gpointer) {
  if (event != WEBKIT_LOAD_FINISHED) return;
  const ViewState* state = view_state(view);
  const char* uri = webkit_web_view_get_uri(view);
  if (!outside(state, uri)) return;
  hand_over(state, uri);
  WebKitBackForwardList* history = webkit_web_view_get_back_forward_list(view);
  const auto shown = [&](WebKitBackForwardListItem* item) {
    return item && !outside(state, webkit_back_forward_list_item_get_uri(item));
  };
  if (WebKitBackForwardListItem* entry = webkit_back_forward_list_get_current_item(history); shown(entry))
    webkit_web_view_load_uri(view, webkit_back_forward_list_item_get_uri(entry));
  else if (shown(webkit_back_forward_list_get_back_item(history)))
    webkit_web_view_go_back(view);
  else
    webkit_web_view_load_uri(view, state->start_uri.c_str());
}

}  // namespace

void guard_navigation(WebKitWebView* view) {
  g_signal_connect(view, "decide-policy", G_CALLBACK(on_decide_policy), nullptr);
  g_signal_connect(view, "load-failed", G_CALLBACK(on_load_failed), nullptr);
  g_signal_connect(view, "load-changed", G_CALLBACK(on_load_changed), nullptr);
}

}  // namespace quorpel::platform::gtk
