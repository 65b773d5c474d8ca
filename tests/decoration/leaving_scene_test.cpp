// The staged photo effect and the two ways out through the loading screen, with their timings.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "decoration/decoration_fixture.h"
#include "flow/game_manager.h"
#include "flow/loading_scene.h"
#include "platform/render/sprite_renderer.h"

namespace {

// Lists the names directly inside the folder without going into subfolders. Errors go into ec
// instead of being thrown, so a folder that cannot be opened gives an empty set, and an error
// midway ends the loop with the names found so far.
std::set<std::string> filesIn(const std::filesystem::path& dir) {
  std::set<std::string> out;
  std::error_code ec;
  for (auto it = std::filesystem::directory_iterator(dir, ec); !ec && it != std::filesystem::directory_iterator();
       it.increment(ec))
    out.insert(it->path().filename().string());
  return out;
}

// Scene loads are recorded in order from after the opening, so an empty list means that the scene
// has not been left yet.
class LeavingTest : public decotest::DecorationTest {
 protected:
  void SetUp() override {
    scene.begin();
    scene.runFor(1.6);
    scene.engine.onSceneLoaded([this](const std::string& name) { loaded.push_back(name); });
    LoadingScene::SceneNumber = 7;  // so that the write shows
  }
  // The route number is static and outlives the test, so it is put back to 0 for whichever test
  // runs next.
  void TearDown() override { LoadingScene::SceneNumber = 0; }
  decorationSceneScript& c() { return scene.controller(); }
  float scaleX(const char* name) { return scene.obj(name).localScale().x; }
  int plays(const char* sound) { return scene.comp<platform::AudioSource>(sound)->plays(); }

