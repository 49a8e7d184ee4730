/*
 * Builds a ServiceSettings from a JSON file or text, starting from the built-in defaults and
 * overwriting them with what the JSON provides. Load and Parse both lead to FromJson, which walks
 * the tree through Section objects, each pairing one JSON object with the dotted path that its
 * warnings name. Sections point into the parsed tree without owning it, so the tree must outlive
 * them. A bad value costs a warning and does not reject the rest of the file. Load finishes by
 * logging which identifiers are present, not what they are.
 */
#include "platform/services/service_settings.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

#include "platform/log/log.h"
#include "platform/services/service_files.h"

namespace eng {

using Json = nlohmann::ordered_json;

namespace {

constexpr std::string_view kWhat = "services settings";

// Reads typed values out of one JSON object; every problem is one warning naming the key's path.
class Section {
 public:
  // A null obj stands for an absent section: Find then returns null for every key, so the readers
  // leave their outputs alone and log nothing.
  Section(const Json* obj, std::string path) : obj_(obj), path_(std::move(path)) {}

  // Always returns a usable Section, so callers can read nested keys without checking. An absent
  // child is silent; one of the wrong type warns once here, and its inner keys then count as
  // absent.
  Section Child(std::string_view key) const {
    std::string path = Path(key);
    const Json* v = Find(key);
    if (v && !v->is_object()) {
      WrongType(path, "an object");
      v = nullptr;
    }
    return Section(v, path);
  }

  // On entry out holds the default, and it is written only when the value is valid. Int, Float and
  // Text work the same way.
  void Bool(std::string_view key, bool& out) const {
    if (const Json* v = Find(key)) {
      if (v->is_boolean()) {
        out = v->get<bool>();
      } else {
        WrongType(Path(key), "true or false");
      }
    }
  }

  void Int(std::string_view key, int& out, int min, int max) const {
    const Json* v = Find(key);
    if (!v) return;
    // True for signed and unsigned integers alike, but not for 3.0, which is stored as floating
    // point and refused even though it is whole.
    if (!v->is_number_integer()) {
      WrongType(Path(key), "a whole number");
      return;
    }
    // An unsigned value is compared as uint64_t, since one above the int64_t range would turn
    // negative if read as signed. That branch tests only max, so it relies on min being 0 or less
    // and max not being negative, as in the calls below. With the range 0 to 2, 3 fails the
    // unsigned test and -1 fails the signed one.
    bool fits = v->is_number_unsigned() ? v->get<uint64_t>() <= static_cast<uint64_t>(max)
                                        : v->get<int64_t>() >= min && v->get<int64_t>() <= max;
    if (fits) {
      out = static_cast<int>(v->get<int64_t>());
    } else {
      OutOfRange(Path(key));
    }
  }

  void Float(std::string_view key, float& out, float min, float max) const {
    if (const Json* v = Find(key)) {
      if (v->is_number()) {
        double d = v->get<double>();
        // The range is checked as a double, before narrowing. With the largest float as the bound,
        // 1e39 is refused here instead of being cast to a type that cannot hold it.
        if (std::isfinite(d) && d >= min && d <= max) {
          out = static_cast<float>(d);
        } else {
          OutOfRange(Path(key));
        }
      } else {
        WrongType(Path(key), "a number");
      }
    }
  }

  void Text(std::string_view key, std::string& out) const {
    if (const Json* v = Find(key)) {
      if (v->is_string()) {
        out = v->get<std::string>();
      } else {
        WrongType(Path(key), "a text");
      }
    }
  }

  void TextList(std::string_view key, std::vector<std::string>& out) const {
    const Json* v = Find(key);
    if (!v) return;
    if (!v->is_array()) {
      WrongType(Path(key), "a list of texts");
      return;
    }
    // Collected aside and moved over only at the end, so one entry that is not text leaves the
    // whole default list in place instead of half a new one.
    std::vector<std::string> items;
    for (const auto& item : *v) {
      if (!item.is_string()) {
        WrongType(Path(key), "a list of texts");
        return;
      }
      items.push_back(item.get<std::string>());
    }
    out = std::move(items);
  }

