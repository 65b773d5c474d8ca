// The decoration scene on its real content, for small fingers: every nail is chosen by a tap near it, every
// control is a finger wide without overlapping its neighbours, buttons that do not respond look dimmed, and
// the layout faults found in play stay fixed.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/game_registry.h"
#include "flow/game_manager.h"
#include "interaction/pixkit_button.h"
#include "platform/content/calls_by_name.h"
#include "platform/engine/engine.h"
#include "platform/engine/platform_types.h"
#include "platform/input/input.h"
#include "platform/physics/box_collider.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/world.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_geometry.h"
#include "support/log_capture.h"

namespace {

constexpr float kFinger = 0.9f;  // world units: about 70 px at 1200 x 800
// Turns tray rectangles, measured in screen pixels, into world units, so both kinds of control
// meet the same limit: 0.9 * 80 = 72 px. A 1200 px window is then 15 units wide, which matches the
// 7.5 used as the side edge further down.
constexpr float kPixelsPerUnit = 80;

// Registers the platform and game types before each test, since a Scene loads its content in its
// constructor. The engine lives in Scene rather than in the fixture, so one test can open many
// fresh scenes.
class DecorationTargets : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::registerPlatformTypes();
    game::registerGameTypes();
  }

  // Member order matters: log is constructed before the engine and destroyed after it, so loading
  // in the constructor is already captured, and world refers into engine, so it must come after
  // it.
  struct Scene {
    testsupport::LogCapture log;
    platform::Engine engine{platform::EngineOptions{NAILSALON_SOURCE_CONTENT_DIR, "", true, 1200, 800}};
    platform::World& world = engine.world();

    Scene() { engine.loadSceneNow("decorationScene"); }
    void run(double seconds) {
      // Steps whole frames of 1/60 s, so 0.1 s is six frames. The 1e-9 slack absorbs rounding in
      // the summed time; without it a sum a hair below the end would cost one extra frame.
      const double end = engine.time() + seconds;
      while (engine.time() < end - 1e-9) engine.runFrame(1.0 / 60);
    }
    // An empty button only moves the pointer; false is still a release, because the check is for a
    // value being present. Each call ends with one frame, so a press and a release never share
    // one.
    void pointer(platform::Vec2 at, std::optional<bool> button = {}) {
      const auto s = engine.mainCamera()->worldToScreenPoint({at.x, at.y, 0});
      engine.input().queuePointerMove({s.x, s.y});
      if (button) engine.input().queuePointerButton(*button);
      engine.runFrame(1.0 / 60);
    }
    void tap(platform::Vec2 at) {
      pointer(at, true);
      run(0.1);
      pointer(at, false);
    }
    void call(const char* op, std::optional<int> n = {}) {
      auto& controller = *world.find("decorationController");
      if (n)
        platform::sendMessage(controller, op, platform::CallArg::integer(*n));
      else
        platform::sendMessage(controller, op);
    }
    platform::SpriteRenderer& renderer(const char* name) {
      return *world.find(name)->getComponent<platform::SpriteRenderer>();
    }
  };
};

struct WorldBounds {
  float minX, minY, maxX, maxY;
  // Strict comparisons let neighbours touch: spans 0..1 and 1..2 do not overlap, as 1 < 1 is
  // false.
  bool overlaps(const WorldBounds& o) const { return minX < o.maxX && o.minX < maxX && minY < o.maxY && o.minY < maxY; }
};

// Smallest upright rectangle around the box's corners. It starts inside out, so the first corner
// replaces all four limits; for a rotated box it is larger than the box, which makes the overlap
// check stricter.
WorldBounds boundsOf(const platform::BoxCollider& box) {
  WorldBounds b{1e9f, 1e9f, -1e9f, -1e9f};
  for (const auto& c : box.worldCorners()) {
    b.minX = std::min(b.minX, c.x);
    b.minY = std::min(b.minY, c.y);
    b.maxX = std::max(b.maxX, c.x);
    b.maxY = std::max(b.maxY, c.y);
  }
  return b;
}

