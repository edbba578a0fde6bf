#version 300 es
// Lit surfaces: world position, normal, tiled uv, vertex colour and tint weight for the fragment
// stage, and the position in
// the light's shadow map, pushed a little along the normal so lit faces do not shadow themselves.
precision highp float;

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in float aTint;

uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;
uniform mat4 uLightViewProjection;
uniform vec4 uTextureTiling;  // xy scale, zw offset

out vec3 vWorldPosition;
out vec3 vNormal;
out vec2 vUv;
out vec4 vShadowPosition;
out vec4 vColor;
out float vTint;

void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vec3 normal = normalize(uNormalMatrix * aNormal);
  vWorldPosition = world.xyz;
  vNormal = normal;
  vColor = aColor;
  vTint = aTint;
  vUv = aUv * uTextureTiling.xy + uTextureTiling.zw;
  vShadowPosition = uLightViewProjection * vec4(world.xyz + normal * 0.02, 1.0);
  gl_Position = uViewProjection * world;
}
