/*
 * Supplies the GLSL text for every drawing step, as raw strings that carry no version line and
 * must be compiled with one and their defines in front. A define tested by value, such as
 * SHADOW_TAPS, has to be given a number, 0 included, since GLSL does not read an undefined name as
 * 0. Vertex and fragment sources meet through outputs and inputs of the same name and type, so
 * both halves of a program need the same defines. Surfaces and sky each carry a copy of the
 * Display curve and write display tones, which the finishing source later samples as uScene;
 * change the copies together or fogged shapes stop matching the horizon.
 */
#include "engine/render/SceneShaders.h"

namespace engine::SceneShaders {

// Works in a fixed order: skinning in model space, then the model matrix, then the view
// projection. Joint matrices are stored by column, so with uFirstJoint 10, joint 3 reads texels 52
// to 55. The weights are not normalised here: with affine joints summing to 0.9, a vertex lands at
// nine tenths of its place. In the instanced branch iModel takes locations 3 to 6, one per column,
// which is why the normals start at 7. Instance colours are clamped before pow, undefined for
// negatives, while uColor passes through unchanged and must already be linear. SKINNED has no
// effect without MESH.
const char* const kSurfaceVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
#ifdef MESH
layout(location = 3) in uvec4 aJoints;
layout(location = 4) in vec4 aWeights;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform vec4 uColor;
uniform vec4 uRimColor;
uniform vec4 uLook;  // base texture (1: yes), rim, base texture in sRGB (1: yes), roughness
uniform int uFirstJoint;
uniform samplerBuffer uJoints;  // four texels per joint matrix
mat4 Joint(uint j) {
  int at = (uFirstJoint + int(j)) * 4;
  return mat4(texelFetch(uJoints, at), texelFetch(uJoints, at + 1), texelFetch(uJoints, at + 2),
              texelFetch(uJoints, at + 3));
}
#else
// Per instance (SceneRenderer::Instance).
layout(location = 3) in mat4 iModel;
layout(location = 7) in vec3 iNormal0;
layout(location = 8) in vec3 iNormal1;
layout(location = 9) in vec3 iNormal2;
layout(location = 10) in vec4 iColor;
layout(location = 11) in vec4 iUv;  // offset xy, scale zw
layout(location = 12) in vec4 iRimColor;
layout(location = 13) in vec4 iLook;  // pattern, rim, texture layer (surface or pattern), roughness
#endif
uniform mat4 uViewProjection;
#ifndef SHADOW
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
flat out vec4 vColor;
flat out vec4 vLook;
flat out vec4 vRimColor;
#endif
#if SHADOW_TAPS > 0
uniform mat4 uShadowMatrix;
out vec3 vShadowAt;  // where in the sun's map
#endif
void main() {
#ifdef MESH
  vec3 position = aPosition;
  vec3 normal = aNormal;
#ifdef SKINNED
  // A program of its own: a software renderer would fetch the sixteen joint texels for every
  // vertex of every rigid mesh too if this were a branch on a uniform.
  mat4 skin = aWeights.x * Joint(aJoints.x) + aWeights.y * Joint(aJoints.y) +
              aWeights.z * Joint(aJoints.z) + aWeights.w * Joint(aJoints.w);
  position = (skin * vec4(aPosition, 1.0)).xyz;
  normal = mat3(skin) * aNormal;
#endif
  vec4 world = uModel * vec4(position, 1.0);
#ifndef SHADOW
  vNormal = uNormalMatrix * normal;
  vUv = aUv;
  vColor = uColor;
  vLook = uLook;
  vRimColor = uRimColor;
#endif
#else
  vec4 world = iModel * vec4(aPosition, 1.0);
#ifndef SHADOW
  vNormal = mat3(iNormal0, iNormal1, iNormal2) * aNormal;
  vUv = aUv * iUv.zw + iUv.xy;
  // Shapes' colours are display tones; light works on linear ones.
  vColor = vec4(pow(max(iColor.rgb, vec3(0.0)), vec3(2.2)), iColor.a);
  vLook = iLook;
  vRimColor = iRimColor;
#endif
#endif
#ifndef SHADOW
  vWorld = world.xyz;
#endif
#if SHADOW_TAPS > 0
  // The map is an orthographic view, so its coordinates are linear across a triangle: worked
  // out here once per vertex instead of once per pixel.
  vShadowAt = (uShadowMatrix * world).xyz;
#endif
  gl_Position = uViewProjection * world;
}
)";

