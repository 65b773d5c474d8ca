// Plans of the art to make ahead of need: what a scene file names, and what a frame of a world would draw,
// at the sizes they will be shown.
#include "platform/engine/sprite_plan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/content/assets.h"
#include "platform/engine/engine.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "support/program_runner.h"

namespace {

using namespace platform;

std::string fixtureSvg(const std::string& name) {
  return std::string(NAILSALON_TEST_FIXTURES) + "/sprites/" + name + ".svg";
}

SpriteRef art(const std::string& name, float w, float h, const std::string& file = "") {
  return std::make_shared<const SpriteAsset>(
      SpriteAsset{name, file.empty() ? fixtureSvg(name) : file, w, h, {0.5f, 0.5f}});
}

class SceneFilePlan : public ::testing::Test {
 protected:
  SceneFilePlan() {
    assets.addSprite({"wide", fixtureSvg("square"), 2, 1, {0.5f, 0.5f}});
    assets.addSprite({"round", fixtureSvg("circle"), 1, 1, {0.5f, 0.5f}});
  }
  std::vector<SpriteWish> plan(const std::string& text) {
    const std::string path = (scratch.path() / "scene.json").string();
    std::ofstream(path) << text;
    return spritesOfSceneFile(path, assets, 800);
  }
  static std::vector<std::string> describe(const std::vector<SpriteWish>& wishes) {
    std::vector<std::string> out;
    for (auto& w : wishes)
      out.push_back(w.sprite->name + " " + std::to_string(std::lround(w.width)) + "x" +
                    std::to_string(std::lround(w.height)));
    return out;
  }
  Assets assets;
  testsupport::ScratchDir scratch;
};

TEST_F(SceneFilePlan, NamedArtIsSizedByItsObjectsAndTheSceneCamera) {
  const auto wishes = plan(R"({"objects": [
    {"name": "cam", "components": [{"type": "Camera", "orthographicSize": 5}]},
    {"name": "bg", "components": [{"type": "SpriteRenderer", "sprite": "wide"}]},
    {"name": "parent", "scale": [2, 2, 1], "children": [
      {"name": "child", "scale": [0.25, -0.5, 1], "components": [{"type": "SpriteRenderer", "sprite": "round"}]}]},
    {"name": "pop", "scale": [0, 0, 1], "components": [{"type": "SpriteRenderer", "sprite": "round"}]},
    {"name": "controller", "components": [{"type": "Script", "frames": ["round", "notArt", ["wide"]],
                                           "title": "hello", "count": 3, "empty": null}]},
    {"name": "ui", "components": [{"type": "Canvas", "referenceResolution": [900, 600]}], "scale": [3, 3, 1],
     "children": [{"name": "button", "components": [{"type": "RectTransform", "size": [48, 81]},
                                                      {"type": "Image", "sprite": "round"}]}]}
  ]})");
  const std::vector<std::string> want = {
      "wide 160x80",                  // 80 pixels a unit in a view 800 high
      "round 40x80",                  // the parent's scale times its own, mirrored or not
      "round 80x80",                  // grows from nothing to its own size
      "round 80x80",  "wide 160x80",  // from a list, nested or not
      "round 64x108",                 // its rectangle at 800 / 600 pixels a canvas unit
  };
  EXPECT_EQ(describe(wishes), want);
}

TEST_F(SceneFilePlan, NumbersBeyondAFloatAreTakenAsMissing) {
  // A float cannot hold them: converting would be undefined, and the planner keeps its defaults instead.
  const auto wishes = plan(R"({"objects": [
    {"name": "cam", "components": [{"type": "Camera", "orthographicSize": 1e300}]},
    {"name": "bg", "scale": [1e300, -1e300, 1], "components": [{"type": "SpriteRenderer", "sprite": "wide"}]}
  ]})");
  const auto fine = plan(R"({"objects": [
    {"name": "bg", "components": [{"type": "SpriteRenderer", "sprite": "wide"}]}
  ]})");
  EXPECT_EQ(describe(wishes), describe(fine));
}

