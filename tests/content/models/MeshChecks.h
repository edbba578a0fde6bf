// What every generated mesh must be, checked the same way everywhere: valid arrays, unit normals
// that agree with the way each triangle faces, and a closed surface wound outward.
#pragma once

#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <tuple>

#include <gtest/gtest.h>

#include "content/models/MeshBuilder.h"
#include "platform/render/Mesh.h"

namespace whirl::testing_models {

using Corner = std::tuple<long long, long long, long long>;

inline Corner Snap(const glm::vec3& p) {
  return {std::llround(p.x * 1e4), std::llround(p.y * 1e4), std::llround(p.z * 1e4)};
}

/// Each edge a -> b, with places snapped, must be met exactly once by an edge b -> a: the
/// surface has no hole, no flap and no triangle turned the other way. Returns the first fault.
inline std::string ClosedFault(const Mesh& mesh) {
  std::map<std::pair<Corner, Corner>, int> edges;
  for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3)
    for (int e = 0; e < 3; ++e) {
      const Corner a = Snap(mesh.positions[mesh.indices[t + static_cast<std::size_t>(e)]]);
      const Corner b = Snap(mesh.positions[mesh.indices[t + static_cast<std::size_t>((e + 1) % 3)]]);
      if (a != b) ++edges[{a, b}];
    }
  for (const auto& [edge, count] : edges) {
    const auto back = edges.find({edge.second, edge.first});
    const int returns = back == edges.end() ? 0 : back->second;
    if (count != returns) {
      const auto [x, y, z] = edge.first;
      return "edge from (" + std::to_string(x) + "," + std::to_string(y) + "," + std::to_string(z) +
             ") e-4 m runs " + std::to_string(count) + " times forward, " + std::to_string(returns) + " back";
    }
  }
  return {};
}

/// The checks every piece of every model passes.
inline void ExpectSolid(const Mesh& mesh, const std::string& what) {
  SCOPED_TRACE(what);
  ASSERT_TRUE(mesh.IsValid());
  ASSERT_GT(mesh.triangleCount(), 0u);
  for (std::size_t i = 0; i < mesh.vertexCount(); ++i) {
    ASSERT_NEAR(glm::length(mesh.normals[i]), 1.0f, 1e-3f) << "vertex " << i;
    ASSERT_TRUE(std::isfinite(mesh.uvs[i].x) && std::isfinite(mesh.uvs[i].y)) << "vertex " << i;
  }
  for (std::size_t t = 0; t < mesh.indices.size(); t += 3) {
    const std::uint32_t a = mesh.indices[t], b = mesh.indices[t + 1], c = mesh.indices[t + 2];
    const glm::vec3 facing =
        glm::cross(mesh.positions[b] - mesh.positions[a], mesh.positions[c] - mesh.positions[a]);
    for (std::uint32_t v : {a, b, c})
      ASSERT_GT(glm::dot(facing, mesh.normals[v]), 0.0f)
          << "triangle " << t / 3 << " faces away from its normals";
  }
  EXPECT_EQ(ClosedFault(mesh), "");
  EXPECT_GT(SignedVolume(mesh), 0.0f) << "wound inward";
}

}  // namespace whirl::testing_models
