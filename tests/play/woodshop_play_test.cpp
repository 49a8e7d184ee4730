// The wood shop as a player meets it: from the house's launch button, every level crafted step by
// step through window events on what is drawn (the activities' objects projected through the
// step's own camera), the level-complete screen, the piece standing in the house with its finish,
// and still there after a quit and a restart on the same data folder.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "platform/backends/ad_overlay_view.h"
#include "platform/backends/desktop_backend.h"
#include "platform/backends/image_rgba.h"
#include "platform/prefs/sqlite_prefs_store.h"
#include "platform/render/camera.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/shader.h"
#include "platform/render/shader_properties.h"
#include "platform/scene/game_object.h"
#include "platform/time/time.h"
#include "tests/support/play/play_through.h"
#include "tests/woodshop/support/framing.h"
#include "ui/hud/gameplay_screen.h"
#include "ui/tutorial/tutorial_manager.h"
#include "woodshop/catalog/level_data_object.h"
#include "woodshop/catalog/wood_obj_placements_data.h"
#include "woodshop/host/game_abstract_handler.h"
#include "woodshop/house/wood_shop_in_house.h"
#include "woodshop/jigsaw/jig_saw_controller.h"
#include "woodshop/lathe/lathe_contacts.h"
#include "woodshop/lathe/lathe_controller.h"
#include "woodshop/lathe/lathe_templates.h"
#include "woodshop/saw/saw_controller.h"
#include "woodshop/screens/my_gameplay_screen.h"
#include "woodshop/screens/my_level_completed_screen.h"
#include "woodshop/screwdriver/screw_driver_n.h"
#include "woodshop/screwin/furniture_item.h"
#include "woodshop/screwin/screwin_controller.h"
#include "woodshop/varnish/add_color1.h"
#include "woodshop/varnish/varnisher.h"

namespace {

using woodshop_test::DrawnOutsideView;
using woodshop_test::InView;

constexpr const char* kWoodButton = "HudCanvas/GameplayScreen/BottomBar/WoodShop";
constexpr const char* kWoodHud = "WoodShopCanvas/MyGameplayScreen";
constexpr const char* kNextButton = "WoodShopCanvas/MyGameplayScreen/NextButton";
constexpr const char* kBackButton = "WoodShopCanvas/MyGameplayScreen/BackButton";
constexpr const char* kComplete = "WoodShopCanvas/MyLevelCompletedScreen";
constexpr const char* kClaimByAd = "WoodShopCanvas/MyLevelCompletedScreen/Box/AdButton";

// The shipped lathe stock's target radii, ring by ring from the bottom.
const float kLatheRadii[] = {0.20f, 0.19f, 0.15f, 0.13f, 0.12f, 0.11f,
                             0.11f, 0.12f, 0.14f, 0.17f, 0.19f, 0.20f};

std::string KindName(GameType type) {
  switch (type) {
    case GameType::Screwin:
      return "screwin";
    case GameType::Saw:
      return "saw";
    case GameType::JigSaw:
      return "jigsaw";
    case GameType::Lathe:
      return "lathe";
    case GameType::Varnish:
      return "varnish";
  }
  return "step";
}

// "wood_level_side_table" -> "side-table".
std::string ShotName(const std::string& levelId) {
  std::string name = levelId.rfind("wood_level_", 0) == 0 ? levelId.substr(11) : levelId;
  std::replace(name.begin(), name.end(), '_', '-');
  return name;
}

class WoodShopPlay : public ::testing::Test {
 protected:
  GameAbstractHandler* Host() const { return GameAbstractHandler::instance.Get(); }
  BaseGameManager* Run() const { return Host() ? Host()->basegame.get() : nullptr; }
  template <class C>
  C* Controller() const {
    return Run() ? dynamic_cast<C*>(Run()->gameController.Get()) : nullptr;
  }
  WoodShopInHouse* Wood() const {
    eng::GameObject* root = eng::GameObject::Find(WoodShopInHouse::kObjectName);
    return root ? root->GetComponent<WoodShopInHouse>() : nullptr;
  }

