#include "platform/ui/ui_input.h"

#include <algorithm>
#include <map>
#include <vector>

#include "platform/input/input.h"
#include "platform/scene/world.h"
#include "platform/ui/button.h"
#include "platform/ui/modal_overlay.h"
#include "platform/ui/ui_geometry.h"

namespace platform {
namespace {

// The button a press at `screen` goes to; inside `scope` only, when a modal overlay is open.
Button* clickableAt(const World& world, Vec2 screen, const GameObject* scope) {
  Button* b = uiButtonAt(world, screen, scope);
  return b && b->canBeClicked() ? b : nullptr;
}

// Let go of a press without a click when its button lies outside the open overlay.
void dropOutside(CompRef<Button>& down, const GameObject* scope) {
  Button* b = down.get();
  if (!b || !scope || isInside(b->gameObject(), *scope)) return;
  b->setPressed(false);
  down = {};
}

}  // namespace

bool pointerOverUi(const World& world, Vec2 screen) { return uiRaycast(world, screen) != nullptr; }

void UiInput::dispatch(World& world, const Input& input) {
  // The UI reads the pointer as it is: the open overlay's own buttons must hear it.
  const PointerState& pointer = input.raw();
  const GameObject* scope = topModalOverlay(world, input);
  dropOutside(primary_, scope);
  for (auto& [finger, down] : touches_) dropOutside(down, scope);

  std::vector<CompRef<Button>> clicks;
  auto release = [&](CompRef<Button>& down, Vec2 at) {
    Button* b = down.get();
    if (b) b->setPressed(false);
    if (b && clickableAt(world, at, scope) == b) clicks.emplace_back(b);
    down = {};
  };

  if (pointer.pressed) {
    if (Button* old = primary_.get()) old->setPressed(false);
    primary_ = clickableAt(world, pointer.position, scope);
    if (Button* b = primary_.get()) b->setPressed(true);
  }
  if (pointer.released) release(primary_, pointer.position);

  for (const Touch& t : pointer.touches) {
    switch (t.phase) {
      case TouchPhase::Began: {
        CompRef<Button> down = clickableAt(world, t.position, scope);
        if (Button* b = down.get()) b->setPressed(true);
        touches_[t.fingerId] = down;
        break;
      }
      case TouchPhase::Ended: {
        auto it = touches_.find(t.fingerId);
        // A tap that began and ended within one frame: pressed and released at the same point.
        CompRef<Button> down =
            it != touches_.end() ? it->second : CompRef<Button>(clickableAt(world, t.position, scope));
        release(down, t.position);
        if (it != touches_.end()) touches_.erase(it);
        break;
      }
      case TouchPhase::Canceled: {
        auto it = touches_.find(t.fingerId);
        if (it != touches_.end()) {
          if (Button* b = it->second.get()) b->setPressed(false);
          touches_.erase(it);
        }
        break;
      }
      default:
        break;
    }
  }
  // Fingers gone without an end are forgotten.
  for (auto it = touches_.begin(); it != touches_.end();) {
    if (!pointer.touch(it->first)) {
      if (Button* b = it->second.get()) b->setPressed(false);
      it = touches_.erase(it);
    } else {
      ++it;
    }
  }

  // Listeners run last: they may load scenes, destroy buttons or press others. One click per button and
  // frame: a touch screen may report the same tap as a touch and as the pointer.
  std::vector<CompRef<Button>> done;
  for (auto& ref : clicks) {
    if (std::find(done.begin(), done.end(), ref) != done.end()) continue;
    done.push_back(ref);
    if (Button* b = ref.get(); b && b->canBeClicked()) b->click();
  }
}

}  // namespace platform
