#version 300 es
// The main texture times the vertex colour, alpha included; blended over the scene.
precision mediump float;

in vec2 vUv;
in vec4 vColor;

uniform sampler2D uMainTexture;

out vec4 fragColor;

void main() { fragColor = texture(uMainTexture, vUv) * vColor; }
