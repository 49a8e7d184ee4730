/*
 * Plays the real game inside the test process, on a hidden desktop window, through the mouse and
 * window events a player would cause. StartGame brings up the process, the engine and the first
 * scene; Frames then moves an injected clock and the engine together, and the waits and gestures
 * are built on it. A checked tap finds its target, makes sure it can be hit, and only then pushes
 * SDL events in window pixels. Problems are recorded as test failures and mostly returned as
 * false. The clock and the data folder outlive a single game, which is what lets a restart find
 * its save.
 */
#include "tests/support/play/play_through.h"

#include <SDL2/SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <random>
#include <thread>

#include "app/game_scenes.h"
#include "core/config/config_manager.h"
#include "core/config/constants.h"
#include "core/config/game_config.h"
#include "core/game/game_values.h"
#include "core/startup/game_loader.h"
#include "core/startup/game_process.h"
#include "core/startup/loading_scene.h"
#include "platform/app/app_options.h"
#include "platform/app/application.h"
#include "platform/backends/ad_overlay_view.h"
#include "platform/backends/desktop_backend.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/scene/destroy.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/scene/transform.h"
#include "platform/services/ad_overlay.h"
#include "platform/services/services.h"
#include "platform/time/clock.h"
#include "platform/time/random.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/analytics_manager.h"
#include "services/remoteconfig/remote_config_service_utility.h"
#include "services/remoteconfig/startup_deadline.h"
#include "tests/support/game_state_reset.h"
#include "tests/support/ui/ui_driver.h"
#include "ui/order/draw_order.h"

#ifndef DW_PLAY_SHOTS_DIR
#define DW_PLAY_SHOTS_DIR "play-shots"
#endif

namespace play {
namespace {

namespace fs = std::filesystem;

// Two random numbers make a name of sixteen hex digits, so test programs running side by side do
// not share a save.
fs::path FreshFolder() {
  std::random_device rd;
  const fs::path dir = fs::temp_directory_path() / fmt::format("dw-play-{:08x}{:08x}", rd(), rd());
  fs::create_directories(dir);
  return dir;
}

// Builds the path from the leaf up: B under A gives "A/B". Null gives an empty string.
std::string PathOf(const eng::GameObject* o) {
  std::string path;
  for (; o; o = o->GetParent()) path = path.empty() ? o->GetName() : o->GetName() + "/" + path;
  return path;
}

// An object counts as within itself, and a null object is within nothing, which CheckTop relies on
// when a raycast hits nothing.
bool Within(const eng::GameObject* o, const eng::GameObject* root) {
  for (; o; o = o->GetParent())
    if (o == root) return true;
  return false;
}

std::string ClockText(const eng::DateTime& t) {
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.000", t.Year(), t.Month(), t.Day(), t.Hour(),
                     t.Minute(), t.Second());
}

// Prefers the bounds of an enabled collider, then those of a renderer; the position comes last
// because a pivot can lie well off the visible shape.
glm::vec3 WorldCentreOf(eng::GameObject* o) {
  if (auto* c = o->GetComponent<eng::Collider>(); c && c->IsEnabled()) return c->GetBounds().center;
  if (auto* r = o->GetComponent<eng::Renderer>()) return r->GetBounds().center;
  return o->GetTransform()->GetPosition();
}

}  // namespace

void ResetProcessState() {
  gametest::ResetProcessState();
  eng::Application::Reset();
}

Player::Player(PlayOptions options) : options_(std::move(options)) {
  if (options_.dataDir.empty()) {
    dataDir_ = FreshFolder();
    // Marks the folder for deletion in the destructor; one passed in by the caller is left in
    // place.
    ownsDataDir_ = true;
  } else {
    dataDir_ = options_.dataDir;
  }
  shotsDir_ = options_.shotsDir.empty() ? fs::path(DW_PLAY_SHOTS_DIR) : options_.shotsDir;
  // The clock belongs to the player and not to a game, so time carries on from one StartGame to
  // the next.
  clock_ = std::make_shared<eng::FakeClock>(options_.clockStart);
  clockScope_ = std::make_unique<eng::ScopedClock>(clock_);
}

