/*
 * Runs the brushing of a pair of shoes, from spawning to the closing pose. Enabling the object
 * calls Initialize, which spawns the pair, takes a paintable mask from each shoe and sets the
 * vertex targets. While input is on, Update feeds ShoePolish: a held touch becomes a ray hit, the
 * brush moves to it, both masks are painted within the brush bounds, and CheckPercent recounts.
 * That recount drives the progress, the stand swap, the next-shoe button and the finale. Painting
 * and counting share vColorsL and vColorsR, so a mask changed by other means needs its array read
 * again.
 */
#include "chores/shoepolish/shoe_polish_system.h"

#include <algorithm>

#include "chores/dirt/dirt_mask.h"
#include "platform/input/input.h"
#include "platform/log/log.h"
#include "platform/render/math_util.h"
#include "platform/scene/destroy.h"
#include "platform/time/random.h"
#include "platform/time/time.h"
#include "platform/tween/tweens.h"
#include "ui/effects/motion_effects.h"

namespace {

constexpr glm::vec3 kFinaleLeft{-2.0f, 0.0f, 0.0f};
constexpr glm::vec3 kFinaleRight{2.0f, 0.0f, 0.0f};
constexpr glm::vec3 kFinaleAngles{30.0f, 180.0f, 0.0f};
constexpr float kFinaleSeconds = 0.5f;
// Used both as the length of each stand's move and as the right stand's delay, so the two moves
// run back to back.
constexpr float kSwitchSeconds = 0.9f;
constexpr float kHandleLift = 0.1f;

const DirtPaintRule kLeftRule = DirtPaintRule::Gradual(
    ShoePolishSystem::kLeftStep, ShoePolishSystem::kPaintCap, DirtPaintRule::Haptic::AfterChange);
const DirtPaintRule kRightRule = DirtPaintRule::Gradual(
    ShoePolishSystem::kRightStep, ShoePolishSystem::kPaintCap, DirtPaintRule::Haptic::AfterChange);

// ShowFinale only ever switches this off. Nothing here switches it on again, because OnDisable
// destroys the pair and the next game spawns new shoes.
void SetTurning(const eng::Ref<eng::MeshFilter>& shoe, bool turning) {
  if (!shoe) return;
  if (rotate* r = shoe->GetGameObject()->GetComponent<rotate>()) r->SetEnabled(turning);
}

}  // namespace

void ShoePolishSystem::SetShoeText() {
  if (shoetext) shoetext->text.clear();
}

void ShoePolishSystem::OnEnable() {
  if (!Instance) Instance = this;
  SetShoeText();
  Initialize();
  if (view) view->SetActive(true);
  TakeCamMoves(view.Get());
}

void ShoePolishSystem::OnDisable() {
  // The tweens are killed first, or one still running could move the stand after its reset.
  // Initialize places only the right stand, so the left one relies on this reset to be back at the
  // origin for the next game.
  if (levelP_L) {
    eng::Tweens::Kill(levelP_L.Get());
    levelP_L->SetPosition(glm::vec3(0.0f));
  }
  if (levelP_R) {
    eng::Tweens::Kill(levelP_R.Get());
    levelP_R->SetPosition(glm::vec3(0.0f));
  }
  if (ShoeL) eng::Destroy(ShoeL->GetGameObject());
  if (ShoeR) eng::Destroy(ShoeR->GetGameObject());
  SetShoeText();
  StopSound();
}

// Drawn from the left list alone; Initialize checks the index against the right list before using
// it.
int ShoePolishSystem::GetGameIndex() const {
  return eng::Random::Range(0, static_cast<int>(allShoeL.size()));
}

