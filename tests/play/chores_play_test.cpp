// The twelve chores as a player meets them: launched from the HUD's chores button, played with the
// pointer on what each chore draws (3D objects projected through the camera that draws them), the
// reward claimed, back in the house, and the cool-down shown and kept.
#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "chores/breakfast/breakfast_manager.h"
#include "chores/breakfast/breakfast_system.h"
#include "chores/bulb/bulb_motion_script.h"
#include "chores/bulb/change_bulb_game.h"
#include "chores/button/chores_button.h"
#include "chores/carpet/carpet_system.h"
#include "chores/carwash/car_wash_system.h"
#include "chores/fridge/fridge_system.h"
#include "chores/host/chores_game_handler.h"
#include "chores/ironing/ironing_system.h"
#include "chores/pairs/sock_controller.h"
#include "chores/pairs/sock_game_manager.h"
#include "chores/sandwich/drag_object.h"
#include "chores/sandwich/sandwich_manager.h"
#include "chores/shoepolish/shoe_polish_system.h"
#include "chores/sofa/sofa_clean_system.h"
#include "chores/vegchop/veg_chop_manager.h"
#include "chores/washroom/washroom_system.h"
#include "core/data/data_manager.h"
#include "core/data/game_data.h"
#include "core/game/game_manager.h"
#include "platform/backends/desktop_backend.h"
#include "platform/physics/collider.h"
#include "platform/render/bounds.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/particle_system.h"
#include "platform/render/renderer.h"
#include "platform/scene/destroy.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "tests/support/play/play_through.h"
#include "ui/hud/cooling_down_popup.h"
#include "ui/hud/gameplay_screen.h"
#include "ui/tutorial/tutorial_manager.h"
#include "woodshop/button/wood_shop_button.h"
#include "woodshop/screens/my_gameplay_screen.h"

namespace {

namespace fs = std::filesystem;

// ---------------------------------------------------------------- what is drawn where

bool Within(const eng::GameObject* o, const eng::GameObject* root) {
  for (; o; o = o->GetParent())
    if (o == root) return true;
  return false;
}

std::string NameOf(ChoresGameType type) {
  std::string name(ChoresGameTypeName(type));
  name = name.substr(name.find('_') + 1);
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return name;
}

// A chore in play: the pointer on what the chore draws, through the camera that draws it.
class ChoreHand {
 public:
  ChoreHand(play::Player& player, ChoresGameHandler& host) : p_(player), host_(host) {}

  bool Done() const { return host_.isLevelCompleted; }

  glm::vec2 WindowSize() const { return p_.Backend().WindowSize(); }

  // The window pixel of a world point through a camera (y from the top).
  glm::vec2 Win(const eng::Camera& cam, const glm::vec3& world) const {
    const glm::vec3 s = cam.WorldToScreenPoint(world);
    const glm::vec2 drawable = p_.Backend().ScreenSize();
    const glm::vec2 window = WindowSize();
    return {s.x * window.x / drawable.x, (drawable.y - s.y) * window.y / drawable.y};
  }

  // The camera a chore's object is seen through: the last one drawn that sees its layer. It clears the
  // whole screen, so what lies outside its view is off the screen, whatever the cameras under it show.
  static eng::Camera* ChoreCamera(const eng::GameObject* o) {
    const std::vector<eng::Camera*> cameras = eng::Camera::AllCameras();  // in drawing order
    for (auto it = cameras.rbegin(); it != cameras.rend(); ++it)
      if (o && (*it)->SeesLayer(o->GetLayer())) return *it;
    return nullptr;
  }

  // The chore's work is framed: the object the step asks for is drawn whole inside the window.
  bool Framed(eng::GameObject* target, const char* step) {
    eng::Camera* cam = ChoreCamera(target);
    if (cam && p_.CameraDrawing(target) != cam) cam = nullptr;
    if (!cam) {
      ADD_FAILURE() << step << ": no camera shows " << (target ? target->GetName() : "nothing")
                    << " on screen";
      return false;
    }
    const auto box = Box(target, false);
    const glm::vec2 size = WindowSize();
    if (box && (box->first.x < -1.0f || box->first.y < -1.0f || box->second.x > size.x + 1.0f ||
                box->second.y > size.y + 1.0f)) {
      ADD_FAILURE() << step << ": " << target->GetName() << " runs off the screen, drawn from ("
                    << box->first.x << ", " << box->first.y << ") to (" << box->second.x << ", "
                    << box->second.y << ")";
      p_.Shoot("chore-off-screen");
      return false;
    }
    return true;
  }

