// Keyframe animation of an object's own local transform (and whether it is active), in named states.
// Content: {"type": "Animator", "defaultState": "idle", "states": [{"name": "idle", "loop": true,
//   "keys": [{"time": 0, "position": [0, 0, 0], "scale": [1, 1], "rotation": 0, "active": true}, ...]}]}
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/content/field_codec.h"
#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace platform {

// One key: a time in seconds into the state and the values the object has then; properties a key leaves
// out are interpolated between the keys that have them.
struct AnimatorKey {
  float time = 0;
  std::optional<Vec3> position;  // local position
  int positionAxes = 3;          // 2: x and y only, z stays
  std::optional<Vec3> scale;     // local scale
  int scaleAxes = 3;
  std::optional<float> rotation;  // local z angle, degrees
  std::optional<bool> active;     // not interpolated: holds from its key until the next
};

struct AnimatorState {
  std::string name;
  bool loop = false;
  std::vector<AnimatorKey> keys;  // sorted by time
  // Time of the last key.
  float length() const { return keys.empty() ? 0.0f : keys.back().time; }
};

template <>
struct FieldCodec<AnimatorState> {
  static bool load(AnimatorState& out, const nlohmann::json& v, FieldLoad& ctx);
  static void copy(AnimatorState& d, const AnimatorState& s, const CopyRemap&) { d = s; }
  static nlohmann::json show(const AnimatorState& v);
};

class Animator : public Component {
 public:
  std::vector<AnimatorState> states;
  std::string defaultState;  // empty: the first state

  void awake() override;
  void update() override;
  void describeState(nlohmann::ordered_json& out) const override;

  // Go to a state from its start (an unknown name gives one error line and changes nothing).
  void play(std::string state);
  // Back to the default state at time 0.
  void reset();
  // The state playing (nullptr when there is none) and the time into it.
  const AnimatorState* current() const;
  double time() const { return time_; }

  template <class B>
  static void describe(B& c) {
    c.field("states", &Animator::states).field("defaultState", &Animator::defaultState);
    c.op("Play", &Animator::play).op("Reset", &Animator::reset);
  }

 private:
  const AnimatorState* findState(const std::string& name) const;
  // Put the object where the current state has it at the current time.
  void apply();

  int current_ = -1;
  double time_ = 0;
};

}  // namespace platform
