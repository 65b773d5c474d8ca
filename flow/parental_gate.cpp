#include "flow/parental_gate.h"

#include <algorithm>

#include "platform/input/input.h"
#include "platform/log/log.h"
#include "platform/os/url_opener.h"
#include "platform/scene/world.h"
#include "platform/ui/ui_geometry.h"

void ParentalGate::open(std::string url) {
  pendingUrl_ = std::move(url);
  held_ = 0;
  holding_ = false;
  setProgress(0);
  gameObject().setActive(true);
}

void ParentalGate::close() {
  pendingUrl_.clear();
  holding_ = false;
  held_ = 0;
  setProgress(0);
  gameObject().setActive(false);
}

void ParentalGate::setProgress(float fraction) {
  if (auto* bar = progressBar.get()) bar->setFillAmount(fraction);
}

bool ParentalGate::pointerOnButton() const {
  platform::GameObject* button = holdButton.get();
  if (!button) return false;
  const auto rect = platform::uiScreenRect(*button);
  if (!rect) return false;
  const auto& input = services().input();
  if (input.pointerHeld() && rect->contains(input.pointerPosition())) return true;
  for (const auto& t : input.touches())
    if (t.phase != platform::TouchPhase::Ended && t.phase != platform::TouchPhase::Canceled &&
        rect->contains(t.position))
      return true;
  return false;
}

void ParentalGate::update() {
  const auto& input = services().input();
  // The hold must start on the button: sliding onto it from elsewhere does not count.
  bool began = input.pointerPressedThisFrame();
  for (const auto& t : input.touches()) began = began || t.phase == platform::TouchPhase::Began;
  const bool onButton = pointerOnButton();
  if (began) holding_ = onButton;
  if (!onButton) holding_ = false;
  if (!holding_) {
    if (held_ > 0) setProgress(held_ = 0);
    return;
  }
  held_ += static_cast<float>(services().deltaTime());
  setProgress(std::min(1.0f, held_ / std::max(0.1f, holdSeconds)));
  if (held_ >= holdSeconds) {
    const std::string url = pendingUrl_;
    close();
    if (!url.empty()) platform::openUrl(url);
  }
}
