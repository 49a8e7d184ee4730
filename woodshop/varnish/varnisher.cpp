/*
 * Turns touches into sprayed vertex colours and a completion report. MyUpdate reads the input and
 * sets isSprayRunning; the coroutine DoVarnishRoutine casts the ray, recolours vertices near the
 * hit and shortens the per-part index lists, from whose lengths MyUpdate works out the progress.
 * isdefaulrTexture picks between two modes: whitening, where a dark vertex takes two passes, and
 * painting in targetColor, where finished vertices can be painted over. meshList, mMesh and
 * meshDatas share one index per part, so setup has to load the model, then collect the meshes,
 * then build the data.
 */
#include "woodshop/varnish/varnisher.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <optional>
#include <unordered_set>

#include "platform/input/input.h"
#include "platform/log/log.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/physics.h"
#include "platform/render/math_util.h"
#include "platform/render/mesh_filter.h"
#include "platform/scene/destroy.h"
#include "platform/tween/tweens.h"
#include "woodshop/activity/haptic_touch_manager.h"
#include "woodshop/activity/rotate_by_drag.h"
#include "woodshop/activity/rotate_me.h"
#include "woodshop/screens/my_gameplay_screen.h"
#include "woodshop/screwin/editor_tool.h"
#include "woodshop/screwin/furniture_item.h"
#include "woodshop/screwin/movement_test.h"
#include "woodshop/sound/sound_controller.h"
#include "woodshop/varnish/add_color1.h"
#include "woodshop/varnish/mesh_color_data.h"

// ---------------------------------------------------------------- rules

float Varnisher::Progress(float total, float remaining) {
  // Rises from 0 to 1 as the remaining count falls to 5 percent of the total: of 1000 vertices,
  // 1000 left gives 0, 525 gives 0.5, and 50 or fewer gives 1.
  return std::clamp(eng::InverseLerp(total, 0.05f * total, remaining), 0.0f, 1.0f);
}

// Returns whether the vertex now counts as finished. Painting finishes it on the first touch;
// whitening returns false on a dark vertex's first pass and true on the next, because its red is 1
// by then. Alpha is kept when whitening and replaced when painting.
bool Varnisher::PaintVertex(bool varnishMode, glm::vec4& color, const glm::vec3& world, const glm::vec3& hit,
                            const glm::vec4& target) {
  if (glm::distance(world, hit) > kPaintRadius) return false;
  if (!varnishMode) {
    color = target;
    return true;
  }
  // Tested before whitening: a dark vertex needs a second pass to count.
  const bool done = color.r >= kLightRed;
  color = glm::vec4(1.0f, 1.0f, 1.0f, color.a);
  return done;
}

// Painting leaves the work lists whole, so in that mode the separate progress lists are counted.
int Varnisher::RemainingVertices() const {
  std::size_t n = 0;
  for (const MeshData& d : meshDatas)
    n += isdefaulrTexture ? d.vertexIndexToProcess.size() : d.vertexIndexToProcessForProgress.size();
  return static_cast<int>(n);
}

// ---------------------------------------------------------------- set-up

void Varnisher::OnEnable() {
  isSprayRunning = false;
  WithoutMouse = false;
  if (eng::GameObject* c = circle.Get()) circledefaultPosi = c->GetTransform()->GetLocalPosition();
  offset = glm::vec3(0.0f, -0.05f, 0.0f);
}

void Varnisher::OnDestroy() {
  // Torn down while the player still holds: the loop must not sound on under the next step.
  SoundController::StopSound(SoundController::SPRAY_LOOP);
}

void Varnisher::Init() {
  GameController::Init();
  progressBar = 0.0f;
  BaseGameManager* run = baseGameManager;
  if (DragHandler* drag = dragHandler.Get(); drag && run) drag->inputInterface = run->myInputInterface;
  // Set before setup(), which picks the part material by it and starts the routine that branches
  // on it.
  isdefaulrTexture = run ? run->level.isDefaltTexture : true;
  setup();
  StartTuto();
  if (!isdefaulrTexture && run) {
    const WoodColor& c = run->level.varnishColor;
    ChangeVarnishColor({c.r, c.g, c.b, c.a});
  }
}

