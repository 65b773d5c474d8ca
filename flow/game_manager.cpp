/*
 * Makes the game state on first use and keeps at most one finished hand in it.
 */
#include "flow/game_manager.h"

#include "platform/scene/game_object.h"
#include "platform/scene/world.h"

GameManager* GameManager::instance = nullptr;
GameManager* GameManager::myMenuInstance = nullptr;

GameManager& GameManager::Instance() {
  // Lives until the process ends, like the scenes' shared state should.
  if (!instance) instance = new GameManager();
  return *instance;
}

void GameManager::registerAsMenuInstance() { myMenuInstance = this; }

void GameManager::replaceZoomedObject(platform::ObjectRef hand) {
  platform::GameObject* older = zoomedObject.get();
  // Passing the hand already kept destroys nothing; passing an empty one destroys the kept hand
  // and leaves none.
  if (older && older != hand.get()) older->world().destroy(*older);
  zoomedObject = hand;
}
