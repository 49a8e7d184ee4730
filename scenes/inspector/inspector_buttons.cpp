/*
 * Fills the process-wide InspectorRegistry with the buttons, methods and fields a developer panel
 * can offer for the game's classes. Most classes go through one helper that declares the class and
 * then ties button names to member functions. Methods that take a value get an adapter that
 * unpacks the button's arguments first. Classes that aren't scene components also supply a
 * callback listing the objects their buttons act on. Everything runs from a single entry point
 * that does its work once per process.
 */
#include "scenes/inspector/inspector_buttons.h"

#include <any>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <utility>

#include "core/currency/currenty_test_scene.h"
#include "core/devtools/attribute_test.h"
#include "core/devtools/button_inspector_component.h"
#include "core/devtools/inspector_registry.h"
#include "core/game/game_manager.h"
#include "core/game/game_values.h"
#include "core/videorecord/game_video_record.h"
#include "house/characters/nav_mesh_test.h"
#include "house/data/home_element.h"
#include "house/views/dissolve_shader_base.h"
#include "house/views/material_element_view.h"
#include "house/views/standard_element_view.h"
#include "platform/log/log.h"
#include "platform/render/shader_properties.h"
#include "platform/scene/component.h"
#include "platform/services/services.h"
#include "ui/bubbles/virus_manager.h"
#include "ui/debugmenu/debug_menu.h"
#include "woodshop/catalog/level_data_object.h"
#include "woodshop/catalog/wood_obj_placements_data.h"