void ShoePolishSystem::Initialize() {
  IsSwitchedShoe = false;
  IsNextShoeButtonShown = false;
  prg = 0.0f;
  lPaint = rPaint = 0;
  const int index = GetGameIndex();
  const std::size_t i = static_cast<std::size_t>(index);
  ShoeL = nullptr;
  ShoeR = nullptr;
  // The lists are matched by index and may differ in length. With 3 left and 2 right shoes, index
  // 2 has no partner, so nothing is spawned, the masks stay null and the colour arrays stay empty.
  if (allShoeL.empty() || i >= allShoeR.size()) {
    eng::Log::Error("{0}: no pair of shoes to polish ({1} left, {2} right)", GetName(), allShoeL.size(),
                    allShoeR.size());
  } else {
    eng::GameObject* left = eng::Instantiate(allShoeL[i], levelP_L ? levelP_L.Get() : GetTransform());
    eng::GameObject* right = eng::Instantiate(allShoeR[i], levelP_R ? levelP_R.Get() : GetTransform());
    ShoeL = left ? left->GetComponent<eng::MeshFilter>() : nullptr;
    ShoeR = right ? right->GetComponent<eng::MeshFilter>() : nullptr;
  }
  ShoeMeshL = ShoeL ? DirtMask::Take(*ShoeL, GetName()) : nullptr;
  ShoeMeshR = ShoeR ? DirtMask::Take(*ShoeR, GetName()) : nullptr;
  vColorsL = ShoeMeshL ? ShoeMeshL->GetColors() : std::vector<glm::vec4>{};
  vColorsR = ShoeMeshR ? ShoeMeshR->GetColors() : std::vector<glm::vec4>{};
  // Each target is at least 1, so the shared divisor below is never empty.
  vertCountL = DirtMask::TargetCount(ShoeMeshL ? ShoeMeshL->VertexCount() : 0, kUnreachableMargin, GetName());
  vertCountR = DirtMask::TargetCount(ShoeMeshR ? ShoeMeshR->VertexCount() : 0, kUnreachableMargin, GetName());
  state = SHOE_STATE::BOTH_DIRTY;
  total = vertCountL + vertCountR;
  if (levelP_R) levelP_R->SetPosition(kParked);
  ShowNextButton(false);
  InputActive = true;
}

void ShoePolishSystem::StartGame() { GetGameObject()->SetActive(true); }

void ShoePolishSystem::EndGame() {
  InputActive = false;
  if (view) view->SetActive(false);
  GetGameObject()->SetActive(false);
}

void ShoePolishSystem::ShowNextButton(bool shown) {
  if (nextShoe) nextShoe->GetGameObject()->SetActive(shown);
}

void ShoePolishSystem::StopSound() {
  if (IsSoundOn && myAudioSuccess) myAudioSuccess->Stop();
}

// Closes a share t of the remaining gap each frame. With kFollow at 25 and a frame of 0.02 s, t is
// 0.5, so half the distance is covered.
void ShoePolishSystem::MoveBrushToward(const glm::vec3& handle, const glm::vec3& head, float t) {
  if (brushHandle) brushHandle->SetPosition(eng::Lerp(brushHandle->GetPosition(), handle, t));
  if (brush) {
    eng::Transform* b = brush->GetTransform();
    b->SetPosition(eng::Lerp(b->GetPosition(), head, t));
  }
}

void ShoePolishSystem::Update() {
  if (InputActive) ShoePolish();
}

void ShoePolishSystem::ShoePolish() {
  const float t = kFollow * eng::Time::DeltaTime();
  if (!eng::Input::GetMouseButton(0)) {
    if (dust) dust->SetActive(false);
    MoveBrushToward(kRestPoint, kRestPoint, t);
    StopSound();
    return;
  }
  const auto hit = cam ? DirtMask::TouchRay(*cam, true) : std::nullopt;
  if (!hit) {
    glm::vec3 p = kRestPoint;
    if (cam) {
      glm::vec3 screen = eng::Input::MousePosition();
      screen.z = 0.0f;
      p = cam->ScreenToWorldPoint(screen);
      // The depth is overwritten after the conversion, which keeps a brush that touches nothing at
      // the same z as the rest point.
      p.z = kBrushDepth;
    }
    MoveBrushToward(p, p, t);
    StopSound();
    return;
  }
  if (dust) dust->SetActive(true);
  // The head goes to the surface and the handle sits 0.1 out along the normal. This has to come
  // before painting, which reads the bounds of the brush at its new position.
  MoveBrushToward(hit->point + kHandleLift * hit->normal, hit->point, t);
  if (brushHandle) DirtMask::SetUp(*brushHandle, eng::Lerp(brushHandle->Up(), hit->normal, t));
  paintMeshVertsL();
  paintMeshVertsR();
  CheckPercent();
  if (IsSoundOn && myAudioSuccess && !myAudioSuccess->IsPlaying()) myAudioSuccess->Play();
}

void ShoePolishSystem::paintMeshVertsL() {
  if (!ShoeMeshL || !ShoeL || !brush) return;
  DirtMask::Paint(*ShoeMeshL, ShoeL->GetTransform()->GetLocalToWorldMatrix(), brush->GetBounds(), kLeftRule,
                  vColorsL);
}

