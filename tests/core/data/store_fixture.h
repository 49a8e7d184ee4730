/*
 * Gives tests a common starting state. Setup resets the store and registers a default config, and
 * teardown undoes both, so nothing carries over between tests.
 */
#pragma once
// A fresh in-memory preference store, a fixed wall clock and a registered GameConfig per test.
#include <gtest/gtest.h>

#include <memory>

#include "core/config/config_manager.h"
#include "core/config/game_config.h"
#include "platform/prefs/prefs.h"
#include "platform/time/clock.h"

class StoreFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::Prefs::SetCurrent(nullptr);
    ConfigManager<GameConfigSystem::GameConfig>::AddConfig(std::make_shared<GameConfigSystem::GameConfig>());
  }
  void TearDown() override {
    ConfigManager<GameConfigSystem::GameConfig>::Clear();
    eng::Prefs::SetCurrent(nullptr);
  }

  eng::PrefsStore& Store() { return eng::Prefs::Current(); }

  // Order matters: members are initialised from top to bottom, the clock needs now, and the scope
  // needs the clock.
  const eng::DateTime now{2024, 3, 5, 14, 7, 9, 750};
  std::shared_ptr<eng::FakeClock> clock = std::make_shared<eng::FakeClock>(now);
  eng::ScopedClock clockScope{clock};
};
