#pragma once
// Checks every visible UI text of the current frame as the desktop back end draws it: that no
// line is cut off, hidden in part under a picture drawn over it, or runs out of its rectangle or
// off the screen, that no two texts overlap and no
// text runs over a picture it does not sit inside (a filled gauge excepted: its value is written on
// it), and that its colour stands out from what is
// drawn behind it by a contrast ratio of at least 4.5:1.
//
// The layout is the renderer's own (UiTextLayout), so the checks see the sizes best fit chose and
// the lines truncation kept. The background is measured in pixels: the frame is drawn once more
// with the UI texts left out, and each text's colour (with its alpha, over those pixels) is
// compared with the pixels under its block; the ratio reported is the one that nine in ten of the
// block's pixels reach, so a thin line or an icon's rim under a text does not decide alone. That
// takes the 3D scene, sprites, tints, fades and translucent panels into account as they are drawn,
// which resolved model colours alone cannot.
//
// A text counts as visible when it is drawn (its alpha above 0.02, not a masked graphic), some of
// it is on screen and inside its mask, and no picture drawn after it covers its whole block at alpha
// 0.3 or above (a dimmed screen under a popup). A text only partly inside a scroll mask is
// in mid-scroll and is not checked for cuts.
//
//   TextAuditReport r = AuditUiTexts(desktop, engine);
//   EXPECT_TRUE(r.issues.empty()) << r.Describe();
#include <string>
#include <vector>

#include "platform/ui/ui_rect.h"

namespace eng {

class DesktopBackend;
class Engine;
class Text;

struct TextIssue {
  enum class Kind { Cut, Overflow, Overlap, Contrast };
  Kind kind = Kind::Cut;
  std::string path;  // the text's object path
  std::string text;
  std::string detail;
};

struct AuditedText {
  const Text* text = nullptr;
  std::string path;
  UiRect ink;  // the shown block, screen pixels
  float contrast = 0.0f;
  int fontSize = 0;  // as drawn (best fit applied)
};

struct TextAuditReport {
  std::vector<AuditedText> texts;  // the visible ones
  std::vector<TextIssue> issues;
  std::string Describe() const;
};

struct TextAuditOptions {
  float minContrast = 4.5f;
};

TextAuditReport AuditUiTexts(DesktopBackend& backend, Engine& engine, const TextAuditOptions& options = {});

// WCAG contrast ratio of two colours given in sRGB 0..1 channels (1 to 21).
float ContrastRatio(float r1, float g1, float b1, float r2, float g2, float b2);

const char* ToString(TextIssue::Kind kind);

}  // namespace eng