  // The window rectangle (min, max) of an object's drawn bounds through the camera that draws it,
  // cut to the window unless `cut` is false; empty when it is not drawn.
  std::optional<std::pair<glm::vec2, glm::vec2>> Box(eng::GameObject* o, bool cut = true) const {
    eng::Camera* cam = ChoreCamera(o);
    if (!cam) return std::nullopt;
    // Everything the object draws, its parts included: the meshes' vertices where it has meshes, else
    // the corners of their bounds.
    glm::vec2 lo(1e9f), hi(-1e9f);
    auto add = [&](const glm::vec3& world) {
      const glm::vec2 w = Win(*cam, world);
      lo = glm::min(lo, w);
      hi = glm::max(hi, w);
    };
    for (eng::Renderer* r : o->GetComponentsInChildren<eng::Renderer>()) {
      if (!r->IsEnabled()) continue;
      auto* mf = r->GetGameObject()->GetComponent<eng::MeshFilter>();
      if (mf && mf->GetSharedMesh()) {
        const glm::mat4 m = r->GetTransform()->GetLocalToWorldMatrix();
        for (const glm::vec3& v : mf->GetSharedMesh()->GetVertices()) add(glm::vec3(m * glm::vec4(v, 1.0f)));
        continue;
      }
      const eng::Bounds b = r->GetBounds();
      for (int i = 0; i < 8; ++i)
        add({i & 1 ? b.GetMax().x : b.GetMin().x, i & 2 ? b.GetMax().y : b.GetMin().y,
             i & 4 ? b.GetMax().z : b.GetMin().z});
    }
    if (lo.x > hi.x) return std::nullopt;
    if (!cut) return std::make_pair(lo, hi);
    const glm::vec2 size = WindowSize();
    lo = glm::clamp(lo, glm::vec2(1.0f), size - 2.0f);
    hi = glm::clamp(hi, glm::vec2(1.0f), size - 2.0f);
    if (hi.x - lo.x < 2.0f || hi.y - lo.y < 2.0f) return std::nullopt;
    return std::make_pair(lo, hi);
  }

  // A pixel where a press reaches `target`, no UI lies over it and the world object hit is the target
  // or lies under it: its projected centre when that is so, else the first such pixel of a grid over
  // its drawn box.
  std::optional<glm::vec2> PressPoint(eng::GameObject* target) const {
    auto reaches = [&](glm::vec2 at) { return !p_.UiAt(at) && Within(p_.WorldAt(at), target); };
    if (std::optional<glm::vec2> c = p_.WorldPoint(target); c && reaches(*c)) return c;
    const auto box = Box(target);
    if (!box) return std::nullopt;
    for (int gy = 1; gy < 16; ++gy) {
      for (int gx = 1; gx < 16; ++gx) {
        const glm::vec2 at = box->first + (box->second - box->first) * glm::vec2(gx / 16.0f, gy / 16.0f);
        if (reaches(at)) return at;
      }
    }
    return std::nullopt;
  }

  // Presses on a 3D object where it is drawn; fails (naming what lies there) when the press would reach
  // something else.
  // `twin`: another object the press may take instead, as a player cannot tell it from the target.
  bool PressOn(eng::GameObject* target, const char* step, eng::GameObject* twin = nullptr) {
    if (!Framed(target, step)) return false;
    const std::optional<glm::vec2> at = PressPoint(target);
    if (!at) {
      const std::optional<glm::vec2> c = p_.WorldPoint(target);
      ADD_FAILURE() << step << ": a press on " << target->GetName() << " reaches "
                    << (c ? p_.TopAt(*c) : std::string("nothing")) << " at " << (c ? c->x : -1) << ","
                    << (c ? c->y : -1) << " world " << target->GetTransform()->GetPosition().x << ","
                    << target->GetTransform()->GetPosition().z << " active " << target->ActiveInHierarchy();
      p_.Shoot("chore-missed-press");
      return false;
    }
    Down(*at);
    eng::EventSystem* events = eng::EventSystem::Current();
    eng::GameObject* taken = events ? events->GetWorldPressTarget() : nullptr;
    if (!Within(taken, target) && !(twin && Within(taken, twin))) {
      ADD_FAILURE() << step << ": the press meant for " << target->GetName() << " took "
                    << (events && events->GetWorldPressTarget() ? events->GetWorldPressTarget()->GetName()
                                                                : "nothing");
      Up();
      return false;
    }
    return true;
  }

