/*
 * Turns the JSON text of a home into linked HomeElement records. Load fetches the text and hands
 * it to Parse, which reads it into plain records of strings and numbers, and Convert then looks up
 * each name to get its enum value. An unknown name ends the parse, while a breach found by Check
 * is only logged. Check, Mend and LinkRecords run in that order, because Check must see the values
 * as authored and the links must cover what Mend adds.
 */
#include "house/data/home_definition.h"

#include <set>

#include "platform/assets/assets.h"
#include "platform/json/json.h"
#include "platform/log/log.h"

namespace {

// ------------------------------------------------------------------ the asset's records

struct VersionRecord {
  // Not derived from the position in the list: a second version that leaves it out gets 0, and
  // Check then reports that version 1 has index 0.
  int index = 0;
  // Kept as text and looked up like a name from the asset, so the default takes the same path as
  // an authored value.
  std::string unlockType = "Free";
  int diamondsValue = 0;
  std::string sprite;
  DW_JSON_FIELDS(VersionRecord, index, unlockType, diamondsValue, sprite)
};

struct RequirementRecord {
  // Stays empty when the asset leaves it out, which is how Convert recognises an allMax rule
  // without an element.
  std::string elementID;
  bool allMax = false;
  bool maxUnit = false;
  int RequiredUnits = 0;
  DW_JSON_FIELDS(RequirementRecord, elementID, allMax, maxUnit, RequiredUnits)
};

struct ElementRecord {
  std::string elementID;
  std::string elementType;
  std::string title;
  float DefaultUnitsCost = 0.0f;
  float UnitBoostPerSecond = 0.0f;
  float DefaultUnitsCostMultiplier = 0.0f;
  // A field left out gives a limit of 1, but an authored 0 or negative number replaces this
  // default and is raised by Mend.
  int MaxLimit = 1;
  int KeysAwarded = 0;
  bool hasVersion = true;
  bool changeCameraForThisElement = true;
  std::vector<VersionRecord> versionDatas;
  std::vector<RequirementRecord> Requirements;
  DW_JSON_FIELDS(ElementRecord, elementID, elementType, title, DefaultUnitsCost, UnitBoostPerSecond,
                 DefaultUnitsCostMultiplier, MaxLimit, KeysAwarded, hasVersion, changeCameraForThisElement,
                 versionDatas, Requirements)
};

struct RoomRecord {
  std::string roomID;
  std::string title;
  std::string roomImage;
  int KeysRequiredToUnlock = 0;
  std::vector<ElementRecord> Elements;
  DW_JSON_FIELDS(RoomRecord, roomID, title, roomImage, KeysRequiredToUnlock, Elements)
};

struct HomeRecord {
  std::string homeID = "Home_1";
  std::string elementIDForDebug = "BedRoom_Wall";
  std::vector<RoomRecord> Rooms;
  DW_JSON_FIELDS(HomeRecord, homeID, elementIDForDebug, Rooms)
};

// ------------------------------------------------------------------ names to values

template <class E>
bool Name(std::optional<E> (*lookup)(std::string_view), const std::string& name, const std::string& where,
          E& out, std::string& error) {
  // On failure `out` keeps its value and the error names the exact place, for example
  // Rooms[2].Elements[0].elementType followed by the quoted name.
  if (std::optional<E> v = lookup(name)) {
    out = *v;
    return true;
  }
  error = where + ": \"" + name + "\" is not a known name";
  return false;
}

// An empty name gives a null handle without asking for a sprite, so a picture left out is not an
// error here.
eng::SpriteHandle SpriteNamed(const std::string& name) {
  return name.empty() ? nullptr : eng::Sprite::Create(name);
}

// Stops at the first unknown name and may leave `out` partly filled, so a caller must drop it when
// this returns false. The back links are not set here: the room and element being built are
// locals, and their addresses change when they are put into the vectors.
bool Convert(const HomeRecord& in, HomeElement& out, std::string& error) {
  if (!Name(&HomeIDFromName, in.homeID, "homeID", out.homeID, error)) return false;
  if (!Name(&ElementIDFromName, in.elementIDForDebug, "elementIDForDebug", out.elementIDForDebug, error))
    return false;
  out.Rooms.reserve(in.Rooms.size());
  for (std::size_t j = 0; j < in.Rooms.size(); ++j) {
    const RoomRecord& r = in.Rooms[j];
    const std::string roomWhere = "Rooms[" + std::to_string(j) + "]";
    RoomElement room;
    if (!Name(&RoomIDFromName, r.roomID, roomWhere + ".roomID", room.roomID, error)) return false;
    // Taken from the home rather than the room's record, so the home's own name has to be
    // converted first.
    room.homeID = out.homeID;
    room.title = r.title;
    room.roomImage = SpriteNamed(r.roomImage);
    room.KeysRequiredToUnlock = r.KeysRequiredToUnlock;
    room.Elements.reserve(r.Elements.size());
    for (std::size_t i = 0; i < r.Elements.size(); ++i) {
      const ElementRecord& e = r.Elements[i];
      const std::string where = roomWhere + ".Elements[" + std::to_string(i) + "]";
      Element element;
      if (!Name(&ElementIDFromName, e.elementID, where + ".elementID", element.elementID, error))
        return false;
      if (!Name(&ElementTypeFromName, e.elementType, where + ".elementType", element.elementType, error)) {
        return false;
      }
      element.title = e.title;
      element.DefaultUnitsCost = e.DefaultUnitsCost;
      element.UnitBoostPerSecond = e.UnitBoostPerSecond;
      element.DefaultUnitsCostMultiplier = e.DefaultUnitsCostMultiplier;
      element.MaxLimit = e.MaxLimit;
      element.KeysAwarded = e.KeysAwarded;
      element.hasVersion = e.hasVersion;
      element.changeCameraForThisElement = e.changeCameraForThisElement;
      for (std::size_t k = 0; k < e.versionDatas.size(); ++k) {
        const VersionRecord& v = e.versionDatas[k];
        Element::VersionData version;
        version.index = v.index;
        if (!Name(&UnlockTypeFromName, v.unlockType,
                  where + ".versionDatas[" + std::to_string(k) + "].unlockType", version.unlockType, error)) {
          return false;
        }
        version.diamondsValue = v.diamondsValue;
        version.sprite = SpriteNamed(v.sprite);
        element.versionDatas.push_back(std::move(version));
      }
      for (std::size_t k = 0; k < e.Requirements.size(); ++k) {
        const RequirementRecord& q = e.Requirements[k];
        ElementUnlockRequirement rule;
        rule.allMax = q.allMax;
        rule.maxUnit = q.maxUnit;
        // Copied as authored even for a maxUnit rule, because the element whose limit it should
        // take may not have been converted yet.
        rule.RequiredUnits = q.RequiredUnits;
        // An allMax rule ignores its element; the asset may leave it out.
        if (!(q.allMax && q.elementID.empty()) &&
            !Name(&ElementIDFromName, q.elementID,
                  where + ".Requirements[" + std::to_string(k) + "].elementID", rule.elementID, error)) {
          return false;
        }
        element.Requirements.push_back(rule);
      }
      room.Elements.push_back(std::move(element));
    }
    out.Rooms.push_back(std::move(room));
  }
  return true;
}

// The mends that keep a broken definition playable: no ratio divides by a zero limit, and every element
// has an icon to show.
void Mend(HomeElement& home) {
  // The added version has the default index 0, which matches its position. Appending can also move
  // a version list in memory, so this has to finish before LinkRecords stores any addresses.
  for (RoomElement& room : home.Rooms) {
    for (Element& element : room.Elements) {
      if (element.MaxLimit < 1) element.MaxLimit = 1;
      if (element.versionDatas.empty()) element.versionDatas.emplace_back();
    }
  }
}

}  // namespace

