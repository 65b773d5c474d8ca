// How each kind of content-set field is read from a content file, copied with its object, and shown.
#pragma once

#include <functional>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "platform/content/assets.h"
#include "platform/core/math.h"
#include "platform/scene/copy_remap.h"
#include "platform/scene/game_object.h"
#include "platform/scene/handle.h"

namespace platform {

// What a field reader may use while a content file loads.
struct FieldLoad {
  const Assets* assets = nullptr;
  std::string where;  // "content/scenes/x.json: /objects/3/components/0/field"
  std::vector<std::string>* errors = nullptr;
  // Find the one object a reference names (a unique name, or a path "a/b"); sets `why` when it fails.
  std::function<GameObject*(const std::string& name, std::string& why)> findObject;
  // Work that must wait until every object of the file exists (references).
  std::vector<std::function<void()>>* deferred = nullptr;
  // Folder with prefabs/ (the engine's content folder), for checking prefab names.
  std::string contentDir;

  void error(const std::string& why) const {
    if (errors) errors->push_back(where + ": " + why);
  }
};

// The type name of a component class, for messages ("Image", "LoadingScene").
std::string componentTypeName(const std::type_info& type);
const char* jsonTypeName(const nlohmann::json& v);
// A JSON number as a float; false (and `out` untouched) when it is not a number or lies outside float range.
bool jsonToFloat(const nlohmann::json& v, float& out);
// A JSON integer within [lo, hi]; false when it is not an integer or lies outside.
bool jsonToInteger(const nlohmann::json& v, long long lo, unsigned long long hi, long long& out);

template <class V, class Enable = void>
struct FieldCodec;

template <>
struct FieldCodec<bool> {
  static bool load(bool& out, const nlohmann::json& v, FieldLoad& ctx) {
    if (!v.is_boolean()) return ctx.error(std::string("expected true or false, got ") + jsonTypeName(v)), false;
    out = v.get<bool>();
    return true;
  }
  static void copy(bool& d, const bool& s, const CopyRemap&) { d = s; }
  static nlohmann::json show(const bool& v) { return v; }
};

template <class V>
struct FieldCodec<V, std::enable_if_t<std::is_integral_v<V> && !std::is_same_v<V, bool>>> {
  static bool load(V& out, const nlohmann::json& v, FieldLoad& ctx) {
    if (!v.is_number_integer()) return ctx.error(std::string("expected an integer, got ") + jsonTypeName(v)), false;
    long long n = 0;
    if (!jsonToInteger(v, static_cast<long long>(std::numeric_limits<V>::min()),
                       static_cast<unsigned long long>(std::numeric_limits<V>::max()), n))
      return ctx.error("integer out of range"), false;
    out = static_cast<V>(n);
    return true;
  }
  static void copy(V& d, const V& s, const CopyRemap&) { d = s; }
  static nlohmann::json show(const V& v) { return v; }
};

// Enums load from their integer value, limited to the range of their underlying type.
template <class V>
struct FieldCodec<V, std::enable_if_t<std::is_enum_v<V>>> {
  using U = std::underlying_type_t<V>;
  static bool load(V& out, const nlohmann::json& v, FieldLoad& ctx) {
    if (!v.is_number_integer()) return ctx.error(std::string("expected an integer, got ") + jsonTypeName(v)), false;
    long long n = 0;
    if (!jsonToInteger(v, static_cast<long long>(std::numeric_limits<U>::min()),
                       static_cast<unsigned long long>(std::numeric_limits<U>::max()), n))
      return ctx.error("integer out of range"), false;
    out = static_cast<V>(static_cast<U>(n));
    return true;
  }
  static void copy(V& d, const V& s, const CopyRemap&) { d = s; }
  static nlohmann::json show(const V& v) { return static_cast<long long>(v); }
};

template <>
struct FieldCodec<float> {
  static bool load(float& out, const nlohmann::json& v, FieldLoad& ctx) {
    if (!v.is_number()) return ctx.error(std::string("expected a number, got ") + jsonTypeName(v)), false;
    if (!jsonToFloat(v, out)) return ctx.error("number out of range"), false;
    return true;
  }
  static void copy(float& d, const float& s, const CopyRemap&) { d = s; }
  static nlohmann::json show(const float& v) { return v; }
};

template <>
struct FieldCodec<std::string> {
  static bool load(std::string& out, const nlohmann::json& v, FieldLoad& ctx) {
    if (!v.is_string()) return ctx.error(std::string("expected a text, got ") + jsonTypeName(v)), false;
    out = v.get<std::string>();
    return true;
  }
  static void copy(std::string& d, const std::string& s, const CopyRemap&) { d = s; }
  static nlohmann::json show(const std::string& v) { return v; }
};

bool loadFloats(float* out, size_t count, const nlohmann::json& v, FieldLoad& ctx);

template <>
struct FieldCodec<Vec2> {
  static bool load(Vec2& out, const nlohmann::json& v, FieldLoad& ctx) { return loadFloats(&out.x, 2, v, ctx); }
  static void copy(Vec2& d, const Vec2& s, const CopyRemap&) { d = s; }
  static nlohmann::json show(const Vec2& v) { return {v.x, v.y}; }
};

template <>
struct FieldCodec<Vec3> {
  static bool load(Vec3& out, const nlohmann::json& v, FieldLoad& ctx) { return loadFloats(&out.x, 3, v, ctx); }
  static void copy(Vec3& d, const Vec3& s, const CopyRemap&) { d = s; }
  static nlohmann::json show(const Vec3& v) { return {v.x, v.y, v.z}; }
};

template <>
struct FieldCodec<Color> {
  // [r, g, b] or [r, g, b, a], each 0 to 1, or "#rrggbb" / "#rrggbbaa".
  static bool load(Color& out, const nlohmann::json& v, FieldLoad& ctx);
  static void copy(Color& d, const Color& s, const CopyRemap&) { d = s; }
  static nlohmann::json show(const Color& v) { return {v.r, v.g, v.b, v.a}; }
};

template <>
struct FieldCodec<ObjectRef> {
  // The name (or path) of an object of the same file; null for none.
  static bool load(ObjectRef& out, const nlohmann::json& v, FieldLoad& ctx);
  static void copy(ObjectRef& d, const ObjectRef& s, const CopyRemap& remap);
  static nlohmann::json show(const ObjectRef& v) {
    if (auto* o = v.get()) return o->name();
    return nullptr;
  }
};

// Resolve a named object's component of `type` into `id`, reporting what is missing.
bool loadComponentRef(std::function<void(Component*)> assign, const std::type_info& type, const nlohmann::json& v,
                      FieldLoad& ctx);

template <class T>
struct FieldCodec<CompRef<T>> {
  // The name (or path) of an object carrying a T.
  static bool load(CompRef<T>& out, const nlohmann::json& v, FieldLoad& ctx) {
    return loadComponentRef([&out](Component* c) { out = CompRef<T>(dynamic_cast<T*>(c)); }, typeid(T), v, ctx);
  }
  static void copy(CompRef<T>& d, const CompRef<T>& s, const CopyRemap& remap) { d = s.withId(remap.map(s.id())); }
  static nlohmann::json show(const CompRef<T>& v) {
    if (auto* c = v.get()) return c->gameObject().name();
    return nullptr;
  }
};

template <>
struct FieldCodec<SpriteRef> {
  // A sprite name; null for none.
  static bool load(SpriteRef& out, const nlohmann::json& v, FieldLoad& ctx);
  static void copy(SpriteRef& d, const SpriteRef& s, const CopyRemap&) { d = s; }
  static nlohmann::json show(const SpriteRef& v) {
    if (v) return v->name;
    return nullptr;
  }
};

template <>
struct FieldCodec<SoundRef> {
  // A sound name; null for none.
  static bool load(SoundRef& out, const nlohmann::json& v, FieldLoad& ctx);
  static void copy(SoundRef& d, const SoundRef& s, const CopyRemap&) { d = s; }
  static nlohmann::json show(const SoundRef& v) {
    if (v) return v->name;
    return nullptr;
  }
};

// The name of a prefab resource (content/prefabs/NAME.json); empty for none.
struct PrefabName {
  std::string name;
  bool empty() const { return name.empty(); }
  friend bool operator==(const PrefabName&, const PrefabName&) = default;
};

template <>
struct FieldCodec<PrefabName> {
  // A prefab name whose file exists under the content folder; null or "" for none.
  static bool load(PrefabName& out, const nlohmann::json& v, FieldLoad& ctx);
  static void copy(PrefabName& d, const PrefabName& s, const CopyRemap&) { d = s; }
  static nlohmann::json show(const PrefabName& v) {
    if (v.empty()) return nullptr;
    return v.name;
  }
};

template <class V>
struct FieldCodec<std::vector<V>> {
  static bool load(std::vector<V>& out, const nlohmann::json& v, FieldLoad& ctx) {
    if (!v.is_array()) return ctx.error(std::string("expected a list, got ") + jsonTypeName(v)), false;
    out.clear();
    out.resize(v.size());  // sized first: deferred references point into stable elements
    const std::string base = ctx.where;
    bool ok = true;
    for (size_t i = 0; i < v.size(); ++i) {
      ctx.where = base + "/" + std::to_string(i);
      ok = FieldCodec<V>::load(out[i], v[i], ctx) && ok;
    }
    ctx.where = base;
    return ok;
  }
  static void copy(std::vector<V>& d, const std::vector<V>& s, const CopyRemap& remap) {
    d.resize(s.size());
    for (size_t i = 0; i < s.size(); ++i) FieldCodec<V>::copy(d[i], s[i], remap);
  }
  static nlohmann::json show(const std::vector<V>& v) {
    nlohmann::json out = nlohmann::json::array();
    for (auto& e : v) out.push_back(FieldCodec<V>::show(e));
    return out;
  }
};

}  // namespace platform
