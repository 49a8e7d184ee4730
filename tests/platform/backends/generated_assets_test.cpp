// Placeholder sprites and sounds made in code, and the text rasteriser's layout.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "platform/backends/generated_sounds.h"
#include "platform/backends/generated_sprites.h"
#include "platform/backends/sprite_canvas.h"
#include "platform/backends/text_rasterizer.h"
#include "platform/log/log.h"

namespace eng {
namespace {

// Each test gives a generator a name and inspects what comes back: the shape or kind picked,
// single pixels, or sample data, so no stored picture or sound is needed. GeneratedSprites keeps
// its registrations in shared static state, so a test that registers a generator or a family also
// removes it by registering null. Where an error is expected, a LogCapture is made before the call
// that logs it. The text tests build a TextRasterizer and compare what it measures with what it
// draws, and the layout one is skipped when the font is not installed.
TEST(GeneratedSpritesTest, NamesPickShapesByWholeWords) {
  const struct {
    const char* name;
    const char* shape;
  } cases[] = {
      {"icon_star", "star"},
      {"StarIcon", "star"},
      {"coin_big", "coin"},
      {"btn_close", "close"},
      {"arrow_left", "arrow_left"},
      {"arrowRight", "arrow"},
      {"string_panel", "rounded"},
      {"panel", "rounded"},
      {"", "rounded"},
      {"bubble_time_clock", "clock"},
      {"icon_diamond", "diamond"},
      {"keys", "rounded"},
      {"bubble_trivia_question", "question"},
  };
  // Words end at underscores and at capitals, so StarIcon and icon_star both give star. A left
  // arrow has a shape of its own, while arrowRight falls back to the plain arrow. A name with no
  // matching word, even an empty one, gets the rounded panel.
  for (const auto& c : cases) EXPECT_EQ(GeneratedSprites::ShapeFor(c.name), c.shape) << c.name;
}

TEST(GeneratedSpritesTest, ShapesHaveSmoothWhiteCoverage) {
  const ImageRgba circle = GeneratedSprites::Generate("circle", {64, 64});
  ASSERT_EQ(circle.width, 64);
  EXPECT_EQ(circle.Pixel(32, 32), (ColorRgba8{255, 255, 255, 255}));
  EXPECT_EQ(circle.Pixel(0, 0).a, 0) << "outside the disc";
  // Some edge pixel is partly covered: the rim is antialiased.
  bool partial = false;
  // Row 32 from the left edge to the centre must cross the rim, and a hard-edged disc would show
  // only alpha 0 and 255 on the way.
  for (int x = 0; x < 32; ++x)
    partial = partial || (circle.Pixel(x, 32).a > 0 && circle.Pixel(x, 32).a < 255);
  EXPECT_TRUE(partial);

  // A rounded rectangle's corner radius follows the nine-slice border.
  const ImageRgba tight = GeneratedSprites::Generate("panel", {64, 64}, glm::vec4(2.0f));
  const ImageRgba round = GeneratedSprites::Generate("panel", {64, 64}, glm::vec4(24.0f));
  EXPECT_GT(tight.Pixel(2, 2).a, 200);
  // With a radius of 24 the corner arc is centred on (24, 24). Pixel (2, 2) is about 30 away from
  // there, so it falls outside, though a radius of 2 still covers it.
  EXPECT_EQ(round.Pixel(2, 2).a, 0);
  // Column 32 lies between the two corner arcs, which end at 24 and 40, so the straight top edge
  // must be solid.
  EXPECT_EQ(round.Pixel(32, 1).a, 255);
}

TEST(GeneratedSpritesTest, RegisteredGeneratorReplacesTheBuiltInPicture) {
  GeneratedSprites::Register("custom_star", [](glm::ivec2 size) {
    ImageRgba img(size.x, size.y);
    img.SetPixel(0, 0, {1, 2, 3, 4});
    return img;
  });
  EXPECT_EQ(GeneratedSprites::Generate("custom_star", {8, 8}).Pixel(0, 0), (ColorRgba8{1, 2, 3, 4}));
  // Null takes the custom generator out again, after which the word star in the name selects the
  // built-in shape. Its empty corner tells it from the custom picture's alpha of 4.
  GeneratedSprites::Register("custom_star", nullptr);
  EXPECT_EQ(GeneratedSprites::Generate("custom_star", {8, 8}).Pixel(0, 0).a, 0);  // the star again
}

TEST(GeneratedSpritesTest, UnknownNamesAreLoggedOnceAndDrawnAsAMissingPicture) {
  const struct {
    const char* name;
    bool known;
  } cases[] = {{"icon_star", true},        {"ui/popup_panel", true},   {"top_bar", true}, {"ui/tick", true},
               {"icons/Nothing_0", false}, {"sandwich_cheese", false}, {"keys", false},   {"", false}};
  // Knows is stricter than ShapeFor: "keys" and the empty name get the rounded shape there, yet
  // count as unknown here.
  for (const auto& c : cases) EXPECT_EQ(GeneratedSprites::Knows(c.name), c.known) << c.name;

  LogCapture cap;
  const ImageRgba missing = GeneratedSprites::Generate("no_such_picture_here", {16, 16});
  // A second size of the same name must not log again: the error is counted per name, not per
  // picture generated.
  GeneratedSprites::Generate("no_such_picture_here", {32, 32});
  EXPECT_EQ(cap.Count("no_such_picture_here"), 1);
  EXPECT_TRUE(cap.Contains(LogLevel::Error, "no picture is drawn"));
  // Opaque and far from white, so it cannot pass for a blank panel.
  const ColorRgba8 p = missing.Pixel(0, 0);
  EXPECT_EQ(p.a, 255);
  EXPECT_LT(static_cast<int>(p.g), 100);
}

TEST(GeneratedSpritesTest, FamiliesDrawTheNamesTheyKnowAndTheLongestPrefixWins) {
  // The generator marks one pixel with v, so the red value at (0, 0) tells which family drew the
  // picture.
  const auto fill = [](std::uint8_t v) {
    return GeneratedSprites::Generator([v](glm::ivec2 size) {
      ImageRgba img(size.x, size.y);
      img.SetPixel(0, 0, {v, v, v, 255});
      return img;
    });
  };
  // A family answers with an empty Generator for a name it does not draw, which is why fam/z stays
  // unknown despite its prefix.
  GeneratedSprites::RegisterFamily("fam/", [&](std::string_view name) {
    return name == "fam/a" || name == "fam/deep/b" ? fill(10) : GeneratedSprites::Generator();
  });
  GeneratedSprites::RegisterFamily("fam/deep/", [&](std::string_view name) {
    return name == "fam/deep/b" ? fill(20) : GeneratedSprites::Generator();
  });
  EXPECT_TRUE(GeneratedSprites::Knows("fam/a"));
  EXPECT_FALSE(GeneratedSprites::Knows("fam/z"));
  EXPECT_EQ(GeneratedSprites::Generate("fam/a", {4, 4}).Pixel(0, 0).r, 10);
  // Both families accept fam/deep/b, so 20 rather than 10 shows that the longer prefix was asked
  // first.
  EXPECT_EQ(GeneratedSprites::Generate("fam/deep/b", {4, 4}).Pixel(0, 0).r, 20);
  // Both family functions hold a reference to the local fill, so they have to leave the shared
  // registry before this test returns.
  GeneratedSprites::RegisterFamily("fam/deep/", nullptr);
  GeneratedSprites::RegisterFamily("fam/", nullptr);
  EXPECT_FALSE(GeneratedSprites::Knows("fam/a"));
}

TEST(SpriteCanvasTest, OutlinePassRingsTheSilhouetteAndFramesNest) {
  SpriteCanvas c({64, 64});
  const auto disc = [](SpriteCanvas& k) { k.Circle({0.0f, 0.0f}, 0.5f, glm::vec4(1.0f)); };
  // The outline pass comes first, because the fill drawn afterwards has to cover its middle. Half
  // the canvas is one unit, or 32 pixels: the disc reaches 16 pixels from the centre and the grown
  // one 22.4, so a pixel 19 out shows only the outline.
  c.SetGrow(0.2f, glm::vec4(0.0f, 0.0f, 0.0f, 1.0f));
  disc(c);
  c.SetGrow(0.0f, glm::vec4(0.0f));
  disc(c);
  const ImageRgba& img = c.Image();
  EXPECT_EQ(img.Pixel(32, 32), (ColorRgba8{255, 255, 255, 255})) << "the fill";
  EXPECT_EQ(img.Pixel(32 + 19, 32), (ColorRgba8{0, 0, 0, 255})) << "the outline just outside the fill";
  EXPECT_EQ(img.Pixel(2, 2).a, 0) << "nothing beyond it";

  // A frame moved right and halved: the same disc lands in the right half at half the size.
  SpriteCanvas f({64, 64});
  // The offset of 0.5 moves the centre from pixel 32 to 48, and the scale cuts the radius from 16
  // to 8. Pixel 60 is 12 away, inside a full-sized disc but outside this one.
  f.Push({0.5f, 0.0f}, 0.5f);
  disc(f);
  f.Pop();
  EXPECT_EQ(f.Image().Pixel(48, 32).a, 255);
  EXPECT_EQ(f.Image().Pixel(48 + 12, 32).a, 0);
  EXPECT_EQ(f.Image().Pixel(32, 32).a, 0);
}

TEST(GeneratedSoundsTest, ActionsPickTheirOwnSoundsAndUnknownNamesAreErrors) {
  const struct {
    const char* name;
    const char* kind;
  } cases[] = {
      {"ScrewDrillLoop", "drill"},  {"SPRAY_LOOP", "spray"},    {"SofaVacuum", "vacuum"},
      {"CarpetBrush", "brush"},     {"ShoePolish", "polish"},   {"KnifeChop", "chop"},
      {"MilkPour", "pour"},         {"KeyCollect", "key"},      {"WoodCrack", "crack"},
      {"SawWoodCutting", "saw"},    {"ButtonClick", "click"},   {"Error", "fail"},
      {"BackgroundMusic", "music"}, {"CoinCollection", "coin"}, {"LevelCleared_01", "success"},
  };
  // Capitals, underscores and all-capital names are split alike. Some kinds are reached through
  // other words: Error gives fail and Cleared gives success.
  for (const auto& c : cases) EXPECT_EQ(GeneratedSounds::KindFor(c.name), c.kind) << c.name;
  LogCapture cap;
  EXPECT_FALSE(GeneratedSounds::Knows("unheard_of"));
  // An unknown name still yields samples along with the error, so a caller has something to play.
  EXPECT_FALSE(GeneratedSounds::Generate("unheard_of", 8000, 1).samples.empty()) << "still audible";
  EXPECT_TRUE(cap.Contains(LogLevel::Error, "unheard_of"));
}

TEST(GeneratedSoundsTest, SoundsAreShortDeterministicAndDistinct) {
  const SoundSamples click = GeneratedSounds::Generate("ui_click", 22050, 2);
  EXPECT_EQ(GeneratedSounds::KindFor("ui_click"), "click");
  EXPECT_EQ(click.channels, 2);
  EXPECT_GT(click.Seconds(), 0.01);
  EXPECT_LT(click.Seconds(), 0.5);
  // The same name, rate and channel count must give identical samples on every call.
  EXPECT_EQ(click.samples, GeneratedSounds::Generate("ui_click", 22050, 2).samples);
  const auto peak = [](const SoundSamples& s) {
    int p = 0;
    for (auto v : s.samples) p = std::max(p, std::abs(static_cast<int>(v)));
    return p;
  };
  EXPECT_GT(peak(click), 1000) << "audible";
  for (const char* name : {"coin_collect", "hammer_hit", "saw_loop", "whoosh", "unnamed_a", "unnamed_b"}) {
    const SoundSamples s = GeneratedSounds::Generate(name, 22050, 1);
    EXPECT_FALSE(s.samples.empty()) << name;
    EXPECT_NE(s.samples, click.samples) << name;
  }
  // Two names without a kind of their own still differ from each other, so the fallback varies
  // with the name.
  EXPECT_NE(GeneratedSounds::Generate("unnamed_a", 22050, 1).samples,
            GeneratedSounds::Generate("unnamed_c", 22050, 1).samples);
  EXPECT_GT(GeneratedSounds::Generate("music_theme").Seconds(), 4.0);
}

TEST(TextRasterizerTest, WrapsAlignsAndMeasuresWithoutRasterising) {
  TextRasterizer r;
  if (!r.Ready()) GTEST_SKIP() << "DejaVuSans.ttf (fonts-dejavu-core) is not installed";
  TextLayoutRequest req;
  req.pixelSize = 20;
  EXPECT_EQ(r.BreakLines("one\ntwo", req), (std::vector<std::string>{"one", "two"}));
  req.wrapWidth = 120;
  const std::vector<std::string> lines = r.BreakLines("alpha beta gamma delta", req);
  EXPECT_GT(lines.size(), 1u);
  // Each line is measured on its own, since the wrap must hold for every line and not just for the
  // block.
  for (const std::string& l : lines) EXPECT_LE(r.Measure(l, req).x, 120) << l;
  // A word longer than the width keeps its line rather than being cut.
  req.wrapWidth = 10;
  EXPECT_EQ(r.BreakLines("alpha beta", req), (std::vector<std::string>{"alpha", "beta"}));

  req.wrapWidth = 0;
  // Measure works without drawing, so its size has to match the picture Rasterize returns exactly.
  const glm::ivec2 size = r.Measure("Hello", req);
  const ImageRgba img = r.Rasterize("Hello", req);
  EXPECT_EQ(glm::ivec2(img.width, img.height), size);
  // Centred lines: the short second line starts right of the block's left edge.
  req.align = TextHAlign::Center;
  const ImageRgba centred = r.Rasterize("WWWWWW\ni", req);
  // Starting at the full width lets any inked pixel lower it to the leftmost column found.
  int firstInk = centred.width;
  // Only rows below the middle are scanned, two further down to keep clear of the first line, so
  // the wide W row cannot set the result.
  for (int y = centred.height / 2 + 2; y < centred.height; ++y)
    for (int x = 0; x < centred.width; ++x)
      if (centred.Pixel(x, y).a > 128) firstInk = std::min(firstInk, x);
  // Left-aligned, the i would start near column 0; centred, it starts close to half the width, and
  // a third leaves room for the glyph's own width.
  EXPECT_GT(firstInk, centred.width / 3);
}

TEST(TextRasterizerTest, MissingFontIsOneClearErrorAndEmptyResults) {
  // The capture has to exist before the rasteriser, whose constructor looks for the font and logs
  // the failure.
  LogCapture cap;
  TextRasterizer r("/nonexistent/fonts");
  EXPECT_FALSE(r.Ready());
  EXPECT_TRUE(cap.Contains("DejaVuSans.ttf not found"));
  // Without a font the calls still return, with an empty picture and a zero size.
  EXPECT_TRUE(r.Rasterize("x", {}).Empty());
  EXPECT_EQ(r.Measure("x", {}), glm::ivec2(0));
}

}  // namespace
}  // namespace eng
