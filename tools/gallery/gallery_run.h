#pragma once
// The gallery program's work: every gallery item (or those whose id starts with `only`) drawn on
// the game started afresh, each written as "<id>.png" into `out` with an index.html that lists them
// with their captions and what the text checks found on each.
#include <glm/vec2.hpp>

#include <filesystem>
#include <string>

struct GalleryOptions {
  std::filesystem::path out = "build/gallery";
  std::string only;
  glm::ivec2 window{540, 960};
};

// 0 when the pictures were written (items that could not be reached are listed as such), 1 when the
// house never started, kNoContext when no OpenGL context could be made offscreen.
inline constexpr int kNoContext = 3;
int RunGallery(const GalleryOptions& options);
