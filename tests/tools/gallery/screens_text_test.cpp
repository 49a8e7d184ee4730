// Every text the game shows, on every item of the gallery, as the desktop back end draws it: at the
// portrait window the game opens with, at a larger window of the same shape and at a wider one.
// Nothing is cut or runs out of its rectangle, no two texts overlap, none runs over a picture, and
// each reads against what is drawn behind it at 4.5:1 or better.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/backends/text_audit.h"
#include "tools/gallery/gallery_items.h"
#include "tools/gallery/game_session.h"

namespace {

class ScreensText : public ::testing::TestWithParam<glm::ivec2> {};

TEST_P(ScreensText, EveryVisibleTextFitsAndReads) {
  const glm::ivec2 window = GetParam();
  const std::filesystem::path data =
      std::filesystem::temp_directory_path() /
      ("dw-screens-text-" + std::to_string(window.x) + "x" + std::to_string(window.y));
  std::filesystem::remove_all(data);
  std::string why;
  auto session = GameSession::Start({window, data}, &why);
  if (!session) GTEST_SKIP() << "no OpenGL context on the offscreen video driver here (" << why << ")";
  ASSERT_TRUE(session->ReachHouse());

  int checked = 0;
  for (const GalleryItem& item : GalleryItems()) {
    SCOPED_TRACE(item.id);
    if (!item.show(*session)) {
      ADD_FAILURE() << item.id << " was not reached";
      continue;
    }
    const eng::TextAuditReport report = eng::AuditUiTexts(session->Backend(), session->Engine());
    EXPECT_TRUE(report.issues.empty()) << item.id << " at " << window.x << "x" << window.y << ":\n"
                                       << report.Describe();
    if (!report.texts.empty()) ++checked;
  }
  // The checks saw texts at all (a font missing would leave every item blank and "clean").
  EXPECT_GT(checked, 0);
  session.reset();
  std::filesystem::remove_all(data);
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, ScreensText,
                         ::testing::Values(glm::ivec2(540, 960), glm::ivec2(720, 1280),
                                           glm::ivec2(720, 1080)),
                         [](const ::testing::TestParamInfo<glm::ivec2>& info) {
                           return std::to_string(info.param.x) + "x" + std::to_string(info.param.y);
                         });

}  // namespace