  // Window pixels (y from the top) of a world point through a camera, and of a point given as
  // fractions of the window from its bottom-left (as the activities' screen zones are given).
  glm::vec2 Pixel(const eng::Camera& camera, const glm::vec3& world) const {
    const glm::vec3 v = camera.WorldToViewportPoint(world);
    return At(v.x, v.y);
  }
  glm::vec2 At(float fx, float fy) const {
    const glm::vec2 size(window_);
    return {fx * size.x, (1.0f - fy) * size.y};
  }
  // Moves a held pointer in even steps, one frame each.
  void MoveOver(glm::vec2 from, glm::vec2 to, int frames) {
    for (int i = 1; i <= frames; ++i) {
      player.PointerMove(from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames)));
      player.Frames(1);
    }
    pointer_ = to;
  }
  void Down(glm::vec2 at) {
    player.PointerDown(at);
    player.Frames(1);
    pointer_ = at;
  }
  void Up() {
    player.PointerUp(pointer_);
    player.Frames(1);
  }

  // ------------------------------------------------------------ the steps
  void PlaySaw(bool askToLeaveFirst);
  void PlayJigSaw();
  void PlayLathe();
  void PlayScrewin();
  void PlayVarnish();
  // The back button, answered "No": the step goes on untouched.
  void AskToLeaveAndStay(const std::function<float()>& stepState);

  // Plays the level the wood shop opened with, step by step, to its level-complete screen.
  std::string PlayLevel(bool askToLeaveFirst);
  // Claims the piece through the rewarded advertisement, watched to its end and closed.
  void ClaimByAd();
  // The crafted piece of `level` in the house: drawn by the house camera at its slot, with its finish.
  void ExpectPieceInHouse(const Level& level, const std::string& when);
  // How the object shows in the current frame through the camera: the pixels that change when it is
  // drawn, and their mean colour.
  struct DrawnLook {
    int pixels = 0;
    glm::vec3 mean{0.0f};
  };
  DrawnLook LookOf(const eng::Camera& camera, eng::GameObject& object);

  play::Player player;
  glm::ivec2 window_ = play::PlayOptions{}.windowSize;
  glm::vec2 pointer_{0.0f};
};

// ---------------------------------------------------------------- table saw

void WoodShopPlay::PlaySaw(bool askToLeaveFirst) {
  SawController* saw = Controller<SawController>();
  ASSERT_TRUE(saw && saw->IsReady());
  const eng::Camera& camera = *saw->sawCamera;
  // The pieces still on the table stay in the picture through every travel and cut.
  std::string framing;
  auto checkFraming = [&] {
    if (!framing.empty()) return;
    const eng::Transform* shape = saw->sawModel->Find("Shape");
    for (int i = SawController::currentCuttingPart; i < shape->ChildCount(); ++i) {
      const eng::GameObject* piece = shape->GetChild(i)->GetGameObject();
      if (!piece->ActiveSelf()) continue;
      const std::string outside = DrawnOutsideView(camera, *piece);
      if (!outside.empty())
        framing = "cut " + std::to_string(SawController::currentCuttingNumber) + ": " + outside;
    }
  };
  const eng::Transform* shape = saw->sawModel->Find("Shape");
  const eng::GameObject* remainder = shape->GetChild(shape->ChildCount() - 1)->GetGameObject();
  const glm::vec2 board = Pixel(camera, remainder->GetComponent<eng::MeshRenderer>()->GetBounds().center);

  if (askToLeaveFirst) {
    ASSERT_TRUE(player.WaitUntil([&] { return !saw->isMovingToNext; }, 5.0));
    AskToLeaveAndStay([&] { return saw->currentTime + saw->sawTable->GetLocalPosition().x; });
  }
  int cuts = 0;
  while (!saw->isActivityDone && cuts < 10) {
    ASSERT_TRUE(player.WaitUntil(
        [&] {
          checkFraming();
          return !saw->isMovingToNext;
        },
        5.0));
    Down(board);
    ASSERT_TRUE(player.WaitUntil(
        [&] {
          checkFraming();
          return saw->currentTime >= saw->timeToSaw;
        },
        8.0))
        << "the cut advances while held";
    Up();
    ++cuts;
  }
  EXPECT_TRUE(saw->isActivityDone);
  ASSERT_TRUE(player.WaitUntil(
      [&] {
        checkFraming();
        return Run()->isGameOver;
      },
      3.0));
  EXPECT_EQ(framing, "") << "the saw board left the picture";
}

