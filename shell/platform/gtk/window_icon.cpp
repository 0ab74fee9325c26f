// The icon resource: the shipped PNGs compiled into a resource bundle and embedded in the program.
#include "platform/gtk/window_icon.h"

#include <gio/gio.h>

extern "C" const unsigned char quorpel_icon_resource[];
extern "C" const unsigned char quorpel_icon_resource_end[];

namespace quorpel::platform {

void WindowIconDeleter::operator()(WindowIcon* icon) const noexcept { delete icon; }

WindowIcon::~WindowIcon() {
  if (resource) g_resource_unref(resource);
}

WindowIconPtr load_default_window_icon() {
  GBytes* bytes = g_bytes_new_static(quorpel_icon_resource,
                                     static_cast<gsize>(quorpel_icon_resource_end - quorpel_icon_resource));
  GResource* resource = g_resource_new_from_data(bytes, nullptr);
  g_bytes_unref(bytes);
  if (!resource) return nullptr;
  // The icon must be there at the size the window asks for first.
  const std::string probe = std::string(kIconResourcePath) + "/128x128/apps/" + std::string(kIconName) + ".png";
  if (!g_resource_get_info(resource, probe.c_str(), G_RESOURCE_LOOKUP_FLAGS_NONE, nullptr, nullptr, nullptr)) {
    g_resource_unref(resource);
    return nullptr;
  }
  auto icon = WindowIconPtr(new WindowIcon);
  icon->resource = resource;
  return icon;
}

}  // namespace quorpel::platform
