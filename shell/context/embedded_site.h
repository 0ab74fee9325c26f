// The asset set embedded in this program when it was built (generated from the built site).
#pragma once

#include "context/asset_provider.h"

namespace quorpel::context {

AssetProvider embedded_site();

}  // namespace quorpel::context
