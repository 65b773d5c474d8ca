// The animator: states from content (with their errors), playback of keys, play, reset and active keys.
#include "platform/anim/animator.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/anim/anim_types.h"
#include "platform/content/calls_by_name.h"
#include "platform/content/type_registry.h"
#include "platform/engine/engine.h"
#include "support/log_capture.h"

namespace {

using nlohmann::json;
using platform::Animator;
using platform::Engine;
using platform::EngineOptions;
using platform::GameObject;
using platform::Vec3;
using platform::World;

// Load the states and default state of an Animator the way a content file does; returns the errors.
std::vector<std::string> loadContent(Animator& animator, const json& fields) {
  // Registration has to come before the lookup below, since byName gives null for a class that is
  // not registered. Because each test loads content in this way, the call runs many times in one
  // process.
  platform::registerAnimationTypes();
  const platform::ClassInfo* info = platform::TypeRegistry::global().byName("Animator");
  std::vector<std::string> errors;
  if (!info) return {"Animator is not registered"};
  platform::FieldLoad ctx;
  ctx.errors = &errors;
  // An nlohmann::json object walks its keys in sorted order, so "defaultState" is loaded before
  // "states" however the test wrote them. The default state therefore cannot be matched against
  // the states while it loads.
  for (auto& [name, value] : fields.items()) {
    const platform::FieldInfo* f = info->field(name);
    if (!f) {
      errors.push_back("no field " + name);
      continue;
    }
    // The place is set anew for each field, and errors deeper in the value extend it: an entry
    // that is not a state is reported at this path followed by "/0".
    ctx.where = "scene.json: /objects/0/components/0/" + name;
    // The result is dropped on purpose: a failed load leaves its message in errors through ctx,
    // and the remaining fields are still tried.
    f->load(animator, value, ctx);
  }
  return errors;
}

// The two states differ where the tests need it. "idle" loops over 2 s, while "pop" ends at 0.5 s
// and has two keys at that same time, which is allowed because times may repeat but not go back.
// Each property is followed through the keys that name it, so the scale of "pop" runs over two
// keys and its position has one.
const json kStates = json::parse(R"([
  {"name": "idle", "loop": true, "keys": [
    {"time": 0, "position": [0, 0, 0], "rotation": 0},
    {"time": 1, "position": [2, 0, 4], "rotation": 90},
    {"time": 2, "position": [0, 0, 0], "rotation": 0}]},
  {"name": "pop", "keys": [
    {"time": 0, "scale": [1, 1]},
    {"time": 0.5, "scale": [3, 2]},
    {"time": 0.5, "position": [1, 1]}]}
])");

// Content fills an object's components before they wake.
GameObject& asleep(GameObject& object) {
  // The object must be inactive before a component is added; otherwise the Animator would wake
  // with no states and no default state.
  object.setActive(false);
  return object;
}

// Members are built in the order they are declared: the engine, its world, the sleeping object,
// then the animator on it. The constructor body runs after all of them, so it can load the states
// and only then wake the object. Reordering the members would use references before they are set.
class AnimatorPlayback : public ::testing::Test {
 protected:
  AnimatorPlayback() {
    errors = loadContent(animator, {{"states", kStates}, {"defaultState", "idle"}});
    object.setActive(true);
  }
  Engine engine{EngineOptions{}};
  World& w = engine.world();
  GameObject& object = asleep(w.createObject("cat"));
  Animator& animator = object.addComponent<Animator>();
  std::vector<std::string> errors;
};

TEST_F(AnimatorPlayback, TheDefaultStateInterpolatesItsKeysAndLoops) {
  // The message after << is evaluated only when the assertion fails, so front() is not called on
  // an empty vector.
  ASSERT_TRUE(errors.empty()) << errors.front();
  engine.runFrame(0.5);
  // Half way from the key at 0 to the key at 1: x = 0.5 * 2 = 1, z = 0.5 * 4 = 2, and the rotation
  // of 90 about z gives 45. These values are exact in binary, so plain equality works.
  EXPECT_EQ(object.localPosition(), (Vec3{1, 0, 2}));
  EXPECT_EQ(object.localEulerAngles().z, 45.0f);
  engine.runFrame(0.5);
  EXPECT_EQ(object.localPosition(), (Vec3{2, 0, 4}));
  engine.runFrame(1.25);  // 2.25 s: a quarter into the second round
  // The round lasts 2 s, so 2.25 wraps to 0.25 and x = 0.25 * 2 = 0.5, z = 0.25 * 4 = 1. The time
  // described below is the wrapped one, not the total.
  EXPECT_EQ(object.localPosition(), (Vec3{0.5f, 0, 1}));
  nlohmann::ordered_json state;
  animator.describeState(state);
  EXPECT_EQ(state["state"], "idle");
  EXPECT_DOUBLE_EQ(state["time"].get<double>(), 0.25);
}

