#include "platform/ui/ui_input.h"

#include <algorithm>
#include <map>
#include <vector>

#include "platform/input/input.h"
#include "platform/scene/world.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_geometry.h"

namespace platform {
namespace {

// Which button each pointer went down on. Handles of another world read empty, so one state serves all.
struct PressState {
  uint64_t worldSerial = 0;
  CompRef<Button> primary;
  std::map<int, CompRef<Button>> touches;  // by finger, empty when it went down elsewhere
};

PressState& pressState(const World& world) {
  static PressState state;
  if (state.worldSerial != world.serial()) state = PressState{world.serial(), {}, {}};
  return state;
}

Button* clickableAt(const World& world, Vec2 screen) {
  Button* b = uiButtonAt(world, screen);
  return b && b->canBeClicked() ? b : nullptr;
}

}  // namespace

bool pointerOverUi(const World& world, Vec2 screen) { return uiRaycast(world, screen) != nullptr; }

void dispatchUiPointer(World& world) {
  PressState& state = pressState(world);
  const Input& input = world.input();
  std::vector<CompRef<Button>> clicks;
  auto release = [&](CompRef<Button>& down, Vec2 at) {
    Button* b = down.get();
    if (b) b->setPressed(false);
    if (b && clickableAt(world, at) == b) clicks.emplace_back(b);
    down = {};
  };

  const Vec2 pointer = input.pointerPosition();
  if (input.pointerPressedThisFrame()) {
    if (Button* old = state.primary.get()) old->setPressed(false);
    state.primary = clickableAt(world, pointer);
    if (Button* b = state.primary.get()) b->setPressed(true);
  }
  if (input.pointerReleasedThisFrame()) release(state.primary, pointer);

  for (const Touch& t : input.touches()) {
    switch (t.phase) {
      case TouchPhase::Began: {
        CompRef<Button> down = clickableAt(world, t.position);
        if (Button* b = down.get()) b->setPressed(true);
        state.touches[t.fingerId] = down;
        break;
      }
      case TouchPhase::Ended: {
        auto it = state.touches.find(t.fingerId);
        // A tap that began and ended within one frame: pressed and released at the same point.
        CompRef<Button> down = it != state.touches.end() ? it->second : CompRef<Button>(clickableAt(world, t.position));
        release(down, t.position);
        if (it != state.touches.end()) state.touches.erase(it);
        break;
      }
      case TouchPhase::Canceled: {
        auto it = state.touches.find(t.fingerId);
        if (it != state.touches.end()) {
          if (Button* b = it->second.get()) b->setPressed(false);
          state.touches.erase(it);
        }
        break;
      }
      default:
        break;
    }
  }
  // Fingers gone without an end are forgotten.
  for (auto it = state.touches.begin(); it != state.touches.end();) {
    if (!input.touch(it->first)) {
      if (Button* b = it->second.get()) b->setPressed(false);
      it = state.touches.erase(it);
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