void WoodShopPlay::AskToLeaveAndStay(const std::function<float()>& stepState) {
  const float before = stepState();
  ASSERT_TRUE(player.Tap(kBackButton));
  eng::GameObject* no = nullptr;
  ASSERT_TRUE(player.WaitUntil(
      [&] {
        no = player.FindText("No", "WoodShopPopupCanvas");
        return no && player.Shown(no);
      },
      3.0));
  EXPECT_TRUE(player.FindText("Are you sure ?", "WoodShopPopupCanvas"));
  player.Wait(0.5);  // the popup has settled
  player.Shoot("wood-ask-to-leave");
  // The answer lies over the activity's part of the screen: the press must be the popup's alone.
  const std::optional<glm::vec2> at = player.Centre(no);
  ASSERT_TRUE(at);
  EXPECT_LT(at->y, 0.8f * static_cast<float>(window_.y));
  EXPECT_GT(at->y, 0.2f * static_cast<float>(window_.y));
  ASSERT_TRUE(player.Tap(no));
  player.Wait(0.6);
  EXPECT_FALSE(no && player.Shown(no));
  EXPECT_EQ(stepState(), before) << "the tap on the popup reached the activity behind it";
  EXPECT_TRUE(Run() && !Run()->isGameOver);
}

// ---------------------------------------------------------------- jigsaw

void WoodShopPlay::PlayJigSaw() {
  JigSawController* jig = Controller<JigSawController>();
  ASSERT_TRUE(jig && jig->IsReady());
  const eng::Camera& camera = *jig->jigsawCamera;
  int cuts = 0;
  while (!jig->isJigsawDone && cuts < 10) {
    ASSERT_TRUE(player.WaitUntil([&] { return !jig->isNeedTowait; }, 6.0));
    EXPECT_TRUE(InView(camera, jig->jigsawMachin->GetPosition())) << "the jigsaw at cut " << cuts;
    Down(Pixel(camera, jig->woodenModel->GetPosition()));
    ASSERT_TRUE(player.WaitUntil([&] { return jig->totalCurrentTime >= jig->timeToJigSaw; }, 10.0));
    Up();
    ++cuts;
  }
  EXPECT_TRUE(jig->isJigsawDone);
  ASSERT_TRUE(player.WaitUntil([&] { return Run()->isGameOver; }, 3.0));
  EXPECT_EQ(DrawnOutsideView(camera, *jig->woodenModel->GetGameObject()), "");
}

// ---------------------------------------------------------------- lathe

