#version 300 es
// The main texture times _Color, untouched by light.
precision mediump float;

in vec2 vUv;

uniform sampler2D uMainTexture;
uniform vec4 _Color;

out vec4 fragColor;

void main() { fragColor = texture(uMainTexture, vUv) * _Color; }
