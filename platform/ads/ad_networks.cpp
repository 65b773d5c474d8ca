#include "platform/ads/ad_networks.h"

namespace platform {

// Out of line so the vtable lives in this one file.
AdNetwork::~AdNetwork() = default;

// Compiled here once, so a mistake in the null networks shows up in the library build.
template class NullAdNetwork<AdmobNetwork>;
template class NullAdNetwork<FbNetwork>;
template class NullAdNetwork<VidoraNetwork>;

}  // namespace platform
