// Lays every picture the game draws in code out on one sheet, to look at them together:
//
//   sprite_sheet OUT.png [CELL] [PART]
//
// Rows: each room's picture, then its elements' icons in each catalogue version; the character
// portraits; the interface pictures. Cells are CELL pixels (128 by default) on a mid-tone ground, so
// white shapes and dark outlines both show; with PART only the names containing it. Prints how long
// drawing took.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "house/data/home_definition.h"
#include "house/data/house_ids.h"
#include "platform/backends/generated_sprites.h"
#include "platform/backends/texture_store.h"
#include "scenes/art/game_pictures.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s OUT.png [CELL]\n", argv[0]);
    return 2;
  }
  const int cell = argc > 2 ? std::max(16, std::atoi(argv[2])) : 128;
  GamePictures::Register();

  std::vector<std::vector<std::string>> rows;
  if (std::optional<HomeElement> home = HomeDefinition::Load()) {
    for (const RoomElement& room : home->Rooms) {
      std::vector<std::string> row;
      if (room.roomImage) row.push_back(room.roomImage->name);
      for (const Element& e : room.Elements)
        for (const Element::VersionData& v : e.versionDatas)
          if (v.sprite) row.push_back(v.sprite->name);
      rows.push_back(std::move(row));
    }
  }
  std::vector<std::string> people;
  for (int i = 0; i < 6; ++i) people.push_back("ui/character_" + std::to_string(i));
  rows.push_back(people);
  rows.push_back(GamePictures::NamedPictures());
  if (argc > 3) {
    const std::string part = argv[3];
    std::vector<std::vector<std::string>> kept;
    for (const auto& r : rows) {
      std::vector<std::string> row;
      for (const std::string& n : r)
        if (n.find(part) != std::string::npos) row.push_back(n);
      if (!row.empty()) kept.push_back(std::move(row));
    }
    rows = std::move(kept);
  }

  size_t columns = 1;
  for (const auto& r : rows) columns = std::max(columns, r.size());
  eng::ImageRgba sheet(static_cast<int>(columns) * cell, static_cast<int>(rows.size()) * cell);
  for (int y = 0; y < sheet.height; ++y)
    for (int x = 0; x < sheet.width; ++x)
      sheet.SetPixel(x, y,
                     ((x / cell + y / cell) % 2) ? eng::ColorRgba8{120, 140, 160, 255}
                                                 : eng::ColorRgba8{135, 155, 175, 255});
  const auto start = std::chrono::steady_clock::now();
  int unknown = 0;
  for (size_t r = 0; r < rows.size(); ++r) {
    for (size_t c = 0; c < rows[r].size(); ++c) {
      if (!eng::GeneratedSprites::Knows(rows[r][c])) {
        std::fprintf(stderr, "no picture: %s\n", rows[r][c].c_str());
        ++unknown;
      }
      const eng::ImageRgba img = eng::GeneratedSprites::Generate(rows[r][c], glm::ivec2(cell));
      for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
          const eng::ColorRgba8 s = img.Pixel(x, y);
          const int sx = static_cast<int>(c) * cell + x, sy = static_cast<int>(r) * cell + y;
          const eng::ColorRgba8 d = sheet.Pixel(sx, sy);
          const auto mix = [&](std::uint8_t a, std::uint8_t b) {
            return static_cast<std::uint8_t>((a * s.a + b * (255 - s.a)) / 255);
          };
          sheet.SetPixel(sx, sy, {mix(s.r, d.r), mix(s.g, d.g), mix(s.b, d.b), 255});
        }
    }
  }
  const double ms =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  std::printf("%zu rows, drawn in %.1f ms at %d px\n", rows.size(), ms, cell);
  return eng::WritePng(argv[1], sheet) && unknown == 0 ? 0 : 1;
}
