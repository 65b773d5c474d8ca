// Maps originals to copies while a tree of objects is copied, so references inside the tree follow.
#pragma once

#include <unordered_map>

#include "platform/core/slot_id.h"

namespace platform {

struct CopyRemap {
  std::unordered_map<SlotId, SlotId, SlotIdHash> ids;
  SlotId map(const SlotId& id) const {
    auto it = ids.find(id);
    return it == ids.end() ? id : it->second;
  }
};

}  // namespace platform
