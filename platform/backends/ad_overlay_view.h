#pragma once
// The advertising kit's full-screen moments drawn over the game: the simulated advertisement
// (its title, the countdown, a progress bar and a close button that works once closing is
// allowed; a tap elsewhere on the panel is an ad click) and the kit's consent prompt (accept or
// decline). While either shows it takes every pointer event, so nothing reaches the game below.
// Sizes follow the 1080 x 1920 reference screen, scaled to fit. Without a kit of its own it shows
// the kit of the process-wide service locator (Services::Current), read afresh every time.
#include <SDL2/SDL_events.h>
#include <glm/vec2.hpp>

#include <optional>

#include "platform/backends/flat_batch.h"
#include "platform/backends/text_cache.h"
#include "platform/backends/texture_store.h"
#include "platform/ui/ui_rect.h"

namespace eng {

class IAdsKit;
class LocalAdsKit;
class SdlInputTranslator;

class AdOverlayView {
 public:
  struct Layout {
    UiRect screen;
    UiRect panel;
    UiRect closeButton;
    UiRect progressBar;
    UiRect acceptButton;
    UiRect declineButton;
    float scale = 1.0f;  // screen pixels per reference pixel
  };
  enum class Mode { None, Advertisement, Consent };

  // Null goes back to following the service locator.
  void SetKit(IAdsKit* kit);
  IAdsKit* Kit() const;
  Mode CurrentMode() const;
  bool Active() const { return CurrentMode() != Mode::None; }

  // Takes pointer events while active (true: consumed). Presses and releases inside the same
  // button act on it; positions come through the translator's coordinates.
  bool HandleEvent(const SDL_Event& e, const SdlInputTranslator& coords);
  // Acts on a release at a screen point (y from the bottom) after a press at another; for tests
  // and for the event path above.
  void Tap(glm::vec2 pressPoint, glm::vec2 releasePoint, glm::ivec2 screen);

  void Draw(FlatBatch& batch, TextureStore& textures, TextCache& texts, glm::ivec2 screen, long long frame);

  static Layout ComputeLayout(glm::ivec2 screen);

 private:
  void DrawText(FlatBatch& batch, TextCache& texts, std::string_view text, int pixelSize, glm::vec2 centre,
                glm::vec4 color, long long frame);

  IAdsKit* kit_ = nullptr;
  std::optional<glm::vec2> press_;
};

}  // namespace eng
