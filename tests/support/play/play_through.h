#pragma once
// Plays the game as a person does, for tests: the game starts as the executable starts it (the
// process start-up, the desktop back end on the offscreen video driver, scene 0 and the start-up
// chain into the real scenes), on a fresh data folder, with the wall clock and the random source
// injected and every frame covering the same fixed step (faster than real time). Input is only
// what the window gives: pointer down, move and up at window pixels, pushed as SDL events through
// the back end's own event path.
//
// What to tap is found from what is drawn: a UI element by its rectangle on screen, a 3D object by
// projecting it through the camera that draws it. Before each tap the player checks that what it
// means is the top-most thing under that pixel (the canvases in drawing order, then the world
// through the camera that takes the press) and fails the test with what lies there instead.
//
//   play::Player player;                        // a fresh data folder
//   ASSERT_TRUE(player.StartGame());            // scene 0, loading, the house
//   player.Shoot("house-first-start");          // play-shots/house-first-start.png
//   player.TapWorld(player.Find("House/Home_1/BedRoom/TapTarget"));
//   player.Wait(1.0);
//   ASSERT_TRUE(player.TapText("MAKE 100"));    // the button that shows this text
//   player.Tap("PopupCanvas/Popup/Buttons/Yes");
//   player.Drag({270, 300}, {270, 700});        // window pixels, y from the top
//   ASSERT_TRUE(player.WaitUntil([&] { return player.Shown("HudCanvas/GameplayScreen"); }, 5.0));
//   player.PauseFor(600);                       // focus lost for ten minutes, then back
//   player.RestartAfter(3600);                  // quit, an hour away, start again on the same data
//
// Paths start at a root object's name and go down by child names.
// Points handed to TapAt and Drag are window pixels with y from the top, as the window reports
// them; Centre and WorldPoint answer in the same pixels.
#include <gtest/gtest.h>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/time/date_time.h"

namespace eng {
class Camera;
class DesktopBackend;
class Engine;
class FakeClock;
class GameObject;
class ScopedClock;
struct ServiceSettings;
}  // namespace eng

namespace play {

struct PlayOptions {
  // Empty: a fresh temporary folder, removed when the player goes.
  std::filesystem::path dataDir;
  // Seconds each frame covers.
  double frameStep = 1.0 / 30.0;
  glm::ivec2 windowSize{540, 960};
  eng::DateTime clockStart = eng::DateTime(2024, 3, 1, 10, 0, 0);
  std::uint32_t randomSeed = 20240301;
  // Draw every frame (slower); otherwise only the frames a screenshot is taken of are drawn.
  bool drawEveryFrame = false;
  // Where Shoot writes; empty: play-shots/ in the build folder.
  std::filesystem::path shotsDir;
  // The executable's command line (its process options, such as --developer).
  std::vector<std::string> args;
};

class Player {
 public:
  explicit Player(PlayOptions options = {});
  ~Player();
  Player(const Player&) = delete;
  Player& operator=(const Player&) = delete;

  // ------------------------------------------------------------ the process
  // Starts the game and plays frames until the house is the active scene and loading has ended;
  // false (and a test failure) when it does not get there within `maxSeconds` of play.
  bool StartGame(double maxSeconds = 60.0);
  // Plays frames until the house is the active scene and loading has ended (the start-up chain
  // that a start and a game reset run); false after `maxSeconds` of play (no failure raised).
  bool WaitForHouse(double maxSeconds = 60.0);
  // Quits as the window's close does: the run ends, the saved game is checkpointed and closed.
  void QuitGame();
  // Quits, lets `awaySeconds` of wall time pass, and starts again on the same data folder.
  bool RestartAfter(double awaySeconds, double maxSeconds = 60.0);
  // The window loses focus (or is minimised), `seconds` of wall time pass while the run loop goes
  // on as the executable's does (frames keep being asked for), and the window comes back.
  void PauseFor(double seconds, bool minimise = false);
  // The two halves: the window goes to the background (one frame) and comes back (two frames).
  void Pause(bool minimise = false);
  void Resume();
  bool Running() const { return engine_ != nullptr; }

  // ------------------------------------------------------------ time
  void Frames(int count);
  void Wait(double seconds);
  // Plays frames until the predicate holds; false after `maxSeconds` of play (no failure raised).
  bool WaitUntil(const std::function<bool()>& predicate, double maxSeconds = 10.0);
  // Moves the wall clock only.
  void AdvanceClock(double seconds);

  // ------------------------------------------------------------ finding
  // An object by path, active or not; nullptr when there is none.
  eng::GameObject* Find(std::string_view path) const;
  // The shown element whose Text reads `text` (exactly, or containing it), under the object at
  // `under` when given; the nearest selectable (a button) above the text when there is one.
  eng::GameObject* FindText(std::string_view text, std::string_view under = {}) const;
  // Active in the scene and, for UI, inside the screen with a visible graphic in its subtree.
  bool Shown(std::string_view path) const;
  bool Shown(eng::GameObject* object) const;
  // The text of the Text on or below the object ("" when none).
  std::string TextOf(eng::GameObject* object) const;
  std::string TextOf(std::string_view path) const;

