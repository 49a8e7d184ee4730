/*
 * Checks how renderers share or copy a material, how property reads fall back to defaults, and how
 * the dissolve function sorts points along an axis. Only the renderer test creates scene objects,
 * so only it sets up an engine harness.
 */
#include <gtest/gtest.h>

#include "platform/log/log.h"
#include "platform/render/dissolve.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/shader_properties.h"
#include "platform/scene/game_object.h"
#include "tests/support/engine_harness.h"

namespace eng::test {
namespace {

TEST(MaterialTest, RendererInstanceCopyLeavesTheSharedMaterialUntouched) {
  EngineHarness h;
  auto shared = std::make_shared<Material>(ShaderName::kLit);
  shared->name = "Wood";
  MeshRenderer* a = GameObject::Create("a")->AddComponent<MeshRenderer>();
  MeshRenderer* b = GameObject::Create("b")->AddComponent<MeshRenderer>();
  a->SetSharedMaterial(shared);
  b->SetSharedMaterial(shared);

  // The first GetMaterial call makes the copy and puts it in a's own slot, so the later reads
  // return that same pointer while b keeps the original.
  std::shared_ptr<Material> own = a->GetMaterial();
  ASSERT_NE(own, shared);
  EXPECT_EQ(own->name, "Wood (Instance)");
  EXPECT_EQ(a->GetMaterial(), own);
  EXPECT_EQ(a->GetSharedMaterial(), own);
  own->SetColor(ShaderProperty::kEmissionColor, {1, 0, 0, 1});
  own->SetColor({0, 1, 0, 1});
  EXPECT_EQ(shared->GetColor(), glm::vec4(1.0f));  // the shader's default main colour
  EXPECT_EQ(shared->GetColor(ShaderProperty::kEmissionColor), glm::vec4(0.0f));
  EXPECT_EQ(b->GetSharedMaterial(), shared);

  // A destroyed material reads as missing and the renderer falls back to its default look.
  shared->Destroy();
  // The test's own pointer still keeps the object in memory, so the null comes from the destroyed
  // mark and not from an expired reference.
  EXPECT_EQ(b->GetSharedMaterial(), nullptr);
  EXPECT_EQ(b->DrawMaterial(0), nullptr);
  EXPECT_NE(b->GetMaterial(), nullptr);  // asking for its own gives a fresh default material
}

TEST(MaterialTest, PropertiesAndShaderDefaults) {
  LogCapture cap;
  Material m(ShaderName::kDissolve);
  EXPECT_EQ(m.GetShaderName(), "Custom/DissolveSurfaceShaderAdvance");
  EXPECT_FLOAT_EQ(m.GetFloat(ShaderProperty::kCutoff), 1.0f);
  EXPECT_FLOAT_EQ(m.GetFloat(ShaderProperty::kDissolveBand), 0.01f);
  EXPECT_EQ(m.GetRenderQueue(), RenderQueue::kAlphaTest);
  m.SetVector(ShaderProperty::kDissolveStart, {0, 2, 0, 0});
  EXPECT_EQ(m.GetColor(ShaderProperty::kDissolveStart), glm::vec4(0, 2, 0, 0));  // one table
  // Reading an unset float gives 0 and must not add the entry, hence the HasProperty check after
  // the read.
  EXPECT_FLOAT_EQ(m.GetFloat("_Unset"), 0.0f);
  EXPECT_FALSE(m.HasProperty("_Unset"));
  const std::uint64_t v = m.Version();
  m.SetMainTextureScale({0.5f, 0.5f});
  EXPECT_GT(m.Version(), v);
  EXPECT_EQ(m.GetMainTextureScale(), glm::vec2(0.5f));

  EXPECT_EQ(Shader::Find("No/Such"), nullptr);
  m.SetShader(Shader::Find("No/Such"));
  EXPECT_EQ(m.GetShaderName(), "Custom/DissolveSurfaceShaderAdvance");
  EXPECT_TRUE(cap.Contains("Shader \"No/Such\" not found"));
}

TEST(MaterialTest, DissolveCoverage) {
  using Dissolve::Coverage;
  const glm::vec3 start(0, 2, 0), end(0, 0, 0);  // revealed from the top down
  struct Case {
    float y, cutoff;
    Coverage want;
  } cases[] = {
      {1.9f, 0.5f, Coverage::Visible}, {0.5f, 0.5f, Coverage::Hidden}, {1.005f, 0.5f, Coverage::Band},
      {0.0f, 1.0f, Coverage::Visible}, {2.0f, 0.0f, Coverage::Hidden},
  };
  // The position along the axis is (2 - y) / 2. With cutoff 0.5, y 1.9 gives 0.05 and is visible,
  // y 0.5 gives 0.75 and is hidden, and y 1.005 gives 0.4975, within 0.01 of the cutoff, so it is
  // in the band. The last two rows sit exactly on the cutoff at the axis ends and must not count
  // as band.
  for (const Case& c : cases)
    EXPECT_EQ(Dissolve::Evaluate({0, c.y, 0}, start, end, c.cutoff, 0.01f, 0.0f), c.want)
        << c.y << " " << c.cutoff;
  EXPECT_FLOAT_EQ(Dissolve::Along({0, 0.5f, 0}, start, end), 0.75f);
  // Equal end points leave an axis of zero length, which must give 0 and not a division by zero.
  EXPECT_FLOAT_EQ(Dissolve::Along({3, 3, 3}, start, start), 0.0f);
}

}  // namespace
}  // namespace eng::test
