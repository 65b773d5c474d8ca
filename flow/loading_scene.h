// The loading screen: fills a bar in five seconds, asks for an interstitial at 80 % on some routes, then
// loads the scene that the route number names.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

class LoadingScene : public platform::Component {
 public:
  platform::CompRef<platform::Image> LoadingBar;
  float LoadingTime = 0;
  bool barFilled = false;
  platform::CompRef<platform::Text> percentageText;
  bool interstitialLoaded = false;
  static int SceneNumber;
  static int loadNumber;

  void start() override;
  void update() override;
  void goToNextScene();

  template <class B>
  static void describe(B& c) {
    c.field("LoadingBar", &LoadingScene::LoadingBar).field("LoadingTime", &LoadingScene::LoadingTime);
    c.field("percentageText", &LoadingScene::percentageText);
    c.op("goToNextScene", &LoadingScene::goToNextScene);
  }

 private:
  // The bar's fill when the content gave no bar, so the route still completes.
  float fallbackFill_ = 0;
  bool reportedMissingBar_ = false;
  float readFill();
  void writeFill(float fill);
};
