// Stand-ins until the game's own registration is wired in: no game types, no game state.
#include "app/game_hooks.h"

namespace game {

void registerGameTypes() {}

nlohmann::ordered_json reportGameState() { return nlohmann::ordered_json::object(); }

}  // namespace game
