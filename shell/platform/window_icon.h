// The application's own icon, loaded from the program's embedded icon resource.
#pragma once

#include <memory>

namespace quorpel::platform {

struct WindowIcon;  // defined by the backend
struct WindowIconDeleter {
  void operator()(WindowIcon* icon) const noexcept;
};
using WindowIconPtr = std::unique_ptr<WindowIcon, WindowIconDeleter>;

// Null when the resource cannot be loaded: the window then opens without an icon of its own.
WindowIconPtr load_default_window_icon();

}  // namespace quorpel::platform
