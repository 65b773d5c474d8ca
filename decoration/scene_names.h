// The decoration scene's content names, panel heights, times and positions that more than one stage relies
// on; the scene file must spell the names the same way.
#pragma once

#include <array>

#include "platform/core/math.h"

namespace decoration {

// Nails on the hand; finishing this many brings the closing layout.
inline constexpr int kNailCount = 5;

// Objects found by name.
inline constexpr const char* kHand = "zoomed_Object";  // the hand the zoom moves, scales and turns
inline constexpr const char* kBrush = "brush_red";
inline constexpr const char* kBrushTip = "brushTip";  // the brush's child that shows the polish colour
inline constexpr const char* kBgBtn = "bgBtn";
inline constexpr const char* kThickBtn = "thickBtnBtn";  // the tick that applies the colour
inline constexpr const char* kNailShapeBtn = "nailButton";
inline constexpr const char* kHandBtn = "handBtn";
inline constexpr const char* kNextBtn = "nextBtn";
inline constexpr const char* kZoomInBtn = "zoomInBtn";
inline constexpr const char* kZoomDownBtn = "zoomDownBtn";
inline constexpr const char* kHomeBtn = "homeBtn";
inline constexpr const char* kScreenShotBtn = "screenShotBtn";
inline constexpr const char* kNextCustomerBtn = "nextCustomerBtn";  // the closing layout's way on (route 5)
inline constexpr const char* kColorsPanel = "colorsPanel";
inline constexpr const char* kAnimalPanel = "Animal_Masks_Panel";
inline constexpr const char* kPatternPanel = "Pattern_Masks_Panel";
inline constexpr const char* kStickerPanel = "Stickers_Masks_Panel";
inline constexpr const char* kSwatchBank = "ListBank";
inline constexpr const char* kBackground = "bg";
inline constexpr const char* kPhotoFrame = "frame";
inline constexpr const char* kShowerParticles = "afterShower_P";
inline constexpr const char* kSparkleParticles = "afterSpirit_P (5)";

// Markers written on scene objects: a finished nail's tag, and the name a chosen nail's objects take.
inline constexpr const char* kPaintedTag = "nailPainted";
inline constexpr const char* kTakenName = "item";
// Texture buttons with this tag are never tinted and keep the swatch bank away.
inline constexpr const char* kUntintedTag = "withoutColorTexture";

// A decoration carries its family's tag once it is placed for good.
inline constexpr const char* kAnimalMaskTag = "animalMask";
inline constexpr const char* kPatternMaskTag = "patternMask";
inline constexpr const char* kExpressionMaskTag = "expressionMask";
inline constexpr const char* kStickerMaskTag = "stickerMask";
inline constexpr const char* kDiamondMaskTag = "diamondMask";
inline constexpr const char* kTattooMaskTag = "tatoosMask";

// The tool buttons that give way to the closing layout. The hand button and the last panel shrink them in
// different orders, and report missing ones in that order.
inline constexpr std::array<const char*, 6> kToolButtonsByHand = {kBgBtn,        kThickBtn,  kHandBtn,
                                                                  kNailShapeBtn, kZoomInBtn, kZoomDownBtn};
inline constexpr std::array<const char*, 6> kToolButtonsByPanels = {kBgBtn,     kThickBtn,    kHandBtn,
                                                                    kZoomInBtn, kZoomDownBtn, kNailShapeBtn};

// Tool panels slide on their local y.
inline constexpr float kPanelRaisedY = -275.0f;
inline constexpr float kPanelLoweredY = -400.0f;
inline constexpr float kPanelTime = 0.5f;

// The hand's zoom onto a nail and back takes this long; the nails reopen a little after it settles.
inline constexpr float kZoomTime = 1.0f;
inline constexpr double kReopenDelay = 1.1;

// The texture swatch bank (world x, y): in view for tintable masks, out of view otherwise.
inline constexpr platform::Vec2 kSwatchBankIn{6.899218f, 4.912f};
inline constexpr platform::Vec2 kSwatchBankOut{17.228f, 4.78f};
inline constexpr float kSwatchBankInTime = 1.0f;
inline constexpr float kSwatchBankOutTime = 0.5f;

// Voice callouts, by 0-based index into decorationSceneCallouts (1 and 3 are never played).
inline constexpr int kCalloutNailZoomed = 0;
inline constexpr int kCalloutColourSettled = 2;
inline constexpr int kCalloutPlaced = 4;
inline constexpr int kCalloutColourApplied = 5;
inline constexpr int kCalloutNextPanel = 6;
inline constexpr int kCalloutPolishChosen = 7;
inline constexpr int kCalloutWelcome = 8;

}  // namespace decoration
