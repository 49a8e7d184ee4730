// Reveal parts: what is shown at a given progress, the easing, the camera targets, versions, the dissolve
// set-up and the completion hooks.
#include <gtest/gtest.h>

#include "house/views/element_completed_hooks.h"
#include "house/views/position_element_view.h"
#include "platform/log/log.h"
#include "platform/render/dissolve.h"
#include "platform/render/math_util.h"
#include "platform/scene/destroy.h"
#include "platform/time/time.h"
#include "tests/house/views/view_fixture.h"

using namespace views_test;

namespace {

class RevealTest : public ::testing::Test {
 protected:
  eng::test::EngineHarness harness;
};

// Two pieces share the view's progress, the first taking 0 to 0.5 and the second 0.5 to 1. Each
// cutoff is the progress within the piece's own slice: 1 of 100 gives 0.01 / 0.5 = 0.02 for the
// first, and 75 of 100 gives (0.75 - 0.5) / 0.5 = 0.5 for the second.
TEST_F(RevealTest, PiecesShowTheirSliceOfTheProgress) {
  View v = MakeView("Bed", ElementID::BedRoom_Bed, 2);
  struct Case {
    int units;
    bool drawn;
    float first, second;
  };
  const Case cases[] = {
      {0, false, 0.0f, 0.0f}, {1, true, 0.02f, 0.0f}, {25, true, 0.5f, 0.0f},
      {50, true, 1.0f, 0.0f}, {75, true, 1.0f, 0.5f}, {100, true, 1.0f, 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.units);
    v.Show(c.units, 100);
    // Drawing is switched by the progress of the whole view, not by the slice. At 1 of 100 the
    // second renderer is already enabled, although its cutoff is still 0.
    for (const Piece& p : v.pieces) EXPECT_EQ(p.renderer->IsEnabled(), c.drawn);
    EXPECT_FLOAT_EQ(v.pieces[0].Cutoff(), c.first);
    EXPECT_FLOAT_EQ(v.pieces[1].Cutoff(), c.second);
  }

  // Half way through the first piece its lower half is drawn and its top is not: the reveal direction the
  // set-up wrote reaches the material the renderer draws.
  v.Show(25, 100);
  // The cutoff is written to the provider's material. If the renderer drew another one, the cutoff
  // checks above would pass while the picture stayed unchanged.
  const eng::Material* drawn = v.pieces[0].renderer->DrawMaterial(0);
  ASSERT_EQ(drawn, v.pieces[0].provider->GetMaterial().get());
  const glm::vec3 start(drawn->GetVector(eng::ShaderProperty::kDissolveStart));
  const glm::vec3 end(drawn->GetVector(eng::ShaderProperty::kDissolveEnd));
  const float cutoff = drawn->GetFloat(eng::ShaderProperty::kCutoff);
  // The box runs from y = 0 to y = 2, so a cutoff of 0.5 puts the front at y = 1. The two sample
  // points, at 0.2 and 1.8, lie well to either side of it.
  EXPECT_EQ(eng::Dissolve::Evaluate({0.5f, 0.2f, 0.5f}, start, end, cutoff, 0.01f, 0.0f),
            eng::Dissolve::Coverage::Visible);
  EXPECT_EQ(eng::Dissolve::Evaluate({0.5f, 1.8f, 0.5f}, start, end, cutoff, 0.01f, 0.0f),
            eng::Dissolve::Coverage::Hidden);
}

// A part first maps the view's progress onto its range, held between 0 and 1, and then spreads the
// result over its output span.
TEST_F(RevealTest, LocalProgressFollowsRangeAndOutputSpan) {
  struct Case {
    const char* what;
    glm::vec2 range, span;
    float progress, goal;
  };
  // With the custom span, half way gives 0.2 + 0.5 * (0.6 - 0.2) = 0.4. An empty range has no
  // length to divide by and yields the start of the span, 0.3, even at progress 0.9.
  const Case cases[] = {
      {"before its slice", {0.5f, 1.0f}, {0.0f, 1.0f}, 0.25f, 0.0f},
      {"inside its slice", {0.5f, 1.0f}, {0.0f, 1.0f}, 0.75f, 0.5f},
      {"at the end", {0.5f, 1.0f}, {0.0f, 1.0f}, 1.0f, 1.0f},
      {"empty range", {0.0f, 0.0f}, {0.3f, 1.0f}, 0.9f, 0.3f},
      {"custom span", {0.0f, 1.0f}, {0.2f, 0.6f}, 0.5f, 0.4f},
  };
  View v = MakeView("Wall", ElementID::BedRoom_Wall, 1);
  MaterialElementView& part = *v.pieces[0].part;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    part.range = c.range;
    part.progressLerp = c.span;
    EXPECT_FLOAT_EQ(part.LocalProgressFor(c.progress), c.goal);
  }

