// Canvas drawing on SDL's software renderer: images, fill, raw pixels, text, button tint and the order of
// graphics and canvases.
#include "platform/ui/ui_painter.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/render/camera.h"
#include "platform/render/screenshot.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_textures.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "support/canvas_view_fixture.h"
#include "support/fake_camera.h"
#include "support/log_capture.h"
#include "support/program_runner.h"

namespace {

using namespace platform;

using testsupport::CanvasView;
using testsupport::near;
using testsupport::Rgb;

// Draws small scenes through the CanvasView fixture and reads pixels back to compare them with
// expected colours. Probe positions count from the canvas centre with y upwards, and a change to a
// component shows in the probes after the next draw. Several tests change one object step by step,
// so the order of their steps matters. Colours are compared with a tolerance, which is widened
// where scaling or glyph edges blend them.
constexpr Rgb kBackground{0, 0, 0};
constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kGreen{0, 255, 0};

// The image spans x = -50 to 50, so an amount of 0.25 shows it up to x = -25: the probe at -30 is
// red and the one at -20 is background. At 0.5 the probe at -5 tells cropping from squeezing,
// since squeezed art would already be green there. NaN must be stored as 0, which a clamp made of
// plain comparisons may not give, as comparisons with NaN are false.
TEST_F(CanvasView, FillAmountIsClampedAndCropsTheArtFromTheRight) {
  struct Case {
    float set, stored;
    std::vector<std::pair<float, Rgb>> probes;  // x across the 100-wide image at y = 0
  };
  const std::vector<Case> cases = {
      {1.7f, 1, {{-45, kRed}, {10, kGreen}, {45, kGreen}}},
      {0.5f, 0.5f, {{-45, kRed}, {-5, kRed}, {5, kBackground}, {45, kBackground}}},
      {0.25f, 0.25f, {{-30, kRed}, {-20, kBackground}}},
      {-1, 0, {{-45, kBackground}, {0, kBackground}}},
      {NAN, 0, {{-45, kBackground}}},
  };
  GameObject& o = uiObject("bar", {0, 0}, {100, 100});
  auto& image = o.addComponent<Image>();
  image.sprite = engine.assets().sprite("halves");
  image.filled = true;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.set);
    image.setFillAmount(c.set);
    EXPECT_EQ(image.fillAmount(), c.stored);
    draw();
    // Cropped, not squeezed: the left half of the art stays red however little is shown.
    for (auto [x, want] : c.probes) EXPECT_TRUE(near(at(x, 0), want)) << "x = " << x;
  }
  // The last case left the amount at 0, so green at x = 45 proves that the stored amount no longer
  // has a say.
  image.filled = false;
  draw();
  EXPECT_TRUE(near(at(45, 0), kGreen)) << "an unfilled image ignores the amount";
}

TEST_F(CanvasView, ImagesWithoutSpritesArePlainColourAndPreserveAspectFits) {
  GameObject& plain = uiObject("plain", {-80, 0}, {40, 100});
  plain.addComponent<Image>().color = {0, 1, 0, 1};
  GameObject& fitted = uiObject("fitted", {60, 0}, {160, 80});
  auto& image = fitted.addComponent<Image>();
  image.sprite = engine.assets().sprite("square");
  image.color = {1, 0, 0, 1};
  image.preserveAspect = true;
  draw();
  // The plain image is 100 high around y = 0, so its top edge is at 50, between these two probes.
  EXPECT_TRUE(near(at(-80, 45), kGreen));
  EXPECT_TRUE(near(at(-80, 55), kBackground));
  // The square art fits as 80 x 80 in the middle of the 160 x 80 rectangle.
  EXPECT_TRUE(near(at(60 - 35, 0), kRed));
  EXPECT_TRUE(near(at(60 + 35, 0), kRed));
  // The fitted square spans x = 20 to 100, so 15 and 105 are inside the 160-wide rectangle but
  // outside the art, and must stay unpainted.
  EXPECT_TRUE(near(at(60 - 45, 0), kBackground));
  EXPECT_TRUE(near(at(60 + 45, 0), kBackground));
}

