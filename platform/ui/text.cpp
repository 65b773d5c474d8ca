/*
 * Writes the label's current text into the state report.
 */
#include "platform/ui/text.h"

#include <nlohmann/json.hpp>

namespace platform {

void Text::describeState(nlohmann::ordered_json& out) const { out["text"] = text; }

}  // namespace platform
