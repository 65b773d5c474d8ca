// Frames by name and id for an object's sprite renderer, from a sprite collection of the content.
#pragma once

#include <string>

#include "platform/scene/component.h"

namespace platform {

struct SpriteCollection;

class SpriteFrames : public Component {
 public:
  std::string collection;

  // The id of the named frame, or -1 when the collection has no such frame.
  int frameId(const std::string& frameName) const;
  // Show the frame with this id on the object's sprite renderer; -1 (or an unknown id) leaves it unchanged.
  void showFrame(int id);
  int currentFrame() const { return current_; }

  void describeState(nlohmann::ordered_json& out) const override;
  template <class B>
  static void describe(B& c) {
    c.field("collection", &SpriteFrames::collection);
  }

 private:
  const SpriteCollection* resolve() const;
  int current_ = -1;
  mutable bool reported_ = false;
};

}  // namespace platform
