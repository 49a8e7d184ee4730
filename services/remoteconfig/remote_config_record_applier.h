#pragma once
// The shape shared by the appliers that replace one record of the tuning tree: the default is the
// JSON of a freshly made record; after the fetch the key's text is read into a fresh record and
// checked (RemoteConfigValidation). A record that is unreadable or fails its check is logged and
// either leaves the live record as it is or puts a fresh one in its place, as the applier says.
//
//   class RemoteConfigTrivia final : public RemoteConfigRecordApplier<RemoteConfigTrivia, TriviaConfig> {
//    public:
//     static constexpr const char* TypeName = "RemoteConfigTrivia";
//     static constexpr const char* key = "trivia_config";
//     static constexpr InvalidRecordPolicy kWhenInvalid = InvalidRecordPolicy::KeepCurrent;
//     static TriviaConfig& Target(GameConfig& config) { return config.triviaConfig; }
//   };
#include <optional>
#include <string>
#include <vector>

#include "core/config/config_manager.h"
#include "core/config/game_config.h"
#include "platform/json/json.h"
#include "platform/log/log.h"
#include "platform/services/services.h"
#include "services/remoteconfig/i_remote_config.h"
#include "services/remoteconfig/remote_config_validation.h"

enum class InvalidRecordPolicy { KeepCurrent, InstallFresh };

// The error line every record applier writes for a value it cannot use.
void LogInvalidRemoteRecord(const char* typeName, const std::string& key, const std::string& why);

// Reads `key` from the current remote-configuration service as a checked Record. Nothing, with the
// reason in `why`, when the text is unreadable or breaks the record's rules.
// With `live`, the parts of the record that can be refused on their own (KeepFitParts) and fail are
// logged and take the live record's values first.
template <class Record>
std::optional<Record> ReadRemoteRecord(const std::string& key, std::string* why, const Record* live = nullptr,
                                       const char* typeName = "RemoteConfig") {
  const std::string text = eng::Services::Current().RemoteConfig().GetString(key);
  eng::Json::ReadError error;
  std::optional<Record> record = eng::Json::Parse<Record>(text, &error);
  if (!record) {
    if (why) *why = error.Text();
    return std::nullopt;
  }
  if (live) {
    std::vector<std::string> parts;
    RemoteConfigValidation::KeepFitParts(*record, *live, parts);
    for (const std::string& part : parts) {
      LogInvalidRemoteRecord(typeName, key, part + "; that part keeps its current values, the rest applies");
    }
  }
  std::string problem = RemoteConfigValidation::Problem(*record);
  if (!problem.empty()) {
    if (why) *why = problem;
    return std::nullopt;
  }
  return record;
}

template <class Derived, class Record>
class RemoteConfigRecordApplier : public IRemoteConfig {
 public:
  using GameConfig = GameConfigSystem::GameConfig;

  const char* GetTypeName() const override { return Derived::TypeName; }

  void BeforeRemoteConfigFetch(Dictionary& dict) override {
    AddDefault(dict, Derived::key, eng::ParamValue(eng::Json::ToJson(Record{})));
  }

  void AfterRemoteConfigFetch(Dictionary&) override {
    const std::shared_ptr<GameConfig>& config = ConfigManager<GameConfig>::GetConfig();
    if (!config) {
      eng::Log::Error("{0}: no GameConfig is registered; \"{1}\" is not applied", Derived::TypeName,
                      Derived::key);
      return;
    }
    std::string why;
    std::optional<Record> record =
        ReadRemoteRecord<Record>(Derived::key, &why, &Derived::Target(*config), Derived::TypeName);
    if (!record) {
      LogInvalidRemoteRecord(Derived::TypeName, Derived::key, why);
      if (Derived::kWhenInvalid == InvalidRecordPolicy::InstallFresh) Derived::Target(*config) = Record{};
      return;
    }
    Derived::Target(*config) = std::move(*record);
  }
};
