/*
 * Enters the UI component classes into the process-wide type registry, each under a string equal
 * to its class name.
 */
#include "platform/ui/ui_types.h"

#include "platform/content/type_registry.h"
#include "platform/ui/aspect_ratio_fitter.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/modal_overlay.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace platform {

// Works on the one global registry, so the entries stay after the call returns.
void registerUiTypes() {
  TypeRegistry& types = TypeRegistry::global();
  types.add<Canvas>("Canvas");
  types.add<RectTransform>("RectTransform");
  types.add<Image>("Image");
  types.add<Text>("Text");
  types.add<Button>("Button");
  types.add<RawImage>("RawImage");
  types.add<AspectRatioFitter>("AspectRatioFitter");
  types.add<ModalOverlay>("ModalOverlay");
}

}  // namespace platform
