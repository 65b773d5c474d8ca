// The colours the test ads are painted in, as tests read them back from pixels.
#pragma once

#include "support/png_pixels.h"

namespace testsupport {

constexpr Rgb kTestBannerBorder{70, 70, 90};
constexpr Rgb kAdmobBannerFace{255, 241, 179};
constexpr Rgb kFbBannerFace{206, 224, 255};
constexpr Rgb kFullScreenAdBack{46, 46, 64};
constexpr Rgb kAdCloseFace{240, 240, 245};

}  // namespace testsupport
