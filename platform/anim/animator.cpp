/*
 * Reads named keyframe states from JSON and poses a game object from them. Loading carries on past
 * a bad field, so one pass can report several errors, and it leaves the keys sorted by time, which
 * sampling and the state's length rely on. At run time the component holds an index into its
 * states and a time in seconds. Awake, play and reset set both, update advances the time, and
 * apply samples the keys and writes the object's local transform and active flag. Awake poses
 * nothing itself; the first update, play or reset does.
 */
#include "platform/anim/animator.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "platform/log/log.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"

namespace platform {
namespace {

// Read one field of a key or state with `where` pointing at it, so errors name the exact spot.
template <class Fn>
bool atField(FieldLoad& ctx, const std::string& name, Fn&& read) {
  // Calls nest, so the path grows on the way in and is put back on the way out: "keys", "keys/3",
  // "keys/3/time". Without the restore, the next sibling's errors would carry this field's name.
  const std::string base = ctx.where;
  ctx.where = base + "/" + name;
  const bool ok = read();
  ctx.where = base;
  return ok;
}

// Components the list leaves out keep their value from `fill`: a scale of [2, 3] becomes (2, 3, 1)
// with axes 2. On failure neither output is touched, so the key counts as not having the property.
bool loadVector(std::optional<Vec3>& out, int& axes, Vec3 fill, const nlohmann::json& v, FieldLoad& ctx) {
  Vec3 value = fill;
  if (!loadFloats(&value.x, 3, v, ctx)) return false;
  out = value;
  axes = static_cast<int>(v.size());
  return true;
}

bool loadKey(AnimatorKey& key, const nlohmann::json& v, FieldLoad& ctx) {
  if (!v.is_object()) return ctx.error(std::string("expected a key {\"time\": ...}, got ") + jsonTypeName(v)), false;
  bool ok = true;
  if (!v.contains("time")) ctx.error("a key needs a \"time\" (seconds)"), ok = false;
  for (auto& [name, value] : v.items()) {
    if (name == "time") {
      // The read stands to the left of `&& ok` here and in the branches below; the other way
      // round, an earlier error would skip it and hide this field's own errors.
      ok = atField(ctx, name,
                   [&] {
                     if (!value.is_number())
                       return ctx.error(std::string("expected a number, got ") + jsonTypeName(value)), false;
                     float t = 0;
                     if (!jsonToFloat(value, t) || t < 0)
                       return ctx.error("a key's time must be 0 or more seconds"), false;
                     key.time = t;
                     return true;
                   }) &&
           ok;
    } else if (name == "position") {
      ok = atField(ctx, name, [&] { return loadVector(key.position, key.positionAxes, {}, value, ctx); }) && ok;
    } else if (name == "scale") {
      ok = atField(ctx, name, [&] { return loadVector(key.scale, key.scaleAxes, {1, 1, 1}, value, ctx); }) && ok;
    } else if (name == "rotation") {
      ok = atField(ctx, name,
                   [&] {
                     float r = 0;
                     if (!FieldCodec<float>::load(r, value, ctx)) return false;
                     key.rotation = r;
                     return true;
                   }) &&
           ok;
    } else if (name == "active") {
      ok = atField(ctx, name,
                   [&] {
                     bool a = true;
                     if (!FieldCodec<bool>::load(a, value, ctx)) return false;
                     key.active = a;
                     return true;
                   }) &&
           ok;
    } else if (name == "color") {
      ok = atField(ctx, name,
                   [&] {
                     return ctx.error("an Animator animates position, scale, rotation and active only, not colour"),
                            false;
                   }) &&
           ok;
    } else {
      ok =
          atField(ctx, name,
                  [&] {
                    return ctx.error("unknown key property \"" + name + "\" (time, position, scale, rotation, active)"),
                           false;
                  }) &&
          ok;
    }
  }
  return ok;
}

// The value of a property at time t, interpolated between the keys that have it.
template <class V, class Get>
std::optional<V> sample(const std::vector<AnimatorKey>& keys, double t, Get&& get) {
  // The scan needs keys in time order. With rotation 0 at 0 s and 90 at 2 s, t = 0.5 gives u =
  // 0.25 and 22.5. Before the first key that has the property its value holds, and after the last
  // one that value does. Of several keys at the same time the last wins once t reaches it, which
  // makes a jump.
  const AnimatorKey* before = nullptr;
  const AnimatorKey* after = nullptr;
  for (auto& k : keys) {
    if (!get(k)) continue;
    if (k.time <= t) {
      before = &k;
    } else {
      after = &k;
      break;
    }
  }
  if (!before && !after) return std::nullopt;
  if (!before) return *get(*after);
  if (!after) return *get(*before);
  const double span = double(after->time) - double(before->time);
  const float u = span > 0 ? static_cast<float>((t - before->time) / span) : 1.0f;
  const V a = *get(*before), b = *get(*after);
  return a + (b - a) * u;
}

Vec3 withAxes(Vec3 now, Vec3 value, int axes) { return {value.x, value.y, axes >= 3 ? value.z : now.z}; }

// The fewest axes any key with this vector names: a 2-number key leaves z alone.
template <class Get>
int axesOf(const std::vector<AnimatorKey>& keys, Get&& get) {
  // One 2-number key keeps z out of the whole state for that property, even between 3-number keys;
  // otherwise the z that loading filled in would be blended in as if it had been written.
  int axes = 3;
  for (auto& k : keys)
    if (auto n = get(k)) axes = std::min(axes, *n);
  return axes;
}

}  // namespace

bool FieldCodec<AnimatorState>::load(AnimatorState& out, const nlohmann::json& v, FieldLoad& ctx) {
  if (!v.is_object())
    return ctx.error(std::string("expected a state {\"name\", \"loop\", \"keys\"}, got ") + jsonTypeName(v)), false;
  // Start from defaults, so that fields missing from the JSON don't keep what `out` held before.
  out = AnimatorState{};
  bool ok = true;
  if (!v.contains("name")) ctx.error("a state needs a \"name\""), ok = false;
  for (auto& [name, value] : v.items()) {
    if (name == "name") {
      ok = atField(ctx, name,
                   [&] {
                     if (!FieldCodec<std::string>::load(out.name, value, ctx)) return false;
                     if (out.name.empty()) return ctx.error("a state's name must not be empty"), false;
                     return true;
                   }) &&
           ok;
    } else if (name == "loop") {
      ok = atField(ctx, name, [&] { return FieldCodec<bool>::load(out.loop, value, ctx); }) && ok;
    } else if (name == "keys") {
      ok = atField(ctx, name,
                   [&] {
                     if (!value.is_array())
                       return ctx.error(std::string("expected a list of keys, got ") + jsonTypeName(value)), false;
                     bool keysOk = true;
                     out.keys.resize(value.size());
                     for (size_t i = 0; i < value.size(); ++i)
                       keysOk = atField(ctx, std::to_string(i), [&] { return loadKey(out.keys[i], value[i], ctx); }) &&
                                keysOk;
                     if (!std::is_sorted(out.keys.begin(), out.keys.end(),
                                         [](const AnimatorKey& a, const AnimatorKey& b) { return a.time < b.time; })) {
                       ctx.error("keys must be in order of time");
                       keysOk = false;
                       // Sorted even though the load fails, so the order holds for whoever uses
                       // the result. The stable sort keeps keys of equal time as written, which
                       // decides the one `sample` takes.
                       std::stable_sort(out.keys.begin(), out.keys.end(),
                                        [](const AnimatorKey& a, const AnimatorKey& b) { return a.time < b.time; });
                     }
                     return keysOk;
                   }) &&
           ok;
    } else {
      ok = atField(ctx, name,
                   [&] { return ctx.error("unknown state field \"" + name + "\" (name, loop, keys)"), false; }) &&
           ok;
    }
  }
  return ok;
}

// A property the key lacks is left out rather than shown as zero, since the two animate
// differently.
nlohmann::json FieldCodec<AnimatorState>::show(const AnimatorState& v) {
  nlohmann::json keys = nlohmann::json::array();
  for (auto& k : v.keys) {
    nlohmann::json key;
    key["time"] = k.time;
    if (k.position) key["position"] = FieldCodec<Vec3>::show(*k.position);
    if (k.scale) key["scale"] = FieldCodec<Vec3>::show(*k.scale);
    if (k.rotation) key["rotation"] = *k.rotation;
    if (k.active) key["active"] = *k.active;
    keys.push_back(std::move(key));
  }
  return {{"name", v.name}, {"loop", v.loop}, {"keys", std::move(keys)}};
}

// --- Component -----------------------------------------------------------------------------------

const AnimatorState* Animator::findState(const std::string& name) const {
  // The first match wins when names repeat. The pointer leads into `states`, so it is good only
  // until that vector changes.
  for (auto& s : states)
    if (s.name == name) return &s;
  return nullptr;
}

const AnimatorState* Animator::current() const {
  // -1 means no state. The upper check covers `states` having been shortened since the index was
  // set.
  if (current_ < 0 || static_cast<size_t>(current_) >= states.size()) return nullptr;
  return &states[static_cast<size_t>(current_)];
}

void Animator::awake() {
  std::set<std::string> seen;
  for (auto& s : states)
    if (!seen.insert(s.name).second)
      logError("the Animator on \"" + gameObject().name() + "\" has two states named \"" + s.name +
               "\"; the first one plays");
  if (!defaultState.empty() && !findState(defaultState))
    logError("the Animator on \"" + gameObject().name() + "\" has no state named \"" + defaultState +
             "\" (its default state)");
  current_ = -1;
  time_ = 0;
  // The index is the found state's distance from the start of the vector: the third state gives 2.
  // With no states, or an unknown default, it stays -1 and update does nothing.
  if (const AnimatorState* s =
          defaultState.empty() ? (states.empty() ? nullptr : &states.front()) : findState(defaultState))
    current_ = static_cast<int>(s - states.data());
}

void Animator::play(std::string state) {
  const AnimatorState* s = findState(state);
  if (!s) {
    logError("the Animator on \"" + gameObject().name() + "\" has no state named \"" + state + "\"");
    return;
  }
  current_ = static_cast<int>(s - states.data());
  time_ = 0;
  // Pose now rather than at the next update. Playing the state already current restarts it.
  apply();
}

// Picks the state as awake does, but poses the object at once. With no state to pick, the object
// stays as it is.
void Animator::reset() {
  const AnimatorState* s =
      defaultState.empty() ? (states.empty() ? nullptr : &states.front()) : findState(defaultState);
  current_ = s ? static_cast<int>(s - states.data()) : -1;
  time_ = 0;
  apply();
}

void Animator::update() {
  const AnimatorState* s = current();
  if (!s) return;
  const double dt = services().deltaTime();
  // A NaN or infinite step would spoil `time_` for every later update, as neither fmod nor min
  // brings it back.
  if (dt > 0 && std::isfinite(dt)) time_ += dt;
  const double length = s->length();
  // Looping carries the overshoot on: length 2 and time 2.3 give 0.3, and exactly 2 gives 0.
  // Length 0 is kept apart because fmod by zero is NaN. Without loop the time stops at the last
  // key, and apply goes on writing that pose every update.
  if (s->loop)
    time_ = length > 0 ? std::fmod(time_, length) : 0.0;
  else
    time_ = std::min(time_, length);
  apply();
}

void Animator::apply() {
  const AnimatorState* s = current();
  // Properties that no key of the state has are not written below, so other code can drive them.
  if (!s || s->keys.empty()) return;
  GameObject& o = gameObject();
  const auto& keys = s->keys;
  if (auto p = sample<Vec3>(keys, time_, [](const AnimatorKey& k) { return k.position; })) {
    const int axes = axesOf(
        keys, [](const AnimatorKey& k) { return k.position ? std::optional<int>(k.positionAxes) : std::nullopt; });
    o.setLocalPosition(withAxes(o.localPosition(), *p, axes));
  }
  if (auto sc = sample<Vec3>(keys, time_, [](const AnimatorKey& k) { return k.scale; })) {
    const int axes =
        axesOf(keys, [](const AnimatorKey& k) { return k.scale ? std::optional<int>(k.scaleAxes) : std::nullopt; });
    o.setLocalScale(withAxes(o.localScale(), *sc, axes));
  }
  if (auto r = sample<float>(keys, time_, [](const AnimatorKey& k) { return k.rotation; })) {
    // The x and y angles are kept. The z angle is blended as a plain number, so keys of 350 and 10
    // pass through 180 halfway, not through 0.
    Vec3 e = o.localEulerAngles();
    e.z = *r;
    o.setLocalEulerAngles(e);
  }
  // Active steps: the latest key at or before now, else the first that says.
  std::optional<bool> active;
  for (auto& k : keys) {
    if (!k.active) continue;
    // `!active` asks whether a value was found, not whether it is false. With false at 1 s and
    // true at 3 s, time 0.5 takes the false early, and time 2 keeps it because the later key no
    // longer qualifies.
    if (k.time <= time_ || !active) active = k.active;
    if (k.time > time_) break;
  }
  // Calls setActive on a change only, not at every update.
  if (active && *active != o.activeSelf()) o.setActive(*active);
}

void Animator::describeState(nlohmann::ordered_json& out) const {
  const AnimatorState* s = current();
  out["state"] = s ? nlohmann::ordered_json(s->name) : nlohmann::ordered_json(nullptr);
  out["time"] = time_;
}

}  // namespace platform