namespace InspectorButtons {

namespace {

// A run-time button for each method without parameters; the class is declared on first use.
template <class T, class Base = void>
void Buttons(const char* className, std::initializer_list<std::pair<const char*, void (T::*)()>> methods) {
  // The check lets the helper be used on a class that is already declared, adding buttons without
  // declaring it twice. A Base left at void stands for a class with no registered base.
  if (!InspectorRegistry::Find(typeid(T))) InspectorRegistry::DeclareClass<T, Base>(className);
  // Only member functions that take nothing and return void fit this list; others need an adapter,
  // as DumpJson has.
  for (const auto& [name, method] : methods)
    InspectorRegistry::AddMethodButton<T>(name, ButtonInspector(), method);
}

// The home's values go to the folder given as the button's value, else to the game's data folder.
void DumpHome(HomeElement& home, const InspectorArgs& args) {
  // The data folder is the starting value, and an argument only replaces it if it really holds a
  // std::string. The pointer form of any_cast gives null on another type instead of throwing, so
  // an argument holding an int, for example, leaves the data folder in place.
  std::filesystem::path folder = eng::Services::Current().Context().dataDir;
  // Calling front() on an empty list is undefined, so the arguments are checked first.
  if (!args.empty()) {
    if (const std::string* given = std::any_cast<std::string>(&args.front())) folder = *given;
  }
  // This catches both a missing data folder and an empty string given as the button's value; in
  // either case nothing is written.
  if (folder.empty()) {
    eng::Log::Warning("HomeElement.DumpJson: there is no data folder to write to");
    return;
  }
  home.DumpJson(folder);
}

}  // namespace

void RegisterAll() {
  // The flag is set before any registration starts, so a repeated or nested call returns at once
  // and no button is added twice.
  static bool registered = false;
  if (registered) return;
  registered = true;

  // These three classes describe themselves through their own static functions, so changes to
  // their entries belong there.
  ButtonInspectorComponent::RegisterInspector();
  AttributeTest::RegisterInspector();
  GameVideoRecord::RegisterInspector();

  Buttons<DebugMenu, eng::Component>("DebugMenu", {{"FinishTutorial", &DebugMenu::FinishTutorial}});
  // This call also declares GameManager, so it stays ahead of the TestOffline button, which is
  // added directly because it needs a work mode other than the helper's default.
  Buttons<GameManager, eng::Component>(
      "GameManager", {{"DisplayCashCollectionParticles", &GameManager::DisplayCashCollectionParticles},
                      {"AddKeyForTest", &GameManager::AddKeyForTest},
                      {"AddUnitsForTest", &GameManager::AddUnitsForTest},
                      {"DisplayTriviaPopup", &GameManager::DisplayTriviaPopup},
                      {"DoFull", &GameManager::DoFull},
                      {"SwitchToChoresGame", &GameManager::SwitchToChoresGame},
                      {"TestModelPlacement", &GameManager::TestModelPlacement}});
  // Offered in the editor as well as while the game runs.
  InspectorRegistry::AddMethodButton<GameManager>("TestOffline", ButtonInspector(ButtonWorkMode::Both),
                                                  &GameManager::TestOffline);

  // HomeElement is registered step by step because one of its methods takes a parameter. Each
  // method is described first, then given a button with its own action.
  InspectorRegistry::DeclareClass<HomeElement>("HomeElement");
  InspectorRegistry::AddMethod<HomeElement>(
      {"ClearProgress", ReflectionUtility::MethodInfo::kVoid, {}, true, false, {}});
  // A button action receives the arguments as well; ClearProgress has no use for them, so the
  // lambda drops them.
  InspectorRegistry::AddButton<HomeElement>(
      "ClearProgress", ButtonInspector(),
      [](HomeElement& home, const InspectorArgs&) { home.ClearProgress(); });
  InspectorRegistry::AddMethod<HomeElement>({"DumpJson", "bool", {"std::filesystem::path"}, true, false, {}});
  // The method is described as taking a path, while DumpHome looks for a string in the arguments
  // and turns it into that path.
  InspectorRegistry::AddButton<HomeElement>("DumpJson", ButtonInspector(), DumpHome);
  // The plain classes' buttons work on what the game holds: the live homes, the shipped catalogue and
  // a currency test bench of the panel's own.
  InspectorRegistry::SetObjects<HomeElement>([] {
    // The list is built anew on each call, so it shows the homes held at that moment.
    std::vector<std::pair<HomeElement*, std::string>> homes;
    // Taking each home by reference matters: the stored pointers then lead to the game's own
    // elements, and a button changes the live home. With a copy they would dangle after each step.
    // They hold only while the elements stay where they are in the container.
    for (HomeElement& home : GameValues::finalHomeElements) homes.emplace_back(&home, ToName(home.homeID));
    return homes;
  });

  Buttons<NavMeshTest, eng::Component>("NavMeshTest", {{"FollowMe", &NavMeshTest::FollowMe}});
  // The float a material view animates is picked among the ones the dissolve look reads.
  const DisplayOption revealProperties({eng::ShaderProperty::kCutoff, eng::ShaderProperty::kDissolveBand,
                                        eng::ShaderProperty::kDissolveScale});
  InspectorRegistry::DeclareClass<MaterialElementView, eng::Component>("MaterialElementView");
  InspectorRegistry::AddField<MaterialElementView>({"materialPropertyName", "string", {revealProperties}});
  // The registry is told of eng::Component as the base here, not MaterialElementView, so the
  // property field is registered again for this class with the same options.
  InspectorRegistry::DeclareClass<MaterialElementViewWithTarget, eng::Component>(
      "MaterialElementViewWithTarget");
  InspectorRegistry::AddField<MaterialElementViewWithTarget>(
      {"materialPropertyName", "string", {revealProperties}});

  // The names given here are the button labels and are separate from the member pointers; renaming
  // a method leaves its label as it was.
  Buttons<StandardElementView, eng::Component>(
      "StandardElementView",
      {{"OnDataUpdated", &StandardElementView::OnDataUpdated},
       {"DivideDivideProgressInEqualPart", &StandardElementView::DivideDivideProgressInEqualPart}});
  Buttons<DissolveShaderBase, eng::Component>(
      "DissolveShaderBase", {{"SetFull", &DissolveShaderBase::SetFull},
                             {"SetShader", &DissolveShaderBase::SetShader},
                             {"DissolveBandSizes", &DissolveShaderBase::DissolveBandSizes},
                             {"SetPosBasedOnAxis", &DissolveShaderBase::SetPosBasedOnAxis}});
  // VirusManager.NewMethod4 is marked but has no behaviour of its own: there is nothing to offer.
  Buttons<VirusManager, eng::Component>("VirusManager", {{"test", &VirusManager::test}});
  Buttons<LevelDataObject>("LevelDataObject", {{"Sort", &LevelDataObject::Sort}});
  // The callback hands out the address of the shared instance, so Sort reorders the catalogue
  // itself and not a copy.
  InspectorRegistry::SetObjects<LevelDataObject>([] {
    return std::vector<std::pair<LevelDataObject*, std::string>>{{&LevelDataObject::Shared(), "catalogue"}};
  });
  Buttons<WoodObjPlacementsData, eng::Component>("WoodObjPlacementsData",
                                                 {{"ClearSaveData", &WoodObjPlacementsData::ClearSaveData}});
  using MyCurrency::CurrentyTestScene;
  Buttons<CurrentyTestScene>("CurrentyTestScene", {{"Test", &CurrentyTestScene::Test},
                                                   {"TestCaseAll", &CurrentyTestScene::TestCaseAll}});
  InspectorRegistry::SetObjects<CurrentyTestScene>([] {
    // The bench is created the first time the callback runs and then lives until the process ends.
    // The pointer handed out therefore stays valid, and whatever state one press leaves in the
    // bench is still there for the next.
    static CurrentyTestScene bench;
    return std::vector<std::pair<CurrentyTestScene*, std::string>>{{&bench, "test bench"}};
  });
}

}  // namespace InspectorButtons