void Varnisher::setup() {
  isVarnishDone = false;
  isAssetsLoadingDone = false;
  if (eng::MeshRenderer* sphere = Spraysphere.Get()) {
    eng::Transform* st = sphere->GetTransform();
    if (eng::Transform* t = st->Find(kSprayName))
      sprayParticle = t->GetGameObject()->GetComponent<eng::ParticleSystem>();
    if (eng::Transform* t = st->Find(kSplashPath))
      sprayParticleWhenCollide = t->GetGameObject()->GetComponent<eng::ParticleSystem>();
    prnt = st->GetParent();
  }
  if (!sprayParticle || !sprayParticleWhenCollide)
    eng::Log::Warning("The varnish gun lacks its {0} or {1} particles", kSprayName, kSplashPath);
  if (baseGameManager) {
    const WoodColor& c = baseGameManager->level.varnishColor;
    for (eng::ParticleSystem* ps : {sprayParticle.Get(), sprayParticleWhenCollide.Get()})
      if (ps) ps->startColor = {c.r, c.g, c.b, c.a};
  }
  LoadWoodenModel();

  colorSpeed = 1.7f;
  meshListCount = static_cast<int>(meshList.size());
  for (const eng::Ref<eng::GameObject>& part : meshList) {
    auto* filter = part ? part->GetComponent<eng::MeshFilter>() : nullptr;
    std::shared_ptr<eng::Mesh> mesh = filter ? filter->GetMesh() : nullptr;
    mMesh.push_back(mesh);
    if (mesh)
      vertListToRemove.insert(vertListToRemove.end(), mesh->GetVertices().begin(), mesh->GetVertices().end());
  }
  InitializeMeshData();
  totalVertex = static_cast<float>(vertListToRemove.size());
  if (totalVertex <= 0.0f)
    eng::Log::Error("The varnish model {0} has no paintable vertices; the step is complete as it is",
                    baseGameManager ? baseGameManager->activitie.woodenModel : std::string("(none)"));

  StartCoroutine(AssetLosingDone());
  StartCoroutine("DoVarnishRoutine", DoVarnishRoutine());
}

void Varnisher::StartTuto() {
  BaseGameManager* run = baseGameManager;
  MyGameplayScreen* hud = run ? run->myGameplayScreen.Get() : nullptr;
  if (!hud) return;
  if (run->isTutorial0Done)
    hud->HideTutorial();
  else
    hud->DisplayTutorial(kTutorial);
}

void Varnisher::PreparePart(eng::GameObject* part) {
  if (WoodenPart* wp = part->GetComponent<WoodenPart>()) {
    // No slide-in here: the assembled piece stands with every part in place.
    eng::Tweens::Kill(part->GetTransform());
    part->GetTransform()->SetLocalPosition(glm::vec3(0.0f));
    eng::Destroy(wp);
  }
  auto* filter = part->GetComponent<eng::MeshFilter>();
  // Grouping objects without a mesh of their own carry nothing to paint.
  if (!filter || !filter->GetSharedMesh()) {
    part->SetActive(true);
    return;
  }
  // Called for its effect: the part gets its own mesh copy before the collider is added and
  // colours are written.
  filter->GetMesh();
  if (!part->GetComponent<eng::MeshCollider>()) part->AddComponent<eng::MeshCollider>();
  if (!isdefaulrTexture && Mat_For_MultiColor)
    if (auto* r = part->GetComponent<eng::MeshRenderer>()) r->SetSharedMaterial(Mat_For_MultiColor);
  part->SetActive(true);
  // A piece authored without its colouring component still gets its starting colours.
  if (auto* colour = part->GetComponent<addColor1>())
    colour->StartingColors();
  else
    part->AddComponent<addColor1>();
  // The order of these calls becomes the part order in meshDatas and in the saved colour record.
  meshList.push_back(part);
}

