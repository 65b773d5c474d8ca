/*
 * Builds a whole decoration scene in code and drives it frame by frame. Constructing the scene
 * registers the types, picks a content folder, makes the engine, resets the shared GameManager and
 * then lets build() create the objects, with the controller last because its lists refer to the
 * others. After that a test acts either by sending an operation by name to the controller's object
 * or through the pointer, whose world points are turned into screen points and queued until the
 * next frame. Lookups that miss record a test failure and let the test go on.
 */
#include "decoration/decoration_fixture.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>

#include "app/game_registry.h"
#include "flow/game_manager.h"
#include "interaction/drag.h"
#include "interaction/mask_script.h"
#include "interaction/pixkit_button.h"
#include "platform/content/calls_by_name.h"
#include "platform/engine/platform_types.h"
#include "platform/input/input.h"
#include "platform/physics/box_collider.h"
#include "platform/render/camera.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_mask.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/image.h"
#include "support/empty_scenes.h"
#include "support/program_runner.h"

namespace decotest {

namespace fs = std::filesystem;
using platform::GameObject;
using platform::Vec2;
using platform::Vec3;

// ---- Types ---------------------------------------------------------------------------------------

TypesRegistered::TypesRegistered() {
  // Runs as a member of DecorationScene that is declared ahead of the engine. Members are built in
  // the order of declaration, so moving it below the engine would make the engine before its types
  // are known.
  platform::registerPlatformTypes();
  game::registerGameTypes();
}

// ---- The content folder with the paint-dot prefab ------------------------------------------------

namespace {

// One folder per test process, removed when the process ends.
class MaskPrefabFolder {
 public:
  // The folder calls report through an error_code, so a failing one does not throw while the
  // shared folder is being set up.
  MaskPrefabFolder() {
    if (path_.empty()) return;  // no temporary folder: the prefab is reported missing
    std::error_code ec;
    fs::create_directories(fs::path(path_) / "prefabs", ec);
    fs::create_directories(fs::path(path_) / "sprites", ec);
    fs::create_directories(fs::path(path_) / "sounds", ec);
    // The scenes it leaves for, empty.
    fs::copy(fs::path(testsupport::kEmptyScenesFolder) / "scenes", fs::path(path_) / "scenes", ec);
    // The tag is spliced in from kDotTag, the same constant build() gives each Mask_Script, so
    // dots and masks cannot drift apart. The stream is a temporary: it is flushed and closed at
    // the end of this statement, before any engine reads the file.
    std::ofstream(fs::path(path_) / "prefabs" / "msk.json")
        << R"({"object": {"name": "msk", "tag": ")" << kDotTag << R"(", "components": [)"
        << R"({"type": "SpriteRenderer"}, {"type": "SpriteMask"},)"
        << R"({"type": "BoxCollider", "size": [0.04, 0.04], "isTrigger": true}]}})";
  }
  const std::string& path() const { return path_; }

