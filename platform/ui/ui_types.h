// Registers the UI component classes with the type registry.
#pragma once

namespace platform {

// Canvas, RectTransform, Image, Text, Button, RawImage, AspectRatioFitter and ModalOverlay. Safe to call more than
// once.
void registerUiTypes();

}  // namespace platform