// The normal is turned towards the eye for lighting, so both sides of a thin shape are lit.
// vLook.z has two meanings: with MESH it blends in sRGB decoding; otherwise it is a layer, rounded
// to the nearest integer, that must index uLayerRepeats, 0 to 15. The highlight is multiplied by
// the sun term, so shadow removes it too. Fog is squared: start 50, end 150 and distance 100 give
// 0.5, hence a 0.25 mix; the 0.001 floor avoids dividing by zero when both ends are equal. Fog
// must precede Display because its colour is linear, whereas the rim colour is mixed in as a
// display tone.
const char* const kSurfaceFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
flat in vec4 vColor;
flat in vec4 vLook;
flat in vec4 vRimColor;
uniform sampler2DArray uSurfaces;
uniform vec2 uLayerRepeats[16];  // repeats per world metre (surfaces) or per uv unit (patterns)
uniform sampler2D uBase;
uniform sampler2DShadow uShadow;
#if SHADOW_TAPS > 0
in vec3 vShadowAt;
uniform mat3 uShadowNormal;  // a world direction to the map's units, times the nudge off a surface
#endif
uniform vec2 uShadowTexel;
uniform vec3 uSunDirection;  // towards which the sun shines
uniform vec3 uSunColor;      // linear
uniform vec3 uSkyAmbient;    // linear
uniform vec3 uGroundAmbient;
uniform vec3 uCamera;
uniform vec3 uFogColor;  // linear
uniform float uFogStart;
uniform float uFogEnd;
uniform float uTime;
out vec4 fragColor;

// Filmic curve (a fitted ACES approximation), then sRGB encoding.
vec3 Display(vec3 c) {
  c = clamp((c * (2.51 * c + 0.03)) / (c * (2.43 * c + 0.59) + 0.14), 0.0, 1.0);
  // c^(1/2.2) as sqrt(c) times a cubic in it: within 1.5 steps of 255 of the curve, for one
  // square root instead of a logarithm and an exponential per channel.
  vec3 s = sqrt(c);
  return s * (1.2257 + s * (-0.4084 + s * 0.1863));
}

// 1 lit, 0 in the sun's shadow; filtered comparisons soften the edge, and the shadow fades
// out towards the border of the map. SHADOW_TAPS is compiled in: a software renderer runs
// both sides of a branch, so a switch in a uniform would cost every lookup on every pixel.
float SunLight(vec3 n) {
#if SHADOW_TAPS == 0
  return 1.0;
#else
  // Looked up a little off the surface, along the normal on the side the eye sees, so a
  // surface does not shadow itself at grazing sun.
  vec3 q = vShadowAt + uShadowNormal * n;
  vec2 border = abs(q.xy * 2.0 - 1.0);
  float fade = smoothstep(0.85, 1.0, max(border.x, border.y));
  float depth = min(q.z, 1.0) - 0.0012;
  float lit = 0.0;
#if SHADOW_TAPS >= 9
  for (int y = -1; y <= 1; ++y) {
    for (int x = -1; x <= 1; ++x) {
      lit += texture(uShadow, vec3(q.xy + vec2(x, y) * uShadowTexel * 1.5, depth));
    }
  }
  lit /= 9.0;
#elif SHADOW_TAPS == 1
  lit = texture(uShadow, vec3(q.xy, depth));  // one filtered lookup: 2 x 2 texels
#else
  // A rotated grid: each filtered lookup compares 2 x 2 texels, together about 5 x 5.
  lit += texture(uShadow, vec3(q.xy + vec2(-1.5, -0.5) * uShadowTexel, depth));
  lit += texture(uShadow, vec3(q.xy + vec2(0.5, -1.5) * uShadowTexel, depth));
  lit += texture(uShadow, vec3(q.xy + vec2(1.5, 0.5) * uShadowTexel, depth));
  lit += texture(uShadow, vec3(q.xy + vec2(-0.5, 1.5) * uShadowTexel, depth));
  lit *= 0.25;
#endif
  return mix(lit, 1.0, fade);
#endif
}

