// Box colliders: their box follows the object's turn and scale, and content sets its size, offset, trigger
// and depth.
#include "platform/physics/box_collider.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/content/type_registry.h"
#include "platform/engine/engine.h"
#include "platform/physics/physics.h"

namespace {

using platform::BoxCollider;
using platform::Engine;
using platform::EngineOptions;
using platform::GameObject;
using platform::Ray;
using platform::Vec2;
using platform::Vec3;
using platform::World;

// Returns the collider by reference so that a test can go on changing it in place; the world owns
// both it and its object.
BoxCollider& addCollider(World& w, const std::string& name, Vec3 position, Vec2 size = {1, 1}) {
  GameObject& o = w.createObject(name);
  o.setPosition(position);
  auto& c = o.addComponent<BoxCollider>();
  c.size = size;
  return c;
}

TEST(Picking, ContainsPointFollowsTurnAndScale) {
  Engine engine{EngineOptions{}};
  World& w = engine.world();
  // Turned by 90 degrees, the 2 x 0.2 bar around (1, 1) covers x 0.9..1.1 and y 0..2. Doubling its
  // own x then stretches it to y -1..3, which is why 2.9 is inside and 3.1 is not.
  BoxCollider& bar = addCollider(w, "bar", {1, 1, 0}, {2, 0.2f});
  bar.gameObject().setEulerAngles({0, 0, 90});
  EXPECT_TRUE(bar.containsPoint({1, 1.9f}));
  EXPECT_FALSE(bar.containsPoint({1.9f, 1}));
  bar.gameObject().setLocalScale({2, 1, 1});  // along its own x: now 4 long
  EXPECT_TRUE(bar.containsPoint({1, 2.9f}));
  EXPECT_FALSE(bar.containsPoint({1, 3.1f}));
  bar.gameObject().setLocalScale({0, 0, 1});  // flattened: never a crash, never a hit off its centre
  EXPECT_FALSE(bar.containsPoint({1.5f, 1}));
}

TEST(Picking, ContentSetsTheBoxSizeOffsetTriggerAndDepth) {
  // The type has to be registered before it can be looked up by name.
  platform::TypeRegistry::global().add<BoxCollider>("BoxCollider");
  const platform::ClassInfo* info = platform::TypeRegistry::global().byName("BoxCollider");
  ASSERT_NE(info, nullptr);
  Engine engine{EngineOptions{}};
  World& w = engine.world();
  BoxCollider& c = addCollider(w, "tray", {0, 0, 0});
  std::vector<std::string> errors;
  // Field loaders report problems through this list, so it must outlive the loop and stay empty.
  platform::FieldLoad ctx;
  ctx.errors = &errors;
  const nlohmann::json fields = {{"size", {2, 3}}, {"offset", {1, 0}}, {"isTrigger", true}, {"depth", 0.5}};
  // The JSON object iterates in key order (depth, isTrigger, offset, size), not as written above,
  // so no field may depend on another having been loaded first.
  for (auto& [name, value] : fields.items()) {
    const platform::FieldInfo* f = info->field(name);
    ASSERT_NE(f, nullptr) << name;
    EXPECT_TRUE(f->load(c, value, ctx)) << name;
  }
  EXPECT_TRUE(errors.empty());
  EXPECT_TRUE(c.isTrigger);
  EXPECT_TRUE(c.containsPoint({1.9f, 1.4f}));  // x 0..2, y -1.5..1.5
  EXPECT_FALSE(c.containsPoint({-0.1f, 0}));
  auto hit = engine.physics().raycast(w, Ray{{1, 0, -10}});
  ASSERT_TRUE(hit);
  // A depth of 0.5 puts the near face at z -0.25, which is 9.75 from the ray's origin at -10.
  EXPECT_FLOAT_EQ(hit->distance, 9.75f);
}

}  // namespace
