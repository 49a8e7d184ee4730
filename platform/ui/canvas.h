#pragma once
// The root of a UI tree. A root canvas covers the screen: its rectangle is the screen size
// divided by the scale factor and its Transform sits at the screen centre with that scale, so a
// layout authored for the reference resolution keeps its proportions on other screens.
//
//   scaleMode ScaleWithScreenSize   scale = screen / referenceResolution, blended between the
//                                   width ratio (matchWidthOrHeight 0) and the height ratio (1)
//                                   geometrically, so that 0.5 sits midway on a log scale
//                                   screenMatchMode Expand instead takes the smaller of the two
//                                   ratios, so the whole reference area stays on screen: a screen
//                                   wider than the reference shows more width, a narrower one more
//                                   height, and nothing authored for the reference runs off it
//   scaleMode ConstantPixelSize     scale = constantScaleFactor
//
// Drawing and ray casting order: camera canvases below overlay canvases; within each, lower
// sorting order first; equal orders go by hierarchy order. A nested canvas belongs to its parent
// canvas unless it overrides sorting, in which case it sorts on its own order.
#include <glm/vec2.hpp>

#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace eng {

class RectTransform;

enum class CanvasRenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };
enum class CanvasScaleMode { ConstantPixelSize, ScaleWithScreenSize };
enum class ScreenMatchMode { MatchWidthOrHeight, Expand };

class Canvas final : public Component {
  DW_COMPONENT(Canvas)

 public:
  CanvasRenderMode renderMode = CanvasRenderMode::ScreenSpaceOverlay;
  // Camera canvases: the camera that draws them (a render Camera component) and its distance.
  Ref<Component> worldCamera;
  float planeDistance = 100.0f;
  int sortingOrder = 0;
  bool overrideSorting = false;

  CanvasScaleMode scaleMode = CanvasScaleMode::ScaleWithScreenSize;
  glm::vec2 referenceResolution{1080.0f, 1920.0f};
  ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  float matchWidthOrHeight = 0.0f;
  float constantScaleFactor = 1.0f;

  // No enabled canvas above it.
  bool IsRootCanvas() const;
  Canvas* GetRootCanvas();
  // The sorting order it draws with (its own when root or overriding, else its root's).
  int GetEffectiveSortingOrder() const;
  // Screen pixels per canvas unit for the current screen.
  float GetScaleFactor() const;
  RectTransform* GetRectTransform() const;

  // Places a root canvas over the current screen; nothing for a nested one. Called by the canvas
  // pass each frame and whenever a rectangle below it is read.
  void RefreshScreen();

  // Lays out every canvas now (layout groups, fitters, rectangles), as the frame does before
  // drawing.
  static void ForceUpdateCanvases();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ReleaseRect();
  long long enableSequence_ = 0;
  friend class UiSystem;
};

}  // namespace eng
