#include "platform/backends/generated_sprites.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <map>
#include <mutex>
#include <vector>

namespace eng {

namespace {

// Every shape is a signed distance in pixels (negative inside) over a centred frame with y up.
using Sdf = std::function<float(glm::vec2 p)>;

float SdRoundedBox(glm::vec2 p, glm::vec2 half, float r) {
  r = std::min(r, std::min(half.x, half.y));
  glm::vec2 q = glm::abs(p) - half + glm::vec2(r);
  return glm::length(glm::max(q, glm::vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - r;
}

float SdCircle(glm::vec2 p, float r) { return glm::length(p) - r; }

float SdSegment(glm::vec2 p, glm::vec2 a, glm::vec2 b, float halfWidth) {
  glm::vec2 pa = p - a, ba = b - a;
  float h = std::clamp(glm::dot(pa, ba) / std::max(glm::dot(ba, ba), 1e-6f), 0.0f, 1.0f);
  return glm::length(pa - ba * h) - halfWidth;
}

// Any simple polygon (winding rule by crossings).
float SdPolygon(glm::vec2 p, const std::vector<glm::vec2>& v) {
  float d = glm::dot(p - v[0], p - v[0]);
  float s = 1.0f;
  for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
    glm::vec2 e = v[j] - v[i];
    glm::vec2 w = p - v[i];
    glm::vec2 b = w - e * std::clamp(glm::dot(w, e) / std::max(glm::dot(e, e), 1e-6f), 0.0f, 1.0f);
    d = std::min(d, glm::dot(b, b));
    bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = e.x * w.y> e.y * w.x;
    if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
  }
  return s * std::sqrt(d);
}

std::vector<glm::vec2> Scaled(std::vector<glm::vec2> pts, float r) {
  for (auto& q : pts) q *= r;
  return pts;
}

std::vector<glm::vec2> StarPoints(float r) {
  std::vector<glm::vec2> pts;
  for (int i = 0; i < 10; ++i) {
    float a = glm::radians(90.0f + 36.0f * static_cast<float>(i));
    float rr = (i % 2 == 0) ? r : r * 0.45f;
    pts.emplace_back(std::cos(a) * rr, std::sin(a) * rr);
  }
  return pts;
}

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

struct Shape {
  std::string_view keyword;
  // Distance, and the grey level inside (for two-tone shapes); `r` is the half of the shorter side.
  std::function<float(glm::vec2 p, glm::vec2 half, float r, float& shade)> sdf;
};

const std::vector<Shape>& Shapes() {
  static const std::vector<Shape> shapes = {
      {"ring",
       [](glm::vec2 p, glm::vec2, float r, float&) { return std::abs(SdCircle(p, r * 0.8f)) - r * 0.18f; }},
      {"coin",
       [](glm::vec2 p, glm::vec2, float r, float& shade) {
         float d = SdCircle(p, r * 0.98f);
         if (std::abs(SdCircle(p, r * 0.72f)) < r * 0.07f) shade = 0.7f;
         return d;
       }},
      {"circle", [](glm::vec2 p, glm::vec2, float r, float&) { return SdCircle(p, r * 0.98f); }},
      {"dot", [](glm::vec2 p, glm::vec2, float r, float&) { return SdCircle(p, r * 0.98f); }},
      {"star", [](glm::vec2 p, glm::vec2, float r, float&) { return SdPolygon(p, StarPoints(r * 0.98f)); }},
      {"heart",
       [](glm::vec2 p, glm::vec2, float r, float&) {
         float a = SdCircle(p - glm::vec2(-0.42f, 0.25f) * r, r * 0.5f);
         float b = SdCircle(p - glm::vec2(0.42f, 0.25f) * r, r * 0.5f);
         float c = SdPolygon(p, Scaled({{-0.88f, 0.12f}, {0.0f, -0.95f}, {0.88f, 0.12f}, {0.0f, 0.5f}}, r));
         return std::min(std::min(a, b), c);
       }},
      {"check",
       [](glm::vec2 p, glm::vec2, float r, float&) {
         return std::min(SdSegment(p, glm::vec2(-0.7f, 0.0f) * r, glm::vec2(-0.2f, -0.5f) * r, r * 0.14f),
                         SdSegment(p, glm::vec2(-0.2f, -0.5f) * r, glm::vec2(0.75f, 0.55f) * r, r * 0.14f));
       }},
      {"cross",
       [](glm::vec2 p, glm::vec2, float r, float&) {
         return std::min(SdSegment(p, glm::vec2(-0.65f) * r, glm::vec2(0.65f) * r, r * 0.14f),
                         SdSegment(p, glm::vec2(-0.65f, 0.65f) * r, glm::vec2(0.65f, -0.65f) * r, r * 0.14f));
       }},
      {"close",
       [](glm::vec2 p, glm::vec2, float r, float&) {
         return std::min(SdSegment(p, glm::vec2(-0.65f) * r, glm::vec2(0.65f) * r, r * 0.14f),
                         SdSegment(p, glm::vec2(-0.65f, 0.65f) * r, glm::vec2(0.65f, -0.65f) * r, r * 0.14f));
       }},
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
         glm::vec2 q = p - glm::vec2(0.0f, 0.25f) * r;
         float shackle = std::abs(SdCircle(q, r * 0.42f)) - r * 0.12f;
         if (q.y < 0.0f) shackle = 1e6f;
         if (SdCircle(p - glm::vec2(0.0f, -0.3f) * r, r * 0.13f) < 0.0f) shade = 0.55f;
         return std::min(body, shackle);
       }},
      {"gear", [](glm::vec2 p, glm::vec2, float r,
                  float&) { return std::max(SdPolygon(p, GearPoints(r * 0.98f)), -SdCircle(p, r * 0.3f)); }},
      {"settings",
       [](glm::vec2 p, glm::vec2, float r, float&) {
         return std::max(SdPolygon(p, GearPoints(r * 0.98f)), -SdCircle(p, r * 0.3f));
       }},
      {"house",
       [](glm::vec2 p, glm::vec2, float r, float&) {
         float roof = SdPolygon(p, Scaled({{-0.95f, 0.1f}, {0.0f, 0.9f}, {0.95f, 0.1f}}, r));
         float body = SdRoundedBox(p - glm::vec2(0.0f, -0.4f) * r, glm::vec2(0.65f, 0.52f) * r, r * 0.05f);
         float door = SdRoundedBox(p - glm::vec2(0.0f, -0.62f) * r, glm::vec2(0.18f, 0.3f) * r, 0.0f);
         return std::max(std::min(roof, body), -door);
       }},
      {"home",
       [](glm::vec2 p, glm::vec2, float r, float&) {
         float roof = SdPolygon(p, Scaled({{-0.95f, 0.1f}, {0.0f, 0.9f}, {0.95f, 0.1f}}, r));
         float body = SdRoundedBox(p - glm::vec2(0.0f, -0.4f) * r, glm::vec2(0.65f, 0.52f) * r, r * 0.05f);
         float door = SdRoundedBox(p - glm::vec2(0.0f, -0.62f) * r, glm::vec2(0.18f, 0.3f) * r, 0.0f);
         return std::max(std::min(roof, body), -door);
       }},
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
         constexpr float kFrom = 2.8f, kTo = -1.45f;
         constexpr int kSteps = 10;
         glm::vec2 prev = c + glm::vec2(std::cos(kFrom), std::sin(kFrom)) * (r * 0.4f);
         for (int i = 1; i <= kSteps; ++i) {
           const float a = kFrom + (kTo - kFrom) * static_cast<float>(i) / kSteps;
           const glm::vec2 next = c + glm::vec2(std::cos(a), std::sin(a)) * (r * 0.4f);
           d = std::min(d, SdSegment(p, prev, next, r * 0.11f));
           prev = next;
         }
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
         const glm::vec2 q = glm::floor((p + half) / std::max(r * 0.25f, 1.0f));
         shade = (static_cast<int>(q.x + q.y) % 2 == 0) ? 1.0f : 0.8f;
         return -1e6f;
       }},
      {"bar", [](glm::vec2 p, glm::vec2 half, float,
                 float&) { return SdRoundedBox(p, half - glm::vec2(0.5f), std::min(half.x, half.y)); }},
  };
  return shapes;
}

