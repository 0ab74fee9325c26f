/*
 * Defines the constant command lists of the nine built-in groups and the opener group, each
 * command marked as in or out of its group's default set, and builds the textual names derived
 * from them. Each built-in group pairs its name with the "core:" manifest of that name, while the
 * opener group takes its name from the shared open-URL command and uses it for both.
 * full_command_name and permission_identifier turn a group and command into the strings the
 * manifests and grants are made from.
 */
#include "context/command_groups.h"

#include <array>

namespace quorpel::context {
namespace {

// Short flags so each table row reads as name and grant; switching one between D and N moves a
// command into or out of the default set.
constexpr bool D = true;   // in the group's default set: granted to the pages
constexpr bool N = false;  // not granted

constexpr GroupCommand kPath[] = {
    {"resolve_directory", D}, {"resolve_resource", D}, {"resolve", D}, {"normalize", D}, {"join", D},
    {"dirname", D},           {"extname", D},          {"basename", D}, {"is_absolute", D},
};

constexpr GroupCommand kEvent[] = {{"listen", D}, {"unlisten", D}, {"emit", D}, {"emit_to", D}};

// The read-only queries are in the default set; everything that creates, closes or changes a
// window is not.
constexpr GroupCommand kWindow[] = {
    // reading the windows and their state
    {"list_windows", D}, {"scale_factor", D}, {"inner_position", D}, {"outer_position", D}, {"inner_size", D},
    {"outer_size", D}, {"is_fullscreen", D}, {"is_minimized", D}, {"is_maximized", D}, {"is_focused", D},
    {"is_decorated", D}, {"is_resizable", D}, {"is_maximizable", D}, {"is_minimizable", D}, {"is_closable", D},
    {"is_visible", D}, {"is_enabled", D}, {"title", D}, {"current_monitor", D}, {"primary_monitor", D},
    {"monitor_from_point", D}, {"available_monitors", D}, {"cursor_position", D}, {"theme", D},
    {"is_always_on_top", D}, {"activity_name", D}, {"scene_identifier", D}, {"toggle_maximize_on_double_click", D},
    // creating, closing and changing windows
    {"create", N}, {"close", N}, {"destroy", N}, {"show", N}, {"hide", N}, {"center", N},
    {"request_user_attention", N}, {"set_resizable", N}, {"set_maximizable", N}, {"set_minimizable", N},
    {"set_closable", N}, {"set_title", N}, {"maximize", N}, {"unmaximize", N}, {"toggle_maximize", N},
    {"minimize", N}, {"unminimize", N}, {"set_focus", N}, {"set_focusable", N}, {"set_enabled", N},
    {"set_decorations", N}, {"set_shadow", N}, {"set_effects", N}, {"set_always_on_top", N},
    {"set_always_on_bottom", N}, {"set_visible_on_all_workspaces", N}, {"set_content_protected", N},
    {"set_size", N}, {"set_min_size", N}, {"set_max_size", N}, {"set_size_constraints", N}, {"set_position", N},
    {"set_fullscreen", N}, {"set_simple_fullscreen", N}, {"start_dragging", N}, {"start_resize_dragging", N},
    {"set_progress_bar", N}, {"set_badge_count", N}, {"set_badge_label", N}, {"set_overlay_icon", N},
    {"set_icon", N}, {"set_skip_taskbar", N}, {"set_cursor_grab", N}, {"set_cursor_visible", N},
    {"set_cursor_icon", N}, {"set_cursor_position", N}, {"set_ignore_cursor_events", N},
    {"set_title_bar_style", N}, {"set_theme", N}, {"set_background_color", N}, {"set_traffic_light_position", N},
};

constexpr GroupCommand kWebview[] = {
    {"list_webviews", D}, {"webview_position", D}, {"webview_size", D}, {"toggle_devtools", D},
    {"create_webview", N}, {"create_webview_window", N}, {"set_webview_position", N}, {"set_webview_size", N},
    {"set_webview_focus", N}, {"set_webview_zoom", N}, {"webview_hide", N}, {"webview_show", N},
    {"reparent", N}, {"webview_close", N}, {"set_webview_auto_resize", N}, {"set_webview_background_color", N},
    {"print", N}, {"clear_browsing_data", N},
};

// Command names repeat across groups (hide, show and set_theme also appear under window), so a
// command is told apart only together with its group.
constexpr GroupCommand kApp[] = {
    {"name", D}, {"version", D}, {"identifier", D}, {"bundle_type", D}, {"framework_version", D},
    {"supports_multiple_windows", D}, {"register_listener", D}, {"remove_listener", D},
    {"hide", N}, {"show", N}, {"exit", N}, {"default_window_icon", N}, {"set_theme", N},
    {"set_dock_visibility", N}, {"list_data_stores", N}, {"remove_data_store", N}, {"list_profiles", N},
    {"remove_profile", N},
};

constexpr GroupCommand kImage[] = {{"new", D}, {"from_bytes", D}, {"from_path", D}, {"rgba", D}, {"size", D}};

constexpr GroupCommand kResources[] = {{"close", D}};

constexpr GroupCommand kMenu[] = {
    {"new", D}, {"append", D}, {"prepend", D}, {"insert", D}, {"remove", D}, {"remove_at", D},
    {"items", D}, {"get", D}, {"popup", D}, {"create_default", D}, {"set_as_app_menu", D},
    {"set_as_window_menu", D}, {"set_as_windows_menu", D}, {"set_as_help_menu", D}, {"text", D},
    {"set_text", D}, {"is_enabled", D}, {"set_enabled", D}, {"is_checked", D}, {"set_checked", D},
    {"set_accelerator", D}, {"set_icon", D},
};

constexpr GroupCommand kTray[] = {
    {"new", D}, {"find", D}, {"remove", D}, {"remove_all", D}, {"set_icon", D}, {"set_icon_as_template", D},
    {"set_menu", D}, {"set_show_menu_on_left_click", D}, {"show_menu", D}, {"set_tooltip", D},
    {"set_title", D}, {"set_visible", D}, {"is_visible", D}, {"rect", D}, {"set_id", D}, {"set_temp_folder", D},
};

// The open-URL command's name comes from the shared constant, so it matches the full name the
// pages call; opening a path stays out of the default set.
constexpr GroupCommand kOpener[] = {
    {command_name::kOpenUrl, D}, {"open_path", N}, {"reveal_in_folder", D},
};

// The element count is fixed at 9, so an extra group without raising it does not compile.
constexpr std::array<CommandGroup, 9> kBuiltinGroups = {{
    {"path", "core:path", kPath},
    {"event", "core:event", kEvent},
    {"window", "core:window", kWindow},
    {"webview", "core:webview", kWebview},
    {"app", "core:app", kApp},
    {"image", "core:image", kImage},
    {"resources", "core:resources", kResources},
    {"menu", "core:menu", kMenu},
    {"tray", "core:tray", kTray},
}};

// Name and manifest are the same string, cut from the open-URL command name.
constexpr CommandGroup kOpenerGroup = {command_name::kOpenerGroup, command_name::kOpenerGroup, kOpener};

}  // namespace

std::span<const CommandGroup> builtin_groups() { return kBuiltinGroups; }

const CommandGroup& opener_group() { return kOpenerGroup; }

// Concatenates prefix, group, separator and command with no checks: for group "window" and command
// "close" the result is the plugin prefix, then "window", the separator and "close".
std::string full_command_name(std::string_view group, std::string_view command) {
  std::string name(command_name::kPluginPrefix);
  name += group;
  name += command_name::kSeparator;
  name += command;
  return name;
}

// Any verb is accepted and joined by a hyphen; only underscores in the command change, so "allow"
// and "set_title" give "allow-set-title". The group is not part of the identifier, so window and
// app "hide" both give "allow-hide".
std::string permission_identifier(std::string_view verb, std::string_view command) {
  std::string id(verb);
  id += '-';
  for (char c : command) id += c == '_' ? '-' : c;
  return id;
}

}  // namespace quorpel::context
