#pragma once
// The mediation service on the desktop: it initialises a few frames after Initialize and then
// raises its notification with the consent state from the settings; its variables are the texts
// listed in the settings.
#include "platform/services/mediation_service.h"
#include "platform/services/service_settings.h"

namespace eng {

class LocalMediationService : public IMediationService {
 public:
  explicit LocalMediationService(const MediationSettings& settings);

  void Initialize() override;
  bool IsInitialized() const override { return initialized_; }
  const MediationConfiguration& Configuration() const override { return configuration_; }
  ServiceNotification<const MediationConfiguration&>& OnInitialized() override { return onInitialized_; }
  std::string GetVariable(const std::string& name, const std::string& defaultValue) const override;
  void Update(float dt) override;

 private:
  MediationSettings settings_;
  MediationConfiguration configuration_;
  ServiceNotification<const MediationConfiguration&> onInitialized_;
  bool initializing_ = false;
  bool initialized_ = false;
  int framesLeft_ = 0;
};

}  // namespace eng
