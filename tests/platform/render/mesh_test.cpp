/*
 * Covers mesh ownership, input checks, the procedural shapes and polygon triangulation. Sharing is
 * tested through two filters on one mesh, where asking for an own mesh must copy it. Shapes are
 * tested by geometry instead of by stored vertex lists: one helper compares triangle winding and
 * normals with a point known to lie behind the surface.
 */
#include <gtest/gtest.h>

#include <functional>

#include <glm/geometric.hpp>

#include "platform/log/log.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_filter.h"
#include "platform/scene/game_object.h"
#include "tests/support/engine_harness.h"

namespace eng::test {
namespace {

TEST(MeshTest, InstanceCopyLeavesTheSharedMeshUntouched) {
  EngineHarness h;
  std::shared_ptr<Mesh> shared = MakeBox();
  // Taken before the copy is made, so the later comparison shows that neither copying nor
  // recolouring the copy touched the original.
  const std::uint64_t sharedVersion = shared->Version();
  MeshFilter* a = GameObject::Create("a")->AddComponent<MeshFilter>();
  MeshFilter* b = GameObject::Create("b")->AddComponent<MeshFilter>();
  a->SetSharedMesh(shared);
  b->SetSharedMesh(shared);

  std::shared_ptr<Mesh> own = a->GetMesh();
  ASSERT_NE(own, shared);
  EXPECT_EQ(own->name, "Box Instance");
  EXPECT_NE(own->Id(), shared->Id());
  EXPECT_EQ(a->GetMesh(), own);        // one copy, kept
  EXPECT_EQ(a->GetSharedMesh(), own);  // and reported as the object's mesh from now on

  // The colour list must hold one entry per vertex or it is refused, so its length is taken from
  // the mesh.
  own->SetColors(std::vector<glm::vec4>(own->VertexCount(), glm::vec4(0, 0, 0, 1)));
  EXPECT_EQ(shared->GetColor(0), glm::vec4(1.0f));
  EXPECT_EQ(shared->Version(), sharedVersion);
  EXPECT_EQ(b->GetSharedMesh(), shared);
  // A colour change is not a geometry change (colliders need not rebuild).
  const std::uint64_t geometry = own->GeometryVersion();
  // The geometry version was read after the first recolouring, so this second one is the only
  // change between the two readings.
  own->SetColors(std::vector<glm::vec4>(own->VertexCount(), glm::vec4(1)));
  EXPECT_EQ(own->GeometryVersion(), geometry);
}

TEST(MeshTest, BadDataIsRefusedAndLogged) {
  LogCapture cap;
  Mesh m("m");
  m.SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
  m.SetTriangles({0, 1, 2});
  // With three vertices the valid indices are 0 to 2. A refused call changes nothing, so the
  // earlier triangle list must still be there in full.
  m.SetTriangles({0, 1, 3});  // index out of range
  EXPECT_EQ(m.GetTriangles(), (std::vector<int>{0, 1, 2}));
  m.SetTriangles({0, 1});  // not whole triangles
  EXPECT_EQ(m.TriangleCount(), 1);
  m.SetColors({glm::vec4(1)});  // wrong length
  EXPECT_TRUE(m.GetColors().empty());
  // One vertex would leave indices 1 and 2 of the stored triangle pointing at nothing, so vertices
  // cannot be cut down below what the triangles use.
  m.SetVertices({{0, 0, 0}});  // would orphan the triangle
  EXPECT_EQ(m.VertexCount(), 3);
  EXPECT_TRUE(cap.Contains("index 3 is outside"));
  EXPECT_TRUE(cap.Contains("colours given for 3 vertices"));
  EXPECT_EQ(m.GetBounds().GetMax(), glm::vec3(1, 1, 0));
}

// Every triangle faces away from the mesh's centre (all these shapes are star-shaped around it),
// and the stored normals agree with the winding.
void ExpectOutward(const Mesh& m, const glm::vec3& centre, const char* what) {
  // These assertions leave only this helper, not the calling test. The size checks must come first
  // because the loop uses triangle indices to read the normals too.
  ASSERT_GT(m.TriangleCount(), 0) << what;
  ASSERT_EQ(m.GetNormals().size(), m.GetVertices().size()) << what;
  ASSERT_EQ(m.GetColors().size(), m.GetVertices().size()) << what;
  const auto& v = m.GetVertices();
  const auto& n = m.GetNormals();
  const std::vector<int> t = m.GetTriangles();
  int bad = 0;
  for (std::size_t i = 0; i < t.size(); i += 3) {
    // The cross product follows the winding and its length is twice the area, so a triangle
    // without area gives zero and is counted as bad by the tests below.
    const glm::vec3 face = glm::cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]);
    const glm::vec3 mid = (v[t[i]] + v[t[i + 1]] + v[t[i + 2]]) / 3.0f;
    if (glm::dot(face, mid - centre) <= 0.0f) ++bad;
    // Only the normal of the first corner is compared with the face.
    if (glm::dot(face, n[t[i]]) <= 0.0f) ++bad;
  }
  EXPECT_EQ(bad, 0) << what;
}

