/*
 * Runs a two-page picker from its opening to the choice. The opening sequence slides the two page
 * buttons in, and both page handlers go through showPage, which plays the effects, tweens the two
 * pages and swaps which page button works. The page buttons and the sparkles are found by name at
 * each use, and a missing one costs an error line while the other steps still run. A choice is
 * written to GameManager, and the loading scene takes over from there.
 */
#include "flow/selection_scene_script.h"

#include <string>

#include "flow/game_manager.h"
#include "flow/loading_scene.h"
#include "platform/log/log.h"
#include "platform/render/camera.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/world.h"
#include "platform/tween/tween_service.h"

using platform::Ease;

namespace {

constexpr const char* kNextBtn = "next";
constexpr const char* kBackBtn = "back";
constexpr const char* kSparkles = "afterDryer_P";
// World x of the page shown, and of page 0 and page 1 while the other one is shown.
constexpr float kShownX = -0.36f;
constexpr float kPage0AwayX = -6.64f;
constexpr float kPage1AwayX = 6.64f;
constexpr float kPageTime = 0.5f;
constexpr float kNextBtnX = 3.67f;
constexpr float kBackBtnX = -3.67f;
constexpr int kRouteAfterChoice = 2;

// The sprite button of a page button (the interaction layer's PixkitButton, found by its type name).
platform::Component* spriteButtonOf(const platform::GameObject& o) {
  // Destroyed components can still be in the list, so they are skipped; the first live match wins
  // and null means there is none.
  for (const auto& c : o.components())
    if (!c->isDestroyed() && c->typeName() == "PixkitButton") return c.get();
  return nullptr;
}

}  // namespace

void selectionSceneScript::start() { startSequence(openingAnimation()); }

platform::Sequence selectionSceneScript::openingAnimation() {
  if (auto* cam = findMainCamera(world())) cam->setAspect(1.5f);
  co_await platform::WaitSeconds{1.0};
  auto& tweens = services().tweens();
  if (auto* next = findNamed(kNextBtn, "selectionSceneScript (opening)"))
    tweens.moveX(*next, kNextBtnX, 1.0f).ease(Ease::OutElastic);
  if (auto* back = findNamed(kBackBtn, "selectionSceneScript (opening)"))
    tweens.moveX(*back, kBackBtnX, 1.0f).ease(Ease::OutElastic);
  // Set once the slides have been started, not when they end, and also when a button was not
  // found.
  flag = true;
}

platform::GameObject* selectionSceneScript::findNamed(const char* name, const char* op) {
  platform::GameObject* o = world().find(name);
  if (!o) platform::logError(std::string(op) + ": no active object named \"" + name + "\"");
  return o;
}

void selectionSceneScript::setButton(const char* name, bool on, const char* op) {
  platform::GameObject* o = findNamed(name, op);
  if (!o) return;
  auto* sprite = o->getComponent<platform::SpriteRenderer>();
  platform::Component* button = spriteButtonOf(*o);
  // Both parts are checked before either is changed, so a button is not left dimmed but still
  // working.
  if (!sprite || !button) {
    platform::logError(std::string(op) + ": \"" + name + "\" needs a SpriteRenderer and a PixkitButton");
    return;
  }
  // Off: dimmed first, then switched off; on: opaque first, then switched on.
  if (!on) button->setEnabled(false);
  // The whole colour is replaced, so a tint set elsewhere turns white; only the alpha tells the
  // two states apart.
  sprite->color = platform::Color{1, 1, 1, on ? 1.0f : 0.5f};
  if (on) button->setEnabled(true);
}

// The index `shown` picks the page that moves to kShownX; `otherX` goes to whichever page is left.
// For example, nextBtnFun passes 1 and -6.64, so page 1 comes to -0.36 and page 0 goes to -6.64.
void selectionSceneScript::showPage(size_t shown, float otherX, const char* offButton, const char* onButton,
                                    const char* op) {
  if (auto* sparkles = findNamed(kSparkles, op)) {
    if (auto* ps = sparkles->getComponent<platform::ParticleSystem>())
      ps->play();
    else
      platform::logError(std::string(op) + ": \"" + kSparkles + "\" has no ParticleSystem");
  }
  if (auto* sound = scrollingSound.get()) sound->play();

  if (myButtons.size() < 2) {
    platform::logError(std::string(op) + ": myButtons needs two pages (it has " + std::to_string(myButtons.size()) +
                       ")");
  } else {
    for (size_t i = 0; i < 2; ++i) {
      if (platform::GameObject* page = myButtons[i].get())
        services().tweens().moveX(*page, i == shown ? kShownX : otherX, kPageTime).ease(Ease::OutElastic);
      else
        platform::logError(std::string(op) + ": myButtons[" + std::to_string(i) + "] is empty");
    }
  }
  setButton(offButton, false, op);
  setButton(onButton, true, op);
}

void selectionSceneScript::nextBtnFun() { showPage(1, kPage0AwayX, kNextBtn, kBackBtn, "nextBtnFun"); }

void selectionSceneScript::backBtnFun() { showPage(0, kPage1AwayX, kBackBtn, kNextBtn, "backBtnFun"); }

void selectionSceneScript::selectionBtnsFun(int selection) {
  GameManager::Instance().handSelection = selection;
  world().loadScene("LoadingScene");
  if (auto* sound = clickSound.get()) sound->play();
  // Written after the load request, so this order relies on loadScene returning before the loading
  // scene reads the route.
  LoadingScene::SceneNumber = kRouteAfterChoice;
}
