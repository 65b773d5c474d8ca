// A UI label: text in the game's font, wrapped within its rectangle's width and centred in its height.
#pragma once

#include <string>

#include "platform/core/math.h"
#include "platform/ui/graphic.h"

namespace platform {

enum class TextAlignment { Left = 0, Centre = 1, Right = 2 };

class Text : public Graphic {
 public:
  std::string text;
  int fontSize = 40;  // canvas units
  Color color;
  int alignment = 0;  // a TextAlignment
  bool bold = false;
  bool raycastTarget = true;

  void setText(std::string value) { text = std::move(value); }

  bool catchesPointer() const override { return raycastTarget; }
  void describeState(nlohmann::ordered_json& out) const override;

  template <class B>
  static void describe(B& c) {
    c.field("text", &Text::text).field("fontSize", &Text::fontSize).field("color", &Text::color);
    c.field("alignment", &Text::alignment).field("bold", &Text::bold).field("raycastTarget", &Text::raycastTarget);
    c.op("setText", &Text::setText);
  }
};

}  // namespace platform