void main() {
  vec3 toEye = normalize(uCamera - vWorld);
  vec3 geometric = normalize(vNormal);
  vec3 n = dot(geometric, toEye) < 0.0 ? -geometric : geometric;
  float alpha = vColor.a;
#ifdef MESH
  // Always sampled (a mesh without a texture has a white one): a branch would cost the same.
  // The texture holds its file's bytes; sRGB ones (vLook.z) are decoded as the surfaces' are.
  vec4 texel = texture(uBase, vUv);
  vec3 decoded = texel.rgb * texel.rgb * (texel.rgb * 0.3 + 0.7);
  vec3 base = vColor.rgb * mix(texel.rgb, decoded, vLook.z);  // linear, as models give it
  alpha *= texel.a;
#else
#ifdef PLAIN
  vec3 base = vColor.rgb;
#else
  // One lookup for a surface texture or a pattern. Surface textures are mapped in world space
  // on the plane the surface faces most, so a texture keeps its size on a shape of any size;
  // patterns follow the shape's own uv (and scroll with its offset).
  int layer = int(vLook.z + 0.5);
  vec3 a = abs(geometric);
  vec2 world = a.y >= max(a.x, a.z) ? vWorld.xz : (a.x >= a.z ? vWorld.zy : vWorld.xy);
  vec2 st = (layer >= FIRST_PATTERN_LAYER ? vUv : world) * uLayerRepeats[layer];
  // The texture holds sRGB bytes: x * x * (0.3 x + 0.7) keeps within 0.003 of the sRGB curve
  // for three multiplies.
  vec3 texel = texture(uSurfaces, vec3(st, float(layer))).rgb;
  vec3 base = vColor.rgb * texel * texel * (texel * 0.3 + 0.7);
#endif
#endif
  float roughness = clamp(vLook.w, 0.05, 1.0);
  vec3 toSun = normalize(-uSunDirection);
  float sun = max(dot(n, toSun), 0.0) * SunLight(n);
  vec3 ambient = mix(uGroundAmbient, uSkyAmbient, n.y * 0.5 + 0.5);
  float shininess = mix(80.0, 6.0, roughness);
  float specular = pow(max(dot(n, normalize(toSun + toEye)), 0.0), shininess) *
                   (1.0 - roughness) * 0.6;
  vec3 lit = base * (ambient + uSunColor * sun) + uSunColor * specular * sun;
  float distance = length(uCamera - vWorld);
  float fog = clamp((distance - uFogStart) / max(uFogEnd - uFogStart, 0.001), 0.0, 1.0);
  lit = mix(lit, uFogColor, fog * fog);
  vec3 colour = Display(lit);
  if (vLook.y > 0.0) {
    float edge = pow(1.0 - max(dot(n, toEye), 0.0), 2.0);
    float pulse = 0.75 + 0.25 * sin(uTime * 5.0);
    colour = mix(colour, vRimColor.rgb, clamp(vLook.y * (0.18 + edge * 1.6) * pulse, 0.0, 1.0));
  }
  fragColor = vec4(colour, alpha);
}
)";

// Empty because the depth the pass needs comes from gl_Position by fixed function, with no colour
// output to write. It declares no inputs, which matches the surface vertex source under SHADOW,
// where the varyings for normal, uv and colour are left out. Texture alpha therefore plays no
// part: a mesh casts the shadow of its whole triangles. Cutting holes by alpha would need the uv
// passed through in that variant as well, and would cost a texture read per shadow pixel.
const char* const kShadowFragment = R"(
void main() {}
)";

// Needs a draw of exactly three vertices and no attributes. Ids 0, 1 and 2 give (-1, -1), (3, -1)
// and (-1, 3): for id 1, (1 & 1) << 2 is 4, less 1 is 3. Clipping cuts this to the screen, where
// vNdc runs from -1 to 1, so the finishing pass gets uv from 0 to 1 by halving and adding 0.5.
// With z equal to w the depth is 1.0, so a strict less-than test against a depth buffer cleared to
// 1 would reject every pixel; depth testing must be off or accept equal values.
const char* const kFullScreenVertex = R"(
out vec2 vNdc;
void main() {
  // One triangle covering the screen, at the far plane.
  vec2 p = vec2(float((gl_VertexID & 1) << 2) - 1.0, float((gl_VertexID & 2) << 1) - 1.0);
  vNdc = p;
  gl_Position = vec4(p, 1.0, 1.0);
}
)";

