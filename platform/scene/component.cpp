/*
 * Carries out a component's requests through the store of the object it is attached to. Sequences
 * and delayed calls are handed to the engine's services under the component's slot id, which is
 * also the key for stopping them. world(), services() and storeLink() follow object_ unchecked, so
 * they need an attached component; the calls that start or stop work test object_ first.
 */
#include "platform/scene/component.h"

#include "platform/core/call_scheduler.h"
#include "platform/core/sequence_runner.h"
#include "platform/log/log.h"
#include "platform/scene/component_types.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"

namespace platform {

World& Component::world() const { return object_->world(); }
const Services& Component::services() const { return object_->world().services(); }
const StoreLink& Component::storeLink() const { return object_->world().link(); }

std::string_view Component::typeName() const {
  const ComponentTypes* types = object_ ? world().types() : nullptr;
  const std::string_view name = types ? types->nameOf(*this) : std::string_view();
  return name.empty() ? std::string_view("Component") : name;
}

// adoptComponent queues the start only of a component that is enabled after awake(), so one
// enabled later is queued here. Before awake() has run, only the flag changes.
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
  services().sequences().add(id_, std::move(sequence));
}

void Component::stopAllSequences() {
  if (object_) services().sequences().stopAll(id_);
}

void Component::invoke(std::string_view op, double delaySeconds) {
  if (life_.destroyed || !object_) return;
  const ComponentTypes* types = world().types();
  // The name is checked now, while the caller's mistake can still be logged against this object.
  if (!types || !types->hasOperation(*this, op)) {
    logError("\"" + object_->name() + "\": " + std::string(typeName()) + " has no operation \"" + std::string(op) +
             "\" to call later");
    return;
  }
  // A negative (or NaN) delay means no delay.
  if (!(delaySeconds > 0)) delaySeconds = 0;
  // The scheduler gets an absolute game time: a delay of 1.5 asked for at time 12 is due at 13.5.
  services().scheduler().schedule(id_, std::string(op), services().time() + delaySeconds);
}

void Component::cancelInvokes() {
  if (object_) services().scheduler().cancel(id_);
}

}  // namespace platform