  void Outcomes(std::string_view key, std::vector<AdOutcome>& out) const {
    std::vector<std::string> texts;
    // Separates an absent key, which keeps the default outcomes, from an empty list, which
    // replaces them with none.
    bool present = Find(key) != nullptr;
    TextList(key, texts);
    if (!present) return;
    std::vector<AdOutcome> outcomes;
    for (size_t i = 0; i < texts.size(); ++i) {
      // A bad entry is dropped and the others keep their order: "watch", "bogus", "close" gives
      // two outcomes and a warning about entry 1, counted from zero.
      if (auto o = AdOutcome::Parse(texts[i])) {
        outcomes.push_back(*o);
      } else {
        Log::Warning(
            "{0}: entry {1} of \"{2}\" is not an outcome (watch, close, unavailable, fail:<code>, "
            "fail-after-display:<code>); it is skipped",
            kWhat, i, Path(key));
      }
    }
    out = std::move(outcomes);
  }

  // An object of text values; a value of another type is skipped with a warning.
  void TextMap(std::string_view key, std::vector<std::pair<std::string, std::string>>& out) const {
    const Json* v = Find(key);
    if (!v) return;
    if (!v->is_object()) {
      WrongType(Path(key), "an object of texts");
      return;
    }
    // Cleared only once the value is known to be an object. The file's entries replace the
    // defaults and are not merged with them, so {} leaves the map empty.
    out.clear();
    for (auto it = v->begin(); it != v->end(); ++it) {
      if (it->is_string()) {
        out.emplace_back(it.key(), it->get<std::string>());
      } else {
        WrongType(Path(key) + "." + it.key(), "a text");
      }
    }
  }

  // The pointer refers into the parsed tree and is valid only as long as that tree is alive and
  // unchanged.
  const Json* Find(std::string_view key) const {
    if (!obj_) return nullptr;
    auto it = obj_->find(std::string(key));
    if (it == obj_->end()) return nullptr;
    return &*it;
  }
  std::string Path(std::string_view key) const {
    // The top section has an empty path, so its keys get no leading dot: "kit", then "rewarded",
    // then "unitId" gives "kit.rewarded.unitId".
    return path_.empty() ? std::string(key) : path_ + "." + std::string(key);
  }

  static void WrongType(const std::string& path, std::string_view expected) {
    Log::Warning("{0}: \"{1}\" should be {2}; its default is used", kWhat, path, expected);
  }
  static void OutOfRange(const std::string& path) {
    Log::Warning("{0}: \"{1}\" is out of range; its default is used", kWhat, path);
  }