void Varnisher::LoadWoodenModel() {
  BaseGameManager* run = baseGameManager;
  eng::GameObject* model = nullptr;
  if (run) {
    if (const eng::Template* t = run->WoodenModelTemplate())
      model = eng::Instantiate(*t, run->rootObject ? run->rootObject->GetTransform() : GetTransform());
  } else if (woodenModelPre) {
    model = eng::Instantiate(woodenModelPre, GetTransform());
  }
  if (!model) return;
  woodenModel = model->GetTransform();

  eng::Transform* container = model->GetTransform();
  if (FurnitureItem* item = model->GetComponent<FurnitureItem>()) {
    size = item->size;
    if (item->drillPoints) eng::Destroy(item->drillPoints.Get());
    if (item->extraPart) eng::Destroy(item->extraPart.Get());
    if (item->woodenParents) container = item->woodenParents->GetTransform();
  }
  // Two levels deep, each part's children before the part itself.
  for (int i = 0; i < container->ChildCount(); ++i) {
    eng::Transform* c = container->GetChild(i);
    // Destroyed objects can still be listed as children here; without the check the drill points
    // or the extra part could be prepared for painting.
    if (c->GetGameObject()->IsDestroying()) continue;
    for (int j = 0; j < c->ChildCount(); ++j) PreparePart(c->GetChild(j)->GetGameObject());
    PreparePart(c->GetGameObject());
  }
  if (FurnitureItem* item = model->GetComponent<FurnitureItem>()) eng::Destroy(item);
  if (EditorTool* tool = model->GetComponent<EditorTool>()) eng::Destroy(tool);
  if (MovementTest* test = model->GetComponent<MovementTest>()) eng::Destroy(test);
  auto* rotate = model->AddComponent<RotateMe>();
  rotate->SpeedY = kModelSpin;
  model->GetTransform()->SetPosition(glm::vec3(0.0f));
  model->SetActive(true);
}

void Varnisher::InitializeMeshData() {
  meshDatas.clear();
  for (std::size_t i = 0; i < meshList.size(); ++i) {
    MeshData d;
    d.transform = meshList[i] ? meshList[i]->GetTransform() : nullptr;
    d.mesh = mMesh[i];
    d.index = static_cast<int>(i);
    const int n = d.mesh ? d.mesh->VertexCount() : 0;
    for (int v = 0; v < n; ++v) d.vertexIndexToProcess.push_back(v);
    // Equal at first; later, whitening shortens the first list and painting only the second.
    d.vertexIndexToProcessForProgress = d.vertexIndexToProcess;
    if (d.mesh) {
      d.originalVertex = d.mesh->GetVertices();
      d.color.resize(static_cast<std::size_t>(n));
      // Starts from the colours the parts already carry, because the whole array is uploaded after
      // each pass and would otherwise overwrite unpainted vertices.
      for (int v = 0; v < n; ++v) d.color[static_cast<std::size_t>(v)] = d.mesh->GetColor(v);
    }
    meshDatas.push_back(std::move(d));
  }
}

// ---------------------------------------------------------------- per frame

void Varnisher::StopSpray() {
  if (eng::GameObject* s = spray.Get()) s->SetActive(false);
  isSprayRunning = false;
  // A finger still down after this needs a fresh press before it can spray again.
  pressAccepted_ = false;
  SoundController::StopSound(SoundController::SPRAY_LOOP);
}

