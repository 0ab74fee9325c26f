/*
 * Tells whether an address is of the app's origin, looking past a leading blob: prefix.
 */
#include "app/navigation.h"

#include "app/ipc.h"
#include "context/app_names.h"

namespace quorpel::app {

bool is_app_address(std::string_view uri) {
  constexpr std::string_view kBlob = "blob:";
  if (uri.starts_with(kBlob)) uri.remove_prefix(kBlob.size());
  return origin_of(uri) == names::kAppOrigin;
}

}  // namespace quorpel::app
