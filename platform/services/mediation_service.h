#pragma once
// The advertising-mediation service under the kit: its initialisation notification with the
// consent state, and remotely configured variables read as text.
#include <string>

#include "platform/services/service_notification.h"

namespace eng {

struct MediationConfiguration {
  // 0 unknown, 1 consent applies, 2 consent does not apply.
  int consentDialogState = 0;
};

class IMediationService {
 public:
  virtual ~IMediationService() = default;

  virtual void Initialize() = 0;
  virtual bool IsInitialized() const = 0;
  virtual const MediationConfiguration& Configuration() const = 0;
  virtual ServiceNotification<const MediationConfiguration&>& OnInitialized() = 0;
  // The variable's text, or `defaultValue` when it has none.
  virtual std::string GetVariable(const std::string& name, const std::string& defaultValue) const = 0;

  virtual void Update(float dt) = 0;
};

}  // namespace eng
