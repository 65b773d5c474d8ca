#include "platform/scene/component.h"

#include "platform/content/type_registry.h"
#include "platform/core/call_scheduler.h"
#include "platform/core/sequence_runner.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"

namespace platform {

World& Component::world() const { return object_->world(); }

std::string_view Component::typeName() const {
  const ClassInfo* info = TypeRegistry::global().of(*this);
  return info ? std::string_view(info->name) : std::string_view("Component");
}

void Component::setEnabled(bool on) {
  if (enabled_ == on || life_.destroyed) return;
  enabled_ = on;
  if (on && life_.awoken && !life_.started) world().queueStart(*this);
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && !life_.destroyed && object_ && object_->activeInHierarchy();
}

void Component::startSequence(Sequence sequence) {
  if (life_.destroyed) return;
  world().sequences().add(id_, std::move(sequence));
}

void Component::stopAllSequences() { world().sequences().stopAll(id_); }

void Component::invoke(std::string_view op, double delaySeconds) {
  if (life_.destroyed) return;
  world().scheduler().schedule(id_, std::string(op), world().time() + delaySeconds);
}

void Component::cancelInvokes() { world().scheduler().cancel(id_); }

ObjectRef::ObjectRef(const GameObject* object) {
  if (object) id_ = object->slotId();
}

}  // namespace platform
