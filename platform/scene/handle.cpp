#include "platform/scene/handle.h"

namespace platform {

StoreLink StoreLink::create(World* store) {
  StoreLink link;
  link.record_ = new Record{store, 1};
  return link;
}

// In a file of its own: inlined into the store, g++ 12 takes the count for a use after the delete.
void StoreLink::release() {
  Record* r = std::exchange(record_, nullptr);
  if (r && --r->refs == 0) delete r;
}

}  // namespace platform
