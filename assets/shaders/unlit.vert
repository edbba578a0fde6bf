#version 300 es
// Unlit surfaces (effects, markers): position, tiled uv, vertex colour and tint weight.
precision highp float;

layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in float aTint;

uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform vec4 uTextureTiling;  // xy scale, zw offset

out vec2 vUv;
out vec4 vColor;
out float vTint;

void main() {
  vColor = aColor;
  vTint = aTint;
  vUv = aUv * uTextureTiling.xy + uTextureTiling.zw;
  gl_Position = uViewProjection * uModel * vec4(aPosition, 1.0);
}
