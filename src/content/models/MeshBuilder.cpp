/*
 * Collects triangles that share no vertices and turns them into an indexed mesh with smoothed
 * normals. Quad and Append both go through Triangle, so corner i belongs to face i / 3, which
 * Build relies on. Build groups corners by snapped position, averages the face normals that lie
 * within the crease angle, and welds corners that agree in position, normal and uv. It leaves the
 * collected triangles unchanged, so a builder can be built again with another angle.
 */
#include "content/models/MeshBuilder.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace whirl {

namespace {

// A point snapped to a fine grid, so that corners computed twice from the same numbers meet.
struct GridKey {
  std::int64_t x, y, z;
  friend bool operator==(const GridKey&, const GridKey&) = default;
};

// Unsigned arithmetic wraps, so negative cells are fine. Collisions only cost time, since the map
// still compares whole keys.
struct GridKeyHash {
  std::size_t operator()(const GridKey& k) const {
    std::uint64_t h = static_cast<std::uint64_t>(k.x) * 0x9E3779B97F4A7C15ull;
    h ^= static_cast<std::uint64_t>(k.y) + 0x7F4A7C159E3779B9ull + (h << 6) + (h >> 2);
    h ^= static_cast<std::uint64_t>(k.z) + 0x94D049BB133111EBull + (h << 6) + (h >> 2);
    return static_cast<std::size_t>(h);
  }
};

// Rounds to the nearest cell: 1.234567 with a step of 1e-5 becomes 123457.
GridKey Snap(const glm::vec3& p, float step) {
  return {std::llround(p.x / step), std::llround(p.y / step), std::llround(p.z / step)};
}

// A welded vertex: position, normal and uv all snapped.
struct CornerKey {
  GridKey position, normal, uv;
  friend bool operator==(const CornerKey&, const CornerKey&) = default;
};

struct CornerKeyHash {
  std::size_t operator()(const CornerKey& k) const {
    const GridKeyHash h;
    // The factors keep equal position and normal hashes from cancelling out in the xor.
    return h(k.position) ^ (h(k.normal) * 31u) ^ (h(k.uv) * 131u);
  }
};

// Filing and looking up corners in Build must use the same step, or a corner would not find its
// neighbours.
constexpr float positionStep = 1e-5f;

}  // namespace

void MeshBuilder::Triangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec2& uvA,
                           const glm::vec2& uvB, const glm::vec2& uvC) {
  // The cross product's length is twice the area. Dropping slivers here also keeps Build from
  // normalizing a zero vector.
  if (glm::length(glm::cross(b - a, c - a)) <= 1e-10f) return;
  const auto first = static_cast<std::uint32_t>(mesh_.positions.size());
  mesh_.positions.insert(mesh_.positions.end(), {a, b, c});
  mesh_.uvs.insert(mesh_.uvs.end(), {uvA, uvB, uvC});
  mesh_.indices.insert(mesh_.indices.end(), {first, first + 1, first + 2});
}

void MeshBuilder::Quad(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d,
                       const glm::vec2& uvA, const glm::vec2& uvB, const glm::vec2& uvC,
                       const glm::vec2& uvD) {
  // Split along a-c. If a and b coincide, as at a pole, only the first triangle is dropped.
  Triangle(a, b, c, uvA, uvB, uvC);
  Triangle(a, c, d, uvA, uvC, uvD);
}

void MeshBuilder::Append(const Mesh& mesh, const glm::mat4& placement) {
  assert(glm::determinant(glm::mat3(placement)) > 0.0f && "a mirroring placement turns faces inside out");
  // Normals of the source mesh are ignored; Build derives them from the moved positions, so uneven
  // scaling needs no correction.
  const auto at = [&](std::uint32_t i) { return glm::vec3(placement * glm::vec4(mesh.positions[i], 1.0f)); };
  const auto uv = [&](std::uint32_t i) { return i < mesh.uvs.size() ? mesh.uvs[i] : glm::vec2(0.0f); };
  for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
    const std::uint32_t a = mesh.indices[t], b = mesh.indices[t + 1], c = mesh.indices[t + 2];
    Triangle(at(a), at(b), at(c), uv(a), uv(b), uv(c));
  }
}

