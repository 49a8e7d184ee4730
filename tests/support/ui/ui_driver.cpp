/*
 * Resolves slash-separated paths against the root objects of the current engine, then presses or
 * reads what it finds. The path helpers share FindUi, which asks for the current engine on each
 * call, so no lookup is kept between calls. Clicks first turn the element into a screen point,
 * which the harness then taps.
 */
#include "tests/support/ui/ui_driver.h"

#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace eng::test {

GameObject* FindUi(std::string_view path) {
  Engine* e = Engine::Current();
  if (!e || path.empty()) return nullptr;
  // "Canvas/Popup/OkButton" splits into root "Canvas" and remainder "Popup/OkButton". Without a
  // slash, find gives npos and substr takes the whole path as the root name.
  const std::size_t slash = path.find('/');
  const std::string_view rootName = path.substr(0, slash);
  for (GameObject* root : e->AllRootObjects()) {
    if (root->GetName() != rootName) continue;
    if (slash == std::string_view::npos) return root;
    // A miss below this root does not end the search: several roots may share a name, and the
    // first one that holds the remainder wins.
    if (Transform* t = root->GetTransform()->Find(path.substr(slash + 1))) return t->GetGameObject();
  }
  return nullptr;
}

RectTransform* FindRect(std::string_view path) {
  GameObject* o = FindUi(path);
  return o ? o->GetComponent<RectTransform>() : nullptr;
}

glm::vec2 ScreenCentre(GameObject* element) {
  // Layout must run before the rectangle is read, or changes made since the last frame would give
  // an old position.
  Canvas::ForceUpdateCanvases();
  RectTransform* rt = element ? element->GetComponent<RectTransform>() : nullptr;
  return rt ? rt->GetScreenCenter() : glm::vec2(0.0f);
}

void ClickAt(EngineHarness& h, glm::vec2 screenPoint) { h.Tap(screenPoint); }

void Click(EngineHarness& h, GameObject* element) { ClickAt(h, ScreenCentre(element)); }

bool Click(EngineHarness& h, std::string_view path) {
  GameObject* o = FindUi(path);
  if (!o) {
    ADD_FAILURE() << "no UI element at \"" << path << "\"";
    return false;
  }
  Click(h, o);
  // True means the element was found and the press sent, not that the press landed on it.
  return true;
}

void DragBetween(EngineHarness& h, glm::vec2 from, glm::vec2 to, int frames) { h.Swipe(from, to, frames); }

std::string TextOf(std::string_view path) {
  GameObject* o = FindUi(path);
  Text* t = o ? o->GetComponent<Text>() : nullptr;
  // Null covers both a path that finds nothing and an object without a Text.
  if (!t) {
    ADD_FAILURE() << "no Text at \"" << path << "\"";
    return {};
  }
  return t->GetText();
}

::testing::AssertionResult TextIs(std::string_view path, std::string_view expected) {
  GameObject* o = FindUi(path);
  Text* t = o ? o->GetComponent<Text>() : nullptr;
  // The failure is returned, not recorded, so it counts only inside EXPECT_TRUE or ASSERT_TRUE.
  if (!t) return ::testing::AssertionFailure() << "no Text at \"" << path << "\"";
  if (t->GetText() != expected)
    return ::testing::AssertionFailure()
           << "\"" << path << "\" reads \"" << t->GetText() << "\", not \"" << expected << "\"";
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult TextContains(std::string_view path, std::string_view part) {
  GameObject* o = FindUi(path);
  Text* t = o ? o->GetComponent<Text>() : nullptr;
  if (!t) return ::testing::AssertionFailure() << "no Text at \"" << path << "\"";
  if (t->GetText().find(part) == std::string::npos)
    return ::testing::AssertionFailure()
           << "\"" << path << "\" reads \"" << t->GetText() << "\", without \"" << part << "\"";
  return ::testing::AssertionSuccess();
}

}  // namespace eng::test