  // The view's progress goes through its visibility curve, and an empty limit reads as nothing made.
  auto curve =
      std::make_shared<VisibilityCurveVariation>(eng::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 0.5f));
  // The curve rises from 0 to 0.5, so 30 of 60 enters it as 0.5 and comes out as 0.25.
  v.view->visibilityCurve = curve;
  v.view->currentUnit = 30;
  v.view->totalUnit = 60;
  EXPECT_FLOAT_EQ(v.view->progress(), 0.25f);
  // A limit of zero must not be divided by; the progress falls back to 0 although currentUnit is
  // still 30.
  v.view->totalUnit = 0;
  EXPECT_FLOAT_EQ(v.view->progress(), 0.0f);
}

TEST_F(RevealTest, PartsEaseTowardsTheGoalAndTheTargetRidesTheFront) {
  View v = MakeView("Floor", ElementID::BedRoom_Flooring, 1);
  Piece& p = v.pieces[0];
  p.part->lerpSpeed = 2.0f;
  v.view->currentUnit = 100;
  v.view->totalUnit = 100;
  // Sets the goal to 1 and leaves the part at 0. View::Show is not used here because it would also
  // jump, and there would be no easing left to measure.
  v.view->OnDataUpdated();

  harness.RunFrames(1);  // a frame's time for the easing to read
  v.view->UpdateView();
  const float dt = eng::Time::DeltaTime();
  // Each update moves the part by dt * lerpSpeed of the distance still left. From 0 towards 1, the
  // first step is therefore exactly that fraction.
  EXPECT_NEAR(p.part->temp, dt * 2.0f, 1e-6f);
  EXPECT_FLOAT_EQ(p.Cutoff(), p.part->temp);
  v.view->UpdateView();
  // No frame has run in between, so dt is the same and the step applies to the remainder. If the
  // fraction were 0.04, the value would go from 0.04 to 0.04 + 0.96 * 0.04 = 0.0784.
  EXPECT_NEAR(p.part->temp, dt * 2.0f + (1.0f - dt * 2.0f) * dt * 2.0f, 1e-6f);

  // The created camera target sits on the reveal front, in the piece's space.
  eng::Transform* target = v.view->GetElementTransform(0.5f);
  ASSERT_NE(target, nullptr);
  EXPECT_EQ(target->GetName(), "CameraTarget_Floor_0");
  EXPECT_EQ(target->GetParent(), p.object->GetTransform());
  // The target is a child of the piece, so its local height follows the front directly: 0 at the
  // base, 2 at the top, and in between according to the eased value, not the goal.
  EXPECT_NEAR(target->GetLocalPosition().y, eng::Lerp(0.0f, 2.0f, p.part->temp), 1e-5f);

  v.view->UpdateViewInstance();
  EXPECT_FLOAT_EQ(p.part->temp, 1.0f);
  EXPECT_NEAR(target->GetLocalPosition().y, 2.0f, 1e-5f);
}