// The sky as a grid over the screen at the far plane: the gradient, the sun's glow and the
// tone curve are worked out per vertex (they change slowly across the sky); only the clouds
// and the sun's disc, which have sharp detail, per pixel.
const char* const kSkyVertex = R"(
uniform mat4 uInverseViewProjection;
uniform vec3 uCamera;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform vec3 uHorizon;  // linear
uniform vec3 uZenith;
uniform vec3 uGround;
out vec3 vDirection;
out vec3 vSky;     // display tones
out vec3 vCloud;   // display tones
out float vCloudy;  // how much cloud this part of the sky may show
// As the surfaces' (so the fog meets the horizon in the same tone).
vec3 Display(vec3 c) {
  c = clamp((c * (2.51 * c + 0.03)) / (c * (2.43 * c + 0.59) + 0.14), 0.0, 1.0);
  vec3 s = sqrt(c);
  return s * (1.2257 + s * (-0.4084 + s * 0.1863));
}
void main() {
  // The grid's corners, row by row; an index list makes the triangles, so each corner is
  // worked out once.
  ivec2 at = ivec2(gl_VertexID % (SKY_COLUMNS + 1), gl_VertexID / (SKY_COLUMNS + 1));
  vec2 ndc = vec2(at) / vec2(SKY_COLUMNS, SKY_ROWS) * 2.0 - 1.0;
  // The direction is linear across the screen before it is normalised, so the pixels get it
  // exactly by interpolation.
  vec4 far = uInverseViewProjection * vec4(ndc, 1.0, 1.0);
  vDirection = (far.xyz - uCamera * far.w) * sign(far.w);
  vec3 d = normalize(vDirection);
  float up = d.y;
  vec3 sky = up >= 0.0 ? mix(uHorizon, uZenith, pow(max(up, 0.0), 0.6))
                       : mix(uHorizon, uGround, smoothstep(0.0, 0.25, -up));
  float facing = max(dot(d, normalize(-uSunDirection)), 0.0);
  vSky = Display(sky + uSunColor * pow(facing, 12.0) * 0.25);
  vCloud = Display(mix(uHorizon * 1.25, vec3(1.15, 1.12, 1.08), 0.55 + 0.45 * facing));
  vCloudy = smoothstep(0.0, 0.18, up) * 0.92;
  gl_Position = vec4(ndc, 1.0, 1.0);
}
)";

const char* const kSkyFragment = R"(
in vec3 vDirection;
in vec3 vSky;
in vec3 vCloud;
in float vCloudy;
uniform vec3 uSunDirection;
uniform sampler2D uClouds;
uniform float uTime;
out vec4 fragColor;

void main() {
  vec3 d = normalize(vDirection);
  // Clouds: a tiling cloud picture on a layer high above, drifting with the wind, thinning
  // towards the horizon.
  vec2 at = d.xz / (max(d.y, 0.0) + 0.08) * 0.22 + vec2(uTime * 0.004, uTime * 0.0015);
  float cloud = smoothstep(0.46, 0.78, texture(uClouds, at).r) * vCloudy;
  vec3 sky = mix(vSky, vCloud, cloud);
  // The sun's disc, hidden behind a cloud: facing^900, as exp2(900 log2(e) (facing - 1)),
  // which is the same this close to 1 for one exponential instead of two.
  float disc = min(exp2(1298.4 * (dot(d, -uSunDirection) - 1.0)) * 12.0, 1.0) * (1.0 - cloud);
  fragColor = vec4(mix(sky, vec3(1.0, 0.98, 0.93), disc), 1.0);
}
)";

// Builds a square facing the camera from four vertices per instance, without a corner buffer. Ids
// 0 to 3 give the corners (-1, -1), (1, -1), (-1, 1) and (1, 1), which is triangle strip order;
// drawn as separate triangles they would not form the square. iPlace.w is the full width, hence
// the 0.5: size 2 reaches one unit each way from the centre. That holds only while uRight and uUp
// are perpendicular unit vectors; otherwise the particle is stretched or skewed. The three
// attributes must advance once per instance, not per vertex.
const char* const kParticleVertex = R"(
layout(location = 0) in vec4 iPlace;  // centre xyz, size
layout(location = 1) in vec4 iColor;
layout(location = 2) in float iGlow;
uniform mat4 uViewProjection;
uniform vec3 uRight;
uniform vec3 uUp;
uniform vec3 uCamera;
out vec2 vCorner;
flat out vec4 vColor;
flat out float vGlow;
out float vDistance;
void main() {
  vec2 corner = vec2(float(gl_VertexID & 1), float(gl_VertexID >> 1)) * 2.0 - 1.0;
  vec3 world = iPlace.xyz + (uRight * corner.x + uUp * corner.y) * iPlace.w * 0.5;
  vCorner = corner;
  vColor = iColor;
  vGlow = iGlow;
  vDistance = length(world - uCamera);
  gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

// Shapes the square into a soft disc: full strength up to radius 0.35, half at 0.675 and nothing
// from 1 outwards, so the corners, at radius 1.41, are discarded. The output needs blending with
// factors one and one minus source alpha. With an alpha of 0.8, glow 0 keeps 0.2 of the
// background, while glow 1 writes alpha 0 and keeps all of it, purely adding light. Fog lowers the
// strength instead of mixing in a fog colour, which a glowing particle would otherwise add to the
// picture as light; at uFogEnd nothing is left. The colour gets no tone curve, so it is written as
// a display tone.
const char* const kParticleFragment = R"(
in vec2 vCorner;
flat in vec4 vColor;
flat in float vGlow;
in float vDistance;
uniform float uFogStart;
uniform float uFogEnd;
out vec4 fragColor;
void main() {
  float r = length(vCorner);
  float a = vColor.a * (1.0 - smoothstep(0.35, 1.0, r));
  if (a <= 0.003) discard;
  float fog = clamp((vDistance - uFogStart) / max(uFogEnd - uFogStart, 0.001), 0.0, 1.0);
  a *= 1.0 - fog * fog;
  // Premultiplied: a glowing particle adds its light, a plain one covers what is behind.
  fragColor = vec4(vColor.rgb * a, a * (1.0 - vGlow));
}
)";

