// The customer's thank-you treat: the scene opens with a happy chime and its two ways out pop in, home to
// the main menu (route 0) and the next customer's hand choice (route 4). The bites are the treat's own.
#pragma once

#include "platform/audio/audio_source.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

class treatSceneScript : public platform::Component {
 public:
  platform::CompRef<platform::AudioSource> thankYouSound;
  platform::CompRef<platform::AudioSource> clickSound;
  platform::ObjectRef homeButton;
  platform::ObjectRef nextCustomerButton;
  // The scale the two buttons pop in to.
  float buttonScale = 1.0f;

  void start() override;
  platform::Sequence goHome();
  platform::Sequence nextCustomer();

  template <class B>
  static void describe(B& c) {
    c.field("thankYouSound", &treatSceneScript::thankYouSound).field("clickSound", &treatSceneScript::clickSound);
    c.field("homeButton", &treatSceneScript::homeButton);
    c.field("nextCustomerButton", &treatSceneScript::nextCustomerButton);
    c.field("buttonScale", &treatSceneScript::buttonScale);
    c.op("goHome", &treatSceneScript::goHome).op("nextCustomer", &treatSceneScript::nextCustomer);
  }

 private:
  platform::Sequence popIn();
  platform::Sequence leave(int route);
};
