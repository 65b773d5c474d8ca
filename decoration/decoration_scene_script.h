// The decoration scene's controller: every content list of the scene and every piece of run-time state that
// its operations share. The operations live in one source file per stage of play:
//   scene_opening.cpp (opening and frame hook), nail_selection.cpp, hand_return.cpp, polish_colouring.cpp,
//   tool_panels.cpp, decoration_placement.cpp, spin_gesture.cpp, leaving_scene.cpp.
// Each run of an operation goes through a decoration::Operation (operation.h), which names it in error lines.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "decoration/color32.h"
#include "platform/audio/audio_source.h"
#include "platform/content/assets.h"
#include "platform/core/math.h"
#include "platform/render/particle_system.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace decoration {
class Operation;
struct Family;
}  // namespace decoration

class decorationSceneScript : public platform::Component {
 public:
  std::vector<platform::SpriteRef> handNailShapes;
  platform::CompRef<platform::AudioSource> snapShotSound;
  std::vector<Color32> brushColors;
  platform::ObjectRef nailPolishCap;
  std::vector<platform::ObjectRef> nailPolishButtons;
  std::vector<platform::ObjectRef> textureButtons;
  std::vector<Color32> textureColors;
  std::vector<platform::CompRef<platform::AudioSource>> decorationSceneCallouts;
  platform::ObjectRef zoomedObject;
  std::vector<platform::ObjectRef> hands;
  platform::CompRef<platform::AudioSource> awesomeSound;
  platform::CompRef<platform::AudioSource> clickingSound;
  std::vector<platform::SpriteRef> nailsDotCollection;
  std::vector<platform::SpriteRef> nailsCollection;
  std::vector<platform::ObjectRef> nails_WITH_Mask;
  std::vector<platform::ObjectRef> animalMasks;
  std::vector<platform::ObjectRef> patternMasks;
  std::vector<platform::ObjectRef> expressionMasks;
  std::vector<platform::ObjectRef> stickersMasks;
  std::vector<platform::ObjectRef> diamondsMasks;
  std::vector<platform::ObjectRef> tatoosMasks;
  std::vector<platform::ObjectRef> jewelery;
  static platform::CompRef<decorationSceneScript> instance;
  std::vector<platform::SpriteRef> backGrounds;
  std::vector<platform::ObjectRef> IndicatorLists;
  std::vector<platform::CompRef<platform::ParticleSystem>> IndicatorParticles;
  std::vector<platform::ObjectRef> nailButtons;
  std::vector<platform::ObjectRef> clones;
  std::vector<platform::ObjectRef> coloredNails;

 private:
  int count = 0;
  int iterationNumber = 0;

 public:
  float glPlFltDeltaLimit = 0;
  float glPlFltDeltaReduce = 0;
  int glPlIntLapsBeforeStopping = 0;

 private:
  bool glPlBoolCanRotate_ = false;

 public:
  platform::SoundRef glPlSpinSound;

 private:
  float glPrFltDeltaRotation = 0;
  float glPrFltPreviousRotation = 0;
  float glPrFltCurrentRotation = 0;
  int glPrIntCurrentLaps = 0;
  float glPrFloatRotation = 0;
  float glPrFltQuarterRotation = 0;
  bool boolCountRotations = false;

 public:
  std::vector<platform::ObjectRef> maskColliders;
  platform::ObjectRef objectToBeRotated;

 private:
  int animalMaskNumber = 0;
  int patternMaskNumber = 0;
  int expressionMaskNumber = 0;
  int stickerMaskNumber = 0;
  int diamondMaskNumber = 0;
  int tatoosMaskNumber = 0;
  int bgIndex = 0;
  int nailIndex = 0;
  bool startRotateFlag = false;
  bool againClickFlag = false;
  int currentMaskNumber = 0;
  bool isColorChange = false;
  bool isDone = false;

 public:
  platform::ObjectRef maskk;
  // The live camera background (camera_background.cpp): an inactive template that the background cycle
  // copies in after its last picture, while a grown-up has the camera switched on.
  platform::ObjectRef cameraBackground;

