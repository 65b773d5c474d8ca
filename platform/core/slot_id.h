// The id of a slot in an object store: an index and a generation. A slot that is reused gets a new
// generation, so an old id never names the new occupant.
#pragma once

#include <cstdint>
#include <functional>

namespace platform {

struct SlotId {
  uint32_t index = 0;
  uint32_t generation = 0;  // 0 never names a live slot
  bool isNull() const { return generation == 0; }
  friend bool operator==(const SlotId&, const SlotId&) = default;
};

struct SlotIdHash {
  size_t operator()(const SlotId& id) const noexcept {
    return std::hash<uint64_t>()((uint64_t(id.index) << 32) | id.generation);
  }
};

}  // namespace platform
