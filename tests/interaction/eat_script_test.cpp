// The treat's taps: the strict rectangle, its log lines and bites, the press hook's world point, the hidden
// pointer that comes back with the end of the scene, and the notifications.
#include "interaction/eat_script.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "app/game_registry.h"
#include "interaction/final_scene.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/engine.h"
#include "platform/engine/platform_types.h"
#include "platform/input/input.h"
#include "platform/physics/box_collider.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_mask.h"
#include "platform/scene/world.h"
#include "support/log_capture.h"

namespace {

using platform::Vec2;
using platform::Vec3;

// Compared with the whole list of info lines, so an extra line or a changed order fails as well. A
// tap outside differs only by lacking the middle line.
const std::vector<std::string> kInside = {"Rect Start", "In To The Rect Start", "Rect End"};
const std::vector<std::string> kOutside = {"Rect Start", "Rect End"};

// A treat scene as its content has it: the tappable object (collider over the rectangle and a margin),
// "DepthMask" far out of view, "eatingsound".
class TreatTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::registerPlatformTypes();
    game::registerGameTypes();
    auto& cam = world.createObject("Main Camera");
    cam.setTag("MainCamera");
    cam.setLocalPosition({0, 0, -10});
    cam.addComponent<platform::Camera>().setAspect(1.5f);
    auto& mask = world.createObject("DepthMask");
    // The original has to stay below y -19, because bites() tells it from its copies by height
    // alone.
    mask.setLocalPosition({0, -20, 0});
    mask.addComponent<platform::SpriteMask>();
    sound = &world.createObject("eatingsound").addComponent<platform::AudioSource>();
    sound->clip = std::make_shared<const platform::SoundAsset>(platform::SoundAsset{"munch", ""});
    treat = &world.createObject("cake");
    treat->setLocalPosition({0, -0.55f, 0});
    auto& collider = treat->addComponent<platform::BoxCollider>();
    // With the object at y -0.55 the box spans x -3 to 3 and y -2.505 to 0.595. The rectangle that
    // takes bites is smaller, x -2.4 to 2.4 and y -1.91 to 0, and the difference is the margin.
    collider.size = {6.0f, 3.1f};
    collider.offset = {0, -0.405f};
    eat = &treat->addComponent<EatScript>();
    // One frame runs with the finished scene before any test taps.
    engine.runFrame(1.0 / 60);
  }
  // The copies of "DepthMask" (the original excepted), in the order they were made.
  std::vector<platform::GameObject*> bites() const {
    std::vector<platform::GameObject*> out;
    for (auto* o : world.allObjects())
      if (o->name() == "DepthMask" && o->position().y > -19) out.push_back(o);
    return out;
  }
  // Goes through the camera and the input queue like a real tap. Press and release each get a
  // frame of their own, and the point is taken on the plane z 0.
  void tapAt(Vec2 p) {
    const Vec3 s = engine.mainCamera()->worldToScreenPoint({p.x, p.y, 0});
    engine.input().queuePointerMove({s.x, s.y});
    engine.input().queuePointerButton(true);
    engine.runFrame(1.0 / 60);
    engine.input().queuePointerButton(false);
    engine.runFrame(1.0 / 60);
  }
  std::vector<std::string> infoLines() const { return log.infos; }

  // The order of these members matters: the log listens before the engine is built and outlives
  // it, and the world reference is bound to an engine that already exists.
  testsupport::LogCapture log;
  platform::Engine engine{platform::EngineOptions{}};
  platform::World& world = engine.world();
  platform::AudioSource* sound = nullptr;
  platform::GameObject* treat = nullptr;
  EatScript* eat = nullptr;
};

struct RectCase {
  const char* what;
  float x, y;
  bool inside;
};

void PrintTo(const RectCase& c, std::ostream* os) { *os << c.what; }

class RectangleTest : public TreatTest, public ::testing::WithParamInterface<RectCase> {};

