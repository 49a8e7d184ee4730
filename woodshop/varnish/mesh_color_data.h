#pragma once
// The vertex colours of a painted model, one list per part in the varnish step's part order, and
// their file "<folder>/Color/<number>.json":
//   {"meshColorData":[{"_colorData":[{"r":0,"g":0,"b":0,"a":1}, ...]}, ...]}
// Records are written to the writable data folder; a record is read from there, or else from the
// defaults shipped under the assets' "woodshop/Color/".
#include <filesystem>
#include <string>
#include <vector>

#include "platform/json/json_fields.h"
#include "platform/ui/sprite.h"
#include "woodshop/catalog/level.h"

struct ColorData {
  std::vector<WoodColor> _colorData;
  DW_JSON_FIELDS(ColorData, _colorData)
};

struct MeshColorData {
  std::vector<ColorData> meshColorData;
  DW_JSON_FIELDS(MeshColorData, meshColorData)
};

// A colour with its swatch sprite; kept for the paint picker's data, which no screen shows yet.
struct PaintData {
  WoodColor _color;
  eng::SpriteHandle _sprite;
};

class ColorInfo {
 public:
  // "<folder>/Color/<number>.json".
  static std::filesystem::path FileFor(const std::filesystem::path& folder, int number);
  // The record for `number`; an empty record when there is none, and (logged) when the file cannot
  // be read as one.
  static MeshColorData GetColorData(int currentLevel);
  // Writes the record for `number` into the writable data folder, replacing any older one only once
  // the new text is complete. False (logged) when it cannot be written.
  static bool Save(const MeshColorData& data, int number);
};
