/*
 * Plays the start-up of a mediation service: Initialize starts a countdown, each Update call takes
 * one step, and the last step raises the notification a single time.
 */
#include "platform/services/local_mediation_service.h"

#include "platform/log/log.h"

namespace eng {

LocalMediationService::LocalMediationService(const MediationSettings& settings) : settings_(settings) {
  configuration_.consentDialogState = settings_.consentDialogState;
}

void LocalMediationService::Initialize() {
  if (initialized_ || initializing_) return;
  if (settings_.appKey.empty())
    Log::Warning("mediation: the application key is missing; it initialises anyway");
  initializing_ = true;
  framesLeft_ = settings_.initDelayFrames;
}

std::string LocalMediationService::GetVariable(const std::string& name,
                                               const std::string& defaultValue) const {
  for (const auto& [key, value] : settings_.variables) {
    if (key == name) return value;
  }
  return defaultValue;
}

void LocalMediationService::Update(float) {
  if (!initializing_) return;
  if (framesLeft_ > 0) --framesLeft_;
  // A delay of 3 finishes in the third Update, and a delay of 0 in the first.
  if (framesLeft_ > 0) return;
  // The flags change before the notification, so a handler already sees IsInitialized as true.
  initializing_ = false;
  initialized_ = true;
  onInitialized_.Raise(configuration_);
}

}  // namespace eng
