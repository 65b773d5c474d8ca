// Scene objects: transforms through parent chains, re-parenting, and components added to a destroyed object.
#include "platform/scene/game_object.h"

#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>
#include <utility>

#include "platform/engine/engine.h"
#include "platform/scene/world.h"
#include "support/log_capture.h"
#include "support/recording_component.h"

namespace {

using platform::CompRef;
using platform::GameObject;
using platform::Vec3;
using platform::World;
using testsupport::addRecorder;
using testsupport::HookLog;
using testsupport::LogCapture;
using testsupport::RecordingComponent;

// Checks how scene objects keep local and world poses in step, how parents change, and what a
// destroyed object still accepts. Tables of cases feed the two parameterised tests, which set
// local poses through apply and compare vectors through expectNear. Expected values follow one
// order at each level: scale, then turn, then move. Refused operations are judged by the errors
// LogCapture gathers and by the hierarchy staying as it was.
std::string show(Vec3 v) {
  std::ostringstream out;
  out << "(" << v.x << ", " << v.y << ", " << v.z << ")";
  return out.str();
}

void expectNear(Vec3 actual, Vec3 expected, const std::string& what) {
  constexpr float kTol = 1e-4f;
  EXPECT_NEAR(actual.x, expected.x, kTol) << what;
  EXPECT_NEAR(actual.y, expected.y, kTol) << what;
  EXPECT_NEAR(actual.z, expected.z, kTol) << what;
}

// Angles are in degrees. An omitted scale means 1 and not 0, which would flatten the object and
// leave inverseTransformPoint nothing to undo.
struct Pose {
  Vec3 position, angles, scale{1, 1, 1};
};

void apply(GameObject& o, const Pose& p) {
  o.setLocalPosition(p.position);
  o.setLocalEulerAngles(p.angles);
  o.setLocalScale(p.scale);
}

struct ChainCase {
  const char* name;
  Pose parent, child;
  // Both world values leave out the root, which the test shifts by 1 in z, so it adds z1 to them.
  Vec3 childWorld;    // the child's world position
  Vec3 pointInChild;  // a point in the child's space...
  Vec3 pointWorld;    // ...and where it is in the world
};

class TransformChain : public testing::TestWithParam<ChainCase> {};

// Transforms need no engine: a bare store is enough.
TEST_P(TransformChain, WorldAndLocalAgreeThroughTheParentChain) {
  const ChainCase& c = GetParam();
  World w;
  GameObject& root = w.createObject("Root");
  GameObject& parent = w.createObject("Parent", &root);
  GameObject& child = w.createObject("Child", &parent);
  root.setLocalPosition({0, 0, 1});
  apply(parent, c.parent);
  apply(child, c.child);
  const Vec3 z1{0, 0, 1};
  expectNear(child.position(), c.childWorld + z1, "child world position");
  expectNear(child.transformPoint(c.pointInChild), c.pointWorld + z1, "transformPoint");
  expectNear(child.inverseTransformPoint(c.pointWorld + z1), c.pointInChild, "inverseTransformPoint");
  // Turns add up along the chain, and a negative scale does not change that: the child under the
  // mirrored parent still reads 180.
  EXPECT_NEAR(child.eulerAngles().z, c.parent.angles.z + c.child.angles.z, 1e-4f);

  // Round trips: world points through each level, and setting a world position.
  for (Vec3 p : {Vec3{0, 0, 0}, Vec3{3, -2, 5}, Vec3{-7.5f, 5, -1}}) {
    SCOPED_TRACE("point " + show(p));
    for (GameObject* o : {&root, &parent, &child})
      expectNear(o->transformPoint(o->inverseTransformPoint(p)), p, "round trip through " + o->name());
    child.setPosition(p);
    expectNear(child.position(), p, "setPosition");
  }
}

// In the stretched case the point (1,0) is scaled to (3,0), turned to (0,3) and moved to (1,4);
// the parent's scale makes that (2,4) and its position (3,6). In the last case the depth is (1 +
// 1) * 3 + 2 = 8. The names become part of the test names, so they must be unique and free of
// spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, TransformChain,
    testing::Values(
        ChainCase{
            "Translation", {{1, 2, 0}, {}, {1, 1, 1}}, {{3, 4, 0}, {}, {1, 1, 1}}, {4, 6, 0}, {1, 0, 0}, {5, 6, 0}},
        // Scale applies before the turn: (1,0) -> (2,0) -> turned 90 -> (0,2), then moved by (1,2).
        ChainCase{"TurnedAndScaledParent",
                  {{1, 2, 0}, {0, 0, 90}, {2, 2, 1}},
                  {{1, 0, 0}, {}, {1, 1, 1}},
                  {1, 4, 0},
                  {0, 1, 0},
                  {-1, 4, 0}},
        // The child's own turn and scale act inside the parent's non-uniform scale.
        ChainCase{"TurnedChildInStretchedParent",
                  {{1, 2, 0}, {}, {2, 1, 1}},
                  {{1, 1, 0}, {0, 0, 90}, {3, 1, 1}},
                  {3, 3, 0},
                  {1, 0, 0},
                  {3, 6, 0}},
        ChainCase{"MirroredParent",
                  {{0, 0, 0}, {}, {-1, 1, 1}},
                  {{2, 1, 0}, {0, 0, 180}, {1, 1, 1}},
                  {-2, 1, 0},
                  {1, 0, 0},
                  {-1, 1, 0}},
        ChainCase{
            "DepthScaled", {{0, 0, 2}, {}, {1, 1, 3}}, {{0, 0, 1}, {}, {1, 1, 1}}, {0, 0, 5}, {0, 0, 1}, {0, 0, 8}}),
    [](const auto& param) { return std::string(param.param.name); });