 private:
  const Json* obj_;
  std::string path_;
};

// Shared by the rewarded and interstitial sections, so a key added here becomes readable in both.
// Each of the three times is limited to between zero and one hour.
void ReadFullScreen(const Section& s, FullScreenAdSettings& out) {
  s.Text("unitId", out.unitId);
  s.Bool("available", out.available);
  s.Float("loadDelaySeconds", out.loadDelaySeconds, 0.0f, 3600.0f);
  s.Float("countdownSeconds", out.countdownSeconds, 0.0f, 3600.0f);
  s.Float("closableAfterSeconds", out.closableAfterSeconds, 0.0f, 3600.0f);
  s.Outcomes("outcomes", out.outcomes);
}

void ReadKit(const Section& s, KitSettings& kit) {
  constexpr int kMaxFrames = 100000;
  s.Int("initDelayFrames", kit.initDelayFrames, 0, kMaxFrames);
  s.Bool("offline", kit.offline);
  s.Bool("debugger", kit.debugger);
  s.Bool("pauseGameWhileShowing", kit.pauseGameWhileShowing);
  s.Float("retryDelaySeconds", kit.retryDelaySeconds, 0.0f, 3600.0f);
  s.Bool("selfEvents", kit.selfEvents);
  s.TextList("uaEvents", kit.uaEvents);
  Section consent = s.Child("consent");
  consent.Bool("canShow", kit.consentCanShow);
  // The current flag is first turned into its word, so when the key is absent or not text, answer
  // still holds a valid word and the check below changes nothing and adds no second warning.
  std::string answer = kit.consentHeadlessAccept ? "accept" : "decline";
  consent.Text("headlessAnswer", answer);
  if (answer == "accept" || answer == "decline") {
    kit.consentHeadlessAccept = answer == "accept";
  } else {
    Log::Warning(
        "{0}: \"kit.consent.headlessAnswer\" should be \"accept\" or \"decline\"; its default is used",
        kWhat);
  }
  ReadFullScreen(s.Child("rewarded"), kit.rewarded);
  ReadFullScreen(s.Child("interstitial"), kit.interstitial);
  Section banner = s.Child("banner");
  banner.Text("unitId", kit.bannerUnitId);
  banner.Bool("available", kit.bannerAvailable);
  Section pacing = s.Child("pacing");
  // As bounds, plus and minus this value admit every finite float, negative ones included, and
  // still refuse doubles that a float cannot hold.
  constexpr float kBig = std::numeric_limits<float>::max();
  pacing.Float("minInterstitialInterval", kit.pacing.minInterstitialInterval, -kBig, kBig);
  pacing.Float("rewardVideoInterstitialTimer", kit.pacing.rewardVideoInterstitialTimer, -kBig, kBig);
  pacing.Float("interstitialStartTimer", kit.pacing.interstitialStartTimer, -kBig, kBig);
  pacing.Bool("bannersDisabled", kit.pacing.bannersDisabled);
}

void ReadAttribution(const Section& s, AttributionSettings& a) {
  s.Text("appToken", a.appToken);
  s.Text("deferredDeeplink", a.deferredDeeplink);
  s.Int("deeplinkDelayFrames", a.deeplinkDelayFrames, 0, 100000);
  s.TextMap("tokenTable", a.tokenTable);
  // Read by hand instead of through TextMap, because an entry may be a text or an object with one
  // token for each platform.
  const Json* tokens = s.Find("eventTokens");
  if (!tokens) return;
  if (!tokens->is_object()) {
    Section::WrongType(s.Path("eventTokens"), "an object");
    return;
  }
  // As with TextMap, a present object replaces the default pairs completely.
  a.eventTokens.clear();
  for (auto it = tokens->begin(); it != tokens->end(); ++it) {
    AttributionTokenPair pair;
    if (it->is_string()) {
      // One text serves both platforms: "abc" sets android and ios to "abc". The object form below
      // sets each side separately, and a side that is absent keeps the pair's initial value.
      pair.android = pair.ios = it->get<std::string>();
    } else if (it->is_object()) {
      // Carries the full path, so a bad side is reported as, for example,
      // "attribution.eventTokens.purchase.ios".
      Section entry(&*it, s.Path("eventTokens") + "." + it.key());
      entry.Text("android", pair.android);
      entry.Text("ios", pair.ios);
    } else {
      Section::WrongType(s.Path("eventTokens") + "." + it.key(), "a text or {\"android\", \"ios\"}");
      // An entry of another type adds no pair at all, so FindEventTokens will not find its name.
      continue;
    }
    a.eventTokens.emplace_back(it.key(), std::move(pair));
  }
}

void ReadRemoteConfig(const Section& s, RemoteConfigServiceSettings& rc) {
  s.Text("projectId", rc.projectId);
  if (const Json* d = s.Find("dependency")) {
    if (!d->is_string()) {
      Section::WrongType(s.Path("dependency"), "a text");
    } else if (*d == "available") {
      rc.dependency = DependencyStatus::Available;
    } else if (*d == "unavailable") {
      rc.dependency = DependencyStatus::Unavailable;
    } else {
      Log::Warning(
          "{0}: \"remoteConfig.dependency\" should be \"available\" or \"unavailable\"; its default is used",
          kWhat);
    }
  }
  if (const Json* f = s.Find("fetch")) {
    if (!f->is_string()) {
      Section::WrongType(s.Path("fetch"), "a text");
    } else {
      std::string mode = f->get<std::string>();
      bool known = false;
      // Compares with RemoteFetchModeName so that the spellings live in one place. A new mode must
      // also be added to this list and to the warning below, or the settings file cannot select
      // it.
      for (auto m : {RemoteFetchMode::Success, RemoteFetchMode::Offline, RemoteFetchMode::Failure,
                     RemoteFetchMode::Pending, RemoteFetchMode::Malformed}) {
        if (mode == RemoteFetchModeName(m)) {
          rc.fetch = m;
          known = true;
        }
      }
      if (!known) {
        Log::Warning(
            "{0}: \"remoteConfig.fetch\" should be success, offline, failure, pending or malformed; its "
            "default is used",
            kWhat);
      }
    }
  }
  // Given in milliseconds, so the limit is ten minutes; the delays and deadlines in seconds below
  // may reach one hour.
  s.Int("dependencyDelayMs", rc.dependencyDelayMs, 0, 600000);
  s.Float("fetchDelaySeconds", rc.fetchDelaySeconds, 0.0f, 3600.0f);
  s.Int("taskDelayFrames", rc.taskDelayFrames, 0, 100000);
  s.Float("dependencyDeadlineSeconds", rc.dependencyDeadlineSeconds, 0.0f, 3600.0f);
  s.Float("fetchDeadlineSeconds", rc.fetchDeadlineSeconds, 0.0f, 3600.0f);
  s.Float("taskDeadlineSeconds", rc.taskDeadlineSeconds, 0.0f, 3600.0f);
}

// Both entry points come through here. A root that is not an object, such as a list, is an error
// for the whole document and yields plain defaults; below that level, problems are handled key by
// key.
ServiceSettings FromJson(const Json& root, std::string_view origin) {
  ServiceSettings settings;
  if (!root.is_object()) {
    Log::Error("{0}: {1} does not hold a JSON object; the built-in defaults are used", kWhat, origin);
    return settings;
  }
  Section top(&root, "");
  top.Bool("developerMode", settings.developerMode);
  ReadKit(top.Child("kit"), settings.kit);

  Section mediation = top.Child("mediation");
  mediation.Text("appKey", settings.mediation.appKey);
  // The range matches the three consent states described in MediationConfiguration.
  mediation.Int("consentDialogState", settings.mediation.consentDialogState, 0, 2);
  mediation.Int("initDelayFrames", settings.mediation.initDelayFrames, 0, 100000);
  mediation.TextMap("variables", settings.mediation.variables);

  Section social = top.Child("social");
  social.Text("appId", settings.social.appId);
  social.Int("initDelayFrames", settings.social.initDelayFrames, 0, 100000);

  ReadAttribution(top.Child("attribution"), settings.attribution);
  ReadRemoteConfig(top.Child("remoteConfig"), settings.remoteConfig);
  top.Child("links").Bool("openExternally", settings.links.openExternally);
  return settings;
}

}  // namespace

// Scans in order and returns the first pair whose name matches exactly, case included, or null.
// The pointer refers into eventTokens, so it must not be kept across a change to that list.
const AttributionTokenPair* AttributionSettings::FindEventTokens(std::string_view name) const {
  for (const auto& [key, pair] : eventTokens) {
    if (key == name) return &pair;
  }
  return nullptr;
}

ServiceSettings ServiceSettings::Load(const std::filesystem::path& file) {
  // Without a corrupt copy, a malformed settings file stays under its own name and can be
  // corrected in place.
  JsonFileResult read = ReadJsonFile(file, kWhat, /*keepCorruptCopy=*/false);
  ServiceSettings settings;
  switch (read.status) {
    case JsonFileStatus::Missing:
      Log::Info("{0}: no {1}; the built-in defaults are used", kWhat, file.string());
      break;
    case JsonFileStatus::Malformed:
      // ReadJsonFile has already logged the cause; this line adds the consequence.
      Log::Error("{0}: the built-in defaults are used", kWhat);
      break;
    case JsonFileStatus::Loaded:
      settings = FromJson(read.value, file.string());
      break;
  }
  Log::Info("{0}: {1}", kWhat, settings.IdentifierSummary());
  return settings;
}

// Takes the same route as Load after reading, but without a file and without logging the summary.
// The origin appears only in messages.
ServiceSettings ServiceSettings::Parse(std::string_view text, std::string_view origin) {
  Json root;
  std::string error;
  if (!ParseJsonText(text, root, &error)) {
    Log::Error("{0}: {1} is not readable JSON ({2}); the built-in defaults are used", kWhat, origin, error);
    return ServiceSettings{};
  }
  return FromJson(root, origin);
}

// Gives only presence and counts, so the identifiers and tokens themselves stay out of the log. An
// empty text counts as missing.
std::string ServiceSettings::IdentifierSummary() const {
  std::string out;
  auto add = [&out](std::string_view what, bool set) {
    if (!out.empty()) out += ", ";
    out += what;
    out += set ? " set" : " missing";
  };
  add("social application id", !social.appId.empty());
  add("mediation application key", !mediation.appKey.empty());
  add("attribution application token", !attribution.appToken.empty());
  add("rewarded unit id", !kit.rewarded.unitId.empty());
  add("interstitial unit id", !kit.interstitial.unitId.empty());
  add("banner unit id", !kit.bannerUnitId.empty());
  add("remote-config project id", !remoteConfig.projectId.empty());
  // The calls above have already filled out, so the leading comma is right here. With no tokens
  // the text ends in "0 attribution event token pairs, 0 attribution table tokens".
  out += ", " + std::to_string(attribution.eventTokens.size()) + " attribution event token pairs, " +
         std::to_string(attribution.tokenTable.size()) + " attribution table tokens";
  return out;
}

}  // namespace eng
