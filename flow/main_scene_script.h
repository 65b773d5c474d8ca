// The main menu: asks once for consent, animates the menu into life, requests a banner, offers the store
// links, and starts the game through the loading screen. The links and the consent to ads are a grown-up's
// business: both wait behind the parental gate.
#pragma once

#include <string>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"

class ParentalGate;

class mainSceneScript : public platform::Component {
 public:
  platform::ObjectRef consentDialogue;
  platform::ObjectRef ads;
  // Links out of the game and the consent wait behind this gate; the addresses are https settings of the
  // menu's content.
  platform::ObjectRef parentalGate;
  std::string storePageUrl;
  std::string developerPageUrl;

  void start() override;
  platform::Sequence playGame();
  void clickOnAcceptButton();
  // The consent dialog's accept button: the gate first, then clickOnAcceptButton once a grown-up passes it.
  void acceptBtnFun();
  void clickOnLinkButton(std::string link);
  platform::Sequence playBtnFun();
  void rateUs();
  void moreFun();

  template <class B>
  static void describe(B& c) {
    c.field("consentDialogue", &mainSceneScript::consentDialogue).field("ads", &mainSceneScript::ads);
    c.field("parentalGate", &mainSceneScript::parentalGate);
    c.field("storePageUrl", &mainSceneScript::storePageUrl)
        .field("developerPageUrl", &mainSceneScript::developerPageUrl);
    c.op("playGame", &mainSceneScript::playGame).op("clickOnAcceptButton", &mainSceneScript::clickOnAcceptButton);
    c.op("acceptBtnFun", &mainSceneScript::acceptBtnFun);
    c.op("clickOnLinkButton", &mainSceneScript::clickOnLinkButton).op("playBtnFun", &mainSceneScript::playBtnFun);
    c.op("rateUs", &mainSceneScript::rateUs).op("moreFun", &mainSceneScript::moreFun);
  }

 private:
  platform::Sequence checkConsent();
  void playButtonSound();
  // The gate, or nullptr (with an error line): nothing it guards may happen without it.
  ParentalGate* gate();
  // Open the gate for a link; the link itself must be http(s) (https for the store settings).
  void openBehindGate(const std::string& link, bool httpsOnly);
};
