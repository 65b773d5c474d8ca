// The test-mode ads as this build shows them, above the game: banners at their real sizes, and a full-screen
// ad over the whole game view with a close button (a video counts down its seconds). Text is fine here: these
// are for grown-ups. Rectangles are pixels of the game view, SDL's way (origin top-left, y down).
#pragma once

#include <SDL.h>

#include <optional>

#include "platform/ads/test_ad_networks.h"

namespace platform {

class Input;
class PaintDigest;
struct PaintContext;

// Where a banner sits in a view of viewW x viewH pixels: standard 320 x 50; smart as wide as the view,
// 50 high (90 on views taller than 720); FB's height-50 as wide as the view. Centred along an edge unless
// the position names a corner; "Center" sits in the middle.
SDL_Rect testBannerRect(const BannerRecord& banner, int viewW, int viewH);
// The close button of a full-screen ad, in its top-right corner.
SDL_Rect testAdCloseButton(int viewW, int viewH);

// Draw the visible banners, oldest first, then the open full-screen ad over everything.
void paintTestAds(PaintContext& ctx, const TestAdNetworks& ads);
// Add to `digest` what paintTestAds would draw (a video's countdown by its whole seconds).
void digestTestAds(PaintDigest& digest, const TestAdNetworks& ads);
// Game time at which the open video's countdown next shows another number; nullopt when none shows.
std::optional<double> nextTestAdChange(const TestAdNetworks& ads, double now);

// The player's close of the open full-screen ad when a press or touch begins on its close button. Reads
// the device's pointer: the ad is the overlay that owns it. Screen points as Input gives them (y up).
void closeTestAdOnTap(TestAdNetworks& ads, const Input& input, int viewW, int viewH);

}  // namespace platform
