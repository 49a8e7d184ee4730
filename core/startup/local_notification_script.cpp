/*
 * Logs the moments of notification handling. The static isInitialized gates the pause and destroy
 * handling and is shared by all instances.
 */
#include "core/startup/local_notification_script.h"

#include "core/data/data_manager.h"
#include "platform/log/log.h"

void LocalNotificationScript::ClearLocalNotifications() { eng::Log::Info("==> ClearLocalNotifications ==>"); }

void LocalNotificationScript::Init() {
  eng::Log::Info("==> LocalNotification Init ==>");
  isInitialized = true;
  NOTIFICATION_ACTIVE = true;
}

void LocalNotificationScript::Start() { StartCoroutine(StartRoutine()); }

eng::Routine LocalNotificationScript::StartRoutine() {
  // Starting an instance turns the gate off again, so pauses are ignored until Init is called
  // after this point.
  isInitialized = false;
  ClearLocalNotifications();
  co_await eng::WaitForSeconds(2.0f);
}

void LocalNotificationScript::OnApplicationPause(bool paused) {
  if (!isInitialized) return;
  eng::Log::Info("Notification Script Pause Status: {0}", paused ? "True" : "False");
  ClearLocalNotifications();
}

void LocalNotificationScript::OnDestroy() {
  if (isInitialized) ClearLocalNotifications();
}

// The id, title and message are ignored; only the time reaches the log.
void LocalNotificationScript::ScheduleNotification(int, const std::string&, const std::string&,
                                                   const eng::DateTime& dateTime) {
  eng::Log::Info("ScheduleNotification {0}", DataManager::DateTimeToString(dateTime));
}