TEST_F(AnimatorPlayback, PlayStartsAStateAtItsFirstKeyAndAStateWithoutLoopHoldsItsEnd) {
  // This comes after waking, when "idle" has already placed the object at the origin. The 7 is
  // there to show whether "pop", whose position key has no z, overwrites it.
  object.setLocalPosition({0, 0, 7});
  animator.play("pop");
  // No frame has run since play, so the first key is applied within the call itself.
  EXPECT_EQ(object.localScale(), (Vec3{1, 1, 1}));
  engine.runFrame(0.25);
  // 0.25 s is half of the 0.5 s between the scale keys: x = 1 + 0.5 * 2 = 2 and y = 1 + 0.5 * 1 =
  // 1.5.
  EXPECT_EQ(object.localScale(), (Vec3{2, 1.5f, 1}));
  // Keys naming two axes leave z alone; a property with one key holds it throughout.
  EXPECT_EQ(object.localPosition(), (Vec3{1, 1, 7}));
  engine.runFrame(2.0);
  EXPECT_EQ(object.localScale(), (Vec3{3, 2, 1}));
  // 2.25 s have passed, but without loop the time stops at the last key, and the state stays
  // current after its end.
  EXPECT_EQ(animator.time(), 0.5);
  ASSERT_NE(animator.current(), nullptr);
  EXPECT_EQ(animator.current()->name, "pop");
}

TEST_F(AnimatorPlayback, AnUnknownStateIsReportedOnceAndChangesNothing) {
  testsupport::LogCapture log;
  engine.runFrame(0.5);
  animator.play("dance");
  EXPECT_EQ(log.errorsMentioning({"cat", "dance"}), 1u);
  EXPECT_EQ(animator.current()->name, "idle");
  // An unchanged 0.5 shows that the failed play did not restart "idle" either.
  EXPECT_EQ(animator.time(), 0.5);
}

TEST_F(AnimatorPlayback, ResetGoesBackToTheDefaultStateAtTimeZero) {
  animator.play("pop");
  engine.runFrame(0.4);
  EXPECT_TRUE(platform::sendMessage(object, "Reset"));
  EXPECT_EQ(animator.current()->name, "idle");
  EXPECT_EQ(animator.time(), 0.0);
  // "pop" had moved the object to (1, 1); Reset applies the first key of "idle" at once, without
  // waiting for a frame.
  EXPECT_EQ(object.localPosition(), (Vec3{0, 0, 0}));
  EXPECT_TRUE(platform::sendMessage(object, "Play", platform::CallArg::textual("pop")));
  EXPECT_EQ(animator.current()->name, "pop");
}

TEST_F(AnimatorPlayback, ADisabledAnimatorHoldsStill) {
  engine.runFrame(0.5);
  animator.setEnabled(false);
  engine.runFrame(0.5);
  EXPECT_EQ(object.localPosition(), (Vec3{1, 0, 2}));
  animator.setEnabled(true);
  engine.runFrame(0.5);
  // The half second spent disabled does not count, so the time is now 1.0, at the second key. Had
  // the clock run on, it would be 1.5 and the position (1, 0, 2) again.
  EXPECT_EQ(object.localPosition(), (Vec3{2, 0, 4}));
}

TEST(AnimatorActive, ActiveKeysStepRatherThanBlend) {
  Engine engine{EngineOptions{}};
  World& w = engine.world();
  GameObject& flash = asleep(w.createObject("flash"));
  auto& animator = flash.addComponent<Animator>();
  // No default state is named here, yet the single state plays once the object wakes.
  const auto errors = loadContent(animator, {{"states", json::parse(R"([{"name": "flash", "keys": [
      {"time": 0, "active": true, "scale": [1, 1, 1]}, {"time": 0.5, "scale": [3, 3, 3]},
      {"time": 0.6, "active": false}]}])")}});
  ASSERT_TRUE(errors.empty()) << errors.front();
  flash.setActive(true);
  engine.runFrame(0.25);
  EXPECT_TRUE(flash.activeSelf());
  EXPECT_EQ(flash.localScale(), (Vec3{2, 2, 2}));
  engine.runFrame(0.25);
  EXPECT_TRUE(flash.activeSelf());  // still the value of the key at 0, not on its way to false
  EXPECT_EQ(flash.localScale(), (Vec3{3, 3, 3}));
  engine.runFrame(0.25);
  // At 0.75 s the key at 0.6 has been passed, so its false applies. The state does not loop, which
  // leaves the time at 0.6.
  EXPECT_FALSE(flash.activeSelf());
  EXPECT_NEAR(animator.time(), 0.6, 1e-6);
}

