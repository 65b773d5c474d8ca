// Modal overlays own the pointer: nothing beneath one (a sprite button, a UI button, a collider's pointer
// hooks) hears a press, drag, release or tap while it is open, in the frame it opens or in the frame it
// closes; once it has closed, a fresh press reaches them again. Stacked overlays: only the top one's
// buttons click.
#include "platform/ui/modal_overlay.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/game_registry.h"
#include "interaction/pixkit_button.h"
#include "platform/engine/engine.h"
#include "platform/engine/platform_types.h"
#include "platform/input/input.h"
#include "platform/physics/box_collider.h"
#include "platform/render/camera.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "support/recording_component.h"

namespace {

using namespace platform;
using testsupport::addRecorder;
using testsupport::HookLog;

// 1200 x 800 view, 80 px a world unit, canvas units are pixels from the centre.
constexpr Vec2 kCentre{600, 400};
constexpr Vec2 kOnBeneath{680, 400};   // on what lies beneath, and on nothing of the overlay
constexpr Vec2 kOnCloseBtn{520, 400};  // on the overlay's close button, which lies over what is beneath too
constexpr Vec2 kOpenerAt{680, 400};    // the first overlay's opener button, over what is beneath

enum class Beneath { SpriteButton, UiButton, Collider };
enum class OverlayKind { PanelOnItsOwnCanvas, DimOnTheSameCanvas };

struct OverlayScene {
  HookLog hooks;
  Engine engine{EngineOptions{}};
  World& world = engine.world();
  GameObject* baseCanvas = nullptr;
  GameObject* overlay = nullptr;
  GameObject* firstOverlay = nullptr;  // a dialog under the tested overlay, whose button opens it

  OverlayScene(Beneath beneath, OverlayKind kind) {
    registerPlatformTypes();
    game::registerGameTypes();
    GameObject& cam = world.createObject("Main Camera");
    cam.setTag("MainCamera");
    cam.setLocalPosition({0, 0, -10});
    cam.addComponent<Camera>().setAspect(1.5f);
    addRecorder(world.createObject("Target"), "Target");
    baseCanvas = &canvas("base", 0);

    switch (beneath) {
      case Beneath::SpriteButton: {
        GameObject& b = world.createObject("beneath");
        b.addComponent<BoxCollider>().size = {4, 4};
        auto& pix = b.addComponent<PixkitButton>();
        pix.targetObject = world.find("Target");
        pix.targetScale = 1;
        pix.ActionDown = "mark";
        pix.ActionUp = "mark";
        break;
      }
      case Beneath::UiButton: {
        GameObject& b = uiObject("beneath", {0, 0}, {320, 320}, baseCanvas);
        b.addComponent<Image>();
        b.addComponent<Button>().addListener([this] { hooks.lines.push_back("Target.mark"); });
        break;
      }
      case Beneath::Collider: {
        GameObject& b = world.createObject("beneath");
        b.addComponent<BoxCollider>().size = {4, 4};
        addRecorder(b, "beneath");
        break;
      }
    }

    GameObject& first = uiObject("first", {0, 0}, {1200, 800}, &canvas("firstCanvas", 5));
    first.addComponent<ModalOverlay>();
    button("opener", {kOpenerAt.x - kCentre.x, 0}, first, [this] { overlay->setActive(true); });
    first.setActive(false);
    firstOverlay = &first;

    GameObject* parent = kind == OverlayKind::PanelOnItsOwnCanvas ? &canvas("overlayCanvas", 10) : baseCanvas;
    overlay = &uiObject("overlay", {0, 0}, {1200, 800}, parent);
    overlay->addComponent<ModalOverlay>();
    if (kind == OverlayKind::DimOnTheSameCanvas) uiObject("dim", {0, 0}, {1200, 800}, overlay).addComponent<Image>();
    button("closeBtn", {kOnCloseBtn.x - kCentre.x, 0}, *overlay, [this] { overlay->setActive(false); });
    overlay->setActive(false);
    frames(1);  // start hooks
  }

