/*
 * Builds a small live UI scene and drives it with queued pointer input. The constructor registers
 * the component types, makes the canvas, target and button, then gives the button a listener read
 * from JSON and one from code, both reporting to the shared hook log. ListenerLoad does the JSON
 * reading and can also be used alone to look at load errors. Input reaches the button through
 * press and release, which each run one engine frame.
 */
#include "support/button_scene.h"

#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>

#include "platform/input/input.h"
#include "platform/render/render_types.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_types.h"

namespace testsupport {

using platform::GameObject;

ListenerLoad::ListenerLoad(platform::World& world, std::vector<platform::ButtonListener>& out,
                           const nlohmann::json& v) {
  // Work the codec puts off until the values are read; it is run below, while this vector and the
  // context are still alive.
  std::vector<std::function<void()>> deferred;
  platform::FieldLoad ctx;
  ctx.where = "scene.json: /objects/0/components/1/onClick";
  ctx.errors = &errors;
  ctx.deferred = &deferred;
  // A failed lookup returns null and gives the reason in `why`.
  ctx.findObject = [&world](const std::string& name, std::string& why) -> GameObject* {
    GameObject* o = world.findAny(name);
    if (!o) why = "no object named \"" + name + "\"";
    return o;
  };
  ok = platform::FieldCodec<std::vector<platform::ButtonListener>>::load(out, v, ctx);
  // `ok` is already set here, so it tells the codec's own result; look at `errors` as well.
  for (auto& d : deferred) d();
}

ButtonScene::ButtonScene() {
  platform::registerRenderTypes();
  platform::registerUiTypes();
  engine.setScreenSize(300, 200);
  canvas = &world.createObject("Canvas");
  // The reference size equals the screen size, so one canvas unit is one pixel.
  canvas->addComponent<platform::Canvas>().referenceResolution = {300, 200};
  // Made before the listeners are read, because they find "Target" by name in this world.
  GameObject& target = world.createObject("Target");
  addRecorder(target, "Target");
  buttonObject = &uiObject("Play", {0, 0}, {100, 100});
  buttonObject->addComponent<platform::Image>();
  button = &buttonObject->addComponent<platform::Button>();
  ListenerLoad load(button->gameObject().world(), button->onClick,
                    nlohmann::json::parse(R"([{"target": "Target", "op": "mark"}])"));
  EXPECT_TRUE(load.errors.empty());
  button->addListener([this] { hooks.lines.push_back("code listener"); });
}

// The canvas is the default parent, so it must exist before the first call without one.
GameObject& ButtonScene::uiObject(const std::string& name, platform::Vec2 at, platform::Vec2 size, GameObject* parent) {
  GameObject& o = world.createObject(name, parent ? parent : canvas);
  o.setLocalPosition({at.x, at.y, 0});
  o.addComponent<platform::RectTransform>().size = size;
  return o;
}

void ButtonScene::press(platform::Vec2 p) {
  // Queued before the button change, so that the press happens at `p` and not at the pointer's
  // last place.
  engine.input().queuePointerMove(p);
  engine.input().queuePointerButton(true);
  engine.runFrame(1.0 / 60);
}

void ButtonScene::release(platform::Vec2 p) {
  engine.input().queuePointerMove(p);
  engine.input().queuePointerButton(false);
  engine.runFrame(1.0 / 60);
}

}  // namespace testsupport
