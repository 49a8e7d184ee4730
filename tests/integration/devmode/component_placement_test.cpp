// Every component class the game defines has a user: a scene places it (seen on an object of a real
// scene while the game runs from loading through the house, a chore and the wood shop) or code makes
// it (an AddComponent or InstantiateAs of the class in the game's sources, templates included). The
// few classes left without one are listed below, each with why.
#include <gtest/gtest.h>

#include <cstdio>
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

// Classes that nothing places or makes, by design: each is described as unused, empty or an
// alternative the game does not take.
const std::map<std::string, std::string> kWithoutUser = {
    // Developer aids and test beds.
    {"AttributeTest", "a test component for the inspector's markers"},
    {"UIGizmos", "an empty placeholder: its drawing and steps do nothing"},
    {"Setup", "an empty placeholder: its start and steps do nothing"},
    {"TestCompression", "an empty placeholder: its start and steps do nothing"},
    {"ButtonInspectorComponent", "an inspector button around a scene-wired event; no scene wires one"},
    {"NavMeshTest", "a standalone test of the characters' agent; nothing calls it"},
    {"tempForBuild", "lets the house scene run without the loading scene, which the game always runs"},
    {"Startgame", "a start that loads the house at once; the game starts from the loading sequence"},
    {"DummyAdsIntegration", "the test advertisement manager; the game runs the mediation one"},
    {"CopyPrivacyPolicyToGDPR", "its one action is an authoring step with no caller"},
    // Components without behaviour, or whose behaviour nothing reaches.
    {"GameInit", "its scene-start step does nothing"},
    {"LoadAssetAfterSceneLoad", "its scene-start step does nothing"},
    {"AppMinimizeEvent", "nothing subscribes to its event"},
    {"GameOver", "the wood shop's dormant screen"},
    {"StoreRoomItem", "a store entry with no behaviour"},
    {"BaseBehaviour", "a base for repeating components: nothing derives from it and no scene wires its loop"},
    {"DESTROYER", "a volume that removes what falls into it; nothing in the scenes falls"},
    {"DoNotRotate", "no behaviour"},
    {"PostEffect", "only takes its camera; its render hook is empty"},
    {"LookAtCamera", "its one operation has no caller and its per-frame step has no effect"},
    {"ElementCompletedDestroyScripts", "its completion operation does nothing"},
    {"FlyingObjBehaviour", "its click is never wired: no code uses it"},
    {"WallAnimation", "a reveal part that no code feeds"},
    {"FloorlAnimation", "a reveal part that no code feeds and nothing calls"},
    {"PinchAndZoom", "a pinch zoom nothing refers to; the house cameras use PinchZoom"},
    {"PinchZoom1", "a pinch zoom nothing refers to; the house cameras use PinchZoom"},
    {"SPAWNER", "a character spawner nothing refers to; the characters are placed by the house"},
    {"SandwichPart", "a draggable part the sandwich chore's own logic does not use"},
    // Alternatives: the game carries the other one.
    {"AttributionExample",
     "a second attribution starter; with AttributionIntegration it would start the SDK twice"},
    {"SocialAnalyticsIntegration",
     "a second analytics back end; beside the kit's relay every event would reach the "
     "social SDK twice"},
    // Looks for authored art: the house is generated, each piece with a material of its own, versions as
    // tints and camera points it names itself.
    {"StaticMaterialProvider", "shares one authored material; generated pieces own theirs"},
    {"MaterialVersionByOffset",
     "versions as quadrants of a texture sheet; generated pieces have no textures"},
    {"VersionByMaterialOption", "versions as authored materials; generated versions are tints"},
    {"MaterialElementViewWithTarget", "animates authored per-version materials; generated pieces use tints"},
    {"GetTarget", "a camera target child of authored models; generated views name their camera points"},
    {"ButtonStateChanger", "the HUD has no panels that mirror another's visibility"},
    // Input helpers no screen of the game asks for (the finger-count detector is the one in use).
    {"CustomTouchButton", "no screen has a press-and-hold control"},
    {"ScreenTapDetection", "no screen waits for a tap anywhere"},
    {"WindZoneTargetSetUp", "no scene has a wind zone or a particle camera to aim it"},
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
      "GetComponent", "GetComponents", "GetComponentInChildren", "GetComponentsInChildren",
      "GetComponentInParent", "GetComponentsInParent", "FindObjectOfType", "FindObjectsOfType",
      "FindObjectsOfTypeAll", "GetScreen", "GetInstance", "dynamic_cast", "static_cast", "Find",
      "reinterpret_cast", "const_cast", "Ref", "FindAll",
      // Descriptions for the developer tools, which make nothing.
      "DeclareClass", "AddField", "AddMethod", "AddButton", "AddMethodButton", "SetExecutionOrder",
      "SetObjects"};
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
      for (eng::Component* c : root->GetComponentsInChildren<eng::Component>(true))
        seen.insert(c->GetTypeName());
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
    if (isUsed && kWithoutUser.count(name))
      std::printf("%s is listed as without a user but has one now; its entry can go\n", name.c_str());
  }
  std::string list;
  for (const std::string& name : unused) list += "\n  " + name;
  EXPECT_TRUE(unused.empty()) << "component classes that no scene places and no code makes:" << list;
}

}  // namespace
