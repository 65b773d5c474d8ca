// Where a UI image's art goes inside its rectangle (its own shape kept when it asks for that).
#pragma once

#include "platform/core/math.h"

namespace platform {

class Image;

// The local rectangle the image's sprite is drawn over, before any fill crop.
Rect imageArtRect(const Image& image);

}  // namespace platform
