#include "content/models/MeshBuilder.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <vector>

namespace whirl {

namespace {

// A point snapped to a fine grid, so that corners computed twice from the same numbers meet.
struct GridKey {
  std::int64_t x, y, z;
  friend auto operator<=>(const GridKey&, const GridKey&) = default;
};

// std::llround of a float (halves away from zero), without the library call that a boot's
// hundreds of thousands of corners made its largest single cost.
std::int64_t RoundToGrid(float q) {
  const auto whole = static_cast<std::int64_t>(q);  // a float past 2^23 is whole already
  const float rest = q - static_cast<float>(whole);
  return whole + (rest >= 0.5f) - (rest <= -0.5f);
}

GridKey Snap(const glm::vec3& p, float step) {
  return {RoundToGrid(p.x / step), RoundToGrid(p.y / step), RoundToGrid(p.z / step)};
}

// A welded vertex: position, normal and uv all snapped.
struct CornerKey {
  GridKey position, normal, uv;
  friend auto operator<=>(const CornerKey&, const CornerKey&) = default;
};

/// For each item, the first (lowest) index with an equal key; the other indices with that key
/// follow it, in order, in `members` from `runStart[first]`. Sorting beats a hash map of lists
/// here: one block for all, and equal keys meet in index order, which the sums below rely on.
template <typename Key>
void GroupEqual(const std::vector<Key>& keys, std::vector<std::uint32_t>& members,
                std::vector<std::uint32_t>& first, std::vector<std::uint32_t>* runStart) {
  const auto n = static_cast<std::uint32_t>(keys.size());
  members.resize(n);
  for (std::uint32_t i = 0; i < n; ++i) members[i] = i;
  std::sort(members.begin(), members.end(), [&](std::uint32_t a, std::uint32_t b) {
    const auto order = keys[a] <=> keys[b];
    return order < 0 || (order == 0 && a < b);
  });
  first.resize(n);
  if (runStart) runStart->resize(n);
  for (std::uint32_t at = 0; at < n;) {
    std::uint32_t end = at + 1;
    while (end < n && keys[members[end]] == keys[members[at]]) ++end;
    for (std::uint32_t k = at; k < end; ++k) first[members[k]] = members[at];
    if (runStart) (*runStart)[members[at]] = at;
    at = end;
  }
}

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
  const auto corners = static_cast<std::uint32_t>(mesh_.positions.size());
  std::vector<glm::vec3> faceNormal(triangles);
  // Each face counts at a corner by its angle there, so a face split into more triangles does not
  // pull the normal its way.
  std::vector<float> cornerAngle(corners);
  for (std::size_t t = 0; t < triangles; ++t) {
    const glm::vec3* p = &mesh_.positions[3 * t];
    faceNormal[t] = glm::normalize(glm::cross(p[1] - p[0], p[2] - p[0]));
    for (int k = 0; k < 3; ++k) {
      const glm::vec3 u = glm::normalize(p[(k + 1) % 3] - p[k]), v = glm::normalize(p[(k + 2) % 3] - p[k]);
      cornerAngle[3 * t + static_cast<std::size_t>(k)] = std::acos(std::clamp(glm::dot(u, v), -1.0f, 1.0f));
    }
  }

  // Corners that share a place, so each can gather the faces around it.
  std::vector<GridKey> place(corners);
  for (std::uint32_t corner = 0; corner < corners; ++corner)
    place[corner] = Snap(mesh_.positions[corner], positionStep);
  std::vector<std::uint32_t> atPlace, firstAtPlace, runStart;
  GroupEqual(place, atPlace, firstAtPlace, &runStart);

  // Slightly below the cosine, so that faces at exactly the crease angle still count as smooth.
  const float minCos = std::cos(glm::radians(creaseDegrees)) - 1e-4f;
  std::vector<glm::vec3> normal(corners);
  std::vector<CornerKey> cornerKey(corners);
  for (std::uint32_t corner = 0; corner < corners; ++corner) {
    const glm::vec3& own = faceNormal[corner / 3];
    glm::vec3 sum(0.0f);
    for (std::uint32_t k = runStart[firstAtPlace[corner]]; k < corners; ++k) {
      const std::uint32_t other = atPlace[k];
      if (firstAtPlace[other] != firstAtPlace[corner]) break;
      const glm::vec3& n = faceNormal[other / 3];
      if (glm::dot(n, own) >= minCos) sum += n * cornerAngle[other];
    }
    const float length = glm::length(sum);
    normal[corner] = length > 0.0f ? sum / length : own;
    cornerKey[corner] = {place[corner], Snap(normal[corner], 1e-4f),
                         Snap(glm::vec3(mesh_.uvs[corner], 0.0f), 1e-5f)};
  }

  // Equal corners become one vertex, numbered in the order the corners first meet them.
  std::vector<std::uint32_t> byKey, firstEqual;
  GroupEqual(cornerKey, byKey, firstEqual, nullptr);
  Mesh out;
  out.name = mesh_.name;
  out.indices.reserve(mesh_.indices.size());
  std::vector<std::uint32_t> vertexOf(corners);
  for (std::uint32_t corner = 0; corner < corners; ++corner) {
    if (firstEqual[corner] == corner) {
      vertexOf[corner] = static_cast<std::uint32_t>(out.positions.size());
      out.positions.push_back(mesh_.positions[corner]);
      out.normals.push_back(normal[corner]);
      out.uvs.push_back(mesh_.uvs[corner]);
    }
    out.indices.push_back(vertexOf[firstEqual[corner]]);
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
