// The platform's own component classes are known by name and load from a scene file.
#include "platform/engine/platform_types.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/content/scene_loader.h"
#include "platform/content/type_registry.h"
#include "platform/engine/engine.h"
#include "platform/physics/box_collider.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "support/log_capture.h"
#include "support/program_runner.h"

namespace {

namespace fs = std::filesystem;

// Checks that registerPlatformTypes makes the platform's components known to the global
// TypeRegistry, and that a scene file can then create them. The first test registers twice, then
// goes from a name to its ClassInfo, to a new object, and back to the same ClassInfo. The second
// writes a small content folder, loads its scene and reads the fields back, with one misspelled
// field that must cost a single log line and nothing else.
TEST(PlatformTypes, EveryPlatformComponentIsRegisteredOnce) {
  platform::registerPlatformTypes();
  platform::registerPlatformTypes();
  auto& types = platform::TypeRegistry::global();
  for (const char* name :
       {"Camera", "SpriteRenderer", "SpriteMask", "BoxCollider", "Canvas", "RectTransform", "Image", "Text", "Button",
        "RawImage", "AspectRatioFitter", "ParticleSystem", "Animator", "AudioSource"}) {
    const platform::ClassInfo* info = types.byName(name);
    ASSERT_NE(info, nullptr) << name;
    auto made = info->make();
    ASSERT_NE(made, nullptr) << name;
    EXPECT_EQ(types.of(*made), info) << name;
  }
}

TEST(PlatformTypes, SceneWithPlatformComponentsLoads) {
  // Repeated here so that the test does not depend on the one above having run; a second call is
  // allowed.
  platform::registerPlatformTypes();
  const testsupport::ScratchDir root;
  // The folder's name shows up in the expected error text, which starts with "content/" and not
  // with the scratch path.
  const fs::path content = root.path() / "content";
  fs::create_directories(content / "sprites");
  fs::create_directories(content / "sounds");
  fs::create_directories(content / "scenes");
  // 600 pixels wide here and 6.0 in the width check below, so 100 pixels make one unit.
  std::ofstream(content / "sprites/title.svg") << R"(<svg width="600" height="200"/>)";
  std::ofstream(content / "sounds/click.wav") << "RIFF";
  // The key "spirte" sits in object 1, component 2, both counted from zero, and that path is what
  // the error must name.
  std::ofstream(content / "scenes/menu.json") << R"({"objects": [
    {"name": "Main Camera", "tag": "MainCamera", "active": true, "position": [0, 0, -10], "rotation": [0, 0, 0],
     "scale": [1, 1, 1], "components": [{"type": "Camera", "orthographicSize": 5},
       {"type": "SpriteRenderer", "enabled": false, "sprite": "title", "color": "#ffffffff", "sortingOrder": 3}]},
    {"name": "Play", "components": [
       {"type": "BoxCollider", "size": [2, 1], "isTrigger": true},
       {"type": "AudioSource", "clip": "click", "volume": 0.5},
       {"type": "SpriteRenderer", "spirte": "title"}]}]})";

  {
    // Set up before the load, so that it catches what the loader logs.
    testsupport::LogCapture log;
    platform::EngineOptions options;
    options.contentDir = content.string();
    platform::Engine engine(options);
    platform::World& world = engine.world();
    platform::loadSceneFile(world, (content / "scenes/menu.json").string(), 1);

    // Asserted, because the next check indexes the first error.
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_EQ(log.errors[0],
              "content/scenes/menu.json: /objects/1/components/2/spirte: SpriteRenderer has no field \"spirte\"");
    // The bad field does not stop the load: objects and components around it are created with
    // their values.
    platform::GameObject* cam = world.findAny("Main Camera");
    ASSERT_NE(cam, nullptr);
    EXPECT_EQ(cam->localPosition(), (platform::Vec3{0, 0, -10}));
    ASSERT_NE(cam->getComponent<platform::Camera>(), nullptr);
    EXPECT_FLOAT_EQ(cam->getComponent<platform::Camera>()->orthographicSize, 5.0f);
    auto* title = cam->getComponent<platform::SpriteRenderer>();
    ASSERT_NE(title, nullptr);
    EXPECT_FALSE(title->enabled());
    ASSERT_NE(title->sprite, nullptr);
    EXPECT_FLOAT_EQ(title->sprite->width, 6.0f);
    EXPECT_EQ(title->sortingOrder, 3);
    platform::GameObject* play = world.findAny("Play");
    ASSERT_NE(play, nullptr);
    auto* box = play->getComponent<platform::BoxCollider>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->size, (platform::Vec2{2, 1}));
    EXPECT_TRUE(box->isTrigger);
    auto* audio = play->getComponent<platform::AudioSource>();
    ASSERT_NE(audio, nullptr);
    ASSERT_NE(audio->clip, nullptr);
    EXPECT_EQ(audio->clip->name, "click");
    EXPECT_FLOAT_EQ(audio->volume, 0.5f);
  }
}

}  // namespace
