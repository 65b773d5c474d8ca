/*
 * Sets the offer up one second after start; from then on each frame matches the button to video
 * readiness and polls the networks, and a finished video closes the dialog and fills the gauge.
 */
#include "ads/mervane_rewarded_canvas.h"

#include "platform/scene/game_object.h"
#include "platform/ui/button.h"

void Mervane_Rewarded_Canvas::start() { invoke("Initialize_Things", 1); }

void Mervane_Rewarded_Canvas::update() {
  // Until Initialize_Things has run, the button keeps whatever state it had.
  if (!is_initialzed) return;
  if (auto* button = gameObject().getComponent<platform::Button>()) button->interactable = is_Video_Loaded();
  pollOffer();
}

void Mervane_Rewarded_Canvas::clickOnAdButton() {
  if (auto* d = dialogues.get()) d->setActive(true);
}

void Mervane_Rewarded_Canvas::clickOnCRossButton() {
  if (auto* d = dialogues.get()) d->setActive(false);
}

void Mervane_Rewarded_Canvas::onVideoFinished() {
  if (auto* d = dialogues.get()) d->setActive(false);
  // The gauge keeps its fill within 0 to 1.
  if (auto* gauge = timeOfCustomer.get()) gauge->setFillAmount(gauge->fillAmount() + 0.3f);
}
