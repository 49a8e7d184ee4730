/*
 * Shows the active kit's advertisement or consent prompt over the game and turns taps into calls
 * on that kit. Nothing about the overlay is stored here except a pending press: the mode is asked
 * from the kit each time, and the layout is computed from the screen size. Drawing and tapping
 * share ComputeLayout, so a button reacts where it is seen. Coordinates are in drawable pixels
 * with y counted from the bottom.
 */
#include "platform/backends/ad_overlay_view.h"

#include <fmt/format.h>
#include <glm/mat4x4.hpp>

#include <algorithm>
#include <cmath>

#include "platform/backends/image_geometry.h"
#include "platform/backends/sdl_input.h"
#include "platform/services/ad_overlay.h"
#include "platform/services/ads_kit.h"
#include "platform/services/local_ads_kit.h"
#include "platform/services/services.h"

namespace eng {

namespace {

const glm::vec4 kBackdrop{0.04f, 0.04f, 0.07f, 0.94f};
const glm::vec4 kPanel{0.17f, 0.19f, 0.26f, 1.0f};
const glm::vec4 kAccent{0.98f, 0.74f, 0.20f, 1.0f};
const glm::vec4 kTrack{0.30f, 0.32f, 0.40f, 1.0f};
const glm::vec4 kWhite{1.0f};
const glm::vec4 kAccept{0.30f, 0.72f, 0.38f, 1.0f};
const glm::vec4 kDecline{0.55f, 0.57f, 0.63f, 1.0f};

UiRect Centered(glm::vec2 centre, glm::vec2 size) { return UiRect(centre - size * 0.5f, size); }

}  // namespace

// The pointer is kept without ownership, so the kit must outlive its use here. A press made on the
// former kit's overlay is dropped so that it cannot act on the new one.
void AdOverlayView::SetKit(IAdsKit* kit) {
  kit_ = kit;
  press_.reset();
}

IAdsKit* AdOverlayView::Kit() const { return kit_ ? kit_ : &Services::Current().Kit(); }

AdOverlayView::Mode AdOverlayView::CurrentMode() const {
  IAdsKit* kit = Kit();
  // The advertisement is tested first and so wins if both are showing.
  if (const AdOverlay* o = kit->ActiveOverlay(); o && o->IsShowing()) return Mode::Advertisement;
  // The consent prompt belongs to the local kit only.
  if (const auto* local = dynamic_cast<const LocalAdsKit*>(kit); local && local->IsConsentPromptShowing())
    return Mode::Consent;
  return Mode::None;
}

// Sizes are given in reference pixels and multiplied by one scale, so proportions hold and the
// tighter side decides. A 540 x 1920 screen gives min(0.5, 1) = 0.5 and a panel of 460 x 650
// pixels.
AdOverlayView::Layout AdOverlayView::ComputeLayout(glm::ivec2 screen) {
  Layout l;
  // A screen of zero size counts as one pixel, which keeps the scale above zero.
  const glm::vec2 s(glm::max(screen, glm::ivec2(1)));
  l.screen = UiRect(glm::vec2(0.0f), s);
  l.scale = std::min(s.x / 1080.0f, s.y / 1920.0f);
  const float k = l.scale;
  const glm::vec2 c = s * 0.5f;
  l.panel = Centered(c, glm::vec2(920.0f, 1300.0f) * k);
  // Placed from the top right corner, not from the panel: 170 back and 130 wide leaves a margin of
  // 40 reference pixels.
  l.closeButton = UiRect(s - glm::vec2(170.0f) * k, glm::vec2(130.0f) * k);
  l.progressBar = Centered({c.x, l.panel.min.y + 110.0f * k}, glm::vec2(780.0f, 28.0f) * k);
  // The two centres are 180 apart and the buttons 140 high, so a gap of 40 reference pixels keeps
  // a tap from hitting both.
  l.acceptButton = Centered({c.x, c.y - 120.0f * k}, glm::vec2(560.0f, 140.0f) * k);
  l.declineButton = Centered({c.x, c.y - 300.0f * k}, glm::vec2(560.0f, 140.0f) * k);
  return l;
}

void AdOverlayView::Tap(glm::vec2 pressPoint, glm::vec2 releasePoint, glm::ivec2 screen) {
  const Mode mode = CurrentMode();
  if (mode == Mode::None) return;
  const Layout l = ComputeLayout(screen);
  // Both ends of the gesture must lie in the same rectangle, so sliding off a button before
  // letting go cancels it.
  auto on = [&](const UiRect& r) { return r.Contains(pressPoint) && r.Contains(releasePoint); };
  IAdsKit* kit = Kit();
  if (mode == Mode::Consent) {
    // Consent mode is reported for a LocalAdsKit alone, so this cast succeeds.
    auto* local = dynamic_cast<LocalAdsKit*>(kit);
    if (on(l.acceptButton)) local->AnswerConsent(true);
    if (on(l.declineButton)) local->AnswerConsent(false);
    return;
  }
  // The close button is tested before the panel and returns even when the kit refuses, so a tap on
  // it is not also an ad click where the two might overlap.
  if (on(l.closeButton)) {
    kit->CloseActiveOverlay();  // refused until closing is allowed
    return;
  }
  if (on(l.panel)) kit->ClickActiveOverlay();
}

bool AdOverlayView::HandleEvent(const SDL_Event& e, const SdlInputTranslator& coords) {
  if (!Active()) {
    // A press left from an earlier overlay must not pair with a release on the next one.
    press_.reset();
    return false;
  }
  const glm::ivec2 screen = coords.DrawableSize();
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      // SDL can also report a touch as a mouse event; acting on both would tap twice. The event is
      // still consumed, so the game does not see it either.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return true;
      const glm::vec2 p = coords.ToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
      if (e.type == SDL_MOUSEBUTTONDOWN) {
        press_ = p;
      } else if (press_) {
        // A release without a press seen here, such as one whose press came before the overlay,
        // does nothing. The press is cleared before Tap, so it serves one release whatever the kit
        // does in answer.
        const glm::vec2 from = *press_;
        press_.reset();
        Tap(from, p, screen);
      }
      return true;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERUP: {
      // The reverse case: a finger event that SDL made from the mouse, whose button event is
      // handled above.
      if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return true;
      // SDL gives finger positions as fractions from the top left. On a screen 1920 high, y = 0.25
      // becomes 0.75 x 1920 = 1440 from the bottom.
      const glm::vec2 p(e.tfinger.x * static_cast<float>(screen.x),
                        (1.0f - e.tfinger.y) * static_cast<float>(screen.y));
      if (e.type == SDL_FINGERDOWN) {
        press_ = p;
      } else if (press_) {
        const glm::vec2 from = *press_;
        press_.reset();
        Tap(from, p, screen);
      }
      return true;
    }
    case SDL_MOUSEMOTION:
    case SDL_MOUSEWHEEL:
    case SDL_FINGERMOTION:
      return true;
    default:
      return false;
  }
}