// Scales the finished 3D picture to the window, smoothing stair-stepped edges on the way
// (FXAA: blur along the edge's direction where the local contrast says there is one, with
// FXAA_BLENDS filtered reads along it: 2, or 4 for a longer blend on long shallow edges).
const char* const kFinishFragment = R"(
in vec2 vNdc;
uniform sampler2D uScene;
uniform vec2 uTexel;  // one pixel of the scene picture
out vec4 fragColor;

float Luma(vec3 c) { return dot(c, vec3(0.299, 0.587, 0.114)); }

void main() {
  vec2 uv = vNdc * 0.5 + 0.5;
#ifndef FXAA
  fragColor = vec4(texture(uScene, uv).rgb, 1.0);
#else
  // The picture's own pixels around this one, read unfiltered (cheap); only the two blends
  // along the edge are filtered reads.
  ivec2 size = textureSize(uScene, 0);
  ivec2 at = clamp(ivec2(uv * vec2(size)), ivec2(0), size - 1);
  ivec2 last = size - 1;
  vec3 centre = texelFetch(uScene, at, 0).rgb;
  vec3 nw = texelFetch(uScene, clamp(at + ivec2(-1, -1), ivec2(0), last), 0).rgb;
  vec3 ne = texelFetch(uScene, clamp(at + ivec2(1, -1), ivec2(0), last), 0).rgb;
  vec3 sw = texelFetch(uScene, clamp(at + ivec2(-1, 1), ivec2(0), last), 0).rgb;
  vec3 se = texelFetch(uScene, clamp(at + ivec2(1, 1), ivec2(0), last), 0).rgb;
  float lNw = Luma(nw), lNe = Luma(ne), lSw = Luma(sw), lSe = Luma(se), lM = Luma(centre);
  float lo = min(lM, min(min(lNw, lNe), min(lSw, lSe)));
  float hi = max(lM, max(max(lNw, lNe), max(lSw, lSe)));
  bool flat_ = hi - lo < max(0.04, hi * 0.12);  // no edge here: the pixel stays as it is
  vec2 dir = vec2(-((lNw + lNe) - (lSw + lSe)), (lNw + lSw) - (lNe + lSe));
  float reduce = max((lNw + lNe + lSw + lSe) * 0.03125, 1.0 / 128.0);
  float scale = 1.0 / (min(abs(dir.x), abs(dir.y)) + reduce);
  dir = clamp(dir * scale, vec2(-8.0), vec2(8.0)) * uTexel;
  vec2 middle = (vec2(at) + 0.5) * uTexel;
  vec3 a = 0.5 * (texture(uScene, middle + dir * (1.0 / 3.0 - 0.5)).rgb +
                  texture(uScene, middle + dir * (2.0 / 3.0 - 0.5)).rgb);
#if FXAA_BLENDS >= 4
  // Two more reads further along the edge, taken unless they cross into another edge.
  vec3 b = a * 0.5 + 0.25 * (texture(uScene, middle - dir * 0.5).rgb +
                             texture(uScene, middle + dir * 0.5).rgb);
  float lB = Luma(b);
  fragColor = vec4(flat_ ? centre : ((lB < lo || lB > hi) ? a : b), 1.0);
#else
  fragColor = vec4(flat_ ? centre : a, 1.0);
#endif
#endif
}
)";

}  // namespace engine::SceneShaders