Player::~Player() {
  // The game must be down before the clock is taken away and its folder deleted.
  QuitGame();
  clockScope_.reset();
  if (ownsDataDir_) {
    // With an error code, a folder that cannot be removed does not throw out of the destructor.
    std::error_code ec;
    fs::remove_all(dataDir_, ec);
  }
}

// ================================================================ the process

bool Player::StartGame(double maxSeconds) {
  if (engine_) QuitGame();
  ResetProcessState();
  // Seeded at each start, so a run with the same options begins with the same random sequence.
  eng::Random::InitState(options_.randomSeed);
  // As the executable's run: the data folder, the process start-up, the engine on the desktop back
  // end, the scene registry, scene 0.
  // No display and no sound card needed.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  // The final 0 leaves a driver already chosen in the environment as it is.
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  eng::Application::SetDataPath(dataDir_);
  GameProcess::Options process;
  process.dataDir = dataDir_;
  process.headless = false;
  process.developer = eng::ParseAppOptions(options_.args).developer;
  // The lambda holds its own reference to the clock, so it stays valid for as long as the process
  // keeps it.
  process.nowText = [clock = clock_] { return ClockText(clock->LocalNow()); };
  GameProcess::Begin(process);
  // The frames advance the injected clock at a fixed step, faster than the wall's: the start-up's
  // waits on service workers count in that clock, or a slow worker stalls the start for good.
  StartupDeadline::SetSimulatedClock(true);

  const eng::AppSetup setup = GameAppSetup();
  eng::DesktopOptions desktop;
  desktop.hidden = true;
  desktop.vsync = false;
  desktop.maxFramesPerSecond = 0;
  // Must equal the step by which Frames moves the clock, or game time and wall time drift apart.
  desktop.fixedFrameDelta = options_.frameStep;
  desktop.windowSize = options_.windowSize;
  desktop.render = options_.drawEveryFrame;
  // The video subsystem and the GL library stay loaded for the whole test process (as the desktop
  // tests' fixture keeps them): each game's back end quits its own use of them, and a driver unloaded
  // at every quit loses what it allocated once, which the leak checker then reports as ours.
  static const bool videoKept = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0 && SDL_GL_LoadLibrary(nullptr) == 0;
  (void)videoKept;
  std::string why;
  std::unique_ptr<eng::DesktopBackend> backend = eng::DesktopBackend::Create(desktop, &why);
  if (!backend) {
    ADD_FAILURE() << "the desktop back end did not start: " << why;
    // Begin has already run and QuitGame returns early without an engine, so the process is ended
    // here.
    GameProcess::End();
    return false;
  }
  // Taken before the engine receives ownership; the pointer is valid just as long as engine_ is.
  backend_ = backend.get();
  engine_ = std::make_unique<eng::Engine>(std::move(backend), setup.engine);
  // The scenes have to be registered before the first one can be loaded by its index.
  setup.registerScenes(engine_->Scenes());
  engine_->Scenes().LoadSceneNow(setup.firstScene);

  // On a timeout the game is left running, so the caller can still look at it or take a
  // screenshot.
  const bool arrived = WaitForHouse(maxSeconds);
  if (!arrived) ADD_FAILURE() << "the game did not reach the house within " << maxSeconds << " s of play";
  Wait(0.5);  // the opening fade
  return arrived;
}

bool Player::WaitForHouse(double maxSeconds) {
  // The start-up chain waits on service answers that come from worker threads; frames far faster
  // than real time must leave those threads real time to answer in, as a device's frames do.
  return WaitUntil(
      [&] {
        // Slept once per check, and so once per frame: at a 1/60 s step, 60 s of play cost at
        // least 7.2 s of real time.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        eng::Scene* active = engine_->Scenes().GetActiveScene();
        // The active scene alone is not enough: the loading scene's object must be gone as well.
        return active && active->GetBuildIndex() == 1 && !eng::FindObjectOfType<LoadingScene>();
      },
      maxSeconds);
}

