// UI buttons: what counts as a click, where presses go, and how content listeners load, check and copy.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/input/input.h"
#include "platform/render/render_types.h"
#include "platform/scene/world.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_input.h"
#include "support/log_capture.h"
#include "support/recording_component.h"

namespace {

using namespace platform;

// Read listeners as a content file would, resolving names against the world's objects.
struct ListenerLoad {
  // Messages are gathered here, so a test can count them and search their text after the load.
  std::vector<std::string> errors;
  bool ok = false;

  // Needs a living World, because names are looked up in World::current(); build the scene first.
  // The codec fills the list and may put work off into the deferred list, which runs once the
  // whole value has been read, so the listeners are ready for use when the constructor returns.
  ListenerLoad(std::vector<ButtonListener>& out, const nlohmann::json& v) {
    std::vector<std::function<void()>> deferred;
    FieldLoad ctx;
    // This is the place that error messages build on: a fault in the first listener is expected to
    // mention onClick/0.
    ctx.where = "scene.json: /objects/0/components/1/onClick";
    ctx.errors = &errors;
    ctx.deferred = &deferred;
    ctx.findObject = [](const std::string& name, std::string& why) -> GameObject* {
      GameObject* o = World::current()->findAny(name);
      // A failed lookup returns null and explains itself through why, which lets the loader's
      // message contain the missing name.
      if (!o) why = "no object named \"" + name + "\"";
      return o;
    };
    ok = FieldCodec<std::vector<ButtonListener>>::load(out, v, ctx);
    for (auto& d : deferred) d();
  }
};

// A 300 x 200 view, a canvas in pixels, a 100 x 100 button at its centre and a target that records "mark".
struct ButtonScene {
  World world{WorldOptions{}};
  testsupport::HookLog hooks;
  GameObject* canvas = nullptr;
  GameObject* buttonObject = nullptr;
  Button* button = nullptr;

  ButtonScene() {
    registerRenderTypes();
    // The view and the canvas's reference resolution are equal, so one canvas unit is one pixel.
    // The canvas centre is at (150, 100), and the button covers x = 100 to 200 and y = 50 to 150.
    world.setScreenSize(300, 200);
    canvas = &world.createObject("Canvas");
    canvas->addComponent<Canvas>().referenceResolution = {300, 200};
    // The target must exist before the listeners are loaded, since they find it by name.
    GameObject& target = world.createObject("Target");
    testsupport::addRecorder(target, "Target");
    buttonObject = &uiObject("Play", {0, 0}, {100, 100});
    buttonObject->addComponent<Image>();
    button = &buttonObject->addComponent<Button>();
    ListenerLoad load(button->onClick, nlohmann::json::parse(R"([{"target": "Target", "op": "mark"}])"));
    // EXPECT is used because the ASSERT macros return from the function, which a constructor does
    // not allow.
    EXPECT_TRUE(load.errors.empty());
    // The lambda keeps this scene's address, so the scene must stay where it is while the button
    // can still be clicked.
    button->addListener([this] { hooks.lines.push_back("code listener"); });
  }

  // Without a parent the object goes under the scene's canvas, so canvas must be set before the
  // first call. The position counts from the parent, with {0, 0} at the canvas centre. The world
  // owns the object that is returned.
  GameObject& uiObject(const std::string& name, Vec2 at, Vec2 size, GameObject* parent = nullptr) {
    GameObject& o = world.createObject(name, parent ? parent : canvas);
    o.setLocalPosition({at.x, at.y, 0});
    o.addComponent<RectTransform>().size = size;
    return o;
  }

