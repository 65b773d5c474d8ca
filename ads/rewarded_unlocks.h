// Unlocks that last: a finished rewarded video writes 1 under the item's object name, and 1 or 2 under
// that name marks the item as unlocked when its scene opens again, also after a restart.
#pragma once

#include <string>

#include "platform/settings/settings_store.h"

inline bool isUnlocked(const platform::SettingsStore& settings, const std::string& item) {
  const int mark = settings.getInt(item, 0);
  return mark == 1 || mark == 2;
}

inline void recordUnlock(platform::SettingsStore& settings, const std::string& item) { settings.setInt(item, 1); }
