/*
 * Draws textured rectangles from a y-up frame onto SDL's y-down target. drawQuad() drops what
 * cannot show, then splits the frame into two scales, a turn and a possible mirror. Straight quads
 * snap to whole pixels, while turned or mirrored ones keep float positions. On either path
 * target.scaled may take the draw over, with SDL's own copy as the fallback. Tint is state of the
 * texture, so setTint() has to run before the draw it is meant for.
 */
#include "platform/render/draw_quad.h"

#include <algorithm>
#include <cmath>

#include "platform/render/scaled_copies.h"

namespace platform {
namespace {

bool finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
bool finite(const Rect& r) {
  return std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.w) && std::isfinite(r.h);
}

// Below this a turn is no turn: the plain copy is exact and cheaper on the software renderer.
constexpr double kStraightDegrees = 1e-3;
// Keeps float-to-int conversions defined for absurd transforms.
constexpr float kFarPixels = 1e7f;

// The part of the texture copied: `src`, or all of it.
SDL_Rect sourceRect(SDL_Texture* texture, const SDL_Rect* src) {
  if (src) return *src;
  SDL_Rect all{0, 0, 0, 0};
  SDL_QueryTexture(texture, nullptr, nullptr, &all.w, &all.h);
  return all;
}

}  // namespace

Uint8 colorByte(float v) {
  // Written this way round so that NaN also gives 0 and never reaches lround. A value of 0.5
  // becomes 127.5 and rounds to 128.
  if (!(v > 0)) return 0;
  if (v >= 1) return 255;
  return static_cast<Uint8>(std::lround(v * 255.0f));
}

void setTint(SDL_Texture* texture, Color c) {
  SDL_SetTextureColorMod(texture, colorByte(c.r), colorByte(c.g), colorByte(c.b));
  SDL_SetTextureAlphaMod(texture, colorByte(c.a));
}

bool reachesClip(const DrawTarget& target, const SDL_Rect& bounds) {
  if (bounds.w <= 0 || bounds.h <= 0) return false;
  // An empty clip means no clipping, so any non-empty bounds pass.
  if (target.clip.w <= 0 || target.clip.h <= 0) return true;
  return SDL_HasIntersection(&bounds, &target.clip) == SDL_TRUE;
}

void drawQuad(const DrawTarget& target, SDL_Texture* texture, const SDL_Rect* src, const Rect& local,
              const ScreenFrame& frame, bool mirrorX) {
  if (!texture || !target.renderer) return;
  ScreenFrame f = frame;
  // Mirrors about the frame's origin, not the quad's middle: local x from 2 to 5 lands on -5 to
  // -2.
  if (mirrorX) f.axisX = f.axisX * -1.0f;
  if (!finite(f.origin) || !finite(f.axisX) || !finite(f.axisY) || !finite(local)) return;
  if (!(local.w > 0) || !(local.h > 0)) return;
  // Takes the unmirrored `frame`, because quadPixelBounds() applies mirrorX itself; passing `f`
  // would mirror twice.
  if (target.clip.w > 0 && !reachesClip(target, quadPixelBounds(target, local, frame, mirrorX))) return;
  const float sx = std::hypot(f.axisX.x, f.axisX.y), sy = std::hypot(f.axisY.x, f.axisY.y);
  if (!(sx > 0) || !(sy > 0)) return;
  // A similarity with a possible mirror: turn by theta, mirrored in x when the axes swap handedness.
  const bool mirrored = f.determinant() < 0;
  // A mirror reverses axisX, so the turn is then read from axisY. Axes (-1, 0) and (0, 1) give 0
  // degrees, where axisX would give 180.
  const float theta = mirrored ? std::atan2(-f.axisY.x, f.axisY.y) : std::atan2(f.axisX.y, f.axisX.x);
  const float ox = f.origin.x, oy = float(target.height) - f.origin.y;
  const float w = local.w * sx, h = local.h * sy;
  // Under a mirror the local right edge becomes the left one: with ox 100, scale 1, local.x 2 and
  // width 3, left is 95.
  const float left = mirrored ? ox - (local.x + local.w) * sx : ox + local.x * sx;
  const float top = oy - (local.y + local.h) * sy;
  if (std::fabs(left) > kFarPixels || std::fabs(top) > kFarPixels || w > kFarPixels || h > kFarPixels) return;
  // SDL turns clockwise for positive degrees, theta counter-clockwise, hence the sign.
  const double degrees = -double(theta) / double(kDegToRad);
  if (!mirrored && std::fabs(degrees) < kStraightDegrees) {
    // Rounded edges, so rectangles that touch share their border pixels without gaps.
    const long x0 = std::lround(left), y0 = std::lround(top);
    const long x1 = std::lround(left + w), y1 = std::lround(top + h);
    // A quad thinner than a pixel can round away: edges 10.1 and 10.4 both become 10.
    if (x1 <= x0 || y1 <= y0) return;
    const SDL_Rect dst{int(x0), int(y0), int(x1 - x0), int(y1 - y0)};
    if (target.scaled) {
      const SDL_Rect from = sourceRect(texture, src);
      if ((from.w != dst.w || from.h != dst.h) && target.scaled->draw(texture, from, dst)) return;
    }
    SDL_RenderCopy(target.renderer, texture, src, &dst);
    return;
  }
  const SDL_FRect dst{left, top, w, h};
  // The pivot is the frame's origin relative to the corner of dst, and may lie outside dst.
  const SDL_FPoint centre{ox - left, oy - top};
  // The flip swaps the picture inside dst without moving it, which is why `left` already allows
  // for the mirror.
  const SDL_RendererFlip flip = mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE;
  if (target.scaled && target.scaled->drawTurned(texture, sourceRect(texture, src), dst, degrees, centre, flip)) return;
  SDL_RenderCopyExF(target.renderer, texture, src, &dst, degrees, &centre, flip);
}

SDL_Rect quadPixelBounds(const DrawTarget& target, const Rect& local, const ScreenFrame& frame, bool mirrorX) {
  ScreenFrame f = frame;
  if (mirrorX) f.axisX = f.axisX * -1.0f;
  const Rect b = f.bounds(local);
  // Empty bounds make reachesClip() answer false.
  if (!finite(b)) return {0, 0, 0, 0};
  // One pixel of slack for the resampling of turned copies.
  const float x0 = std::clamp(std::floor(b.x) - 1, 0.0f, float(target.width));
  const float x1 = std::clamp(std::ceil(b.x + b.w) + 1, 0.0f, float(target.width));
  // The y flip makes the upper edge, b.y + b.h, the smaller pixel row. Clamping before the int
  // casts keeps them defined for huge values.
  const float y0 = std::clamp(std::floor(float(target.height) - (b.y + b.h)) - 1, 0.0f, float(target.height));
  const float y1 = std::clamp(std::ceil(float(target.height) - b.y) + 1, 0.0f, float(target.height));
  return {int(x0), int(y0), int(x1 - x0), int(y1 - y0)};
}

}  // namespace platform