void Player::QuitGame() {
  // Makes a second call harmless, as when the destructor follows an explicit quit.
  if (!engine_) return;
  eng::Application::Quit();
  engine_.reset();
  // The engine owned the back end, so this pointer dangles once the engine is gone; the input
  // calls test it for null.
  backend_ = nullptr;
  GameProcess::End();
  ResetProcessState();
}

bool Player::RestartAfter(double awaySeconds, double maxSeconds) {
  QuitGame();
  // The clock moves while no game exists, so the next start sees the absence as one jump between
  // its saved time and now.
  AdvanceClock(awaySeconds);
  return StartGame(maxSeconds);
}

void Player::Pause(bool minimise) {
  // Remembered so that Resume sends the counterpart: restored after minimised, focus gained after
  // focus lost.
  minimised_ = minimise;
  PushWindowEvent(minimise ? SDL_WINDOWEVENT_MINIMIZED : SDL_WINDOWEVENT_FOCUS_LOST);
  // The event just sits in SDL's queue until a frame is stepped.
  Frames(1);
}

void Player::Resume() {
  PushWindowEvent(minimised_ ? SDL_WINDOWEVENT_RESTORED : SDL_WINDOWEVENT_FOCUS_GAINED);
  Frames(2);
}

void Player::PauseFor(double seconds, bool minimise) {
  Pause(minimise);
  // The run loop goes on asking for frames while the window is away; a few seconds of them are
  // played, the rest of the time passes on the wall clock alone.
  const double played = std::min(seconds, 3.0);
  // For 3600 s, 3 are played and 3597 pass on the clock; for 2 s, both are played and the clock
  // call does nothing.
  Wait(played);
  AdvanceClock(seconds - played);
  Resume();
}

// ================================================================ time

void Player::Frames(int count) {
  // Without an engine nothing happens, and the clock stands still too.
  for (int i = 0; i < count && engine_; ++i) {
    // Moved before the step, so the frame already reads its own time.
    clock_->AdvanceSeconds(options_.frameStep);
    engine_->Step();
  }
}

void Player::Wait(double seconds) {
  // Rounds up to whole frames. The small subtraction absorbs floating-point noise: a quotient of
  // 30.000000000001 gives 30 frames, while 30.2 gives 31.
  Frames(static_cast<int>(std::ceil(seconds / options_.frameStep - 1e-9)));
}

// Tests before each frame and once more after the last, so a limit of zero still tests once.
bool Player::WaitUntil(const std::function<bool()>& predicate, double maxSeconds) {
  const int frames = static_cast<int>(std::ceil(maxSeconds / options_.frameStep));
  for (int i = 0; i < frames; ++i) {
    if (predicate()) return true;
    Frames(1);
  }
  return predicate();
}

void Player::AdvanceClock(double seconds) {
  // Ignores zero and negative spans, so the clock cannot be turned back here.
  if (seconds > 0.0) clock_->AdvanceSeconds(seconds);
}

// ================================================================ finding

eng::GameObject* Player::Find(std::string_view path) const { return eng::test::FindUi(path); }