  std::vector<std::string> loaded;
};

// Times count from the start of the sequence at 60 frames a second: 0.1 s is 6 frames, two more
// give 8/60 = 0.133 s, and the ninth reaches 0.15 s, when the frame appears. The file listings
// before and after show that no picture is written to the working folder.
TEST_F(LeavingTest, PhotoEffectIsStagedAndSavesNothing) {
  // Both start at half scale, as the closing layout leaves them, so shrinking and coming back can
  // be seen.
  for (const char* b : {"homeBtn", "screenShotBtn"}) scene.obj(b).setLocalScale({0.5f, 0.5f, 1});
  auto* frame = scene.comp<platform::SpriteRenderer>("frame");
  const auto filesBefore = filesIn(std::filesystem::current_path());

  c().startSequence(c().screenShotBtn());
  EXPECT_EQ(plays("snapShotSound"), 1);
  scene.runFor(0.1);
  EXPECT_NEAR(scaleX("screenShotBtn"), 0, 1e-4);
  EXPECT_NEAR(scaleX("homeBtn"), 0, 1e-4);
  EXPECT_GT(scaleX("bg"), 0.95f);
  EXPECT_LT(scaleX("bg"), 1.0f);
  scene.frames(2);  // 0.133 s
  EXPECT_FALSE(frame->enabled());
  scene.frame();  // 0.15 s
  EXPECT_TRUE(frame->enabled());
  scene.runFor(0.15);  // 0.3 s
  EXPECT_NEAR(scaleX("bg"), 0.95f, 1e-4);
  EXPECT_NEAR(scene.obj("bg").localScale().y, 0.95f, 1e-4);
  // The background is still held at 0.95 and the home button still hidden here; both come back in
  // the steps below.
  scene.runFor(0.433);  // 0.733 s
  EXPECT_NEAR(scaleX("homeBtn"), 0, 1e-4);
  EXPECT_NEAR(scaleX("bg"), 0.95f, 1e-4);
  scene.runFor(0.117);  // 0.85 s
  EXPECT_NEAR(scaleX("homeBtn"), 0.5f, 1e-4);
  scene.runFor(0.2);  // 1.05 s
  EXPECT_NEAR(scaleX("bg"), 1, 1e-4);

  scene.runFor(1.0);
  EXPECT_TRUE(frame->enabled()) << "the frame stays";
  EXPECT_NEAR(scaleX("screenShotBtn"), 0, 1e-4) << "only the home button comes back";
  EXPECT_NEAR(scene.obj("screenShotBtn").localScale().y, 0, 1e-4);
  EXPECT_NEAR(scaleX("homeBtn"), 0.5f, 1e-4);
  EXPECT_NEAR(scene.obj("homeBtn").localScale().y, 0.5f, 1e-4);
  EXPECT_EQ(filesIn(std::filesystem::current_path()), filesBefore);
  EXPECT_TRUE(loaded.empty());
  EXPECT_EQ(scene.log.errors, std::vector<std::string>{});
}

// The hand is kept alive across the scene change by handing it to the game state, inactive. Until
// 0.3 s nothing is handed over and the route stays at 7.
TEST_F(LeavingTest, HomeHandsTheHandToTheGameStateAndLeavesWithRouteZero) {
  const platform::ObjectRef hand = &scene.obj("zoomed_Object");
  const int clicks = plays("clickingSound");
  c().startSequence(c().goToNext_Scene());
  EXPECT_EQ(plays("clickingSound"), clicks + 1);

  scene.frames(17);  // 0.283 s
  EXPECT_TRUE(hand->activeSelf());
  EXPECT_FALSE(GameManager::Instance().zoomedObject);
  EXPECT_TRUE(loaded.empty());
  EXPECT_EQ(LoadingScene::SceneNumber, 7);

  scene.frame();  // 0.3 s: the loading screen replaces the scene at the end of this frame
  EXPECT_EQ(loaded, std::vector<std::string>{"LoadingScene"});
  EXPECT_EQ(LoadingScene::SceneNumber, 0);
  // An assertion that ends the test, because the lines below dereference the reference.
  ASSERT_TRUE(hand) << "the hand outlives the decoration scene";
  EXPECT_FALSE(hand->activeSelf());
  EXPECT_EQ(GameManager::Instance().zoomedObject, hand);
  EXPECT_FALSE(decorationSceneScript::instance) << "the controller went with its scene";

  // A second load shows that the hand survives later scene changes too, and not only the one to
  // the loading screen.
  scene.engine.loadSceneNow("mainScene");
  EXPECT_TRUE(hand);
  EXPECT_FALSE(hand->activeSelf());
  EXPECT_EQ(GameManager::Instance().zoomedObject, hand);
}

// Without a hand there is nothing to hand over, so the game state stays empty, but the error must
// not keep the player in the scene.
TEST_F(LeavingTest, HomeWithoutAZoomedObjectIsReportedAndStillLeaves) {
  c().zoomedObject = {};
  c().startSequence(c().goToNext_Scene());
  scene.runFor(0.3);
  EXPECT_EQ(scene.log.errorsMentioning({"goToNext_Scene", "zoomedObject"}), 1u);
  EXPECT_EQ(loaded, std::vector<std::string>{"LoadingScene"});
  EXPECT_EQ(LoadingScene::SceneNumber, 0);
  EXPECT_FALSE(GameManager::Instance().zoomedObject);
}

TEST_F(LeavingTest, NextLeavesWithRouteFiveAfterHalfASecond) {
  const platform::ObjectRef hand = &scene.obj("zoomed_Object");
  const int clicks = plays("clickingSound");
  c().startSequence(c().goToNext());
  EXPECT_EQ(plays("clickingSound"), clicks + 1);
  // 29 frames are 0.483 s, so the next one reaches 0.5 s. Unlike the way home, this one lets the
  // hand be destroyed with its scene, and the reference then tests false.
  scene.frames(29);
  EXPECT_TRUE(loaded.empty());
  EXPECT_EQ(LoadingScene::SceneNumber, 7);
  scene.frame();  // 0.5 s
  EXPECT_EQ(loaded, std::vector<std::string>{"LoadingScene"});
  EXPECT_EQ(LoadingScene::SceneNumber, 5);
  EXPECT_FALSE(hand) << "nothing is kept on this way out";
}

}  // namespace
