#version 300 es
// Depth only: the shadow map has no colour.
precision mediump float;

void main() {}
