// The main menu's mirror: shows the last manicure taken home (the game state's zoomedObject) as a picture,
// a copy scaled to fit the mirror and drawn as it was decorated. With none yet, the mirror stays empty.
#pragma once

#include "platform/core/math.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

class HandMirror : public platform::Component {
 public:
  // The glass, in world units around the object's position: the copy fits inside it.
  platform::Vec2 size{3.0f, 3.0f};

  void start() override;

  // The copy on show, or empty.
  platform::ObjectRef picture() const { return picture_; }

  template <class B>
  static void describe(B& c) {
    c.field("size", &HandMirror::size);
  }

 private:
  platform::ObjectRef picture_;
};