  GameObject& canvas(const char* name, int order) {
    GameObject& o = world.createObject(name);
    auto& c = o.addComponent<Canvas>();
    c.referenceResolution = {1200, 800};
    c.sortingOrder = order;
    return o;
  }
  GameObject& uiObject(const std::string& name, Vec2 at, Vec2 size, GameObject* parent) {
    GameObject& o = world.createObject(name, parent);
    o.setLocalPosition({at.x, at.y, 0});
    o.addComponent<RectTransform>().size = size;
    return o;
  }
  void button(const char* name, Vec2 at, GameObject& parent, std::function<void()> onClick) {
    GameObject& o = uiObject(name, at, {60, 60}, &parent);
    o.addComponent<Image>();
    o.addComponent<Button>().addListener(std::move(onClick));
  }

  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.runFrame(1.0 / 60);
  }
  void down(Vec2 p) {
    engine.input().queuePointerMove(p);
    engine.input().queuePointerButton(true);
    frames(1);
  }
  void move(Vec2 p) {
    engine.input().queuePointerMove(p);
    frames(1);
  }
  void up(Vec2 p) {
    engine.input().queuePointerMove(p);
    engine.input().queuePointerButton(false);
    frames(1);
  }
  void tapWithinAFrame(Vec2 p) {
    engine.input().queuePointerMove(p);
    engine.input().queuePointerButton(true);
    engine.input().queuePointerButton(false);
    frames(1);
  }

  // What reached the thing beneath: its calls and its collider's pointer hooks.
  std::vector<std::string> reached() const {
    std::vector<std::string> out;
    for (auto& l : hooks.lines)
      if (l == "Target.mark" || l.rfind("beneath.pointer", 0) == 0) out.push_back(l);
    return out;
  }
};

struct Gesture {
  const char* name;
  std::function<void(OverlayScene&)> play;
};

const std::vector<Gesture>& gestures() {
  static const std::vector<Gesture> all = {
      {"press while open",
       [](OverlayScene& s) {
         s.overlay->setActive(true);
         s.down(kOnBeneath);
         s.frames(3);
       }},
      {"drag while open",
       [](OverlayScene& s) {
         s.overlay->setActive(true);
         s.down(kOnBeneath);
         s.move({kOnBeneath.x + 30, 410});
         s.move({kCentre.x, 380});
         s.frames(2);
       }},
      {"release while open, of a press made while open",
       [](OverlayScene& s) {
         s.overlay->setActive(true);
         s.down(kOnBeneath);
         s.frames(2);
         s.up(kOnBeneath);
         s.frames(2);
       }},
      {"release after it closed, of a press made while open",
       [](OverlayScene& s) {
         s.overlay->setActive(true);
         s.down(kOnBeneath);
         s.frames(2);
         s.overlay->setActive(false);
         s.move(kCentre);
         s.up(kOnBeneath);
         s.frames(2);
       }},
      {"quick tap while open",
       [](OverlayScene& s) {
         s.overlay->setActive(true);
         s.tapWithinAFrame(kOnBeneath);
         s.down(kOnBeneath);
         s.up(kOnBeneath);
         s.frames(2);
       }},
      {"closing frame: the tap on its close button, which lies over what is beneath",
       [](OverlayScene& s) {
         s.overlay->setActive(true);
         s.down(kOnCloseBtn);
         s.up(kOnCloseBtn);
         EXPECT_FALSE(s.overlay->activeSelf()) << "the close button works";
         s.frames(2);
       }},
      {"closing frame: a tap within one frame on its close button",
       [](OverlayScene& s) {
         s.overlay->setActive(true);
         s.tapWithinAFrame(kOnCloseBtn);
         EXPECT_FALSE(s.overlay->activeSelf());
         s.frames(2);
       }},
      {"opening frame: opened by a click in the dialog under it, over what is beneath",
       [](OverlayScene& s) {
         s.firstOverlay->setActive(true);
         s.down(kOpenerAt);
         s.up(kOpenerAt);
         EXPECT_TRUE(s.overlay->activeSelf()) << "the opener works";
         s.frames(2);
         s.overlay->setActive(false);
         s.firstOverlay->setActive(false);
       }},
  };
  return all;
}

