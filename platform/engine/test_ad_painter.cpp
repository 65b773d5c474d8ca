/*
 * Paints test-mode ads as flat filled rectangles with lines of text, and handles the tap that
 * closes the full-screen one. testAdCloseButton both places the drawn button and decides what a
 * tap hits, so paintTestAds and closeTestAdOnTap must work with the same view size. digestTestAds
 * and nextTestAdChange describe the same picture without drawing it: the digest covers the record
 * values the painting reads, and the next change is the moment when secondsShown gives a new
 * number. Nothing is kept here between calls.
 */
#include "platform/engine/test_ad_painter.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/input/input.h"
#include "platform/render/draw_quad.h"
#include "platform/render/paint_context.h"
#include "platform/render/paint_digest.h"
#include "platform/render/text_textures.h"

namespace platform {
namespace {

constexpr SDL_Color kBannerBorder{70, 70, 90, 255};
constexpr SDL_Color kInk{40, 40, 60, 255};
constexpr SDL_Color kFullScreenBack{46, 46, 64, 255};
constexpr SDL_Color kFullScreenInk{250, 250, 255, 255};
constexpr SDL_Color kCloseFace{240, 240, 245, 255};

// Each network its own pale colour, so that a grown-up can tell them apart at a glance.
SDL_Color bannerFace(AdNetworkId network) {
  switch (network) {
    case AdNetworkId::Admob:
      return {255, 241, 179, 255};
    case AdNetworkId::FB:
      return {206, 224, 255, 255};
    case AdNetworkId::Vidora:
      return {222, 246, 214, 255};
  }
  // Reached only for a value outside the named networks.
  return {255, 255, 255, 255};
}

void fill(SDL_Renderer* r, const SDL_Rect& rect, SDL_Color c) {
  SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
  SDL_RenderFillRect(r, &rect);
}

// A frame `thickness` pixels wide just inside `rect`.
void outline(SDL_Renderer* r, const SDL_Rect& rect, int thickness, SDL_Color c) {
  // Capping at half the size keeps the strips inside a tiny rect: 3 pixels high with thickness 2
  // gives t = 1.
  const int t = std::min({thickness, rect.w / 2, rect.h / 2});
  fill(r, {rect.x, rect.y, rect.w, t}, c);
  fill(r, {rect.x, rect.y + rect.h - t, rect.w, t}, c);
  fill(r, {rect.x, rect.y, t, rect.h}, c);
  fill(r, {rect.x + rect.w - t, rect.y, t, rect.h}, c);
}

// One line of text centred on (cx, cy), shrunk to fit `maxWidth`.
void centredText(PaintContext& ctx, const std::string& text, int pixels, bool bold, int cx, int cy, int maxWidth,
                 SDL_Color c) {
  const auto rendered = ctx.texts.get(text, std::max(1, pixels), bold, 0, 1);
  if (!rendered.texture || rendered.width <= 0 || rendered.height <= 0) return;
  // Text is shrunk but not enlarged, both sides by the same factor: 600 x 40 with a maxWidth of
  // 300 gives fit 0.5 and draws 300 x 20.
  const float fit = std::min(1.0f, float(maxWidth) / float(rendered.width));
  const int w = int(std::lround(float(rendered.width) * fit)), h = int(std::lround(float(rendered.height) * fit));
  setTint(rendered.texture, {float(c.r) / 255, float(c.g) / 255, float(c.b) / 255, 1});
  const SDL_Rect dst{cx - w / 2, cy - h / 2, w, h};
  SDL_RenderCopy(ctx.target.renderer, rendered.texture, nullptr, &dst);
}

std::string testAdLabel(AdNetworkId network) { return std::string("Test ad \u00b7 ") + adNetworkName(network); }

void paintBanner(PaintContext& ctx, const BannerRecord& banner) {
  const SDL_Rect rect = testBannerRect(banner, ctx.target.width, ctx.target.height);
  SDL_Renderer* r = ctx.target.renderer;
  fill(r, rect, bannerFace(banner.network));
  outline(r, rect, 2, kBannerBorder);
  // Text height follows the banner's: 20 for a 50-high one, 36 for a 90-high one. The 8 pixels
  // held back leave 4 at each side, clear of the 2-pixel border.
  centredText(ctx, testAdLabel(banner.network), rect.h * 2 / 5, true, rect.x + rect.w / 2, rect.y + rect.h / 2,
              rect.w - 8, kInk);
}

void paintCloseButton(SDL_Renderer* r, const SDL_Rect& button) {
  fill(r, button, kCloseFace);
  // A cross of thick lines: it needs no font.
  SDL_SetRenderDrawColor(r, kInk.r, kInk.g, kInk.b, kInk.a);
  const int inset = button.w / 4, thick = std::max(2, button.w / 12);
  const int x0 = button.x + inset, y0 = button.y + inset, x1 = button.x + button.w - inset,
            y1 = button.y + button.h - inset;
  // A 96-pixel button has inset 24 and thick 8, so d runs from -4 to 4 and each stroke is nine
  // lines, shifted sideways a pixel at a time.
  for (int d = -thick / 2; d <= thick / 2; ++d) {
    SDL_RenderDrawLine(r, x0 + d, y0, x1 + d, y1);
    SDL_RenderDrawLine(r, x0 + d, y1, x1 + d, y0);
  }
}

// The whole seconds a video's countdown shows (0: finished).
int secondsShown(const FullScreenRecord& ad) { return std::max(0, int(std::ceil(ad.length - ad.elapsed - 1e-6))); }

void paintFullScreen(PaintContext& ctx, const FullScreenRecord& ad) {
  const int w = ctx.target.width, h = ctx.target.height;
  SDL_Renderer* r = ctx.target.renderer;
  // The fill covers the banners drawn before it. The text hangs from 2/5 of the height: in a view
  // 720 high the line centres are 288, 368 and, for a video, 432.
  fill(r, {0, 0, w, h}, kFullScreenBack);
  const bool video = ad.kind == AdFormat::RewardedVideo;
  centredText(ctx, testAdLabel(ad.network), h / 10, true, w / 2, h * 2 / 5, w * 9 / 10, kFullScreenInk);
  centredText(ctx, video ? "Rewarded video" : "Interstitial", h / 18, false, w / 2, h * 2 / 5 + h / 9, w * 9 / 10,
              kFullScreenInk);
  if (video) {
    const int left = secondsShown(ad);
    centredText(ctx, left > 0 ? "Ends in " + std::to_string(left) + " s" : "Video finished", h / 14, true, w / 2,
                h * 2 / 5 + h / 5, w * 9 / 10, kFullScreenInk);
  }
  paintCloseButton(r, testAdCloseButton(w, h));
}

}  // namespace

// Values that match no test fall through to defaults: an unknown size is as wide as the view and
// 50 high, an unknown position is centred both ways. Side and edge are judged separately, so
// "BottomRight" sets both: a standard banner there in a 1024 x 768 view lands at x = 704, y = 718.
SDL_Rect testBannerRect(const BannerRecord& banner, int viewW, int viewH) {
  int bw = viewW, bh = 50;
  if (banner.size == "standard") bw = std::min(320, viewW);
  if (banner.size == "smart" && viewH > 720) bh = 90;
  bh = std::min(bh, viewH);
  // Admob's position names ("TopCcenter", "BottomSmart", "TopLeft", "Center"...) and FB's "TOP" / "BOTTOM".
  const std::string& p = banner.position;
  const bool top = p.starts_with("Top") || p == "TOP";
  const bool bottom = p.starts_with("Bottom") || p == "BOTTOM";
  const bool left = p.ends_with("Left");
  const bool right = p.ends_with("Right");
  const int x = left ? 0 : right ? viewW - bw : (viewW - bw) / 2;
  const int y = top ? 0 : bottom ? viewH - bh : (viewH - bh) / 2;
  return {x, y, bw, bh};
}

SDL_Rect testAdCloseButton(int viewW, int viewH) {
  // An eighth of the shorter side, held between 48 and 120: a 1024 x 768 view gives side 96 and
  // margin 24, so the button starts at x = 904, y = 24.
  const int side = std::clamp(std::min(viewW, viewH) / 8, 48, 120);
  const int margin = side / 4;
  return {viewW - margin - side, margin, side, side};
}

void paintTestAds(PaintContext& ctx, const TestAdNetworks& ads) {
  const std::optional<FullScreenRecord> open = ads.fullScreen();
  const std::vector<BannerRecord> banners = ads.banners();
  if (!open && banners.empty()) return;
  // With blending off, each fill replaces what is under it. The mode from before the call is not
  // restored: the renderer is left in BLEND.
  SDL_SetRenderDrawBlendMode(ctx.target.renderer, SDL_BLENDMODE_NONE);
  for (const BannerRecord& banner : banners)
    if (banner.visible) paintBanner(ctx, banner);
  if (open) paintFullScreen(ctx, *open);
  SDL_SetRenderDrawBlendMode(ctx.target.renderer, SDL_BLENDMODE_BLEND);
}

// What the painting reads from a record has to be added here too, or a changed picture could give
// an unchanged digest. Fractions of a second stay out, so frames showing the same countdown number
// add the same values.
void digestTestAds(PaintDigest& digest, const TestAdNetworks& ads) {
  for (const BannerRecord& banner : ads.banners()) {
    digest.add(banner.network).add(banner.visible);
    digest.add(std::string_view(banner.position)).add(std::string_view(banner.size));
  }
  if (const std::optional<FullScreenRecord> open = ads.fullScreen()) {
    digest.add(open->network).add(open->kind);
    if (open->kind == AdFormat::RewardedVideo) digest.add(secondsShown(*open));
  }
}

std::optional<double> nextTestAdChange(const TestAdNetworks& ads, double now) {
  const std::optional<FullScreenRecord> open = ads.fullScreen();
  if (!open || open->kind != AdFormat::RewardedVideo) return std::nullopt;
  const double left = open->length - open->elapsed;
  // The countdown turns over at each whole second left.
  if (left <= 0) return std::nullopt;
  // The 1e-6 matches secondsShown, so both turn over together. With 4.3 s left the number is 5 and
  // changes in 0.3 s. With exactly 4 left, floor(3.999999) is 3 and the change is a full second
  // away, where a plain floor would return `now` itself.
  return now + (left - std::floor(left - 1e-6));
}

void closeTestAdOnTap(TestAdNetworks& ads, const Input& input, int viewW, int viewH) {
  if (!ads.fullScreenOpen()) return;
  const SDL_Rect button = testAdCloseButton(viewW, viewH);
  auto onButton = [&](Vec2 screen) {
    // Flips y to the button's top-down rows: screen y 0 becomes row viewH - 1. Floor sends -0.5 to
    // -1 where a bare cast would give 0, so points just off the view stay off it.
    const SDL_Point p{int(std::floor(screen.x)), viewH - 1 - int(std::floor(screen.y))};
    return SDL_PointInRect(&p, &button) == SDL_TRUE;
  };
  const PointerState& pointer = input.device();
  bool tapped = pointer.pressed && onButton(pointer.position);
  for (const Touch& t : pointer.touches) tapped = tapped || (t.phase == TouchPhase::Began && onButton(t.position));
  if (tapped) ads.closeFullScreen();
}

}  // namespace platform
