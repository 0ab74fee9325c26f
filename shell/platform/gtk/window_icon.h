// What the GTK backend keeps of the loaded icon: a resource bundle in the icon theme's layout.
#pragma once

#include <gio/gio.h>

#include <string_view>

#include "context/app_names.h"
#include "platform/window_icon.h"

namespace quorpel::platform {

inline constexpr std::string_view kIconResourcePath = "/icons";
inline constexpr std::string_view kIconName = names::kAppIdentifier;

struct WindowIcon {
  GResource* resource = nullptr;
  ~WindowIcon();
};

}  // namespace quorpel::platform
