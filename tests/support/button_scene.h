// A UI scene for button tests: a 300 x 200 view, a canvas in pixels, a 100 x 100 button "Play" at its centre
// whose content listener calls "mark" on a recorder "Target", and a code listener that logs "code listener".
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/engine/engine.h"
#include "platform/ui/button.h"
#include "support/recording_component.h"

namespace testsupport {

// Read listeners as a content file would, resolving names against the objects of `world`.
struct ListenerLoad {
  std::vector<std::string> errors;
  bool ok = false;

  ListenerLoad(platform::World& world, std::vector<platform::ButtonListener>& out, const nlohmann::json& v);
};

struct ButtonScene {
  platform::Engine engine{platform::EngineOptions{}};
  platform::World& world = engine.world();
  HookLog hooks;
  platform::GameObject* canvas = nullptr;
  platform::GameObject* buttonObject = nullptr;
  platform::Button* button = nullptr;

  ButtonScene();

  // A UI object with a RectTransform of `size` at `at`, under `parent` or the canvas.
  platform::GameObject& uiObject(const std::string& name, platform::Vec2 at, platform::Vec2 size,
                                 platform::GameObject* parent = nullptr);
  // The pointer pressed or released at a screen point, and a frame run.
  void press(platform::Vec2 p);
  void release(platform::Vec2 p);
  // How often the target was called.
  size_t clicks() const { return hooks.only("mark").size(); }
};

}  // namespace testsupport
