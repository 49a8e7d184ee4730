#pragma once
// The local-notification hook. There are no device notifications here: every operation writes a log
// line, so the moments a platform would schedule or clear notifications stay visible.
#include <string>

#include "platform/routine/routine.h"
#include "platform/scene/component.h"
#include "platform/time/date_time.h"

class LocalNotificationScript : public eng::Component {
  DW_COMPONENT(LocalNotificationScript)

 public:
  static inline bool NOTIFICATION_ACTIVE = false;
  static inline bool isInitialized = false;

  static void Init();
  void ScheduleNotification(int id, const std::string& title, const std::string& message,
                            const eng::DateTime& dateTime);
  void ScheduleNotification() {}

  void Start() override;
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;

 private:
  static void ClearLocalNotifications();
  eng::Routine StartRoutine();
};
