// What the player sees and hears, over the real scenes: the house on the authored home with every
// screen, popup kind and element row, the chores scene with every chore, and the wood shop with every
// step. Every sprite name they make must have a picture, every sound source a clip, and the sound
// switch must keep every sound effect silent.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "chores/host/chores_game_handler.h"
#include "core/data/game_settings.h"
#include "house/data/home_definition.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/backends/generated_sounds.h"
#include "platform/backends/generated_sprites.h"
#include "platform/scene/destroy.h"
#include "platform/scene/object_template.h"
#include "platform/ui/sprite.h"
#include "scenes/art/game_pictures.h"
#include "scenes/chores/chores_scene.h"
#include "scenes/woodshop/woodshop_scene.h"
#include "tests/core/game/house_fixture.h"
#include "tests/support/ui/ui_driver.h"
#include "ui/settings/setting_screen.h"
#include "ui/tutorial/tutorial_templates.h"
#include "woodshop/host/game_abstract_handler.h"

namespace {

class WholeGame : public house_test::HouseFixture {
 protected:
  void SetUp() override {
    HouseFixture::SetUp();
    GamePictures::Register();
    ChoresScene::Register(harness.GetEngine().Scenes());
    WoodShopScene::Register(harness.GetEngine().Scenes());
    std::optional<HomeElement> home = HomeDefinition::Load();
    ASSERT_TRUE(home);
    std::vector<HomeElement> homes;
    homes.push_back(std::move(*home));
    LoadAndStart(std::move(homes));
  }

  // Each template in turn, made, given a frame to wake and start, and kept for the checks.
  void MakeEach(const std::vector<const eng::Template*>& templates) {
    for (const eng::Template* t : templates) {
      eng::GameObject* made = eng::Instantiate(*t, nullptr);
      ASSERT_NE(made, nullptr) << t->GetName();
      made->SetActive(true);
      harness.RunFrames(1);
      made->SetActive(false);
    }
  }

