#pragma once
// The one drawing order of the game's canvases, bottom first (docs/ARCHITECTURE.md, "Drawing
// order"). Every canvas takes its sorting order from here; none picks a number of its own. The 3D
// world is drawn under all of them, and the desktop back end draws the advertisement overlay over
// all of them.
namespace DrawOrder {

inline constexpr int kHud = 0;             // the house HUD, its gesture panel under its buttons
inline constexpr int kHouseList = 10;      // the element list over the HUD's bottom bar
inline constexpr int kMiniGameBack = 20;   // a chore's own playing surface, under its HUD
inline constexpr int kMiniGameHud = 30;    // the chores and wood-shop HUDs
inline constexpr int kMiniGameFront = 40;  // a chore's panels over its HUD
inline constexpr int kScreens = 100;       // store, settings, time travel, welcome back, developer menu
inline constexpr int kTutorial = 200;      // the first-run hand and bubbles
inline constexpr int kPopups = 300;        // every popup
inline constexpr int kNotices = 400;       // the short notices that float up and fade
inline constexpr int kLoading = 500;       // the loading screen
inline constexpr int kLoadingSpinner = 510;
inline constexpr int kLogViewer = 600;  // the test build's log lines
inline constexpr int kDeveloper = 800;  // the developer menu's inspector and corner button, over every scene
inline constexpr int kFade = 1000;      // the full-screen fades
inline constexpr int kAdCanvas = 2000;  // the stand-in advertisement's own canvas

// Every value above, bottom first.
inline constexpr int kAll[] = {
    kHud,     kHouseList, kMiniGameBack,   kMiniGameHud, kMiniGameFront, kScreens, kTutorial, kPopups,
    kNotices, kLoading,   kLoadingSpinner, kLogViewer,   kDeveloper,     kFade,    kAdCanvas};

}  // namespace DrawOrder
