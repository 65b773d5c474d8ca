#include "flow/game_manager.h"

GameManager* GameManager::instance = nullptr;
GameManager* GameManager::myMenuInstance = nullptr;

GameManager& GameManager::Instance() {
  // Lives until the process ends, like the scenes' shared state should.
  if (!instance) instance = new GameManager();
  return *instance;
}

void GameManager::registerAsMenuInstance() { myMenuInstance = this; }