  // Puts the finger on an object that a chore follows by the raw pointer (it has no collider to hit):
  // where it is drawn, with no UI over it.
  bool TouchOn(eng::GameObject* target, const char* step) {
    if (!Framed(target, step)) return false;
    const std::optional<glm::vec2> at = p_.WorldPoint(target);
    if (!at || p_.UiAt(*at)) {
      ADD_FAILURE() << step << ": " << target->GetName() << " lies under "
                    << (at ? p_.TopAt(*at) : "nothing");
      return false;
    }
    Down(*at);
    return true;
  }

  bool TapOn(eng::GameObject* target, const char* step) {
    if (!PressOn(target, step)) return false;
    p_.Frames(2);
    Up();
    return true;
  }

  void Down(glm::vec2 at) {
    at_ = at;
    p_.PointerDown(at);
    p_.Frames(1);
  }
  void Hold(glm::vec2 at) {
    at_ = at;
    p_.PointerMove(at);
    p_.Frames(1);
  }
  void Up() {
    p_.PointerUp(at_);
    p_.Frames(1);
  }
  // Leads the held pointer to `to` in steps of at most `step` pixels a frame.
  void MoveTo(glm::vec2 to, float step = 12.0f) {
    const int n = std::max(1, static_cast<int>(std::ceil(glm::distance(at_, to) / step)));
    const glm::vec2 from = at_;
    for (int i = 1; i <= n; ++i) Hold(from + (to - from) * (static_cast<float>(i) / static_cast<float>(n)));
  }

  // Rubs back and forth over what `surface` draws, row by row, while the pointer stays down. The
  // touch ray of the rubbing chores sits a little above the finger, so the rows reach a little below
  // the surface too.
  void Rub(eng::GameObject* surface, float rowGap = 14.0f) {
    if (!Framed(surface, "the surface to rub")) return;
    const auto box = Box(surface);
    if (!box) {
      ADD_FAILURE() << surface->GetName() << " is not drawn";
      return;
    }
    const glm::vec2 lo = box->first;
    const glm::vec2 hi = glm::min(box->second + glm::vec2(0.0f, 0.03f * WindowSize().y), WindowSize() - 2.0f);
    Down({lo.x, lo.y});
    bool right = true;
    for (float y = lo.y; y <= hi.y && !Done(); y += rowGap, right = !right) {
      MoveTo({right ? lo.x : hi.x, y});
      MoveTo({right ? hi.x : lo.x, y});
    }
    Up();
  }

  // Leads `mover` (a brush or an iron that follows the finger) over the rows of `area`'s drawn bounds
  // in the mover's own plane, pressing on the mover first.
  void Lead(eng::GameObject* mover, eng::GameObject* area, int keptAxis, int rows, const char* step) {
    if (!Framed(area, "the area to cover") || !TouchOn(mover, step)) return;
    auto* r = area->GetComponent<eng::Renderer>();
    const eng::Bounds b = r->GetBounds();
    const int across = keptAxis == 1 ? 2 : 1;  // the carpet is brushed in x and z, the cloth in x and y
    for (int row = 0; row <= rows && !Done(); ++row) {
      for (int end = 0; end < 2 && !Done(); ++end) {
        glm::vec3 target = mover->GetTransform()->GetPosition();
        const float f = static_cast<float>(row) / static_cast<float>(rows);
        target[across] = b.GetMin()[across] + 0.05f + (b.GetMax()[across] - b.GetMin()[across] - 0.1f) * f;
        const bool toMax = (row % 2 == 0) == (end == 1);
        target.x = toMax ? b.GetMax().x - 0.05f : b.GetMin().x + 0.05f;
        for (int frame = 0; frame < 120 && !Done(); ++frame) {
          if (glm::distance(mover->GetTransform()->GetPosition(), target) < 0.03f) break;
          eng::Camera* cam = ChoreCamera(area);
          if (!cam) break;
          Hold(Win(*cam, target));
        }
      }
    }
    Up();
  }

