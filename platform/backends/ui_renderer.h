#pragma once
// Draws the UI canvases the canvas pass lists (UiSystem::Batches), bottom first: images with
// their sprites, colours, slicing, tiling and fills; raw images through their UV rectangle; texts
// rasterised at the screen's pixel size and kept in the text cache. Masked subtrees are clipped
// with the scissor box.
#include <glm/vec2.hpp>

#include <vector>

#include "platform/backends/flat_batch.h"
#include "platform/backends/text_cache.h"
#include "platform/backends/texture_store.h"
#include "platform/ui/ui_system.h"

namespace eng {

class Text;

class UiRenderer {
 public:
  UiRenderer(TextureStore& textures, TextCache& texts) : textures_(textures), texts_(texts) {}

  // Appends one batch's visible items to `batch` (which must have begun).
  void DrawBatch(const UiCanvasBatch& canvas, FlatBatch& batch, long long frame);

  // The layout request a UI text is rasterised with at `pixelsPerUnit` screen pixels per canvas
  // unit, for a rectangle `rectWidth` units wide.
  static TextLayoutRequest RequestFor(const Text& text, float pixelsPerUnit, float rectWidth);

  // Off: texts are left out (a picture of what lies behind them, for the text audit).
  void SetTextsDrawn(bool drawn) { drawTexts_ = drawn; }

 private:
  void DrawText(const UiDrawItem& item, const Text& text, float canvasScale, FlatBatch& batch,
                long long frame);

  TextureStore& textures_;
  TextCache& texts_;
  bool drawTexts_ = true;
};

}  // namespace eng
