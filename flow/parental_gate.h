// A grown-ups' gate in front of what only an adult should do (links out of the game, the consent to ads):
// a number from ten to ninety-nine written in words ("forty-seven") and a keypad of digits. Typing the
// number closes the gate and runs what it guards; a wrong number brings a new one, and the third wrong
// answer closes the gate. The close button, a cross, dismisses it. A child who cannot read yet has one
// chance in ninety a try. The gate is a modal overlay: nothing under it hears the pointer while it is open.
//
// The numbers come from a generator seeded with the game time at which the gate opens: real frame times
// in a window, fixed steps in a headless run, so that the same script meets the same numbers. `print
// parentalGate` shows the number.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/handle.h"
#include "platform/ui/text.h"

class ParentalGate : public platform::Component {
 public:
  platform::CompRef<platform::Text> numberText;                // the number in words
  std::vector<platform::CompRef<platform::Text>> answerTexts;  // the digits typed so far, one each
  platform::ObjectRef card;                                    // wobbles at a wrong answer
  platform::CompRef<platform::AudioSource> keySound;           // clicks at every key (optional)

  static constexpr int kWrongAnswersAllowed = 3;

  // Show the gate with a new number; `onPass` runs once, after the gate has closed, when an adult types it.
  // Opening it again while it is open puts the new action in place of the old one.
  void open(std::function<void()> onPass);
  // Dismiss the gate; what it guards does not run.
  void close();
  // A key of the keypad: a digit 0 to 9.
  void pressKey(int digit);

  bool isOpen() const { return gameObject().activeSelf(); }
  int number() const { return number_; }
  int wrongAnswers() const { return wrong_; }
  const std::string& typed() const { return typed_; }
  // "ten" ... "ninety-nine"; empty outside 10 to 99.
  static std::string numberInWords(int n);

  void describeState(nlohmann::ordered_json& out) const override;

  template <class B>
  static void describe(B& c) {
    c.field("numberText", &ParentalGate::numberText).field("answerTexts", &ParentalGate::answerTexts);
    c.field("card", &ParentalGate::card).field("keySound", &ParentalGate::keySound);
    c.op("close", &ParentalGate::close).op("pressKey", &ParentalGate::pressKey);
  }

 private:
  void newNumber();
  void showTyped();
  platform::Sequence wobble();
  void settleCard();

  std::function<void()> onPass_;
  uint64_t seed_ = 0;
  int number_ = 0;
  int wrong_ = 0;
  std::string typed_;
  bool cardRestKnown_ = false;
  platform::Vec3 cardRest_;
};
