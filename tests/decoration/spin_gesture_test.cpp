// The spin gesture: the pointer angle, the step taken from the pointer (limit, wrap, zero-time frames),
// coasting and the press that stops it, lap counting, the 22-second pause and the free spin after it.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "decoration/decoration_fixture.h"
#include "flow/game_manager.h"
#include "platform/scene/world.h"

namespace {

using platform::Vec2;

struct AngleCase {
  Vec2 from, to;
  float degrees;
};

void PrintTo(const AngleCase& a, std::ostream* os) {
  *os << "(" << a.from.x << ", " << a.from.y << ") to (" << a.to.x << ", " << a.to.y << ")";
}

class AngleTest : public ::testing::TestWithParam<AngleCase> {};

TEST_P(AngleTest, AnticlockwiseFromThePositiveXAxis) {
  const AngleCase& a = GetParam();
  const float got = decorationSceneScript::angleBetweenPoints(a.from, a.to);
  EXPECT_NEAR(got, a.degrees, 1e-3);
  EXPECT_GE(got, 0.0f);
  EXPECT_LT(got, 360.0f);
}

INSTANTIATE_TEST_SUITE_P(Points, AngleTest,
                         ::testing::Values(AngleCase{{0, 0}, {1, 0}, 0}, AngleCase{{0, 0}, {0, 1}, 90},
                                           AngleCase{{0, 0}, {-1, 0}, 180}, AngleCase{{0, 0}, {0, -1}, 270},
                                           AngleCase{{0, 0}, {1, 1}, 45}, AngleCase{{0, 0}, {-1, -1}, 225},
                                           AngleCase{{0, 0}, {3, -3}, 315}, AngleCase{{1, 1}, {1, 3}, 90},
                                           AngleCase{{-2, -2}, {-3, -2}, 180},
                                           AngleCase{{0, 0}, {1, -0.1f}, 354.289407f},
                                           AngleCase{{2, 3}, {2, 3}, 0}));  // on the centre

// Feeds the spin step and lap count by hand, as the frame hook does in a fed frame, with the pointer on a
// circle around the spun object.
class Spinner {
 public:
  explicit Spinner(decotest::SceneOptions options) : scene(options) {
    scene.begin();
    spun = &scene.world.createObject("spun");
    spun->setPosition({kCentre.x, kCentre.y, 0});
    c().objectToBeRotated = spun;
  }
  decorationSceneScript& c() { return scene.controller(); }
  // Screen-anticlockwise degrees around the object.
  static Vec2 at(float degrees) {
    const float r = degrees * 3.14159265f / 180.0f;
    return {kCentre.x + std::cos(r), kCentre.y + std::sin(r)};
  }
  void feed() {
    c().RotateThis();
    c().CountRotations();
  }
  void press(float degrees) {
    scene.pointerDown(at(degrees));
    feed();
  }
  void hold(float degrees) {
    scene.pointerDrag(at(degrees));
    feed();
  }
  void release() {
    scene.pointerUp();
    feed();
  }
  float z() const { return spun->localEulerAngles().z; }

