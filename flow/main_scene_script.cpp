/*
 * Runs the main menu as a chain of timed sequences. start launches checkConsent, which goes
 * straight to playGame when consent is stored and otherwise shows the dialog; accepting it passes
 * the gate, stores the consent and then starts playGame. Outgoing links take a separate path
 * through openBehindGate, which checks the address before the gate opens. playBtnFun leaves the
 * menu by loading the loading screen and setting its route.
 */
#include "flow/main_scene_script.h"

#include "ads/mervane_ads.h"
#include "flow/loading_scene.h"
#include "flow/parental_gate.h"
#include "platform/audio/audio_source.h"
#include "platform/log/log.h"
#include "platform/os/url_opener.h"
#include "platform/render/camera.h"
#include "platform/scene/world.h"
#include "platform/settings/settings_store.h"
#include "platform/tween/tween_service.h"

using platform::Ease;
using platform::LoopType;

namespace {

const char* const kConsentKey = "Consent_Accepted";

// Returns nullptr after logging, and the callers skip that object, so one missing name does not
// stop the rest of the menu from animating.
platform::GameObject* findAnimated(platform::World& world, const char* name) {
  platform::GameObject* o = world.find(name);
  if (!o) platform::logError(std::string("main menu: no object named \"") + name + "\" to animate");
  return o;
}

}  // namespace

void mainSceneScript::start() { startSequence(checkConsent()); }

platform::Sequence mainSceneScript::checkConsent() {
  if (auto* cam = findMainCamera(world())) cam->setAspect(1.5f);
  co_await platform::WaitSeconds{0.3};
  if (services().settings().getInt(kConsentKey, 0) != 0) {
    startSequence(playGame());
  } else if (auto* dialog = consentDialogue.get()) {
    dialog->setActive(true);
  } else {
    platform::logError("main menu: no consent dialog to show");
  }
}

void mainSceneScript::playButtonSound() {
  platform::GameObject* o = world().find("playBtnSound");
  auto* source = o ? o->getComponent<platform::AudioSource>() : nullptr;
  if (source)
    source->play();
  else
    platform::logError("main menu: no audio source on \"playBtnSound\"");
}

void mainSceneScript::clickOnAcceptButton() {
  playButtonSound();
  // Stored before the menu starts, so the next visit finds it in checkConsent and skips the
  // dialog.
  services().settings().setInt(kConsentKey, 1);
  if (auto* dialog = consentDialogue.get()) dialog->setActive(false);
  startSequence(playGame());
}

platform::Sequence mainSceneScript::playGame() {
  auto& tweens = services().tweens();
  // Both checkConsent and clickOnAcceptButton get here with consent already stored, so the ads
  // object is not switched on before that.
  if (auto* adObject = ads.get()) adObject->setActive(true);
  if (auto* o = findAnimated(world(), "tail")) tweens.rotateZ(*o, 0, 1).ease(Ease::Linear).loop(LoopType::PingPong);
  if (auto* o = findAnimated(world(), "brush"))
    tweens.rotateZ(*o, -3.71f, 1).ease(Ease::Linear).loop(LoopType::PingPong);
  if (auto* o = findAnimated(world(), "title"))
    tweens.rotateZ(*o, 1.63f, 1).ease(Ease::Linear).loop(LoopType::PingPong);
  co_await platform::WaitSeconds{0.3};

  if (auto* o = findAnimated(world(), "playBtn"))
    tweens.scale(*o, 1.71f, 1.71f, 0).speed(0.8f).ease(Ease::OutElastic).loop(LoopType::PingPong);
  co_await platform::WaitSeconds{0.5};

  for (const char* name : {"moreFun", "rateUs"})
    if (auto* o = findAnimated(world(), name))
      tweens.scale(*o, 0.78f, 0.78f, 0).speed(0.5f).ease(Ease::OutElastic).loop(LoopType::None);
  co_await platform::WaitSeconds{1.0};

  // Replaces the pop-in that may still run: from here both pulse between their scale now and 0.9.
  for (const char* name : {"moreFun", "rateUs"})
    if (auto* o = findAnimated(world(), name))
      tweens.scale(*o, 0.9f, 0.9f, 0.5f).ease(Ease::Linear).loop(LoopType::PingPong);
  co_await platform::WaitSeconds{2.0};

  // The waits above add up to 0.3 + 0.5 + 1.0 + 2.0 = 3.8 seconds before the banner is requested.
  if (auto* facade = MervaneAds::instance.get()) facade->ShowBanner(MervaneAds::TopLeft);
}

ParentalGate* mainSceneScript::gate() {
  platform::GameObject* gateObject = parentalGate.get();
  auto* g = gateObject ? gateObject->getComponent<ParentalGate>() : nullptr;
  if (!g) platform::logError("main menu: no parental gate; what it guards stays shut");
  return g;
}

void mainSceneScript::acceptBtnFun() {
  if (ParentalGate* g = gate()) {
    // The answer may come much later, so the menu is looked up again when the gate is passed
    // rather than captured as a raw pointer.
    const platform::CompRef<mainSceneScript> self(this);
    g->open([self] {
      if (auto* menu = self.get()) menu->clickOnAcceptButton();
    });
  }
}

void mainSceneScript::openBehindGate(const std::string& link, bool httpsOnly) {
  // Checked before the gate opens, so nobody solves the number for an address that would be
  // refused anyway.
  if (!platform::isAllowedUrl(link, httpsOnly)) {
    platform::logError("main menu: refusing to open \"" + link + "\": " +
                       (httpsOnly ? "only https addresses are allowed" : "only http(s) addresses are allowed"));
    return;
  }
  // The link is captured by value: the callback runs after this method has returned and its
  // reference parameter may be gone.
  if (ParentalGate* g = gate()) g->open([link] { platform::openUrl(link); });
}

// Accepts plain http as well as https, unlike rateUs and moreFun, which insist on https.
void mainSceneScript::clickOnLinkButton(std::string link) {
  playButtonSound();
  openBehindGate(link, false);
}

platform::Sequence mainSceneScript::playBtnFun() {
  playButtonSound();
  if (auto* facade = MervaneAds::instance.get()) facade->Hide_Banner();
  co_await platform::WaitSeconds{0.3};
  world().loadScene("LoadingScene");
  // Route 1 leads to decorationScene, with an interstitial request at 80 %. The loading screen
  // reads the route in its update, not in its start.
  LoadingScene::SceneNumber = 1;
}

void mainSceneScript::rateUs() { openBehindGate(storePageUrl, true); }

void mainSceneScript::moreFun() { openBehindGate(developerPageUrl, true); }
