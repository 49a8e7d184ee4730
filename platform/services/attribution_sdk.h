#pragma once
// The install-attribution SDK: a configuration, start, a deferred deep-link callback, events by
// event token and the advertiser-tracking switch.
#include <functional>
#include <string>
#include <string_view>

namespace eng {

enum class AttributionEnvironment { Sandbox, Production };
enum class AttributionLogLevel { Verbose, Info, Warning, Error, Suppress };
std::string_view AttributionEnvironmentName(AttributionEnvironment env);
std::string_view AttributionLogLevelName(AttributionLogLevel level);

// Application tokens are 12 lowercase letters or digits, event tokens 6.
bool IsValidAttributionAppToken(std::string_view token);
bool IsValidAttributionEventToken(std::string_view token);

struct AttributionConfig {
  std::string appToken;
  AttributionEnvironment environment = AttributionEnvironment::Production;
  bool allowSuppressLogLevel = false;
  AttributionLogLevel logLevel = AttributionLogLevel::Info;
  bool sendInBackground = false;
  // Called once with the deferred deep link, on the main thread, when there is one.
  std::function<void(const std::string& deeplink)> deferredDeeplinkCallback;
  std::string deeplinkReceiver;  // the scene object named to receive it
};

struct AttributionEvent {
  explicit AttributionEvent(std::string eventToken) : token(std::move(eventToken)) {}
  std::string token;
};

class IAttributionSdk {
 public:
  virtual ~IAttributionSdk() = default;

  // The name the SDK wants for its host object in the scene.
  virtual std::string HostObjectName() const = 0;
  // Starts with the configuration; false when refused (bad application token, already started).
  virtual bool Start(const AttributionConfig& config) = 0;
  virtual bool IsStarted() const = 0;
  virtual void TrackEvent(const AttributionEvent& event) = 0;
  virtual void SetAdvertiserTrackingEnabled(bool enabled) = 0;

  virtual void Update(float dt) = 0;
};

}  // namespace eng