void WoodShopPlay::PlayLathe() {
  LatheController* lathe = Controller<LatheController>();
  ASSERT_NE(lathe, nullptr);
  const eng::Camera& camera = *lathe->latheCamera->GetComponent<eng::Camera>();
  eng::Transform* tip = eng::GameObject::FindWithTag(kLathePointTag)->GetTransform();
  // The drag keeps the tool's offset from the finger: the pointer that puts the tip at a point.
  const glm::vec3 grip = lathe->latheMachine->GetTransform()->GetPosition() - tip->GetPosition();
  auto forTip = [&](glm::vec3 world) { return Pixel(camera, world + grip); };
  auto ring = [](int i, float radius) {
    return glm::vec3(
        radius, LatheTemplates::kBaseHeight + LatheTemplates::kRingSpacing * static_cast<float>(i), 0.0f);
  };
  EXPECT_EQ(DrawnOutsideView(camera, *lathe->cylindeModel), "") << "the stock is in the picture";
  Down(forTip(tip->GetPosition()));
  player.Frames(1);
  MoveOver(pointer_, forTip(ring(0, 0.30f)), 10);
  for (int i = 0; i < 12 && !Run()->isGameOver; ++i) {
    MoveOver(pointer_, forTip(ring(i, 0.30f)), 6);
    MoveOver(pointer_, forTip(ring(i, 0.85f * kLatheRadii[i])), 40);
    player.Frames(5);
    if (!Run()->isGameOver) MoveOver(pointer_, forTip(ring(i, 0.30f)), 6);
  }
  Up();
  EXPECT_TRUE(Run()->isGameOver) << "turned " << lathe->completedSection << " sections";
}

// ---------------------------------------------------------------- screw-in

void WoodShopPlay::PlayScrewin() {
  ScrewinController* screwin = Controller<ScrewinController>();
  ASSERT_NE(screwin, nullptr);
  ScrewDriverN* driver = screwin->_screwDriver.Get();
  ASSERT_NE(driver, nullptr);
  const eng::Camera& camera = *screwin->screwinCamera->GetComponent<eng::Camera>();
  eng::Transform* points = screwin->drillPointsParent->GetTransform();
  const int count = screwin->DrillCount();
  for (int i = 0; i < count; ++i) {
    ASSERT_TRUE(
        player.WaitUntil([&] { return !ScrewDriverN::isMovingToNext && !screwin->isCameraMoving; }, 5.0));
    const eng::Transform* point = points->GetChild(i);
    // The view flown to faces its drill point.
    const glm::vec3 v = camera.WorldToViewportPoint(point->GetPosition());
    EXPECT_TRUE(InView(camera, point->GetPosition()))
        << "drill point " << i << " (side "
        << static_cast<int>(point->GetGameObject()->GetComponent<DrillPoint>()->_place)
        << ") drawn at viewport (" << v.x << ", " << v.y << ", depth " << v.z << ")";
    player.Shoot("wood-screwin-point-" + std::to_string(i));
    Down(Pixel(camera, point->GetPosition()));
    const float target = 1.02f * driver->timeToScrew;
    ASSERT_TRUE(player.WaitUntil([&] { return driver->currentTime >= target; }, 5.0));
    Up();
    if (i + 1 < count)
      ASSERT_EQ(ScrewinController::currentDrill, i + 1) << "the screw counted";
    else
      ASSERT_TRUE(driver->isFurnitureDone);
  }
  ASSERT_TRUE(player.WaitUntil([&] { return Run()->isGameOver; }, 4.0));
  EXPECT_EQ(DrawnOutsideView(camera, *screwin->woodenModel), "") << "the finished piece is in the picture";
}

// ---------------------------------------------------------------- varnish or paint

void WoodShopPlay::PlayVarnish() {
  Varnisher* varnish = Controller<Varnisher>();
  ASSERT_NE(varnish, nullptr);
  player.Frames(2);
  const eng::Camera* camera = varnish->GetGameObject()->GetComponentInChildren<eng::Camera>();
  ASSERT_TRUE(camera && varnish->woodenModel);
  EXPECT_EQ(DrawnOutsideView(*camera, *varnish->woodenModel->GetGameObject()), "")
      << "the piece is in the picture";
  // The gun keeps its offset from the finger: a few strokes down park it at its lowest first.
  for (int i = 0; i < 3; ++i) {
    Down(At(0.55f, 0.75f));
    MoveOver(pointer_, At(0.55f, 0.25f), 10);
    Up();
  }
  Down(At(0.55f, 0.22f));
  for (int s = 0; s < 120 && !Run()->isGameOver; ++s) {
    const int row = s % 30 < 15 ? s % 15 : 14 - s % 15;  // down the rows, then back up
    const float y = 0.22f + 0.56f * static_cast<float>(row) / 14.0f;
    MoveOver(pointer_, At(0.3f, y), 2);
    for (int k = 1; k <= 10 && !Run()->isGameOver; ++k) MoveOver(pointer_, At(0.3f + 0.065f * k, y), 5);
  }
  Up();
  EXPECT_TRUE(Run()->isGameOver) << "painted to " << varnish->progressBar;
}

