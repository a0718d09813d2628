/*
 * Writes the first-open mark once and treats push as allowed only when the stored value is exactly
 * 1.
 */
#include "CommonBase/NotificationManager.h"

#include "foundation/PrefsKeys.h"

void NotificationManager::Start() {
  if (PrefsKeys::Get(PrefsKeys::first_open_game) == 0) PrefsKeys::Set(PrefsKeys::first_open_game, 1);
}

bool NotificationManager::isAllowPush() const {
  return PrefsKeys::Get(PrefsKeys::notification_allow) == 1;
}

void NotificationManager::CreateNotification(const std::string&) {
  (void)isAllowPush();
}