  void press(Vec2 p) {
    // The move is queued before the button, so the press counts at p and not at the pointer's
    // previous place. One frame then handles both events.
    world.input().queuePointerMove(p);
    world.input().queuePointerButton(true);
    world.runFrame(1.0 / 60);
  }
  void release(Vec2 p) {
    // Moving first makes the release count at p, which is how a press can end somewhere else than
    // it began.
    world.input().queuePointerMove(p);
    world.input().queuePointerButton(false);
    world.runFrame(1.0 / 60);
  }
  // Counts the calls recorded at the target since the scene was built, so a test with several
  // clicks compares against a running total.
  size_t clicks() const { return hooks.only("mark").size(); }
};

constexpr Vec2 kOn{150, 100};  // the button's centre on the screen
constexpr Vec2 kOff{20, 20};

TEST(UiButton, ClickIsPressAndReleaseOverTheSameClickableButton) {
  struct Case {
    const char* name;
    std::function<void(ButtonScene&)> setup;
    Vec2 down, up;
    size_t clicks;
  };
  const std::vector<Case> cases = {
      {"pressed and released on it", [](ButtonScene&) {}, kOn, kOn, 1},
      {"near its corner", [](ButtonScene&) {}, {195, 55}, {104, 146}, 1},
      {"released elsewhere", [](ButtonScene&) {}, kOn, kOff, 0},
      {"pressed elsewhere", [](ButtonScene&) {}, kOff, kOn, 0},
      {"not interactable", [](ButtonScene& s) { s.button->interactable = false; }, kOn, kOn, 0},
      {"button disabled", [](ButtonScene& s) { s.button->setEnabled(false); }, kOn, kOn, 0},
      {"object inactive", [](ButtonScene& s) { s.buttonObject->setActive(false); }, kOn, kOn, 0},
      {"canvas disabled", [](ButtonScene& s) { s.canvas->getComponent<Canvas>()->setEnabled(false); }, kOn, kOn, 0},
      {"covered by a later image",
       [](ButtonScene& s) {
         // The cover has the same parent as the button and is created after it, so it lies on top
         // and takes the press over the whole view.
         s.uiObject("cover", {0, 0}, {300, 200}).addComponent<Image>();
       },
       kOn, kOn, 0},
      {"covered by an image that lets presses through",
       [](ButtonScene& s) {
         s.uiObject("cover", {0, 0}, {300, 200}).addComponent<Image>().raycastTarget = false;
       },
       kOn, kOn, 1},
      {"covered by another canvas above",
       [](ButtonScene& s) {
         GameObject& top = s.world.createObject("Top");
         auto& c = top.addComponent<Canvas>();
         c.referenceResolution = {300, 200};
         c.sortingOrder = 1;
         // The parent is passed explicitly; without it the popup would land on the scene's own
         // canvas and test the order of siblings instead.
         s.uiObject("popup", {0, 0}, {300, 200}, &top).addComponent<Image>();
       },
       kOn, kOn, 0},
      {"on a label of the button",
       [](ButtonScene& s) {
         // The label covers x = 150 to 190 and y = 80 to 120, so the press at (170, 100) hits its
         // centre.
         s.uiObject("label", {20, 0}, {40, 40}, s.buttonObject).addComponent<Text>().text = "Go";
       },
       {170, 100},
       {170, 100},
       1},
      {"turned with its parent",
       [](ButtonScene& s) {
         // The scale makes the button 50 x 200 and the turn lays its long side along the diagonal.
         // The press at (90, 160) is about 85 from the centre, within the half length of 100, yet
         // outside the 100 x 100 square the button filled before. A hit test that ignored rotation
         // or scale would miss it.
         s.buttonObject->setLocalEulerAngles({0, 0, 45});
         s.buttonObject->setLocalScale({0.5f, 2, 1});
       },
       {150 - 60, 100 + 60},
       {150 + 60, 100 - 60},
       1},  // along its long, turned side
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ButtonScene s;
    c.setup(s);
    s.press(c.down);
    EXPECT_EQ(s.clicks(), 0u) << "nothing happens before the release";
    s.release(c.up);
    EXPECT_EQ(s.clicks(), c.clicks);
    // The target's recorder and the code listener must both have run or both have stayed silent.
    EXPECT_EQ(s.hooks.only("mark").size() > 0, s.hooks.indexOf("code listener") >= 0);
  }
}

TEST(UiButton, ContentListenersRunBeforeCodeListeners) {
  ButtonScene s;
  s.press(kOn);
  s.release(kOn);
  std::vector<std::string> calls;
  // The log may hold other recorded lines too, so it is filtered down to the two calls whose order
  // matters.
  for (auto& line : s.hooks.lines)
    if (line == "Target.mark" || line == "code listener") calls.push_back(line);
  EXPECT_EQ(calls, (std::vector<std::string>{"Target.mark", "code listener"}));
}

TEST(UiButton, TouchesClickToo) {
  ButtonScene s;
  s.world.input().queueTouch(1, TouchPhase::Began, kOn);
  s.world.runFrame(1.0 / 60);
  s.world.input().queueTouch(1, TouchPhase::Ended, kOn);
  s.world.runFrame(1.0 / 60);
  EXPECT_EQ(s.clicks(), 1u);
  // A tap that starts and ends within one frame.
  s.world.input().queueTouch(2, TouchPhase::Began, kOn);
  // With both events queued for one frame, the touch is never seen held between frames, so the
  // click has to come from handling each event in turn.
  s.world.input().queueTouch(2, TouchPhase::Ended, kOn);
  s.world.runFrame(1.0 / 60);
  EXPECT_EQ(s.clicks(), 2u);
  // Slid off before lifting.
  s.world.input().queueTouch(3, TouchPhase::Began, kOn);
  s.world.runFrame(1.0 / 60);
  s.world.input().queueTouch(3, TouchPhase::Ended, kOff);
  s.world.runFrame(1.0 / 60);
  EXPECT_EQ(s.clicks(), 2u);
}

TEST(UiButton, PointerOverUiAndTheHeldLook) {
  ButtonScene s;
  EXPECT_TRUE(pointerOverUi(s.world, kOn));
  EXPECT_FALSE(pointerOverUi(s.world, kOff));
  s.press(kOn);
  EXPECT_TRUE(s.button->pressed());
  EXPECT_LT(buttonTint(*s.button).r, 1.0f);
  // Letting go elsewhere must still end the held state, or the button would keep its pressed look.
  s.release(kOff);
  EXPECT_FALSE(s.button->pressed());
}

TEST(UiButton, ListenerWhoseTargetIsGoneIsReported) {
  testsupport::LogCapture log;
  ButtonScene s;
  // The target is destroyed after the listener was bound to it, so the fault shows at the click
  // and not while loading. The message must still name the button's object, the op and the lost
  // target.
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
  // The first three rows cover a missing, a numeric and a text arg. Each row after them has a
  // single fault and must give exactly one error, so one mistake does not set off further
  // messages.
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
    ListenerLoad load(listeners, nlohmann::json::parse(c.json));
    // ASSERT stops the test on a wrong count, which protects the access to errors[0] below.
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
    // Showing a loaded listener must give back the JSON it came from, so an arg that was not
    // written must not appear in the result.
    EXPECT_EQ(shown, written);
  }
}