TEST_F(DecorationTargets, EachNailOfTheWholeHandIsChosenByATapNearItsCentre) {
  // Eight directions at the same distance of 0.4, just inside half a finger (0.45): on the
  // diagonals 0.283 * 1.414 is also about 0.4.
  const std::array<platform::Vec2, 8> offsets{{{0.4f, 0},
                                               {-0.4f, 0},
                                               {0, 0.4f},
                                               {0, -0.4f},
                                               {0.283f, 0.283f},
                                               {-0.283f, 0.283f},
                                               {0.283f, -0.283f},
                                               {-0.283f, -0.283f}}};
  for (int nail = 1; nail <= 5; ++nail) {
    for (const auto& d : offsets) {
      SCOPED_TRACE("nail " + std::to_string(nail) + " tapped at offset (" + std::to_string(d.x) + ", " +
                   std::to_string(d.y) + ")");
      // The manager outlives each Scene. Without this reset the number left by the previous offset
      // would let a tap that chose nothing pass.
      GameManager::Instance().selectedNailNumber = 0;
      Scene scene;
      scene.run(1.6);
      const platform::Vec3 centre = scene.world.find("nail" + std::to_string(nail))->position();
      scene.tap({centre.x + d.x, centre.y + d.y});
      EXPECT_EQ(GameManager::Instance().selectedNailNumber, nail);
    }
  }
}

TEST_F(DecorationTargets, EveryControlIsAFingerWideAndNoneOverlapsAnother) {
  Scene scene;
  // The tool buttons start at scale 0 and pop in to the scale their Part gives; the rest are measured as made.
  const std::map<std::string, float> shownScale{
      {"bgBtn", 0.53f},  {"thickBtnBtn", 0.53f}, {"nailButton", 0.53f},   {"handBtn", 0.53f},
      {"nextBtn", 1.0f}, {"homeBtn", 0.5f},      {"screenShotBtn", 0.5f}, {"nextCustomerBtn", 0.5f}};
  std::vector<PixkitButton*> buttons = scene.world.activeComponents<PixkitButton>();
  for (PixkitButton* b : buttons) {
    if (auto it = shownScale.find(b->gameObject().name()); it != shownScale.end())
      b->gameObject().setLocalScale({it->second, it->second, 1});
    b->setEnabled(true);  // the start hook gives a button without a collider one of its sprite's size
  }
  // The swatch bank where it shows, as for a tintable animal print.
  scene.world.find("ListBank")->setLocalPosition({6.899218f, 4.912f, -2});
  // Colliders made by the start hook exist only after this frame; measuring earlier would stop at
  // the null check below for a button that brings none of its own.
  scene.engine.runFrame(1.0 / 60);

  struct Target {
    std::string name;
    WorldBounds bounds;
    bool onHand, inBank;
  };
  std::vector<Target> shown;
  const platform::GameObject* bank = scene.world.find("ListBank");
  for (PixkitButton* b : buttons) {
    const std::string name = b->gameObject().name();
    const auto* box = b->gameObject().getComponent<platform::BoxCollider>();
    ASSERT_NE(box, nullptr) << name;
    const platform::WorldBox w = box->worldBox();
    EXPECT_GE(2 * w.halfX, kFinger) << name << " is too narrow";
    EXPECT_GE(2 * w.halfY, kFinger) << name << " is too short";
    const platform::GameObject* parent = b->gameObject().parent();
    shown.push_back({name, boundsOf(*box), parent && parent->name() == "zoomed_Object", parent == bank});
  }
  // Guards the loops as well: with no buttons found, the size and overlap checks would pass for
  // want of anything to compare.
  EXPECT_GE(shown.size(), 22u) << "5 nails, 9 tool buttons and 8 texture swatches";
  // No two controls share a spot; the whole hand's nails and the swatches, which come only with a zoomed
  // nail, are never on screen together.
  for (size_t i = 0; i < shown.size(); ++i)
    for (size_t j = i + 1; j < shown.size(); ++j) {
      const Target &a = shown[i], &b = shown[j];
      // Only nail against swatch is excused, in either order; two nails, two swatches, or either
      // against a tool button must still be apart.
      if ((a.onHand && b.inBank) || (a.inBank && b.onHand)) continue;
      EXPECT_FALSE(a.bounds.overlaps(b.bounds)) << a.name << " and " << b.name;
    }

  int trayButtons = 0;
  for (platform::Button* b : scene.world.activeComponents<platform::Button>()) {
    const auto rect = platform::uiScreenRect(b->gameObject());
    ASSERT_TRUE(rect) << b->gameObject().name();
    EXPECT_GE(rect->w / kPixelsPerUnit, kFinger) << b->gameObject().name();
    EXPECT_GE(rect->h / kPixelsPerUnit, kFinger) << b->gameObject().name();
    ++trayButtons;
  }
  EXPECT_GE(trayButtons, 46) << "every polish, jewel, print, tattoo, pattern, face, sticker and gem";
}