void Varnisher::MyUpdate() {
  GameController::MyUpdate();
  BaseGameManager* run = baseGameManager;
  MyInputInterface* input = run ? run->myInputInterface.get() : nullptr;
  if (!input) return;
  if (DragHandler* drag = dragHandler.Get()) drag->MyUpdate();
  // Nothing to paint: the step could never finish otherwise.
  if (totalVertex <= 0.0f) {
    progressBar = 1.0f;
    Complete();
    return;
  }

  // The release is handled before the screen zones: a finger lifted anywhere stops the spray.
  if (input->IsTouchUp()) StopSpray();
  const glm::vec2 pointer = input->GetMousePosition();
  const float w = static_cast<float>(eng::Screen::Width());
  const float h = static_cast<float>(eng::Screen::Height());
  // Presses above 80 percent of the height or left of 20 percent of the width are ignored: on a
  // 1000 by 2000 screen, y over 1600 or x under 200. The return also skips the progress update,
  // while a spray already running goes on.
  if (pointer.y > 0.8f * h || pointer.x < 0.2f * w || isVarnishDone) return;

  if (input->IsTouchDown()) {
    // Remembers that the press began in the allowed area, so a finger sliding in from outside does
    // not start the spray.
    pressAccepted_ = true;
    if (eng::GameObject* s = spray.Get()) s->SetActive(true);
    if (eng::ParticleSystem* ps = sprayParticle.Get()) ps->Play();
    SoundController::PlaySound(SoundController::SPRAY_LOOP);
  }
  if (input->IsTouch() && isAssetsLoadingDone && pressAccepted_) {
    HapticTouchManager::MediumHapticTouch();
    if (!run->isTutorial0Done) run->TutorialDone();
    isSprayRunning = true;
  }

  run->UpdateProgress(progressBar);
  progressBar = Progress(totalVertex, static_cast<float>(RemainingVertices()));
  if (progressBar > kCompleteAbove) Complete();
  // With a press and a release in the same frame the first check runs before the spray starts, so
  // it is stopped here.
  if (input->IsTouchUp()) StopSpray();
}

void Varnisher::Complete() {
  BaseGameManager* run = baseGameManager;
  // Locks the input in MyUpdate when whitening; a painting step stays unlocked.
  isVarnishDone = isdefaulrTexture;
  // The run stops calling this step now, so a finger still down is never seen lifting.
  StopSpray();
  if (isdefaulrTexture)
    if (eng::MeshRenderer* sphere = Spraysphere.Get()) sphere->GetGameObject()->SetActive(false);
  if (run && !run->isGameOver) run->OnActivityComplete();
  if (isdefaulrTexture) {
    if (eng::Transform* model = woodenModel.Get()) {
      if (!model->GetGameObject()->GetComponent<RotateByDrag>())
        model->GetGameObject()->AddComponent<RotateByDrag>();
      if (eng::Transform* extra = model->Find(kExtraName)) {
        extra->SetLocalPosition({-10.0f, 10.0f, -10.0f});
        extra->GetGameObject()->SetActive(true);
        eng::Tweens::MoveLocal(extra, glm::vec3(0.0f), 1.0f);
      }
    }
  }
  isSprayRunning = false;
  // The last step of a level shows its final look at once.
  if (run && !run->HasNextActivity()) SetLevelProgressFull();
}

// ---------------------------------------------------------------- painting

eng::Routine Varnisher::AssetLosingDone() {
  // Holds the spray back until the frame of the set-up has ended.
  co_await eng::WaitForEndOfFrame();
  isAssetsLoadingDone = true;
}