// ---------------------------------------------------------------- a level

std::string WoodShopPlay::PlayLevel(bool askToLeaveFirst) {
  EXPECT_TRUE(player.WaitUntil([&] { return Run() && player.Shown(kWoodHud); }, 10.0));
  if (!Run()) return "";
  const Level level = Host()->level;
  const std::string name = ShotName(level.uniqueID);
  player.Wait(0.5);  // the fade has cleared
  for (std::size_t step = 0; step < level.activityList.size(); ++step) {
    SCOPED_TRACE(level.uniqueID + " step " + std::to_string(step));
    EXPECT_EQ(Host()->activity.uniqueID, level.activityList[step].uniqueID);
    const GameType kind = Run()->gameType();
    player.Shoot("wood-" + name + "-" + KindName(kind) + "-start");
    switch (kind) {
      case GameType::Saw:
        PlaySaw(askToLeaveFirst && step == 0);
        break;
      case GameType::JigSaw:
        PlayJigSaw();
        break;
      case GameType::Lathe:
        PlayLathe();
        break;
      case GameType::Screwin:
        PlayScrewin();
        break;
      case GameType::Varnish:
        PlayVarnish();
        break;
    }
    if (HasFailure()) return name;
    const bool last = step + 1 == level.activityList.size();
    EXPECT_TRUE(player.WaitUntil([&] { return player.Shown(last ? kComplete : kNextButton); }, 5.0));
    player.Wait(0.4);
    player.Shoot("wood-" + name + "-" + KindName(kind) + "-end");
    if (last) break;
    // The celebration of a step ends with it.
    EXPECT_TRUE(player.Tap(kNextButton));
    player.Frames(2);
    for (const eng::Ref<eng::GameObject>* burst :
         {&Host()->confi, &Host()->varnishConfi, &Host()->lastConfi}) {
      const eng::GameObject* o = burst->Get();
      const bool lingering =
          o && o->ActiveInHierarchy() && o->GetComponent<eng::ParticleSystem>()->ParticleCount() > 0;
      EXPECT_FALSE(lingering) << (o ? o->GetName() : "") << " drifts into the next step";
    }
  }
  player.Wait(0.5);
  player.Shoot("wood-" + name + "-complete");
  return name;
}

void WoodShopPlay::ClaimByAd() {
  ASSERT_TRUE(player.Tap(kClaimByAd));
  // Watched to its end, then closed with its close button.
  player.Wait(6.0);
  const eng::AdOverlayView::Layout layout = eng::AdOverlayView::ComputeLayout(window_);
  const glm::vec2 close = layout.closeButton.min + 0.5f * layout.closeButton.size;
  player.TapAt({close.x, static_cast<float>(window_.y) - close.y});
  ASSERT_TRUE(player.WaitUntil([&] { return !GameAbstractHandler::instance; }, 10.0)) << "back in the house";
}