  play::Player& p_;
  ChoresGameHandler& host_;
  glm::vec2 at_{0.0f};
};

// ---------------------------------------------------------------- the twelve chores

using Script = std::function<void(ChoreHand&, ChoreAbstractClass&)>;

void PlayBulb(ChoreHand& hand, ChoreAbstractClass& chore) {
  auto& g = dynamic_cast<ChangeBulbGame&>(chore);
  const glm::vec2 size = hand.WindowSize();
  const float y = 0.55f * size.y;
  // The old bulb turns out with strokes to the left, the new one in with strokes to the right.
  for (int component = 0; component < 2; ++component) {
    eng::GameObject* bulb = component == 0 ? g.g_OldBulb.Get() : g.g_NewBulb.Get();
    // Each bulb's step begins once it has slid into place.
    hand.p_.WaitUntil(
        [&] { return g.CurrentGameComponent == component && bulb->GetComponent<BulbMotionScript>(); }, 5.0);
    if (!hand.Framed(bulb, component == 0 ? "the old bulb" : "the new bulb")) return;
    for (int i = 0; i < 20 && g.CurrentGameComponent == component; ++i) {
      const float from = component == 0 ? size.x - 20.0f : 20.0f;
      hand.Down({from, y});
      hand.MoveTo({size.x - from, y}, 40.0f);
      hand.Up();
      hand.p_.Wait(0.1);
    }
  }
  // Then the pull-wire, tapped where it is drawn.
  hand.p_.Wait(1.0);
  hand.TapOn(g.g_Wire.Get(), "the pull-wire");
}

void PlayPairs(ChoreHand& hand, ChoreAbstractClass&) {
  SockGameManager* game = SockGameManager::Instance.Get();
  ASSERT_NE(game, nullptr);
  hand.p_.Wait(0.6);
  // The two items of a pair look alike: a press on one may take the other where they overlap.
  auto dropInCircle = [&](SockController* item, SockController* mate) {
    if (!hand.PressOn(item->GetGameObject(), "an item of a pair", mate ? mate->GetGameObject() : nullptr))
      return false;
    eng::Camera* cam = ChoreHand::ChoreCamera(game->circle->GetGameObject());
    if (!cam) {
      ADD_FAILURE() << "the circle is not drawn";
      return false;
    }
    hand.MoveTo(hand.Win(*cam, game->circle->GetPosition()), 10.0f);
    hand.Up();
    return true;
  };
  for (int pair = 0; pair < 12 && !hand.Done(); ++pair) {
    // The guided pair first; then any pair still on the floor.
    // The last match's confetti is over before the next pair is picked up.
    EXPECT_EQ(game->confetii ? game->confetii->ParticleCount() : 0, 0)
        << "confetti lingers into pair " << pair;
    // A player picks a pair whose items lie clear of the others where possible.
    const std::vector<SockController*> items =
        hand.host_.game->GetGameObject()->GetComponentsInChildren<SockController>();
    auto clear = [&](SockController* s) {
      const eng::Bounds b = s->GetComponent<eng::Collider>()->GetBounds();
      for (SockController* o : items) {
        if (o == s || o->GetTransform()->GetPosition().z > -0.5f) continue;
        const eng::Bounds ob = o->GetComponent<eng::Collider>()->GetBounds();
        if (b.GetMin().x < ob.GetMax().x && ob.GetMin().x < b.GetMax().x && b.GetMin().z < ob.GetMax().z &&
            ob.GetMin().z < b.GetMax().z)
          return false;
      }
      return true;
    };
    SockController* first = game->IsTutorial ? game->ts1.Get() : nullptr;
    for (int pass = 0; pass < 2 && !first; ++pass) {
      for (SockController* s : items) {
        SockController* mate = s->target.Get();
        if (!mate || !mate->GetGameObject()->ActiveInHierarchy() || !hand.PressPoint(s->GetGameObject()))
          continue;
        if (pass == 0 && !(clear(s) && clear(mate))) continue;
        first = s;
        break;
      }
    }
    if (!first) {
      std::string seen;
      for (SockController* s : hand.host_.game->GetGameObject()->GetComponentsInChildren<SockController>()) {
        const auto c = hand.p_.WorldPoint(s->GetGameObject());
        seen += s->GetGameObject()->GetName() +
                (c ? " at " + std::to_string(c->x) + "," + std::to_string(c->y) + " top " + hand.p_.TopAt(*c)
                   : " not drawn") +
                "; ";
      }
      ADD_FAILURE() << "no pair left to match (tutorial " << game->IsTutorial << "): " << seen;
      break;
    }
    SockController* second = first == game->ts1.Get() ? game->ts2.Get() : first->target.Get();
    if (!dropInCircle(first, second)) return;
    hand.p_.Wait(0.6);
    // The one left on the floor goes in next.
    SockController* waiting = game->sock1.Get();
    SockController* left = waiting == second ? first : second;
    if (!left || !dropInCircle(left, nullptr)) return;
    hand.p_.Wait(3.2);
  }
}

void PlaySandwich(ChoreHand& hand, ChoreAbstractClass& chore) {
  auto& g = dynamic_cast<SandwichManager&>(chore);
  for (int n = 0; n < 12 && !g.isGameover; ++n) {
    // The ingredient the order asks for, where it lies on the table (a used one leaves a copy there).
    DragObject* part = nullptr;
    for (DragObject* d : g.GetGameObject()->GetComponentsInChildren<DragObject>()) {
      if (d->myID != g.currentID()) continue;
      if (glm::distance(d->GetTransform()->GetPosition(), d->startPos) > 1e-3f) continue;
      if (!part || hand.PressPoint(d->GetGameObject())) part = d;
    }
    ASSERT_NE(part, nullptr);
    if (!hand.PressOn(part->GetGameObject(), "the next ingredient")) return;
    // Carried at its screen depth: over the stack at the height that has that depth.
    eng::Camera* cam = ChoreHand::ChoreCamera(g.downBread.Get());
    ASSERT_NE(cam, nullptr);
    const glm::vec3 stack = g.downBread->GetTransform()->GetPosition();
    const float depth = cam->WorldToScreenPoint(part->GetTransform()->GetPosition()).z;
    const float d0 = cam->WorldToScreenPoint({stack.x, 0.0f, stack.z}).z;
    const float d1 = cam->WorldToScreenPoint({stack.x, 1.0f, stack.z}).z;
    hand.MoveTo(hand.Win(*cam, {stack.x, (depth - d0) / (d1 - d0), stack.z}), 10.0f);
    hand.Up();
    hand.p_.Wait(0.3);
  }
}

void PlayFridge(ChoreHand& hand, ChoreAbstractClass& chore) {
  auto& g = dynamic_cast<FridgeSystem&>(chore);
  for (int pass = 0; pass < 3 && !hand.Done(); ++pass) hand.Rub(g.mf->GetGameObject());
}

void PlayWashroom(ChoreHand& hand, ChoreAbstractClass& chore) {
  auto& g = dynamic_cast<WashroomSystem&>(chore);
  for (int pass = 0; pass < 3 && !hand.Done(); ++pass) hand.Rub(g.MeshF->GetGameObject());
}

void PlayCarWash(ChoreHand& hand, ChoreAbstractClass& chore) {
  auto& g = dynamic_cast<CarWashSystem&>(chore);
  // The car turns on its stand: rub it again and again as it comes round.
  for (int pass = 0; pass < 12 && !hand.Done(); ++pass) hand.Rub(g.car->GetGameObject(), 18.0f);
}

void PlayShoe(ChoreHand& hand, ChoreAbstractClass& chore) {
  auto& g = dynamic_cast<ShoePolishSystem&>(chore);
  for (int pass = 0; pass < 40 && !hand.Done(); ++pass) {
    // The shoe on the stand in view; after the swap the other one.
    eng::GameObject* shoe = g.IsSwitchedShoe ? g.ShoeR->GetGameObject() : g.ShoeL->GetGameObject();
    if (!hand.Box(shoe)) {
      hand.p_.Wait(0.5);
      continue;
    }
    hand.Rub(shoe, 12.0f);
  }
}

void PlaySofa(ChoreHand& hand, ChoreAbstractClass& chore) {
  auto& g = dynamic_cast<SofaCleanSystem&>(chore);
  hand.p_.Wait(0.5);
  eng::GameObject* sofa = g.SofaMeshF->GetGameObject();
  // The vacuum up and down the front of the turning sofa, then each hair as it comes round.
  for (int pass = 0; pass < 6 && !hand.Done(); ++pass) hand.Rub(sofa, 10.0f);
  for (int frame = 0; frame < 1500 && !hand.Done(); ++frame) {
    eng::GameObject* next = nullptr;
    for (int i = 1; i <= 5 && !next; ++i) {
      eng::GameObject* hair = eng::GameObject::Find("Hair" + std::to_string(i));
      if (hair && hair->ActiveInHierarchy() && hair->GetTransform()->GetPosition().z < -0.7f) next = hair;
    }
    if (!next) {
      hand.p_.Frames(1);
      continue;
    }
    eng::Camera* cam = ChoreHand::ChoreCamera(sofa);
    if (!cam || !hand.Framed(next, "a hair at the front")) break;
    const glm::vec2 at = hand.Win(*cam, next->GetTransform()->GetPosition());
    hand.Down(at);
    hand.Hold(at);
    hand.Up();
  }
}

void PlayIroning(ChoreHand& hand, ChoreAbstractClass& chore) {
  auto& g = dynamic_cast<IroningSystem&>(chore);
  hand.p_.Wait(2.5);  // the start view zooms in and shows the iron
  for (int pass = 0; pass < 3 && !hand.Done(); ++pass)
    hand.Lead(g.quad->GetGameObject(), g.cloth->GetGameObject(), 2, 10, "the iron");
}

void PlayCarpet(ChoreHand& hand, ChoreAbstractClass& chore) {
  auto& g = dynamic_cast<CarpetSystem&>(chore);
  hand.p_.Wait(2.5);
  for (int pass = 0; pass < 3 && !hand.Done(); ++pass)
    hand.Lead(g.quad->GetGameObject(), g.carpet->GetGameObject(), 1, 10, "the brush");
}

void PlayVegChop(ChoreHand& hand, ChoreAbstractClass& chore) {
  auto& g = dynamic_cast<VegChopManager&>(chore);
  const glm::vec2 size = hand.WindowSize();
  // Strokes down the screen push the vegetable under the knife.
  for (int stroke = 0; stroke < 12 && !g.isGameover; ++stroke) {
    eng::GameObject* veg = g.veg->GetGameObject();
    if (!hand.Framed(veg, "the vegetable")) return;
    hand.Down({0.5f * size.x, 0.15f * size.y});
    for (int i = 0; i < 280 && !g.isGameover; ++i) hand.Hold({0.5f * size.x, 0.15f * size.y + 2.5f * i});
    hand.Up();
  }
}

void PlayBreakfast(ChoreHand& hand, ChoreAbstractClass& chore) {
  auto& g = dynamic_cast<BreakfastSystem&>(chore);
  if (!hand.Framed(g.manager->box->GetGameObject(), "the pourer")) return;
  // Held down, the pourer pours into the bowl.
  const glm::vec2 size = hand.WindowSize();
  hand.Down({0.5f * size.x, 0.48f * size.y});
  for (int i = 0; i < 30 * 40 && !hand.Done(); ++i) hand.Hold({0.5f * size.x, 0.48f * size.y});
  hand.Up();
}

struct Chore {
  ChoresGameType type;
  Script play;
};

const std::array<Chore, 12>& Chores() {
  static const std::array<Chore, 12> chores{{
      {ChoresGameType::Chore_ChangeBulb, PlayBulb},
      {ChoresGameType::Chore_MatchSocks, PlayPairs},
      {ChoresGameType::Chore_Sandwich, PlaySandwich},
      {ChoresGameType::Chore_Refrigerator, PlayFridge},
      {ChoresGameType::Chore_Washroom, PlayWashroom},
      {ChoresGameType::Chore_CarWash, PlayCarWash},
      {ChoresGameType::Chore_Shoe, PlayShoe},
      {ChoresGameType::Chore_Sofa, PlaySofa},
      {ChoresGameType::Chore_Ironing, PlayIroning},
      {ChoresGameType::Chore_Carpet, PlayCarpet},
      {ChoresGameType::Chore_VegetableChop, PlayVegChop},
      {ChoresGameType::Chore_BreakfastMilk, PlayBreakfast},
  }};
  return chores;
}

// ---------------------------------------------------------------- the house side

fs::path FreshFolder() {
  std::random_device rd;
  const fs::path dir =
      fs::temp_directory_path() / ("dw-chores-play-" + std::to_string(rd()) + std::to_string(rd()));
  fs::create_directories(dir);
  return dir;
}

class ChoresPlay : public ::testing::Test {
 protected:
  static constexpr double kStartSeconds = 600.0;