Mesh MeshBuilder::Build(float creaseDegrees) const {
  const std::size_t triangles = triangleCount();
  std::vector<glm::vec3> faceNormal(triangles);
  // Each face counts at a corner by its angle there, so a face split into more triangles does not
  // pull the normal its way.
  std::vector<float> cornerAngle(mesh_.positions.size());
  for (std::size_t t = 0; t < triangles; ++t) {
    const glm::vec3* p = &mesh_.positions[3 * t];
    faceNormal[t] = glm::normalize(glm::cross(p[1] - p[0], p[2] - p[0]));
    for (int k = 0; k < 3; ++k) {
      // Rounding can push the dot product just past 1, where acos would give NaN, hence the clamp.
      const glm::vec3 u = glm::normalize(p[(k + 1) % 3] - p[k]), v = glm::normalize(p[(k + 2) % 3] - p[k]);
      cornerAngle[3 * t + static_cast<std::size_t>(k)] = std::acos(std::clamp(glm::dot(u, v), -1.0f, 1.0f));
    }
  }

  // Corners that share a place, so each can gather the faces around it.
  std::unordered_map<GridKey, std::vector<std::uint32_t>, GridKeyHash> atPlace;
  for (std::uint32_t corner = 0; corner < mesh_.positions.size(); ++corner)
    atPlace[Snap(mesh_.positions[corner], positionStep)].push_back(corner);

  // Slightly below the cosine, so that faces at exactly the crease angle still count as smooth.
  const float minCos = std::cos(glm::radians(creaseDegrees)) - 1e-4f;
  Mesh out;
  out.name = mesh_.name;
  std::unordered_map<CornerKey, std::uint32_t, CornerKeyHash> welded;
  out.indices.reserve(mesh_.indices.size());
  for (std::uint32_t corner = 0; corner < mesh_.positions.size(); ++corner) {
    const glm::vec3& own = faceNormal[corner / 3];
    // Neighbours are compared with this corner's own face, so corners at one place can get
    // different normals. A cube built with 30 keeps three at each of its corners.
    glm::vec3 sum(0.0f);
    for (std::uint32_t other : atPlace[Snap(mesh_.positions[corner], positionStep)]) {
      const glm::vec3& n = faceNormal[other / 3];
      if (glm::dot(n, own) >= minCos) sum += n * cornerAngle[other];
    }
    const float length = glm::length(sum);
    // Opposed faces can cancel out under a wide crease; the face's own normal then stands in.
    const glm::vec3 normal = length > 0.0f ? sum / length : own;
    const CornerKey key{Snap(mesh_.positions[corner], positionStep), Snap(normal, 1e-4f),
                        Snap(glm::vec3(mesh_.uvs[corner], 0.0f), 1e-5f)};
    // The next free index is stored only if the key is new; otherwise the earlier vertex is
    // reused.
    const auto [it, added] = welded.try_emplace(key, static_cast<std::uint32_t>(out.positions.size()));
    if (added) {
      out.positions.push_back(mesh_.positions[corner]);
      out.normals.push_back(normal);
      out.uvs.push_back(mesh_.uvs[corner]);
    }
    out.indices.push_back(it->second);
  }
  return out;
}

glm::vec3 Recenter(Mesh& mesh) {
  const glm::vec3 centre = mesh.bounds().center();
  // Normals stay valid, as a shift does not turn them.
  for (glm::vec3& p : mesh.positions) p -= centre;
  return centre;
}

// Adds the signed tetrahedra between the origin and each triangle: (1,0,0), (0,1,0), (0,0,1) gives
// 1/6. Parts outside a closed mesh cancel, so its position does not matter; doubles limit the
// error of that cancelling.
float SignedVolume(const Mesh& mesh) {
  double volume = 0.0;
  for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
    const glm::dvec3 a(mesh.positions[mesh.indices[t]]), b(mesh.positions[mesh.indices[t + 1]]),
        c(mesh.positions[mesh.indices[t + 2]]);
    volume += glm::dot(a, glm::cross(b, c)) / 6.0;
  }
  return static_cast<float>(volume);
}

}  // namespace whirl
