#version 300 es
// Unlit surfaces (effects, markers): position and tiled uv only.
precision highp float;

layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec2 aUv;

uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform vec4 uTextureTiling;  // xy scale, zw offset

out vec2 vUv;

void main() {
  vUv = aUv * uTextureTiling.xy + uTextureTiling.zw;
  gl_Position = uViewProjection * uModel * vec4(aPosition, 1.0);
}