// An exact text wins over one that merely contains the words: with "Play again" and "Play" on
// show, asking for "Play" finds the second. Within either kind the first one met is kept.
eng::GameObject* Player::FindText(std::string_view text, std::string_view under) const {
  eng::GameObject* root = under.empty() ? nullptr : Find(under);
  // A missing parent means not found; falling through would search the whole scene instead.
  if (!under.empty() && !root) return nullptr;
  std::vector<eng::GameObject*> roots;
  if (root)
    roots.push_back(root);
  else
    roots = engine_->AllRootObjects();
  eng::GameObject* exact = nullptr;
  eng::GameObject* partial = nullptr;
  for (eng::GameObject* r : roots) {
    for (eng::Text* t : r->GetComponentsInChildren<eng::Text>(false)) {
      if (!t->IsEnabled() || !Shown(t->GetGameObject())) continue;
      const std::string& s = t->GetText();
      if (s == text && !exact) exact = t->GetGameObject();
      if (s.find(text) != std::string::npos && !partial) partial = t->GetGameObject();
    }
  }
  eng::GameObject* found = exact ? exact : partial;
  if (!found) return nullptr;
  // Returns the enclosing control where there is one, so a label leads to the button it sits on.
  if (auto* s = found->GetComponentInParent<eng::Selectable>()) return s->GetGameObject();
  return found;
}

// For a UI object, being active is not enough: it or a descendant must have a drawn item with some
// opacity and some area left on the screen. An active object without a rect counts as shown
// wherever it is.
bool Player::Shown(eng::GameObject* o) const {
  if (!o || !o->ActiveInHierarchy() || o->IsDestroying()) return false;
  auto* rect = o->GetComponent<eng::RectTransform>();
  if (!rect) return true;
  eng::UiSystem* ui = eng::UiSystem::Find();
  if (!ui) return false;
  const glm::vec2 screen = backend_->ScreenSize();
  for (const eng::UiCanvasBatch& b : ui->Batches()) {
    for (const eng::UiDrawItem& item : b.items) {
      if (!item.visible || item.color.a <= 0.01f || !Within(item.graphic->GetGameObject(), o)) continue;
      // Inside the screen and, under a mask, inside what the mask lets through.
      glm::vec2 lo(1e30f), hi(-1e30f);
      // All four corners are transformed, because under a rotation the lowest and highest points
      // need not come from min and max.
      for (const glm::vec2 corner :
           {item.rect.min, item.rect.Max(), glm::vec2(item.rect.min.x, item.rect.Max().y),
            glm::vec2(item.rect.Max().x, item.rect.min.y)}) {
        const glm::vec2 p(item.localToScreen * glm::vec4(corner, 0.0f, 1.0f));
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
      }
      lo = glm::max(lo, glm::vec2(0.0f));
      hi = glm::min(hi, screen);
      if (item.clipped) {
        lo = glm::max(lo, item.clipRect.min);
        hi = glm::min(hi, item.clipRect.Max());
      }
      // An item spanning x 1100 to 1200 on a screen 1080 wide is cut to 1100 and 1080, so hi falls
      // below lo and nothing of it shows.
      if (hi.x > lo.x && hi.y > lo.y) return true;
    }
  }
  return false;
}

bool Player::Shown(std::string_view path) const { return Shown(Find(path)); }

// The object's own text comes first, then that of a child, inactive ones included. No object and
// no text both give an empty string.
std::string Player::TextOf(eng::GameObject* o) const {
  if (!o) return {};
  auto* t = o->GetComponent<eng::Text>();
  if (!t) t = o->GetComponentInChildren<eng::Text>(true);
  return t ? t->GetText() : std::string();
}

std::string Player::TextOf(std::string_view path) const { return TextOf(Find(path)); }

std::optional<glm::vec2> Player::Centre(eng::GameObject* element) const {
  auto* rect = element ? element->GetComponent<eng::RectTransform>() : nullptr;
  if (!rect) return std::nullopt;
  // Brings pending layout up to date, so the centre is not taken from an old rect.
  eng::Canvas::ForceUpdateCanvases();
  return ToWindow(rect->GetScreenCenter());
}

