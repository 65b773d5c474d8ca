// UI buttons: listeners from content run before those of code, a gone target is reported, and content
// listeners load, check, show and copy.
#include "platform/ui/button.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/content/type_registry.h"
#include "platform/engine/engine.h"
#include "support/button_scene.h"
#include "support/log_capture.h"
#include "support/recording_component.h"

namespace {

using namespace platform;
using testsupport::ButtonScene;
using testsupport::ListenerLoad;

// Clicks a UI button in a ready-made scene and reads from the hook log which listeners ran.
// Content listeners are parsed from a JSON array into a list, with errors collected, and good ones
// must show back as the same JSON. Their targets are references into the world: looked up on
// loading, perhaps gone by the click, and redirected when a panel is copied.
constexpr Vec2 kOn{150, 100};  // the button's centre on the screen

TEST(UiButton, ContentListenersRunBeforeCodeListeners) {
  ButtonScene s;
  s.press(kOn);
  s.release(kOn);
  std::vector<std::string> calls;
  // The log can hold other lines too, so they are filtered out; comparing the whole list also
  // proves that each of the two ran once.
  for (auto& line : s.hooks.lines)
    if (line == "Target.mark" || line == "code listener") calls.push_back(line);
  EXPECT_EQ(calls, (std::vector<std::string>{"Target.mark", "code listener"}));
}

TEST(UiButton, ListenerWhoseTargetIsGoneIsReported) {
  testsupport::LogCapture log;
  ButtonScene s;
  // The target goes after the scene is built and before the click, so the loss is met when the
  // listener runs. The error must still name it.
  s.world.destroyNow(*s.world.find("Target"));
  s.press(kOn);
  s.release(kOn);
  EXPECT_EQ(log.errorsMentioning({"Play", "mark", "Target"}), 1u);
  EXPECT_GE(s.hooks.indexOf("code listener"), 0) << "the other listeners still run";
}

TEST(UiButtonListener, LoadsChecksAndShows) {
  struct Case {
    const char* json;
    size_t errors;
    const char* mentions;  // in the error, when there is one
  };
  // An arg may be absent, a number or a string, but not true. An unknown key is refused rather
  // than skipped, and the op is checked against the target on loading, before a click.
  const std::vector<Case> cases = {
      {R"([{"target": "Target", "op": "mark"}])", 0, ""},
      {R"([{"target": "Target", "op": "mark", "arg": 4}])", 0, ""},
      {R"([{"target": "Target", "op": "mark", "arg": "red"}])", 0, ""},
      {R"([{"target": "Target", "op": "explode"}])", 1, "explode"},
      {R"([{"target": "Nobody", "op": "mark"}])", 1, "Nobody"},
      {R"([{"target": "Target"}])", 1, "op"},
      {R"([{"op": "mark"}])", 1, "target"},
      {R"([{"target": "Target", "op": "mark", "arg": true}])", 1, "arg"},
      {R"([{"target": "Target", "op": "mark", "when": 2}])", 1, "when"},
      {R"(["Target"])", 1, "listener"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    ButtonScene s;
    std::vector<ButtonListener> listeners;
    ListenerLoad load(s.world, listeners, nlohmann::json::parse(c.json));
    ASSERT_EQ(load.errors.size(), c.errors);
    if (c.errors) {
      EXPECT_NE(load.errors[0].find(c.mentions), std::string::npos) << load.errors[0];
      EXPECT_NE(load.errors[0].find("onClick/0"), std::string::npos) << "says where: " << load.errors[0];
      continue;
    }
    ASSERT_EQ(listeners.size(), 1u);
    EXPECT_EQ(listeners[0].target.get(), s.world.find("Target"));
    const auto shown = FieldCodec<ButtonListener>::show(listeners[0]);
    const auto written = nlohmann::json::parse(c.json)[0];
    // A listener loaded without an arg must show none, rather than a default value.
    EXPECT_EQ(shown, written);
  }
}

TEST(UiButtonListener, CopiesPointAtTheCopiedTarget) {
  ButtonScene s;
  GameObject& panel = s.uiObject("Panel", {0, 0}, {200, 200});
  testsupport::addRecorder(panel, "Panel");
  GameObject& close = s.uiObject("Close", {0, 0}, {50, 50}, &panel);
  auto& b = close.addComponent<Button>();
  ListenerLoad load(b.gameObject().world(), b.onClick, nlohmann::json::parse(R"([{"target": "Panel", "op": "mark"},
                                                        {"target": "Target", "op": "mark", "arg": 1}])"));
  ASSERT_TRUE(load.errors.empty());
  // References into the copied tree must move to the copies, or the new Close button would act on
  // the first panel; a target outside the tree has no copy and stays.
  GameObject* copy = s.world.instantiate(panel, s.canvas);
  ASSERT_NE(copy, nullptr);
  auto* copied = copy->findChild("Close")->getComponent<Button>();
  ASSERT_NE(copied, nullptr);
  ASSERT_EQ(copied->onClick.size(), 2u);
  EXPECT_EQ(copied->onClick[0].target.get(), copy) << "inside the copy: the copy";
  EXPECT_EQ(copied->onClick[1].target.get(), s.world.find("Target")) << "outside it: the same object";
  EXPECT_EQ(copied->onClick[1].arg.value, 1);
}

}  // namespace