namespace HomeDefinition {

// Changes nothing and gathers every breach instead of stopping at the first. An identifier that
// occurs three times gives two "appears twice" texts, one for each failed insert.
std::vector<std::string> Check(const HomeElement& home) {
  std::vector<std::string> problems;
  std::set<RoomID> rooms;
  std::set<ElementID> elements;
  int exteriors = 0;
  for (const RoomElement& room : home.Rooms) {
    if (!rooms.insert(room.roomID).second)
      problems.push_back("room " + ToName(room.roomID) + " appears twice");
    // Counts repeats as well, so two Exterior rooms give both a duplicate text and a wrong count;
    // a home with none is reported with 0.
    if (room.roomID == RoomID::Exterior) ++exteriors;
    for (const Element& element : room.Elements) {
      const std::string name = ToName(element.elementID);
      if (!elements.insert(element.elementID).second)
        problems.push_back("element " + name + " appears twice");
      if (element.MaxLimit < 1) problems.push_back("element " + name + " has MaxLimit below 1");
      if (element.versionDatas.empty()) problems.push_back("element " + name + " has no version");
      for (std::size_t k = 0; k < element.versionDatas.size(); ++k) {
        // Indices 0, 2 in the list are reported as version 1 having index 2. Position matters
        // because the stored choice indexes the list, while ownership is keyed by `index`.
        if (element.versionDatas[k].index != static_cast<int>(k)) {
          problems.push_back("element " + name + " version " + std::to_string(k) + " has index " +
                             std::to_string(element.versionDatas[k].index));
        }
      }
    }
  }
  if (exteriors != 1) problems.push_back("the home has " + std::to_string(exteriors) + " Exterior rooms");
  // A second pass is needed because a rule may name an element of a later room, and the set of
  // identifiers is complete only after the first pass.
  for (const RoomElement& room : home.Rooms) {
    for (const Element& element : room.Elements) {
      for (const ElementUnlockRequirement& rule : element.Requirements) {
        // An allMax rule is passed over, since its elementID may be just the default and says
        // nothing about what it needs.
        if (!rule.allMax && !elements.count(rule.elementID)) {
          problems.push_back("element " + ToName(element.elementID) + " requires " + ToName(rule.elementID) +
                             ", which the home does not have");
        }
      }
    }
  }
  return problems;
}

// There are two ways to fail: text that does not fit the records, and a name that Convert cannot
// look up. The reason is written only when the caller passed a place for it, and a success leaves
// that string untouched.
std::optional<HomeElement> Parse(std::string_view json, std::string* error) {
  eng::Json::ReadError readError;
  std::optional<HomeRecord> record = eng::Json::Parse<HomeRecord>(json, &readError);
  if (!record) {
    if (error) *error = readError.Text();
    return std::nullopt;
  }
  HomeElement home;
  std::string why;
  if (!Convert(*record, home, why)) {
    if (error) *error = why;
    return std::nullopt;
  }
  // After Mend a limit of 0 would already be 1 and the breach would go unlogged.
  for (const std::string& problem : Check(home)) eng::Log::Error("Home definition: {0}", problem);
  Mend(home);
  // The links point into the Rooms and Elements buffers. Returning `home` moves those buffers
  // without relocating their records, so the links stay valid; copying the home would clear them.
  home.LinkRecords();
  return home;
}

std::optional<HomeElement> Load(std::string_view assetName) {
  std::optional<std::string> text = eng::Assets::LoadText(assetName);
  if (!text) {
    eng::Log::Error("Home definition \"{0}\" not found", assetName);
    return std::nullopt;
  }
  std::string why;
  // Parse has already logged any breaches it tolerated, so only a text that gave no home is logged
  // here.
  std::optional<HomeElement> home = Parse(*text, &why);
  if (!home) eng::Log::Error("Home definition \"{0}\" unreadable: {1}", assetName, why);
  return home;
}

}  // namespace HomeDefinition