TEST_F(RevealTest, CameraTargetsComeFromTheFirstPartHoldingTheValue) {
  View v = MakeView("Sofa", ElementID::LivingRoom_FURNITURE, 2);
  eng::Transform* firstPos = eng::GameObject::Create("pos0")->GetTransform();
  eng::Transform* secondPos = eng::GameObject::Create("pos1")->GetTransform();
  v.pieces[0].part->cameraPositionTransform = firstPos;
  v.pieces[1].part->cameraPositionTransform = secondPos;
  struct Case {
    float value;
    int part;  // -1: none
  };
  // Both ends of a range count as inside and the first match wins, so 0.5, which belongs to both
  // slices, goes to the first part. Values outside 0 to 1 lie in no slice and give null for both
  // transforms.
  const Case cases[] = {{0.0f, 0}, {0.5f, 0}, {0.51f, 1}, {1.0f, 1}, {1.2f, -1}, {-0.1f, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    eng::Transform* target = v.view->GetElementTransform(c.value);
    eng::Transform* position = v.view->GetCameraPosTransform(c.value);
    if (c.part < 0) {
      EXPECT_EQ(target, nullptr);
      EXPECT_EQ(position, nullptr);
    } else {
      EXPECT_EQ(target, v.pieces[static_cast<std::size_t>(c.part)].part->GetTargetTransform());
      EXPECT_EQ(position, c.part == 0 ? firstPos : secondPos);
    }
  }
}

TEST_F(RevealTest, VersionsPickTheirLookAndUnknownIndexesShowTheFirst) {
  View v = MakeView("Curtains", ElementID::BedRoom_Curtains, 1);
  Piece& p = v.pieces[0];
  auto* byColor = p.object->AddComponent<MaterialVersionByColor>();
  byColor->colors = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
  // MakeView has already run Init once, before this component existed. A version component added
  // later goes unnoticed until Init runs again.
  v.view->Init();  // picks the version component up
  struct Case {
    int version, slot;
  };
  // There are three colours, so 5 and -1 are out of range and show colour 0.
  const Case cases[] = {{0, 0}, {1, 1}, {2, 2}, {5, 0}, {-1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version);
    v.view->SetVersion(c.version);
    EXPECT_EQ(p.provider->GetMaterial()->GetColor(), byColor->colors[static_cast<std::size_t>(c.slot)]);
  }

  // A sheet of four looks: the versions are its quadrants.
  eng::Destroy(byColor);
  // Destroy takes effect at the end of the frame. Without this frame the old version component
  // would still be on the piece when the next Init looks for one.
  harness.RunFrames(1);
  auto* byOffset = p.object->AddComponent<MaterialVersionByOffset>();
  v.view->Init();
  const glm::vec2 offsets[] = {{0, 0}, {0.5f, 0}, {0, 0.5f}, {0, 0}};
  for (int i = 0; i < 4; ++i) {
    byOffset->SetVersion(*p.part, i);
    // A scale of one half shows a quarter of the sheet at a time. The offset then picks which one:
    // version 1 moves half a sheet along x, version 2 half a sheet along y.
    EXPECT_EQ(p.provider->GetMaterial()->GetMainTextureScale(), glm::vec2(0.5f));
    EXPECT_EQ(p.provider->GetMaterial()->GetMainTextureOffset(), offsets[i]) << i;
  }

  // A material per version: the renderer draws a copy of it, which the reveal keeps driving.
  eng::Destroy(byOffset);
  harness.RunFrames(1);
  auto* byMaterial = p.object->AddComponent<VersionByMaterialOption>();
  for (int i = 0; i < 3; ++i) {
    byMaterial->materials.push_back(std::make_shared<eng::Material>(eng::ShaderName::kDissolve));
    byMaterial->materials.back()->name = "look" + std::to_string(i);
  }
  v.view->Init();
  // Holding a reference keeps the old object in memory, so that it can still be asked whether it
  // was destroyed once the provider has let go of it.
  const std::shared_ptr<eng::Material> before = p.provider->GetMaterial();
  v.view->SetVersion(2);
  EXPECT_TRUE(before->IsDestroyed());
  EXPECT_EQ(p.provider->GetMaterial()->name, "look2");
  // Provider and renderer have to change over together. The reveal writes through the provider, so
  // a renderer left on another material would stop following the progress, which the 10 of 20 step
  // below checks.
  EXPECT_EQ(p.renderer->DrawMaterial(0), p.provider->GetMaterial().get());
  v.Show(10, 20);
  EXPECT_FLOAT_EQ(p.renderer->DrawMaterial(0)->GetFloat(eng::ShaderProperty::kCutoff), 0.5f);
}

// Two elements drawn with one material asset (a static provider shares it): a version look chosen for
// one must not reach the other, nor the asset.
TEST_F(RevealTest, VersionLooksStayWithTheirOwnPiece) {
  auto asset = std::make_shared<eng::Material>(eng::ShaderName::kDissolve);
  asset->SetColor({1, 1, 1, 1});
  // The Piece inside `view` still points to the instance provider that `make` removes, so
  // Piece::Cutoff must not be called on these views. The checks read the renderer's material
  // instead.
  struct Shared {
    View view;
    StaticMaterialProvider* provider = nullptr;
  };
  auto make = [&](const char* name, ElementID id, auto addVersion) {
    Shared out;
    out.view = MakeView(name, id, 1);
    Piece& p = out.view.pieces[0];
    eng::Destroy(p.provider);
    // Lets the removal of the instance provider take effect, so that the static one is the only
    // provider on the piece when Init runs.
    harness.RunFrames(1);
    p.renderer->SetSharedMaterial(asset);
    out.provider = p.object->AddComponent<StaticMaterialProvider>();
    out.provider->Reset();
    // Runs before Init, because that is when the view picks up its version component.
    addVersion(*p.object);
    out.view.view->Init();
    return out;
  };
  auto byColor = [](eng::GameObject& o) {
    o.AddComponent<MaterialVersionByColor>()->colors = {{1, 1, 1, 1}, {1, 0, 0, 1}, {0, 0, 1, 1}};
  };
  Shared a = make("CurtainsA", ElementID::BedRoom_Curtains, byColor);
  Shared b = make("CurtainsB", ElementID::Kitchen_CURTAINS, byColor);
  // The starting condition of the test: both pieces really draw one material. If they did not, the
  // colour checks below would prove nothing.
  ASSERT_EQ(a.view.pieces[0].renderer->DrawMaterial(0), b.view.pieces[0].renderer->DrawMaterial(0));
  // Puts the second view at 0 before the first one moves to half, so a reveal value leaking across
  // would show as 0.5 in place of 0.
  b.view.Show(0, 20);

  a.view.view->SetVersion(1);
  EXPECT_EQ(a.view.pieces[0].renderer->DrawMaterial(0)->GetColor(), glm::vec4(1, 0, 0, 1));
  EXPECT_EQ(b.view.pieces[0].renderer->DrawMaterial(0)->GetColor(), glm::vec4(1, 1, 1, 1));
  EXPECT_EQ(asset->GetColor(), glm::vec4(1, 1, 1, 1));
  // The reveal keeps driving what the piece draws.
  a.view.Show(10, 20);
  // After the version change the provider no longer hands out the asset but the piece's own copy,
  // the same one the renderer draws.
  EXPECT_EQ(a.provider->GetMaterial().get(), a.view.pieces[0].renderer->DrawMaterial(0));
  EXPECT_FLOAT_EQ(a.view.pieces[0].renderer->DrawMaterial(0)->GetFloat(eng::ShaderProperty::kCutoff), 0.5f);
  EXPECT_FLOAT_EQ(b.view.pieces[0].renderer->DrawMaterial(0)->GetFloat(eng::ShaderProperty::kCutoff), 0.0f);

  // A material per version, shared as an asset: the piece draws its own copy and the asset keeps its
  // texture scale and reveal value.
  auto look = std::make_shared<eng::Material>(eng::ShaderName::kDissolve);
  Shared c = make("CurtainsC", ElementID::LivingRoom_CURTAINS, [&](eng::GameObject& o) {
    o.AddComponent<VersionByMaterialOption>()->materials = {look, look, look};
  });
  Shared d = make("CurtainsD", ElementID::Study_Room_CURTAINS, [&](eng::GameObject& o) {
    o.AddComponent<VersionByMaterialOption>()->materials = {look, look, look};
  });
  // Marks the asset with a value that neither view will show, since they go to 1 and 0. A write
  // from either of them into the asset would replace the 0.25.
  look->SetFloat(eng::ShaderProperty::kCutoff, 0.25f);
  c.view.view->SetVersion(1);
  d.view.view->SetVersion(1);
  d.view.Show(0, 20);
  EXPECT_NE(c.view.pieces[0].renderer->DrawMaterial(0), d.view.pieces[0].renderer->DrawMaterial(0));
  c.view.Show(20, 20);
  EXPECT_FLOAT_EQ(c.view.pieces[0].renderer->DrawMaterial(0)->GetFloat(eng::ShaderProperty::kCutoff), 1.0f);
  EXPECT_FLOAT_EQ(d.view.pieces[0].renderer->DrawMaterial(0)->GetFloat(eng::ShaderProperty::kCutoff), 0.0f);
  EXPECT_FLOAT_EQ(look->GetFloat(eng::ShaderProperty::kCutoff), 0.25f);
  EXPECT_EQ(look->GetMainTextureScale(), glm::vec2(1.0f));
}

TEST_F(RevealTest, AxisSetUpPlacesTheRevealEndsOnTheMeshBox) {
  struct Case {
    DissolveShaderBase::Axis axis;
    float scale;
    glm::vec3 start, end;
  };
  // The standing box spans x, z in [-0.5, 0.5] and y in [0, 2]: its centre is (0, 1, 0).
  const Case cases[] = {
      {DissolveShaderBase::Axis::Y, 1.0f, {0, 2, 0}, {0, 0, 0}},
      {DissolveShaderBase::Axis::Y, -1.0f, {0, 0, 0}, {0, 2, 0}},
      {DissolveShaderBase::Axis::X, 1.0f, {0.5f, 1, 0}, {-0.5f, 1, 0}},
      {DissolveShaderBase::Axis::X_YZ, 1.0f, {-0.5f, 2, 0.5f}, {0.5f, 0, -0.5f}},
      {DissolveShaderBase::Axis::XY_Z, 2.0f, {-1, -1, 1}, {1, 3, -1}},
  };
  Piece p = MakePiece(nullptr, "Piece", {0, 1});
  auto* setup = p.object->GetComponent<DissolveShaderBase>();
  auto* data = p.object->GetComponent<MaterialData>();
  const auto shared = p.renderer->GetSharedMaterial();
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.axis));
    setup->axis = c.axis;
    setup->scale = c.scale;
    // Changing axis or scale does nothing by itself; this call works out the ends. It writes them
    // to three places that have to agree: the set-up, the reveal data and the renderer's shared
    // material.
    setup->SetPosBasedOnAxis();
    EXPECT_EQ(setup->startPos, c.start);
    EXPECT_EQ(setup->endPos, c.end);
    EXPECT_EQ(data->startPos, c.start);
    EXPECT_EQ(data->endPos, c.end);
    EXPECT_EQ(glm::vec3(shared->GetVector(eng::ShaderProperty::kDissolveStart)), c.start);
    EXPECT_EQ(glm::vec3(shared->GetVector(eng::ShaderProperty::kDissolveEnd)), c.end);
  }
  setup->bandSize1 = 0.05f;
  setup->DissolveBandSizes();
  setup->SetFull();
  EXPECT_FLOAT_EQ(shared->GetFloat(eng::ShaderProperty::kDissolveBand), 0.05f);
  EXPECT_FLOAT_EQ(shared->GetFloat(eng::ShaderProperty::kDissolveScale), 0.0f);
}