  void SetUp() override {
    // The chores come in the configured order, all twelve, with the usual three-minute cool-down.
    dataDir = FreshFolder();
    std::string order;
    for (const Chore& c : Chores())
      order += (order.empty() ? "\"" : ",\"") + std::string(ChoresGameTypeName(c.type)) + "\"";
    std::ofstream(dataDir / "remote_config_values.json")
        << "{\"mini_games_config\": {\"enable\": true, \"rewardValueInSec\": 20, \"adMul\": 10, "
           "\"timeGapFrequencyInSec\": 180, \"progressRequiredToCompleteLevel\": 0.9, "
           "\"tutorialActivateAfterClick\": 25, \"choresGameOrder\": ["
        << order << "]}}";
    play::PlayOptions options;
    options.dataDir = dataDir;
    player = std::make_unique<play::Player>(options);
    // Loading waits on a worker thread's answer; a busy machine may let many quick frames pass first.
    ASSERT_TRUE(player->StartGame(kStartSeconds));
    // A player past the first-run tutorial who has met the chores button.
    DataManager::SetInt(TutorialManager::kIsTutorialFinishedKey, 1);
    DataManager::SetBool(GameplayScreen::kChoresTutorialKey, true);
    ASSERT_TRUE(player->RestartAfter(2.0, kStartSeconds));
    player->Wait(1.0);
    // The start-up may have counted as time away.
    if (player->Shown("ScreensCanvas/WellcomeScreen(Clone)")) {
      ASSERT_TRUE(player->Tap("ScreensCanvas/WellcomeScreen(Clone)/Body/Collect"));
      player->Wait(1.0);
    }
  }

