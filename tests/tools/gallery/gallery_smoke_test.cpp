// The gallery program writes a picture per item and an index page that shows each with its caption.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/backends/image_rgba.h"
#include "tools/gallery/gallery_items.h"
#include "tools/gallery/gallery_run.h"

TEST(Gallery, WritesEachPictureAndListsItWithItsCaption) {
  // The last argument 0 keeps a video driver already set in the environment.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  GalleryOptions options;
  options.out = std::filesystem::temp_directory_path() / "dw-gallery-smoke";
  options.only = "screen_s";  // the store and the settings
  // The folder name is fixed, so output of an earlier run must go first, or old pictures could
  // satisfy the checks below.
  std::filesystem::remove_all(options.out);
  const int result = RunGallery(options);
  if (result == kNoContext) GTEST_SKIP() << "no OpenGL context on the offscreen video driver here";
  ASSERT_EQ(result, 0);

  std::ifstream in(options.out / "index.html");
  std::stringstream html;
  html << in.rdbuf();
  int listed = 0;
  for (const GalleryItem& item : GalleryItems()) {
    // rfind from position 0 can match only at the start, which makes this a prefix test.
    if (item.id.rfind(options.only, 0) != 0) continue;
    ++listed;
    const std::filesystem::path png = options.out / (item.id + ".png");
    ASSERT_TRUE(std::filesystem::exists(png)) << png;
    EXPECT_GT(std::filesystem::file_size(png), 1000u) << png;
    EXPECT_NE(html.str().find("src=\"" + item.id + ".png\""), std::string::npos) << item.id;
    EXPECT_NE(html.str().find(item.caption), std::string::npos) << item.caption;
  }
  // Guards the loop too: if no id matched the prefix, every check inside it would be skipped and
  // the test would pass.
  EXPECT_EQ(listed, 2);
  // Has to come before the cleanup, which removes this folder as well.
  EXPECT_FALSE(std::filesystem::exists(options.out / "data")) << "the game's data folder is left behind";
  std::filesystem::remove_all(options.out);
}
