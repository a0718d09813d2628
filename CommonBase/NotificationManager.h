#pragma once

#include <string>

#include "CommonBase/SelectAge/Singleton.h"
#include "engine/core/Component.h"

// The reminder service: no reminders are scheduled in this game. Only a scene that holds one
// runs its first-start mark.
class NotificationManager : public Korv::Singleton<NotificationManager> {
 public:
  void Start() override;
  bool isAllowPush() const;
  void CreateNotification(const std::string& message);
  void ClearNotification() {}
};

// An empty start-up component.
class InitService : public engine::Behaviour {};
