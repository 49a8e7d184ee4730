#pragma once
// Material property and shader names shared by game code and the renderer. The renderer reads
// exactly these names; game code should use the constants rather than retype the texts.
namespace eng::ShaderProperty {

// Colours (linear RGBA).
inline constexpr const char* kColor = "_Color";                  // main colour, default white
inline constexpr const char* kEmissionColor = "_EmissionColor";  // added light, default black
inline constexpr const char* kOutlineColor1 = "_OutlineColor1";
inline constexpr const char* kColorA = "_ColorA";  // VertexColorBlend: the look at vertex red 0
inline constexpr const char* kColorB = "_ColorB";  // VertexColorBlend: the look at vertex red 1

// Textures (by texture name).
inline constexpr const char* kMainTex = "_MainTex";
inline constexpr const char* kTexA = "_TexA";
inline constexpr const char* kTexB = "_TexB";

// Dissolve (see dissolve.h).
inline constexpr const char* kCutoff = "_Cutoff";
inline constexpr const char* kDissolveStart = "_DissolveStart";
inline constexpr const char* kDissolveEnd = "_DissolveEnd";
inline constexpr const char* kDissolveBand = "_DissolveBand";
inline constexpr const char* kDissolveScale = "_DissolveScale";
inline constexpr const char* kDissolveBandColor = "_DissolveBandColor";
inline constexpr const char* kDissolveWorldSpace = "_DissolveWorldSpace";

}  // namespace eng::ShaderProperty

namespace eng::ShaderName {

inline constexpr const char* kLit = "Lit";
inline constexpr const char* kUnlit = "Unlit";
inline constexpr const char* kVertexColorBlend = "VertexColorBlend";
inline constexpr const char* kSprite = "Sprite";
inline constexpr const char* kParticle = "Particle";
inline constexpr const char* kLine = "Line";
inline constexpr const char* kText = "Text";
inline constexpr const char* kDissolve = "Custom/DissolveSurfaceShaderAdvance";

}  // namespace eng::ShaderName
