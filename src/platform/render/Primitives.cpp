/*
 * Builds each shape by writing rows of vertices and then joining them with AddGridQuads, with
 * AddCap adding the fans that close a cylinder. The grid helper relies on vertices being added row
 * by row with the columns innermost, so the loops in each maker must keep that order. Whether a
 * maker asks for flipped quads follows from the directions its columns and rows run in.
 */
#include "platform/render/Primitives.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <glm/gtc/constants.hpp>

namespace whirl {

namespace {

std::uint32_t AddVertex(Mesh& mesh, const glm::vec3& position, const glm::vec3& normal, const glm::vec2& uv) {
  mesh.positions.push_back(position);
  mesh.normals.push_back(normal);
  mesh.uvs.push_back(uv);
  // The new vertex's index, which AddCap uses as the hub of its fan.
  return static_cast<std::uint32_t>(mesh.positions.size() - 1);
}

void AddTriangle(Mesh& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

// A grid of (columns + 1) x (rows + 1) vertices starting at `first`, row-major. Unflipped, each
// quad winds a -> a+1 -> a+stride, which faces along cross(column step, row step).
void AddGridQuads(Mesh& mesh, std::uint32_t first, int columns, int rows, bool flip) {
  // With 2 columns a row has 3 vertices, so from first = 0 the quad at i = 1, j = 1 has corners 4,
  // 5, 7 and 8.
  const auto stride = static_cast<std::uint32_t>(columns + 1);
  for (int j = 0; j < rows; ++j)
    for (int i = 0; i < columns; ++i) {
      const std::uint32_t a = first + static_cast<std::uint32_t>(j) * stride + static_cast<std::uint32_t>(i);
      const std::uint32_t b = a + 1, c = a + stride, d = c + 1;
      if (flip) {
        AddTriangle(mesh, a, c, b);
        AddTriangle(mesh, b, c, d);
      } else {
        AddTriangle(mesh, a, b, c);
        AddTriangle(mesh, b, d, c);
      }
    }
}

// A flat disc at height y facing `up` (+1) or down (-1), as a fan around a centre vertex.
void AddCap(Mesh& mesh, float radius, float y, float up, int segments) {
  const glm::vec3 normal(0.0f, up, 0.0f);
  const std::uint32_t centre = AddVertex(mesh, {0.0f, y, 0.0f}, normal, {0.5f, 0.5f});
  const std::uint32_t first = static_cast<std::uint32_t>(mesh.positions.size());
  // Runs to segments inclusive, so the rim's first point is stored again at the end and the last
  // triangle can use a + 1 without wrapping.
  for (int i = 0; i <= segments; ++i) {
    const float angle = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(segments);
    const float x = std::sin(angle), z = std::cos(angle);
    // The rim maps to a circle of radius 0.5 around the middle of the texture, so the cap shows a
    // round cut-out of it.
    AddVertex(mesh, {x * radius, y, z * radius}, normal, {0.5f + 0.5f * x, 0.5f + 0.5f * z});
  }
  for (int i = 0; i < segments; ++i) {
    const std::uint32_t a = first + static_cast<std::uint32_t>(i);
    // Angles grow from +Z toward +X, which turns clockwise seen from +Y.
    if (up > 0.0f)
      AddTriangle(mesh, centre, a, a + 1);
    else
      AddTriangle(mesh, centre, a + 1, a);
  }
}

}  // namespace

Mesh MakeSphere(float radius, int segments, int rings) {
  // Fewer than 3 segments or 2 rings would enclose no volume.
  segments = std::max(segments, 3);
  rings = std::max(rings, 2);
  Mesh mesh;
  mesh.name = "Sphere";
  for (int j = 0; j <= rings; ++j) {
    const float v = static_cast<float>(j) / static_cast<float>(rings);
    const float polar = glm::pi<float>() * (1.0f - v);  // v = 0 at the south pole
    // Exact poles, so that the pole quads' collapsed halves are exactly flat and dropped below.
    const float sinPolar = (j == 0 || j == rings) ? 0.0f : std::sin(polar);
    const float cosPolar = j == 0 ? -1.0f : j == rings ? 1.0f : std::cos(polar);
    // The last column repeats the first one's place but with u = 1. Sharing the vertices would
    // make the final quads run the texture backwards from near 1 to 0.
    for (int i = 0; i <= segments; ++i) {
      const float u = static_cast<float>(i) / static_cast<float>(segments);
      const float azimuth = glm::two_pi<float>() * u;
      const glm::vec3 n(sinPolar * std::sin(azimuth), cosPolar, sinPolar * std::cos(azimuth));
      AddVertex(mesh, n * radius, n, {u, v});
    }
  }
  // Columns turn from +Z toward +X and rows climb, so column step cross row step points outward
  // and no flip is needed.
  AddGridQuads(mesh, 0, segments, rings, false);
  // Quads touching a pole have one zero-area half; drop those so every triangle has a facing.
  std::vector<std::uint32_t> kept;
  kept.reserve(mesh.indices.size());
  for (std::size_t t = 0; t < mesh.indices.size(); t += 3) {
    const glm::vec3& a = mesh.positions[mesh.indices[t]];
    const glm::vec3& b = mesh.positions[mesh.indices[t + 1]];
    const glm::vec3& c = mesh.positions[mesh.indices[t + 2]];
    // Each pole loses one triangle per segment: 32 segments and 16 rings make 1024 triangles, of
    // which 960 are kept. The vertices all stay, so the indices need no renumbering. A radius of 0
    // leaves no triangles at all.
    if (glm::length(glm::cross(b - a, c - a)) > 0.0f)
      kept.insert(kept.end(), mesh.indices.begin() + static_cast<std::ptrdiff_t>(t),
                  mesh.indices.begin() + static_cast<std::ptrdiff_t>(t + 3));
  }
  mesh.indices.swap(kept);
  return mesh;
}

Mesh MakeCylinder(float radius, float height, int segments, bool caps) {
  segments = std::max(segments, 3);
  Mesh mesh;
  mesh.name = "Cylinder";
  const float half = height * 0.5f;
  for (int j = 0; j <= 1; ++j) {
    const float y = j == 0 ? -half : half;
    for (int i = 0; i <= segments; ++i) {
      const float u = static_cast<float>(i) / static_cast<float>(segments);
      const float angle = glm::two_pi<float>() * u;
      // The side's normals are level, with no y part, because the wall is upright.
      const glm::vec3 n(std::sin(angle), 0.0f, std::cos(angle));
      AddVertex(mesh, {n.x * radius, y, n.z * radius}, n, {u, static_cast<float>(j)});
    }
  }
  AddGridQuads(mesh, 0, segments, 1, false);
  // The caps bring their own rim vertices, since their normals point up or down; sharing the
  // wall's would shade the edge as if it were rounded.
  if (caps) {
    AddCap(mesh, radius, half, 1.0f, segments);
    AddCap(mesh, radius, -half, -1.0f, segments);
  }
  return mesh;
}

Mesh MakeBox(const glm::vec3& size) {
  Mesh mesh;
  mesh.name = "Box";
  const glm::vec3 h = size * 0.5f;
  // Each face: its normal and two axes in the face whose cross product is the normal.
  const glm::vec3 faces[6][3] = {
      {{1, 0, 0}, {0, 0, -1}, {0, 1, 0}}, {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
      {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}}, {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
      {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},  {{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}},
  };
  // Four new vertices per face, 24 in all, because a corner shared by three faces needs three
  // normals.
  for (const auto& face : faces) {
    const glm::vec3 &n = face[0], &s = face[1], &t = face[2];
    const std::uint32_t first = static_cast<std::uint32_t>(mesh.positions.size());
    for (int j = 0; j <= 1; ++j)
      for (int i = 0; i <= 1; ++i) {
        // Each component comes out as -1 or 1, which h then scales. For size (2, 4, 6) the first
        // corner of the +X face is (1, -1, 1), giving (1, -2, 3).
        const glm::vec3 corner = n + s * (i == 0 ? -1.0f : 1.0f) + t * (j == 0 ? -1.0f : 1.0f);
        AddVertex(mesh, corner * h, n, {static_cast<float>(i), static_cast<float>(j)});
      }
    AddGridQuads(mesh, first, 1, 1, false);
  }
  return mesh;
}

Mesh MakePlane(float width, float depth, int divisions) {
  divisions = std::max(divisions, 1);
  Mesh mesh;
  mesh.name = "Plane";
  for (int j = 0; j <= divisions; ++j)
    for (int i = 0; i <= divisions; ++i) {
      const float u = static_cast<float>(i) / static_cast<float>(divisions);
      const float v = static_cast<float>(j) / static_cast<float>(divisions);
      AddVertex(mesh, {(u - 0.5f) * width, 0.0f, (v - 0.5f) * depth}, {0, 1, 0}, {u, v});
    }
  // Columns run along +X and rows along +Z, whose cross product points down, so the quads are
  // flipped to face +Y. With 2 divisions there are 9 vertices and 8 triangles.
  AddGridQuads(mesh, 0, divisions, divisions, true);
  return mesh;
}

Mesh MakeRing(float innerRadius, float outerRadius, int segments) {
  segments = std::max(segments, 3);
  Mesh mesh;
  mesh.name = "Ring";
  for (int j = 0; j <= 1; ++j) {
    const float r = j == 0 ? innerRadius : outerRadius;
    for (int i = 0; i <= segments; ++i) {
      const float u = static_cast<float>(i) / static_cast<float>(segments);
      const float angle = glm::two_pi<float>() * u;
      AddVertex(mesh, {std::sin(angle) * r, 0.0f, std::cos(angle) * r}, {0, 1, 0},
                {u, static_cast<float>(j)});
    }
  }
  // At angle 0 a column step goes toward +X and a row step outward along +Z, so as with the plane
  // the quads need flipping to face up.
  AddGridQuads(mesh, 0, segments, 1, true);
  return mesh;
}

}  // namespace whirl