eng::Camera* Player::CameraDrawing(eng::GameObject* object) const {
  if (!object) return nullptr;
  const glm::vec3 centre = WorldCentreOf(object);
  std::vector<eng::Camera*> cameras = eng::Camera::AllCameras();
  // Searched from the end of the list; the first camera that sees the layer and has the centre in
  // front of it and inside its viewport is taken.
  for (auto it = cameras.rbegin(); it != cameras.rend(); ++it) {
    eng::Camera* cam = *it;
    if (!cam->SeesLayer(object->GetLayer())) continue;
    const glm::vec3 p = cam->WorldToScreenPoint(centre);
    const glm::vec4 r = cam->GetPixelRect();
    // The right and top edges are excluded: a viewport 1080 wide from 0 takes 1079.9 but not 1080.
    if (p.z > 0.0f && p.x >= r.x && p.y >= r.y && p.x < r.x + r.z && p.y < r.y + r.w) return cam;
  }
  return nullptr;
}

std::optional<glm::vec2> Player::WorldPoint(eng::GameObject* object) const {
  eng::Camera* cam = CameraDrawing(object);
  if (!cam) return std::nullopt;
  const glm::vec3 p = cam->WorldToScreenPoint(WorldCentreOf(object));
  return ToWindow({p.x, p.y});
}

eng::GameObject* Player::UiAt(glm::vec2 windowPixel) const {
  eng::UiSystem* ui = eng::UiSystem::Find();
  return ui ? ui->Raycast(ToScreen(windowPixel)).gameObject.Get() : nullptr;
}

eng::GameObject* Player::WorldAt(glm::vec2 windowPixel) const {
  eng::EventSystem* events = eng::EventSystem::Current();
  return events ? events->RaycastWorld(ToScreen(windowPixel)) : nullptr;
}

std::string Player::TopAt(glm::vec2 windowPixel) const {
  if (eng::GameObject* ui = UiAt(windowPixel)) return "UI " + PathOf(ui);
  if (eng::GameObject* world = WorldAt(windowPixel)) return "world object " + PathOf(world);
  return "nothing";
}

// ================================================================ acting

bool Player::CheckTop(eng::GameObject* element, glm::vec2 at, bool world) const {
  eng::GameObject* ui = UiAt(at);
  // A hit on a child counts, such as the label of a button. For a world object there must be no UI
  // at the point at all, since the UI would take the tap.
  const bool ok = world ? !ui && Within(WorldAt(at), element) : Within(ui, element);
  if (!ok)
    ADD_FAILURE() << "tap on " << PathOf(element) << " at (" << at.x << ", " << at.y << ") would land on "
                  << TopAt(at);
  return ok;
}

// Refuses a tap that a player could not make: a hidden, off-screen or covered element is a test
// failure, and no event is sent.
bool Player::Tap(eng::GameObject* element) {
  if (!element) {
    ADD_FAILURE() << "nothing to tap";
    return false;
  }
  if (!Shown(element)) {
    ADD_FAILURE() << PathOf(element) << " is not shown";
    return false;
  }
  const std::optional<glm::vec2> at = Centre(element);
  if (!at) {
    ADD_FAILURE() << PathOf(element) << " is no UI element";
    return false;
  }
  if (!CheckTop(element, *at, false)) return false;
  TapAt(*at);
  return true;
}

bool Player::Tap(std::string_view path) {
  eng::GameObject* o = Find(path);
  if (!o) {
    ADD_FAILURE() << "nothing at \"" << path << "\"";
    return false;
  }
  return Tap(o);
}

bool Player::TapText(std::string_view text, std::string_view under) {
  eng::GameObject* o = FindText(text, under);
  if (!o) {
    ADD_FAILURE() << "no shown text \"" << text << "\"" << (under.empty() ? "" : " under ") << under;
    return false;
  }
  return Tap(o);
}

bool Player::TapWorld(eng::GameObject* object) {
  if (!object) {
    ADD_FAILURE() << "no world object to tap";
    return false;
  }
  // No separate test for being shown: a camera must have the object's centre in view, and the
  // raycast below must then hit it.
  const std::optional<glm::vec2> at = WorldPoint(object);
  if (!at) {
    ADD_FAILURE() << "no camera draws " << PathOf(object);
    return false;
  }
  if (!CheckTop(object, *at, true)) return false;
  TapAt(*at);
  return true;
}