  // The chores and wood-shop scenes over the house, with every chore, step and popup kind made once.
  void BuildEverything() {
    auto& scenes = harness.GetEngine().Scenes();
    scenes.LoadSceneNow(ChoresGameHandler::kBuildIndex, eng::LoadSceneMode::Additive);
    auto* chores = eng::FindObjectOfType<ChoresGameHandler>(true);
    ASSERT_NE(chores, nullptr);
    std::vector<const eng::Template*> templates = {&chores->popupTemplate};
    for (const ChoresGameHandler::GameData& d : chores->gameDatas) templates.push_back(&d.gameTemplate);

    scenes.LoadSceneNow(GameAbstractHandler::SCENE_INDEX, eng::LoadSceneMode::Additive);
    auto* wood = eng::FindObjectOfType<GameAbstractHandler>(true);
    ASSERT_NE(wood, nullptr);
    for (const eng::Template* t : {&wood->screwinTemplate, &wood->sawTemplate, &wood->jigsawTemplate,
                                   &wood->latheTemplate, &wood->varnishTemplate})
      templates.push_back(t);

    // The house's popups, screens made on demand and list items.
    for (const eng::Template* t :
         {&gm->coolingDownPopup, &gm->travelPopupTemplate, &gm->triviaScreenTemplate,
          &gm->townUnlockPopupTemplate, &gm->catalogOptionsTemplate, &gm->elementCompletedPopupTemplate,
          &gm->generalPopupTemplate, &gm->keyPopupTemplate, &gm->rvPopupTimeTravel, &gm->rvPopupDiamonds,
          &gm->rvPopupKey, &gm->roomUnlockusingKeyTemplate, &gm->g_ElementUITemplate,
          &gm->g_UnlockUITemplate})
      templates.push_back(t);
    const eng::Template hand = TutorialTemplates::TutorialHand();
    templates.push_back(&hand);
    MakeEach(templates);
  }
};

TEST_F(WholeGame, EverySpriteNameHasAPicture) {
  BuildEverything();
  const std::vector<std::string> names = eng::Sprite::NamesMade();
  // The names the game is known to ask for are among them: the check below covers real scenes.
  for (const char* expected :
       {"icons/BedRoom_Bed_0", "rooms/BedRoom", "ui/character_0", "icon_saw", "ui/diamond"})
    EXPECT_NE(std::find(names.begin(), names.end(), expected), names.end()) << expected;
  std::vector<std::string> unknown;
  for (const std::string& name : names)
    if (!name.empty() && !eng::GeneratedSprites::Knows(name)) unknown.push_back(name);
  EXPECT_TRUE(unknown.empty()) << "no picture for: " << ::testing::PrintToString(unknown);
}

TEST_F(WholeGame, EverySoundSourceHasAClipAndPlays) {
  BuildEverything();
  const std::vector<eng::AudioSource*> sources = eng::FindObjectsOfType<eng::AudioSource>(true);
  EXPECT_GT(sources.size(), 20u);
  std::vector<std::string> silent, unnamed;
  for (eng::AudioSource* source : sources) {
    const std::string& object = source->GetGameObject()->GetName();
    if (!source->clip)
      silent.push_back(object);
    else if (!eng::GeneratedSounds::Knows(source->clip->GetName()))
      unnamed.push_back(object + ": " + source->clip->GetName());
    if (source->IsActiveAndEnabled()) source->Play();
  }
  EXPECT_TRUE(silent.empty()) << "sources without a clip: " << ::testing::PrintToString(silent);
  EXPECT_TRUE(unnamed.empty()) << "clips made for no action: " << ::testing::PrintToString(unnamed);
  EXPECT_FALSE(log.Contains(eng::LogLevel::Error, "no clip")) << "a source was played with no clip";
}

// Every voice playing now, by its source's object, but the music's.
std::vector<std::string> SoundsPlaying(const GameManager& gm) {
  std::vector<std::string> playing;
  if (const eng::AudioSystem* audio = eng::AudioSystem::Existing())
    for (const eng::AudioVoice& v : audio->Voices())
      if (v.source && v.source != gm.bgAudioSource.Get())
        playing.push_back(v.source->GetGameObject()->GetName());
  return playing;
}

TEST_F(WholeGame, TheSoundSwitchSilencesEverySoundEffect) {
  // With sound on the house's effects are heard: the switch is what silences them below.
  gm->PlayKeyCollectSound();
  EXPECT_FALSE(SoundsPlaying(*gm).empty());
  harness.RunSeconds(1.0);

  ASSERT_TRUE(eng::test::Click(harness, "HudCanvas/GameplayScreen/Sidebar/Settings"));
  harness.RunSeconds(1.0);
  SettingScreen* settings = BaseScreenManager::GetScreen<SettingScreen>();
  ASSERT_NE(settings, nullptr);
  eng::test::Click(harness, settings->soundButton->GetGameObject());
  harness.RunSeconds(1.0);
  ASSERT_FALSE(GameSettings().IsSoundOn());
  EXPECT_TRUE(SoundsPlaying(*gm).empty()) << ::testing::PrintToString(SoundsPlaying(*gm));

  eng::test::Click(harness, settings->closeButton->GetGameObject());
  gm->PlayKeyCollectSound();
  gm->PlayErroSound();
  gm->DisplayCashCollectionParticles();
  harness.RunSeconds(1.5);
  EXPECT_TRUE(SoundsPlaying(*gm).empty()) << ::testing::PrintToString(SoundsPlaying(*gm));

  // The mini-games take the switch with them when they start: their sources play only while it is on.
  ChoresGameHandlerEvents::IsSoundOn = true;
  gm->SwitchToChoresGame();
  harness.RunSeconds(1.0);
  ASSERT_NE(eng::FindObjectOfType<ChoresGameHandler>(), nullptr) << "the chores scene is up";
  EXPECT_FALSE(ChoresGameHandlerEvents::IsSoundOn);
  EXPECT_TRUE(SoundsPlaying(*gm).empty()) << ::testing::PrintToString(SoundsPlaying(*gm));
}

}  // namespace
