// Every component class the game defines has a user: a scene places it (seen on an object of a real
// scene while the game runs from loading through the house, a chore and the wood shop) or code makes
// it (an AddComponent or InstantiateAs of the class in the game's sources, templates included). The
// few classes left without one are listed below, each with why.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_manager.h"
#include "tests/integration/devmode/game_run.h"

namespace {

// Classes that nothing places or makes, by design.
const std::map<std::string, std::string> kWithoutUser = {
    // Developer test beds: nothing in the game uses them.
    {"AttributeTest", "a test component for the inspector's markers"},
    {"UIGizmos", "an empty placeholder: its drawing and steps do nothing"},
    {"Setup", "an empty placeholder: its start and steps do nothing"},
    {"TestCompression", "an empty placeholder: its start and steps do nothing"},
    {"ButtonInspectorComponent", "an inspector button around a wired event; no scene wires one"},
};

const char* const kGameFolders[] = {"app", "core", "house", "ui", "chores", "woodshop", "services", "scenes"};

std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The game's sources, comments dropped.
std::vector<std::string> GameSources() {
  std::vector<std::string> sources;
  const std::regex lineComment("//[^\n]*");
  for (const char* folder : kGameFolders) {
    const std::filesystem::path root = std::filesystem::path(DW_SOURCE_DIR) / folder;
    if (!std::filesystem::exists(root)) continue;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
      const std::string ext = entry.path().extension().string();
      if (ext != ".h" && ext != ".cpp") continue;
      sources.push_back(std::regex_replace(ReadFile(entry.path()), lineComment, ""));
    }
  }
  return sources;
}

std::set<std::string> DeclaredComponents(const std::vector<std::string>& sources) {
  std::set<std::string> names;
  const std::regex declared(R"(DW_COMPONENT\((\w+)\))");
  for (const std::string& s : sources)
    for (std::sregex_iterator it(s.begin(), s.end(), declared), end; it != end; ++it) names.insert((*it)[1]);
  return names;
}

// Classes named as the type of a call that makes or attaches one: AddComponent<T>(), InstantiateAs<T>()
// and the game's own builders that pass T on to them (Attach<T>(), BuildButton<T>(), ...). Lookups
// that only find an existing component do not count.
std::set<std::string> MadeByCode(const std::vector<std::string>& sources) {
  static const std::set<std::string> kLookups = {
      "GetComponent",     "GetComponents",  "GetComponentInChildren", "GetComponentsInChildren",
      "GetComponentInParent", "GetComponentsInParent", "FindObjectOfType", "FindObjectsOfType",
      "FindObjectsOfTypeAll", "GetScreen", "GetInstance", "dynamic_cast", "static_cast", "Find",
      "reinterpret_cast", "const_cast", "Ref", "FindAll"};
  std::set<std::string> names;
  const std::regex made(R"((\w+)\s*<\s*(?:::)?(?:\w+::)*(\w+)\s*>\s*\()");
  for (const std::string& s : sources) {
    for (std::sregex_iterator it(s.begin(), s.end(), made), end; it != end; ++it)
      if (!kLookups.count((*it)[1])) names.insert((*it)[2]);
  }
  return names;
}

// Each declared class with the classes it derives from, for bases that are used through a subclass.
std::map<std::string, std::vector<std::string>> Bases(const std::vector<std::string>& sources) {
  std::map<std::string, std::vector<std::string>> bases;
  const std::regex declaration(R"(class\s+(\w+)\s*(?:final\s*)?:\s*([^{;]+)\{)");
  const std::regex base(R"((?:public|protected|private)\s+(?:\w+::)*(\w+))");
  for (const std::string& s : sources) {
    for (std::sregex_iterator it(s.begin(), s.end(), declaration), end; it != end; ++it) {
      const std::string list = (*it)[2];
      for (std::sregex_iterator b(list.begin(), list.end(), base); b != end; ++b)
        bases[(*it)[1]].push_back((*b)[1]);
    }
  }
  return bases;
}

TEST(ComponentPlacement, EveryComponentClassIsPlacedOrMadeUnlessListed) {
  std::set<std::string> seen;
  auto look = [&seen] {
    eng::Engine* engine = eng::Engine::Current();
    if (!engine) return;
    for (eng::GameObject* root : engine->Scenes().RootsOfLoadedScenes())
      for (eng::Component* c : root->GetComponentsInChildren<eng::Component>(true)) seen.insert(c->GetTypeName());
  };
  {
    int frame = 0;
    devmode_test::GameRun run({"--headless"}, "", [&](eng::Engine& engine) {
      engine.AddPhaseHook(eng::FramePhase::Update, [&] {
        if (frame++ % 10 == 0) look();
      });
    });
    ASSERT_TRUE(run.Started());
    eng::test::EngineHarness& h = *run.harness;
    // The mini-game scenes over the house, as their hosts load them.
    for (int index : {2, 3}) {
      ASSERT_NE(h.GetEngine().Scenes().LoadSceneNow(index, eng::LoadSceneMode::Additive), nullptr) << index;
      h.RunSeconds(3.0);
      look();
      eng::Scene* scene = h.GetEngine().Scenes().GetSceneByBuildIndex(index);
      if (scene) h.GetEngine().Scenes().UnloadSceneAsync(scene);
      h.RunSeconds(1.0);
    }
  }

  const std::vector<std::string> sources = GameSources();
  const std::set<std::string> declared = DeclaredComponents(sources);
  std::set<std::string> used = MadeByCode(sources);
  used.insert(seen.begin(), seen.end());
  ASSERT_GT(declared.size(), 100u) << "the game's sources were not found under " << DW_SOURCE_DIR;
  // A base class is used where one of its subclasses is.
  const std::map<std::string, std::vector<std::string>> bases = Bases(sources);
  for (bool grew = true; grew;) {
    grew = false;
    for (const auto& [name, of] : bases) {
      if (!used.count(name)) continue;
      for (const std::string& b : of) grew |= used.insert(b).second;
    }
  }
  std::vector<std::string> unused;
  for (const std::string& name : declared) {
    const bool isUsed = used.count(name) > 0;
    if (!isUsed && !kWithoutUser.count(name)) unused.push_back(name);
    if (isUsed && kWithoutUser.count(name)) ADD_FAILURE() << name << " is listed as without a user but has one";
  }
  std::string list;
  for (const std::string& name : unused) list += "\n  " + name;
  EXPECT_TRUE(unused.empty()) << "component classes that no scene places and no code makes:" << list;
}

}  // namespace
