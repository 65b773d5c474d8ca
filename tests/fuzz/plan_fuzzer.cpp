// Scene files from arbitrary bytes, as the sprite planner reads them to make art ahead of a scene: outside
// the loader, with a walk of the JSON of its own. Names resolve against the real content's sprites and the
// fixtures' so that every way of sizing art runs, and the sizes planned go through the raster sizing the
// warm-up gives them to. Any crash, sanitizer report or escaping exception is a finding.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "fuzz_sandbox.h"
#include "json_mutator.h"
#include "platform/content/assets.h"
#include "platform/engine/sprite_plan.h"
#include "platform/log/log.h"
#include "platform/render/sprite_textures.h"

namespace {

namespace fs = std::filesystem;

struct Planner {
  fuzzsupport::ScratchFolder scratch{"plan-fuzz"};
  fs::path scene = scratch.path() / "fuzz.json";
  platform::Assets assets;

  Planner() {
    assets.scan(NAILSALON_SOURCE_CONTENT_DIR);
    // Art without a size of its own, and art far wider than high: the planner divides by neither, the
    // raster sizing by both.
    const std::string fixtures = std::string(NAILSALON_TEST_FIXTURES) + "/sprites/";
    assets.addSprite({"fuzzFlat", fixtures + "square.svg", 0, 0, {0.5f, 0.5f}});
    assets.addSprite({"fuzzWide", fixtures + "halves.svg", 1e6f, 1e-6f, {0.5f, 0.5f}});
  }
};

Planner& planner() {
  static Planner p;
  return p;
}

}  // namespace

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned int seed) {
  return fuzzsupport::mutateJson(data, size, maxSize, seed);
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  platform::setLogToStderr(false);
  planner();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Planner& p = planner();
  fuzzsupport::writeBytes(p.scene, data, size);
  // A window as the game opens it, and no height yet: art may be planned before the first frame is drawn.
  for (int viewH : {800, 0}) {
    for (const platform::SpriteWish& wish : platform::spritesOfSceneFile(p.scene.string(), p.assets, viewH)) {
      if (!wish.sprite) std::abort();
      const int side = platform::SpriteTextures::rasterWidth(*wish.sprite, wish.width, wish.height,
                                                             platform::SpriteTextures::kMaxSide);
      if (side < 0 || side > platform::SpriteTextures::kMaxSide) std::abort();
    }
  }
  return 0;
}