struct ReparentCase {
  bool keepWorld;
  Vec3 local, world;
  Vec3 localScale;
  float worldAngle;
};

// GoogleTest finds this by its name and argument type and uses it to show the parameter in
// messages.
void PrintTo(const ReparentCase& c, std::ostream* os) {
  *os << (c.keepWorld ? "keeping the world pose" : "keeping the local pose");
}

class Reparent : public testing::TestWithParam<ReparentCase> {};

TEST_P(Reparent, KeepsEitherTheWorldOrTheLocalPose) {
  const ReparentCase& c = GetParam();
  World w;
  GameObject& newParent = w.createObject("NewParent");
  apply(newParent, {{2, 0, 0}, {0, 0, 90}, {2, 2, 1}});
  GameObject& o = w.createObject("O");
  apply(o, {{2, 2, 0}, {0, 0, 30}, {4, 4, 1}});
  o.setParent(&newParent, c.keepWorld);
  EXPECT_EQ(o.parent(), &newParent);
  ASSERT_EQ(newParent.childCount(), 1);
  EXPECT_EQ(newParent.child(0), &o);
  expectNear(o.localPosition(), c.local, "local position");
  expectNear(o.position(), c.world, "world position");
  expectNear(o.localScale(), c.localScale, "local scale");
  EXPECT_NEAR(o.eulerAngles().z, c.worldAngle, 1e-4f);

  // Back to the root keeping the world pose.
  const Vec3 world = o.position();
  // Without a parent, local and world are the same space, so the local position must equal the
  // world position read just before.
  o.setParent(nullptr, true);
  EXPECT_EQ(newParent.childCount(), 0);
  expectNear(o.localPosition(), world, "at the root");
}

// Keeping the world pose undoes the new parent: (2,2) minus (2,0) is (0,2), turned back by 90 it
// is (2,0), and halved it is (1,0), while the scale of 4 becomes 2. Keeping the local pose adds
// the parent's turn, 90 + 30 = 120.
INSTANTIATE_TEST_SUITE_P(Cases, Reparent,
                         testing::Values(ReparentCase{true, {1, 0, 0}, {2, 2, 0}, {2, 2, 1}, 30},
                                         // Local (2,2) scaled by 2 and turned 90: (-4,4), plus (2,0).
                                         ReparentCase{false, {2, 2, 0}, {-2, 4, 0}, {4, 4, 1}, 120}));

TEST(Reparent, RefusesACycleWithAnError) {
  LogCapture logs;
  World w;
  GameObject& a = w.createObject("A");
  GameObject& b = w.createObject("B", &a);
  GameObject& c = w.createObject("C", &b);
  for (auto [who, to] : {std::pair{&a, &c}, std::pair{&a, &b}, std::pair{&a, &a}}) {
    // Cleared on each pass so that the one error counted belongs to this pair. The new parent is
    // in turn a grandchild, a child and the object itself.
    logs.errors.clear();
    who->setParent(to);
    EXPECT_EQ(logs.errorsMentioning({who->name(), to->name()}), 1u) << who->name() << " under " << to->name();
  }
  EXPECT_EQ(a.parent(), nullptr);
  EXPECT_EQ(b.parent(), &a);
  EXPECT_EQ(c.parent(), &b);
  EXPECT_EQ(a.childCount(), 1);

  // Nor under an object that is destroyed.
  GameObject& gone = w.createObject("Gone");
  w.destroyNow(gone);
  logs.errors.clear();
  c.setParent(&gone);
  EXPECT_EQ(c.parent(), &b);
  EXPECT_EQ(logs.errorsMentioning({"C", "Gone"}), 1u);
}

TEST(Handles, AComponentAddedToADestroyedObjectGoesWithIt) {
  LogCapture logs;
  HookLog log;
  platform::Engine engine{platform::EngineOptions{}};
  World& w = engine.world();
  GameObject& o = w.createObject("Doomed");
  w.destroyNow(o);
  // Adding still returns a usable reference, but a CompRef made from it is false at once, and the
  // error names the object.
  RecordingComponent& late = addRecorder(o);
  EXPECT_FALSE(CompRef<RecordingComponent>(&late));
  EXPECT_EQ(logs.errorsMentioning({"Doomed"}), 1u);
  // A full frame gives the engine its chance to call hooks, and none may be recorded. log is
  // declared before engine, so it also outlives it.
  engine.runFrame(1.0 / 60.0);
  EXPECT_TRUE(log.lines.empty());
}

}  // namespace