TEST_F(CanvasView, HierarchyOrderAndCanvasOrderDecideWhatIsOnTop) {
  GameObject& parent = uiObject("parent", {0, 0}, {100, 100});
  parent.addComponent<Image>().color = {1, 0, 0, 1};
  GameObject& child = uiObject("child", {0, 0}, {50, 50}, &parent);
  child.addComponent<Image>().color = {0, 1, 0, 1};
  draw();
  EXPECT_TRUE(near(at(0, 0), kGreen)) << "children draw over their parent";
  // The child reaches x = 25 and the parent x = 50, so the parent is still visible at 40.
  EXPECT_TRUE(near(at(40, 0), kRed));

  GameObject& other = world.createObject("Other Canvas");
  auto& canvas = other.addComponent<Canvas>();
  canvas.referenceResolution = {kW, kH};
  // This canvas is created last, so drawing in order of creation would put it on top; the negative
  // order must win over that.
  canvas.sortingOrder = -1;
  uiObject("cover", {0, 0}, {300, 200}, &other).addComponent<Image>().color = {0, 0, 1, 1};
  draw();
  EXPECT_TRUE(near(at(0, 0), kGreen)) << "a canvas of lower order is below";
  // This point is outside the 100 x 100 parent, which shows that the lower canvas is drawn and not
  // merely skipped.
  EXPECT_TRUE(near(at(140, 90), {0, 0, 255}));
  canvas.sortingOrder = 1;
  draw();
  EXPECT_TRUE(near(at(0, 0), {0, 0, 255}));
  other.setActive(false);
  draw();
  EXPECT_TRUE(near(at(0, 0), kGreen));
}

TEST_F(CanvasView, RawImageShowsItsPixelsThroughTheUvRect) {
  testsupport::LogCapture log;
  GameObject& o = uiObject("photo", {0, 0}, {100, 100});
  auto& raw = o.addComponent<RawImage>();
  // Rows from the top: red, green / blue, white.
  raw.setPixels(2, 2, {0xff0000ffu, 0x00ff00ffu, 0x0000ffffu, 0xffffffffu});
  draw();
  // Smoothly scaled up: exact only near the middle of each pixel's quarter.
  EXPECT_TRUE(near(at(-25, 25), kRed, 8));
  EXPECT_TRUE(near(at(25, 25), kGreen, 8));
  EXPECT_TRUE(near(at(-25, -25), {0, 0, 255}, 8));
  EXPECT_TRUE(near(at(25, -25), {255, 255, 255}, 8));
  // The uv rectangle counts v from the bottom while setPixels takes its rows from the top, so the
  // upper half in v selects the first row. Both far corners must be green, with no blending from
  // the neighbouring pixels.
  raw.uvRect = {0.5f, 0.5f, 0.5f, 0.5f};  // the top-right pixel only
  draw();
  EXPECT_TRUE(near(at(-40, -40), kGreen));
  EXPECT_TRUE(near(at(40, 40), kGreen));
  raw.uvRect = {0, 0, 1, 1};
  raw.setPixels(1, 1, {0x00ff00ffu});
  draw();
  EXPECT_TRUE(near(at(-25, 25), kGreen)) << "new pixels replace the old";
  // Checked before the bad call below, so the one error counted there can come from nothing
  // earlier.
  EXPECT_TRUE(log.errors.empty());
  // Four pixels are announced but one is given. The call must log the object's name and the size
  // and keep the 1 x 1 green picture.
  raw.setPixels(2, 2, {0xff0000ffu});
  EXPECT_EQ(log.errorsMentioning({"photo", "2x2"}), 1u);
  draw();
  EXPECT_TRUE(near(at(-25, 25), kGreen)) << "a wrong buffer is refused";
}

