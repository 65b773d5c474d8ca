// An 8-bit RGBA colour as the decoration content gives it; turned into a float colour by dividing by 255.
#pragma once

#include <cstdint>

#include "platform/content/field_codec.h"
#include "platform/core/math.h"

struct Color32 {
  uint8_t r = 255, g = 255, b = 255, a = 255;
  platform::Color toColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
};

namespace platform {

template <>
struct FieldCodec<Color32> {
  // "#rrggbb", "#rrggbbaa" or [r, g, b, a] with each 0 to 255.
  static bool load(Color32& out, const nlohmann::json& v, FieldLoad& ctx) {
    if (v.is_string()) {
      Color c;
      if (!FieldCodec<Color>::load(c, v, ctx)) return false;
      auto byte = [](float f) { return static_cast<uint8_t>(f * 255.0f + 0.5f); };
      out = {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
      return true;
    }
    if (!v.is_array() || v.size() < 3 || v.size() > 4) {
      ctx.error(std::string("expected a colour [r, g, b, a] of 0 to 255, got ") + jsonTypeName(v));
      return false;
    }
    uint8_t c[4] = {255, 255, 255, 255};
    for (size_t i = 0; i < v.size(); ++i) {
      if (!v[i].is_number_integer() || v[i].get<long long>() < 0 || v[i].get<long long>() > 255)
        return ctx.error("colour channels must be whole numbers 0 to 255"), false;
      c[i] = static_cast<uint8_t>(v[i].get<int>());
    }
    out = {c[0], c[1], c[2], c[3]};
    return true;
  }
  static void copy(Color32& d, const Color32& s, const CopyRemap&) { d = s; }
  static nlohmann::json show(const Color32& v) { return {v.r, v.g, v.b, v.a}; }
};

}  // namespace platform