TEST(UiButtonListener, CopiesPointAtTheCopiedTarget) {
  ButtonScene s;
  GameObject& panel = s.uiObject("Panel", {0, 0}, {200, 200});
  testsupport::addRecorder(panel, "Panel");
  GameObject& close = s.uiObject("Close", {0, 0}, {50, 50}, &panel);
  auto& b = close.addComponent<Button>();
  // One listener points at the panel that is about to be copied and the other at an object outside
  // it, so a single copy shows both rules.
  ListenerLoad load(b.onClick, nlohmann::json::parse(R"([{"target": "Panel", "op": "mark"},
                                                        {"target": "Target", "op": "mark", "arg": 1}])"));
  ASSERT_TRUE(load.errors.empty());
  GameObject* copy = s.world.instantiate(panel, s.canvas);
  ASSERT_NE(copy, nullptr);
  // The search starts from the copy because the world now holds two objects named Close.
  auto* copied = copy->findChild("Close")->getComponent<Button>();
  ASSERT_NE(copied, nullptr);
  ASSERT_EQ(copied->onClick.size(), 2u);
  // If this still pointed at the original panel, the copied button would act on the wrong one.
  EXPECT_EQ(copied->onClick[0].target.get(), copy) << "inside the copy: the copy";
  EXPECT_EQ(copied->onClick[1].target.get(), s.world.find("Target")) << "outside it: the same object";
  EXPECT_EQ(copied->onClick[1].arg.value, 1);
}

}  // namespace
