/*
 * Guards an action behind a two-digit number shown in words that must be typed as digits. open
 * stores the action and draws a number; pressKey collects two digits, then either closes the gate
 * and runs the action, or draws a new number and shakes the card. Too many wrong answers close the
 * gate without running it. The action, the typed digits and the wrong count belong to one opening,
 * so open and close reset them between them.
 */
#include "flow/parental_gate.h"

#include <bit>
#include <nlohmann/json.hpp>

#include "platform/log/log.h"

namespace {

// SplitMix64: small, and the same numbers on every platform for the same seed.
uint64_t nextRandom(uint64_t& state) {
  uint64_t z = (state += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// Sideways offsets of the card, one every kWobbleStep seconds: a short "no" shake.
constexpr float kWobble[] = {-22, 20, -16, 12, -6, 0};
constexpr double kWobbleStep = 0.04;

}  // namespace

std::string ParentalGate::numberInWords(int n) {
  static const char* const kUnder20[] = {"ten",     "eleven",  "twelve",    "thirteen", "fourteen",
                                         "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
  static const char* const kTens[] = {"twenty", "thirty", "forty", "fifty", "sixty", "seventy", "eighty", "ninety"};
  static const char* const kUnits[] = {"", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine"};
  // The tables start at 10 and 20, hence the offsets below: 42 takes kTens[4 - 2], "forty", and
  // adds "-two", while 40 stays "forty".
  if (n < 10 || n > 99) return {};
  if (n < 20) return kUnder20[n - 10];
  std::string words = kTens[n / 10 - 2];
  if (n % 10 != 0) words += std::string("-") + kUnits[n % 10];
  return words;
}

void ParentalGate::open(std::function<void()> onPass) {
  onPass_ = std::move(onPass);
  wrong_ = 0;
  // Mixed with the moment it opens, so that no two runs of a real game share their numbers.
  seed_ ^= std::bit_cast<uint64_t>(services().time());
  newNumber();
  gameObject().setActive(true);
}

void ParentalGate::close() {
  onPass_ = nullptr;
  typed_.clear();
  showTyped();
  // Stopping a wobble midway leaves the card off centre, so settleCard has to follow.
  stopAllSequences();
  settleCard();
  gameObject().setActive(false);
}

void ParentalGate::newNumber() {
  const int previous = number_;
  do {
    // The remainder is 0 to 89, giving 10 to 99: two digits each time, as pressKey and
    // numberInWords need. The loop redraws a repeat of the previous number.
    number_ = 10 + static_cast<int>(nextRandom(seed_) % 90);
  } while (number_ == previous);
  typed_.clear();
  if (auto* text = numberText.get()) text->setText(numberInWords(number_));
  showTyped();
}

void ParentalGate::showTyped() {
  for (size_t i = 0; i < answerTexts.size(); ++i)
    if (auto* text = answerTexts[i].get()) text->setText(i < typed_.size() ? std::string(1, typed_[i]) : "");
}

void ParentalGate::pressKey(int digit) {
  if (digit < 0 || digit > 9) {
    platform::logError("parental gate: pressKey(" + std::to_string(digit) + ") is not a digit");
    return;
  }
  if (!isOpen()) return;
  if (auto* sound = keySound.get()) sound->play();
  typed_ += static_cast<char>('0' + digit);
  showTyped();
  if (typed_.size() < 2) return;

  // Exactly two digits are here, since either outcome clears typed_. "07" parses as 7 and cannot
  // match.
  if (std::stoi(typed_) == number_) {
    // Closed first: what the gate guards may open it again, or leave the scene.
    std::function<void()> action = std::move(onPass_);
    // close empties onPass_, which is why the action was moved out first.
    close();
    if (action) action();
    return;
  }
  if (++wrong_ >= kWrongAnswersAllowed) {
    close();
    return;
  }
  newNumber();
  // Ends a shake still running, so that two sequences do not move the card at once.
  stopAllSequences();
  startSequence(wobble());
}

void ParentalGate::settleCard() {
  if (auto* o = card.get(); o && cardRestKnown_) o->setLocalPosition(cardRest_);
}

platform::Sequence ParentalGate::wobble() {
  platform::GameObject* o = card.get();
  if (!o) co_return;
  // The rest position is taken once only; a wobble restarted mid-shake would otherwise record a
  // shifted card as its resting place.
  if (!cardRestKnown_) {
    cardRest_ = o->localPosition();
    cardRestKnown_ = true;
  }
  for (float dx : kWobble) {
    if (auto* c = card.get()) c->setLocalPosition({cardRest_.x + dx, cardRest_.y, cardRest_.z});
    co_await platform::WaitSeconds{kWobbleStep};
  }
  settleCard();
}

void ParentalGate::describeState(nlohmann::ordered_json& out) const {
  out["number"] = number_;
  out["typed"] = typed_;
  out["wrongAnswers"] = wrong_;
}