TEST_F(SceneFilePlan, FilesThatDoNotReadPlanNothing) {
  EXPECT_TRUE(plan("{ not json").empty());
  EXPECT_TRUE(plan(R"({"objects": 3})").empty());
  EXPECT_TRUE(spritesOfSceneFile((scratch.path() / "absent.json").string(), assets, 800).empty());
  // Without a camera, the default view of 5 units each way.
  EXPECT_EQ(describe(plan(R"({"objects": [{"name": "a", "components": [{"sprite": "round"}]}]})")),
            std::vector<std::string>{"round 80x80"});
}

// Content nested far deeper than any scene needs must not exhaust the stack: the planner stops where the
// loader does (which reports it), and still plans what lies above.
TEST_F(SceneFilePlan, DeepNestingPlansWhatTheLoaderWouldLoad) {
  std::string deepChildren;
  for (int i = 0; i < 20000; ++i)
    deepChildren += R"({"name": "L", "components": [{"type": "SpriteRenderer", "sprite": "round"}], "children": [)";
  for (int i = 0; i < 20000; ++i) deepChildren += "]}";
  const std::string deepList = std::string(100000, '[') + "\"wide\"" + std::string(100000, ']');
  const auto wishes = plan(R"({"objects": [)" + deepChildren + R"(,
    {"name": "list", "scale": )" +
                           deepList + R"(, "components": [{"type": "Script", "frames": )" + deepList + R"(}]},
    {"name": "after", "components": [{"type": "SpriteRenderer", "sprite": "wide"}]}]})");
  ASSERT_EQ(wishes.size(), 64u + 1u);  // the loader's 64 levels, then the object after the deep ones
  EXPECT_EQ(wishes[63].sprite->name, "round");
  EXPECT_EQ(wishes[64].sprite->name, "wide");
}

TEST(WorldPlan, WhatAFrameWouldDrawAtTheSizesDrawn) {
  Engine engine{EngineOptions{}};
  World& world = engine.world();
  engine.setScreenSize(300, 200);
  GameObject& cam = world.createObject("Main Camera");
  cam.setTag("MainCamera");
  cam.setLocalPosition({0, 0, -10});
  cam.addComponent<Camera>().setAspect(1.5f);  // 20 pixels a unit
  auto sprite = [&](const char* name, Vec3 at, Vec3 scale) -> SpriteRenderer& {
    GameObject& o = world.createObject(name);
    o.setLocalPosition(at);
    o.setLocalScale(scale);
    auto& r = o.addComponent<SpriteRenderer>();
    r.sprite = art(name, 2, 1, fixtureSvg("square"));
    return r;
  };
  sprite("shown", {0, 0, 0}, {2, 3, 1});
  sprite("far", {100, 0, 0}, {1, 1, 1});
  sprite("hidden", {0, 0, 0}, {1, 1, 1}).gameObject().setActive(false);
  sprite("off", {0, 0, 0}, {1, 1, 1}).setEnabled(false);
  GameObject& ui = world.createObject("ui");
  ui.addComponent<Canvas>().referenceResolution = {300, 100};  // 2 pixels a canvas unit
  GameObject& button = world.createObject("button", &ui);
  button.addComponent<RectTransform>().size = {30, 10};
  button.addComponent<Image>().sprite = art("face", 1, 1, fixtureSvg("circle"));

  const auto wishes = spritesInView(world, 300, 200);
  ASSERT_EQ(wishes.size(), 2u);
  EXPECT_EQ(wishes[0].sprite->name, "shown");
  EXPECT_FLOAT_EQ(wishes[0].width, 80);
  EXPECT_FLOAT_EQ(wishes[0].height, 60);
  EXPECT_EQ(wishes[1].sprite->name, "face");
  EXPECT_FLOAT_EQ(wishes[1].width, 60);
  EXPECT_FLOAT_EQ(wishes[1].height, 20);
}

}  // namespace
