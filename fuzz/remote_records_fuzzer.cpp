// Any text as each remotely configured record. Reading never crashes; a record that passes its
// checks holds only what its readers can use; a home-values record, applied entry by entry, leaves
// every element and room of the home usable.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "house/data/home_definition.h"
#include "house/data/home_element.h"
#include "house/data/home_value_update_rc.h"
#include "platform/json/json.h"
#include "services/remoteconfig/remote_config_validation.h"

namespace {

using namespace GameConfigSystem;

// A parsed record goes through KeepFitParts first, with a default-built record beside it, and only
// then to Problem, so the verdict is on what KeepFitParts left.
template <class Record>
void Check(std::string_view text) {
  std::optional<Record> record = eng::Json::Parse<Record>(text);
  if (!record) return;
  std::vector<std::string> parts;
  RemoteConfigValidation::KeepFitParts(*record, Record{}, parts);
  const std::string problem = RemoteConfigValidation::Problem(*record);
  // What passes is written and read back to the same record.
  if (problem.empty()) {
    const std::string written = eng::Json::ToJson(*record);
    const std::optional<Record> back = eng::Json::Parse<Record>(written);
    // The records are compared as JSON text, so Record needs no equality operator. Problem runs
    // again because writing and reading must not turn a passing record into a failing one.
    fuzz::Require(back && eng::Json::ToJson(*back) == written &&
                  RemoteConfigValidation::Problem(*back).empty());
  }
}

// Zero passes, while NaN and the infinities do not; hence the separate above-zero test for the
// multiplier.
bool Usable(float v) { return std::isfinite(v) && v >= 0.0f; }

void CheckHome(std::string_view text) {
  // Loaded once per process; each input changes its own copy, so one run can't affect the next.
  static const std::optional<HomeElement> shipped = HomeDefinition::Load();
  if (!shipped) return;
  HomeElement home = *shipped;
  HomeValueUpdateRC::UpdateValuesFromJson(home, text);
  for (const RoomElement& room : home.Rooms) {
    fuzz::Require(room.KeysRequiredToUnlock >= 0);
    for (const Element& e : room.Elements) {
      fuzz::Require(e.MaxLimit >= 1 && e.KeysAwarded >= 0 && !e.title.empty());
      fuzz::Require(Usable(e.DefaultUnitsCost) && Usable(e.UnitBoostPerSecond) &&
                    Usable(e.DefaultUnitsCostMultiplier) && e.DefaultUnitsCostMultiplier > 0.0f);
    }
  }
}

}  // namespace

// The first byte picks the check and the rest is the text: 13 % 11 is 2, so that input is read as
// GameDefaultSettings.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  // Only remainder 10 is left for CheckHome, so a new case needs a larger divisor, which also
  // changes which check existing inputs reach.
  switch (data[0] % 11) {
    case 0:
      Check<AnimatedModelConfig>(text);
      break;
    case 1:
      Check<AutoCashConfig>(text);
      break;
    case 2:
      Check<GameDefaultSettings>(text);
      break;
    case 3:
      Check<MiniGamesConfig>(text);
      break;
    case 4:
      Check<RewardConfig>(text);
      break;
    case 5:
      Check<TriviaConfig>(text);
      break;
    case 6:
      Check<WelcomeScreenConfig>(text);
      break;
    case 7:
      Check<WoodGameGamesConfig>(text);
      break;
    case 8:
      Check<StoreData>(text);
      break;
    case 9:
      Check<GameSettingScreenConfig>(text);
      break;
    default:
      CheckHome(text);
      break;
  }
  return 0;
}
