// Draws every item of the gallery at 540 x 960 into a folder of PNG files with an index page that
// lists them with their captions, so the whole game's look can be reviewed at once.
//
//   gallery [--out build/gallery] [--only ID_PREFIX] [--window WxH]
#include <cstdio>
#include <string>

#include "tools/gallery/gallery_run.h"

int main(int argc, char** argv) {
  GalleryOptions options;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--out" && i + 1 < argc) {
      options.out = argv[++i];
    } else if (a == "--only" && i + 1 < argc) {
      options.only = argv[++i];
    } else if (a == "--window" && i + 1 < argc &&
               std::sscanf(argv[i + 1], "%dx%d", &options.window.x, &options.window.y) == 2) {
      ++i;
    } else {
      std::fprintf(stderr, "usage: gallery [--out DIR] [--only ID_PREFIX] [--window WxH]\n");
      return 2;
    }
  }
  return RunGallery(options);
}
