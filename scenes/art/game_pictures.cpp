/*
 * Maps picture names to generators that paint the picture at the size asked for. Register ties
 * name prefixes to factories, which parse the rest of the name and return an empty generator when
 * they do not know it, and enters the fixed pictures one by one.
 */
#include "scenes/art/game_pictures.h"

#include <charconv>
#include <mutex>
#include <string_view>

#include "platform/backends/generated_sprites.h"
#include "scenes/art/object_drawings.h"
#include "scenes/art/ui_pictures.h"

namespace GamePictures {

namespace {

using eng::GeneratedSprites;
using GameArt::Canvas;

// The number after the last '_' of `name` ("BedRoom_Bed_2" -> 2, with "BedRoom_Bed" left in `stem`).
bool SplitIndex(std::string_view name, std::string_view& stem, int& index) {
  const size_t cut = name.rfind('_');
  if (cut == std::string_view::npos || cut + 1 >= name.size()) return false;
  const std::string_view digits = name.substr(cut + 1);
  // The whole tail must be a number: "2x" stops before the end, "-1" is negative and an
  // overflowing one reports an error. index may already be written then, but stem is set only on
  // success.
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
  if (error != std::errc() || end != digits.data() + digits.size() || index < 0) return false;
  stem = name.substr(0, cut);
  return true;
}

// "icons/<elementID>_<version>": the element's drawing in that version's look, outlined.
GeneratedSprites::Generator ElementIcon(std::string_view name) {
  std::string_view id;
  int version = 0;
  // "icons/BedRoom_Bed_2" gives id "BedRoom_Bed" and version 2; versions above 2 are refused.
  if (!SplitIndex(name.substr(std::string_view("icons/").size()), id, version) || version > 2) return {};
  const GameArt::ObjectArt art = GameArt::ForElement(id);
  if (!art.draw) return {};
  const GameArt::Look look = GameArt::ForVersion(art.look, version);
  return [art, look](glm::ivec2 size) {
    return GameArt::Outlined(size, [&](Canvas& c) {
      c.Push({0.0f, 0.0f}, 0.92f);
      art.draw(c, look);
      c.Pop();
    });
  };
}

GeneratedSprites::Generator RoomPicture(std::string_view name) {
  // An owned copy, because the generator can outlive the characters behind the view.
  const std::string room(name.substr(std::string_view("rooms/").size()));
  // DrawRoom tells whether it knows a room only by its result, so a 4 by 4 scratch canvas is
  // painted to find out.
  Canvas probe(glm::ivec2(4));
  if (!GameArt::DrawRoom(probe, room)) return {};
  return [room](glm::ivec2 size) {
    Canvas c(size);
    GameArt::DrawRoom(c, room);
    return c.Take();
  };
}

GeneratedSprites::Generator Portrait(std::string_view name) {
  std::string_view stem;
  int kind = 0;
  // The family prefix also fits "ui/character_x_2", whose stem "ui/character_x" is turned away
  // here.
  if (!SplitIndex(name, stem, kind) || stem != "ui/character") return {};
  Canvas probe(glm::ivec2(4));
  if (!GameArt::DrawCharacter(probe, kind)) return {};
  return [kind](glm::ivec2 size) {
    return GameArt::Outlined(
        size, [kind](Canvas& c) { GameArt::DrawCharacter(c, kind); }, 0.03f);
  };
}

}  // namespace

void Register() {
  static std::once_flag once;
  std::call_once(once, [] {
    GeneratedSprites::RegisterFamily("icons/", ElementIcon);
    GeneratedSprites::RegisterFamily("rooms/", RoomPicture);
    GeneratedSprites::RegisterFamily("ui/character_", Portrait);
    for (const auto& [name, paint] : GameArt::InterfacePictures()) {
      GeneratedSprites::Register(name,
                                 [paint = paint](glm::ivec2 size) { return GameArt::Outlined(size, paint); });
    }
    // Painted without Outlined, unlike the interface pictures above.
    for (const auto& [name, paint] : GameArt::TintedPictures()) {
      GeneratedSprites::Register(name, [paint = paint](glm::ivec2 size) {
        Canvas c(size);
        paint(c);
        return c.Take();
      });
    }
  });
}

// Lists the fixed names, interface pictures first; the icon, room and character families are not
// included.
std::vector<std::string> NamedPictures() {
  std::vector<std::string> names;
  for (const auto& entry : GameArt::InterfacePictures()) names.push_back(entry.first);
  for (const auto& entry : GameArt::TintedPictures()) names.push_back(entry.first);
  return names;
}

}  // namespace GamePictures