  void TearDown() override {
    player.reset();
    std::error_code ec;
    fs::remove_all(dataDir, ec);
  }

  ChoresButton* Button() const {
    eng::GameObject* hud = player->Find("HudCanvas");
    if (!hud) return nullptr;
    for (ChoresButton* b : hud->GetComponentsInChildren<ChoresButton>(true))
      if (!dynamic_cast<WoodShopButton*>(b)) return b;
    return nullptr;
  }
  WoodShopButton* WoodButton() const {
    eng::GameObject* hud = player->Find("HudCanvas");
    return hud ? hud->GetComponentInChildren<WoodShopButton>(true) : nullptr;
  }

  bool InHouse() const {
    return !ChoresGameHandler::Live() && player->Shown("HudCanvas/GameplayScreen") && Button() &&
           player->Shown(Button()->GetGameObject());
  }

  // Taps the chores button and plays until the chore is on screen; the chore host, or null.
  ChoresGameHandler* Launch() {
    ChoresButton* button = Button();
    if (!button || !player->Tap(button->GetGameObject())) return nullptr;
    ChoresGameHandler* host = nullptr;
    if (!player->WaitUntil([&] { return (host = ChoresGameHandler::Live()) && host->game; }, 5.0))
      return nullptr;
    player->Wait(0.6);  // the fades
    return host;
  }

