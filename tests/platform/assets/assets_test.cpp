/*
 * Runs Assets and DataFiles against real files: looking up assets by name, refusing names that
 * lead outside the root, finding the root, and writing and listing data files. TempTree gives each
 * test its own temporary folder and deletes it afterwards; both suite names are aliases of that
 * fixture. Assets keeps its root in static state, so lookups answer for the root set last, and the
 * fixture clears it after each test.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>

#include "platform/assets/assets.h"
#include "platform/assets/data_files.h"
#include "platform/log/log.h"

namespace {

namespace fs = std::filesystem;
using eng::Assets;

class TempTree : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "dw-assets-XXXXXX").string();
    // mkdtemp replaces the six X characters in place, which is why it gets the string's own
    // writable buffer; afterwards the string holds the real path. On failure root_ stays empty.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
  }
  void TearDown() override {
    Assets::SetRoot({});
    // With an error code, remove_all reports a failed cleanup there instead of throwing out of
    // TearDown.
    std::error_code ec;
    fs::remove_all(root_, ec);
  }
  // Makes the parent folders first, as ofstream does not create them. The unnamed stream closes at
  // the end of its statement, so the text can be read back once this returns.
  void Write(const fs::path& relative, const std::string& text) {
    fs::create_directories((root_ / relative).parent_path());
    std::ofstream(root_ / relative, std::ios::binary) << text;
  }
  fs::path root_;
};

using AssetsTest = TempTree;

TEST_F(AssetsTest, NamesResolveWithOrWithoutExtension) {
  Write("assets/plain", "P");
  Write("assets/a.txt", "A");
  Write("assets/b.json", "{\"b\":1}");
  Write("assets/both.txt", "text first");
  Write("assets/both.json", "json second");
  Write("assets/levels/catalogue.json", "[]");
  Write("assets/empty.txt", "");
  fs::create_directories(root_ / "assets/folder.txt");  // a folder is not an asset
  Assets::SetRoot(root_ / "assets");

  // nullopt means that no asset is found, and Exists has to agree with LoadText in each row.
  // "both" matches two files and the .txt one wins over .json. An empty file counts as found and
  // gives "", which is not the same as nullopt.
  const struct {
    const char* name;
    std::optional<std::string> text;
  } cases[] = {
      {"plain", "P"},
      {"a", "A"},
      {"a.txt", "A"},
      {"b", "{\"b\":1}"},
      {"both", "text first"},
      {"levels/catalogue", "[]"},
      {"empty", ""},
      {"folder", std::nullopt},
      {"missing", std::nullopt},
  };
  eng::LogCapture cap;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Assets::LoadText(c.name), c.text);
    EXPECT_EQ(Assets::Exists(c.name), c.text.has_value());
  }
  EXPECT_TRUE(cap.Contains(eng::LogLevel::Warning, "no asset named \"missing\""));
}

TEST_F(AssetsTest, NamesThatCouldLeaveTheFolderAreRefused) {
  Write("secret.txt", "outside");
  Write("assets/sub/x.txt", "inside");
  Assets::SetRoot(root_ / "assets");
  // An absolute path without its extension: secret.txt exists there, and joining an absolute path
  // to the root with fs::path would discard the root, so only a refusal keeps it from loading.
  const std::string outside = (root_ / "secret").string();
  // The last name is "sub/x" plus a zero byte, kept by the explicit length 6. Cut at that byte it
  // would be "sub/x", which loads normally below.
  for (const std::string& name : {std::string("../secret"), std::string("sub/../../secret"), outside,
                                  std::string("sub\\x"), std::string(""), std::string("sub/x\0", 6)}) {
    SCOPED_TRACE(name);
    // A new capture for each name, so an earlier refusal cannot satisfy the check for a later one.
    eng::LogCapture cap;
    EXPECT_EQ(Assets::LoadText(name), std::nullopt);
    EXPECT_FALSE(Assets::Exists(name));
    EXPECT_TRUE(cap.Contains(eng::LogLevel::Error, "refused the asset name"));
  }
  EXPECT_EQ(Assets::LoadText("sub/x"), "inside");
}

TEST_F(AssetsTest, RootIsFoundGoingUpToAnAssetsFolderBesideTheBuildFile) {
  Write("game/CMakeLists.txt", "");
  fs::create_directories(root_ / "game/assets");
  fs::create_directories(root_ / "game/build/tests/x");
  fs::create_directories(root_ / "lonely/assets");  // no build file beside it
  fs::create_directories(root_ / "elsewhere");
  // The search climbs from x through tests and build to game, the first folder holding both assets
  // and CMakeLists.txt.
  EXPECT_EQ(Assets::FindRoot({root_ / "game/build/tests/x"}), root_ / "game/assets");
  // Starting points are tried in turn: nothing is found from the first, so the second decides.
  EXPECT_EQ(Assets::FindRoot({root_ / "elsewhere", root_ / "game"}), root_ / "game/assets");
  EXPECT_EQ(Assets::FindRoot({root_ / "lonely"}), std::nullopt);

  Assets::SetRoot(root_ / "chosen");
  EXPECT_EQ(Assets::Root(), root_ / "chosen");
  setenv("DW_ASSETS_DIR", (root_ / "from-env").c_str(), 1);
  // Clearing the chosen root makes the next Root call work it out again, now with the variable
  // set. The folder named there was never created and is still taken as given.
  Assets::SetRoot({});
  EXPECT_EQ(Assets::Root(), root_ / "from-env");
  unsetenv("DW_ASSETS_DIR");
  // Cleared once more so that the root is worked out without the variable.
  Assets::SetRoot({});
  // This test runs from inside the repository, which has an assets folder beside its build file.
  EXPECT_TRUE(fs::exists(Assets::Root().parent_path() / "CMakeLists.txt")) << Assets::Root();
  EXPECT_EQ(Assets::Root().filename(), "assets");
}

using DataFilesTest = TempTree;

TEST_F(DataFilesTest, AtomicWritesReadBackAndList) {
  const fs::path folder = root_ / "data/saves";
  // Neither the file nor its folder exists yet: reading gives nullopt and listing gives an empty
  // list, not an error.
  EXPECT_EQ(eng::DataFiles::ReadText(folder / "settings.json"), std::nullopt);
  EXPECT_TRUE(eng::DataFiles::List(folder).empty());

  ASSERT_TRUE(eng::DataFiles::WriteTextAtomic(folder / "settings.json", "{\"a\":1}"));  // creates the folders
  // Replaces the first version of the file. The length 8 covers "new", a zero byte and "text";
  // without it the string would end after "new".
  ASSERT_TRUE(eng::DataFiles::WriteTextAtomic(folder / "settings.json", std::string("new\0text", 8)));
  ASSERT_TRUE(eng::DataFiles::WriteTextAtomic(folder / "events.jsonl", ""));
  Write("data/saves/settings.json.tmp-4242", "left by a crash");
  // A folder whose name matches the ".json" filter, to show that listing leaves out folders even
  // then.
  fs::create_directories(folder / "sub.json");
  EXPECT_EQ(eng::DataFiles::ReadText(folder / "settings.json"), std::string("new\0text", 8));
  EXPECT_EQ(eng::DataFiles::ReadText(folder / "events.jsonl"), "");
  // The names come back sorted, although settings.json was written first; a directory itself
  // promises no order.
  EXPECT_EQ(eng::DataFiles::List(folder), (std::vector<std::string>{"events.jsonl", "settings.json"}));
  EXPECT_EQ(eng::DataFiles::List(folder, ".json"), (std::vector<std::string>{"settings.json"}));
}

TEST_F(DataFilesTest, FailedWriteKeepsTheOldFile) {
  const fs::path file = root_ / "keep.json";
  ASSERT_TRUE(eng::DataFiles::WriteTextAtomic(file, "old"));
  // Renaming over a folder fails: the target is a directory.
  fs::create_directories(root_ / "target.json");
  eng::LogCapture cap;
  EXPECT_FALSE(eng::DataFiles::WriteTextAtomic(root_ / "target.json", "new"));
  EXPECT_TRUE(cap.Contains(eng::LogLevel::Error, "could not write"));
  EXPECT_TRUE(fs::is_directory(root_ / "target.json"));
  EXPECT_EQ(eng::DataFiles::ReadText(file), "old");
  EXPECT_EQ(eng::DataFiles::List(root_), (std::vector<std::string>{"keep.json"}));  // no temporary left
}

}  // namespace
