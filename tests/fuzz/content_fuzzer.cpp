// Content files from arbitrary bytes. Each input is read as a sprites.json, a sprite collection and an
// SVG header, then as a prefab and as a scene of the real game, which plays a few frames so that the
// components' hooks meet the damaged content too. Any crash, sanitizer report or escaping exception is a
// finding; error lines are the expected outcome.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>

#include "app/game_registry.h"
#include "fuzz_sandbox.h"
#include "json_mutator.h"
#include "platform/content/assets.h"
#include "platform/content/scene_loader.h"
#include "platform/engine/engine.h"
#include "platform/engine/platform_types.h"
#include "platform/log/log.h"

namespace {

namespace fs = std::filesystem;

struct Folders {
  fuzzsupport::ScratchFolder scratch{"content-fuzz"};
  fs::path game;    // the real content, with the input as scenes/fuzz.json and prefabs/fuzz.json
  fs::path assets;  // two sprites, with the input as sprites.json, collections/fuzz.json and fuzz.svg

  Folders() {
    const fs::path real = NAILSALON_SOURCE_CONTENT_DIR;
    game = scratch.path() / "game";
    assets = scratch.path() / "assets";
    fs::create_directories(game / "scenes");
    fs::create_directories(game / "prefabs");
    fs::create_directories(assets / "sprites" / "collections");
    fs::create_directory_symlink(real / "sprites", game / "sprites");
    fs::create_directory_symlink(real / "sounds", game / "sounds");
    // The real scenes and prefabs stay reachable: fuzzed content may load or instantiate them.
    for (const char* folder : {"scenes", "prefabs"})
      for (auto& entry : fs::directory_iterator(real / folder))
        fs::create_symlink(entry.path(), game / folder / entry.path().filename());
    const fs::path fixtures = NAILSALON_TEST_FIXTURES;
    for (const char* svg : {"square.svg", "circle.svg"})
      fs::copy_file(fixtures / "sprites" / svg, assets / "sprites" / svg);
  }
};

Folders& folders() {
  static Folders f;
  return f;
}

}  // namespace

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned int seed) {
  return fuzzsupport::mutateJson(data, size, maxSize, seed);
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  platform::setLogToStderr(false);
  platform::registerPlatformTypes();
  game::registerGameTypes();
  folders();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Folders& f = folders();

  const fs::path sprites = f.assets / "sprites";
  fuzzsupport::writeBytes(sprites / "sprites.json", data, size);
  fuzzsupport::writeBytes(sprites / "collections" / "fuzz.json", data, size);
  fuzzsupport::writeBytes(sprites / "fuzz.svg", data, size);
  {
    platform::Assets assets;
    assets.scan(f.assets.string());
    if (const platform::SpriteCollection* c = assets.collection("fuzz"))
      for (auto& frame : c->frames)
        if (c->frame(frame.id) == nullptr || c->frameId(frame.name) != frame.id || !frame.sprite) std::abort();
  }

  fuzzsupport::writeBytes(f.game / "scenes" / "fuzz.json", data, size);
  fuzzsupport::writeBytes(f.game / "prefabs" / "fuzz.json", data, size);
  platform::Engine engine{platform::EngineOptions{f.game.string(), "", true, 1200, 800}};
  platform::loadPrefabFile(engine.world(), (f.game / "prefabs" / "fuzz.json").string());
  engine.loadSceneNow("fuzz");
  // Start hooks, a frame long enough for timed steps to fall due, then a few ordinary frames.
  for (double dt : {1.0 / 60, 1.0 / 60, 1.5, 1.0 / 60, 1.0 / 60}) engine.runFrame(dt);
  return 0;
}
