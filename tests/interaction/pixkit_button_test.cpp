// The sprite button: calls at press and at a completed press, roll-out and roll-back, touches, occlusion.
#include "interaction/pixkit_button.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/game_registry.h"
#include "platform/content/type_registry.h"
#include "platform/engine/engine.h"
#include "platform/engine/platform_types.h"
#include "platform/input/input.h"
#include "platform/physics/box_collider.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_frames.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/world.h"

namespace {

// Presses a sprite button with simulated pointer and touch input and compares the calls it sends
// by name with the expected list. The button sends ActionDown and ActionUp to a recorder object,
// which appends a line to this global list; SetUp() clears it so that tests do not see each
// other's calls. The pointer helpers queue input and run one frame themselves, so time passes with
// each of them, and frames() carries the button through its press animation and its wait after a
// completed press.
std::vector<std::string> gCalls;

// Stands in for the decoration controller: records the calls it receives.
class CallRecorder : public platform::Component {
 public:
  void nailSelectedFun(int n) { gCalls.push_back("nailSelectedFun(" + std::to_string(n) + ")"); }
  void pressed() { gCalls.push_back("pressed"); }
  void released() { gCalls.push_back("released"); }
  // Switches the button off from inside the call the button is making, after recording it, so the
  // button returns from its action to find its own object inactive.
  void hideButton() {
    gCalls.push_back("hideButton");
    if (auto* b = world().find("button")) b->setActive(false);
  }
  // The names given here are the strings the tests put into ActionDown and ActionUp; a new
  // recorder method needs its own entry to be called that way.
  template <class B>
  static void describe(B& c) {
    c.op("nailSelectedFun", &CallRecorder::nailSelectedFun).op("pressed", &CallRecorder::pressed);
    c.op("released", &CallRecorder::released).op("hideButton", &CallRecorder::hideButton);
  }
};

class PixkitButtonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::registerPlatformTypes();
    game::registerGameTypes();
    platform::TypeRegistry::global().add<CallRecorder>("CallRecorder");
    gCalls.clear();
    auto& cam = world.createObject("Main Camera");
    cam.setTag("MainCamera");
    // The camera sits at z -10 and the button at z 0, so an object with a negative z in between is
    // nearer to the camera.
    cam.setLocalPosition({0, 0, -10});
    cam.addComponent<platform::Camera>().setAspect(1.5f);
    controller = &world.createObject("controller");
    controller->addComponent<CallRecorder>();
    button = &world.createObject("button");
    // Reaches 1 unit to each side of the origin: (0.5, 0.5) hits it, while (5, 4) counts as rolled
    // out.
    button->addComponent<platform::BoxCollider>().size = {2, 2};
    pix = &button->addComponent<PixkitButton>();
    pix->targetObject = controller;
    engine.runFrame(1.0 / 60);  // start hooks
  }

  platform::Vec2 screenOf(float x, float y) {
    const auto p = engine.mainCamera()->worldToScreenPoint({x, y, 0});
    return {p.x, p.y};
  }
  void pointerDown(float x, float y) {
    // Move and press are queued for the same frame, with the move first so that the press lands at
    // the new place.
    engine.input().queuePointerMove(screenOf(x, y));
    engine.input().queuePointerButton(true);
    engine.runFrame(1.0 / 60);
  }
  void pointerMove(float x, float y) {
    engine.input().queuePointerMove(screenOf(x, y));
    engine.runFrame(1.0 / 60);
  }
  void pointerUp() {
    engine.input().queuePointerButton(false);
    engine.runFrame(1.0 / 60);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.runFrame(1.0 / 60);
  }

  platform::Engine engine{platform::EngineOptions{}};
  // Bound to the engine above, so it must stay declared after it.
  platform::World& world = engine.world();
  platform::GameObject* controller = nullptr;
  platform::GameObject* button = nullptr;
  PixkitButton* pix = nullptr;
};

TEST_F(PixkitButtonTest, TapPassesItsItemNumberOnceAtRelease) {
  pix->itemNumber = 3;
  pix->ActionUp = "nailSelectedFun";
  pointerDown(0, 0);
  frames(5);  // past the press animation
  EXPECT_TRUE(gCalls.empty()) << "ActionUp waits for the release";
  EXPECT_TRUE(pix->buttonDown);
  pointerUp();
  EXPECT_EQ(gCalls, std::vector<std::string>{"nailSelectedFun(3)"});
  // 25 frames are about 0.42 s, longer than the 0.3 s wait during which buttonDown stays set.
  frames(25);
  EXPECT_FALSE(pix->buttonDown) << "free again after the pressed wait";
  pointerDown(0, 0);
  frames(5);
  pointerUp();
  EXPECT_EQ(gCalls.size(), 2u);
}

