// How a Rect field reads from content: [x, y, w, h].
#pragma once

#include "platform/content/field_codec.h"
#include "platform/core/math.h"

namespace platform {

template <>
struct FieldCodec<Rect> {
  static bool load(Rect& out, const nlohmann::json& v, FieldLoad& ctx) {
    if (!v.is_array() || v.size() != 4)
      return ctx.error(std::string("expected a rectangle [x, y, w, h], got ") + jsonTypeName(v)), false;
    float f[4] = {};
    if (!loadFloats(f, 4, v, ctx)) return false;
    out = {f[0], f[1], f[2], f[3]};
    return true;
  }
  static void copy(Rect& d, const Rect& s, const CopyRemap&) { d = s; }
  static nlohmann::json show(const Rect& v) { return {v.x, v.y, v.w, v.h}; }
};

}  // namespace platform