  // Where things are drawn, in window pixels (y from the top).
  std::optional<glm::vec2> Centre(eng::GameObject* element) const;
  // The camera that draws the object (the last camera in drawing order that sees its layer and
  // has it in front, inside its viewport), and where it projects.
  eng::Camera* CameraDrawing(eng::GameObject* object) const;
  std::optional<glm::vec2> WorldPoint(eng::GameObject* object) const;
  // A description of what is top-most at a window pixel: a UI object's path, the world object a
  // press would reach, or "nothing".
  std::string TopAt(glm::vec2 windowPixel) const;
  // The UI object a press at the pixel lands on (the top-most raycast target), or nullptr.
  eng::GameObject* UiAt(glm::vec2 windowPixel) const;
  // The world object a press at the pixel would reach when no UI takes it, or nullptr.
  eng::GameObject* WorldAt(glm::vec2 windowPixel) const;

  // ------------------------------------------------------------ acting
  // A tap (down, one frame, up, one frame) on the centre of a UI element, after checking that
  // it is the top-most thing there. False (and a test failure naming what lies there) otherwise.
  bool Tap(eng::GameObject* element);
  bool Tap(std::string_view path);
  bool TapText(std::string_view text, std::string_view under = {});
  // A tap on a 3D object at its projection, after checking that no UI lies over it and that the
  // press reaches the object (or an object below it in the hierarchy).
  bool TapWorld(eng::GameObject* object);
  // A tap at a window pixel with no check.
  void TapAt(glm::vec2 windowPixel);
  // Two taps `gapSeconds` apart at the element's centre (a double tap), the first one checked.
  bool DoubleTap(eng::GameObject* element, double gapSeconds = 0.1);
  // Press, move in even steps over `seconds`, release.
  void Drag(glm::vec2 from, glm::vec2 to, double seconds = 0.3);
  void PointerDown(glm::vec2 windowPixel);
  void PointerMove(glm::vec2 windowPixel);
  void PointerUp(glm::vec2 windowPixel);

  // Every canvas that sets its own order (a root canvas, or a nested one that overrides it) takes
  // one of the values of the game's drawing order (ui/order/draw_order.h).
  ::testing::AssertionResult CanvasesFollowDrawOrder() const;

  // ------------------------------------------------------------ what the game sent
  // The records a local service wrote to a JSON-lines file of the data folder ("kit.jsonl": the
  // kit's analytics events, op "event"), oldest first; only those of `op` when given.
  std::vector<nlohmann::json> Records(const std::string& file, std::string_view op = {}) const;

  // ------------------------------------------------------------ advertisements
  // The advertising kit's full-screen advertisement is on screen.
  bool AdShowing() const;
  // Watches the advertisement on screen to its end and taps its close button, as a player does;
  // `whileShowing` runs every frame the advertisement covers the game. False (and a failure) when
  // none shows or it does not close within `maxSeconds`.
  bool WatchAdToTheEnd(const std::function<void()>& whileShowing = {}, double maxSeconds = 60.0);

  // ------------------------------------------------------------ looking
  // Draws the current frame and writes <shots>/<name>.png; false (and a failure) when it cannot.
  bool Shoot(const std::string& name);

  // ------------------------------------------------------------ parts
  eng::Engine& Engine() const { return *engine_; }
  eng::DesktopBackend& Backend() const { return *backend_; }
  eng::FakeClock& Clock() const { return *clock_; }
  const std::filesystem::path& DataDir() const { return dataDir_; }
  const std::filesystem::path& ShotsDir() const { return shotsDir_; }
  double FrameStep() const { return options_.frameStep; }

 private:
  void PushButton(glm::vec2 windowPixel, bool down);
  void PushWindowEvent(std::uint8_t event);
  glm::vec2 ToWindow(glm::vec2 screenPixel) const;
  glm::vec2 ToScreen(glm::vec2 windowPixel) const;
  bool CheckTop(eng::GameObject* element, glm::vec2 windowPixel, bool world) const;

  PlayOptions options_;
  std::filesystem::path dataDir_;
  std::filesystem::path shotsDir_;
  bool ownsDataDir_ = false;
  std::shared_ptr<eng::FakeClock> clock_;
  std::unique_ptr<eng::ScopedClock> clockScope_;
  std::unique_ptr<eng::Engine> engine_;
  eng::DesktopBackend* backend_ = nullptr;
  glm::vec2 pointer_{0.0f};
  bool minimised_ = false;
};

// Game state kept in static storage that a new process would start without: cleared between two
// runs in one test process (RestartAfter does it).
void ResetProcessState();

}  // namespace play