TEST(MeshTest, ProceduralMeshesFaceOutward) {
  const std::vector<glm::vec2> profile = {{0.2f, -1}, {0.5f, -0.5f}, {0.4f, 0.5f}, {0.1f, 1}};
  struct Case {
    const char* what;
    std::shared_ptr<Mesh> mesh;
    int vertices;  // 0: not checked
  } cases[] = {
      {"box", MakeBox({1, 2, 3}, {2, 3, 4}), 2 * (3 * 4 + 5 * 4 + 3 * 5)},  // grids of (n+1)(m+1)
      {"cylinder", MakeCylinder(0.5f, 2, 12, 2), 13 * 3 + 2 * 13},
      {"sphere", MakeSphere(1, 12, 8), 13 * 9},
      {"revolved", MakeRevolved(profile, 16), 0},
      {"revolved about x", MakeRevolved(profile, 16, RevolveAxis::X), 0},
      {"revolved about z", MakeRevolved(profile, 16, RevolveAxis::Z), 0},
      {"extruded star",
       MakeExtruded(
           {{0, 1}, {0.3f, 0.3f}, {1, 0}, {0.3f, -0.3f}, {0, -1}, {-0.3f, -0.3f}, {-1, 0}, {-0.3f, 0.3f}},
           0.2f),
       0},
  };
  for (const Case& c : cases) {
    // The shapes in the table are centred on the origin. The expected counts come from the
    // segments: the box has 2 * (12 + 20 + 15) = 94 vertices, and 12 segments round a sphere need
    // 13 columns because the seam is doubled.
    ExpectOutward(*c.mesh, glm::vec3(0.0f), c.what);
    if (c.vertices) {
      EXPECT_EQ(c.mesh->VertexCount(), c.vertices) << c.what;
    }
  }
  EXPECT_EQ(MakeBox({1, 2, 3})->GetBounds().GetSize(), glm::vec3(1, 2, 3));
  // Flat pieces face their documented side.
  ExpectOutward(*MakeDisc(1, 10, 3), {0, -1, 0}, "disc");
  // A flat piece has no inside, so a point behind it stands in for the centre: one unit below
  // means it must face up, and +Z for the quad means it must face -Z.
  ExpectOutward(*MakePlane({2, 2}, {3, 3}), {0, -1, 0}, "plane");
  ExpectOutward(*MakeQuad(), {0, 0, 1}, "quad");
}

TEST(MeshTest, TriangulationCoversConcaveOutlinesExactly) {
  // An L shape, clockwise: area 3.
  const std::vector<glm::vec2> l = {{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
  const std::vector<int> t = TriangulatePolygon(l);
  // Six corners give four triangles, so twelve indices.
  ASSERT_EQ(t.size(), 12u);
  float area = 0.0f;
  for (std::size_t i = 0; i < t.size(); i += 3) {
    const glm::vec2 a = l[t[i]], b = l[t[i + 1]], c = l[t[i + 2]];
    // The outline runs clockwise but the triangles must come out counter-clockwise. As each area
    // is positive, a triangle covering the notch or overlapping another would push the sum above
    // 3.
    const float signedArea = 0.5f * ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x));
    EXPECT_GT(signedArea, 0.0f);  // counter-clockwise
    area += signedArea;
  }
  EXPECT_NEAR(area, 3.0f, 1e-5f);

  LogCapture cap;
  EXPECT_TRUE(TriangulatePolygon({{0, 0}, {1, 1}, {1, 0}, {0, 1}}).empty());  // a bow tie
  // A refused outline still gives a mesh object, only an empty one, so the result can be
  // dereferenced.
  EXPECT_EQ(MakeExtruded({{0, 0}, {1, 1}, {1, 0}, {0, 1}}, 1)->VertexCount(), 0);
  EXPECT_TRUE(cap.Contains("not a simple polygon"));
}

}  // namespace
}  // namespace eng::test