void WoodShopPlay::ExpectPieceInHouse(const Level& level, const std::string& when) {
  SCOPED_TRACE(level.uniqueID + " " + when);
  WoodShopInHouse* wood = Wood();
  ASSERT_NE(wood, nullptr);
  const std::string kind = level.activityList.back().uniqueID;
  const WoodObjPlacementsData::WoodObjData* record = nullptr;
  // Kept once the house is back (after the advertisement has handed the game back), then dropped
  // into its slot.
  ASSERT_TRUE(player.WaitUntil(
      [&] {
        record = nullptr;
        if (!wood->woodObjPlacementsManager) return false;
        for (const auto& r : wood->woodObjPlacementsManager->woodObjDatas)
          if (r.uniqueID == kind) record = &r;
        return record && !wood->IsPlacing();
      },
      20.0))
      << "the piece is kept and placed";
  eng::GameObject* piece = record->viewObject.Get();
  ASSERT_TRUE(piece && piece->ActiveInHierarchy());
  // Drawn by the house camera, whole, where the player looks at the house.
  eng::Camera* drawing = player.CameraDrawing(piece);
  ASSERT_NE(drawing, nullptr) << "no camera draws the piece";
  EXPECT_EQ(DrawnOutsideView(*drawing, *piece), "");
  // Nothing of the house stands between the camera and the piece.
  const std::optional<glm::vec2> at = player.WorldPoint(piece);
  ASSERT_TRUE(at);
  EXPECT_EQ(player.UiAt(*at), nullptr) << "the piece lies under " << player.TopAt(*at);
  eng::GameObject* hit = player.WorldAt(*at);
  // (A tap volume, drawn by nothing, hides nothing.)
  EXPECT_TRUE(hit == nullptr || hit == piece || hit->GetTransform()->IsChildOf(piece->GetTransform()) ||
              !hit->GetComponent<eng::MeshRenderer>())
      << "the piece is hidden behind " << player.TopAt(*at);
  // Its finish: the paint's colour shown as it is, or the varnished look.
  const glm::vec4 finish = level.isDefaltTexture ? WoodObjPlacementsData::WoodTone()
                                                 : glm::vec4(level.varnishColor.r, level.varnishColor.g,
                                                             level.varnishColor.b, level.varnishColor.a);
  // What is drawn: the frame with the piece and without it differ where it stands, and a painted
  // piece shows its paint there.
  const DrawnLook look = LookOf(*drawing, *piece);
  EXPECT_GT(look.pixels, 40) << "the piece is hidden: drawing it changes " << look.pixels << " pixels";
  if (!level.isDefaltTexture) {
    const glm::vec3 paint(level.varnishColor.r, level.varnishColor.g, level.varnishColor.b);
    EXPECT_GT(glm::dot(glm::normalize(look.mean), glm::normalize(paint)), 0.97f)
        << "drawn in (" << look.mean.r << ", " << look.mean.g << ", " << look.mean.b << "), not in its paint";
  }
  const auto parts =
      piece->GetComponent<FurnitureItem>()->woodenParents->GetComponentsInChildren<addColor1>();
  ASSERT_FALSE(parts.empty());
  for (addColor1* part : parts) {
    const std::vector<glm::vec4> colours = part->GetComponent<eng::MeshFilter>()->GetMesh()->GetColors();
    ASSERT_FALSE(colours.empty());
    EXPECT_NEAR(glm::distance(colours.front(), finish), 0.0f, 1e-3f) << part->GetName();
    const std::string shader =
        part->GetComponent<eng::MeshRenderer>()->GetSharedMaterial()->GetShader()->GetName();
    EXPECT_EQ(shader, level.isDefaltTexture ? eng::ShaderName::kVertexColorBlend : eng::ShaderName::kLit)
        << part->GetName();
  }
}