  // Right after a chore's return, the wood shop: it keeps the house busy (no welcome-back screen over it
  // after time away), and is left through its back button.
  void WoodShopRightAfterReturn() {
    WoodShopButton* wood = WoodButton();
    ASSERT_TRUE(wood && wood->isReadyToPlay);
    ASSERT_TRUE(player->Tap(wood->GetGameObject()));
    MyGameplayScreen* shop = nullptr;
    ASSERT_TRUE(player->WaitUntil([&] { return (shop = eng::FindObjectOfType<MyGameplayScreen>()); }, 5.0));
    player->Wait(2.0);
    EXPECT_TRUE(GameManager::IsMiniGameActive) << "the chore's return cleared the wood shop's busy mark";
    // Away for ten minutes: no welcome-back screen over the wood shop.
    player->PauseFor(600.0);
    player->Wait(1.0);
    EXPECT_FALSE(player->Shown("ScreensCanvas/WellcomeScreen(Clone)")) << "welcome back over the wood shop";
    player->Shoot("chore-return-wood-shop");
    if (player->Shown("ScreensCanvas/WellcomeScreen(Clone)"))
      player->Tap("ScreensCanvas/WellcomeScreen(Clone)/Body/Collect");
    player->Wait(0.5);
    ASSERT_TRUE(player->Tap(shop->backButton->GetGameObject()));
    player->Wait(0.5);
    ASSERT_TRUE(player->TapText("Yes"));
    ASSERT_TRUE(
        player->WaitUntil([&] { return !eng::FindObjectOfType<MyGameplayScreen>() && InHouse(); }, 5.0));
    player->Wait(1.5);
  }

