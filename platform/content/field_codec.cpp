#include "platform/content/field_codec.h"

#include <cstdio>

#include "platform/content/type_registry.h"

namespace platform {

const char* jsonTypeName(const nlohmann::json& v) {
  switch (v.type()) {
    case nlohmann::json::value_t::null: return "null";
    case nlohmann::json::value_t::boolean: return "a boolean";
    case nlohmann::json::value_t::number_integer:
    case nlohmann::json::value_t::number_unsigned: return "an integer";
    case nlohmann::json::value_t::number_float: return "a number";
    case nlohmann::json::value_t::string: return "a text";
    case nlohmann::json::value_t::array: return "a list";
    case nlohmann::json::value_t::object: return "an object";
    default: return "something else";
  }
}

bool loadFloats(float* out, size_t count, const nlohmann::json& v, FieldLoad& ctx) {
  if (!v.is_array() || v.size() < 2 || v.size() > count) {
    ctx.error("expected a list of " + std::to_string(count) + " numbers, got " + jsonTypeName(v));
    return false;
  }
  for (size_t i = 0; i < v.size(); ++i)
    if (!v[i].is_number()) return ctx.error("expected numbers in the list"), false;
  for (size_t i = 0; i < v.size(); ++i) out[i] = v[i].get<float>();
  return true;
}

bool FieldCodec<Color>::load(Color& out, const nlohmann::json& v, FieldLoad& ctx) {
  if (v.is_string()) {
    const std::string s = v.get<std::string>();
    unsigned r = 0, g = 0, b = 0, a = 255;
    const bool ok = (s.size() == 7 && std::sscanf(s.c_str(), "#%2x%2x%2x", &r, &g, &b) == 3) ||
                    (s.size() == 9 && std::sscanf(s.c_str(), "#%2x%2x%2x%2x", &r, &g, &b, &a) == 4);
    if (!ok) return ctx.error("expected a colour \"#rrggbb\" or \"#rrggbbaa\", got \"" + s + "\""), false;
    out = {float(r) / 255.f, float(g) / 255.f, float(b) / 255.f, float(a) / 255.f};
    return true;
  }
  if (!v.is_array() || v.size() < 3 || v.size() > 4) {
    ctx.error(std::string("expected a colour [r, g, b, a], got ") + jsonTypeName(v));
    return false;
  }
  float c[4] = {1, 1, 1, 1};
  for (size_t i = 0; i < v.size(); ++i) {
    if (!v[i].is_number()) return ctx.error("expected numbers in the colour"), false;
    c[i] = v[i].get<float>();
  }
  out = {c[0], c[1], c[2], c[3]};
  return true;
}

bool FieldCodec<ObjectRef>::load(ObjectRef& out, const nlohmann::json& v, FieldLoad& ctx) {
  out = ObjectRef();
  if (v.is_null()) return true;
  if (!v.is_string()) return ctx.error(std::string("expected an object name, got ") + jsonTypeName(v)), false;
  if (!ctx.deferred || !ctx.findObject) return ctx.error("object references are not allowed here"), false;
  // Resolved once every object of the file exists.
  ctx.deferred->push_back([&out, name = v.get<std::string>(), ctx]() {
    std::string why;
    if (GameObject* o = ctx.findObject(name, why)) out = o->ref();
    else ctx.error(why);
  });
  return true;
}

void FieldCodec<ObjectRef>::copy(ObjectRef& d, const ObjectRef& s, const CopyRemap& remap) {
  const SlotId mapped = remap.map(s.id());
  d = ObjectRef(resolveObject(mapped));
}

bool loadComponentRef(std::function<void(const SlotId&)> assign, const std::type_info& type, const nlohmann::json& v,
                      FieldLoad& ctx) {
  assign(SlotId{});
  if (v.is_null()) return true;
  if (!v.is_string()) return ctx.error(std::string("expected an object name, got ") + jsonTypeName(v)), false;
  if (!ctx.deferred || !ctx.findObject) return ctx.error("object references are not allowed here"), false;
  ctx.deferred->push_back([assign, &type, name = v.get<std::string>(), ctx]() {
    std::string why;
    GameObject* o = ctx.findObject(name, why);
    if (!o) return ctx.error(why);
    for (auto& c : o->components())
      if (!c->lifecycle().destroyed && typeid(*c) == type) return assign(c->slotId());
    ctx.error("object \"" + name + "\" has no " + componentTypeName(type));
  });
  return true;
}

bool FieldCodec<SpriteRef>::load(SpriteRef& out, const nlohmann::json& v, FieldLoad& ctx) {
  out = nullptr;
  if (v.is_null()) return true;
  if (!v.is_string()) return ctx.error(std::string("expected a sprite name, got ") + jsonTypeName(v)), false;
  const std::string name = v.get<std::string>();
  if (ctx.assets) out = ctx.assets->sprite(name);
  if (!out) return ctx.error("no sprite named \"" + name + "\""), false;
  return true;
}

bool FieldCodec<SoundRef>::load(SoundRef& out, const nlohmann::json& v, FieldLoad& ctx) {
  out = nullptr;
  if (v.is_null()) return true;
  if (!v.is_string()) return ctx.error(std::string("expected a sound name, got ") + jsonTypeName(v)), false;
  const std::string name = v.get<std::string>();
  if (ctx.assets) out = ctx.assets->sound(name);
  if (!out) return ctx.error("no sound named \"" + name + "\""), false;
  return true;
}

}  // namespace platform