// The companion's check on exact floats: every bound of the rectangle is strict.
TEST_P(RectangleTest, OnlyPointsStrictlyInsideStampABite) {
  const RectCase& c = GetParam();
  // AddMask is called directly because a tap would pass through screen coordinates, and the
  // rounding could push a point on a border to either side of it.
  FinalScene companion;
  companion.stampInto(world);
  companion.AddMask(c.x, c.y);
  EXPECT_EQ(infoLines(), c.inside ? kInside : kOutside);
  EXPECT_EQ(sound->plays(), c.inside ? 1 : 0);
  const auto made = bites();
  // Stops here if the count is wrong, since the checks below read the first bite.
  ASSERT_EQ(made.size(), c.inside ? 1u : 0u);
  if (c.inside) {
    EXPECT_EQ(made[0]->position().x, c.x);
    EXPECT_EQ(made[0]->position().y, c.y);
    EXPECT_EQ(made[0]->position().z, 0.0f);
    EXPECT_EQ(made[0]->eulerAngles().z, 0.0f);
    EXPECT_EQ(made[0]->parent(), nullptr) << "a bite is a top-level object";
    EXPECT_NE(made[0]->getComponent<platform::SpriteMask>(), nullptr);
  }
  // A point outside is an ordinary result, not a problem to report.
  EXPECT_TRUE(log.problems().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Points, RectangleTest,
    ::testing::Values(RectCase{"centre", 0, -1, true}, RectCase{"near the corners", 2.39f, -1.9f, true},
                      RectCase{"just inside the top", -2.39f, -0.001f, true}, RectCase{"right border", 2.4f, -1, false},
                      RectCase{"left border", -2.4f, -1, false}, RectCase{"top border", 0, 0, false},
                      RectCase{"bottom border", 0, -1.91f, false}, RectCase{"above", 0, 0.5f, false},
                      RectCase{"beside", 2.7f, -1, false}),
    [](const ::testing::TestParamInfo<RectCase>& p) {
      // GoogleTest accepts only letters, digits and underscores in these names, so the spaces of
      // the description are replaced.
      std::string name = p.param.what;
      for (char& ch : name)
        if (ch == ' ') ch = '_';
      return name;
    });

TEST_F(TreatTest, ATapOnTheTreatStampsWhereThePointerIsAndHidesTheCursor) {
  int downs = 0;
  eat->ActionDownEvent.subscribe([&] { ++downs; });
  ASSERT_TRUE(engine.input().cursorVisible());
  tapAt({0.5f, -1.2f});
  const auto made = bites();
  ASSERT_EQ(made.size(), 1u);
  // Near rather than equal, because the point went to screen coordinates and back.
  EXPECT_NEAR(made[0]->position().x, 0.5f, 1e-4);
  EXPECT_NEAR(made[0]->position().y, -1.2f, 1e-4);
  EXPECT_EQ(infoLines(), kInside);
  EXPECT_FALSE(engine.input().cursorVisible());
  EXPECT_EQ(downs, 1);

  // Two taps at one point: two bites there.
  tapAt({0.5f, -1.2f});
  // Bites are not merged: a second one at the same point adds its own object and plays the sound
  // again.
  EXPECT_EQ(bites().size(), 2u);
  EXPECT_EQ(sound->plays(), 2);
  EXPECT_EQ(downs, 2);
}

TEST_F(TreatTest, TapsOnTheMarginReachTheTreatButStampNothing) {
  // The collider reaches 0.5 units past the rectangle: a press just outside is still the treat's.
  for (Vec2 p : {Vec2{0, 0.3f}, Vec2{2.6f, -1}, Vec2{-2.6f, -2.2f}}) {
    // Cleared for each point, so that the comparison sees the lines of one tap. All three points
    // lie inside the collider, the last one past the rectangle both to the left and below.
    log.clear();
    tapAt(p);
    EXPECT_EQ(infoLines(), kOutside) << p.x << ", " << p.y;
  }
  EXPECT_TRUE(bites().empty());
  EXPECT_FALSE(engine.input().cursorVisible()) << "every press hides the pointer";
  // Beyond the collider the treat hears nothing.
  log.clear();
  // The taps above hid the pointer, so it is shown again first; otherwise the last check could not
  // tell whether this tap hid it. At x 4.5 the tap is well past the collider's edge at 3.
  engine.input().setCursorVisible(true);
  tapAt({4.5f, -1});
  EXPECT_TRUE(infoLines().empty());
  EXPECT_TRUE(engine.input().cursorVisible());
}

TEST_F(TreatTest, TheCursorComesBackWhenTheSceneEnds) {
  tapAt({0, -1});
  ASSERT_FALSE(engine.input().cursorVisible());
  // No frame runs between this and the check, so the pointer must be back by the time the call
  // returns.
  world.replaceScenes("next");
  EXPECT_TRUE(engine.input().cursorVisible()) << "a mouse player gets the pointer back";
}

TEST_F(TreatTest, AnUnsubscribedListenerHearsNoMore) {
  int a = 0, b = 0;
  // The number returned by subscribe is what unsubscribe takes. The first listener hears one tap
  // and the second hears both, so removing one leaves the other in place.
  const int first = eat->ActionDownEvent.subscribe([&] { ++a; });
  eat->ActionDownEvent.subscribe([&] { ++b; });
  tapAt({0, -1});
  eat->ActionDownEvent.unsubscribe(first);
  tapAt({0, -1});
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 2);
}

TEST_F(TreatTest, MissingBiteMaskAndSoundAreReportedOnceAndTheLinesStay) {
  // Both objects are gone before the first tap. The fixture's sound pointer belongs to one of
  // them, so this test must not use it from here on.
  world.destroyNow(*world.find("DepthMask"));
  world.destroyNow(*world.find("eatingsound"));
  tapAt({0, -1});
  // The second tap is also inside the rectangle and logs its line again, which makes two, while
  // each missing object is still reported only once.
  tapAt({1, -1});
  EXPECT_EQ(log.countExactly("In To The Rect Start"), 2u);
  EXPECT_EQ(log.errorsMentioning({"DepthMask"}), 1u);
  EXPECT_EQ(log.errorsMentioning({"eatingsound"}), 1u);
}

}  // namespace