// A raw image showing a camera: the newest picture, uploaded once per new picture; the content's texture
// before the first picture and again once the camera has stopped delivering or its owner let it go.
TEST_F(CanvasView, RawImageShowsTheNewestCameraPictureUploadedOncePerPicture) {
  GameObject& o = uiObject("cameraPicture", {0, 0}, {100, 100});
  auto& raw = o.addComponent<RawImage>();
  raw.texture = engine.assets().sprite("square");  // white
  testsupport::FakeCameraService service({{"front", true}});
  service.setPicture(8, 4, false, 0);
  auto texture = service.makeTexture("front", 8, 4);
  raw.showCamera(texture);
  draw();
  EXPECT_TRUE(near(at(0, 0), {255, 255, 255})) << "not playing: the content texture";
  texture->play();
  draw();
  EXPECT_TRUE(near(at(0, 0), {255, 255, 255})) << "no picture yet: the content texture";

  service.deliver(255, 0, 0);
  draw();
  EXPECT_TRUE(near(at(0, 0), kRed));
  draw();
  draw();
  // Three draws have followed one delivery, so a count of 1 shows that uploads depend on new
  // pictures and not on frames.
  EXPECT_EQ(service.last()->framesTaken, 1) << "the same picture is not uploaded again";
  service.deliver(0, 0, 255);
  service.deliver(0, 255, 0);  // two pictures between frames: only the newest is uploaded
  draw();
  EXPECT_TRUE(near(at(0, 0), kGreen));
  // Three pictures were delivered by now, but the blue one was replaced before a draw could take
  // it.
  EXPECT_EQ(service.last()->framesTaken, 2);

  service.last()->gone = true;
  draw();
  EXPECT_TRUE(near(at(0, 0), {255, 255, 255})) << "a camera that stopped delivering: the content texture";
  service.last()->gone = false;
  // A new picture is delivered after the camera returns, so the image must leave the content
  // texture again.
  service.deliver(255, 0, 0);
  draw();
  // This has to hold before the owner lets go; otherwise white afterwards would prove nothing
  // about the release.
  ASSERT_TRUE(near(at(0, 0), kRed));
  texture.reset();  // the owner lets go: the image does not keep the camera
  draw();
  EXPECT_TRUE(near(at(0, 0), {255, 255, 255}));
  // The image must hold the camera texture without owning it, so that its pointer reads as null
  // once the last owner is gone.
  EXPECT_EQ(raw.camera(), nullptr);
}

// Camera pictures never leave memory: no screenshot of a frame that shows one.
TEST_F(CanvasView, NoScreenshotIsSavedWhileTheScreenShowsACameraPicture) {
  testsupport::LogCapture log;
  testsupport::ScratchDir dir;
  const std::string file = (dir.path() / "shot.png").string();
  auto& raw = uiObject("cameraPicture", {0, 0}, {100, 100}).addComponent<RawImage>();
  testsupport::FakeCameraService service({{"front", true}});
  auto texture = service.makeTexture("front", 8, 4);
  raw.showCamera(texture);
  texture->play();
  service.deliver(255, 0, 0);
  draw();
  EXPECT_FALSE(saveScreenshot(sdl, file));
  // The refusal has to come before the file is created, as an empty or partial file would fail
  // here too.
  EXPECT_FALSE(std::filesystem::exists(file));
  EXPECT_EQ(log.warnings.size(), 1u);
  texture->stop();
  // The frame on the screen still holds the picture after stop(), so a new one is drawn before
  // saving is tried again.
  draw();
  EXPECT_TRUE(saveScreenshot(sdl, file)) << "once the camera is gone, screenshots are saved again";
  EXPECT_TRUE(std::filesystem::exists(file));
}

// A canvas in the world lies among the sprites at its sortingOrder; an overlay canvas lies over them all.
TEST_F(CanvasView, ACanvasInTheWorldIsDrawnAmongTheSpritesAtItsOrder) {
  GameObject& cam = world.createObject("Main Camera");
  cam.setPosition({0, 0, -10});
  cam.setTag("MainCamera");
  cam.addComponent<Camera>().orthographicSize = 5;
  auto sprite = [&](const char* name, int order, float scale, Color color) {
    GameObject& s = world.createObject(name);
    s.setLocalScale({scale, scale, 1});
    auto& r = s.addComponent<SpriteRenderer>();
    r.sprite = engine.assets().sprite("square");
    r.sortingOrder = order;
    r.color = color;
  };
  // The orders 0, 1 and 2 put the canvas between the two sprites, so one picture shows it both
  // covering and covered.
  sprite("backdrop", 0, 20, {1, 0, 0, 1});  // red everywhere
  sprite("hand", 2, 2, {0, 1, 0, 1});       // green in the middle
  GameObject& inWorld = world.createObject("Backdrop Canvas");
  auto& canvas = inWorld.addComponent<Canvas>();
  canvas.referenceResolution = {kW, kH};
  canvas.renderMode = 1;
  canvas.sortingOrder = 1;
  uiObject("picture", {0, 0}, {300, 200}, &inWorld).addComponent<Image>().color = {0, 0, 1, 1};
  draw();
  EXPECT_TRUE(near(at(0, 0), kGreen)) << "the sprite of a higher order is over the canvas";
  EXPECT_TRUE(near(at(130, 85), {0, 0, 255})) << "the canvas is over the sprite of a lower order";
  // The canvas keeps its order of 1, below the green sprite's 2. In overlay mode that number no
  // longer ranks it against sprites, so the centre turns blue.
  canvas.renderMode = 0;
  draw();
  EXPECT_TRUE(near(at(0, 0), {0, 0, 255})) << "an overlay canvas is over every sprite";
}

