/*
 * Turns a sprite name and a pixel size into an RGBA picture. Generate asks the registered drawings
 * first, then the built-in shape table, then the panel words, and falls back to a loud check for a
 * name that none of them takes. Built-in shapes are signed distance functions evaluated at each
 * pixel centre, with the origin in the middle, y upwards and lengths in pixels; the distance
 * becomes alpha and a separate shade becomes the grey level. The registry of exact names and
 * prefix families is shared state behind one mutex, while the shape table does not change once it
 * is built.
 */
#include "platform/backends/generated_sprites.h"

#include <fmt/format.h>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <map>
#include <mutex>
#include <set>
#include <vector>

#include "platform/backends/sprite_canvas.h"
#include "platform/log/log.h"

namespace eng {

namespace {

float SdRoundedBox(glm::vec2 p, glm::vec2 half, float r) { return SdBox(p, half, r); }

// Negative inside, zero on the rim and positive outside, in pixels. The shapes build on that sign:
// min joins two distances, max with a negated one cuts a hole, and abs(d) - w leaves a band of
// half-width w around the rim.
float SdCircle(glm::vec2 p, float r) { return glm::length(p) - r; }

// Outlines are written in units where 1 is half the shorter side, and this turns them into pixels.
// The points are taken by value, so a braced list can be passed straight in.
std::vector<glm::vec2> Scaled(std::vector<glm::vec2> pts, float r) {
  for (auto& q : pts) q *= r;
  return pts;
}

// Ten corners 36 degrees apart, starting at 90 degrees so that one tip points straight up. Even
// corners lie at r and odd ones at 0.45 r, which gives five tips with five notches between them.
std::vector<glm::vec2> StarPoints(float r) {
  std::vector<glm::vec2> pts;
  for (int i = 0; i < 10; ++i) {
    float a = glm::radians(90.0f + 36.0f * static_cast<float>(i));
    float rr = (i % 2 == 0) ? r : r * 0.45f;
    pts.emplace_back(std::cos(a) * rr, std::sin(a) * rr);
  }
  return pts;
}

// Four points per tooth, 32 in all and 11.25 degrees apart: two on the outer radius, then two at
// 0.78 r. Points 0 and 1 make the top of a tooth, 2 and 3 the gap after it, and the pattern
// repeats every 45 degrees.
std::vector<glm::vec2> GearPoints(float r) {
  std::vector<glm::vec2> pts;
  const int teeth = 8;
  for (int i = 0; i < teeth * 4; ++i) {
    float a = glm::radians(360.0f * static_cast<float>(i) / (teeth * 4));
    float rr = (i % 4 < 2) ? r : r * 0.78f;
    pts.emplace_back(std::cos(a) * rr, std::sin(a) * rr);
  }
  return pts;
}

// Two strokes that share the corner at (-0.2, -0.5). The unnamed parameters keep the signature
// that Shape::sdf expects; since the shade is left alone, the mark comes out white.
float CheckMark(glm::vec2 p, glm::vec2, float r, float&) {
  return std::min(SdSegment(p, glm::vec2(-0.7f, 0.0f) * r, glm::vec2(-0.2f, -0.5f) * r, r * 0.14f),
                  SdSegment(p, glm::vec2(-0.2f, -0.5f) * r, glm::vec2(0.75f, 0.55f) * r, r * 0.14f));
}

float Cross(glm::vec2 p, glm::vec2, float r, float&) {
  return std::min(SdSegment(p, glm::vec2(-0.65f) * r, glm::vec2(0.65f) * r, r * 0.14f),
                  SdSegment(p, glm::vec2(-0.65f, 0.65f) * r, glm::vec2(0.65f, -0.65f) * r, r * 0.14f));
}

// The max with the negated circle punches the axle hole of radius 0.3 r out of the toothed
// outline.
float Gear(glm::vec2 p, glm::vec2, float r, float&) {
  return std::max(SdPolygon(p, GearPoints(r * 0.98f)), -SdCircle(p, r * 0.3f));
}

// The roof's base at 0.1 r lies just under the body's top edge at -0.4 + 0.52 = 0.12 r, so the
// union has no seam. The door and the body both end at -0.92 r, so the door is cut out as an
// opening down to the ground.
float House(glm::vec2 p, glm::vec2, float r, float&) {
  float roof = SdPolygon(p, Scaled({{-0.95f, 0.1f}, {0.0f, 0.9f}, {0.95f, 0.1f}}, r));
  float body = SdRoundedBox(p - glm::vec2(0.0f, -0.4f) * r, glm::vec2(0.65f, 0.52f) * r, r * 0.05f);
  float door = SdRoundedBox(p - glm::vec2(0.0f, -0.62f) * r, glm::vec2(0.18f, 0.3f) * r, 0.0f);
  return std::max(std::min(roof, body), -door);
}

// One row of the shape table. An sdf that does not write to shade gets plain white, because the
// caller sets it to 1 before each call.
struct Shape {
  std::string_view keyword;
  // Distance, and the grey level inside (for two-tone shapes); `r` is the half of the shorter side.
  std::function<float(glm::vec2 p, glm::vec2 half, float r, float& shade)> sdf;
};

// FindShape takes the first row that matches, so the order of rows is part of the behaviour: a
// name with both "star" and "coin" draws the coin, as that row comes earlier. The directed arrows
// have to stand before plain "arrow", which would otherwise take their names. The keywords are
// views of string literals, so ShapeFor can hand them out without a copy.
const std::vector<Shape>& Shapes() {
  static const std::vector<Shape> shapes = {
      {"ring",
       [](glm::vec2 p, glm::vec2, float r, float&) { return std::abs(SdCircle(p, r * 0.8f)) - r * 0.18f; }},
      {"coin",
       [](glm::vec2 p, glm::vec2, float r, float& shade) {
         float d = SdCircle(p, r * 0.98f);
         // Darkens a groove from 0.65 r to 0.79 r. Only the grey level changes there; the distance
         // stays that of the full disc, so the groove is opaque.
         if (std::abs(SdCircle(p, r * 0.72f)) < r * 0.07f) shade = 0.7f;
         return d;
       }},
      {"circle", [](glm::vec2 p, glm::vec2, float r, float&) { return SdCircle(p, r * 0.98f); }},
      {"dot", [](glm::vec2 p, glm::vec2, float r, float&) { return SdCircle(p, r * 0.98f); }},
      {"star", [](glm::vec2 p, glm::vec2, float r, float&) { return SdPolygon(p, StarPoints(r * 0.98f)); }},
      {"heart",
       [](glm::vec2 p, glm::vec2, float r, float&) {
         // Two round lobes joined with a four-cornered body, whose notch at (0, 0.5) sits between
         // the lobes and whose lower corner forms the point.
         float a = SdCircle(p - glm::vec2(-0.42f, 0.25f) * r, r * 0.5f);
         float b = SdCircle(p - glm::vec2(0.42f, 0.25f) * r, r * 0.5f);
         float c = SdPolygon(p, Scaled({{-0.88f, 0.12f}, {0.0f, -0.95f}, {0.88f, 0.12f}, {0.0f, 0.5f}}, r));
         return std::min(std::min(a, b), c);
       }},
      {"check", CheckMark},
      {"tick", CheckMark},
      {"cross", Cross},
      {"close", Cross},
      {"plus",
       [](glm::vec2 p, glm::vec2, float r, float&) {
         return std::min(SdSegment(p, glm::vec2(-0.7f, 0.0f) * r, glm::vec2(0.7f, 0.0f) * r, r * 0.16f),
                         SdSegment(p, glm::vec2(0.0f, -0.7f) * r, glm::vec2(0.0f, 0.7f) * r, r * 0.16f));
       }},
      {"arrow_left",
       [](glm::vec2 p, glm::vec2, float r, float&) {
         return SdPolygon(p, Scaled({{-0.9f, 0.0f},
                                     {0.0f, 0.8f},
                                     {0.0f, 0.3f},
                                     {0.85f, 0.3f},
                                     {0.85f, -0.3f},
                                     {0.0f, -0.3f},
                                     {0.0f, -0.8f}},
                                    r));
       }},
      {"arrow_up",
       [](glm::vec2 p, glm::vec2, float r, float&) {
         return SdPolygon(p, Scaled({{0.0f, 0.9f},
                                     {-0.8f, 0.0f},
                                     {-0.3f, 0.0f},
                                     {-0.3f, -0.85f},
                                     {0.3f, -0.85f},
                                     {0.3f, 0.0f},
                                     {0.8f, 0.0f}},
                                    r));
       }},
      {"arrow_down",
       [](glm::vec2 p, glm::vec2, float r, float&) {
         return SdPolygon(p, Scaled({{0.0f, -0.9f},
                                     {0.8f, 0.0f},
                                     {0.3f, 0.0f},
                                     {0.3f, 0.85f},
                                     {-0.3f, 0.85f},
                                     {-0.3f, 0.0f},
                                     {-0.8f, 0.0f}},
                                    r));
       }},
      {"arrow",  // right, and the default direction
       [](glm::vec2 p, glm::vec2, float r, float&) {
         return SdPolygon(p, Scaled({{0.9f, 0.0f},
                                     {0.0f, -0.8f},
                                     {0.0f, -0.3f},
                                     {-0.85f, -0.3f},
                                     {-0.85f, 0.3f},
                                     {0.0f, 0.3f},
                                     {0.0f, 0.8f}},
                                    r));
       }},
      {"play",
       [](glm::vec2 p, glm::vec2, float r, float&) {
         return SdPolygon(p, Scaled({{-0.55f, -0.8f}, {0.85f, 0.0f}, {-0.55f, 0.8f}}, r));
       }},
      {"lock",
       [](glm::vec2 p, glm::vec2, float r, float& shade) {
         float body = SdRoundedBox(p - glm::vec2(0.0f, -0.3f) * r, glm::vec2(0.7f, 0.55f) * r, r * 0.12f);
         // The shackle's centre lies at 0.25 r, exactly the top edge of the body (-0.3 + 0.55).
         // Only the half ring above that line is kept; a huge distance removes the rest.
         glm::vec2 q = p - glm::vec2(0.0f, 0.25f) * r;
         float shackle = std::abs(SdCircle(q, r * 0.42f)) - r * 0.12f;
         if (q.y < 0.0f) shackle = 1e6f;
         // The keyhole is a darker spot rather than a hole, so it stays visible as grey on the
         // tinted body instead of letting the background through.
         if (SdCircle(p - glm::vec2(0.0f, -0.3f) * r, r * 0.13f) < 0.0f) shade = 0.55f;
         return std::min(body, shackle);
       }},
      {"gear", Gear},
      {"settings", Gear},
      {"house", House},
      {"home", House},
      {"bolt",
       [](glm::vec2 p, glm::vec2, float r, float&) {
         return SdPolygon(p, Scaled({{0.15f, 0.95f},
                                     {-0.55f, -0.1f},
                                     {-0.05f, -0.1f},
                                     {-0.2f, -0.95f},
                                     {0.55f, 0.15f},
                                     {0.05f, 0.15f}},
                                    r));
       }},
      {"clock",
       [](glm::vec2 p, glm::vec2, float r, float&) {
         const float rim = std::abs(SdCircle(p, r * 0.84f)) - r * 0.11f;
         // The longer hand points up and the shorter one to the right, so the clock shows three.
         // Both start at the centre and end inside the rim, whose inner edge is at 0.73 r.
         const float hands = std::min(SdSegment(p, glm::vec2(0.0f), glm::vec2(0.0f, 0.55f) * r, r * 0.09f),
                                      SdSegment(p, glm::vec2(0.0f), glm::vec2(0.42f, 0.0f) * r, r * 0.09f));
         return std::min(rim, hands);
       }},
      {"diamond",
       [](glm::vec2 p, glm::vec2, float r, float& shade) {
         if (p.y > 0.3f * r) shade = 0.8f;  // the crown a little darker than the pavilion
         return SdPolygon(
             p, Scaled({{-0.55f, 0.7f}, {0.55f, 0.7f}, {0.95f, 0.3f}, {0.0f, -0.95f}, {-0.95f, 0.3f}}, r));
       }},
      {"key",
       [](glm::vec2 p, glm::vec2, float r, float&) {
         // The bow is a ring around (-0.5, 0) with a middle radius of 0.33 r. The shaft begins at
         // -0.17 r, which is on that middle line, so the two overlap without closing the ring's
         // hole. The two bits hang from the far end of the shaft.
         const float bow = std::abs(SdCircle(p - glm::vec2(-0.5f, 0.0f) * r, r * 0.33f)) - r * 0.12f;
         const float shaft = SdSegment(p, glm::vec2(-0.17f, 0.0f) * r, glm::vec2(0.92f, 0.0f) * r, r * 0.1f);
         const float bit1 = SdSegment(p, glm::vec2(0.62f, 0.0f) * r, glm::vec2(0.62f, -0.38f) * r, r * 0.09f);
         const float bit2 = SdSegment(p, glm::vec2(0.86f, 0.0f) * r, glm::vec2(0.86f, -0.3f) * r, r * 0.09f);
         return std::min(std::min(bow, shaft), std::min(bit1, bit2));
       }},
      {"question",
       [](glm::vec2 p, glm::vec2, float r, float&) {
         // The hook as a run of short strokes along an arc, then the stem and the dot.
         float d = SdCircle(p - glm::vec2(0.0f, -0.74f) * r, r * 0.13f);
         const glm::vec2 c = glm::vec2(0.0f, 0.38f) * r;
         // Angles in radians: from about 160 degrees at the left, falling through the top and the
         // right to about -83 degrees, just past the bottom. Each of the ten steps turns by
         // -0.425.
         constexpr float kFrom = 2.8f, kTo = -1.45f;
         constexpr int kSteps = 10;
         glm::vec2 prev = c + glm::vec2(std::cos(kFrom), std::sin(kFrom)) * (r * 0.4f);
         for (int i = 1; i <= kSteps; ++i) {
           const float a = kFrom + (kTo - kFrom) * static_cast<float>(i) / kSteps;
           const glm::vec2 next = c + glm::vec2(std::cos(a), std::sin(a)) * (r * 0.4f);
           d = std::min(d, SdSegment(p, prev, next, r * 0.11f));
           prev = next;
         }
         // The last arc point, close to (0.05, -0.02) r, is joined to the stem's foot at -0.42 r.
         // Reusing prev here keeps hook and stem connected if the arc's angles are changed.
         return std::min(d, SdSegment(p, prev, glm::vec2(0.0f, -0.42f) * r, r * 0.11f));
       }},
      {"soft",  // a round glow for particles
       [](glm::vec2 p, glm::vec2, float r, float&) {
         // Coverage is 0.5 - distance, so this fades linearly from full at the centre to none at
         // the rim.
         return glm::length(p) / r - 0.5f;
       }},
      {"checker",
       [](glm::vec2 p, glm::vec2 half, float r, float& shade) {
         // Adding half moves the origin to the bottom left corner, so the cell numbers are never
         // negative and the parity test works. A 64 by 64 picture has r = 32 and cells of 8
         // pixels, eight to a side; tiny pictures keep cells of at least one pixel.
         const glm::vec2 q = glm::floor((p + half) / std::max(r * 0.25f, 1.0f));
         shade = (static_cast<int>(q.x + q.y) % 2 == 0) ? 1.0f : 0.8f;
         // So far inside that each pixel gets full coverage: the pattern is only in the shade and
         // fills the whole rectangle.
         return -1e6f;
       }},
      {"bar", [](glm::vec2 p, glm::vec2 half, float,
                 float&) { return SdRoundedBox(p, half - glm::vec2(0.5f), std::min(half.x, half.y)); }},
  };
  return shapes;
}

std::string Lower(std::string_view s) {
  std::string out(s);
  // The cast to unsigned char is needed because tolower is undefined for negative values other
  // than EOF, which a plain char above 127 can be.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Words of a name: split at separators, digits and lower-to-upper case changes ("iconStar_2" ->
// "icon", "star"), so that a keyword never matches inside another word ("string" is no ring).
std::vector<std::string> Words(std::string_view name) {
  std::vector<std::string> words;
  std::string cur;
  char prev = 0;
  for (char c : name) {
    const bool alpha = std::isalpha(static_cast<unsigned char>(c)) != 0;
    // A capital starts a new word only after a lower-case letter, so a run of capitals stays
    // together: "UIStar" gives the single word "uistar" and does not match "star", while "uiStar"
    // gives "ui" and "star".
    const bool boundary = !alpha || (std::isupper(static_cast<unsigned char>(c)) && prev &&
                                     std::islower(static_cast<unsigned char>(prev)));
    if (boundary && !cur.empty()) {
      words.push_back(Lower(cur));
      cur.clear();
    }
    // Separators and digits end a word but are dropped. They still become prev, so a capital right
    // after one does not count as a case change.
    if (alpha) cur += c;
    prev = c;
  }
  // The loop stores a word only when it meets the next boundary, so the last word of a name has to
  // be added here.
  if (!cur.empty()) words.push_back(Lower(cur));
  return words;
}

bool HasWord(const std::vector<std::string>& words, std::string_view w) {
  return std::find(words.begin(), words.end(), w) != words.end();
}

// A keyword "a_b" needs both words.
const Shape* FindShape(std::string_view name) {
  // The words may stand anywhere and in any order: "left_arrow" and "arrowLeft" both satisfy
  // "arrow_left". The inner loop peels off one part of the keyword at a time and stops at the
  // first part that is missing.
  const std::vector<std::string> words = Words(name);
  for (const Shape& s : Shapes()) {
    bool all = true;
    std::string_view k = s.keyword;
    while (all && !k.empty()) {
      size_t cut = k.find('_');
      all = HasWord(words, k.substr(0, cut));
      k = cut == std::string_view::npos ? std::string_view() : k.substr(cut + 1);
    }
    if (all) return &s;
  }
  return nullptr;
}

// Words that name a plain panel: a rounded rectangle is their picture, tinted by the image.
bool IsPanelName(const std::vector<std::string>& words) {
  // Consulted only after the shape table has found nothing, so "button_star" draws a star and
  // "bar" draws the bar shape. A word added here also stops names that contain it from being
  // reported as missing.
  static const std::set<std::string, std::less<>> panels = {
      "panel", "button", "btn",   "row",     "bar",   "back",   "bg",    "background",
      "shade", "slot",   "frame", "badge",   "tile",  "fill",   "glow",  "toggle",
      "box",   "popup",  "card",  "rounded", "plate", "window", "bubble"};
  for (const std::string& w : words)
    if (panels.count(w)) return true;
  return false;
}

// A name prefix with the function that supplies drawings for it. RegisterFamily keeps at most one
// entry per prefix.
struct Family {
  std::string prefix;
  GeneratedSprites::Resolver resolve;
};

// Guards both Registry() and Families(). The two accessors do not lock, so their callers must hold
// it. The containers are built on first use, which lets static initialisers elsewhere register
// drawings whatever the order of initialisation.
std::mutex gRegistryMutex;
std::map<std::string, GeneratedSprites::Generator, std::less<>>& Registry() {
  static std::map<std::string, GeneratedSprites::Generator, std::less<>> registry;
  return registry;
}
std::vector<Family>& Families() {
  static std::vector<Family> families;
  return families;
}

// The registered drawing for the name: an exact name first, then the longest matching family.
GeneratedSprites::Generator FindRegistered(std::string_view name) {
  // The resolver runs while this lock is held, and the mutex is not recursive, so a resolver must
  // not call back into Register, RegisterFamily, Knows or Generate. The generator is returned by
  // value and runs after the lock is released, so a drawing may itself call Generate.
  std::lock_guard lock(gRegistryMutex);
  if (auto it = Registry().find(name); it != Registry().end()) return it->second;
  const Family* best = nullptr;
  for (const Family& f : Families())
    if (name.substr(0, f.prefix.size()) == f.prefix && (!best || f.prefix.size() > best->prefix.size()))
      best = &f;
  // Only the longest prefix is asked. With families "icon_" and "icon_big_", the name "icon_big_x"
  // goes to the second; if that one returns an empty generator, the first is not tried and the
  // built-in shapes come next.
  return best ? best->resolve(name) : GeneratedSprites::Generator();
}

// What an unknown name draws: a loud magenta and black check, so a missing picture is seen at once.
ImageRgba MissingPicture(glm::ivec2 size) {
  ImageRgba img(size.x, size.y);
  // A quarter of the shorter side, so a 64 by 64 picture shows four squares each way. The minimum
  // of 2 pixels also keeps the divisions below from dividing by zero.
  const int cell = std::max(2, std::min(size.x, size.y) / 4);
  for (int y = 0; y < size.y; ++y)
    for (int x = 0; x < size.x; ++x)
      img.SetPixel(
          x, y, ((x / cell + y / cell) % 2 == 0) ? ColorRgba8{255, 0, 200, 255} : ColorRgba8{20, 0, 20, 255});
  return img;
}

}  // namespace

// Looks only at the built-in table: a registered name, a panel name and an unknown name can all
// give "rounded". Use Knows to tell whether a name has a picture.
std::string_view GeneratedSprites::ShapeFor(std::string_view name) {
  const Shape* s = FindShape(name);
  return s ? s->keyword : std::string_view("rounded");
}

// Follows the same three lookups as Generate, so the two must be changed together. It may run a
// family's resolver but draws nothing.
bool GeneratedSprites::Knows(std::string_view name) {
  if (FindRegistered(name)) return true;
  if (FindShape(name)) return true;
  return IsPanelName(Words(name));
}

void GeneratedSprites::Register(std::string name, Generator generator) {
  std::lock_guard lock(gRegistryMutex);
  if (generator)
    Registry()[std::move(name)] = std::move(generator);
  else
    Registry().erase(name);
}

void GeneratedSprites::RegisterFamily(std::string prefix, Resolver resolver) {
  std::lock_guard lock(gRegistryMutex);
  auto& families = Families();
  // Drops an earlier entry with the same prefix first, so registering again replaces it and an
  // empty resolver simply removes it. The prefix may be moved from only after this search, which
  // compares against it.
  families.erase(
      std::remove_if(families.begin(), families.end(), [&](const Family& f) { return f.prefix == prefix; }),
      families.end());
  if (resolver) families.push_back({std::move(prefix), std::move(resolver)});
}

ImageRgba GeneratedSprites::Generate(std::string_view name, glm::ivec2 size, glm::vec4 border) {
  // Everything below relies on this clamp: with sides of at least 4, r is at least 2 and can be
  // divided by.
  size = glm::clamp(size, glm::ivec2(4), glm::ivec2(1024));
  if (Generator registered = FindRegistered(name)) {
    ImageRgba img = registered(size);
    // The buffer must hold four bytes per pixel for the picture's own width and height. Those are
    // not compared with the requested size, so a drawing may return another one.
    if (!img.Empty() && img.pixels.size() == static_cast<size_t>(img.width) * img.height * 4) return img;
    Log::Error("Sprites: the drawing for \"{0}\" made no picture", name);
    return MissingPicture(size);
  }
  const Shape* shape = FindShape(name);
  if (!shape && !IsPanelName(Words(name))) {
    // The set and its mutex are shared by all calls, so an unknown name that is drawn again and
    // again is logged once per run. The failure of a registered drawing above is logged on each
    // call.
    static std::mutex reportedMutex;
    static std::set<std::string, std::less<>> reported;
    std::lock_guard lock(reportedMutex);
    if (reported.insert(std::string(name)).second)
      Log::Error("Sprites: no picture is drawn for \"{0}\"", name);
    return MissingPicture(size);
  }
  const glm::vec2 half = glm::vec2(size) * 0.5f;
  const float r = std::min(half.x, half.y);
  // A rounded rectangle's corner follows the nine-slice border: the part a sliced image keeps.
  float corner = 0.0f;
  // Takes the smallest border that is above zero: borders 12, 8, 0, 12 give a corner of 8. Zero
  // sides are skipped, since they mean that no border is set there.
  for (int i = 0; i < 4; ++i)
    if (border[i] > 0.0f) corner = corner > 0.0f ? std::min(corner, border[i]) : border[i];
  // Without a border the corner is 0.3 of half the shorter side, for example 9.6 pixels in a 64 by
  // 64 picture.
  if (corner <= 0.0f) corner = r * 0.3f;

  ImageRgba img(size.x, size.y);
  // Transparent pixels keep the white colour: filtering at the edges then blends towards white at
  // no alpha instead of darkening the rim.
  for (size_t i = 0; i < img.pixels.size(); i += 4)
    img.pixels[i] = img.pixels[i + 1] = img.pixels[i + 2] = 255;
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      // Samples the pixel's centre and turns y upwards, as image rows run from the top. In a
      // picture 4 pixels wide and high, pixel (0, 0) is sampled at (-1.5, 1.5).
      glm::vec2 p(static_cast<float>(x) + 0.5f - half.x, half.y - (static_cast<float>(y) + 0.5f));
      float shade = 1.0f;
      float d = shape ? shape->sdf(p, half, r, shade) : SdRoundedBox(p, half, corner);
      // Fades the edge over one pixel: a distance of 0 gives half coverage and -0.25 gives 0.75,
      // stored as alpha 191. This holds only for distances in pixels, so a shape that returns
      // another scale gets a softer or harder edge, as "soft" does on purpose.
      float coverage = std::clamp(0.5f - d, 0.0f, 1.0f);
      if (coverage <= 0.0f) continue;
      // Adding 0.5 rounds instead of cutting off. The cast needs a shade between 0 and 1, so a new
      // shape has to keep within that range.
      const std::uint8_t v = static_cast<std::uint8_t>(shade * 255.0f + 0.5f);
      img.SetPixel(x, y, {v, v, v, static_cast<std::uint8_t>(coverage * 255.0f + 0.5f)});
    }
  }
  return img;
}

}  // namespace eng
