#include "platform/scene/component.h"

#include "platform/content/type_registry.h"
#include "platform/core/call_scheduler.h"
#include "platform/core/sequence_runner.h"
#include "platform/log/log.h"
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
  // Not attached or already gone: the sequence ends here.
  if (life_.destroyed || !object_) return;
  world().sequences().add(id_, std::move(sequence));
}

void Component::stopAllSequences() {
  if (object_) world().sequences().stopAll(id_);
}

void Component::invoke(std::string_view op, double delaySeconds) {
  if (life_.destroyed || !object_) return;
  const ClassInfo* info = TypeRegistry::global().of(*this);
  if (!info || !info->operation(op)) {
    logError("\"" + object_->name() + "\": " + std::string(typeName()) + " has no operation \"" + std::string(op) +
             "\" to call later");
    return;
  }
  // A negative (or NaN) delay means no delay.
  if (!(delaySeconds > 0)) delaySeconds = 0;
  world().scheduler().schedule(id_, std::string(op), world().time() + delaySeconds);
}

void Component::cancelInvokes() {
  if (object_) world().scheduler().cancel(id_);
}

ObjectRef::ObjectRef(const GameObject* object) {
  if (object) id_ = object->slotId();
}

}  // namespace platform
