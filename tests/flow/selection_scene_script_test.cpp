// The hand selection screen: the opening slide of the page buttons, the two page states and their
// buttons, presses on a dimmed button, and the hand choice that leaves with route 2.
#include "flow/selection_scene_script.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "app/game_registry.h"
#include "flow/game_manager.h"
#include "flow/loading_scene.h"
#include "interaction/pixkit_button.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/engine.h"
#include "platform/engine/platform_types.h"
#include "platform/input/input.h"
#include "platform/physics/box_collider.h"
#include "platform/render/camera.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/world.h"
#include "support/empty_scenes.h"
#include "support/log_capture.h"

namespace {

using platform::GameObject;

// Builds the selection screen by hand in an engine with empty scenes, then drives the controller
// both by direct calls and by pointer taps on the page buttons. A tap goes from the camera's
// screen point through PixkitButton, which calls the controller method named in ActionUp. The
// controller then moves the pages, swaps which button is enabled and bright, and plays a sound,
// and the tests read these effects back from the objects. The fixture runs one frame before each
// test body, which matters when counting time to the opening slide.
class SelectionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::registerPlatformTypes();
    game::registerGameTypes();
    // The manager is a single shared instance, so a hand chosen by an earlier test is wiped here.
    GameManager::Instance() = GameManager{};
    engine.onSceneLoaded([this](const std::string& name) { loaded.push_back(name); });
    auto& cam = world.createObject("Main Camera");
    cam.setTag("MainCamera");
    cam.setLocalPosition({0, 0, -10});
    cam.addComponent<platform::Camera>();
    // Created before the page buttons, because pageButton looks this object up by name. Its script
    // is added later, once the objects it works with exist.
    auto& controllerObject = world.createObject("selectionController");
    page0 = &world.createObject("page0");
    page0->setLocalPosition({-0.36f, -0.2f, 0});
    page1 = &world.createObject("page1");
    page1->setLocalPosition({6.64f, -0.2f, 0});
    next = &pageButton("next", 9.5f, "nextBtnFun", true);
    back = &pageButton("back", -9.5f, "backBtnFun", false);
    sparkles = &world.createObject("afterDryer_P").addComponent<platform::ParticleSystem>();
    // Starts silent, so that a playing system later can be put down to a page change.
    sparkles->stop();
    scrolling = &sound("scrollingSound");
    click = &sound("clickSound");
    controller = &controllerObject.addComponent<selectionSceneScript>();
    // These references are filled in before the first frame runs, so that frame already finds them
    // set.
    controller->myButtons = {page0->ref(), page1->ref()};
    controller->scrollingSound = scrolling;
    controller->clickSound = click;
    engine.runFrame(1.0 / 60);
  }
  void TearDown() override { LoadingScene::SceneNumber = 0; }

  platform::AudioSource& sound(const char* name) {
    auto& source = world.createObject(name).addComponent<platform::AudioSource>();
    source.clip = std::make_shared<const platform::SoundAsset>(platform::SoundAsset{name, ""});
    return source;
  }
  // Alpha and the enabled flag are set together: 1 and on, or 0.5 and off. Tests expect the
  // controller to keep the two in step.
  GameObject& pageButton(const char* name, float x, const char* op, bool on) {
    auto& o = world.createObject(name);
    o.setLocalPosition({x, -0.25f, -1});
    auto& r = o.addComponent<platform::SpriteRenderer>();
    r.color = {1, 1, 1, on ? 1.0f : 0.5f};
    auto& collider = o.addComponent<platform::BoxCollider>();
    collider.size = {1.4f, 1.4f};
    auto& b = o.addComponent<PixkitButton>();
    b.targetObject = world.find("selectionController");
    b.ActionUp = op;
    b.setEnabled(on);
    return o;
  }
  void run(double seconds) {
    const double end = engine.time() + seconds;
    while (engine.time() < end - 1e-9) engine.runFrame(1.0 / 60);
  }
  // The half second after the release lets a page slide finish, so callers can check positions
  // straight away.
  void tapAt(const GameObject& o) {
    const auto s = engine.mainCamera()->worldToScreenPoint(o.position());
    engine.input().queuePointerMove({s.x, s.y});
    engine.input().queuePointerButton(true);
    run(0.1);
    engine.input().queuePointerButton(false);
    run(0.5);
  }
  float alpha(const GameObject& o) const { return o.getComponent<platform::SpriteRenderer>()->color.a; }
  bool responds(const GameObject& o) const { return o.getComponent<PixkitButton>()->enabled(); }

  testsupport::LogCapture log;
  platform::Engine engine{testsupport::emptyScenesOptions()};
  platform::World& world = engine.world();
  GameObject *page0 = nullptr, *page1 = nullptr, *next = nullptr, *back = nullptr;
  platform::ParticleSystem* sparkles = nullptr;
  platform::AudioSource *scrolling = nullptr, *click = nullptr;
  selectionSceneScript* controller = nullptr;
  std::vector<std::string> loaded;
};

