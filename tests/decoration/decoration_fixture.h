// A decoration scene built in code, for the tests of the decoration controller and its helpers.
//
// How to use it:
//   #include "decoration/decoration_fixture.h"
//   class MyTest : public decotest::DecorationTest {};      // a fresh Engine and scene per test
//   TEST_F(MyTest, Something) {
//     scene.begin();                 // first frame: start hooks run, the opening sequence starts
//     scene.runFor(1.6);             // frames of 1/60 s (scene.frames(n) for a count)
//     scene.controller().nailSelectedFun(3) ... or scene.call("nailSelectedFun", 3) (by name, like a button)
//     EXPECT_EQ(scene.obj("zoomed_Object").position().x, ...);
//   }
// Or build one by hand with options: decotest::DecorationScene scene{{.itemsPerFamily = 6}};
// Tune the scene before begin(): every object is reachable by name (obj / comp<T>) and every list by the
// controller's public fields. scene.log (a testsupport::LogCapture) keeps every log line, info too, and
// keeps stderr quiet.
// GameManager is reset to its zero values when a scene is built.
//
// What the scene holds (names are exact; N is 1-based):
//   "Main Camera" (MainCamera, orthographic size 5, aspect 1.5, 1200 x 800 view: world x -7.5..7.5, y -5..5)
//   "controller"            decorationSceneScript with every list filled (below); added last
//   "zoomed_Object"         at the origin; parent of the nail parts and of every decoration item
//     "nail_N"              PixkitButton (itemNumber N, ActionUp "nailSelectedFun" on "controller") +
//                           BoxCollider + SpriteRenderer (sprite "nail_start"), at nailPosition(N)
//     "colored_nail_N"      SpriteMask (sprite "nail_start"), at nailPosition(N), local scale 0.8, angle 2N
//     "mask_collider_N"     BoxCollider (trigger, disabled) + Mask_Script (disabled; corners as children
//                           "start_N"/"end_N" around the nail, Tag_String kDotTag, zoom_obj "zoomed_Object")
//     "<family>_N"          decoration items: SpriteRenderer (disabled) + BoxCollider (disabled), families
//                           animal, pattern, expression, sticker, diamond, tatoo; "jewel_N" SpriteRenderer only
//   "indicator_N"           plain object (IndicatorLists)
//   "indicator_particles_N" ParticleSystem, playing (IndicatorParticles)
//   "bgBtn", "thickBtnBtn", "nailButton", "handBtn", "nextBtn", "zoomInBtn", "zoomDownBtn", "homeBtn",
//   "screenShotBtn", "nextCustomerBtn"  PixkitButton + BoxCollider, bound to their operations on "controller"
//                           (zoom buttons: ActionDown zoomInFun/zoomDownFun, ActionUp stopZoomingFun);
//                           in a row at y 4.5, local scale 0 (the zoom buttons 1); the PixkitButtons of
//                           "thickBtnBtn", "handBtn", "zoomInBtn" and "zoomDownBtn" start disabled
//   "brush_red"             Drag + BoxCollider (0.5 x 0.5, disabled) + SpriteRenderer (disabled), local
//                           (4.32, 0.62, 0); child "brushTip" with a SpriteRenderer (disabled)
//   "colorsPanel", "Animal_Masks_Panel", "Pattern_Masks_Panel", "Stickers_Masks_Panel"  local y -400
//   "ListBank"              world (17.228, 4.78, 0)
//   "bg"                    SpriteRenderer;  "frame" SpriteRenderer (disabled)
//   "afterSpirit_P (5)", "afterShower_P"  ParticleSystem, stopped
//   "polish_N"              Image, child 0 "cap_N" with Image (nailPolishButtons)
//   "texture_N"             Image, child 0 "texture_N_inner" with Image (textureButtons); the last one is
//                           tagged "withoutColorTexture"
//   "callout_0".."callout_8", "clickingSound", "awesomeSound", "snapShotSound"  AudioSource with a clip
// Sprites (made in code, distinct objects): shape(i), dot(i), nailColour(i), background(i); colours
// brushColour(i), textureColour(i) (0-based i). The template prefab "msk" is content/prefabs/msk.json of a
// temporary content folder (SpriteRenderer, SpriteMask, trigger BoxCollider, tag kDotTag).
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "decoration/color32.h"
#include "decoration/decoration_scene_script.h"
#include "platform/audio/audio_source.h"
#include "platform/content/assets.h"
#include "platform/core/math.h"
#include "platform/engine/engine.h"
#include "platform/scene/world.h"
#include "support/log_capture.h"