std::string Lower(std::string_view s) {
  std::string out(s);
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
    const bool boundary = !alpha || (std::isupper(static_cast<unsigned char>(c)) && prev &&
                                     std::islower(static_cast<unsigned char>(prev)));
    if (boundary && !cur.empty()) {
      words.push_back(Lower(cur));
      cur.clear();
    }
    if (alpha) cur += c;
    prev = c;
  }
  if (!cur.empty()) words.push_back(Lower(cur));
  return words;
}

bool HasWord(const std::vector<std::string>& words, std::string_view w) {
  return std::find(words.begin(), words.end(), w) != words.end();
}

// A keyword "a_b" needs both words.
const Shape* FindShape(std::string_view name) {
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

std::mutex gRegistryMutex;
std::map<std::string, GeneratedSprites::Generator, std::less<>>& Registry() {
  static std::map<std::string, GeneratedSprites::Generator, std::less<>> registry;
  return registry;
}

}  // namespace

std::string_view GeneratedSprites::ShapeFor(std::string_view name) {
  const Shape* s = FindShape(name);
  return s ? s->keyword : std::string_view("rounded");
}

void GeneratedSprites::Register(std::string name, Generator generator) {
  std::lock_guard lock(gRegistryMutex);
  if (generator)
    Registry()[std::move(name)] = std::move(generator);
  else
    Registry().erase(name);
}