  // The spin input switch, a property over the stored flag.
  bool glPlBoolCanRotate() const { return glPlBoolCanRotate_; }
  void glPlBoolCanRotate(bool on) { glPlBoolCanRotate_ = on; }

  // Opening and frame hook.
  void awake() override;
  void start() override;
  void update() override;
  platform::Sequence playStart();

  // Nail selection, size buttons and nail shapes.
  platform::Sequence nailSelectedFun(int nailNumber);
  void zoomInFun();
  void zoomDownFun();
  void stopZoomingFun();
  void nailChangeFun();

  // Back to the whole hand.
  platform::Sequence resetPositionFun();

  // Polish and texture colours.
  void nailPoslishSelected(int number);
  void texturesColorSelection(int colorNumber);
  platform::Sequence applyColorFun();

  // Tool panels.
  platform::Sequence showNextGrid();

  // Decorations and background.
  void applyAnimalMask(int maskNumber);
  void applyPatters(int maskNumber);
  void applyExpressions(int maskNumber);
  void applyStickers(int maskNumber);
  void applyDiamonds(int maskNumber);
  void applyTatoos(int maskNumber);
  void applyJewelery(int maskNumber);
  void bgChangeFun();

  // Spin gesture.
  void RotateThis();
  void CountRotations();
  static float angleBetweenPoints(platform::Vec2 v2Position1, platform::Vec2 v2Position2);
  platform::Sequence EnableSpinForever(int intWaitSeconds);
  void PlaySound();

  // Photo and leaving.
  platform::Sequence screenShotBtn();
  platform::Sequence goToNext_Scene();
  platform::Sequence goToNext();

  // Read-only views of the run-time state, for tests and the automation interface.
  int finishedNails() const { return count; }
  int panelStage() const { return iterationNumber; }
  bool spinFed() const { return startRotateFlag; }
  bool hasUncommittedWork() const { return isDone; }
  int lastPlacedNumber() const { return currentMaskNumber; }
  float spinStep() const { return glPrFltDeltaRotation; }
  int lapsLeft() const { return glPrIntCurrentLaps; }
  bool countingLaps() const { return boolCountRotations; }

  template <class B>
  static void describe(B& c);

 private:
  // The hand button and the last tool panel both bring back the whole hand (hand_return.cpp).
  void markNailPainted(const decoration::Operation& op, int nail);
  void returnHandToWholeView(const decoration::Operation& op);
  void freezePlacedDecorations(const decoration::Operation& op, std::span<const char* const> familyTags);
  // `buttonContext` is how a nail without a button is worded in the error line; the two ways differ.
  void reopenUnfinishedNails(const decoration::Operation& op, const char* buttonContext);
  void showClosingLayout(const decoration::Operation& op, std::span<const char* const> toolButtons);

  // The placement shared by the six decoration families (decoration_placement.cpp).
  void placeDecoration(const std::vector<platform::ObjectRef>& items, const decoration::Family& family,
                       int& familyNumber, int itemNumber);

  // The live camera background (camera_background.cpp).
  bool cameraBackgroundDue() const;
  void showCameraBackground();
  void hideCameraBackground();
  platform::ObjectRef liveCameraBackground_;
  bool cameraNext_ = false;  // the cycle has passed its last picture

 public:
  bool showsCameraBackground() const { return liveCameraBackground_.get() != nullptr; }
};

