#version 300 es
// The main texture times the vertex colour times as much of _Color as the tint weight takes,
// untouched by light.
precision mediump float;

in vec2 vUv;
in vec4 vColor;
in float vTint;

uniform sampler2D uMainTexture;
uniform vec4 _Color;

out vec4 fragColor;

void main() { fragColor = texture(uMainTexture, vUv) * vColor * mix(vec4(1.0), _Color, vTint); }
