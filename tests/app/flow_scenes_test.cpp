// The game's loop on its real content, in-process: the routes to the treat, the hand choice and the
// salon; the chosen hand's look in the salon; the treat's ways out and its pointer; the last manicure in the
// menu's mirror; and one kept hand, however often the child goes home.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "app/game_registry.h"
#include "flow/game_manager.h"
#include "flow/hand_mirror.h"
#include "flow/loading_scene.h"
#include "platform/content/calls_by_name.h"
#include "platform/engine/engine.h"
#include "platform/engine/platform_types.h"
#include "platform/input/input.h"
#include "platform/physics/box_collider.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_mask.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/world.h"
#include "support/log_capture.h"

namespace {

using platform::GameObject;

// Plays the game's scenes in one engine per test. Each scene load appends its name to loaded,
// runUntilLoaded steps frames until the wanted name is last, and the helpers tap, send messages
// and read sprites in the scene now open. GameManager and LoadingScene::SceneNumber are static
// state that outlives the engine, so they are reset between tests.
class FlowScenes : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::registerPlatformTypes();
    game::registerGameTypes();
    GameManager::Instance() = GameManager{};
    engine.onSceneLoaded([this](const std::string& name) { loaded.push_back(name); });
  }
  // Runs before the fixture's members are destroyed, so the manager lets go of its kept hand while
  // the world still exists.
  void TearDown() override {
    LoadingScene::SceneNumber = 0;
    GameManager::Instance() = GameManager{};
  }
  void run(double seconds) {
    const double end = engine.time() + seconds;
    while (engine.time() < end - 1e-9) engine.runFrame(1.0 / 60);
  }
  // Frames until `scene` has loaded (at most `limit` seconds); whether it did.
  bool runUntilLoaded(const std::string& scene, double limit = 8) {
    // Only the last name counts, so the result is true without running a frame if that scene is
    // already the latest. Reaching the limit ends in false, which callers assert on.
    const double end = engine.time() + limit;
    while (engine.time() < end && (loaded.empty() || loaded.back() != scene)) engine.runFrame(1.0 / 60);
    return !loaded.empty() && loaded.back() == scene;
  }
  // Press and release at a world point.
  void tapAt(platform::Vec3 p) {
    // The press is held for six frames and the release gets a frame of its own; without that last
    // frame it would still be queued when the caller looks.
    const auto s = engine.mainCamera()->worldToScreenPoint(p);
    engine.input().queuePointerMove({s.x, s.y});
    engine.input().queuePointerButton(true);
    run(0.1);
    engine.input().queuePointerButton(false);
    engine.runFrame(1.0 / 60);
  }
  // Home from a fresh salon: the decorated hand goes to the game state, then the menu opens.
  void goHomeFromTheSalon() {
    // Opening mainScene directly skips the loading screen's wait. The ASSERT below returns from
    // this helper alone, so a caller goes on with its own checks after a failure.
    engine.loadSceneNow("decorationScene");
    engine.runFrame(1.0 / 60);
    platform::sendMessage(named("decorationController"), "goToNext_Scene", {});
    ASSERT_TRUE(runUntilLoaded("LoadingScene", 1));
    engine.loadSceneNow("mainScene");
    engine.runFrame(1.0 / 60);
  }
  GameObject& named(const char* name) {
    GameObject* o = world.find(name);
    if (!o) {
      // A missing object is recorded as a failure, and the new one gives the caller a valid
      // reference, so the test carries on instead of dereferencing null.
      ADD_FAILURE() << "no active object named " << name;
      return world.createObject("missing");
    }
    return *o;
  }
  static std::string spriteOf(const GameObject& o) {
    if (auto* r = o.getComponent<platform::SpriteRenderer>()) return r->sprite ? r->sprite->name : "";
    if (auto* m = o.getComponent<platform::SpriteMask>()) return m->sprite ? m->sprite->name : "";
    return "";
  }

  testsupport::LogCapture log;
  platform::Engine engine{platform::EngineOptions{NAILSALON_SOURCE_CONTENT_DIR, "", true, 1200, 800}};
  platform::World& world = engine.world();
  std::vector<std::string> loaded;
};

struct RouteCase {
  int route;
  const char* scene;
  const char* marker;  // an object only that scene has
};

// GoogleTest finds this by argument type and prints the route in messages instead of the struct's
// raw bytes.
void PrintTo(const RouteCase& c, std::ostream* os) { *os << "route " << c.route; }

