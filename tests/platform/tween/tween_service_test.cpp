// Tweens: eases, timing over frames, loops, one tween per kind, speed, stopping and destroyed objects.
#include "platform/tween/tween_service.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/engine.h"
#include "platform/scene/world.h"
#include "support/log_capture.h"

namespace {

using platform::Ease;
using platform::Engine;
using platform::EngineOptions;
using platform::GameObject;
using platform::LoopType;
using platform::TweenKind;
using platform::Vec3;

// Checks tweens through a real engine: a test creates objects, starts tweens with engine.tweens(),
// runs frames of chosen length and reads the transforms back. Starting a tween moves nothing until
// runFrame advances it, so ease, loop and speed are chained on before the first frame. The service
// keeps tweens by object and kind, and its count, isTweening and the returned handles show which
// still run. Steps such as 0.25 are exact in binary and allow exact comparison; sums of 1/60 are
// rounded.
constexpr double kStep = 1.0 / 60.0;

void runFrames(Engine& engine, int frames, double dt = kStep) {
  for (int i = 0; i < frames; ++i) engine.runFrame(dt);
}

struct EaseCase {
  Ease ease;
  float t;
  float expected;
};

const char* easeName(Ease e) { return e == Ease::Linear ? "Linear" : "OutElastic"; }

// Input outside 0 to 1 is clamped and NAN gives 0. The elastic rows fit 1 + 2^(-10t) * sin((t -
// 0.075) * 2pi / 0.3): at 0.3 the sine is -1 and 2^-3 is 0.125, giving 0.875.
TEST(TweenEase, ValuesOfEachEase) {
  const EaseCase cases[] = {
      {Ease::Linear, 0.0f, 0.0f},          {Ease::Linear, 0.25f, 0.25f},         {Ease::Linear, 1.0f, 1.0f},
      {Ease::Linear, -0.5f, 0.0f},         {Ease::Linear, 1.5f, 1.0f},           {Ease::OutElastic, 0.0f, 0.0f},
      {Ease::OutElastic, 0.075f, 1.0f},    {Ease::OutElastic, 0.15f, 1.353553f}, {Ease::OutElastic, 0.3f, 0.875f},
      {Ease::OutElastic, 0.5f, 1.015625f}, {Ease::OutElastic, 1.0f, 1.0f},       {Ease::OutElastic, 2.0f, 1.0f},
      {Ease::OutElastic, NAN, 0.0f},
  };
  for (const auto& c : cases)
    EXPECT_NEAR(platform::applyEase(c.ease, c.t), c.expected, 1e-5f) << easeName(c.ease) << " at " << c.t;
  // The ends are exact, not merely close.
  EXPECT_EQ(platform::applyEase(Ease::OutElastic, 0.0f), 0.0f);
  EXPECT_EQ(platform::applyEase(Ease::OutElastic, 1.0f), 1.0f);
}

TEST(TweenTiming, AMoveLandsExactlyOnTheFrameItsTimeRunsOutAndNotBefore) {
  struct Case {
    float seconds;
    int frames;  // at 1/60 s
  };
  // 0.3f is about 0.300000012, slightly more than 18 steps of 1/60, so a strict comparison in
  // double would still be short on frame 18 and land a frame late.
  for (const Case c : {Case{1.0f, 60}, Case{0.3f, 18}, Case{0.5f, 30}, Case{2.0f, 120}}) {
    SCOPED_TRACE(testing::Message() << "a move of " << c.seconds << " s in " << c.frames << " frames");
    Engine engine{EngineOptions{}};
    GameObject& o = engine.world().createObject("mover");
    engine.tweens().move(o, {3, -2, 1}, c.seconds);
    runFrames(engine, c.frames - 1);
    EXPECT_LT(o.position().x, 3.0f);
    EXPECT_NEAR(o.position().x, 3.0f * float(c.frames - 1) / float(c.frames), 1e-4f);
    EXPECT_TRUE(engine.tweens().isTweening(o.slotId()));
    engine.runFrame(kStep);
    EXPECT_EQ(o.position(), (Vec3{3, -2, 1}));
    EXPECT_FALSE(engine.tweens().isTweening(o.slotId()));
    EXPECT_EQ(engine.tweens().count(), 0u);
  }
}

// The frames stop at points of the ease table, scaled by 10 units: 1.353553 becomes 13.53553. The
// value overshoots and swings back, so passing 10 must not end the tween.
TEST(TweenTiming, TheEaseShapesThePathAndTheEndIsTheTarget) {
  Engine engine{EngineOptions{}};
  GameObject& o = engine.world().createObject("springy");
  engine.tweens().moveX(o, 10, 1.0f).ease(Ease::OutElastic);
  engine.runFrame(0.15);
  EXPECT_NEAR(o.position().x, 13.53553f, 1e-4f);
  engine.runFrame(0.15);
  EXPECT_NEAR(o.position().x, 8.75f, 1e-4f);
  engine.runFrame(0.2);
  EXPECT_NEAR(o.position().x, 10.15625f, 1e-4f);
  engine.runFrame(0.5);
  EXPECT_EQ(o.position().x, 10.0f);
  EXPECT_EQ(engine.tweens().count(), 0u);
}

// Progress cannot come from dividing by a zero duration. The second tween gets its zero from
// speed: a distance of 0 at 3 units per second replaces the 1 s passed to move.
TEST(TweenTiming, ZeroTimeOrZeroDistanceLandsAtTheNextAdvance) {
  Engine engine{EngineOptions{}};
  GameObject& a = engine.world().createObject("a");
  GameObject& b = engine.world().createObject("b");
  b.setPosition({1, 1, 0});
  engine.tweens().move(a, {4, 5, 6}, 0.0f);
  engine.tweens().move(b, {1, 1, 0}, 1.0f).speed(3.0f);
  EXPECT_EQ(a.position(), (Vec3{0, 0, 0}));  // nothing moves before the frame
  engine.runFrame(kStep);
  EXPECT_EQ(a.position(), (Vec3{4, 5, 6}));
  EXPECT_EQ(b.position(), (Vec3{1, 1, 0}));
  EXPECT_EQ(engine.tweens().count(), 0u);
}

TEST(TweenLoops, PingPongGoesThereAndBackForEver) {
  Engine engine{EngineOptions{}};
  GameObject& o = engine.world().createObject("swing");
  engine.tweens().moveX(o, 2, 1.0f).loop(LoopType::PingPong);
  // Each step covers 0.5 units, so the fourth frame reaches 2 and turns, and the eighth is back at
  // 0 and turns again.
  const float expected[] = {0.5f, 1.0f, 1.5f, 2.0f, 1.5f, 1.0f, 0.5f, 0.0f, 0.5f, 1.0f, 1.5f, 2.0f, 1.5f};
  for (float x : expected) {
    engine.runFrame(0.25);
    EXPECT_EQ(o.position().x, x) << "at " << engine.time();
  }
  EXPECT_TRUE(engine.tweens().isTweening(o.slotId()));
}

// The ends must be exact although 60 added steps of 1/60 carry rounding. The last 30 frames cover
// half of the 4 units again: -1 + 2 = 1.
TEST(TweenLoops, PingPongIsBackAtTheStartAfterTwiceTheDurationInSixtiethsOfASecond) {
  Engine engine{EngineOptions{}};
  GameObject& o = engine.world().createObject("swing");
  o.setPosition({-1, 0, 0});
  engine.tweens().moveX(o, 3, 1.0f).loop(LoopType::PingPong);
  runFrames(engine, 60);
  EXPECT_EQ(o.position().x, 3.0f);
  runFrames(engine, 60);
  EXPECT_EQ(o.position().x, -1.0f);
  runFrames(engine, 30);
  EXPECT_NEAR(o.position().x, 1.0f, 1e-4f);
}

TEST(TweenLoops, LoopRestartsFromTheStartValue) {
  Engine engine{EngineOptions{}};
  GameObject& o = engine.world().createObject("conveyor");
  engine.tweens().moveLocalY(o, 4, 1.0f).loop(LoopType::Loop);
  engine.runFrame(0.5);
  EXPECT_EQ(o.localPosition().y, 2.0f);
  // Time past the end carries into the next cycle: 1.25 s in total leaves 0.25 of a cycle, so y is
  // 1. The next step brings 2.75 s, which leaves 0.75 and y at 3.
  engine.runFrame(0.75);
  EXPECT_EQ(o.localPosition().y, 1.0f);
  engine.runFrame(1.5);
  EXPECT_EQ(o.localPosition().y, 3.0f);
  EXPECT_TRUE(engine.tweens().isTweening(o.slotId(), TweenKind::LocalPosition));
}

TEST(TweenKinds, ANewTweenReplacesTheRunningOneOfItsKindOnly) {
  Engine engine{EngineOptions{}};
  GameObject& o = engine.world().createObject("o");
  auto first = engine.tweens().moveX(o, 5, 1.0f);
  engine.tweens().scale(o, 2, 2, 1.0f);
  engine.runFrame(0.5);
  EXPECT_EQ(o.position().x, 2.5f);
  auto second = engine.tweens().moveX(o, -5, 1.0f);
  EXPECT_FALSE(first.running());
  EXPECT_TRUE(second.running());
  // Tuning the replaced tween changes nothing.
  first.loop(LoopType::PingPong).ease(Ease::OutElastic);
  // If the old handle reached the new tween, the elastic ease would give 2.5 - 7.5 * 1.015625,
  // about -5.12, at the halfway check, and PingPong would keep it from ending.
  EXPECT_EQ(engine.tweens().count(), 2u);
  engine.runFrame(0.5);
  // The new tween starts from where the old one left it; the scale tween ends undisturbed.
  EXPECT_EQ(o.position().x, -1.25f);
  EXPECT_EQ(o.localScale(), (Vec3{2, 2, 1}));
  engine.runFrame(0.5);
  EXPECT_EQ(o.position().x, -5.0f);
  EXPECT_EQ(engine.tweens().count(), 0u);
}

TEST(TweenSpeed, DurationIsDistanceOverSpeedFixedAtTheStart) {
  Engine engine{EngineOptions{}};
  GameObject& o = engine.world().createObject("o");
  o.setPosition({1, 1, 7});
  // The third axis is left empty, so z = 7 neither counts in the distance nor is changed. Speed
  // replaces the 99 s with 5 / 2 = 2.5 s.
  auto h = engine.tweens().start(o, TweenKind::Position, {4.0f, 5.0f, {}}, 99.0f).speed(2.0f);
  EXPECT_FLOAT_EQ(h.duration(), 2.5f);  // (3, 4) is 5 units away
  engine.runFrame(2.0);
  o.setPosition({o.position().x, o.position().y, 0});  // moving the object meanwhile does not change the time
  engine.runFrame(0.4);
  EXPECT_TRUE(h.running());
  engine.runFrame(0.1);
  EXPECT_EQ(o.position(), (Vec3{4, 5, 0}));
  EXPECT_FALSE(h.running());
}

TEST(TweenSpeed, ARotationTurnsTheShortWayAndItsSpeedUsesThatAngle) {
  struct Case {
    float from, to;
    float seconds;  // at 5 degrees per second
    float halfway;  // world z angle halfway
  };
  // From 170 to -170 the short way is 20 degrees, so 20 / 5 = 4 s; the long way of 340 degrees
  // would take 68 s. Halfway angles read back as -5 and -180, not 355 and 180.
  for (const Case c : {Case{-10, 0, 2, -5}, Case{350, 0, 2, -5}, Case{170, -170, 4, -180}, Case{0, 90, 18, 45}}) {
    SCOPED_TRACE(testing::Message() << "turning from " << c.from << " to " << c.to);
    Engine engine{EngineOptions{}};
    GameObject& o = engine.world().createObject("dial");
    o.setEulerAngles({0, 0, c.from});
    auto h = engine.tweens().rotateZ(o, c.to, 1.0f).speed(5.0f);
    EXPECT_FLOAT_EQ(h.duration(), c.seconds);
    engine.runFrame(c.seconds / 2);
    EXPECT_NEAR(o.eulerAngles().z, c.halfway, 1e-3f);
    engine.runFrame(c.seconds / 2);
    EXPECT_EQ(o.eulerAngles().z, c.to);
  }
}

TEST(TweenSpeed, ASpeedThatIsNotAboveZeroIsReportedAndTheTimeKept) {
  testsupport::LogCapture log;
  Engine engine{EngineOptions{}};
  GameObject& o = engine.world().createObject("o");
  // A speed of 0 gives no usable time, so the 1.5 s passed to moveX stays in force and one error
  // is logged.
  auto h = engine.tweens().moveX(o, 3, 1.5f).speed(0);
  EXPECT_FLOAT_EQ(h.duration(), 1.5f);
  EXPECT_EQ(log.errorsMentioning({"speed"}), 1u);
}

TEST(TweenStop, StopAllLeavesTheObjectWhereItIs) {
  Engine engine{EngineOptions{}};
  GameObject& o = engine.world().createObject("o");
  engine.tweens().move(o, {4, 4, 0}, 1.0f);
  engine.tweens().rotateZ(o, 90, 1.0f);
  engine.runFrame(0.5);
  // Both kinds stop halfway, without jumping to either end. The 30 frames that follow cover the
  // half second that was left, so a tween still alive would reach its target.
  engine.tweens().stopAll(o.slotId());
  EXPECT_FALSE(engine.tweens().isTweening(o.slotId()));
  runFrames(engine, 30);
  EXPECT_EQ(o.position(), (Vec3{2, 2, 0}));
  EXPECT_EQ(o.eulerAngles().z, 45.0f);
}

// An advance may write just the axes the tween was given, and so may the landing, which is why y
// changes again before the last frame. At 0.75 s x is 6 * 0.75 = 4.5 and the scale 1 + 2 * 0.75 =
// 2.5.
TEST(TweenAxes, AxesATweenDoesNotNameKeepWhatOtherCodeSets) {
  Engine engine{EngineOptions{}};
  GameObject& o = engine.world().createObject("o");
  engine.tweens().moveX(o, 6, 1.0f);
  engine.tweens().scale(o, 3, 3, 1.0f);
  engine.runFrame(0.5);
  o.setPosition({o.position().x, 9, -2});  // a drag, say, while the tween runs
  o.setLocalScale({o.localScale().x, o.localScale().y, 5});
  engine.runFrame(0.25);
  EXPECT_EQ(o.position(), (Vec3{4.5f, 9, -2}));
  EXPECT_EQ(o.localScale(), (Vec3{2.5f, 2.5f, 5}));
  o.setPosition({o.position().x, -1, -2});
  engine.runFrame(0.25);
  EXPECT_EQ(o.position(), (Vec3{6, -1, -2}));
}

// World targets have to pass through the parent's offset, scale and turn, so they get a tolerance;
// the local target matches exactly. A world angle of 90 under a parent turned by 30 is 60 locally.
TEST(TweenAxes, WorldAndLocalTargetsUnderAParent) {
  Engine engine{EngineOptions{}};
  GameObject& parent = engine.world().createObject("parent");
  parent.setPosition({10, 0, 0});
  parent.setLocalScale({2, 2, 1});
  parent.setEulerAngles({0, 0, 30});
  GameObject& byWorld = engine.world().createObject("byWorld", &parent);
  GameObject& local = engine.world().createObject("byLocal", &parent);
  engine.tweens().move(byWorld, {12, 3, 0}, 1.0f);
  engine.tweens().moveLocal(local, {1, 2, 3}, 1.0f);
  engine.tweens().rotateZ(byWorld, 90, 1.0f);
  engine.runFrame(1.0);
  EXPECT_NEAR(byWorld.position().x, 12, 1e-4f);
  EXPECT_NEAR(byWorld.position().y, 3, 1e-4f);
  EXPECT_NEAR(byWorld.eulerAngles().z, 90, 1e-4f);
  EXPECT_NEAR(byWorld.localEulerAngles().z, 60, 1e-4f);
  EXPECT_EQ(local.localPosition(), (Vec3{1, 2, 3}));
}

TEST(TweenLifetime, TweensOfDestroyedObjectsAreDroppedWithoutHarm) {
  Engine engine{EngineOptions{}};
  GameObject& a = engine.world().createObject("a");
  GameObject& b = engine.world().createObject("b");
  GameObject& child = engine.world().createObject("child", &b);
  GameObject& keep = engine.world().createObject("keep");
  engine.tweens().moveX(a, 1, 1.0f).loop(LoopType::PingPong);
  engine.tweens().scale(child, 2, 2, 1.0f);
  engine.tweens().moveX(keep, 1, 1.0f);
  engine.world().destroy(a);
  engine.world().destroyNow(b);  // its child goes with it
  EXPECT_EQ(engine.tweens().count(), 2u);
  // The ping-pong on a has no end of its own, and three frames are just 0.05 s of the child's
  // scaling, so both tweens can leave the count only because their objects are gone.
  runFrames(engine, 3);
  EXPECT_EQ(engine.tweens().count(), 1u);
  EXPECT_TRUE(engine.tweens().isTweening(keep.slotId()));
  runFrames(engine, 60);
  EXPECT_EQ(keep.position().x, 1.0f);
  EXPECT_EQ(engine.tweens().count(), 0u);
}

TEST(TweenLifetime, ManyReplacementsKeepOneTweenPerKind) {
  Engine engine{EngineOptions{}};
  GameObject& o = engine.world().createObject("dragged");
  GameObject& other = engine.world().createObject("other");
  engine.tweens().moveY(other, 8, 1.0f);
  // These all start before a frame has run, each taking the place of the one before, so the last
  // alone lands, on 500. Replacement goes by object too, which leaves the tween on other
  // untouched.
  for (int i = 1; i <= 500; ++i) engine.tweens().moveX(o, float(i), 1.0f);
  EXPECT_EQ(engine.tweens().count(), 2u);
  engine.runFrame(1.0);
  EXPECT_EQ(o.position().x, 500.0f);
  EXPECT_EQ(other.position().y, 8.0f);
}

}  // namespace