ImageRgba GeneratedSprites::Generate(std::string_view name, glm::ivec2 size, glm::vec4 border) {
  size = glm::clamp(size, glm::ivec2(4), glm::ivec2(1024));
  {
    std::lock_guard lock(gRegistryMutex);
    auto it = Registry().find(name);
    if (it != Registry().end()) {
      ImageRgba img = it->second(size);
      if (!img.Empty() && img.pixels.size() == static_cast<size_t>(img.width) * img.height * 4) return img;
    }
  }
  const Shape* shape = FindShape(name);
  const glm::vec2 half = glm::vec2(size) * 0.5f;
  const float r = std::min(half.x, half.y);
  // A rounded rectangle's corner follows the nine-slice border: the part a sliced image keeps.
  float corner = 0.0f;
  for (int i = 0; i < 4; ++i)
    if (border[i] > 0.0f) corner = corner > 0.0f ? std::min(corner, border[i]) : border[i];
  if (corner <= 0.0f) corner = r * 0.3f;

  ImageRgba img(size.x, size.y);
  // Transparent pixels keep the white colour: filtering at the edges then blends towards white at
  // no alpha instead of darkening the rim.
  for (size_t i = 0; i < img.pixels.size(); i += 4)
    img.pixels[i] = img.pixels[i + 1] = img.pixels[i + 2] = 255;
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      glm::vec2 p(static_cast<float>(x) + 0.5f - half.x, half.y - (static_cast<float>(y) + 0.5f));
      float shade = 1.0f;
      float d = shape ? shape->sdf(p, half, r, shade) : SdRoundedBox(p, half, corner);
      float coverage = std::clamp(0.5f - d, 0.0f, 1.0f);
      if (coverage <= 0.0f) continue;
      const std::uint8_t v = static_cast<std::uint8_t>(shade * 255.0f + 0.5f);
      img.SetPixel(x, y, {v, v, v, static_cast<std::uint8_t>(coverage * 255.0f + 0.5f)});
    }
  }
  return img;
}

}  // namespace eng