// Content-set fields in declared order, and the operations the scene's controls call by name.
template <class B>
void decorationSceneScript::describe(B& c) {
  c.field("handNailShapes", &decorationSceneScript::handNailShapes);
  c.field("snapShotSound", &decorationSceneScript::snapShotSound);
  c.field("brushColors", &decorationSceneScript::brushColors);
  c.field("nailPolishCap", &decorationSceneScript::nailPolishCap);
  c.field("nailPolishButtons", &decorationSceneScript::nailPolishButtons);
  c.field("textureButtons", &decorationSceneScript::textureButtons);
  c.field("textureColors", &decorationSceneScript::textureColors);
  c.field("decorationSceneCallouts", &decorationSceneScript::decorationSceneCallouts);
  c.field("zoomedObject", &decorationSceneScript::zoomedObject);
  c.field("hands", &decorationSceneScript::hands);
  c.field("awesomeSound", &decorationSceneScript::awesomeSound);
  c.field("clickingSound", &decorationSceneScript::clickingSound);
  c.field("nailsDotCollection", &decorationSceneScript::nailsDotCollection);
  c.field("nailsCollection", &decorationSceneScript::nailsCollection);
  c.field("nails_WITH_Mask", &decorationSceneScript::nails_WITH_Mask);
  c.field("animalMasks", &decorationSceneScript::animalMasks);
  c.field("patternMasks", &decorationSceneScript::patternMasks);
  c.field("expressionMasks", &decorationSceneScript::expressionMasks);
  c.field("stickersMasks", &decorationSceneScript::stickersMasks);
  c.field("diamondsMasks", &decorationSceneScript::diamondsMasks);
  c.field("tatoosMasks", &decorationSceneScript::tatoosMasks);
  c.field("jewelery", &decorationSceneScript::jewelery);
  c.field("backGrounds", &decorationSceneScript::backGrounds);
  c.field("IndicatorLists", &decorationSceneScript::IndicatorLists);
  c.field("IndicatorParticles", &decorationSceneScript::IndicatorParticles);
  c.field("nailButtons", &decorationSceneScript::nailButtons);
  c.field("clones", &decorationSceneScript::clones);
  c.field("coloredNails", &decorationSceneScript::coloredNails);
  c.field("glPlFltDeltaLimit", &decorationSceneScript::glPlFltDeltaLimit);
  c.field("glPlFltDeltaReduce", &decorationSceneScript::glPlFltDeltaReduce);
  c.field("glPlIntLapsBeforeStopping", &decorationSceneScript::glPlIntLapsBeforeStopping);
  c.field("glPlSpinSound", &decorationSceneScript::glPlSpinSound);
  c.field("maskColliders", &decorationSceneScript::maskColliders);
  c.field("objectToBeRotated", &decorationSceneScript::objectToBeRotated);
  c.field("maskk", &decorationSceneScript::maskk);
  c.field("cameraBackground", &decorationSceneScript::cameraBackground);
  c.op("nailSelectedFun", &decorationSceneScript::nailSelectedFun);
  c.op("zoomInFun", &decorationSceneScript::zoomInFun);
  c.op("zoomDownFun", &decorationSceneScript::zoomDownFun);
  c.op("stopZoomingFun", &decorationSceneScript::stopZoomingFun);
  c.op("nailChangeFun", &decorationSceneScript::nailChangeFun);
  c.op("resetPositionFun", &decorationSceneScript::resetPositionFun);
  c.op("nailPoslishSelected", &decorationSceneScript::nailPoslishSelected);
  c.op("texturesColorSelection", &decorationSceneScript::texturesColorSelection);
  c.op("applyColorFun", &decorationSceneScript::applyColorFun);
  c.op("showNextGrid", &decorationSceneScript::showNextGrid);
  c.op("applyAnimalMask", &decorationSceneScript::applyAnimalMask);
  c.op("applyPatters", &decorationSceneScript::applyPatters);
  c.op("applyExpressions", &decorationSceneScript::applyExpressions);
  c.op("applyStickers", &decorationSceneScript::applyStickers);
  c.op("applyDiamonds", &decorationSceneScript::applyDiamonds);
  c.op("applyTatoos", &decorationSceneScript::applyTatoos);
  c.op("applyJewelery", &decorationSceneScript::applyJewelery);
  c.op("bgChangeFun", &decorationSceneScript::bgChangeFun);
  c.op("screenShotBtn", &decorationSceneScript::screenShotBtn);
  c.op("goToNext_Scene", &decorationSceneScript::goToNext_Scene);
  c.op("goToNext", &decorationSceneScript::goToNext);
  c.op("EnableSpinForever", &decorationSceneScript::EnableSpinForever);
}