TEST(ModalOverlay, NothingBeneathHearsThePointer) {
  const std::vector<std::pair<const char*, Beneath>> beneath = {
      {"sprite button", Beneath::SpriteButton}, {"UI button", Beneath::UiButton}, {"collider", Beneath::Collider}};
  const std::vector<std::pair<const char*, OverlayKind>> kinds = {
      {"a panel on its own canvas that leaves the point bare", OverlayKind::PanelOnItsOwnCanvas},
      {"a dim on the same canvas", OverlayKind::DimOnTheSameCanvas}};
  for (auto& [kindName, kind] : kinds)
    for (auto& [beneathName, what] : beneath)
      for (auto& g : gestures()) {
        SCOPED_TRACE(std::string(kindName) + " over a " + beneathName + ": " + g.name);
        OverlayScene s(what, kind);
        g.play(s);
        EXPECT_EQ(s.reached(), std::vector<std::string>{});
        // Closed, it lets go once the press it had is over: a fresh tap reaches what is beneath (so the
        // scene could have leaked).
        s.overlay->setActive(false);
        s.firstOverlay->setActive(false);
        s.up(kOnBeneath);
        EXPECT_EQ(s.reached(), std::vector<std::string>{}) << "the release of a press it had";
        s.down(kOnBeneath);
        s.up(kOnBeneath);
        s.frames(2);
        EXPECT_FALSE(s.reached().empty());
      }
}

TEST(ModalOverlay, APressInProgressIsTakenWhenOneOpens) {
  // Begun on something beneath before the overlay opened: no drag while it is open and no release, click or
  // up action, even after it has closed again. The sprite button follows its press itself and lets go when
  // it sees the overlay took the press.
  for (Beneath what : {Beneath::UiButton, Beneath::Collider, Beneath::SpriteButton}) {
    SCOPED_TRACE(what == Beneath::UiButton ? "UI button" : what == Beneath::Collider ? "collider" : "sprite button");
    OverlayScene s(what, OverlayKind::PanelOnItsOwnCanvas);
    s.down(kOnBeneath);
    s.frames(2);
    const size_t before = s.reached().size();
    const size_t expected = what == Beneath::Collider ? 3u : what == Beneath::SpriteButton ? 1u : 0u;
    EXPECT_EQ(before, expected) << "what came before the overlay opened (a collider: the press and two drags; "
                                   "a sprite button: its down action)";
    s.overlay->setActive(true);
    s.frames(3);
    s.overlay->setActive(false);
    s.frames(1);
    s.up(kOnBeneath);
    s.frames(2);
    EXPECT_EQ(s.reached().size(), before);
  }
}

TEST(ModalOverlay, OnlyTheTopOverlaysButtonsClick) {
  OverlayScene s(Beneath::UiButton, OverlayKind::PanelOnItsOwnCanvas);
  s.firstOverlay->setActive(true);
  s.overlay->setActive(true);
  EXPECT_EQ(topModalOverlay(s.world, s.engine.input()), s.overlay);
  s.down(kOpenerAt);  // the first overlay's opener, under the top one
  s.up(kOpenerAt);
  s.down(kOnCloseBtn);
  s.up(kOnCloseBtn);
  EXPECT_FALSE(s.overlay->activeSelf()) << "the top one's button clicks";
  EXPECT_EQ(topModalOverlay(s.world, s.engine.input()), s.firstOverlay);
  s.down(kOpenerAt);
  s.up(kOpenerAt);
  EXPECT_TRUE(s.overlay->activeSelf()) << "now the first one is on top, and its opener works";
  EXPECT_EQ(s.reached(), std::vector<std::string>{});
  // A disabled marker is no overlay.
  s.overlay->getComponent<ModalOverlay>()->setEnabled(false);
  s.firstOverlay->setActive(false);
  EXPECT_EQ(topModalOverlay(s.world, s.engine.input()), nullptr);
  EXPECT_FALSE(s.engine.input().overlayOpen());
}

}  // namespace
