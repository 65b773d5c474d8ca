/*
 * Drives the loading screen frame by frame: update advances the fill, may request an interstitial
 * on the way, and calls goToNextScene once the bar is full. The route is the static SceneNumber,
 * which other scenes set and which outlives this component. Reads and writes of the fill go
 * through readFill and writeFill, so progress works with or without a bar.
 */
#include "flow/loading_scene.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "ads/mervane_ads.h"
#include "platform/log/log.h"
#include "platform/render/camera.h"
#include "platform/scene/world.h"

int LoadingScene::SceneNumber = 0;
int LoadingScene::loadNumber = 0;

namespace {

const char* const kGoogleInterstitialLog = ".....................Google Interstitial Showed.....................";
const char* const kVidoraInterstitialLog = ".....................Vidora Interstitial Showed.....................";

}  // namespace

float LoadingScene::readFill() {
  if (auto* bar = LoadingBar.get()) return bar->fillAmount();
  if (!reportedMissingBar_) {
    reportedMissingBar_ = true;
    platform::logError("\"" + gameObject().name() + "\": LoadingScene has no LoadingBar; filling without one");
  }
  return fallbackFill_;
}

void LoadingScene::writeFill(float fill) {
  // Without a bar this copy is what readFill returns; the clamp makes the last step land on
  // exactly 1, which ends the filling.
  fallbackFill_ = std::clamp(fill, 0.0f, 1.0f);
  if (auto* bar = LoadingBar.get()) bar->setFillAmount(fill);
}

void LoadingScene::start() {
  if (auto* cam = findMainCamera(world())) cam->setAspect(1.5f);
  writeFill(0);
  barFilled = false;
  // A rate, not a duration: 0.2 of the bar per second fills it in 5 seconds. Setting it here
  // overrides the value given by the content.
  LoadingTime = 0.2f;
  interstitialLoaded = false;
}

void LoadingScene::update() {
  // Read before this frame's step, so the frame that fills the bar still shows 100 and the next
  // scene is requested one update later.
  const float f = readFill();
  if (f < 1) {
    writeFill(f + LoadingTime * static_cast<float>(services().deltaTime()));
    if (readFill() * 100 >= 80 && !interstitialLoaded) {
      const int route = SceneNumber;
      const bool google = route == 1 || route == 3 || route == 5 || route == 7 || route == 9;
      if (google || route == 11) {
        platform::logInfo(google ? kGoogleInterstitialLog : kVidoraInterstitialLog);
        interstitialLoaded = true;
        if (auto* ads = MervaneAds::instance.get()) ads->Show_Interstatial();
      }
    }
  } else if (!barFilled) {
    // Set before the call so that later updates, which still find the bar full, do not load the
    // scene again.
    barFilled = true;
    goToNextScene();
  }
  // A whole number, no decimal point: 99.6 % shows as 100.
  if (auto* text = percentageText.get())
    text->setText(std::to_string(std::lround(static_cast<double>(readFill() * 100.0f))));
}

void LoadingScene::goToNextScene() {
  platform::logInfo(".....................Loading The Desired Scene.....................");
  ++loadNumber;
  switch (SceneNumber) {
    case 0:
      world().loadScene("mainScene");
      break;
    case 1:
    case 2:  // after a hand is chosen
      world().loadScene("decorationScene");
      break;
    case 4:  // the next customer chooses her hand
      world().loadScene("selectionScene");
      break;
    case 5:  // five nails done: the customer's thank-you treat
      world().loadScene("finalScene");
      break;
    default:
      break;  // a route nobody writes leads nowhere
  }
}
