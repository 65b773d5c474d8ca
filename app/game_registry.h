// The game's component classes and the game state that the automation interface reports.
#pragma once

#include <nlohmann/json.hpp>

namespace game {

// Register every game component class with the type registry (once).
void registerGameTypes();
// GameManager (null until created), LoadingScene's class-wide fields, MervaneAds' id slots and instance, and
// AdsManager's fields (null when there is none), by their declared names.
nlohmann::ordered_json reportGameState();

}  // namespace game
