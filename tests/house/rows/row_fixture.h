/*
 * Gives row tests a room of real rows and a host that writes down what the rows ask of it. SetUp
 * installs the config and the host before any row exists. BuildRoom then puts the elements into
 * the home, makes a row for each and links the two, and tests reach them by position through Row,
 * Item and Data. A test that builds a second room clears the rows first, because they point into
 * the home's records.
 */
#pragma once
// A headless engine with one canvas, a fresh preference store, the default tuning, and a recording stand-in
// for the house coordinator; rows are built from the real row template.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/config/config_manager.h"
#include "core/config/game_config.h"
#include "core/data/game_data.h"
#include "house/data/home_element.h"
#include "house/rows/element_row_host.h"
#include "house/rows/element_row_template.h"
#include "house/rows/element_view_base_controller.h"
#include "platform/log/log.h"
#include "platform/prefs/prefs.h"
#include "platform/ui/ui_object.h"
#include "tests/support/engine_harness.h"

namespace rows_test {

class RecordingHost final : public IElementRowHost {
 public:
  // One list for all kinds of call, so a test can check the order between feedback, coins and
  // completion.
  std::vector<std::string> calls;
  HomeElement* home = nullptr;
  float curve = 0.0f;
  // The units made and the limit of each query, in the order asked; the answer is `curve` whatever
  // they are.
  std::vector<std::pair<int, int>> curveQueries;
  bool otherViewsComplete = true;
  eng::Event<> customUpdate;

  void PlayHaptic() override { calls.push_back("haptic"); }
  void PlayButtonClickedSound() override { calls.push_back("click"); }
  void SpawnCoinParticles(eng::Transform* parent) override {
    // A null parent gets its own text, so a row that passes no place for its coins fails the
    // comparison.
    calls.push_back(parent ? "coins" : "coins nowhere");
  }
  void SpawnAddEffect(const std::string& message, const glm::vec3&) override {
    calls.push_back("effect " + message);
  }
  void OnElementCompleted(ElementViewBaseController& row) override {
    calls.push_back("completed " + ToName(row.elementID));
  }
  void OnElementMade(ElementViewBaseController& row) override {
    calls.push_back("made " + ToName(row.elementID));
  }
  void NoCoinAvailableForAddElement(ElementViewBaseController& row) override {
    calls.push_back("no cash " + ToName(row.elementID));
  }
  void OnCatalogSelectBtnClicked(ElementViewBaseController& row) override {
    calls.push_back("catalog " + ToName(row.elementID));
  }
  Element* GetElement(ElementID id) override {
    // Null both for an ID the home lacks and before a home is set.
    Element* e = home ? home->FindElement(id) : nullptr;
    if (!e) eng::Log::Error("no element {0}", ToName(id));
    return e;
  }
  float GetExtraCostMultiplier(int count, int maxLimit) override {
    curveQueries.emplace_back(count, maxLimit);
    return curve;
  }
  bool AreOtherElementViewsOfRoomComplete(const ElementViewBaseController&) override {
    return otherViewsComplete;
  }
  // Points into this host, so registered rows must be gone before the host is.
  eng::Event<>* CustomUpdate() override { return &customUpdate; }
};

inline Element MakeElement(ElementID id, std::string title, float cost, float multiplier, int maxLimit,
                           float boost = 2.0f) {
  // A plain element without unlock rules or catalogue; tests add these to their copy before
  // BuildRoom takes it.
  Element e;
  e.elementID = id;
  e.title = std::move(title);
  e.DefaultUnitsCost = cost;
  e.DefaultUnitsCostMultiplier = multiplier;
  e.MaxLimit = maxLimit;
  e.UnitBoostPerSecond = boost;
  e.KeysAwarded = 1;
  e.hasVersion = false;
  e.versionDatas.resize(1);
  return e;
}

class RowFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::Prefs::SetCurrent(nullptr);
    ConfigManager<GameConfigSystem::GameConfig>::AddConfig(GameConfigSystem::GameConfig{});
    ElementRowHost::Set(&host);
    host.home = &home;
    canvas = eng::CreateCanvas("Canvas");
  }
  void TearDown() override {
    // Rows leave the host's update list as they are destroyed, so they go while the host is still
    // installed.
    rows.clear();
    ElementRowHost::Set(nullptr);
    ConfigManager<GameConfigSystem::GameConfig>::Clear();
  }

  static void UseExponentialCost(bool on) {
    // Starts from a new default config, so the cost rule is the one value that differs from the
    // default tuning.
    auto config = std::make_shared<GameConfigSystem::GameConfig>();
    config->isExponentialCost = on;
    ConfigManager<GameConfigSystem::GameConfig>::AddConfig(config);
  }

  // One room holding `elements`; every element gets a row, built and post-initialised as the house does.
  void BuildRoom(std::vector<Element> elements, RoomID roomID = RoomID::BedRoom) {
    RoomElement room;
    room.roomID = roomID;
    room.Elements = std::move(elements);
    // Rows keep pointers to these records, which hold until the next BuildRoom replaces the room.
    home.Rooms = {std::move(room)};
    home.LinkRecords();
    for (Element& e : home.Rooms[0].Elements) {
      eng::GameObject* object = eng::Instantiate(ElementRowTemplate::Get(), canvas->GetTransform());
      auto row =
          std::make_unique<ElementViewBaseController>(object->GetComponent<ElementScrollViewItem>(), &e);
      row->Initialize();
      e.controller = row.get();
      rows.push_back(std::move(row));
    }
    // A second pass, so every element already has its row when the first PostInit runs, even one
    // further down the list.
    for (auto& row : rows) row->PostInit();
  }

  // at() throws on a position without a row, so a wrong index ends the test instead of reading
  // stray memory.
  ElementViewBaseController& Row(std::size_t i = 0) { return *rows.at(i); }
  ElementScrollViewItem& Item(std::size_t i = 0) { return *rows.at(i)->scrollView.Get(); }
  Element& Data(std::size_t i = 0) { return *rows.at(i)->data; }

  // Members are destroyed from the last one up: the rows first, then the records and host they
  // use, and the engine at the end.
  eng::test::EngineHarness harness;
  RecordingHost host;
  HomeElement home;
  GameData gameData;
  eng::GameObject* canvas = nullptr;
  std::vector<std::unique_ptr<ElementViewBaseController>> rows;
};

// Compares amounts at the precision the store keeps, so a difference too small to be saved does
// not fail a test.
inline std::string SaveText(const MyCurrency::IdleCurrency& v) {
  return MyCurrency::IdleCurrency::GetAsStringToSave(v);
}

}  // namespace rows_test
