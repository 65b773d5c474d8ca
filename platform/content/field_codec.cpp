/*
 * Turns JSON values into typed fields; a reader that refuses a value records a message with its
 * location through ctx and returns false. Plain values are checked and stored at once. Object and
 * component references are cleared, then queued in ctx.deferred, because the object they name may
 * come later in the file. Their load returns true as soon as the work is queued, and a failed
 * lookup is reported when the queue runs. Queued work writes to the field by address, so the field
 * must not move or be destroyed before then.
 */
#include "platform/content/field_codec.h"

#include <cctype>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "platform/content/type_registry.h"

namespace platform {

const char* jsonTypeName(const nlohmann::json& v) {
  switch (v.type()) {
    case nlohmann::json::value_t::null:
      return "null";
    case nlohmann::json::value_t::boolean:
      return "a boolean";
    case nlohmann::json::value_t::number_integer:
    case nlohmann::json::value_t::number_unsigned:
      return "an integer";
    case nlohmann::json::value_t::number_float:
      return "a number";
    case nlohmann::json::value_t::string:
      return "a text";
    case nlohmann::json::value_t::array:
      return "a list";
    case nlohmann::json::value_t::object:
      return "an object";
    default:
      return "something else";
  }
}

bool jsonToFloat(const nlohmann::json& v, float& out) {
  if (!v.is_number()) return false;
  // A double beyond float range has no float value (converting it is undefined).
  const double d = v.get<double>();
  // NaN compares false with everything, so the magnitude test alone would let it through. 1e39 is
  // a finite double but exceeds the largest float, about 3.4e38, and is refused.
  if (!std::isfinite(d) || std::fabs(d) > double(std::numeric_limits<float>::max())) return false;
  out = static_cast<float>(d);
  return true;
}

bool jsonToInteger(const nlohmann::json& v, long long lo, unsigned long long hi, long long& out) {
  const auto maxSigned = static_cast<unsigned long long>(std::numeric_limits<long long>::max());
  // The result is a long long, so a 64-bit unsigned field accepts at most 9223372036854775807.
  if (hi > maxSigned) hi = maxSigned;
  // The parser stores 5 as unsigned and -5 as signed. This branch does not test lo, so it relies
  // on lo being zero or less.
  if (v.is_number_unsigned()) {
    const auto u = v.get<unsigned long long>();
    if (u > hi) return false;
    out = static_cast<long long>(u);
    return true;
  }
  if (!v.is_number_integer()) return false;
  const auto n = v.get<long long>();
  // n > 0 is tested before the cast because -1 as unsigned would be huge and fail against hi. For
  // an 8-bit signed field, -129 fails against lo.
  if (n < lo || (n > 0 && static_cast<unsigned long long>(n) > hi)) return false;
  out = n;
  return true;
}

// count may be at most 4, the size of the local buffer, and out must have room for count floats.
bool loadFloats(float* out, size_t count, const nlohmann::json& v, FieldLoad& ctx) {
  if (!v.is_array()) {
    ctx.error("expected a list of " + std::to_string(count) + " numbers, got " + jsonTypeName(v));
    return false;
  }
  if (v.size() < 2 || v.size() > count) {
    ctx.error("expected a list of " + std::string(count > 2 ? "2 to " : "") + std::to_string(count) + " numbers, got " +
              std::to_string(v.size()));
    return false;
  }
  float values[4] = {};
  for (size_t i = 0; i < v.size(); ++i) {
    if (!v[i].is_number())
      return ctx.error(std::string("expected numbers in the list, got ") + jsonTypeName(v[i])), false;
    if (!jsonToFloat(v[i], values[i])) return ctx.error("number out of range"), false;
  }
  // Written only after each number has passed, so a bad list leaves the field as it was. A shorter
  // list keeps the rest: [5, 6] into (1, 2, 3) gives (5, 6, 3).
  for (size_t i = 0; i < v.size(); ++i) out[i] = values[i];
  return true;
}

namespace {

// Gives 0 to 15 for either letter case, or -1, which must be tested before two digits are
// combined.
int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "#rrggbb" or "#rrggbbaa" into 0..255 channels; false unless every digit is hexadecimal.
bool parseHexColor(const std::string& s, unsigned (&channels)[4]) {
  if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return false;
  channels[3] = 255;
  // Channel i uses characters 1 + 2i and 2 + 2i. "#ff8000" has size 7, so i stops after 2 and
  // alpha keeps 255; "ff" gives 15 * 16 + 15 = 255.
  for (size_t i = 0; 1 + 2 * i < s.size(); ++i) {
    const int hi = hexDigit(s[1 + 2 * i]), lo = hexDigit(s[2 + 2 * i]);
    if (hi < 0 || lo < 0) return false;
    channels[i] = unsigned(hi * 16 + lo);
  }
  return true;
}

}  // namespace

bool FieldCodec<Color>::load(Color& out, const nlohmann::json& v, FieldLoad& ctx) {
  if (v.is_string()) {
    const std::string s = v.get<std::string>();
    unsigned ch[4] = {0, 0, 0, 255};
    if (!parseHexColor(s, ch))
      return ctx.error("expected a colour \"#rrggbb\" or \"#rrggbbaa\", got \"" + s + "\""), false;
    // Scaled to 0..1: "#ff8000" becomes about (1, 0.502, 0, 1).
    out = {float(ch[0]) / 255.f, float(ch[1]) / 255.f, float(ch[2]) / 255.f, float(ch[3]) / 255.f};
    return true;
  }
  if (!v.is_array() || v.size() < 3 || v.size() > 4) {
    ctx.error(std::string("expected a colour [r, g, b, a] or \"#rrggbbaa\", got ") + jsonTypeName(v));
    return false;
  }
  // Alpha starts at 1, so a list of three numbers gives an opaque colour.
  float c[4] = {1, 1, 1, 1};
  for (size_t i = 0; i < v.size(); ++i) {
    if (!v[i].is_number()) return ctx.error("expected numbers in the colour"), false;
    if (!jsonToFloat(v[i], c[i])) return ctx.error("number out of range in the colour"), false;
  }
  out = {c[0], c[1], c[2], c[3]};
  return true;
}

bool FieldCodec<ObjectRef>::load(ObjectRef& out, const nlohmann::json& v, FieldLoad& ctx) {
  out = ObjectRef();
  // null or "" is no object.
  if (v.is_null() || (v.is_string() && v.get_ref<const std::string&>().empty())) return true;
  if (!v.is_string()) return ctx.error(std::string("expected an object name, got ") + jsonTypeName(v)), false;
  if (!ctx.deferred || !ctx.findObject) return ctx.error("object references are not allowed here"), false;
  // Resolved once every object of the file exists.
  ctx.deferred->push_back([&out, name = v.get<std::string>(), ctx]() {
    // The closure has its own copy of ctx, so a message still names this field after the caller
    // has moved ctx.where on to another one.
    std::string why;
    if (GameObject* o = ctx.findObject(name, why))
      out = o->ref();
    else
      ctx.error(why);
  });
  return true;
}

void FieldCodec<ObjectRef>::copy(ObjectRef& d, const ObjectRef& s, const CopyRemap& remap) {
  // The source id is mapped first, then the reference is rebuilt from the object that the mapped
  // id resolves to.
  d = ObjectRef(s.withId(remap.map(s.id())).get());
}

bool loadComponentRef(std::function<void(Component*)> assign, const std::type_info& type, const nlohmann::json& v,
                      FieldLoad& ctx) {
  assign(nullptr);
  if (v.is_null() || (v.is_string() && v.get_ref<const std::string&>().empty())) return true;
  if (!v.is_string()) return ctx.error(std::string("expected an object name, got ") + jsonTypeName(v)), false;
  if (!ctx.deferred || !ctx.findObject) return ctx.error("object references are not allowed here"), false;
  // Keeping the address of type is fine because type_info objects live as long as the program. The
  // closure does not know the reference's static type; assign does the cast.
  ctx.deferred->push_back([assign, &type, name = v.get<std::string>(), ctx]() {
    std::string why;
    GameObject* o = ctx.findObject(name, why);
    if (!o) return ctx.error(why);
    // The match is on the exact class, so a component of a class derived from the wanted one is
    // not found. The first match that is not destroyed wins.
    for (auto& c : o->components())
      if (!c->isDestroyed() && typeid(*c) == type) return assign(c.get());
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
  // Without an asset store out is still null, so a name is then reported as unknown too.
  if (!out) return ctx.error("no sprite named \"" + name + "\""), false;
  return true;
}

bool FieldCodec<SoundRef>::load(SoundRef& out, const nlohmann::json& v, FieldLoad& ctx) {
  // Cleared before the checks, so a failed load leaves no sound rather than the previous one.
  out = nullptr;
  if (v.is_null()) return true;
  if (!v.is_string()) return ctx.error(std::string("expected a sound name, got ") + jsonTypeName(v)), false;
  const std::string name = v.get<std::string>();
  if (ctx.assets) out = ctx.assets->sound(name);
  if (!out) return ctx.error("no sound named \"" + name + "\""), false;
  return true;
}

bool FieldCodec<PrefabName>::load(PrefabName& out, const nlohmann::json& v, FieldLoad& ctx) {
  out = PrefabName{};
  if (v.is_null()) return true;
  if (!v.is_string()) return ctx.error(std::string("expected a prefab name, got ") + jsonTypeName(v)), false;
  const std::string name = v.get<std::string>();
  if (name.empty()) return true;
  // A name, not a path: it must not reach outside prefabs/.
  if (name.find_first_of("/\\") != std::string::npos || name == "." || name == "..")
    return ctx.error("\"" + name + "\" is not a prefab name"), false;
  // With an error code, a failing file query returns false instead of throwing.
  std::error_code ec;
  const std::filesystem::path file = std::filesystem::path(ctx.contentDir) / "prefabs" / (name + ".json");
  // An empty content folder is refused first, since the path would otherwise be looked up relative
  // to the working directory. The prefab's contents are not read here.
  if (ctx.contentDir.empty() || !std::filesystem::is_regular_file(file, ec))
    return ctx.error("no prefab named \"" + name + "\" (prefabs/" + name + ".json)"), false;
  out.name = name;
  return true;
}

}  // namespace platform
