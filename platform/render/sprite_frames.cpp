/*
 * Looks up frames of a named collection and puts their sprites on the object's SpriteRenderer. The
 * collection is resolved anew on each call, so a changed name takes effect at the next one.
 */
#include "platform/render/sprite_frames.h"

#include <nlohmann/json.hpp>

#include "platform/content/assets.h"
#include "platform/log/log.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/world.h"

namespace platform {

const SpriteCollection* SpriteFrames::resolve() const {
  const SpriteCollection* c = services().assets().collection(collection);
  if (!c && !reported_) {
    // Set once and never reset, so a component logs a missing collection a single time.
    reported_ = true;
    logError("\"" + gameObject().name() + "\": no sprite collection named \"" + collection + "\"");
  }
  return c;
}

int SpriteFrames::frameId(const std::string& frameName) const {
  const SpriteCollection* c = resolve();
  return c ? c->frameId(frameName) : -1;
}

void SpriteFrames::showFrame(int id) {
  if (id < 0) return;
  const SpriteCollection* c = resolve();
  const SpriteCollection::Frame* frame = c ? c->frame(id) : nullptr;
  if (!frame) return;
  // Recorded even when the object has no SpriteRenderer to show it.
  current_ = id;
  if (auto* renderer = gameObject().getComponent<SpriteRenderer>()) renderer->sprite = frame->sprite;
}

void SpriteFrames::describeState(nlohmann::ordered_json& out) const {
  out["collection"] = collection;
  out["frame"] = current_;
}

}  // namespace platform
