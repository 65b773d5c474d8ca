// Transforms through parent chains, re-parenting, and copying objects with instantiate.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/content/type_registry.h"
#include "platform/scene/world.h"
#include "support/log_capture.h"
#include "support/recording_component.h"

namespace {

using platform::CompRef;
using platform::GameObject;
using platform::ObjectRef;
using platform::Vec3;
using platform::World;
using platform::WorldOptions;
using testsupport::addRecorder;
using testsupport::HookLog;
using testsupport::LogCapture;
using testsupport::RecordingComponent;
using Lines = std::vector<std::string>;

// Each axis is compared on its own, within 0.0001, because turning by degrees goes through float
// sines and cosines and seldom gives exact values. A mismatch doesn't end the test, so one run can
// report several wrong axes and poses, told apart by `what`.
void expectNear(Vec3 actual, Vec3 expected, const std::string& what) {
  constexpr float kTol = 1e-4f;
  EXPECT_NEAR(actual.x, expected.x, kTol) << what;
  EXPECT_NEAR(actual.y, expected.y, kTol) << what;
  EXPECT_NEAR(actual.z, expected.z, kTol) << what;
}

// Scale starts at one, not zero: a zero scale would flatten everything below the object and leave
// inverseTransformPoint with nothing to invert.
struct Pose {
  Vec3 position, angles, scale{1, 1, 1};
};

void apply(GameObject& o, const Pose& p) {
  o.setLocalPosition(p.position);
  o.setLocalEulerAngles(p.angles);
  o.setLocalScale(p.scale);
}

// The world values are worked out as if the parent stood at the root of the scene; the test adds
// the root's own shift to them. Angles are in degrees.
struct ChainCase {
  const char* name;
  Pose parent, child;
  Vec3 childWorld;    // the child's world position
  Vec3 pointInChild;  // a point in the child's space...
  Vec3 pointWorld;    // ...and where it is in the world
};

class TransformChain : public testing::TestWithParam<ChainCase> {};

// Checks three levels, so that a world pose built from the direct parent alone fails.
TEST_P(TransformChain, WorldAndLocalAgreeThroughTheParentChain) {
  const ChainCase& c = GetParam();
  World w{WorldOptions{}};
  GameObject& root = w.createObject("Root");
  GameObject& parent = w.createObject("Parent", &root);
  GameObject& child = w.createObject("Child", &parent);
  root.setLocalPosition({0, 0, 1});
  apply(parent, c.parent);
  apply(child, c.child);
  // The root only moves by 1 along z, without turn or scale, so its effect on each expected point
  // is the same addition: (4,6,0) in the Translation case is expected at (4,6,1).
  const Vec3 z1{0, 0, 1};
  expectNear(child.position(), c.childWorld + z1, "child world position");
  expectNear(child.transformPoint(c.pointInChild), c.pointWorld + z1, "transformPoint");
  expectNear(child.inverseTransformPoint(c.pointWorld + z1), c.pointInChild, "inverseTransformPoint");
  // Plain addition of angles holds because the cases turn about z only. Their sums stay between 0
  // and 180, so wrapping at 360 doesn't come into it.
  EXPECT_NEAR(child.eulerAngles().z, c.parent.angles.z + c.child.angles.z, 1e-4f);

  // Round trips: world points through each level, and setting a world position.
  for (Vec3 p : {Vec3{0, 0, 0}, Vec3{3, -2, 5}, Vec3{-7.5f, 5, -1}}) {
    // Going into the object's space and back must give the same point, which needs a non-zero
    // scale on each axis. A negative one, as in MirroredParent, is still invertible.
    for (GameObject* o : {&root, &parent, &child})
      expectNear(o->transformPoint(o->inverseTransformPoint(p)), p, "round trip through " + o->name());
    // The child stays where it was put, so the next point's round trip starts from a moved child;
    // the outcome must not depend on that.
    child.setPosition(p);
    expectNear(child.position(), p, "setPosition");
  }
}

// TurnedChildInStretchedParent takes (1,0) to (3,0) by the child's scale, (0,3) by its turn and
// (1,4) by its position, then to (2,4) by the parent's scale and (3,6) by its position.
// DepthScaled gives z = (1 + 1) * 3 + 2 = 8. The case names become part of the test names, so they
// must be unique and hold only letters, digits and underscores.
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

// Apart from keepWorld, the fields are results expected after the move, not inputs; the starting
// poses are the same for each case and stand in the test.
struct ReparentCase {
  bool keepWorld;
  Vec3 local, world;
  Vec3 localScale;
  float worldAngle;
};

// GoogleTest finds this through the parameter's namespace and uses it to print a case; without it
// a failure would show the struct as raw bytes.
void PrintTo(const ReparentCase& c, std::ostream* os) {
  *os << (c.keepWorld ? "keeping the world pose" : "keeping the local pose");
}

class Reparent : public testing::TestWithParam<ReparentCase> {};

TEST_P(Reparent, KeepsEitherTheWorldOrTheLocalPose) {
  const ReparentCase& c = GetParam();
  World w{WorldOptions{}};
  GameObject& newParent = w.createObject("NewParent");
  apply(newParent, {{2, 0, 0}, {0, 0, 90}, {2, 2, 1}});
  GameObject& o = w.createObject("O");
  apply(o, {{2, 2, 0}, {0, 0, 30}, {4, 4, 1}});
  o.setParent(&newParent, c.keepWorld);
  EXPECT_EQ(o.parent(), &newParent);
  // Must hold before child(0) is read, hence an assertion that ends the test.
  ASSERT_EQ(newParent.childCount(), 1);
  EXPECT_EQ(newParent.child(0), &o);
  expectNear(o.localPosition(), c.local, "local position");
  expectNear(o.position(), c.world, "world position");
  expectNear(o.localScale(), c.localScale, "local scale");
  EXPECT_NEAR(o.eulerAngles().z, c.worldAngle, 1e-4f);

  // Back to the root keeping the world pose.
  const Vec3 world = o.position();
  // At the root, local and world are the same, so the local position must now equal the world
  // position saved before the move. The old parent must also drop the object from its children.
  o.setParent(nullptr, true);
  EXPECT_EQ(newParent.childCount(), 0);
  expectNear(o.localPosition(), world, "at the root");
}

// Keeping the world pose: (2,2) less the parent's (2,0) is (0,2), turned back by 90 is (2,0),
// halved is (1,0); scale 4 / 2 = 2 and the angle stays 30. Keeping the local pose, the world angle
// becomes 90 + 30 = 120.
INSTANTIATE_TEST_SUITE_P(Cases, Reparent,
                         testing::Values(ReparentCase{true, {1, 0, 0}, {2, 2, 0}, {2, 2, 1}, 30},
                                         // Local (2,2) scaled by 2 and turned 90: (-4,4), plus (2,0).
                                         ReparentCase{false, {2, 2, 0}, {-2, 4, 0}, {4, 4, 1}, 120}));

TEST(Reparent, RefusesACycleWithAnError) {
  LogCapture logs;
  World w{WorldOptions{}};
  GameObject& a = w.createObject("A");
  GameObject& b = w.createObject("B", &a);
  GameObject& c = w.createObject("C", &b);
  // Tries a grandchild, a direct child and the object itself as the new parent. The errors are
  // cleared each time, so the single error counted belongs to that pair.
  for (auto [who, to] : {std::pair{&a, &c}, std::pair{&a, &b}, std::pair{&a, &a}}) {
    logs.errors.clear();
    who->setParent(to);
    EXPECT_EQ(logs.errorsMentioning({who->name(), to->name()}), 1u) << who->name() << " under " << to->name();
  }
  // A refused move must leave both ends of each link as they were, not detach the object first and
  // then fail.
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

// A component with content-set fields, among them references inside and outside its tree.
class Holder : public platform::Component {
 public:
  int count = 0;
  std::string text;
  ObjectRef inside, outside;
  CompRef<RecordingComponent> recorder;

  // This list is what ties the field names to the members for the type registry; a new field that
  // copies should carry belongs here too.
  template <class B>
  static void describe(B& c) {
    c.field("count", &Holder::count).field("text", &Holder::text);
    c.field("inside", &Holder::inside).field("outside", &Holder::outside).field("recorder", &Holder::recorder);
  }
};

TEST(Instantiate, CopiesChildrenAndComponentsAtAGivenPositionAndAngle) {
  HookLog log;
  // Must come before instantiate, which leaves out components whose class the registry doesn't
  // know.
  platform::TypeRegistry::global().add<Holder>("TestHolder");
  World w{WorldOptions{}};
  GameObject& elsewhere = w.createObject("Elsewhere");
  GameObject& original = w.createObject("Original");
  original.setTag("Thing");
  apply(original, {{1, 1, 0}, {0, 0, 10}, {2, 2, 1}});
  GameObject& child = w.createObject("Child", &original);
  apply(child, {{1, 0, 0}, {0, 0, 0}, {1, 1, 1}});
  GameObject& hidden = w.createObject("Hidden", &child);
  hidden.setActive(false);
  RecordingComponent& childRecorder = addRecorder(child, "childRecorder");
  addRecorder(hidden, "hiddenRecorder");
  // Added last, yet its creation hook is expected first from the copy: the root's components come
  // before those of its children.
  addRecorder(original, "offRecorder", false);
  Holder& holder = original.addComponent<Holder>();
  holder.count = 7;
  holder.text = "seven";
  holder.inside = child.ref();
  holder.outside = elsewhere.ref();
  holder.recorder = &childRecorder;
  // Gets the original's own start and update hooks over with, so that after the clear the log
  // holds only what the copy causes.
  w.runFrame(1.0 / 60);
  log.lines.clear();

  GameObject* copy = w.instantiate(original, {5, -3, 0}, {0, 0, 90});
  ASSERT_NE(copy, nullptr);
  ASSERT_NE(copy, &original);
  EXPECT_EQ(copy->name(), "Original");
  EXPECT_EQ(copy->tag(), "Thing");
  EXPECT_EQ(copy->parent(), nullptr);
  expectNear(copy->position(), {5, -3, 0}, "copy position");
  EXPECT_NEAR(copy->eulerAngles().z, 90, 1e-4f);
  expectNear(copy->localScale(), {2, 2, 1}, "copy scale");

  ASSERT_EQ(copy->childCount(), 1);
  GameObject* copiedChild = copy->child(0);
  ASSERT_NE(copiedChild, &child);
  expectNear(copiedChild->localPosition(), {1, 0, 0}, "child local position");
  // (1,0) scaled by 2, turned 90: (0,2) from (5,-3).
  expectNear(copiedChild->position(), {5, -1, 0}, "child world position");
  ASSERT_EQ(copiedChild->childCount(), 1);
  GameObject* copiedHidden = copiedChild->child(0);
  EXPECT_FALSE(copiedHidden->activeSelf());

  const Holder* copiedHolder = copy->getComponent<Holder>();
  ASSERT_NE(copiedHolder, nullptr);
  ASSERT_NE(copiedHolder, &holder);
  EXPECT_EQ(copiedHolder->count, 7);
  EXPECT_EQ(copiedHolder->text, "seven");
  // A reference into the copied tree must point at the matching copy, while one to an object
  // outside it keeps its target. The component reference follows the first rule: it ends at the
  // copied child's recorder.
  EXPECT_EQ(copiedHolder->inside.get(), copiedChild);
  EXPECT_EQ(copiedHolder->outside.get(), &elsewhere);
  EXPECT_EQ(copiedHolder->recorder.get(), copiedChild->getComponent<RecordingComponent>());
  EXPECT_FALSE(copy->getComponent<RecordingComponent>()->enabled());
  EXPECT_EQ(copiedChild->getComponent<RecordingComponent>()->label, "childRecorder");

  // Creation hooks of the active copies now, starts in the next frame; the original is untouched.
  EXPECT_EQ(log.lines, (Lines{"offRecorder.awake", "childRecorder.awake"}));
  w.runFrame(1.0 / 60);
  // The recorder on the root is disabled and the one on the hidden object is inactive, so neither
  // starts.
  EXPECT_EQ(log.only("start"), Lines{"childRecorder.start"});
  expectNear(original.position(), {1, 1, 0}, "original position");
  EXPECT_EQ(child.childCount(), 1);

  // Without a position the copy takes the original's world pose, under the given parent.
  GameObject* second = w.instantiate(child, &elsewhere);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->parent(), &elsewhere);
  // The child's offset (1,0) is doubled and turned by the original's 10 degrees, which puts both
  // at about (2.97, 1.35) in the world.
  expectNear(second->position(), child.position(), "copy keeps world position");
}

TEST(Instantiate, AComponentOfAnUnregisteredClassIsReported) {
  class Unregistered : public platform::Component {};
  LogCapture logs;
  World w{WorldOptions{}};
  GameObject& o = w.createObject("Odd One");
  o.addComponent<Unregistered>();
  GameObject* copy = w.instantiate(o);
  ASSERT_NE(copy, nullptr);
  // The copy itself still succeeds, only without the component, and the one error names the object
  // so that the loss can be traced.
  EXPECT_TRUE(copy->components().empty());
  EXPECT_EQ(logs.errorsMentioning({"Odd One"}), 1u);
}

}  // namespace