TEST_F(PixkitButtonTest, ActionDownAfterThePressAnimationAndOnlyOnce) {
  pix->ActionDown = "pressed";
  pix->ActionUp = "released";
  const platform::Vec3 resting = button->localScale();
  pointerDown(0, 0);
  EXPECT_TRUE(gCalls.empty()) << "the scale step (0.05 s) comes first";
  // With the frame in pointerDown() this makes 5 frames, about 0.083 s, enough to pass the 0.05 s
  // step.
  frames(4);
  EXPECT_EQ(gCalls, std::vector<std::string>{"pressed"});
  EXPECT_NEAR(button->localScale().x, resting.x * 1.1f, 1e-4);
  // Leaving and returning with the press held must neither repeat ActionDown nor cancel ActionUp.
  pointerMove(5, 4);  // rolled out
  pointerMove(0, 0);  // rolled back in
  frames(2);
  pointerUp();
  EXPECT_EQ(gCalls, (std::vector<std::string>{"pressed", "released"}));
  frames(5);
  EXPECT_NEAR(button->localScale().x, resting.x, 1e-4);
}

TEST_F(PixkitButtonTest, ReleaseOffTheButtonCallsNothing) {
  pix->ActionUp = "released";
  int pressedEvents = 0;
  pix->ButtonPressedEvent.subscribe([&](PixkitButton&) { ++pressedEvents; });
  pointerDown(0, 0);
  frames(4);
  // The release happens outside, so the press ends without ActionUp or the event, and buttonDown
  // still has to clear.
  pointerMove(5, 4);
  pointerUp();
  frames(25);
  EXPECT_TRUE(gCalls.empty());
  EXPECT_EQ(pressedEvents, 0);
  EXPECT_FALSE(pix->buttonDown);
}

TEST_F(PixkitButtonTest, TouchPressesWithItsFinger) {
  pix->targetScale = 1;
  pix->ActionUp = "released";
  engine.input().queueTouch(7, platform::TouchPhase::Began, screenOf(0.5f, 0.5f));
  engine.runFrame(1.0 / 60);
  engine.input().queuePointerButton(false);  // the mouse is not what holds the press
  engine.input().queueTouch(7, platform::TouchPhase::Moved, screenOf(0.4f, 0.4f));
  engine.runFrame(1.0 / 60);
  EXPECT_TRUE(gCalls.empty());
  engine.input().queueTouch(7, platform::TouchPhase::Ended, screenOf(0.4f, 0.4f));
  engine.runFrame(1.0 / 60);
  EXPECT_EQ(gCalls, std::vector<std::string>{"released"});
}

TEST_F(PixkitButtonTest, ColliderInFrontTakesThePress) {
  pix->ActionUp = "released";
  auto& cover = world.createObject("cover");
  // At z -1 the cover is 9 units from the camera against the button's 10, and its 4 x 4 box hides
  // the whole button.
  cover.setLocalPosition({0, 0, -1});
  cover.addComponent<platform::BoxCollider>().size = {4, 4};
  pointerDown(0, 0);
  frames(4);
  pointerUp();
  EXPECT_TRUE(gCalls.empty());
  EXPECT_FALSE(pix->buttonDown);
}

TEST_F(PixkitButtonTest, ButtonHiddenByItsOwnActionSkipsThePressedWait) {
  pix->ActionUp = "hideButton";
  pointerDown(0, 0);
  frames(4);
  pointerUp();
  EXPECT_EQ(gCalls, std::vector<std::string>{"hideButton"});
  // Read right after the release frame, when a button that is still active would be waiting.
  EXPECT_FALSE(pix->buttonDown) << "no 0.3 s wait once the object is inactive";
}

TEST_F(PixkitButtonTest, WithoutPressAnimationTheCallComesAtOnce) {
  pix->targetScale = 1;
  pix->ActionDown = "pressed";
  pointerDown(0, 0);
  EXPECT_EQ(gCalls, std::vector<std::string>{"pressed"});
}

TEST_F(PixkitButtonTest, DisabledButtonIgnoresPresses) {
  pix->ActionUp = "released";
  pix->setEnabled(false);
  pointerDown(0, 0);
  frames(3);
  pointerUp();
  frames(3);
  EXPECT_TRUE(gCalls.empty());
}

