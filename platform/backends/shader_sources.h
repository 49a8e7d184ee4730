/*
 * Two GLSL program pairs kept as raw strings, one for surfaces in the world and one for flat
 * coloured geometry. In each pair the vertex stage's outputs reach the fragment stage by matching
 * names, so a rename must be made in both. GLSL requires the version line to come first, so
 * variant defines have to be inserted after it, not put in front of the string.
 */
#pragma once
// GLSL 3.30 core sources. The surface shader is built in variants by defines:
//   (none)        unlit: main colour x main texture x vertex colour
//   LIT           plus directional and point lights, ambient and emission
//   BLEND         "VertexColorBlend": vertex red mixes look A (texture A x colour A) and look B
//   DISSOLVE      the reveal clip of platform/render/dissolve.h, with its edge band
// The flat shader draws screen-space geometry (UI, overlays): texture x vertex colour.
namespace eng::shader_sources {

// The xy of uMainTexST scales the texture coordinate and zw shifts it: u = 0.5 with scale 2 and
// offset 0.25 samples at 1.25. The mat3 cast drops translation, which must not move a normal.
inline constexpr const char* kSurfaceVertex = R"(#version 330 core
in vec3 aPosition;
in vec3 aNormal;
in vec2 aUv;
in vec4 aColor;
uniform mat4 uModel;
uniform mat4 uView;
uniform mat4 uProjection;
uniform mat4 uNormalMatrix;
uniform vec4 uMainTexST;
out vec3 vWorldPos;
out vec3 vObjectPos;
out vec3 vNormal;
out vec2 vUv;
out vec2 vRawUv;
out vec4 vColor;
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vWorldPos = world.xyz;
  vObjectPos = aPosition;
  vNormal = mat3(uNormalMatrix) * aNormal;
  vRawUv = aUv;
  vUv = aUv * uMainTexST.xy + uMainTexST.zw;
  vColor = aColor;
  gl_Position = uProjection * uView * world;
}
)";

// The order of steps matters: dissolve discards before lighting is computed, emission is added
// after it so darkness can't dim the glow, and the band colour replaces everything last. With
// uCutoff 0.6, uBand 0.1 and no noise, t = 0.65 is discarded, 0.55 gets the band colour and 0.4 is
// shaded normally. Point lights fade with the square of the remaining range, so at half range a
// quarter is left. uLightCount must not exceed kMaxLights, the size of the arrays.
inline constexpr const char* kSurfaceFragment = R"(#version 330 core
in vec3 vWorldPos;
in vec3 vObjectPos;
in vec3 vNormal;
in vec2 vUv;
in vec2 vRawUv;
in vec4 vColor;
out vec4 fragColor;
uniform vec4 uColor;
uniform sampler2D uMainTex;
uniform vec4 uEmission;
#ifdef BLEND
uniform sampler2D uTexA;
uniform sampler2D uTexB;
uniform vec4 uColorA;
uniform vec4 uColorB;
#endif
#ifdef LIT
const int kMaxLights = 8;
uniform int uLightCount;
uniform vec4 uLightPos[kMaxLights];    // w = 0: direction the light shines along; w = 1: position
uniform vec4 uLightColor[kMaxLights];  // rgb x intensity; a = range for point lights
uniform vec3 uAmbient;
#endif
#ifdef DISSOLVE
uniform float uCutoff;
uniform float uBand;
uniform float uNoiseScale;
uniform vec3 uDissolveStart;
uniform vec3 uDissolveEnd;
uniform vec4 uBandColor;
uniform int uWorldSpace;
float DissolveNoise(vec3 p) {
  vec3 cell = floor(p * 10.0);
  float s = sin(dot(cell, vec3(12.9898, 78.233, 37.719))) * 43758.5453;
  return s - floor(s);
}
#endif
void main() {
#ifdef BLEND
  vec4 lookA = texture(uTexA, vUv) * uColorA;
  vec4 lookB = texture(uTexB, vUv) * uColorB;
  vec4 c = mix(lookA, lookB, clamp(vColor.r, 0.0, 1.0)) * uColor;
#else
  vec4 c = uColor * vColor * texture(uMainTex, vUv);
#endif
  bool band = false;
#ifdef DISSOLVE
  if (uCutoff < 1.0) {
    vec3 p = uWorldSpace != 0 ? vWorldPos : vObjectPos;
    vec3 axis = uDissolveEnd - uDissolveStart;
    float len2 = dot(axis, axis);
    float t = len2 > 0.0 ? dot(p - uDissolveStart, axis) / len2 : 0.0;
    t += (DissolveNoise(p) - 0.5) * uBand * uNoiseScale;
    if (t >= uCutoff) discard;
    band = t >= uCutoff - uBand;
  }
#endif
#ifdef LIT
  vec3 n = normalize(vNormal);
  if (!gl_FrontFacing) n = -n;
  vec3 light = uAmbient;
  for (int i = 0; i < uLightCount; ++i) {
    if (uLightPos[i].w == 0.0) {
      light += uLightColor[i].rgb * max(dot(n, -uLightPos[i].xyz), 0.0);
    } else {
      vec3 d = uLightPos[i].xyz - vWorldPos;
      float dist = length(d);
      float range = max(uLightColor[i].a, 1e-4);
      float fall = clamp(1.0 - dist / range, 0.0, 1.0);
      light += uLightColor[i].rgb * max(dot(n, d / max(dist, 1e-5)), 0.0) * fall * fall;
    }
  }
  c.rgb *= light;
#endif
  c.rgb += uEmission.rgb;
#ifdef DISSOLVE
  if (band) c = vec4(uBandColor.rgb, 1.0);
#endif
  fragColor = c;
}
)";

// No model or view matrix is applied, so positions must already be in the space uProjection
// expects.
inline constexpr const char* kFlatVertex = R"(#version 330 core
in vec2 aPosition;
in vec2 aUv;
in vec4 aColor;
uniform mat4 uProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = uProjection * vec4(aPosition, 0.0, 1.0);
}
)";

// Texture and vertex alpha multiply, so 0.5 and 0.5 give 0.25. Plain coloured geometry needs a
// white texture bound to keep its colour.
inline constexpr const char* kFlatFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
uniform sampler2D uTex;
void main() {
  fragColor = texture(uTex, vUv) * vColor;
}
)";

}  // namespace eng::shader_sources
