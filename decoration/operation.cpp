/*
 * Carries out the lookups, switches, sounds and tweens that a decoration operation asks for by
 * object name. Each helper resolves its target first and acts only on a non-null result, so a miss
 * costs one logged line and the operation carries on with its next step. The scene reference and
 * name given at construction supply the world, the tween service, the callout list and the error
 * prefix.
 */
#include "decoration/operation.h"

#include "decoration/decoration_scene_script.h"
#include "decoration/scene_names.h"
#include "interaction/pixkit_button.h"
#include "platform/log/log.h"
#include "platform/render/particle_system.h"
#include "platform/scene/world.h"

namespace decoration {

platform::World& Operation::world() const { return scene_.world(); }

platform::TweenService& Operation::tweens() const { return scene_.services().tweens(); }

void Operation::fail(const std::string& what) const { platform::logError(std::string(name_) + ": " + what); }

platform::GameObject* Operation::find(const char* objectName) const {
  platform::GameObject* o = world().find(objectName);
  if (!o) fail(std::string("no active object named \"") + objectName + "\"");
  return o;
}

// With the context "brush tip" the text reads "brushTip" (brush tip) has no SpriteRenderer; a null
// context drops the brackets.
void Operation::reportNoComponent(const platform::GameObject& o, const char* typeName, const char* context) const {
  std::string where = "\"" + o.name() + "\"";
  if (context) where += std::string(" (") + context + ")";
  fail(where + " has no " + typeName);
}

// A missing object gives one line, not two: find logs it, and component then returns null without
// logging.
void Operation::enableButton(const char* objectName) const { setEnabled<PixkitButton>(find(objectName), true); }

void Operation::disableButton(const char* objectName) const { setEnabled<PixkitButton>(find(objectName), false); }

void play(const platform::CompRef<platform::AudioSource>& source) {
  if (auto* s = source.get()) s->play();
}

// at counts from 1, so index 8 asks for element 9, and a list of eight logs that 9 selects no
// element.
void Operation::callout(int index) const {
  if (const auto* source = at(scene_.decorationSceneCallouts, index + 1, "decorationSceneCallouts")) play(*source);
}

void Operation::playParticles(const char* objectName) const {
  if (auto* p = component<platform::ParticleSystem>(find(objectName))) p->play();
}

void Operation::scale(const char* objectName, float to, float seconds, platform::Ease ease) const {
  if (auto* o = find(objectName)) tweens().scale(*o, to, to, seconds).ease(ease);
}

void Operation::moveTo(const char* objectName, platform::TweenTarget to, float seconds) const {
  if (auto* o = find(objectName)) tweens().start(*o, platform::TweenKind::Position, to, seconds);
}

void Operation::turnTo(const char* objectName, float angle, float seconds) const {
  if (auto* o = find(objectName)) tweens().rotateZ(*o, angle, seconds);
}

void Operation::raisePanel(const char* panel, platform::Ease ease) const {
  if (auto* o = find(panel)) tweens().moveLocalY(*o, kPanelRaisedY, kPanelTime).ease(ease);
}

void Operation::lowerPanel(const char* panel) const {
  if (auto* o = find(panel)) tweens().moveLocalY(*o, kPanelLoweredY, kPanelTime);
}

}  // namespace decoration
