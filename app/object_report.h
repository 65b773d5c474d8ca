// What the automation `print` shows of one scene object, as JSON.
#pragma once

#include <nlohmann/json.hpp>

namespace platform {
class GameObject;
}

namespace app {

// name, tag, active flags, transform, parent, children count and each component's own state.
nlohmann::ordered_json describeObject(const platform::GameObject& object);

// Round every number inside to 4 decimals, whole ones written as integers and -0 as 0, so output is readable
// and the same on every run.
void roundNumbers(nlohmann::ordered_json& value);

}  // namespace app