TEST(AnimatorContent, MistakesInStatesAreReportedWithWhereTheyAre) {
  struct Case {
    const char* states;
    const char* mentions;
  };
  // Each entry holds a single mistake, so the count of exactly one error below also shows that a
  // mistake does not set off further reports.
  const Case cases[] = {
      {R"([{"loop": true, "keys": []}])", "needs a \"name\""},
      {R"([{"name": "", "keys": []}])", "must not be empty"},
      {R"([{"name": "a", "speed": 2}])", "unknown state field \"speed\""},
      {R"([{"name": "a", "keys": [{"position": [0, 0]}]}])", "needs a \"time\""},
      {R"([{"name": "a", "keys": [{"time": -1}]}])", "0 or more"},
      {R"([{"name": "a", "keys": [{"time": 1}, {"time": 0}]}])", "order of time"},
      {R"([{"name": "a", "keys": [{"time": 0, "color": [1, 0, 0, 1]}]}])", "not colour"},
      {R"([{"name": "a", "keys": [{"time": 0, "tint": 1}]}])", "unknown key property \"tint\""},
      {R"([{"name": "a", "keys": [{"time": 0, "position": "up"}]}])", "position: expected a list"},
      {R"([{"name": "a", "keys": [{"time": 0, "active": 1}]}])", "/keys/0/active: expected true or false"},
      {R"([{"name": "a", "keys": {}}])", "expected a list of keys"},
      {R"(["idle"])", "/states/0: expected a state"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.states);
    Engine engine{EngineOptions{}};
    // The object is never woken, so the errors counted come from loading alone.
    GameObject& o = asleep(engine.world().createObject("o"));
    auto& animator = o.addComponent<Animator>();
    const auto errors = loadContent(animator, {{"states", json::parse(c.states)}});
    ASSERT_EQ(errors.size(), 1u) << c.states;
    EXPECT_NE(errors[0].find(c.mentions), std::string::npos) << errors[0];
  }
}

TEST(AnimatorContent, AMissingDefaultStateIsReportedWhenItWakes) {
  testsupport::LogCapture log;
  Engine engine{EngineOptions{}};
  World& w = engine.world();
  GameObject& o = asleep(w.createObject("o"));
  auto& animator = o.addComponent<Animator>();
  // An unknown default state passes loading without an error; it is looked up when the object
  // wakes, which is why the log is checked after setActive.
  ASSERT_TRUE(loadContent(animator, {{"states", kStates}, {"defaultState", "sleep"}}).empty());
  o.setActive(true);
  EXPECT_EQ(log.errorsMentioning({"sleep"}), 1u);
  EXPECT_EQ(animator.current(), nullptr);
  engine.runFrame(0.5);  // nothing to play, nothing moves
  EXPECT_EQ(o.localPosition(), (Vec3{0, 0, 0}));
}

TEST(AnimatorContent, ACopyCarriesItsStates) {
  Engine engine{EngineOptions{}};
  World& w = engine.world();
  GameObject& o = asleep(w.createObject("o"));
  auto& animator = o.addComponent<Animator>();
  ASSERT_TRUE(loadContent(animator, {{"states", kStates}, {"defaultState", "pop"}}).empty());
  GameObject* copy = w.instantiate(o);
  ASSERT_NE(copy, nullptr);
  copy->setActive(true);
  engine.runFrame(0.25);
  // The original stays asleep, so this movement comes from the copy's own states and default:
  // "pop" at 0.25 s, half way between its scale keys.
  EXPECT_EQ(copy->localScale(), (Vec3{2, 1.5f, 1}));
  const platform::ClassInfo* info = platform::TypeRegistry::global().byName("Animator");
  const json shown = info->field("states")->show(*copy->getComponent<Animator>());
  // The key was written as [3, 2]; shown as content it has three axes, with 1 for the scale on z.
  EXPECT_EQ(shown[1]["keys"][1]["scale"], json::parse("[3, 2, 1]"));
}

}  // namespace
