/*
 * Takes pixels made by code into a raw image and writes its texture name and camera state into a
 * JSON report.
 */
#include "platform/ui/raw_image.h"

#include <nlohmann/json.hpp>

#include "platform/log/log.h"
#include "platform/scene/game_object.h"

namespace platform {
namespace {

constexpr int kMaxSide = 8192;

}  // namespace

void RawImage::setPixels(int width, int height, std::vector<uint32_t> rgba) {
  // The signs and side limits are tested before the product, which therefore stays within 8192 *
  // 8192 = 67108864. A 0 x 0 size with an empty buffer passes.
  const bool sane = width >= 0 && height >= 0 && width <= kMaxSide && height <= kMaxSide &&
                    rgba.size() == size_t(width) * size_t(height);
  if (!sane) {
    const std::string who = slotId().isNull() ? std::string("a raw image") : "\"" + gameObject().name() + "\"";
    logError(who + ": raw image pixels " + std::to_string(width) + "x" + std::to_string(height) +
             " do not match a buffer of " + std::to_string(rgba.size()));
    // The old pixels, size and version stay, so a refused buffer changes nothing on screen.
    return;
  }
  width_ = width;
  height_ = height;
  pixels_ = std::move(rgba);
  ++version_;
}

void RawImage::describeState(nlohmann::ordered_json& out) const {
  out["texture"] = texture ? nlohmann::ordered_json(texture->name) : nlohmann::ordered_json(nullptr);
  const auto live = camera();
  out["camera"] = live != nullptr;
  out["cameraPicture"] = live && live->hasPicture();
}

}  // namespace platform