 private:
  // Must stay above path_, whose initialiser reads it.
  testsupport::ScratchDir dir_;
  std::string path_ = dir_.path().string();
};

// Made on the first call and shared by all later scenes of the process, so a test that changes a
// file in it changes it for the tests after it too.
const std::string& maskPrefabFolder() {
  static MaskPrefabFolder folder;
  return folder.path();
}

// A function, so that the options can be filled inside the constructor's initialiser list, where
// the engine is made.
platform::EngineOptions optionsFor(const std::string& contentDir) {
  platform::EngineOptions o;
  o.contentDir = contentDir;
  return o;
}

// The order counts: build() hands the families to the controller's lists by their index here.
// Animals and jewels are made apart, as their count or their parts differ.
const char* const kFamilies[] = {"pattern", "expression", "sticker", "diamond", "tatoo"};

}  // namespace

// ---- The scene -----------------------------------------------------------------------------------

DecorationScene::DecorationScene(SceneOptions opts)
    : options(opts),
      contentFolder(opts.maskPrefab ? maskPrefabFolder() : std::string(testsupport::kEmptyScenesFolder)),
      engine(optionsFor(contentFolder)),
      world(engine.world()) {
  // GameManager is one instance for the process and outlives each scene. Without this reset a test
  // would start with the nail, colour and counter of the one before, and zoomedObject could still
  // refer to an object of a world that is gone.
  GameManager& gm = GameManager::Instance();
  gm.is_old_position = {};
  gm.paintingFlag = false;
  gm.selectedNailNumber = 0;
  gm.counter = 0;
  gm.nailSelectedColor = 0;
  gm.zoomedObject = {};
  build();
}

// Nails count from 1 and stand 1.5 apart around the origin: nail 1 at x -3, nail 3 at 0, nail 5 at
// 3.
Vec3 DecorationScene::nailPosition(int nail) { return {-3.0f + 1.5f * static_cast<float>(nail - 1), 0, 0}; }

// Differs for each index: 0 gives (40, 200, 90), 1 gives (60, 190, 90). Red reaches 240 at index
// 10; from 11 on it would wrap round in its 8 bits.
Color32 DecorationScene::brushColour(int i) {
  return {static_cast<uint8_t>(40 + 20 * i), static_cast<uint8_t>(200 - 10 * i), 90, 255};
}

// Alpha 200 sets these apart from the opaque brush colours. Blue is 20 at index 0 and 220 at index
// 5; index 6 would give 260, which wraps to 4.
Color32 DecorationScene::textureColour(int i) {
  return {static_cast<uint8_t>(250 - 30 * i), 60, static_cast<uint8_t>(20 + 40 * i), 200};
}

// Returns the reference the asset store gives for the name, not the local copy, so the scene and
// the test's accessors share one sprite. Names should be unique within a scene, as they are the
// key.
platform::SpriteRef DecorationScene::makeSprite(const std::string& name) {
  platform::SpriteAsset s;
  s.name = name;
  s.width = 0.5f;
  s.height = 0.5f;
  engine.assets().addSprite(s);
  return engine.assets().sprite(name);
}

// The clip is made directly, without the asset store. The object carries the sound's name, so a
// test can also reach the source by lookup.
platform::CompRef<platform::AudioSource> DecorationScene::makeSound(const std::string& name) {
  auto& o = world.createObject(name);
  auto& source = o.addComponent<platform::AudioSource>();
  source.clip = std::make_shared<const platform::SoundAsset>(platform::SoundAsset{name, ""});
  return &source;
}

// The target is not set here, because the controller does not exist yet; build() sets targets at
// its end. Width and height start at zero scale, which build() overrides for the two zoom buttons.
GameObject& DecorationScene::makeButton(const char* name, float x, const char* actionUp, const char* actionDown) {
  auto& o = world.createObject(name);
  o.setLocalPosition({x, 4.5f, 0});
  o.setLocalScale({0, 0, 1});
  o.addComponent<platform::BoxCollider>();
  auto& b = o.addComponent<PixkitButton>();
  b.ActionUp = actionUp;
  b.ActionDown = actionDown;
  return o;
}

// Whatever the controller refers to is made before it, and its lists are filled before the first
// frame, when start hooks run. A new object that the controller needs in its start belongs above
// the controller.
void DecorationScene::build() {
  auto& cam = world.createObject("Main Camera");
  cam.setTag("MainCamera");
  cam.setLocalPosition({0, 0, -10});
  cam.addComponent<platform::Camera>().setAspect(1.5f);

  for (int i = 0; i < options.shapeCount; ++i) shapes_.push_back(makeSprite("shape" + std::to_string(i)));
  // Dot and nail colour are added in step, so index i means the same polish in both, in
  // brushColors and in the button polish_(i+1).
  for (int i = 0; i < options.polishCount; ++i) {
    dots_.push_back(makeSprite("dot" + std::to_string(i)));
    nailColours_.push_back(makeSprite("nailColour" + std::to_string(i)));
  }
  for (int i = 0; i < options.backgroundCount; ++i)
    backgrounds_.push_back(makeSprite("background" + std::to_string(i)));
  const platform::SpriteRef startShape = makeSprite("nail_start");
  const platform::SpriteRef itemSprite = makeSprite("item_art");

  auto& zoomed = world.createObject("zoomed_Object");

  std::vector<platform::ObjectRef> nailButtons, coloredNails, indicators, maskColliders;
  std::vector<platform::CompRef<platform::ParticleSystem>> indicatorParticles;
  // Kept so that the nail buttons can be given their target once the controller exists.
  std::vector<PixkitButton*> nailPix;
  for (int n = 1; n <= 5; ++n) {
    const std::string num = std::to_string(n);
    const Vec3 at = nailPosition(n);

    auto& nail = world.createObject("nail_" + num, &zoomed);
    nail.setLocalPosition(at);
    nail.addComponent<platform::BoxCollider>().size = {0.8f, 0.8f};
    nail.addComponent<platform::SpriteRenderer>().sprite = startShape;
    auto& pix = nail.addComponent<PixkitButton>();
    // All five nails share one operation; this number is what tells them apart.
    pix.itemNumber = n;
    pix.ActionUp = "nailSelectedFun";
    nailPix.push_back(&pix);
    nailButtons.push_back(&nail);

    auto& colored = world.createObject("colored_nail_" + num, &zoomed);
    colored.setLocalPosition(at);
    colored.setLocalScale({0.8f, 0.8f, 1});
    // A different angle for each nail, 2 degrees for the first and 10 for the fifth, so a rotation
    // taken from the wrong nail shows up in a test.
    colored.setLocalEulerAngles({0, 0, 2.0f * static_cast<float>(n)});
    colored.addComponent<platform::SpriteMask>().sprite = startShape;
    coloredNails.push_back(&colored);

    auto& maskCollider = world.createObject("mask_collider_" + num, &zoomed);
    maskCollider.setLocalPosition(at);
    auto& trigger = maskCollider.addComponent<platform::BoxCollider>();
    // Smaller than the nail button's 0.8 box around the same centre, so a point near the nail's
    // edge can be on the button and yet outside the mask.
    trigger.size = {0.6f, 0.6f};
    trigger.isTrigger = true;
    trigger.setEnabled(false);
    auto& startCorner = world.createObject("start_" + num, &maskCollider);
    // The corners are children and so relative to the mask: for nail 1 at x -3 they lie at (-3.1,
    // 0.1) and (-2.9, -0.1), and they follow when the hand is moved or scaled.
    startCorner.setLocalPosition({-0.1f, 0.1f, 0});
    auto& endCorner = world.createObject("end_" + num, &maskCollider);
    endCorner.setLocalPosition({0.1f, -0.1f, 0});
    auto& mask = maskCollider.addComponent<Mask_Script>();
    mask.start_point = &startCorner;
    mask.end_point = &endCorner;
    mask.Tag_String = kDotTag;
    mask.zoom_obj = &zoomed;
    mask.setEnabled(false);
    maskColliders.push_back(&maskCollider);

    // Made without a parent, unlike the nail parts, so moving or scaling zoomed_Object leaves the
    // indicators where they are.
    auto& indicator = world.createObject("indicator_" + num);
    indicator.setLocalPosition(at + Vec3{0, 0.8f, 0});
    indicators.push_back(&indicator);

    auto& particles = world.createObject("indicator_particles_" + num);
    particles.setLocalPosition(at + Vec3{0, 0.8f, 0});
    auto& ps = particles.addComponent<platform::ParticleSystem>();
    ps.play();
    indicatorParticles.push_back(&ps);
  }

  // Decoration items share the coloured nails' parent space.
  auto makeItems = [&](const char* family, int count, bool collider) {
    // Item n of any family stands at x -6 + 0.6n, so item 1 is at -5.4 and item 4 at -3.6. The
    // families lie on top of each other, which does no harm while renderers and colliders are off;
    // a test that switches on several families has to move them apart.
    std::vector<platform::ObjectRef> items;
    for (int n = 1; n <= count; ++n) {
      auto& item = world.createObject(std::string(family) + "_" + std::to_string(n), &zoomed);
      item.setLocalPosition({-6.0f + 0.6f * static_cast<float>(n), -3.5f, 0});
      item.setLocalScale({0.5f, 0.5f, 1});
      auto& r = item.addComponent<platform::SpriteRenderer>();
      r.sprite = itemSprite;
      r.setEnabled(false);
      if (collider) {
        auto& c = item.addComponent<platform::BoxCollider>();
        c.size = {0.5f, 0.5f};
        c.setEnabled(false);
      }
      items.push_back(&item);
    }
    return items;
  };
  // Takes textureCount, not itemsPerFamily, so that each texture button has one animal mask with
  // the same number.
  auto animals = makeItems("animal", options.textureCount, true);
  std::vector<std::vector<platform::ObjectRef>> families;
  for (const char* family : kFamilies) families.push_back(makeItems(family, options.itemsPerFamily, true));
  // Jewels get no collider, so code that walks over decoration items cannot count on finding one.
  auto jewels = makeItems("jewel", options.itemsPerFamily, false);

  makeButton("bgBtn", -6.0f, "bgChangeFun");
  auto& thick = makeButton("thickBtnBtn", -4.5f, "applyColorFun");
  makeButton("nailButton", -3.0f, "nailChangeFun");
  auto& hand = makeButton("handBtn", -1.5f, "resetPositionFun");
  makeButton("nextBtn", 0.0f, "showNextGrid");
  // Pressing starts the zoom and releasing stops it, so the zoom operation is bound to ActionDown
  // and the stop to ActionUp.
  auto& zoomIn = makeButton("zoomInBtn", 1.5f, "stopZoomingFun", "zoomInFun");
  auto& zoomDown = makeButton("zoomDownBtn", 3.0f, "stopZoomingFun", "zoomDownFun");
  makeButton("homeBtn", 4.5f, "goToNext_Scene");
  makeButton("screenShotBtn", 6.0f, "screenShotBtn");
  makeButton("nextCustomerBtn", 7.0f, "goToNext");
  // Pressable only once the nail selection or a panel step switches them on.
  for (GameObject* o : {&thick, &hand, &zoomIn, &zoomDown}) o->getComponent<PixkitButton>()->setEnabled(false);
  // Undoes the zero scale from makeButton for these two alone.
  zoomIn.setLocalScale({1, 1, 1});
  zoomDown.setLocalScale({1, 1, 1});

  auto& brush = world.createObject("brush_red");
  brush.setLocalPosition({4.32f, 0.62f, 0});
  auto& brushCollider = brush.addComponent<platform::BoxCollider>();
  brushCollider.size = {0.5f, 0.5f};
  brushCollider.setEnabled(false);
  auto& brushRenderer = brush.addComponent<platform::SpriteRenderer>();
  brushRenderer.sprite = makeSprite("brush");
  brushRenderer.setEnabled(false);
  brush.addComponent<Drag>();
  // A child of the brush, so it travels with the brush when that is dragged; its renderer is
  // switched separately.
  auto& tipRenderer = world.createObject("brushTip", &brush).addComponent<platform::SpriteRenderer>();
  tipRenderer.sprite = makeSprite("brush_tip");
  tipRenderer.setEnabled(false);

  // Parked far below the view, whose lower edge is at y -5.
  for (const char* panel : {"colorsPanel", "Animal_Masks_Panel", "Pattern_Masks_Panel", "Stickers_Masks_Panel"})
    world.createObject(panel).setLocalPosition({0, -400, 0});
  world.createObject("ListBank").setLocalPosition({17.228f, 4.78f, 0});
  world.createObject("bg").addComponent<platform::SpriteRenderer>().sprite = makeSprite("bg_start");
  auto& frameRenderer = world.createObject("frame").addComponent<platform::SpriteRenderer>();
  frameRenderer.sprite = makeSprite("photo_frame");
  frameRenderer.setEnabled(false);
  for (const char* effect : {"afterSpirit_P (5)", "afterShower_P"}) {
    auto& ps = world.createObject(effect).addComponent<platform::ParticleSystem>();
    // Stopped explicitly, whereas the indicator particles above are set playing, so a test can
    // tell a change in either direction.
    ps.stop();
  }

  std::vector<platform::ObjectRef> polishButtons, textureButtons;
  for (int n = 1; n <= options.polishCount; ++n) {
    auto& polish = world.createObject("polish_" + std::to_string(n));
    polish.addComponent<platform::Image>();
    world.createObject("cap_" + std::to_string(n), &polish).addComponent<platform::Image>();
    polishButtons.push_back(&polish);
  }
  for (int n = 1; n <= options.textureCount; ++n) {
    auto& texture = world.createObject("texture_" + std::to_string(n));
    texture.addComponent<platform::Image>();
    world.createObject("texture_" + std::to_string(n) + "_inner", &texture).addComponent<platform::Image>();
    if (n == options.textureCount) texture.setTag("withoutColorTexture");
    textureButtons.push_back(&texture);
  }

  std::vector<platform::CompRef<platform::AudioSource>> callouts;
  // Callouts are numbered from 0, unlike the nails and items, so callout_3 is index 3 for
  // calloutPlays().
  for (int i = 0; i < options.calloutCount; ++i) callouts.push_back(makeSound("callout_" + std::to_string(i)));
  auto clicking = makeSound("clickingSound");
  auto awesome = makeSound("awesomeSound");
  auto snapShot = makeSound("snapShotSound");

  controllerObject_ = &world.createObject("controller");
  auto& c = controllerObject_->addComponent<decorationSceneScript>();
  c.handNailShapes = shapes_;
  c.snapShotSound = snapShot;
  for (int i = 0; i < options.polishCount; ++i) c.brushColors.push_back(brushColour(i));
  c.nailPolishButtons = polishButtons;
  c.textureButtons = textureButtons;
  for (int i = 0; i < options.textureCount; ++i) c.textureColors.push_back(textureColour(i));
  c.decorationSceneCallouts = callouts;
  c.zoomedObject = &zoomed;
  c.awesomeSound = awesome;
  c.clickingSound = clicking;
  c.nailsDotCollection = dots_;
  c.nailsCollection = nailColours_;
  c.animalMasks = animals;
  // These indices follow the order of kFamilies; reordering that array without changing these
  // lines would swap the families silently.
  c.patternMasks = families[0];
  c.expressionMasks = families[1];
  c.stickersMasks = families[2];
  c.diamondsMasks = families[3];
  c.tatoosMasks = families[4];
  c.jewelery = jewels;
  c.backGrounds = backgrounds_;
  c.IndicatorLists = indicators;
  c.IndicatorParticles = indicatorParticles;
  c.nailButtons = nailButtons;
  c.coloredNails = coloredNails;
  c.glPlFltDeltaLimit = options.deltaLimit;
  c.glPlFltDeltaReduce = options.deltaReduce;
  c.glPlIntLapsBeforeStopping = options.lapsBeforeStopping;
  c.maskColliders = maskColliders;

  // Only now is there an object to aim at; until this point the nail buttons and those named below
  // have no target.
  for (PixkitButton* pix : nailPix) pix->targetObject = controllerObject_;
  for (const char* name : {"bgBtn", "thickBtnBtn", "nailButton", "handBtn", "nextBtn", "zoomInBtn", "zoomDownBtn",
                           "homeBtn", "screenShotBtn"})
    world.findAny(name)->getComponent<PixkitButton>()->targetObject = controllerObject_;
}

decorationSceneScript& DecorationScene::controller() const {
  return *controllerObject_->getComponent<decorationSceneScript>();
}

GameObject& DecorationScene::obj(std::string_view name) const {
  if (GameObject* o = world.findAny(name)) return *o;
  ADD_FAILURE() << "the decoration test scene has no object \"" << name << "\"";
  // A stand-in so the test can go on and fail cleanly.
  return world.createObject("missing: " + std::string(name));
}

// A missing button gives false, but comp() has by then recorded a failure, so a check for
// "disabled" cannot pass unnoticed on a wrong name.
bool DecorationScene::buttonEnabled(std::string_view name) const {
  auto* b = comp<PixkitButton>(name);
  return b && b->enabled();
}

// An empty reference counts as zero plays.
int DecorationScene::plays(const platform::CompRef<platform::AudioSource>& source) {
  auto* s = source.get();
  return s ? s->plays() : 0;
}

// An index out of range throws from at(); a negative one does too, as it turns into a huge size_t.
int DecorationScene::calloutPlays(int index) const {
  return plays(controller().decorationSceneCallouts.at(static_cast<size_t>(index)));
}

// Rounds to the nearest frame: 1.6 seconds are 96 frames, while anything under half a frame, such
// as 0.005, runs none at all.
void DecorationScene::runFor(double seconds) { frames(static_cast<int>(std::lround(seconds / kFrame))); }

bool DecorationScene::call(std::string_view op) { return platform::sendMessage(*controllerObject_, op); }

bool DecorationScene::call(std::string_view op, int number) {
  return platform::sendMessage(*controllerObject_, op, platform::CallArg::integer(number));
}

// Takes the point on the plane z = 0, where the scene's objects lie, and drops the depth of the
// result.
Vec2 DecorationScene::screenOf(Vec2 p) const {
  const Vec3 s = engine.mainCamera()->worldToScreenPoint({p.x, p.y, 0});
  return {s.x, s.y};
}

// Going to the screen and back rounds twice in float and may miss the wanted value by a last
// digit, which is enough to flip a strict comparison at a bound.
Vec2 DecorationScene::exactScreenOf(Vec2 p) const {
  const platform::Camera* cam = engine.mainCamera();
  Vec2 s = screenOf(p);
  // Walk each axis float by float towards the value that converts back exactly.
  auto solve = [&](float& axis, auto worldOf, float want) {
    // Each step moves the screen value to the neighbouring float on the side of the target, which
    // relies on world values growing with screen values. If no float hits the target, the search
    // swings between the two around it until the 4096 steps are used up, then gives up.
    for (int i = 0; i < 4096; ++i) {
      const float got = worldOf();
      if (got == want) return true;
      axis = std::nextafter(axis, got < want ? HUGE_VALF : -HUGE_VALF);
    }
    return false;
  };
  // The lambdas hold s by reference, so they see each step that solve() makes through its axis
  // parameter; a copy would return the same world value every time.
  const bool okX = solve(
      s.x,
      [&] {
        return cam->screenToWorldPoint({s.x, s.y, 0}).x;
      },
      p.x);
  const bool okY = solve(
      s.y,
      [&] {
        return cam->screenToWorldPoint({s.x, s.y, 0}).y;
      },
      p.y);
  // The failure does not stop the test: the nearest point reached is still returned.
  if (!okX || !okY) ADD_FAILURE() << "no screen point turns into exactly (" << p.x << ", " << p.y << ")";
  return s;
}

void DecorationScene::pointerMove(Vec2 p) { engine.input().queuePointerMove(screenOf(p)); }

// The move is queued ahead of the press and both are handled in one frame, so the press lands on p
// and not on the pointer's former place.
void DecorationScene::pointerDown(Vec2 p) {
  pointerMove(p);
  engine.input().queuePointerButton(true);
  frame();
}

void DecorationScene::pointerDrag(Vec2 p) {
  pointerMove(p);
  frame();
}

// Releases wherever the pointer was last moved; to let go elsewhere, call pointerMove() or
// pointerDrag() first.
void DecorationScene::pointerUp() {
  engine.input().queuePointerButton(false);
  frame();
}

}  // namespace decotest
