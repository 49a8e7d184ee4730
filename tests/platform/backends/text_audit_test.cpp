// The text checks on small layouts drawn by the desktop back end: each fault they exist for is
// found, and the mended layout passes.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "platform/backends/text_audit.h"
#include "platform/scene/destroy.h"
#include "platform/scene/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_build.h"
#include "platform/ui/ui_object.h"
#include "tests/platform/backends/desktop_fixture.h"

namespace eng {
namespace {

using Kind = TextIssue::Kind;

// The colours are chosen by lightness: kInk is dark on this cream and passes the contrast check,
// while kWhite on it is the contrast fault. White on a dark button passes again.
constexpr glm::vec4 kCream{0.98f, 0.95f, 0.88f, 1.0f};
constexpr glm::vec4 kInk{0.13f, 0.2f, 0.3f, 1.0f};
constexpr glm::vec4 kWhite{1.0f};

class TextAuditTest : public test::DesktopFixture {
 protected:
  // A cream panel over the middle of the screen (1080 x 1920 canvas units).
  Transform* Panel() {
    // The canvas is built anew on every call, so a case shares no objects with the one before it.
    GameObject* canvas = CreateCanvas("AuditCanvas");
    RectTransform* panel =
        UiBuild::Place("Panel", canvas->GetTransform(), glm::vec2(0.0f), glm::vec2(900.0f, 900.0f));
    UiBuild::AddImage(panel, kCream);
    return panel->GetTransform();
  }
  // Defaults to dark ink at size 40, so a case spells out only what it wants to be wrong. The
  // returned text lets it change overflow or fitting afterwards.
  static Text* Label(Transform* parent, const char* name, const char* text, glm::vec2 at, glm::vec2 size,
                     glm::vec4 color = kInk, int fontSize = 40) {
    Text* t = UiBuild::AddLabel(UiBuild::Place(name, parent, at, size), text, fontSize, color);
    t->SetResizeTextForBestFit(false);  // the layouts below show what an unfitted text does
    return t;
  }
};

TEST_F(TextAuditTest, FindsEachFaultAndPassesTheMendedLayout) {
  // One layout and the kinds of fault it must give. The seen flag tells a text that was checked
  // and passed from one that was not checked, since both give an empty set.
  struct Case {
    const char* name;
    std::function<void(Transform*)> build;
    std::set<Kind> expected;  // empty: the layout is clean
    bool seen = true;         // the text is visible (and so checked at all)
  };
  const Case cases[] = {
      {"a text that fits",
       [](Transform* p) {
         Label(p, "Title", "Well done!", {0.0f, 300.0f}, {700.0f, 100.0f});
       },
       {}},
      {"a title that wraps into a one-line rectangle loses its second line",
       [](Transform* p) {
         Label(p, "Name", "Bedroom Furniture", {0.0f, 0.0f}, {300.0f, 60.0f});
       },
       {Kind::Cut}},
      {"the same title fitted shrinks onto the line",
       [](Transform* p) {
         // FitWithin comes after Label has switched best fit off, so its setting is the one that
         // stands.
         Label(p, "Name", "Bedroom Furniture", {0.0f, 0.0f}, {300.0f, 60.0f})->FitWithin(16);
       },
       {}},
      {"a number wider than its counter",
       [](Transform* p) {
         // Digits offer no space to wrap at, so the number runs out sideways and gives Overflow,
         // where the two-word title gave Cut.
         Label(p, "Count", "12345678", {0.0f, 0.0f}, {130.0f, 60.0f});
       },
       {Kind::Overflow}},
      {"two texts on top of each other",
       [](Transform* p) {
         Label(p, "Multiplier", "5X", {-20.0f, 0.0f}, {140.0f, 70.0f});
         Label(p, "Amount", "500", {20.0f, 10.0f}, {200.0f, 90.0f});
       },
       {Kind::Overlap}},
      {"a count running over its icon",
       [](Transform* p) {
         // The rectangles themselves do not touch: the star spans x -88 to -32 and the counter -5
         // to 125. The overlap has to be found from the drawn text.
         UiBuild::AddImage(UiBuild::Place("Star", p, {-60.0f, 0.0f}, {56.0f, 56.0f}),
                           glm::vec4(1.0f, 0.85f, 0.3f, 1.0f));
         Text* t = Label(p, "Count", "12345678", {60.0f, 0.0f}, {130.0f, 60.0f});
         // Wrapping is off and the right edge is held, so the surplus width grows to the left,
         // across the star.
         t->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
         t->SetAlignment(TextAnchor::MiddleRight);
       },
       {Kind::Overflow, Kind::Overlap}},
      {"white on the cream panel",
       [](Transform* p) {
         // Same text, place and size as the first case, so the colour alone causes the fault.
         Label(p, "Title", "Well done!", {0.0f, 300.0f}, {700.0f, 100.0f}, kWhite);
       },
       {Kind::Contrast}},
      {"white on a dark button on the cream panel",
       [](Transform* p) {
         // The text must be judged against the button right behind it; measured against the cream
         // panel, this white would be reported.
         RectTransform* b = UiBuild::Place("Button", p, {0.0f, -200.0f}, {600.0f, 130.0f});
         UiBuild::AddImage(b, glm::vec4(0.12f, 0.48f, 0.2f, 1.0f));
         Label(b->GetTransform(), "Text", "Collect", {0.0f, 0.0f}, {560.0f, 110.0f}, kWhite);
       },
       {}},
      {"a faulty text under an opaque screen is not seen",
       [](Transform* p) {
         Label(p, "Hidden", "Well done!", {0.0f, 300.0f}, {700.0f, 100.0f}, kWhite);
         // Added after the label, so this full-size image is drawn over it. The white text would
         // otherwise be a contrast fault.
         UiBuild::AddImage(UiBuild::Stretch("Screen", p), glm::vec4(0.1f, 0.1f, 0.15f, 1.0f));
       },
       {},
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Transform* panel = Panel();
    c.build(panel);
    // The audit reads a layout that has been through a frame, so build and run before calling it.
    Frames(1);
    const TextAuditReport report = AuditUiTexts(*backend, *engine);
    // A set drops repeats: a case fixes which kinds are found, not how many issues there are.
    std::set<Kind> found;
    for (const TextIssue& i : report.issues) found.insert(i.kind);
    EXPECT_EQ(found, c.expected) << report.Describe();
    EXPECT_EQ(!report.texts.empty(), c.seen);
    // The root takes the canvas and the whole layout with it. Destruction waits for the end of the
    // frame, so the next line runs one before another case is built.
    Destroy(panel->GetRoot()->GetGameObject());
    Frames(1);
  }
}

}  // namespace
}  // namespace eng
