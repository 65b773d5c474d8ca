/*
 * Maps mouse and touch points into the game view. Both kinds first become drawable pixels, by the
 * window-to-drawable scale or by the drawable's size, and then share fromDrawable. Points on the
 * letterbox bars are not clamped, so they land outside the view.
 */
#include "app/view_mapping.h"

#include <algorithm>

#include "platform/render/camera.h"
#include "platform/render/letterbox.h"
#include "platform/scene/world.h"

namespace app {

float gameAspect(const platform::World& world) {
  const platform::Camera* camera = platform::findMainCamera(world);
  return camera ? camera->forcedAspect() : 0.0f;
}

ViewMapping::ViewMapping(int windowW, int windowH, int drawableW, int drawableH, float aspect)
    : drawableW_(std::max(1, drawableW)), drawableH_(std::max(1, drawableH)) {
  if (windowW > 0 && windowH > 0) {
    scaleX_ = float(drawableW_) / float(windowW);
    scaleY_ = float(drawableH_) / float(windowH);
  }
  // No forced aspect: the game view is the whole drawable.
  if (!(aspect > 0)) aspect = float(drawableW_) / float(drawableH_);
  view_ = platform::letterbox(drawableW_, drawableH_, aspect);
}

platform::Vec2 ViewMapping::fromDrawable(float px, float py) const {
  // With the view at (100, 50) and 600 high, drawable (100, 50) gives (0, 600) and (100, 650)
  // gives (0, 0).
  return {px - float(view_.x), float(view_.h) - (py - float(view_.y))};
}

platform::Vec2 ViewMapping::fromWindow(float x, float y) const { return fromDrawable(x * scaleX_, y * scaleY_); }

platform::Vec2 ViewMapping::fromNormalized(float nx, float ny) const {
  return fromDrawable(nx * float(drawableW_), ny * float(drawableH_));
}

}  // namespace app
