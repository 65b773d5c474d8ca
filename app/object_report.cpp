/*
 * Builds the JSON picture of one scene object and tidies its numbers. describeObject fills an
 * ordered object, so keys print in the order they are set here, and rounds the whole tree as its
 * last step, component state included.
 */
#include "app/object_report.h"

#include <cmath>
#include <cstdint>

#include "platform/scene/game_object.h"

namespace app {
namespace {

nlohmann::ordered_json vec3(platform::Vec3 v) { return nlohmann::ordered_json::array({v.x, v.y, v.z}); }

}  // namespace

void roundNumbers(nlohmann::ordered_json& value) {
  if (value.is_number_float()) {
    const double v = value.get<double>();
    if (!std::isfinite(v)) return;
    // 0.30000001 becomes 3000.0001, rounds to 3000 and ends as 0.3; 2.00004 ends as the integer 2.
    // The 1e15 bound keeps the cast within int64_t.
    double r = std::round(v * 10000.0) / 10000.0;
    // Whole numbers print as integers (5, not 5.0); -0 becomes 0.
    if (r == std::trunc(r) && std::fabs(r) < 1e15)
      value = static_cast<int64_t>(r);
    else
      value = r;
  } else if (value.is_structured()) {
    for (auto& element : value) roundNumbers(element);
  }
}

nlohmann::ordered_json describeObject(const platform::GameObject& object) {
  nlohmann::ordered_json out;
  out["name"] = object.name();
  out["tag"] = object.tag();
  out["active"] = object.activeSelf();
  out["activeInHierarchy"] = object.activeInHierarchy();
  out["position"] = vec3(object.position());
  out["localPosition"] = vec3(object.localPosition());
  out["localScale"] = vec3(object.localScale());
  out["localEulerAngles"] = vec3(object.localEulerAngles());
  if (auto* parent = object.parent())
    out["parent"] = parent->name();
  else
    out["parent"] = nullptr;
  out["children"] = object.childCount();
  auto components = nlohmann::ordered_json::array();
  for (auto& c : object.components()) {
    // The list can still hold components that are already destroyed; they are left out of the
    // report.
    if (c->isDestroyed()) continue;
    nlohmann::ordered_json entry;
    entry["type"] = std::string(c->typeName());
    entry["enabled"] = c->enabled();
    // The component writes into the same entry, so its own keys follow type and enabled.
    c->describeState(entry);
    components.push_back(std::move(entry));
  }
  out["components"] = std::move(components);
  roundNumbers(out);
  return out;
}

}  // namespace app