// Records completion calls in one shared list, to show their order.
class OrderHook final : public eng::Component, public IElementCompleted {
  DW_COMPONENT(OrderHook)

 public:
  // Has to be set before completion, because the hook uses it unchecked.
  std::vector<std::string>* calls = nullptr;
  std::string label;
  void OnElementCompleted() override { calls->push_back(label); }
};

// Hooks on the pieces run first, in the order they were added, and the one on the view's own
// object runs last.
TEST_F(RevealTest, CompletionRunsHooksInOrderAndRemovedPartsAreSkipped) {
  View v = MakeView("Basin", ElementID::Bathroom_BASIN, 2);
  std::vector<std::string> calls;
  for (const char* label : {"a", "b"}) {
    auto* hook = v.pieces[0].object->AddComponent<OrderHook>();
    hook->calls = &calls;
    hook->label = std::string("piece ") + label;
  }
  auto* viewHook = v.view->GetGameObject()->AddComponent<OrderHook>();
  viewHook->calls = &calls;
  viewHook->label = "view";
  auto* replace = v.pieces[1].object->AddComponent<ElementCompletedReplaceMaterial>();
  auto finished = std::make_shared<eng::Material>(eng::ShaderName::kLit);
  replace->materials = {finished};
  replace->meshRenderers = {v.pieces[1].renderer};
  replace->selfDestroy = true;
  v.pieces[0].part->selfDestroyOnElementCompletd = true;
  v.pieces[0].provider->selfDestroyOnElementCompletd = true;

  eng::LogCapture cap;
  v.Show(10, 10);
  v.view->OnElementCompleted();
  EXPECT_EQ(calls, (std::vector<std::string>{"piece a", "piece b", "view"}));
  EXPECT_TRUE(cap.Contains("OnElementCompleted"));
  // The new material is in place as soon as completion returns. Only the removal of the components
  // waits for the frame below.
  EXPECT_EQ(v.pieces[1].renderer->GetSharedMaterial(), finished);
  harness.RunFrames(1);  // the removals take effect at the end of the frame

  EXPECT_EQ(v.pieces[0].object->GetComponent<MaterialElementView>(), nullptr);
  EXPECT_EQ(v.pieces[0].object->GetComponent<InstanceMaterialProvider>(), nullptr);
  EXPECT_EQ(v.pieces[1].object->GetComponent<ElementCompletedReplaceMaterial>(), nullptr);
  // The view still lists the removed part; it is skipped, for updates and for camera targets.
  v.Show(5, 10);
  v.view->UpdateView();
  // 0.25 falls in the removed part's slice, and no other part steps in for it. The second piece
  // lost its replacement hook but kept its part, so 0.75 still finds a target.
  EXPECT_EQ(v.view->GetElementTransform(0.25f), nullptr);
  EXPECT_NE(v.view->GetElementTransform(0.75f), nullptr);
}