// WithParamInterface adds the parameter without a second Test base, which TestWithParam would
// bring in beside the one from FlowScenes.
class FlowRoutes : public FlowScenes, public ::testing::WithParamInterface<RouteCase> {};

TEST_P(FlowRoutes, TheLoadingScreenLeadsToTheRoutesScene) {
  const RouteCase& c = GetParam();
  engine.loadSceneNow("LoadingScene");
  // Set after the load but before any further frame is run; the loading screen acts on it in the
  // frames that follow.
  LoadingScene::SceneNumber = c.route;
  ASSERT_TRUE(runUntilLoaded(c.scene, 6)) << (loaded.empty() ? "nothing loaded" : loaded.back());
  // Lets the new scene play for a while, so problems logged after its load count too.
  run(2.5);
  EXPECT_NE(world.find(c.marker), nullptr);
  EXPECT_TRUE(log.problems().empty()) << log.problems().front();
}

INSTANTIATE_TEST_SUITE_P(Routes, FlowRoutes,
                         ::testing::Values(RouteCase{5, "finalScene", "cake"},
                                           RouteCase{4, "selectionScene", "selectionController"},
                                           RouteCase{2, "decorationScene", "decorationController"}),
                         [](const ::testing::TestParamInfo<RouteCase>& p) {
                           return "route" + std::to_string(p.param.route);
                         });

TEST_F(FlowScenes, HandThreeStaysThroughTheScenesAndDressesTheSalonHand) {
  engine.loadSceneNow("selectionScene");
  run(2.2);
  tapAt(named("hand3").position());
  ASSERT_TRUE(runUntilLoaded("decorationScene"));
  // The whole list is compared, so a scene loaded twice or an extra stop on the way fails as well.
  EXPECT_EQ(loaded, (std::vector<std::string>{"selectionScene", "LoadingScene", "decorationScene"}));
  EXPECT_EQ(GameManager::Instance().handSelection, 3);
  engine.runFrame(1.0 / 60);

  // Hand 3: deep skin, square nails; the nail-shape button then moves on to another shape.
  GameObject& hand = named("zoomed_Object");
  EXPECT_EQ(spriteOf(*hand.findChild("hand")), "hand_deep");
  for (int n = 1; n <= 5; ++n) {
    EXPECT_EQ(spriteOf(*hand.findChild("nail" + std::to_string(n))), "nail_shape_square") << n;
    EXPECT_EQ(spriteOf(*hand.findChild("coloredNail" + std::to_string(n))), "nail_shape_square") << n;
  }
  platform::sendMessage(named("decorationController"), "nailChangeFun", {});
  EXPECT_NE(spriteOf(*hand.findChild("nail1")), "nail_shape_square");
  EXPECT_TRUE(log.problems().empty()) << log.problems().front();
}

// The fresh GameManager from SetUp stands for a child who has not chosen: the salon must fall back
// to the first hand's skin and round nails.
TEST_F(FlowScenes, BeforeAnyChoiceTheSalonHandIsTheFirstHand) {
  engine.loadSceneNow("decorationScene");
  engine.runFrame(1.0 / 60);
  GameObject& hand = named("zoomed_Object");
  EXPECT_EQ(spriteOf(*hand.findChild("hand")), "hand");
  EXPECT_EQ(spriteOf(*hand.findChild("nail3")), "nail_shape_round");
}

TEST_F(FlowScenes, TheTreatCatchesTapsAroundItsRectangleAndItsWaysOutRoute) {
  struct Way {
    const char* button;
    int route;
  };
  for (const Way way : {Way{"homeBtn", 0}, Way{"nextCustomerBtn", 4}}) {
    SCOPED_TRACE(way.button);
    loaded.clear();
    engine.loadSceneNow("finalScene");
    engine.runFrame(1.0 / 60);
    // The tappable treat's collider covers the rectangle and half a unit around it.
    const auto box = named("cake").getComponent<platform::BoxCollider>()->worldBox();
    // With the half unit taken off, the limits describe a rectangle from -2.4 to 2.4 across and
    // from -1.91 to 0 in height; a larger collider passes too.
    EXPECT_LE(box.center.x - box.halfX, -2.9f);
    EXPECT_GE(box.center.x + box.halfX, 2.9f);
    EXPECT_LE(box.center.y - box.halfY, -2.41f);
    EXPECT_GE(box.center.y + box.halfY, 0.5f);

    tapAt({0.3f, -1.0f, 0});
    EXPECT_FALSE(engine.input().cursorVisible());
    run(2.0);  // the ways out have popped in
    tapAt(named(way.button).position());
    ASSERT_TRUE(runUntilLoaded("LoadingScene", 1));
    EXPECT_EQ(LoadingScene::SceneNumber, way.route);
    EXPECT_TRUE(engine.input().cursorVisible()) << "the pointer is back once the treat is gone";
  }
  // Two rounds, one message each: a tap that missed, or one that logged twice, changes the count.
  EXPECT_EQ(log.countExactly("In To The Rect Start"), 2u);
  EXPECT_TRUE(log.problems().empty()) << log.problems().front();
}

