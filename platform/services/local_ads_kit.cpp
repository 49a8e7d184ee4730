/*
 * Simulates the kit's advertisements, consent prompt and events, with the timed steps taken in
 * Update. A full-screen unit goes from Idle through Loading to Ready or Failed; Show takes a Ready
 * unit back to Idle and puts it into showing_, the one slot both units share, and EndShow empties
 * the slot and reloads the unit. Answers held in deferred_ run at the start of the next Update,
 * while logged events wait in queuedEvents_ until its end. No unit loads before Start and the
 * initialisation that follows it.
 */
#include "platform/services/local_ads_kit.h"

#include <algorithm>

#include "platform/log/log.h"
#include "platform/services/service_files.h"

namespace eng {

namespace {

// Skips an empty callback and logs whatever a callback throws. A throwing callback therefore
// cannot stop the others in its list, nor keep EndShow from lifting the pause afterwards.
template <class Fn, class... Args>
void SafeCall(std::string_view where, const Fn& fn, const Args&... args) {
  if (!fn) return;
  try {
    fn(args...);
  } catch (const std::exception& e) {
    Log::Exception(where, e);
  } catch (...) {
    Log::Exception(where, std::string_view("unknown exception"));
  }
}

}  // namespace

LocalAdsKit::LocalAdsKit(const ServiceContext& context, const KitSettings& settings,
                         IMediationService* mediation)
    : context_(context),
      settings_(settings),
      mediation_(mediation),
      sink_(context.File(std::string(kFileName)), "kit", context.nowText) {
  rewarded_.format = AdFormat::Rewarded;
  rewarded_.settings = settings_.rewarded;
  rewarded_.title = kRewardedTitle;
  interstitial_.format = AdFormat::Interstitial;
  interstitial_.settings = settings_.interstitial;
  interstitial_.title = kInterstitialTitle;
  // Scripted outcomes are queued only for headless runs. With a player the script stays empty, so
  // loads depend on the settings alone and the player decides when an overlay closes.
  if (context_.headless) {
    rewarded_.script.assign(settings_.rewarded.outcomes.begin(), settings_.rewarded.outcomes.end());
    interstitial_.script.assign(settings_.interstitial.outcomes.begin(),
                                settings_.interstitial.outcomes.end());
  }

  JsonFileResult state = ReadJsonFile(context_.File(std::string(kStateFileName)), "kit state", true);
  if (state.status == JsonFileStatus::Loaded) {
    // A value that is not an object counts as malformed and gets the warning below. An object
    // without the key gets none, and consent stays not completed.
    auto it = state.value.is_object() ? state.value.find("consentCompleted") : state.value.end();
    if (it != state.value.end() && it->is_boolean()) {
      consentCompleted_ = it->get<bool>();
    } else if (it != state.value.end() || !state.value.is_object()) {
      Log::Warning("kit state: \"consentCompleted\" is not true or false; consent counts as not completed");
    }
  }
}

LocalAdsKit::~LocalAdsKit() = default;

// ---------------------------------------------------------------------------------------------
// Initialisation
// ---------------------------------------------------------------------------------------------

void LocalAdsKit::Start(std::function<void()> onInitialized) {
  if (onInitialized) {
    if (initialized_) {
      Defer(std::move(onInitialized));
    } else {
      initCallbacks_.push_back(std::move(onInitialized));
    }
  }
  if (started_) return;
  started_ = true;
  initFramesLeft_ = settings_.initDelayFrames;
  sink_.Append("start", "", {{"offline", settings_.offline}});
  if (mediation_) mediation_->Initialize();
}

void LocalAdsKit::InitializeNow() {
  // Set before any callback runs, so a callback may already call Load. A unit it has put into
  // Loading is left alone by the StartLoad calls at the end.
  initialized_ = true;
  sink_.Append("initialized", "");
  LogInfo(settings_.offline ? "initialised (offline: no advertisement will fill)" : "initialised");
  onInitialized_.Raise();
  auto callbacks = std::move(initCallbacks_);
  initCallbacks_.clear();
  for (auto& cb : callbacks) SafeCall("kit initialisation callback", cb);
  StartLoad(rewarded_);
  StartLoad(interstitial_);
}

// ---------------------------------------------------------------------------------------------
// Loading
// ---------------------------------------------------------------------------------------------

void LocalAdsKit::Load(Unit& unit, std::function<void(bool)> onLoaded) {
  if (unit.state == Unit::LoadState::Ready) {
    if (onLoaded) Defer([cb = std::move(onLoaded)] { SafeCall("kit load callback", cb, true); });
    return;
  }
  // The callback waits for the next load to end, even if none can start now: before
  // initialisation, or while this unit is on screen, StartLoad returns and a later load gives the
  // answer.
  if (onLoaded) unit.loadCallbacks.push_back(std::move(onLoaded));
  if (unit.state == Unit::LoadState::Failed) unit.state = Unit::LoadState::Idle;
  StartLoad(unit);
}

// Starts the load timer, but only for an Idle unit after initialisation. Callers need not check
// first, since a load under way is not restarted.
void LocalAdsKit::StartLoad(Unit& unit) {
  if (!initialized_ || unit.state != Unit::LoadState::Idle) return;
  if (showing_ && showing_->unit == &unit) return;  // reloads when the show ends
  unit.state = Unit::LoadState::Loading;
  unit.timer = unit.settings.loadDelaySeconds;
}

void LocalAdsKit::FinishLoad(Unit& unit) {
  bool loaded = !settings_.offline && unit.settings.available;
  // A scripted Unavailable is used up by the load itself, and only by one that would otherwise
  // succeed. With the script {Unavailable, Close} the first load fails, the next succeeds, and the
  // show then takes Close.
  if (loaded && !unit.script.empty() && unit.script.front().kind == AdOutcome::Kind::Unavailable) {
    unit.script.pop_front();
    loaded = false;
  }
  unit.state = loaded ? Unit::LoadState::Ready : Unit::LoadState::Failed;
  unit.timer = settings_.retryDelaySeconds;
  sink_.Append("load", AdFormatName(unit.format), {{"loaded", loaded}});
  // The list is taken out before the calls because a callback may call Load again after a failure,
  // which appends to unit.loadCallbacks and would upset a loop over it.
  auto callbacks = std::move(unit.loadCallbacks);
  unit.loadCallbacks.clear();
  for (auto& cb : callbacks) SafeCall("kit load callback", cb, loaded);
}

void LocalAdsKit::UpdateUnit(Unit& unit, float dt) {
  if (unit.state == Unit::LoadState::Loading) {
    unit.timer -= dt;
    if (unit.timer <= 0) FinishLoad(unit);
  } else if (unit.state == Unit::LoadState::Failed && settings_.retryDelaySeconds > 0) {
    // Without a positive retry delay the unit stays Failed until Load is called. With a retry
    // delay of 5 s and a load delay of 1 s, the second result comes about 6 s after the first.
    unit.timer -= dt;
    if (unit.timer <= 0) {
      unit.state = Unit::LoadState::Idle;
      StartLoad(unit);
    }
  }
}

void LocalAdsKit::LoadRewarded(std::function<void(bool)> onLoaded) { Load(rewarded_, std::move(onLoaded)); }
void LocalAdsKit::LoadInterstitial(std::function<void(bool)> onLoaded) {
  Load(interstitial_, std::move(onLoaded));
}
bool LocalAdsKit::IsRewardedReady() const {
  return initialized_ && rewarded_.state == Unit::LoadState::Ready;
}
bool LocalAdsKit::IsInterstitialReady() const {
  return initialized_ && interstitial_.state == Unit::LoadState::Ready;
}

// ---------------------------------------------------------------------------------------------
// Showing
// ---------------------------------------------------------------------------------------------

void LocalAdsKit::ShowRewarded(const AdShowCallbacks& callbacks, int level) {
  Show(rewarded_, callbacks, level);
}
void LocalAdsKit::ShowInterstitial(const AdShowCallbacks& callbacks, int level) {
  Show(interstitial_, callbacks, level);
}

// Fills showing_ only when the unit is Ready, the slot is free and the outcome gets as far as
// displaying; otherwise the answer is a deferred onFailedToDisplay. The request is recorded first,
// so refused shows appear in the record too.
void LocalAdsKit::Show(Unit& unit, const AdShowCallbacks& callbacks, int level) {
  std::string unitId = unit.settings.unitId;
  sink_.Append("show", AdFormatName(unit.format), {{"level", level}});
  auto fail = [this, unitId, callbacks](int code) {
    Defer([unitId, callbacks, code] {
      SafeCall("kit failed callback", callbacks.onFailedToDisplay, unitId, code);
    });
  };
  if (showing_) {
    fail(AdError::AlreadyShowing);
    return;
  }
  if (!IsInitialized() || unit.state != Unit::LoadState::Ready) {
    fail(settings_.offline ? AdError::Offline : AdError::NotReady);
    return;
  }
  AdOutcome outcome;
  if (!unit.script.empty()) {
    outcome = unit.script.front();
    unit.script.pop_front();
  }
  unit.state = Unit::LoadState::Idle;  // the ready flag clears on show
  if (outcome.kind == AdOutcome::Kind::Unavailable || outcome.kind == AdOutcome::Kind::Fail) {
    int code = outcome.kind == AdOutcome::Kind::Fail ? outcome.errorCode : AdError::NotReady;
    sink_.Append("failed", AdFormatName(unit.format), {{"code", code}});
    fail(code);
    // No overlay was opened, so EndShow will not run for this attempt and the reload has to start
    // here.
    StartLoad(unit);
    return;
  }
  AdOverlay::Options options;
  options.format = unit.format;
  options.unitId = unitId;
  options.title = std::string(unit.title);
  options.countdownSeconds = unit.settings.countdownSeconds;
  options.closableAfterSeconds = unit.settings.closableAfterSeconds;
  showing_ = std::make_unique<Showing>(
      Showing{&unit, callbacks, outcome, Showing::Phase::Opening, AdOverlay(options)});
}

const AdOverlay* LocalAdsKit::ActiveOverlay() const { return showing_ ? &showing_->overlay : nullptr; }

void LocalAdsKit::Grant() {
  AdReward reward;
  sink_.Append("reward", AdFormatName(showing_->unit->format),
               {{"label", reward.label}, {"amount", reward.amount}});
  // Copied because the callback may call CloseActiveOverlay, which destroys the Showing these
  // belong to.
  auto callbacks = showing_->callbacks;
  std::string unitId = showing_->overlay.UnitId();
  SafeCall("kit reward callback", callbacks.onRewardReceived, unitId, reward);
}

void LocalAdsKit::EndShow(bool hidden, int errorCode) {
  // Emptying showing_ first lets StartLoad accept the unit and lets a callback show another ad.
  // The local pointer keeps the callbacks and the unitId reference alive until the function
  // returns.
  std::unique_ptr<Showing> ended = std::move(showing_);
  Unit& unit = *ended->unit;
  const std::string& unitId = ended->overlay.UnitId();
  if (hidden) {
    sink_.Append("hidden", AdFormatName(unit.format), {{"granted", ended->overlay.IsRewardGranted()}});
  } else {
    sink_.Append("failed", AdFormatName(unit.format), {{"code", errorCode}, {"afterDisplay", true}});
  }
  StartLoad(unit);
  if (hidden) {
    SafeCall("kit hidden callback", ended->callbacks.onHidden, unitId);
  } else {
    SafeCall("kit failed callback", ended->callbacks.onFailedToDisplay, unitId, errorCode);
  }
  if (settings_.pauseGameWhileShowing) context_.RaisePause(false);
}

bool LocalAdsKit::CloseActiveOverlay() {
  // During Opening the display has not been announced yet, so closing is refused; otherwise
  // onHidden could arrive without an onDisplayed. The overlay may refuse too, and the show then
  // goes on.
  if (!showing_ || showing_->phase == Showing::Phase::Opening) return false;
  if (!showing_->overlay.Close()) return false;
  EndShow(true, 0);
  return true;
}

void LocalAdsKit::ClickActiveOverlay() {
  if (!showing_ || showing_->phase == Showing::Phase::Opening) return;
  sink_.Append("clicked", AdFormatName(showing_->unit->format));
  auto callbacks = showing_->callbacks;
  std::string unitId = showing_->overlay.UnitId();
  SafeCall("kit clicked callback", callbacks.onClicked, unitId);
}

// Advances the current show by one step per call. FailAfterDisplay thus gives onDisplayed in one
// frame and onFailedToDisplay in the next, without the overlay ever being ticked.
void LocalAdsKit::UpdateShowing(float dt) {
  if (!showing_) return;
  Showing& s = *showing_;
  switch (s.phase) {
    case Showing::Phase::Opening: {
      s.phase = s.outcome.kind == AdOutcome::Kind::FailAfterDisplay ? Showing::Phase::FailNext
                                                                    : Showing::Phase::Open;
      AdFormat format = s.unit->format;
      std::string unitId = s.overlay.UnitId();
      auto callbacks = s.callbacks;
      sink_.Append("displayed", AdFormatName(format));
      SafeCall("kit displayed callback", callbacks.onDisplayed, unitId);
      if (settings_.pauseGameWhileShowing) context_.RaisePause(true);
      if (settings_.selfEvents) {
        LogEvent(
            "ad_impression",
            {{"ad_format", std::string(AdFormatName(format))}, {"impressions", 1}, {"revenue", 0.0015f}});
      }
      return;  // the countdown starts with the next frame
    }
    case Showing::Phase::FailNext:
      EndShow(false, s.outcome.errorCode);
      return;
    case Showing::Phase::Open:
      break;
  }
  if (s.overlay.Tick(dt)) {
    Grant();
    if (!showing_) return;  // a callback may not end the show, but stay safe
  }
  if (!context_.headless) return;  // the player closes it
  // Read again from showing_, because Grant runs a callback that may have destroyed what s refers
  // to.
  Showing& now = *showing_;
  // A scripted Close leaves as soon as the overlay permits it; the other outcomes wait until the
  // overlay is finished.
  bool close = now.outcome.kind == AdOutcome::Kind::Close ? now.overlay.CanClose() : now.overlay.IsFinished();
  if (close && now.overlay.Close()) EndShow(true, 0);
}

// ---------------------------------------------------------------------------------------------
// Banner
// ---------------------------------------------------------------------------------------------

bool LocalAdsKit::IsBannerReady() const {
  return initialized_ && !settings_.offline && settings_.bannerAvailable;
}

void LocalAdsKit::ShowBanner(const AdShowCallbacks& callbacks) {
  std::string unitId = settings_.bannerUnitId;
  sink_.Append("show", "banner");
  if (!IsBannerReady()) {
    int code = settings_.offline ? AdError::Offline : AdError::NotReady;
    Defer([unitId, callbacks, code] {
      SafeCall("kit failed callback", callbacks.onFailedToDisplay, unitId, code);
    });
    return;
  }
  // A second ShowBanner while one is showing only swaps the callbacks: onDisplayed is not sent
  // again, and a later HideBanner reports to the newest caller.
  bannerCallbacks_ = callbacks;
  if (bannerShowing_) return;
  bannerShowing_ = true;
  Defer([unitId, callbacks] { SafeCall("kit displayed callback", callbacks.onDisplayed, unitId); });
}

void LocalAdsKit::HideBanner() {
  if (!bannerShowing_) return;
  bannerShowing_ = false;
  sink_.Append("hidden", "banner");
  std::string unitId = settings_.bannerUnitId;
  auto callbacks = bannerCallbacks_;
  Defer([unitId, callbacks] { SafeCall("kit hidden callback", callbacks.onHidden, unitId); });
}

void LocalAdsKit::DestroyBanner() {
  if (bannerShowing_) sink_.Append("destroyed", "banner");
  bannerShowing_ = false;
  bannerCallbacks_ = {};
}

// ---------------------------------------------------------------------------------------------
// Consent
// ---------------------------------------------------------------------------------------------

void LocalAdsKit::ShowConsent(ConsentPromptMode mode, std::function<void(bool)> onDone) {
  if (!CanShowConsent()) {
    LogInfo("the consent prompt cannot be shown");
    if (onDone) Defer([cb = std::move(onDone)] { SafeCall("kit consent callback", cb, false); });
    return;
  }
  if (onDone) consentCallbacks_.push_back(std::move(onDone));
  if (consentPrompt_) return;  // one prompt; every caller hears its answer
  consentPrompt_ = mode;
  sink_.Append("consent_shown", "", {{"mode", static_cast<int>(mode)}});
}

void LocalAdsKit::AnswerConsent(bool accepted) {
  if (!consentPrompt_) return;
  // Cleared first, so a callback may open a new prompt; its own callback then goes into the
  // emptied list and waits for that prompt's answer.
  consentPrompt_.reset();
  // Either answer completes consent, a refusal included. The choice itself goes to the record and
  // the callbacks, not to the state file.
  consentCompleted_ = true;
  sink_.Append("consent_answered", "", {{"accepted", accepted}});
  SaveState();
  auto callbacks = std::move(consentCallbacks_);
  consentCallbacks_.clear();
  for (auto& cb : callbacks) SafeCall("kit consent callback", cb, accepted);
}

void LocalAdsKit::SaveState() {
  nlohmann::ordered_json state = {{"consentCompleted", consentCompleted_}};
  WriteJsonFile(context_.File(std::string(kStateFileName)), state, "kit state");
}

// ---------------------------------------------------------------------------------------------
// Analytics, debugger, logger
// ---------------------------------------------------------------------------------------------

void LocalAdsKit::QueueEvent(std::string name, ParamMap params) {
  bool ua = std::find(settings_.uaEvents.begin(), settings_.uaEvents.end(), name) != settings_.uaEvents.end();
  std::lock_guard lock(eventsMutex_);
  queuedEvents_.push_back({std::move(name), std::move(params), ua});
}

void LocalAdsKit::LogEvent(const std::string& name, const ParamMap& params) {
  sink_.Append("event", name, params);
  QueueEvent(name, params);
}

void LocalAdsKit::LogLevelComplete(int level) {
  ParamMap params{{"level", level}, {"score", ParamValue()}};
  sink_.Append("level_complete", "level_complete", params);
  // Queued without going through LogEvent, so that the record gets one level_complete line and not
  // an event line as well. Listeners receive only the level.
  QueueEvent("level_complete", {{"level", level}});
}

void LocalAdsKit::DeliverEvents() {
  std::vector<QueuedEvent> events;
  {
    std::lock_guard lock(eventsMutex_);
    // Swapping lets a listener call LogEvent while events are raised without locking the mutex
    // twice. What it logs is raised in the next Update.
    events.swap(queuedEvents_);
  }
  for (const auto& e : events) {
    onEvent_.Raise(e.name, e.params);
    if (e.ua) onEventUA_.Raise(e.name, e.params);
  }
}

void LocalAdsKit::AddDebuggerLine(const std::string& category, const std::string& line) {
  auto it =
      std::find_if(debugger_.begin(), debugger_.end(), [&](const auto& c) { return c.first == category; });
  if (it == debugger_.end()) {
    debugger_.emplace_back(category, std::vector<std::string>{});
    it = std::prev(debugger_.end());
  }
  it->second.push_back(line);
  Log::Info("[kit debugger] {0}: {1}", category, line);
}

std::vector<std::string> LocalAdsKit::DebuggerLines(std::string_view category) const {
  for (const auto& [name, lines] : debugger_) {
    if (name == category) return lines;
  }
  return {};
}

void LocalAdsKit::LogInfo(std::string_view message) { Log::Info("[kit] {0}", message); }
void LocalAdsKit::LogError(std::string_view message) { Log::Error("[kit] {0}", message); }

void LocalAdsKit::SetAdvertiserTrackingEnabled(bool enabled) {
  sink_.Append("advertiser_tracking", "", {{"enabled", enabled}});
}

// ---------------------------------------------------------------------------------------------
// Frame
// ---------------------------------------------------------------------------------------------

void LocalAdsKit::RunDeferred() {
  // Actions deferred by the callbacks below run next frame, like everything else.
  auto actions = std::move(deferred_);
  deferred_.clear();
  for (auto& a : actions) a();
}

// The order matters. Deferred answers come first, so a show one of them starts is displayed in the
// same call. Units follow the show, so a reload with a delay of 0 finishes in the frame in which
// the ad ended. Events come last and include what the earlier steps logged.
void LocalAdsKit::Update(float dt) {
  RunDeferred();
  if (started_ && !initialized_) {
    bool ready;
    if (mediation_) {
      ready = mediation_->IsInitialized();
    } else {
      // With a delay of 3 the count goes 2, 1, 0 and the third Update initialises; delays of 0 and
      // 1 both do so in the first.
      if (initFramesLeft_ > 0) --initFramesLeft_;
      ready = initFramesLeft_ == 0;
    }
    if (ready) InitializeNow();
  }
  // A headless run has nobody to answer, so the setting does. A prompt opened earlier in this same
  // Update is answered here too.
  if (consentPrompt_ && context_.headless) AnswerConsent(settings_.consentHeadlessAccept);
  UpdateShowing(dt);
  UpdateUnit(rewarded_, dt);
  UpdateUnit(interstitial_, dt);
  DeliverEvents();
}

}  // namespace eng