TEST_F(DecorationTargets, TheHandAndTickLookDimmedExactlyWhileTheyDoNotRespond) {
  Scene scene;
  scene.run(1.6);
  // Looks at red alone: any tint below 0.8 counts as dimmed, while the exact colour checks below
  // demand pure white.
  auto dimmed = [&](const char* name) { return scene.renderer(name).color.r < 0.8f; };
  const platform::Color normal{1, 1, 1, 1};
  EXPECT_TRUE(dimmed("handBtn"));
  EXPECT_TRUE(dimmed("thickBtnBtn"));
  EXPECT_EQ(scene.renderer("bgBtn").color, normal) << "an always-on button keeps its colour";

  scene.call("nailSelectedFun", 3);
  scene.run(0.1);
  EXPECT_EQ(scene.renderer("handBtn").color, normal) << "the hand responds as soon as a nail is chosen";
  EXPECT_TRUE(dimmed("thickBtnBtn")) << "the tick waits for the zoom";
  scene.run(1.0);
  EXPECT_EQ(scene.renderer("thickBtnBtn").color, normal);

  scene.call("applyColorFun");
  scene.run(0.1);
  EXPECT_TRUE(dimmed("thickBtnBtn")) << "used up";
  scene.call("nailPoslishSelected", 2);
  // Three frames only, so the check falls while the polish is still being painted.
  scene.run(0.05);
  EXPECT_TRUE(dimmed("handBtn")) << "off while a polish is being painted";
}

TEST_F(DecorationTargets, TheLayoutFaultsFoundInPlayStayFixed) {
  Scene scene;
  scene.run(1.6);
  {
    SCOPED_TRACE("the first press of the background button changes the picture");
    const auto before = scene.renderer("bg").sprite;
    scene.call("bgChangeFun");
    EXPECT_NE(scene.renderer("bg").sprite, before);
  }
  {
    SCOPED_TRACE("the texture swatches are wholly off screen when put away and wholly on when shown");
    auto* bank = scene.world.find("ListBank");
    for (float x : {17.228f, 6.899218f}) {
      bank->setLocalPosition({x, 4.912f, -2});
      for (auto* sw : scene.world.activeComponents<PixkitButton>()) {
        if (sw->gameObject().parent() != bank) continue;
        const auto& r = *sw->gameObject().getComponent<platform::SpriteRenderer>();
        const platform::Vec3 c = sw->gameObject().position();
        const float half = r.localBounds().w / 2;
        // Put away, a swatch's left edge must lie beyond the right screen edge: one 1 unit wide
        // needs its centre past x = 8. Shown, both sides and the bottom must be inside.
        if (x > 10)
          EXPECT_GT(c.x - half, 7.5f) << sw->gameObject().name();
        else
          EXPECT_TRUE(c.x - half > -7.5f && c.x + half < 7.5f && c.y - half > -3.4f) << sw->gameObject().name();
      }
    }
  }
  {
    SCOPED_TRACE("faces stay on the nail as patterns do");
    const auto& pattern = scene.renderer("pattern_item_1");
    for (int i = 1; i <= 6; ++i) {
      const auto& face = scene.renderer(("expression_item_" + std::to_string(i)).c_str());
      EXPECT_EQ(face.maskInteraction, pattern.maskInteraction);
      EXPECT_EQ(face.maskGroup, pattern.maskGroup);
    }
    // Equality alone would also hold if pattern and faces were all left at 0, so the shared value
    // must be something else.
    EXPECT_NE(pattern.maskInteraction, 0);
  }
  {
    SCOPED_TRACE("the photo frame never covers the home button");
    EXPECT_GT(scene.renderer("homeBtn").sortingOrder, scene.renderer("frame").sortingOrder);
  }
  // Comes last to cover all the blocks above. front() runs only when the check fails, so it is not
  // called on an empty list.
  EXPECT_TRUE(scene.log.problems().empty()) << scene.log.problems().front();
}

}  // namespace