namespace decotest {

inline constexpr const char* kDotTag = "paintDot";

struct SceneOptions {
  int polishCount = 5;
  int textureCount = 4;    // texture buttons; animal masks number the same
  int itemsPerFamily = 4;  // every family but animal masks
  int shapeCount = 3;      // handNailShapes
  int backgroundCount = 3;
  int calloutCount = 9;
  bool maskPrefab = true;  // false: no content folder, so "msk" is missing
  float deltaLimit = 5;    // glPlFltDeltaLimit
  float deltaReduce = 1;   // glPlFltDeltaReduce
  int lapsBeforeStopping = 3;
};

// Registers the platform's and the game's types before any engine is made.
struct TypesRegistered {
  TypesRegistered();
};

class DecorationScene {
 public:
  explicit DecorationScene(SceneOptions options = {});
  DecorationScene(const DecorationScene&) = delete;
  DecorationScene& operator=(const DecorationScene&) = delete;

  testsupport::LogCapture log;  // first, so that it sees the building of the scene
  TypesRegistered registered;
  SceneOptions options;
  std::string contentFolder;  // holds prefabs/msk.json; empty without the prefab
  platform::Engine engine;
  platform::World& world;  // the engine's store

  decorationSceneScript& controller() const;
  // An object by name, active or not; a test failure (and a throwaway object) when missing.
  platform::GameObject& obj(std::string_view name) const;
  // A component of an object found by name; nullptr (and a test failure) when missing.
  template <class T>
  T* comp(std::string_view name) const {
    T* c = obj(name).getComponent<T>();
    if (!c) ADD_FAILURE() << "\"" << name << "\" has no such component";
    return c;
  }
  // Whether the PixkitButton of the named object is enabled.
  bool buttonEnabled(std::string_view name) const;
  // Times the audio source has been played.
  static int plays(const platform::CompRef<platform::AudioSource>& source);
  int calloutPlays(int index) const;

  // Frames of 1/60 s.
  void begin() { frame(); }
  void frame() { engine.runFrame(kFrame); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }
  // Whole frames covering `seconds` (rounded to the nearest frame).
  void runFor(double seconds);
  // Call a controller operation by name, as a scene control does (timed sequences start on the controller).
  bool call(std::string_view op);
  bool call(std::string_view op, int number);

  // Pointer, in world coordinates (converted to the screen through the main camera).
  platform::Vec2 screenOf(platform::Vec2 worldPoint) const;
  void pointerMove(platform::Vec2 worldPoint);  // queued; applied at the next frame
  void pointerDown(platform::Vec2 worldPoint);  // move + press, then one frame
  void pointerDrag(platform::Vec2 worldPoint);  // move while held, then one frame
  void pointerUp();                             // release, then one frame
  // A screen point that the main camera turns into exactly this world point (float for float), for tests
  // of strict bounds; a test failure when none is found near it (not every float world point has one: move
  // or resize the camera so that an edge of its view lies on the value, as scene_opening_test.cpp does).
  platform::Vec2 exactScreenOf(platform::Vec2 worldPoint) const;

  // Layout and content values.
  static platform::Vec3 nailPosition(int nail);
  platform::SpriteRef shape(int i) const { return shapes_.at(static_cast<size_t>(i)); }
  platform::SpriteRef dot(int i) const { return dots_.at(static_cast<size_t>(i)); }
  platform::SpriteRef nailColour(int i) const { return nailColours_.at(static_cast<size_t>(i)); }
  platform::SpriteRef background(int i) const { return backgrounds_.at(static_cast<size_t>(i)); }
  static Color32 brushColour(int i);
  static Color32 textureColour(int i);
  static constexpr double kFrame = 1.0 / 60;

 private:
  void build();
  platform::GameObject& makeButton(const char* name, float x, const char* actionUp, const char* actionDown = "");
  platform::CompRef<platform::AudioSource> makeSound(const std::string& name);
  platform::SpriteRef makeSprite(const std::string& name);

  platform::GameObject* controllerObject_ = nullptr;
  std::vector<platform::SpriteRef> shapes_, dots_, nailColours_, backgrounds_;
};

// The usual test base: one fresh scene per test.
class DecorationTest : public ::testing::Test {
 protected:
  DecorationScene scene;
};

}  // namespace decotest
