// Where UI objects are on the screen: their canvas, their rectangle, and which graphic is under a point.
// Screen points are pixels of the game view, origin at the lower-left corner, y up.
#pragma once

#include <optional>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/screen_frame.h"

namespace platform {

class Button;
class Canvas;
class GameObject;
class World;

// The canvas an object is drawn on: its own or its nearest ancestor's; nullptr outside every canvas.
Canvas* canvasOf(const GameObject& object);

// The object's rectangle in its own space, from its RectTransform (100 x 100 around the centre without one).
Rect uiLocalRect(const GameObject& object);

// Local space of a UI object to screen pixels of a view `screenW` x `screenH`; empty outside every canvas.
std::optional<ScreenFrame> uiFrame(const GameObject& object, float screenW, float screenH);

// Screen rectangle (axis-aligned bounds) of a UI object, in the world's game view; empty outside every canvas.
std::optional<Rect> uiScreenRect(const GameObject& object);
std::optional<Rect> uiScreenRect(const GameObject& object, float screenW, float screenH);

// Where to tap an object: the centre of a UI object's rectangle, else the main camera's view of the centre of
// its collider, of its sprite, or of its position. Empty when there is no camera for a world object.
std::optional<Vec2> screenPointOf(const GameObject& object);

// Active, enabled canvases from the bottom one to the top one (sortingOrder, then creation).
std::vector<Canvas*> canvasesInDrawOrder(const World& world);
// The active objects of a canvas in drawing order: parents before children, siblings in order.
// Objects under a nested canvas belong to that canvas instead.
std::vector<GameObject*> canvasObjectsInDrawOrder(const Canvas& canvas);

// The object of the topmost enabled UI graphic that catches the pointer at a screen point (the topmost
// canvas first), or nullptr. With `within`, only that object and its descendants are looked at.
GameObject* uiRaycast(const World& world, Vec2 screen, const GameObject* within = nullptr);
// The button a press at a screen point goes to: on the graphic hit, or on its nearest ancestor in the canvas
// (and, with `within`, inside that object).
Button* uiButtonAt(const World& world, Vec2 screen, const GameObject* within = nullptr);

// Whether `object` is `root` or one of its descendants.
bool isInside(const GameObject& object, const GameObject& root);

}  // namespace platform