WoodShopPlay::DrawnLook WoodShopPlay::LookOf(const eng::Camera& camera, eng::GameObject& object) {
  std::vector<eng::MeshRenderer*> renderers = object.GetComponentsInChildren<eng::MeshRenderer>();
  glm::vec2 low(1e9f), high(-1e9f);
  for (const eng::MeshRenderer* r : renderers) {
    const eng::Bounds b = r->GetBounds();
    for (int k = 0; k < 8; ++k) {
      const glm::vec3 corner((k & 1) ? b.GetMax().x : b.GetMin().x, (k & 2) ? b.GetMax().y : b.GetMin().y,
                             (k & 4) ? b.GetMax().z : b.GetMin().z);
      const glm::vec2 p = Pixel(camera, corner);
      low = glm::min(low, p);
      high = glm::max(high, p);
    }
  }
  const eng::ImageRgba shown = player.Backend().CaptureFrame(player.Engine());
  for (eng::MeshRenderer* r : renderers) r->SetEnabled(false);
  const eng::ImageRgba hidden = player.Backend().CaptureFrame(player.Engine());
  for (eng::MeshRenderer* r : renderers) r->SetEnabled(true);
  DrawnLook look;
  glm::vec3 sum(0.0f);
  for (int y = static_cast<int>(low.y); y <= static_cast<int>(high.y); ++y)
    for (int x = static_cast<int>(low.x); x <= static_cast<int>(high.x); ++x) {
      const eng::ColorRgba8 a = shown.Pixel(x, y), b = hidden.Pixel(x, y);
      if (a == b) continue;
      ++look.pixels;
      sum += glm::vec3(a.r, a.g, a.b) / 255.0f;
    }
  if (look.pixels > 0) look.mean = sum / static_cast<float>(look.pixels);
  return look;
}

// ---------------------------------------------------------------- the play-through

TEST_F(WoodShopPlay, EveryLevelIsCraftedThroughThePointerAndItsPieceStandsFinishedInTheHouse) {
  // A returning player: the first-run tutorial is over, so the bottom bar's launch buttons are live.
  {
    auto store = eng::SqlitePrefsStore::OpenFile(player.DataDir() / "prefs.db");
    ASSERT_TRUE(store);
    store->SetInt(TutorialManager::kIsTutorialFinishedKey, 1);
    store->SetInt(GameplayScreen::kChoresTutorialKey, 1);
  }
  ASSERT_TRUE(player.StartGame());
  player.Wait(1.5);
  const std::vector<Level> levels = LevelDataObject::Shared().levelData.levels;
  ASSERT_FALSE(levels.empty());

  std::vector<Level> played;
  for (std::size_t visit = 0; visit < levels.size(); ++visit) {
    SCOPED_TRACE("visit " + std::to_string(visit));
    ASSERT_TRUE(player.WaitUntil([&] { return player.Shown(kWoodButton); }, 5.0));
    ASSERT_TRUE(player.Tap(kWoodButton));
    const std::string name = PlayLevel(/*askToLeaveFirst=*/visit == 0);
    ASSERT_FALSE(HasFailure());
    played.push_back(Host()->level);
    ClaimByAd();
    ASSERT_FALSE(HasFailure());
    ExpectPieceInHouse(played.back(), "placed");
    player.Shoot("wood-" + name + "-house");
    // The launch button's cool-down passes.
    player.AdvanceClock(200.0);
    player.Wait(1.5);
  }
  // Every level was offered once, and none is left.
  std::vector<std::string> ids;
  for (const Level& l : played) ids.push_back(l.uniqueID);
  std::sort(ids.begin(), ids.end());
  EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end());
  EXPECT_EQ(ids.size(), levels.size());
  EXPECT_FALSE(LevelDataObject::Shared().IsAnyLevel());

  ASSERT_TRUE(player.RestartAfter(60.0));
  player.Wait(2.0);
  // Whatever greets a returning player is answered first.
  if (eng::GameObject* collect = player.FindText("COLLECT"); collect && player.Shown(collect)) {
    EXPECT_TRUE(player.Tap(collect));
    player.Wait(2.0);
  }
  for (const Level& level : played) ExpectPieceInHouse(level, "after a restart");
  player.Shoot("wood-house-after-restart");
}

}  // namespace