void AdOverlayView::DrawText(FlatBatch& batch, TextCache& texts, std::string_view text, int pixelSize,
                             glm::vec2 centre, glm::vec4 color, long long frame) {
  TextLayoutRequest r;
  // On a very small window the scaled size could come down to zero.
  r.pixelSize = std::max(4, pixelSize);
  r.align = TextHAlign::Center;
  const TextTexture* t = texts.Get(text, r, frame);
  if (!t || t->size.x <= 0) return;
  const glm::vec2 size(t->size);
  // Whole-pixel corners put the texels on screen pixels and keep the letters sharp: a width of 33
  // centred on 100 would otherwise start at 83.5.
  const glm::vec2 lo = glm::round(centre - size * 0.5f);
  batch.SetTexture(t->texture);
  AppendQuad(lo, lo + size, {0.0f, 0.0f}, {1.0f, 1.0f}, color, glm::mat4(1.0f), batch.Vertices(),
             batch.Indices());
}

void AdOverlayView::Draw(FlatBatch& batch, TextureStore& textures, TextCache& texts, glm::ivec2 screen,
                         long long frame) {
  const Mode mode = CurrentMode();
  if (mode == Mode::None) return;
  const Layout l = ComputeLayout(screen);
  const float k = l.scale;
  const glm::mat4 id(1.0f);
  auto& v = batch.Vertices();
  auto& idx = batch.Indices();
  // Clears a clip rectangle that the UI drawn earlier into the same batch may have left set.
  batch.SetClip(std::nullopt);

  auto panel = [&](const UiRect& r, glm::vec4 color, float radius) {
    ImageGeometryInput in;
    in.rect = r;
    in.type = ImageType::Sliced;
    in.hasSprite = true;
    const float border = std::max(4.0f, radius);
    // The picture is just large enough for its borders: a radius of 40 gives 82 x 82 pixels, with
    // 2 between opposite borders to stretch.
    in.spritePixels = glm::vec2(border * 2.0f + 2.0f);
    in.border = glm::vec4(border);
    in.color = color;
    UiRect uv;
    batch.SetTexture(textures.ForSprite(*Sprite::Create("overlay_panel", in.spritePixels, in.border), uv));
    in.uv = uv;
    BuildImageGeometry(in, id, v, idx);
  };

  // The backdrop goes in first, as later quads are painted over it.
  batch.SetTexture(textures.White());
  AppendQuad(l.screen.min, l.screen.Max(), {0, 0}, {1, 1}, kBackdrop, id, v, idx);
  const glm::vec2 c = l.screen.Center();

  if (mode == Mode::Consent) {
    const UiRect box = Centered(c, glm::vec2(920.0f, 900.0f) * k);
    panel(box, kPanel, 40.0f * k);
    DrawText(batch, texts, "Your privacy", static_cast<int>(64 * k), {c.x, box.Max().y - 110.0f * k}, kWhite,
             frame);
    DrawText(batch, texts, "Allow personalised advertisements?", static_cast<int>(40 * k),
             {c.x, c.y + 120.0f * k}, kWhite, frame);
    panel(l.acceptButton, kAccept, 30.0f * k);
    DrawText(batch, texts, "Accept", static_cast<int>(52 * k), l.acceptButton.Center(), kWhite, frame);
    panel(l.declineButton, kDecline, 30.0f * k);
    DrawText(batch, texts, "Decline", static_cast<int>(52 * k), l.declineButton.Center(), kWhite, frame);
    return;
  }

  // Past the consent branch the mode is Advertisement, which CurrentMode reports when this pointer
  // is not null.
  const AdOverlay& o = *Kit()->ActiveOverlay();
  panel(l.panel, kPanel, 40.0f * k);
  DrawText(batch, texts, o.Title().empty() ? std::string_view("Advertisement") : std::string_view(o.Title()),
           static_cast<int>(48 * k), {c.x, l.panel.Max().y - 100.0f * k}, kWhite, frame);
  // Rounding up keeps 0 off the screen while time remains: 4.2 seconds shows 5 and 0.3 shows 1.
  const std::string count = o.IsFinished() ? std::string(o.IsRewardGranted() ? "Reward granted" : "Done")
                                           : fmt::format("{}", static_cast<int>(std::ceil(o.SecondsLeft())));
  // One digit can fill the panel; the closing words need the smaller size to fit.
  DrawText(batch, texts, count, static_cast<int>((o.IsFinished() ? 72 : 260) * k), c, kAccent, frame);
  DrawText(batch, texts, "Tap the panel to visit the advertiser", static_cast<int>(34 * k),
           {c.x, l.panel.min.y + 200.0f * k}, glm::vec4(0.8f, 0.82f, 0.9f, 1.0f), frame);

  // The bar fills with the countdown.
  batch.SetTexture(textures.White());
  AppendQuad(l.progressBar.min, l.progressBar.Max(), {0, 0}, {1, 1}, kTrack, id, v, idx);
  // Clamped so the fill stays within its track; 0.5 fills 390 of the 780 reference pixels.
  const float p = std::clamp(o.Progress(), 0.0f, 1.0f);
  AppendQuad(l.progressBar.min, l.progressBar.min + glm::vec2(l.progressBar.size.x * p, l.progressBar.size.y),
             {0, 0}, {1, 1}, kAccent, id, v, idx);

  // The close button dims until closing is allowed.
  const float alpha = o.CanClose() ? 1.0f : 0.35f;
  UiRect uv;
  batch.SetTexture(textures.ForSprite(*Sprite::Create("circle", {128.0f, 128.0f}), uv));
  AppendQuad(l.closeButton.min, l.closeButton.Max(), uv.min, uv.Max(),
             glm::vec4(0.0f, 0.0f, 0.0f, 0.6f * alpha), id, v, idx);
  batch.SetTexture(textures.ForSprite(*Sprite::Create("close", {128.0f, 128.0f}), uv));
  // A quarter off each side leaves a cross half as wide as the disc, 65 of 130 reference pixels.
  const glm::vec2 inset = l.closeButton.size * 0.25f;
  AppendQuad(l.closeButton.min + inset, l.closeButton.Max() - inset, uv.min, uv.Max(),
             glm::vec4(1, 1, 1, alpha), id, v, idx);
}

}  // namespace eng
