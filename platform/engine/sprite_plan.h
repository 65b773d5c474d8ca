// Which sprites will be drawn, and how big, before they are: so their art can be rasterised ahead of need on
// other threads (while the window opens, or while the scene before still shows).
#pragma once

#include <string>
#include <vector>

#include "platform/render/sprite_textures.h"

namespace platform {

class Assets;
class World;

// What a frame of the world would draw now into a view `viewW` x `viewH` pixels: the sprites and sprite
// masks seen through the main camera, and the images of the canvases, at the sizes drawn. Reads the world
// only, so it may run on a thread that owns the world while another opens the window.
std::vector<SpriteWish> spritesInView(const World& world, int viewW, int viewH);

// The sprites a scene file names, at about the size the scene will show them in a view `viewH` pixels high
// (the game's width follows from its camera): every string of
// a component (or list of strings) that is a sprite's name. World art at its own size times its object's
// scale and its parents' (a scale of 0 counts as 1: such art usually grows from nothing), through the
// scene's camera; art under a canvas at its RectTransform's size in canvas units. Nothing for a file that
// does not read (the scene loader reports it when the scene loads).
std::vector<SpriteWish> spritesOfSceneFile(const std::string& path, const Assets& assets, int viewH);

}  // namespace platform
