// The grown-ups corner of the main menu: a small button that opens the parental gate, and behind it a
// panel (a modal overlay) with three big switches, music, sounds and the camera background. A switch acts
// at once and is kept in the settings store (see grown_ups_settings.h) for every later scene and run.
#pragma once

#include "platform/audio/audio_source.h"
#include "platform/content/assets.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/ui/image.h"

class grownUpsCornerScript : public platform::Component {
 public:
  platform::ObjectRef parentalGate;
  platform::ObjectRef panel;  // inactive until a grown-up passes the gate
  platform::CompRef<platform::Image> musicSwitch;
  platform::CompRef<platform::Image> soundsSwitch;
  platform::CompRef<platform::Image> cameraSwitch;
  platform::SpriteRef switchOnSprite;
  platform::SpriteRef switchOffSprite;
  platform::CompRef<platform::AudioSource> switchSound;  // optional

  void awake() override;
  void describeState(nlohmann::ordered_json& out) const override;

  // The corner's button: the gate, then the panel once a grown-up passes it.
  void openCorner();
  void closeCorner();
  // The switches; each does nothing unless the panel is open.
  void toggleMusic();
  void toggleSounds();
  void toggleCamera();

  bool isPanelOpen() const;

  template <class B>
  static void describe(B& c) {
    c.field("parentalGate", &grownUpsCornerScript::parentalGate).field("panel", &grownUpsCornerScript::panel);
    c.field("musicSwitch", &grownUpsCornerScript::musicSwitch);
    c.field("soundsSwitch", &grownUpsCornerScript::soundsSwitch);
    c.field("cameraSwitch", &grownUpsCornerScript::cameraSwitch);
    c.field("switchOnSprite", &grownUpsCornerScript::switchOnSprite);
    c.field("switchOffSprite", &grownUpsCornerScript::switchOffSprite);
    c.field("switchSound", &grownUpsCornerScript::switchSound);
    c.op("openCorner", &grownUpsCornerScript::openCorner).op("closeCorner", &grownUpsCornerScript::closeCorner);
    c.op("toggleMusic", &grownUpsCornerScript::toggleMusic).op("toggleSounds", &grownUpsCornerScript::toggleSounds);
    c.op("toggleCamera", &grownUpsCornerScript::toggleCamera);
  }

 private:
  void showPanel();
  void toggle(const char* key, bool wasOn);
  void showSwitches();
};