TEST_F(PixkitButtonTest, ADimmingButtonLooksDimmedExactlyWhileSwitchedOff) {
  const platform::Color own{1, 0.8f, 0.6f, 1};
  auto make = [&](const char* name, bool dims) -> platform::SpriteRenderer& {
    auto& o = world.createObject(name);
    auto& r = o.addComponent<platform::SpriteRenderer>();
    r.color = own;
    // Set up before it joins the object, as the scene loader does: switched off from the start.
    auto b = std::make_unique<PixkitButton>();
    b->dimWhenDisabled = dims;
    b->setEnabled(false);
    o.adoptComponent(std::move(b));
    return r;
  };
  auto& dims = make("tick", true);
  auto& plain = make("plain", false);
  const platform::Color t = world.find("tick")->getComponent<PixkitButton>()->disabledTint;
  // The tint multiplies channel by channel, alpha included, so the result depends on the button's
  // own colour.
  const platform::Color dimmed{own.r * t.r, own.g * t.g, own.b * t.b, own.a * t.a};
  EXPECT_EQ(dims.color, dimmed) << "dimmed before the first frame is drawn";
  engine.runFrame(1.0 / 60);
  EXPECT_EQ(dims.color, dimmed);
  // Equality alone would also pass with a white tint; this shows that the tint really darkens.
  EXPECT_LT(dims.color.r + dims.color.g + dims.color.b, own.r + own.g + own.b);
  EXPECT_EQ(plain.color, own) << "only buttons whose content asks for it dim";

  world.find("tick")->getComponent<PixkitButton>()->setEnabled(true);
  engine.runFrame(1.0 / 60);
  EXPECT_EQ(dims.color, own) << "its own colour again once it responds";
  world.find("tick")->getComponent<PixkitButton>()->setEnabled(false);
  engine.runFrame(1.0 / 60);
  EXPECT_EQ(dims.color, dimmed);

  // A colour game code gives it while it is off is not undone when it comes back on.
  const platform::Color chosen{0.2f, 0.9f, 0.3f, 1};
  // The renderer now holds neither the dimmed colour nor the button's own one, and no frame runs
  // between this write and switching on.
  dims.color = chosen;
  world.find("tick")->getComponent<PixkitButton>()->setEnabled(true);
  engine.runFrame(1.0 / 60);
  EXPECT_EQ(dims.color, chosen);
}

TEST_F(PixkitButtonTest, StartAddsAColliderOfTheSpriteSize) {
  auto& bare = world.createObject("bare");
  bare.addComponent<PixkitButton>();
  engine.runFrame(1.0 / 60);
  auto* collider = bare.getComponent<platform::BoxCollider>();
  ASSERT_NE(collider, nullptr);
  EXPECT_FLOAT_EQ(collider->depth, 0.2f);
}

TEST_F(PixkitButtonTest, ShowsItsDownPressedAndUpFramesByName) {
  auto sprite = [](const char* name) {
    return std::make_shared<const platform::SpriteAsset>(platform::SpriteAsset{name, name, 2, 2});
  };
  engine.assets().addCollection(
      {"buttons",
       {{0, "button_up", sprite("up")}, {1, "button_down", sprite("down")}, {2, "button_done", sprite("done")}}});
  auto& o = world.createObject("framed");
  // Clear of the fixture's button, whose box ends at x 1, so a press at x 3 reaches this one
  // alone.
  o.setLocalPosition({3, 0, 0});
  auto& renderer = o.addComponent<platform::SpriteRenderer>();
  renderer.sprite = sprite("up");
  o.addComponent<platform::SpriteFrames>().collection = "buttons";
  auto& framed = o.addComponent<PixkitButton>();
  // Set before the first frame, because the names are turned into frame ids when the button
  // starts; the down name is left at its default, which matches button_down.
  framed.buttonPressedSprite = "button_done";
  framed.buttonUpSprite = "missing";  // no such frame: -1, the frame is left unchanged
  engine.runFrame(1.0 / 60);
  EXPECT_EQ(framed.buttonDownSpriteId, 1);
  EXPECT_EQ(framed.buttonPressedSpriteId, 2);
  EXPECT_EQ(framed.buttonUpSpriteId, -1);

  pointerDown(3, 0);
  frames(4);
  EXPECT_EQ(renderer.sprite->name, "down");
  pointerUp();
  EXPECT_EQ(renderer.sprite->name, "done");
  frames(25);
  EXPECT_EQ(renderer.sprite->name, "done") << "an unknown up frame leaves the sprite as it is";
  EXPECT_FALSE(framed.buttonDown);
}

}  // namespace