void Player::TapAt(glm::vec2 p) {
  PointerDown(p);
  // Held for two frames and followed by one after the release; DoubleTap counts on these three.
  Frames(2);
  PointerUp(p);
  Frames(1);
}

bool Player::DoubleTap(eng::GameObject* element, double gapSeconds) {
  if (!Tap(element)) return false;
  const std::optional<glm::vec2> at = Centre(element);
  // The gap runs from press to press, so the first tap's three frames come off: for 0.2 s at a
  // 1/60 step, 0.15 s is waited, and the presses lie 12 frames apart.
  Wait(std::max(0.0, gapSeconds - 3 * options_.frameStep));
  // Goes to the point without another check, so whatever the first tap opened there receives it.
  if (at) TapAt(*at);
  return true;
}

void Player::Drag(glm::vec2 from, glm::vec2 to, double seconds) {
  PointerDown(from);
  Frames(1);
  // At least two moves: a drag of 0.005 s at a 1/60 step still passes the halfway point before the
  // end.
  const int steps = std::max(2, static_cast<int>(std::ceil(seconds / options_.frameStep)));
  for (int i = 1; i <= steps; ++i) {
    PointerMove(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
    Frames(1);
  }
  PointerUp(to);
  Frames(1);
}

void Player::PointerDown(glm::vec2 p) {
  // The pointer is moved there first, so the press does not arrive at a place the mouse never went
  // to.
  PointerMove(p);
  PushButton(p, true);
}

void Player::PointerMove(glm::vec2 p) {
  if (!backend_) return;
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.windowID = backend_->WindowId();
  e.motion.which = 0;
  e.motion.x = static_cast<Sint32>(std::lround(p.x));
  e.motion.y = static_cast<Sint32>(std::lround(p.y));
  // Relative to the previous point, so pointer_ may be updated only after both differences: from x
  // 100 to 130 this is 30.
  e.motion.xrel = static_cast<Sint32>(std::lround(p.x - pointer_.x));
  e.motion.yrel = static_cast<Sint32>(std::lround(p.y - pointer_.y));
  pointer_ = p;
  SDL_PushEvent(&e);
}

void Player::PointerUp(glm::vec2 p) {
  PointerMove(p);
  PushButton(p, false);
}

void Player::PushButton(glm::vec2 p, bool down) {
  if (!backend_) return;
  SDL_Event e{};
  e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  e.button.windowID = backend_->WindowId();
  e.button.which = 0;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.button.clicks = 1;
  e.button.x = static_cast<Sint32>(std::lround(p.x));
  e.button.y = static_cast<Sint32>(std::lround(p.y));
  SDL_PushEvent(&e);
}

void Player::PushWindowEvent(std::uint8_t event) {
  if (!backend_) return;
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.windowID = backend_->WindowId();
  e.window.event = event;
  SDL_PushEvent(&e);
}

// Screen points count up from the bottom in drawable pixels, window points down from the top in
// window units. With a 1080 x 1920 drawable in a 540 x 960 window, (540, 1440) becomes (270, 240).
glm::vec2 Player::ToWindow(glm::vec2 s) const {
  const glm::vec2 drawable = backend_->ScreenSize();
  const glm::vec2 window = backend_->WindowSize();
  return {s.x * window.x / drawable.x, (drawable.y - s.y) * window.y / drawable.y};
}

// The inverse of ToWindow: in the same example (270, 240) goes back to (540, 1440).
glm::vec2 Player::ToScreen(glm::vec2 w) const {
  const glm::vec2 drawable = backend_->ScreenSize();
  const glm::vec2 window = backend_->WindowSize();
  return {w.x * drawable.x / window.x, drawable.y - w.y * drawable.y / window.y};
}

// ================================================================ what the game sent

std::vector<nlohmann::json> Player::Records(const std::string& file, std::string_view op) const {
  std::vector<nlohmann::json> out;
  // A file that does not exist yields no lines, and so an empty result.
  std::ifstream in(dataDir_ / file);
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty()) continue;
    // Parses without exceptions; a line that is not valid JSON, such as one cut off midway, comes
    // back discarded and is skipped.
    nlohmann::json record = nlohmann::json::parse(line, nullptr, false);
    if (record.is_discarded()) continue;
    // An empty op takes the records regardless of theirs.
    if (op.empty() || record.value("op", "") == op) out.push_back(std::move(record));
  }
  return out;
}