TEST_F(CanvasView, ButtonsThatCannotBeClickedAreDrawnGreyed) {
  GameObject& o = uiObject("button", {0, 0}, {100, 100});
  o.addComponent<Image>();
  auto& button = o.addComponent<Button>();
  draw();
  const Rgb normal = at(0, 0);
  button.interactable = false;
  draw();
  const Rgb greyed = at(0, 0);
  EXPECT_TRUE(near(normal, {255, 255, 255}));
  // The range leaves the exact shade open but demands that the button is clearly darker and still
  // visible. Equal channels mean the white image turns a neutral grey, without a colour cast.
  EXPECT_LT(greyed.r, 160);
  EXPECT_GT(greyed.r, 40);
  EXPECT_EQ(greyed.r, greyed.g);
  EXPECT_EQ(greyed.g, greyed.b);
}

// Columns of the view where text pixels are, and the brightest text pixel.
struct Ink {
  // The limits start reversed, so the first text pixel found replaces all four. 1 << 30 is beyond
  // any screen position, yet the difference of two such limits still fits an int.
  int minX = 1 << 30, maxX = -(1 << 30), minY = 1 << 30, maxY = -(1 << 30);
  Rgb brightest{0, 0, 0};
};

TEST_F(CanvasView, TextIsAlignedWrappedAndTinted) {
  if (TextTextures::findFont(false).empty()) GTEST_SKIP() << "no DejaVu Sans font installed";
  GameObject& o = uiObject("label", {0, 0}, {280, 60});
  auto& text = o.addComponent<Text>();
  text.text = "Hi";
  text.color = {0, 1, 0, 1};
  auto ink = [this] {
    Ink k;
    // The y range runs from 1 - kH / 2 to kH / 2 while x runs from -kW / 2 to kW / 2 - 1: y counts
    // upwards, so its range is shifted by one and each axis still has one step per pixel.
    for (int y = 1 - kH / 2; y <= kH / 2; ++y)
      for (int x = -kW / 2; x < kW / 2; ++x) {
        const Rgb c = at(float(x), float(y));
        if (c.r + c.g + c.b == 0) continue;
        k.minX = std::min(k.minX, x);
        k.maxX = std::max(k.maxX, x);
        k.minY = std::min(k.minY, y);
        k.maxY = std::max(k.maxY, y);
        // Comparing green is enough because the text is drawn in green. Glyph edges are blended
        // with the black background, so the brightest pixel is the one that shows the text's own
        // colour.
        if (c.g > k.brightest.g) k.brightest = c;
      }
    return k;
  };
  text.alignment = 0;
  draw();
  Ink left = ink();
  // The label is 280 wide, so its left edge is at -140; the 15 pixels of slack allow for the empty
  // space before the first glyph.
  EXPECT_GE(left.minX, -140);
  EXPECT_LT(left.minX, -125);
  EXPECT_LT(left.maxX, -60);
  EXPECT_TRUE(near(left.brightest, kGreen, 8)) << "tinted by its colour";
  EXPECT_LT(left.maxY, 30);
  EXPECT_GT(left.minY, -30);

  text.alignment = 2;
  draw();
  Ink right = ink();
  EXPECT_LE(right.maxX, 140);
  EXPECT_GT(right.maxX, 125);
  EXPECT_GT(right.minX, 60);

  text.alignment = 1;
  draw();
  Ink centre = ink();
  // Centred text has its ends at opposite distances from 0, so their sum is near 0; a few pixels
  // are allowed for uneven space around the glyphs.
  EXPECT_LE(std::abs(centre.minX + centre.maxX), 6);

  text.text = "one two three four five six seven";
  text.alignment = 0;
  draw();
  Ink wrapped = ink();
  EXPECT_GE(wrapped.minX, -140);
  EXPECT_LE(wrapped.maxX, 140) << "wrapped within its width";
  // The rectangle is just 60 high, so ink spanning more than 80 also shows that extra lines run
  // past it instead of being cut off.
  EXPECT_GT(wrapped.maxY - wrapped.minY, 80) << "over several lines";
}

}  // namespace
