#pragma once
// Drives the UI the way a player does, for tests: find an element by path, work out where it is
// on screen, and press it through the real input queue and event system.
//
//   eng::test::EngineHarness h;
//   ... build a canvas "Canvas" with a popup "Popup" holding a button "OkButton" ...
//   EXPECT_TRUE(eng::test::Click(h, "Canvas/Popup/OkButton"));
//   EXPECT_TRUE(eng::test::TextIs("Canvas/Popup/Message", "Ad not available"));
//
// Paths start at a root object's name and go down by child names; inactive objects are found too
// (a click on one then reaches nothing, as for the player).
#include <gtest/gtest.h>
#include <glm/vec2.hpp>

#include <string>
#include <string_view>

#include "tests/support/engine_harness.h"

namespace eng {
class GameObject;
class RectTransform;
}  // namespace eng

namespace eng::test {

GameObject* FindUi(std::string_view path);
RectTransform* FindRect(std::string_view path);
// The centre of the element's rectangle in screen pixels (y from the bottom), after laying out
// every canvas as the frame does.
glm::vec2 ScreenCentre(GameObject* element);

// Press at the point, one frame, release, one frame (finger 0).
void ClickAt(EngineHarness& h, glm::vec2 screenPoint);
// The same at the element's centre; false (and a test failure) when the path finds nothing.
bool Click(EngineHarness& h, std::string_view path);
void Click(EngineHarness& h, GameObject* element);
// Press at `from`, move to `to` over `frames` frames, release, one frame (finger 0).
void DragBetween(EngineHarness& h, glm::vec2 from, glm::vec2 to, int frames = 5);

// The string of the Text on the element; empty (and a test failure) when there is none.
std::string TextOf(std::string_view path);
::testing::AssertionResult TextIs(std::string_view path, std::string_view expected);
::testing::AssertionResult TextContains(std::string_view path, std::string_view part);

}  // namespace eng::test