TEST_F(RevealTest, ClearedViewIsInertAfterCompletion) {
  View v = MakeView("Paint", ElementID::BedRoom_Paint, 1);
  v.view->clearListOnElementCompleted = true;
  v.Show(10, 10);
  v.view->OnElementCompleted();
  // Going back to 0 would normally switch the renderer off and reset the cutoff. Completion has
  // emptied the view's list of parts, so nothing receives the call and the piece stays fully
  // shown.
  v.Show(0, 10);
  v.view->UpdateView();
  EXPECT_TRUE(v.pieces[0].renderer->IsEnabled());
  EXPECT_FLOAT_EQ(v.pieces[0].Cutoff(), 1.0f);
  EXPECT_EQ(v.view->GetElementTransform(0.5f), nullptr);
  EXPECT_EQ(v.view->GetCameraPosTransform(0.5f), nullptr);
}

TEST_F(RevealTest, MissingSetUpIsLoggedAndLeavesThePieceAlone) {
  eng::LogCapture cap;
  eng::GameObject* root = eng::GameObject::Create("Gym");
  auto* view = root->AddComponent<StandardElementView>();
  // Built by hand because MakePiece would add the provider, the reveal data and the set-up that
  // this piece is meant to lack.
  eng::GameObject* bare = eng::GameObject::Create("BarePiece", root->GetTransform());
  auto* renderer = bare->AddComponent<eng::MeshRenderer>();
  auto* part = bare->AddComponent<MaterialElementView>();
  part->range = {0, 1};
  view->viewUpdateBehaviours.emplace_back(part);
  view->Init();
  EXPECT_TRUE(cap.Contains("no material provider on BarePiece"));
  EXPECT_TRUE(cap.Contains("no dissolve set-up on BarePiece"));
  view->currentUnit = 5;
  view->totalUnit = 10;
  // From here on each kind of call the view receives is made once. None of them may fail on the
  // missing components or touch the renderer, which has to remain enabled.
  view->OnDataUpdated();
  view->UpdateViewInstance();
  view->UpdateView();
  view->SetVersion(1);
  EXPECT_TRUE(renderer->IsEnabled());
  // A target is still created for the camera, but without reveal ends there is no front to follow,
  // so it stays at the piece's origin.
  EXPECT_EQ(part->GetTargetTransform()->GetLocalPosition(), glm::vec3(0.0f));
}

