/*
 * Runs a settings panel that opens only after the parental gate is passed. openCorner hands the
 * gate a callback, the callback shows the panel, and each switch then goes through the shared
 * toggle. The settings store is the one source of truth: no on/off state is held here, and
 * showSwitches redraws the sprites from the store whenever something may have changed.
 */
#include "flow/grown_ups_corner.h"

#include <nlohmann/json.hpp>

#include "flow/grown_ups_settings.h"
#include "flow/parental_gate.h"
#include "platform/audio/audio.h"
#include "platform/log/log.h"
#include "platform/scene/game_object.h"
#include "platform/settings/settings_store.h"

void grownUpsCornerScript::awake() {
  if (auto* p = panel.get()) p->setActive(false);
  showSwitches();
}

void grownUpsCornerScript::describeState(nlohmann::ordered_json& out) const {
  out["panelOpen"] = isPanelOpen();
  out["music"] = grownups::musicOn(services().settings());
  out["sounds"] = grownups::soundsOn(services().settings());
  out["camera"] = grownups::cameraOn(services().settings());
}

bool grownUpsCornerScript::isPanelOpen() const {
  const platform::GameObject* p = panel.get();
  // A panel that is active itself but sits under an inactive parent counts as closed, and the
  // switches then do nothing.
  return p && p->activeInHierarchy();
}

void grownUpsCornerScript::openCorner() {
  platform::GameObject* gateObject = parentalGate.get();
  auto* gate = gateObject ? gateObject->getComponent<ParentalGate>() : nullptr;
  if (!gate) {
    platform::logError("grown-ups corner: no parental gate; the corner stays shut");
    return;
  }
  // The gate keeps this callback until the right number is typed, so the corner is looked up again
  // at that moment instead of being held as a raw pointer.
  const platform::CompRef<grownUpsCornerScript> self(this);
  gate->open([self] {
    if (auto* corner = self.get()) corner->showPanel();
  });
}

void grownUpsCornerScript::showPanel() {
  platform::GameObject* p = panel.get();
  if (!p) {
    platform::logError("grown-ups corner: no panel to show");
    return;
  }
  showSwitches();
  p->setActive(true);
}

void grownUpsCornerScript::closeCorner() {
  if (auto* p = panel.get()) p->setActive(false);
}

void grownUpsCornerScript::toggleMusic() { toggle(grownups::kMusicOn, grownups::musicOn(services().settings())); }
void grownUpsCornerScript::toggleSounds() { toggle(grownups::kSoundsOn, grownups::soundsOn(services().settings())); }
void grownUpsCornerScript::toggleCamera() { toggle(grownups::kCameraOn, grownups::cameraOn(services().settings())); }

void grownUpsCornerScript::toggle(const char* key, bool wasOn) {
  // The switches are a grown-up's: only on the panel behind the gate.
  if (!isPanelOpen()) return;
  platform::SettingsStore& settings = services().settings();
  // A stored value other than 0 reads as on, so 1 flips to 0, and a key not stored yet flips from
  // its default: the camera goes from off to 1.
  settings.setInt(key, wasOn ? 0 : 1);
  // Runs for the camera switch too, which merely hands the audio service the same two values
  // again.
  grownups::applySoundSwitches(settings, services().audio());
  showSwitches();
  if (auto* sound = switchSound.get()) sound->play();
}

void grownUpsCornerScript::showSwitches() {
  const platform::SettingsStore& settings = services().settings();
  const std::pair<platform::Image*, bool> switches[] = {{musicSwitch.get(), grownups::musicOn(settings)},
                                                        {soundsSwitch.get(), grownups::soundsOn(settings)},
                                                        {cameraSwitch.get(), grownups::cameraOn(settings)}};
  for (const auto& [image, on] : switches)
    if (image) image->sprite = on ? switchOnSprite : switchOffSprite;
}