void ShoePolishSystem::paintMeshVertsR() {
  if (!ShoeMeshR || !ShoeR || !brush) return;
  DirtMask::Paint(*ShoeMeshR, ShoeR->GetTransform()->GetLocalToWorldMatrix(), brush->GetBounds(), kRightRule,
                  vColorsR);
}

// The count is refreshed in every state, since the progress needs it, but the state can only leave
// BOTH_DIRTY here. With a target of 1000, the 601st clean vertex makes the step.
void ShoePolishSystem::CheckPercentL() {
  lPaint = DirtMask::CountClean(vColorsL, DirtMask::kCleanLevel);
  if (state == SHOE_STATE::BOTH_DIRTY && lPaint > vertCountL - kOneCleanMargin) state = SHOE_STATE::ONE_CLEAN;
}

// Needs ONE_CLEAN, so a right shoe that is finished early waits for the left one. CheckPercent
// runs the left check first, which lets both steps happen in one frame. Leaving ONE_CLEAN also
// keeps the finale from starting twice.
void ShoePolishSystem::CheckPercentR() {
  rPaint = DirtMask::CountClean(vColorsR, DirtMask::kCleanLevel);
  if (state == SHOE_STATE::ONE_CLEAN && rPaint > vertCountR - kBothCleanMargin) {
    state = SHOE_STATE::BOTH_CLEAN;
    ShowFinale();
  }
}

void ShoePolishSystem::ShowFinale() {
  if (levelP_L)
    eng::Tweens::MoveWorld(levelP_L.Get(), kFinaleLeft, kFinaleSeconds).SetEase(eng::Ease::Linear);
  if (levelP_R)
    eng::Tweens::MoveWorld(levelP_R.Get(), kFinaleRight, kFinaleSeconds).SetEase(eng::Ease::Linear);
  // Turning is switched off before the tweens below bring the shoes to their final angles.
  SetTurning(ShoeL, false);
  SetTurning(ShoeR, false);
  if (ShoeL) eng::Tweens::RotateLocal(ShoeL->GetTransform(), kFinaleAngles, kFinaleSeconds);
  if (ShoeR) eng::Tweens::RotateLocal(ShoeR->GetTransform(), kFinaleAngles, kFinaleSeconds);
  if (brushHandle) brushHandle->SetPosition(kParked);
}

void ShoePolishSystem::CheckPercent() {
  CheckPercentL();
  CheckPercentR();
  // Clean vertices beyond a target still count, so the sum can pass the total and is clamped. With
  // targets of 1000 and 800, 756 clean vertices give 0.42 and 900 give 0.5, however they are split
  // between the shoes.
  prg = total > 0 ? std::clamp(static_cast<float>(lPaint + rPaint) / static_cast<float>(total), 0.0f, 1.0f)
                  : 0.0f;
  // The flag makes the automatic swap happen once a game; without it the tweens would start again
  // on every painted frame past the threshold.
  if (!IsSwitchedShoe && prg >= kSwitchProgress) {
    IsSwitchedShoe = true;
    SwitchShoe();
    ShowNextButton(false);
  }
  if (!IsNextShoeButtonShown && prg >= kNextButtonProgress) {
    IsNextShoeButtonShown = true;
    ShowNextButton(true);
  }
  if (prg >= 1.0f) ShowNextButton(false);
  SetProgress(prg);
}

// The left stand takes 0.9 s to reach the parking height, and only then does the right one start
// down to 0, so the swap lasts 1.8 s. The heights are absolute, so a second call aims at the same
// places.
void ShoePolishSystem::SwitchShoe() {
  if (levelP_L) eng::Tweens::MoveWorldY(levelP_L.Get(), kParked.y, kSwitchSeconds).SetEase(eng::Ease::InBack);
  if (levelP_R) {
    eng::Tweens::MoveWorldY(levelP_R.Get(), 0.0f, kSwitchSeconds)
        .SetEase(eng::Ease::OutBack)
        .SetDelay(kSwitchSeconds);
  }
  ShowNextButton(false);
  PlayHapticMedium();
}

// Fills the right mask only and reads its colours back, because CheckPercentR counts the array and
// not the mesh. Progress is not sent from here, and the finale follows only if the state is
// already ONE_CLEAN.
void ShoePolishSystem::SetCleanBoth() {
  if (!ShoeMeshR) return;
  DirtMask::Fill(*ShoeMeshR, 1.0f);
  vColorsR = ShoeMeshR->GetColors();
  CheckPercentR();
}
