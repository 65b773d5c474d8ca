// A grown-ups' gate in front of links that leave the game: the adult holds a button for a few seconds while
// a bar fills. Letting go resets it; the close button dismisses it. Reading does not help a child through.
#pragma once

#include <string>

#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/handle.h"
#include "platform/ui/image.h"

class ParentalGate : public platform::Component {
 public:
  platform::ObjectRef holdButton;                  // UI object the adult holds
  platform::CompRef<platform::Image> progressBar;  // fills while held
  float holdSeconds = 3.0f;

  // Show the gate; the link opens only once an adult has passed it.
  void open(std::string url);
  // Dismiss the gate without opening anything.
  void close();
  void update() override;
  bool isOpen() const { return gameObject().activeSelf(); }

  template <class B>
  static void describe(B& c) {
    c.field("holdButton", &ParentalGate::holdButton).field("progressBar", &ParentalGate::progressBar);
    c.field("holdSeconds", &ParentalGate::holdSeconds);
    c.op("open", &ParentalGate::open).op("close", &ParentalGate::close);
  }

 private:
  std::string pendingUrl_;
  float held_ = 0;
  bool holding_ = false;
  bool pointerOnButton() const;
  void setProgress(float fraction);
};