  // The chores button's cool-down after a return: shown at once, a tap inside it launches nothing but
  // tells the time left, and the ring fills as it runs out.
  void CoolDownShownAndKept(const std::string& name, int launches, bool shootHalf) {
    ::GameData data;
    player->Frames(3);
    ChoresButton* button = Button();
    EXPECT_FALSE(button->isReadyToPlay);
    EXPECT_TRUE(button->progressObj && button->progressObj->ActiveInHierarchy());
    ASSERT_TRUE(player->Tap(button->GetGameObject()));
    player->Wait(0.5);
    EXPECT_EQ(ChoresGameHandler::Live(), nullptr) << "a chore launched inside its cool-down";
    EXPECT_EQ(data.totalChorseClickedCount(), launches + 1);
    // The tap tells the player how long is left instead.
    player->Shoot("chore-" + name + "-cooldown");
    auto* cooling = eng::FindObjectOfType<CoolingDownPopup>();
    ASSERT_TRUE(cooling && player->Shown(cooling->GetGameObject())) << "no cool-down popup";
    ASSERT_TRUE(player->Tap(cooling->closeBtn->GetGameObject()));
    player->Wait(0.8);

    // The ring fills as the cool-down runs out.
    player->AdvanceClock(90.0);
    player->Wait(2.0);
    const eng::Image* ring = button->progressImage.Get();
    ASSERT_NE(ring, nullptr);
    EXPECT_EQ(ring->GetType(), eng::ImageType::Filled);
    EXPECT_NEAR(ring->GetFillAmount(), 0.5f, 0.1f);
    if (shootHalf) player->Shoot("chore-cooldown-half");
  }

  fs::path dataDir;
  std::unique_ptr<play::Player> player;
};

TEST_F(ChoresPlay, EveryChorePlayedToItsRewardWithTheCoolDownKept) {
  ::GameData data;
  for (std::size_t i = 0; i < Chores().size(); ++i) {
    const Chore& c = Chores()[i];
    const std::string name = NameOf(c.type);
    SCOPED_TRACE(name);
    ASSERT_TRUE(InHouse());
    ASSERT_TRUE(Button()->isReadyToPlay);

    // ---- launched from the HUD: the configured chore at the launch count
    const int launches = data.totalChorseClickedCount();
    ChoresGameHandler* host = Launch();
    ASSERT_NE(host, nullptr);
    ASSERT_EQ(ChoresGameHandler::currentActiveGame(), c.type);
    EXPECT_EQ(data.totalChorseClickedCount(), launches + 1);
    EXPECT_TRUE(GameManager::IsMiniGameActive);
    ChoreAbstractClass* chore = host->game.Get();
    ASSERT_NE(chore, nullptr);
    // A first start shows the hand loop over the chore; the first tap puts it away.
    if (player->Shown("ChoresCanvas/HandLoopCanvas")) {
      player->Shoot("chore-" + name + "-hint");
      player->Tap("ChoresCanvas/HandLoopCanvas");
    }
    player->Shoot("chore-" + name + "-start");

    // ---- played with the pointer to its completion
    ChoreHand hand(*player, *host);
    c.play(hand, *chore);
    ASSERT_TRUE(player->WaitUntil([&] { return host->isLevelCompleted; }, 10.0))
        << name << " was not finished; the bar shows " << host->ShownProgress();
    player->Shoot("chore-" + name + "-done");

    // ---- the reward popup: the chore's effects ended with it
    eng::GameObject* collect = nullptr;
    ASSERT_TRUE(
        player->WaitUntil([&] { return (collect = player->FindText("Collect", "ChoresCanvas")); }, 4.0));
    player->Wait(1.0);  // the popup's pop
    for (eng::ParticleSystem* ps : chore->GetGameObject()->GetComponentsInChildren<eng::ParticleSystem>(true))
      EXPECT_EQ(ps->ParticleCount(), 0)
          << ps->GetGameObject()->GetName() << " still shows particles over the reward";
    player->Shoot("chore-" + name + "-reward");
    const MyCurrency::IdleCurrency before = data.CurrentUnits();
    ASSERT_TRUE(player->Tap(collect));
    ASSERT_TRUE(player->WaitUntil([&] { return InHouse(); }, 5.0));
    EXPECT_GT(data.CurrentUnits(), before);

    // ---- back in the house: the cool-down kept; once, the wood shop opened at once instead
    if (i == 1) {
      WoodShopRightAfterReturn();
    } else {
      CoolDownShownAndKept(name, launches, i == 0);
      player->AdvanceClock(95.0);
    }
    if (HasFatalFailure()) return;
    ASSERT_TRUE(player->WaitUntil([&] { return Button()->isReadyToPlay; }, 3.0));
  }
}

}  // namespace
