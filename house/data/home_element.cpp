/*
 * Looks up rooms and elements of a home, links its records to each other, and offers two authoring
 * helpers that write to a file or to the preference store.
 */
#include "house/data/home_element.h"

#include "house/data/home_value_update_rc.h"
#include "platform/assets/data_files.h"
#include "platform/json/json.h"
#include "platform/log/log.h"

bool HomeElement::DumpJson(const std::filesystem::path& dataFolder) const {
  const std::filesystem::path file = dataFolder / "home.json";
  if (!eng::DataFiles::WriteTextAtomic(file, eng::Json::ToJson(HomeValueUpdateRC(*this)))) {
    eng::Log::Error("Home values not written to {0}", file.string());
    return false;
  }
  eng::Log::Info("Home values written to {0}", file.string());
  return true;
}

void HomeElement::ClearProgress() const {
  Element probe;
  // The progress key depends on the ID alone, so a bare element is enough. SaveElement skips the
  // cap, so 2 is stored whatever the limit of the real element is.
  probe.elementID = elementIDForDebug;
  probe.SaveElement(2);
}

// Stores addresses of vector items: adding or removing rooms, elements or versions afterwards can
// leave links stale until this runs again.
void HomeElement::LinkRecords() {
  for (std::size_t j = 0; j < Rooms.size(); ++j) {
    RoomElement& room = Rooms[j];
    room.Index = static_cast<int>(j);
    for (Element& element : room.Elements) {
      element.roomElement = &room;
      for (Element::VersionData& v : element.versionDatas) v.element = &element;
    }
  }
}

Element* HomeElement::FindElement(ElementID id) {
  for (RoomElement& room : Rooms) {
    if (Element* e = room.FindElement(id)) return e;
  }
  return nullptr;
}

const Element* HomeElement::FindElement(ElementID id) const {
  // Shares the non-const search so both overloads agree; the result becomes const again on return.
  return const_cast<HomeElement*>(this)->FindElement(id);
}

RoomElement* HomeElement::FindRoom(RoomID id) {
  for (RoomElement& room : Rooms) {
    if (room.roomID == id) return &room;
  }
  return nullptr;
}

const RoomElement* HomeElement::FindRoom(RoomID id) const {
  return const_cast<HomeElement*>(this)->FindRoom(id);
}
