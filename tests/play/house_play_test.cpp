// The house as a player meets it: the game started as the executable starts it, every tap a
// window event on what is drawn there.
#include <gtest/gtest.h>

#include "tests/support/play/play_through.h"

namespace {

TEST(HousePlay, FirstStartReachesTheHouse) {
  play::Player player;
  ASSERT_TRUE(player.StartGame());
  EXPECT_TRUE(player.Shoot("house-first-start"));
}

}  // namespace