  // Away from every collider of the test scene.
  static constexpr Vec2 kCentre{5, -2};
  decotest::DecorationScene scene;
  platform::GameObject* spun = nullptr;
};

struct StepCase {
  float limit;
  float fromDegrees, toDegrees;
  float step;  // positive: clockwise
};

void PrintTo(const StepCase& s, std::ostream* os) {
  *os << "limit " << s.limit << ", pointer " << s.fromDegrees << " to " << s.toDegrees << " degrees";
}

class StepTest : public ::testing::TestWithParam<StepCase> {};

TEST_P(StepTest, FollowsThePointerWithinTheLimit) {
  const StepCase& s = GetParam();
  Spinner spin({.deltaLimit = s.limit});
  spin.press(s.fromDegrees);
  EXPECT_FLOAT_EQ(spin.z(), 0) << "a press frame turns nothing";
  spin.hold(s.toDegrees);
  EXPECT_NEAR(spin.c().spinStep(), s.step, 1e-3);
  EXPECT_NEAR(spin.z(), -s.step, 1e-3) << "clockwise lowers the z angle";
}

INSTANTIATE_TEST_SUITE_P(Cases, StepTest,
                         ::testing::Values(StepCase{5, 100, 90, 5},     // 10 clockwise, limited
                                           StepCase{5, 90, 100, -5},    // 10 anticlockwise, limited
                                           StepCase{30, 100, 90, 10},   // within the limit
                                           StepCase{30, 350, 10, -20},  // across 0, anticlockwise
                                           StepCase{30, 10, 350, 20},   // across 0, clockwise
                                           StepCase{30, 45, 45, 0}));

TEST(SpinGesture, AFrameOfNoTimeTurnsNothing) {
  Spinner spin({.deltaLimit = 30});
  spin.press(90);
  spin.scene.pointerMove(Spinner::at(80));
  spin.scene.engine.runFrame(0);
  spin.feed();
  EXPECT_NEAR(spin.c().spinStep(), 10, 1e-3);
  EXPECT_FLOAT_EQ(spin.z(), 0);
  spin.scene.pointerUp();
  spin.scene.engine.runFrame(0);
  spin.feed();  // coasting, still no time
  EXPECT_FLOAT_EQ(spin.z(), 0);
  EXPECT_NEAR(spin.c().spinStep(), 10, 1e-3) << "no time, no slowing";
}

TEST(SpinGesture, CoastsSlowingAndAPressStopsIt) {
  Spinner spin({.deltaLimit = 30, .deltaReduce = 6});
  spin.press(90);
  spin.hold(80);
  ASSERT_NEAR(spin.z(), -10, 1e-3);
  spin.release();  // coasting: the stored step, then slowed by 6 per second over 1/60 s
  EXPECT_NEAR(spin.z(), -20, 1e-3);
  EXPECT_NEAR(spin.c().spinStep(), 9, 1e-3);
  spin.scene.frame();
  spin.feed();
  EXPECT_NEAR(spin.z(), -29, 1e-3);
  EXPECT_NEAR(spin.c().spinStep(), 8.1f, 1e-3);

  spin.press(0);
  EXPECT_FLOAT_EQ(spin.c().spinStep(), 0);
  EXPECT_NEAR(spin.z(), -29, 1e-3) << "the press frame stops the coast";
  spin.scene.frame();
  spin.feed();
  EXPECT_NEAR(spin.z(), -29, 1e-3);
}

TEST(SpinGesture, ADecayFasterThanTheFrameStopsTheCoastWithoutReversingIt) {
  Spinner spin({.deltaLimit = 30, .deltaReduce = 150});
  spin.press(90);
  spin.hold(80);
  spin.release();
  EXPECT_NEAR(spin.z(), -20, 1e-3);
  EXPECT_FLOAT_EQ(spin.c().spinStep(), 0);
  spin.scene.frame();
  spin.feed();
  EXPECT_NEAR(spin.z(), -20, 1e-3);
}

TEST(SpinGesture, LapsThenATwentyTwoSecondPauseThenFreeForGood) {
  Spinner spin({.deltaLimit = 30, .deltaReduce = 60, .lapsBeforeStopping = 3});
  ASSERT_EQ(spin.c().lapsLeft(), 3);
  // The pointer runs ahead of the limit, so every step is exactly 30 clockwise.
  spin.press(90);
  float angle = 90;
  for (int step = 1; step <= 35; ++step) {
    angle -= 40;
    spin.hold(angle);
    if (step == 12) {
      EXPECT_EQ(spin.c().lapsLeft(), 2);
    }
    if (step == 24) {
      EXPECT_EQ(spin.c().lapsLeft(), 1);
    }
  }
  EXPECT_TRUE(spin.c().glPlBoolCanRotate());
  angle -= 40;
  spin.hold(angle);  // the third lap
  EXPECT_EQ(spin.c().lapsLeft(), 0);
  EXPECT_FALSE(spin.c().glPlBoolCanRotate());
  const float pausedAt = spin.z();

  // Paused: the pointer is ignored; the coast (stopped at once by the high decay) is all that turns it.
  spin.hold(angle - 90);
  spin.hold(angle - 180);
  spin.release();
  spin.press(angle);
  EXPECT_NEAR(spin.z(), pausedAt - 30, 1e-3);
  EXPECT_FLOAT_EQ(spin.c().spinStep(), 0);

  // The pause ends 22 s after the lap; four frames have passed since.
  spin.scene.frames(22 * 60 - 5);
  EXPECT_FALSE(spin.c().glPlBoolCanRotate());
  spin.scene.frame();
  EXPECT_TRUE(spin.c().glPlBoolCanRotate());
  EXPECT_FALSE(spin.c().countingLaps());

  spin.release();
  spin.press(0);
  angle = 0;
  for (int step = 1; step <= 48; ++step) {
    angle -= 40;
    spin.hold(angle);
  }
  EXPECT_TRUE(spin.c().glPlBoolCanRotate()) << "four more laps, no second pause";
  EXPECT_EQ(spin.c().lapsLeft(), 0);
  EXPECT_NEAR(spin.z(), pausedAt - 30 - 48 * 30, 1e-2);
  spin.scene.runFor(30);
  EXPECT_TRUE(spin.c().glPlBoolCanRotate());
}

TEST(SpinGesture, ThePauseDoesNotStopTheCoast) {
  Spinner spin({.deltaLimit = 30, .deltaReduce = 1, .lapsBeforeStopping = 1});
  spin.press(90);
  for (int step = 1; step <= 12; ++step) spin.hold(90 - 40.0f * static_cast<float>(step));
  ASSERT_FALSE(spin.c().glPlBoolCanRotate());
  spin.release();
  const float before = spin.z();
  const float step = spin.c().spinStep();
  ASSERT_GT(step, 25);
  spin.press(0);
  EXPECT_NEAR(spin.z(), before - step, 1e-3) << "during the pause a press frame coasts on";
  EXPECT_GT(spin.c().spinStep(), 25);
}

TEST(SpinGesture, OnlyClockwiseTurnCountsTowardsALap) {
  Spinner spin({.deltaLimit = 30, .lapsBeforeStopping = 1});
  spin.press(90);
  float angle = 90;
  for (int i = 0; i < 10; ++i) spin.hold(angle -= 30);  // 300 clockwise
  for (int i = 0; i < 10; ++i) spin.hold(angle += 30);  // 300 back
  for (int i = 0; i < 2; ++i) spin.hold(angle -= 25);   // 50 clockwise: 350 in all
  EXPECT_TRUE(spin.c().glPlBoolCanRotate());
  EXPECT_EQ(spin.c().lapsLeft(), 1);
  spin.hold(angle -= 10.5f);
  EXPECT_EQ(spin.c().lapsLeft(), 0);
  EXPECT_FALSE(spin.c().glPlBoolCanRotate());
}

// Through the controller's frame hook: a placed decoration turns while the pointer is in the spin window.
TEST(SpinGesture, APlacedDecorationFollowsThePointerInTheSpinWindow) {
  decotest::DecorationScene scene{{.deltaLimit = 30}};
  GameManager::Instance().selectedNailNumber = 1;
  scene.begin();
  scene.obj("zoomed_Object").setPosition({0, -1.13f, 0});  // nail 1 at world (-3, -1.13), inside the window
  scene.controller().applyTatoos(1);
  auto& tattoo = scene.obj("tatoo_1");
  const platform::Vec3 c = tattoo.position();
  const float z0 = tattoo.localEulerAngles().z;
  auto around = [&](float degrees) {
    const float r = degrees * 3.14159265f / 180.0f;
    return Vec2{c.x + 0.8f * std::cos(r), c.y + 0.8f * std::sin(r)};
  };
  scene.pointerDown(around(90));
  scene.pointerDrag(around(70));
  EXPECT_NEAR(tattoo.localEulerAngles().z, z0 - 20, 1e-3);
  scene.pointerDrag(around(60));
  EXPECT_NEAR(tattoo.localEulerAngles().z, z0 - 30, 1e-3);
}

}  // namespace
