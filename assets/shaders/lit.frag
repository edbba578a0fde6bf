#version 300 es
// Lambert diffuse with ambient and a soft Blinn-Phong highlight, tinted by the main texture times
// the vertex colour times as much of _Color as the vertex's tint weight takes, darkened where the main light's shadow map says the light is blocked.
precision highp float;
precision highp sampler2DShadow;

in vec3 vWorldPosition;
in vec3 vNormal;
in vec2 vUv;
in vec4 vShadowPosition;
in vec4 vColor;
in float vTint;

uniform sampler2D uMainTexture;
uniform sampler2DShadow uShadowMap;
uniform vec4 _Color;
uniform vec3 uLightDirection;  // the way the light travels
uniform vec3 uLightColor;      // colour times intensity
uniform vec3 uAmbient;
uniform vec3 uCameraPosition;
uniform float uShadowStrength;  // 0 turns shadows off
uniform float uShadowTexel;
uniform int uShadowSoft;
uniform int uReceiveShadows;
uniform vec2 uShadowFade;  // distance from the camera where shadows start and finish fading

out vec4 fragColor;

float LightReaching() {
  if (uShadowStrength <= 0.0 || uReceiveShadows == 0) return 1.0;
  vec3 p = vShadowPosition.xyz / vShadowPosition.w * 0.5 + 0.5;
  if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
  float lit;
  if (uShadowSoft == 1) {
    lit = 0.0;
    for (int y = -1; y <= 1; ++y)
      for (int x = -1; x <= 1; ++x)
        lit += texture(uShadowMap, vec3(p.xy + vec2(float(x), float(y)) * uShadowTexel * 1.5, p.z));
    lit /= 9.0;
  } else {
    lit = texture(uShadowMap, p);
  }
  float distanceToCamera = length(vWorldPosition - uCameraPosition);
  float fade = clamp((distanceToCamera - uShadowFade.x) / max(uShadowFade.y - uShadowFade.x, 1e-3), 0.0, 1.0);
  return mix(1.0 - uShadowStrength * (1.0 - lit), 1.0, fade);
}

void main() {
  vec4 base = texture(uMainTexture, vUv) * vColor * mix(vec4(1.0), _Color, vTint);
  vec3 n = normalize(vNormal);
  if (!gl_FrontFacing) n = -n;
  vec3 toLight = -normalize(uLightDirection);
  vec3 toEye = normalize(uCameraPosition - vWorldPosition);
  float facing = max(dot(n, toLight), 0.0);
  float light = LightReaching();
  vec3 halfway = normalize(toLight + toEye);
  float highlight = facing > 0.0 ? pow(max(dot(n, halfway), 0.0), 48.0) * 0.25 : 0.0;
  vec3 color = base.rgb * (uAmbient + uLightColor * facing * light) + uLightColor * highlight * light;
  fragColor = vec4(color, base.a);
}