// Each turn of the loop is one pass over the parts for one hit point. isSprayRunning is checked
// only between passes, so a pass under way when the finger lifts is completed.
eng::Routine Varnisher::DoVarnishRoutine() {
  while (true) {
    if (!isSprayRunning) {
      co_await eng::NextFrame();
      continue;
    }
    eng::Transform* nozzle = prnt.Get();
    std::optional<eng::RaycastHit> hit;
    if (nozzle) hit = eng::Physics::Raycast(nozzle->GetPosition(), nozzle->Forward());
    if (!hit) {
      co_await eng::NextFrame();
      continue;
    }
    hitPoint = hit->point;
    if (eng::GameObject* s = spray.Get()) {
      // The splash and the circle take local positions, so the hit is converted into the space of
      // the spray object; offset then drops the circle by 0.05.
      const glm::vec3 local = s->GetTransform()->InverseTransformPoint(hitPoint);
      if (eng::ParticleSystem* splash = sprayParticleWhenCollide.Get())
        splash->GetTransform()->SetLocalPosition(local);
      if (eng::GameObject* c = circle.Get()) c->GetTransform()->SetLocalPosition(local + offset);
    }
    // A pass can span several frames; the copy gives its vertices one common hit point.
    const glm::vec3 at = hitPoint;

    for (std::size_t p = 0; p < meshDatas.size(); ++p) {
      // A copy, and d is fetched anew for each vertex, so no reference into meshDatas is held
      // across a wait.
      const std::vector<int> pass = meshDatas[p].vertexIndexToProcess;
      // Splits a part over two frames at most: 100 vertices give a chunk of 51, so 51 run, the
      // routine waits a frame, and 49 follow.
      const std::size_t chunk = pass.size() / 2 + 1;
      std::vector<int> done;
      std::size_t counted = 0;
      bool partGone = false;
      for (std::size_t k = 0; k < pass.size(); ++k) {
        if (counted == chunk) {
          counted = 0;
          co_await eng::NextFrame();
        }
        ++counted;
        MeshData& d = meshDatas[p];
        eng::Transform* t = d.transform.Get();
        if (!t) {
          partGone = true;
          break;
        }
        const int i = pass[k];
        // Computed from the current transform, because the model keeps spinning while the pass
        // waits.
        const glm::vec3 world = t->TransformPoint(d.originalVertex[static_cast<std::size_t>(i)]);
        glm::vec4& colour = d.color[static_cast<std::size_t>(i)];
        if (PaintVertex(isdefaulrTexture, colour, world, at, targetColor)) {
          done.push_back(i);
          // Close enough to full: the rest of the pass would change nothing that counts.
          if (isdefaulrTexture && progressBar > kStopPaintingAbove) co_return;
        }
        _tmpClr = colour;
      }
      if (partGone) continue;
      MeshData& d = meshDatas[p];
      // One upload per part and pass; the loop above changed only the array in memory.
      if (d.mesh) d.mesh->SetColors(d.color);
      // Whitened vertices leave the work list, which makes later passes shorter. Painted ones
      // leave only the progress list, so another colour can still go over them without counting
      // twice.
      std::vector<int>& left = isdefaulrTexture ? d.vertexIndexToProcess : d.vertexIndexToProcessForProgress;
      const std::unordered_set<int> gone(done.begin(), done.end());
      std::erase_if(left, [&](int v) { return gone.count(v) != 0; });
    }
    // Needed even with the waits above: parts with up to two vertices never wait, and the loop
    // would then not give the frame back.
    co_await eng::NextFrame();
  }
}

void Varnisher::DoVarnish() { StartCoroutine("DoVarnishRoutine", DoVarnishRoutine()); }

// ---------------------------------------------------------------- colours

void Varnisher::ChangeVarnishColor(const glm::vec4& color) {
  targetColor = color;
  for (eng::ParticleSystem* ps : {sprayParticle.Get(), sprayParticleWhenCollide.Get()})
    if (ps) ps->startColor = color;
  if (eng::MeshRenderer* sphere = Spraysphere.Get()) sphere->GetMaterial()->SetColor(color);
}

void Varnisher::SetLevelProgressFull() {
  StopSpray();
  // Stopped before the fill, or a waiting pass would upload its own array over the final look.
  StopAllCoroutines();
  if (isdefaulrTexture)
    Dowhite();
  else
    DoColor();
}

void Varnisher::Dowhite() {
  for (const eng::Ref<eng::GameObject>& part : meshList)
    if (auto* c = part ? part->GetComponent<addColor1>() : nullptr) c->DoWhite();
}

void Varnisher::DoColor() {
  for (const eng::Ref<eng::GameObject>& part : meshList)
    if (auto* c = part ? part->GetComponent<addColor1>() : nullptr) c->DoColor(targetColor);
}

// Saves the arrays the spray wrote. The fill by Dowhite or DoColor goes straight to the meshes and
// is not part of the record.
void Varnisher::SaveColorData() {
  MeshColorData data;
  for (const MeshData& d : meshDatas) {
    ColorData part;
    for (const glm::vec4& c : d.color) part._colorData.push_back({c.r, c.g, c.b, c.a});
    data.meshColorData.push_back(std::move(part));
  }
  ColorInfo::Save(data, baseGameManager ? baseGameManager->GetIndexOfActivity() : 0);
}
