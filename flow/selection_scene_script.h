// The hand selection screen: two pages of hand buttons, scrolled with "next" and "back"; pressing a hand
// stores its number in the game state and leaves through the loading screen with route 2.
#pragma once

#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

class selectionSceneScript : public platform::Component {
 public:
  std::vector<platform::ObjectRef> myButtons;
  platform::CompRef<platform::AudioSource> scrollingSound;
  platform::CompRef<platform::AudioSource> clickSound;

 private:
  bool flag = false;

 public:
  void start() override;
  platform::Sequence openingAnimation();
  void nextBtnFun();
  void backBtnFun();
  void selectionBtnsFun(int selection);

  // Whether the opening animation has been started, for tests.
  bool opened() const { return flag; }

  template <class B>
  static void describe(B& c) {
    c.field("myButtons", &selectionSceneScript::myButtons);
    c.field("scrollingSound", &selectionSceneScript::scrollingSound)
        .field("clickSound", &selectionSceneScript::clickSound);
    c.op("nextBtnFun", &selectionSceneScript::nextBtnFun).op("backBtnFun", &selectionSceneScript::backBtnFun);
    c.op("selectionBtnsFun", &selectionSceneScript::selectionBtnsFun);
  }

 private:
  // Page `shown` to the middle, the other out to `otherX`; then the page buttons swap their states.
  void showPage(size_t shown, float otherX, const char* offButton, const char* onButton, const char* op);
  platform::GameObject* findNamed(const char* name, const char* op);
  void setButton(const char* name, bool on, const char* op);
};
