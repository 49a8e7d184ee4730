#pragma once
// The social network's SDK: initialisation with completions, app activation and app events.
#include <functional>
#include <optional>
#include <string>

#include "platform/services/param_value.h"

namespace eng {

class ISocialSdk {
 public:
  virtual ~ISocialSdk() = default;

  virtual bool IsInitialized() const = 0;
  // Initialises; `onComplete` runs once the SDK is initialised (repeated calls are harmless).
  virtual void Initialize(std::function<void()> onComplete = {}) = 0;
  virtual void ActivateApp() = 0;
  virtual void LogAppEvent(const std::string& name, std::optional<double> valueToSum,
                           const ParamMap& params) = 0;
  virtual std::string ApiVersion() const = 0;
  virtual void SetAdvertiserTrackingEnabled(bool enabled) = 0;

  virtual void Update(float dt) = 0;
};

}  // namespace eng
