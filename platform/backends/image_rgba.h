#pragma once
// An 8-bit RGBA picture held in memory: generated sprites before upload, rasterised text, and
// frames read back for screenshots. Rows run from the top, as in PNG files; PixelFromBottom reads
// with y from the bottom, the way screen positions are given everywhere else.
#include <glm/vec4.hpp>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace eng {

struct ColorRgba8 {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
  friend bool operator==(const ColorRgba8&, const ColorRgba8&) = default;
};

struct ImageRgba {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;  // width * height * 4, top row first

  ImageRgba() = default;
  ImageRgba(int w, int h) : width(w), height(h), pixels(static_cast<size_t>(w) * h * 4, 0) {}

  bool Empty() const { return width <= 0 || height <= 0; }
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }

  // Out-of-range reads give transparent black.
  ColorRgba8 Pixel(int x, int y) const {
    if (!Contains(x, y)) return {};
    const std::uint8_t* p = &pixels[(static_cast<size_t>(y) * width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
  }
  ColorRgba8 PixelFromBottom(int x, int y) const { return Pixel(x, height - 1 - y); }

  void SetPixel(int x, int y, ColorRgba8 c) {
    if (!Contains(x, y)) return;
    std::uint8_t* p = &pixels[(static_cast<size_t>(y) * width + x) * 4];
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    p[3] = c.a;
  }

  // Swaps rows top to bottom (GL reads frames bottom row first).
  void FlipVertically() {
    const size_t row = static_cast<size_t>(width) * 4;
    std::vector<std::uint8_t> tmp(row);
    for (int y = 0; y < height / 2; ++y) {
      std::uint8_t* a = &pixels[y * row];
      std::uint8_t* b = &pixels[(height - 1 - y) * row];
      std::copy(a, a + row, tmp.begin());
      std::copy(b, b + row, a);
      std::copy(tmp.begin(), tmp.end(), b);
    }
  }
};

// 0..1 channels to bytes, clamped and rounded.
inline ColorRgba8 ToRgba8(const glm::vec4& c) {
  auto ch = [](float v) {
    v = v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
    return static_cast<std::uint8_t>(v * 255.0f + 0.5f);
  };
  return {ch(c.r), ch(c.g), ch(c.b), ch(c.a)};
}

}  // namespace eng
