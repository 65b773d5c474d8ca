// What the program needs from the game itself: its component types and its state for the automation `state`.
#pragma once

#include <nlohmann/json.hpp>

namespace game {

// Register the game's component classes with the type registry (called once at start-up, after the platform's).
void registerGameTypes();
// Members merged into the automation `state` line (progress, choices, ...); an object.
nlohmann::ordered_json reportGameState();

}  // namespace game