TEST_F(SelectionTest, PageButtonsSlideInOneSecondAfterTheScreenOpens) {
  EXPECT_FLOAT_EQ(engine.mainCamera()->aspect(), 1.5f);
  // With the setup's frame these 58 make 59, just short of one second, and nothing has moved. The
  // two frames below bring the total to 61, just past it.
  run(1.0 - 2.0 / 60);
  EXPECT_FLOAT_EQ(next->position().x, 9.5f);
  EXPECT_FALSE(controller->opened());
  run(2.0 / 60);
  EXPECT_TRUE(controller->opened());
  run(1.1);
  EXPECT_NEAR(next->position().x, 3.67f, 1e-4);
  EXPECT_NEAR(back->position().x, -3.67f, 1e-4);
  EXPECT_FLOAT_EQ(next->position().y, -0.25f) << "only x moves";
  EXPECT_FLOAT_EQ(back->position().z, -1.0f);
}

struct PageCase {
  const char* what;
  // Called in order; anything other than "next" counts as back.
  std::vector<const char*> ops;
  float page0X, page1X;
  bool nextOn;  // "back" is the other way round
};

// GoogleTest finds this by argument lookup, so it must stay in PageCase's namespace. Without it a
// failure would print the struct's raw bytes.
void PrintTo(const PageCase& c, std::ostream* os) { *os << c.what; }

class PageStateTest : public SelectionTest, public ::testing::WithParamInterface<PageCase> {};

TEST_P(PageStateTest, EachPageChangeMovesBothPagesAndSwapsTheButtons) {
  const PageCase& c = GetParam();
  // No frame runs between the calls, so in "next then back" the second change arrives before the
  // first has moved anything, and the last one must win.
  for (const char* op : c.ops) {
    if (std::string(op) == "next")
      controller->nextBtnFun();
    else
      controller->backBtnFun();
  }
  // A call counts even when the page stays put: "back at the start" still plays the sound and
  // starts the sparkles.
  EXPECT_EQ(scrolling->plays(), static_cast<int>(c.ops.size()));
  EXPECT_EQ(sparkles->isPlaying(), !c.ops.empty());
  run(0.6);
  EXPECT_NEAR(page0->position().x, c.page0X, 1e-4);
  EXPECT_NEAR(page1->position().x, c.page1X, 1e-4);
  EXPECT_FLOAT_EQ(page0->position().y, -0.2f);
  EXPECT_EQ(responds(*next), c.nextOn);
  EXPECT_FLOAT_EQ(alpha(*next), c.nextOn ? 1.0f : 0.5f);
  EXPECT_EQ(responds(*back), !c.nextOn);
  EXPECT_FLOAT_EQ(alpha(*back), c.nextOn ? 0.5f : 1.0f);
  EXPECT_TRUE(log.problems().empty()) << log.problems().front();
}

INSTANTIATE_TEST_SUITE_P(Pages, PageStateTest,
                         ::testing::Values(PageCase{"start", {}, -0.36f, 6.64f, true},
                                           PageCase{"next", {"next"}, -6.64f, -0.36f, false},
                                           PageCase{"next then back", {"next", "back"}, -0.36f, 6.64f, true},
                                           PageCase{"back at the start", {"back"}, -0.36f, 6.64f, true}),
                         [](const ::testing::TestParamInfo<PageCase>& p) {
                           // GoogleTest accepts letters, digits and underscores in these names, so
                           // "next then back" becomes next_then_back.
                           std::string name = p.param.what;
                           for (char& ch : name)
                             if (ch == ' ') ch = '_';
                           return name;
                         });

TEST_F(SelectionTest, TheDimmedButtonIgnoresPressesAndTheOtherResponds) {
  run(2.2);  // both buttons in place
  // The sound counter tells whether a press got through, since going back on the first page would
  // move nothing visible.
  tapAt(*back);
  EXPECT_EQ(scrolling->plays(), 0) << "back is off at the start";
  tapAt(*next);
  EXPECT_EQ(scrolling->plays(), 1);
  EXPECT_NEAR(page1->position().x, -0.36f, 1e-3);
  tapAt(*next);
  EXPECT_EQ(scrolling->plays(), 1) << "next is off on page 1";
  tapAt(*back);
  EXPECT_EQ(scrolling->plays(), 2);
  EXPECT_NEAR(page0->position().x, -0.36f, 1e-3);
}

TEST_F(SelectionTest, ChoosingAHandStoresItAndLeavesWithRouteTwo) {
  // A value other than 2 beforehand, so the route checked below must come from the call.
  LoadingScene::SceneNumber = 7;
  controller->selectionBtnsFun(3);
  EXPECT_EQ(GameManager::Instance().handSelection, 3);
  EXPECT_EQ(LoadingScene::SceneNumber, 2);
  EXPECT_EQ(click->plays(), 1);
  EXPECT_TRUE(loaded.empty()) << "the loading screen comes at the end of the frame";
  engine.runFrame(1.0 / 60);
  EXPECT_EQ(loaded, std::vector<std::string>{"LoadingScene"});
}

TEST_F(SelectionTest, MissingPagesAndButtonsAreReportedAndTheRestStillRuns) {
  // Leaves page0 alone in the list, so the entry for page1 is missing. The back pointer dangles
  // after destroyNow and must not be used again in this test.
  controller->myButtons.resize(1);
  world.destroyNow(*back);
  controller->nextBtnFun();
  EXPECT_EQ(log.errorsMentioning({"nextBtnFun", "myButtons"}), 1u);
  EXPECT_EQ(log.errorsMentioning({"nextBtnFun", "back"}), 1u);
  // Both gaps are reported once and the call still carries on to the sound and to switching next
  // off.
  EXPECT_EQ(scrolling->plays(), 1);
  EXPECT_FALSE(responds(*next));
}

}  // namespace