TEST_F(FlowScenes, TheMirrorShowsTheLastManicureAsAPictureAndIsEmptyBeforeOne) {
  engine.loadSceneNow("mainScene");
  engine.runFrame(1.0 / 60);
  const auto* mirror = named("handMirror").getComponent<HandMirror>();
  ASSERT_NE(mirror, nullptr);
  EXPECT_FALSE(mirror->picture()) << "nothing taken home yet";

  goHomeFromTheSalon();
  // The menu was loaded anew on the way home, so the earlier pointer belongs to a scene that is
  // gone.
  mirror = named("handMirror").getComponent<HandMirror>();
  const GameObject* picture = mirror->picture().get();
  ASSERT_NE(picture, nullptr);
  EXPECT_TRUE(picture->activeInHierarchy());
  EXPECT_FALSE(GameManager::Instance().zoomedObject->activeSelf()) << "the kept hand itself stays hidden";
  EXPECT_EQ(world.find("zoomed_Object"), nullptr);

  // Only drawing is copied: nothing in the picture can be pressed, dragged or played.
  std::vector<const GameObject*> stack{picture};
  int sprites = 0;
  // Depth-first walk that includes the picture's root; the count of sprites afterwards shows that
  // it did not pass on an empty tree.
  while (!stack.empty()) {
    const GameObject* o = stack.back();
    stack.pop_back();
    for (const auto& c : o->components()) {
      const bool drawing =
          dynamic_cast<platform::SpriteRenderer*>(c.get()) || dynamic_cast<platform::SpriteMask*>(c.get());
      EXPECT_TRUE(drawing) << o->name() << " keeps a " << c->typeName();
      sprites += drawing;
    }
    for (const auto& child : o->children())
      if (child) stack.push_back(child.get());
  }
  EXPECT_GT(sprites, 10);
  // Scaled to fit the glass, around the mirror's centre.
  const GameObject* handPicture = picture->findChild("hand");
  ASSERT_NE(handPicture, nullptr);
  const auto rect = handPicture->getComponent<platform::SpriteRenderer>()->localBounds();
  // Bounds are unscaled, so they are multiplied by the world scale: a hand 5 units wide at 0.2
  // needs a glass at least 1 wide. The x scale serves for both axes, which holds while the picture
  // is scaled evenly.
  const float s = handPicture->lossyScale().x;
  EXPECT_LE(rect.w * s, mirror->size.x + 1e-4f);
  EXPECT_LE(rect.h * s, mirror->size.y + 1e-4f);
  EXPECT_NEAR(handPicture->position().x, mirror->gameObject().position().x, 0.05f);
  EXPECT_TRUE(log.problems().empty()) << log.problems().front();
}

TEST_F(FlowScenes, OnlyTheLastHandTakenHomeIsKept) {
  std::vector<size_t> objects;
  std::vector<platform::ObjectRef> kept;
  for (int trip = 0; trip < 4; ++trip) {
    goHomeFromTheSalon();
    objects.push_back(world.allObjects().size());
    // These refs do not keep the hands alive: one turns false when its object is destroyed, which
    // the loop below relies on.
    kept.push_back(GameManager::Instance().zoomedObject);
  }
  // Compared with the first trip, so even one object left behind per trip shows up: the second
  // trip would already count one more.
  for (size_t i = 1; i < objects.size(); ++i) EXPECT_EQ(objects[i], objects[0]) << "trip " << i;
  for (size_t i = 0; i + 1 < kept.size(); ++i) EXPECT_FALSE(kept[i]) << "the hand of trip " << i << " was destroyed";
  ASSERT_TRUE(kept.back());
  EXPECT_FALSE(kept.back()->activeSelf());
}

}  // namespace
