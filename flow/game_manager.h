// The game state that lives across scenes: a plain object made at the first read of Instance, never reset.
#pragma once

#include "platform/core/math.h"
#include "platform/scene/handle.h"

class GameManager {
 public:
  static GameManager* instance;
  static GameManager* myMenuInstance;
  platform::Vec3 is_old_position;
  bool paintingFlag = false;
  int selectedNailNumber = 0;
  int counter = 0;
  int nailSelectedColor = 0;
  platform::ObjectRef zoomedObject;
  int handSelection = 0;

  // The single state object, made on first access; never empty.
  static GameManager& Instance();
  // Stores `hand` in zoomedObject. The hand kept before it, if another, is destroyed: one finished
  // manicure is kept, not one per playthrough.
  void replaceZoomedObject(platform::ObjectRef hand);
  // Stores the object itself in myMenuInstance; nothing calls it.
  void registerAsMenuInstance();
};