TEST_F(RevealTest, SlidingPartMovesItsTargetAcrossItsSlice) {
  eng::GameObject* root = eng::GameObject::Create("Garage");
  auto* view = root->AddComponent<StandardElementView>();
  eng::GameObject* door = eng::GameObject::Create("Door", root->GetTransform());
  auto* slide = door->AddComponent<PositionElementView>();
  slide->Reset();
  door->GetTransform()->SetLocalPosition({0, 3, 0});
  // Stores the local position the door has at this moment, so each move has to come before its
  // capture: y = 3 becomes the start and y = 1 the end.
  slide->SetAsStartPos();
  door->GetTransform()->SetLocalPosition({0, 1, 0});
  slide->SetAsEndPos();
  slide->range = {0.5f, 1.0f};
  view->viewUpdateBehaviours.emplace_back(slide);
  view->Init();
  // A sliding part has the moving object itself as its camera target, where a dissolve piece gets
  // a separate child.
  EXPECT_EQ(view->GetElementTransform(0.7f), door->GetTransform());
  // Pairs of progress and expected height. At 0 the slice has not begun and the door stays at 3;
  // at 0.75 it is half way through 0.5 to 1, so y = 3 + 0.5 * (1 - 3) = 2.
  const float cases[][2] = {{0.0f, 3.0f}, {0.75f, 2.0f}, {1.0f, 1.0f}};
  for (const auto& c : cases) {
    // The cast cuts off fractions, so a new case needs a progress that is a whole number of
    // hundredths; 0.005, for example, would become 0.
    view->currentUnit = static_cast<int>(c[0] * 100.0f);
    view->totalUnit = 100;
    view->OnDataUpdated();
    view->UpdateViewInstance();
    EXPECT_FLOAT_EQ(door->GetTransform()->GetLocalPosition().y, c[1]) << c[0];
  }
}

}  // namespace