// ================================================================ advertisements

bool Player::AdShowing() const {
  // Tested first, because the services are asked just while a game runs.
  if (!engine_) return false;
  const eng::AdOverlay* overlay = eng::Services::Current().Kit().ActiveOverlay();
  return overlay && overlay->IsShowing();
}

bool Player::WatchAdToTheEnd(const std::function<void()>& whileShowing, double maxSeconds) {
  if (!AdShowing()) {
    ADD_FAILURE() << "no advertisement shows";
    return false;
  }
  const int frames = static_cast<int>(std::ceil(maxSeconds / options_.frameStep));
  // After the countdown the player takes a moment before the tap on the close button.
  const int linger = static_cast<int>(std::ceil(0.5 / options_.frameStep));
  int ended = 0;
  for (int i = 0; i < frames && AdShowing(); ++i) {
    if (whileShowing) whileShowing();
    const eng::AdOverlay* overlay = eng::Services::Current().Kit().ActiveOverlay();
    // Counts the passes in which the overlay can be closed. At a 1/60 step linger is 30, so the
    // tap comes on the 31st; the count is not reset, so an ad still open is tapped again on the
    // next such pass.
    if (overlay->IsFinished() && overlay->CanClose() && ++ended > linger) {
      const eng::UiRect close = eng::AdOverlayView::ComputeLayout(backend_->ScreenSize()).closeButton;
      // The layout is computed in screen coordinates, whereas taps take window ones.
      TapAt(ToWindow(close.Center()));
      // TapAt has already run frames of its own.
      continue;
    }
    Frames(1);
  }
  if (AdShowing()) {
    ADD_FAILURE() << "the advertisement did not close within " << maxSeconds << " s";
    return false;
  }
  return true;
}

// ================================================================ looking

::testing::AssertionResult Player::CanvasesFollowDrawOrder() const {
  eng::UiSystem* ui = eng::UiSystem::Find();
  if (!ui) return ::testing::AssertionFailure() << "no canvases";
  for (eng::Canvas* c : ui->Canvases()) {
    // A nested canvas that does not override its sorting is passed over, whatever order it holds.
    if (!c->IsRootCanvas() && !c->overrideSorting) continue;
    // The order must equal one of the listed values; lying between two of them is not enough.
    if (std::find(std::begin(DrawOrder::kAll), std::end(DrawOrder::kAll), c->sortingOrder) ==
        std::end(DrawOrder::kAll))
      return ::testing::AssertionFailure()
             << "the canvas " << PathOf(c->GetGameObject()) << " picks its own order " << c->sortingOrder;
  }
  return ::testing::AssertionSuccess();
}

bool Player::Shoot(const std::string& name) {
  if (!backend_) {
    ADD_FAILURE() << "no game running to shoot " << name;
    return false;
  }
  std::error_code ec;
  // The error is dropped here, because a folder that could not be made shows up as a failed save
  // below.
  fs::create_directories(shotsDir_, ec);
  const fs::path file = shotsDir_ / (name + ".png");
  if (!backend_->SaveScreenshot(*engine_, file.string())) {
    ADD_FAILURE() << "the screenshot " << file << " was not written";
    return false;
  }
  return true;
}

}  // namespace play
