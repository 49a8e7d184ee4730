#pragma once
// A mesh made of primitives (boxes, cylinders, discs, spheres, revolved profiles) placed in one space, each
// with its own vertex colour: one piece of furniture is one mesh, one draw and one reveal.
//
//   Shape bed;
//   bed.Box({1.6f, 0.3f, 2.0f}, {0, 0.15f, 0}, wood).Box({1.7f, 1.0f, 0.1f}, {0, 0.5f, 1.0f}, wood);
//   std::shared_ptr<eng::Mesh> mesh = bed.Build("Bed");
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <memory>
#include <string>
#include <vector>

#include "platform/render/mesh.h"

class Shape {
 public:
  // Each primitive is centred on `centre` (a revolved profile stands on it), turned by `euler` (degrees).
  Shape& Box(const glm::vec3& size, const glm::vec3& centre, const glm::vec4& color,
             const glm::vec3& euler = {});
  // Upright unless turned; `segments` around.
  Shape& Cylinder(float radius, float height, const glm::vec3& centre, const glm::vec4& color,
                  const glm::vec3& euler = {}, int segments = 16);
  // Flat, facing up.
  Shape& Disc(float radius, const glm::vec3& centre, const glm::vec4& color, int segments = 24);
  Shape& Sphere(float radius, const glm::vec3& centre, const glm::vec4& color);
  // A (radius, height) profile from the bottom up, turned about the vertical axis.
  Shape& Revolved(const std::vector<glm::vec2>& profile, const glm::vec3& base, const glm::vec4& color,
                  int segments = 16);
  // Any mesh, placed.
  Shape& Add(const eng::Mesh& mesh, const glm::vec3& position, const glm::vec3& euler = {});

  // Mirrors everything so far across the plane x = 0 (the faces keep facing out).
  Shape& MirrorX();

  bool Empty() const { return vertices_.empty(); }
  // The centre of the box around every vertex.
  glm::vec3 Centre() const;
  // Half the diagonal of that box.
  float Radius() const;
  std::shared_ptr<eng::Mesh> Build(std::string name) const;

 private:
  std::vector<glm::vec3> vertices_, normals_;
  std::vector<glm::vec2> uvs_;
  std::vector<glm::vec4> colors_;
  std::vector<int> triangles_;
};

// Linear RGBA from 0..255 components.
glm::vec4 Rgb(int r, int g, int b);
