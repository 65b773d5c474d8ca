// Art and sound known to the game by name: sprites (SVG files), sounds, sprite collections.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/math.h"

namespace platform {

struct SpriteAsset {
  std::string name;
  std::string file;  // absolute path of the SVG (or PNG)
  float width = 1;   // world units
  float height = 1;
  Vec2 pivot{0.5f, 0.5f};  // 0..1 from the lower-left corner
};
using SpriteRef = std::shared_ptr<const SpriteAsset>;

struct SoundAsset {
  std::string name;
  std::string file;
};
using SoundRef = std::shared_ptr<const SoundAsset>;

// Frames by name and id, as a sprite button looks them up.
struct SpriteCollection {
  struct Frame {
    int id = 0;
    std::string name;
    SpriteRef sprite;
  };
  std::string name;
  std::vector<Frame> frames;
  // The id of the frame with this name, or -1.
  int frameId(const std::string& frameName) const;
  // The frame with this id, or nullptr.
  const Frame* frame(int id) const;
};

class Assets {
 public:
  // Read content/sprites (SVG files, sprites.json metadata, collections/*.json) and content/sounds.
  void scan(const std::string& contentDir);
  SpriteRef sprite(const std::string& name) const;
  SoundRef sound(const std::string& name) const;
  const SpriteCollection* collection(const std::string& name) const;
  // Register by hand (tests and generated sprites).
  void addSprite(SpriteAsset sprite);
  void addSound(SoundAsset sound);
  void addCollection(SpriteCollection collection);
  const std::map<std::string, SpriteRef>& sprites() const { return sprites_; }

 private:
  std::map<std::string, SpriteRef> sprites_;
  std::map<std::string, SoundRef> sounds_;
  std::map<std::string, SpriteCollection> collections_;
};

// The size in pixels an SVG text's root declares: its width and height (plain or px), else its viewBox.
// False with `why` when it declares none, or any of them is unusable (not a number, 0 or less, more than a
// million pixels): the SVG reader might take that one.
bool svgDeclaredSize(const std::string& text, double& width, double& height, std::string& why);

// Pixels of art per world unit: an SVG 100 px wide is one world unit wide.
inline constexpr float kArtPixelsPerUnit = 100.0f;

}  // namespace platform
