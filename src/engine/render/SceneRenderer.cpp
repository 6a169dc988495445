/*
 * Draws a frame's shapes as instanced batches, with lighting, patterns, rim and fog worked out in
 * one shader program. Init must succeed before Draw, since it builds the program, the fine and
 * coarse meshes and the instance buffer. Each Draw clears the view, has Batch cull and sort the
 * items into instances_ and runs_, uploads the instances once, then issues one DrawRun per run.
 * The order of runs_ carries the pass order, opaque before see-through, and Draw relies on it. The
 * instance layout is shared by the Instance struct, the shader's attribute locations and DrawRun,
 * so these three have to change together.
 */
#include "engine/render/SceneRenderer.h"

#include <GL/glew.h>

#include <algorithm>
#include <cstddef>
#include <glm/gtc/type_ptr.hpp>
#include <vector>

#include "engine/render/MeshFactory.h"

namespace engine {
namespace {

// The string opens directly with the version directive because GLSL wants it before anything else.
// A mat4 attribute takes four locations, so iModel fills 3 to 6 and the normal columns start at 7.
// The pattern number travels as a float, and adding 0.5 before the cast rounds it back to the
// exact integer.
constexpr const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
// Per instance (see Instance below).
layout(location = 3) in mat4 iModel;
layout(location = 7) in vec3 iNormal0;
layout(location = 8) in vec3 iNormal1;
layout(location = 9) in vec3 iNormal2;
layout(location = 10) in vec4 iColor;
layout(location = 11) in vec4 iUv;  // offset xy, scale zw
layout(location = 12) in vec4 iRimColor;
layout(location = 13) in vec2 iLook;  // pattern, rim
uniform mat4 uViewProjection;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
flat out vec4 vColor;
flat out int vPattern;
flat out float vRim;
flat out vec4 vRimColor;
void main() {
  vec4 world = iModel * vec4(aPosition, 1.0);
  vWorld = world.xyz;
  vNormal = mat3(iNormal0, iNormal1, iNormal2) * aNormal;
  vUv = aUv * iUv.zw + iUv.xy;
  vColor = iColor;
  vPattern = int(iLook.x + 0.5);
  vRim = iLook.y;
  vRimColor = iRimColor;
  gl_Position = uViewProjection * world;
}
)";

// The numbers tested in Pattern are the SurfacePattern values in order, so reordering that enum
// changes what is drawn. The light direction is the way light travels, hence the negation. The rim
// pulses between 50% and 100% and is strongest where the surface turns edge-on to the eye. Fog is
// squared to stay thin nearby: with start 35 and end 160, a point 97.5 away is halfway and gets
// 0.25 of the sky colour.
constexpr const char* kFragmentShader = R"(#version 330 core
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
flat in vec4 vColor;
flat in int vPattern;
flat in float vRim;
flat in vec4 vRimColor;
uniform float uTime;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uCamera;
uniform vec4 uSky;
uniform float uFogStart;
uniform float uFogEnd;
out vec4 fragColor;

float Ellipse(vec2 p, vec2 centre, vec2 radius) {
  vec2 d = (p - centre) / radius;
  return 1.0 - smoothstep(0.8, 1.0, dot(d, d));
}

// How much of the surface colour a pattern darkens, 0..1.
float Pattern(vec2 uv) {
  if (vPattern == 1) {  // stripes across u
    return 0.28 * smoothstep(0.45, 0.55, abs(fract(uv.x * 4.0) - 0.5) * 2.0);
  }
  if (vPattern == 2) {  // paw prints walking along v, left and right in turn
    float row = floor(uv.y * 3.0);
    vec2 cell = vec2(fract(uv.x * 3.0), fract(uv.y * 3.0));
    float side = mod(row, 2.0) < 1.0 ? -0.18 : 0.18;
    vec2 p = cell - vec2(0.5 + side, 0.0);
    float print = Ellipse(p, vec2(0.0, 0.38), vec2(0.13, 0.14));
    print = max(print, Ellipse(p, vec2(-0.12, 0.62), vec2(0.05, 0.07)));
    print = max(print, Ellipse(p, vec2(0.0, 0.68), vec2(0.05, 0.07)));
    print = max(print, Ellipse(p, vec2(0.12, 0.62), vec2(0.05, 0.07)));
    return 0.65 * print;
  }
  if (vPattern == 3) {  // checker
    vec2 c = floor(uv * 8.0);
    return mod(c.x + c.y, 2.0) * 0.18;
  }
  return 0.0;
}

void main() {
  vec3 toEye = normalize(uCamera - vWorld);
  vec3 n = normalize(vNormal);
  if (dot(n, toEye) < 0.0) n = -n;
  vec3 toLight = normalize(-uLightDirection);
  float diffuse = max(dot(n, toLight), 0.0);
  float specular = pow(max(dot(n, normalize(toLight + toEye)), 0.0), 24.0) * 0.12;
  vec3 base = vColor.rgb * (1.0 - Pattern(vUv));
  vec3 lit = base * (uAmbient + uLightColor * diffuse) + uLightColor * specular;
  if (vRim > 0.0) {
    float edge = pow(1.0 - max(dot(n, toEye), 0.0), 2.0);
    float pulse = 0.75 + 0.25 * sin(uTime * 5.0);
    lit = mix(lit, vRimColor.rgb, clamp(vRim * (0.18 + edge * 1.6) * pulse, 0.0, 1.0));
  }
  float fog = clamp((length(uCamera - vWorld) - uFogStart) / max(uFogEnd - uFogStart, 0.001),
                    0.0, 1.0);
  fragColor = vec4(mix(lit, uSky.rgb, fog * fog), vColor.a);
}
)";

// Returns the shader's id, or 0 after putting the driver's log, cut to fit the buffer, into
// `error`. A failed shader is deleted here, so the caller has nothing to free for it.
unsigned Compile(GLenum kind, const char* source, std::string& error) {
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok == 0) {
    char log[1024] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    error = std::string("shader did not compile: ") + log;
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

}  // namespace

// Needs the GL context still current if Init created anything. An id of 0 means never created, so
// a renderer whose Init never ran makes no GL calls here.
SceneRenderer::~SceneRenderer() {
  for (GpuMesh& mesh : meshes_) {
    if (mesh.vao != 0) glDeleteVertexArrays(1, &mesh.vao);
    if (mesh.vbo != 0) glDeleteBuffers(1, &mesh.vbo);
    if (mesh.ebo != 0) glDeleteBuffers(1, &mesh.ebo);
  }
  if (instanceBuffer_ != 0) glDeleteBuffers(1, &instanceBuffer_);
  if (program_ != 0) glDeleteProgram(program_);
}

// Call once, with the context current and GLEW initialised. After a false return the renderer must
// not draw; whatever was already stored in members is released by the destructor.
bool SceneRenderer::Init(std::string& error) {
  const unsigned vertex = Compile(GL_VERTEX_SHADER, kVertexShader, error);
  if (vertex == 0) return false;
  const unsigned fragment = Compile(GL_FRAGMENT_SHADER, kFragmentShader, error);
  if (fragment == 0) {
    glDeleteShader(vertex);
    return false;
  }
  program_ = glCreateProgram();
  glAttachShader(program_, vertex);
  glAttachShader(program_, fragment);
  glLinkProgram(program_);
  // Attached shaders are only marked for deletion, so they live on until the program itself is
  // deleted.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint linked = 0;
  glGetProgramiv(program_, GL_LINK_STATUS, &linked);
  if (linked == 0) {
    char log[1024] = {};
    glGetProgramInfoLog(program_, sizeof log, nullptr, log);
    error = std::string("shader did not link: ") + log;
    return false;
  }
  // A uniform the driver does not know gives -1, which the glUniform calls silently ignore.
  const auto at = [this](const char* name) { return glGetUniformLocation(program_, name); };
  uViewProjection_ = at("uViewProjection");
  uTime_ = at("uTime");
  uLightDirection_ = at("uLightDirection");
  uLightColor_ = at("uLightColor");
  uAmbient_ = at("uAmbient");
  uCamera_ = at("uCamera");
  uSky_ = at("uSky");
  uFogStart_ = at("uFogStart");
  uFogEnd_ = at("uFogEnd");

  // The first half of meshes_ holds the fine meshes and the second half the coarse ones in the
  // same order: with 7 kinds, slot 9 is the coarse version of kind 2. Batch's group numbers count
  // on this layout.
  for (int k = 0; k < 2 * kMeshKindCount; ++k) {
    const auto kind = static_cast<MeshKind>(k % kMeshKindCount);
    const MeshData data =
        k < kMeshKindCount ? MeshFactory::Make(kind) : MeshFactory::MakeCoarse(kind);
    GpuMesh& mesh = meshes_[static_cast<std::size_t>(k)];
    glGenVertexArrays(1, &mesh.vao);
    glGenBuffers(1, &mesh.vbo);
    glGenBuffers(1, &mesh.ebo);
    // The vertex array has to be bound first, because it records the element buffer binding and
    // the attribute setup that follow.
    glBindVertexArray(mesh.vao);
    glBindBuffer(GL_ARRAY_BUFFER, mesh.vbo);
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)),
                 data.vertices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.ebo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint32_t)),
                 data.indices.data(), GL_STATIC_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(MeshVertex, uv)));
    mesh.indexCount = static_cast<int>(data.indices.size());
    // The per-instance attributes step once per shape; they point into the instance buffer
    // when a batch is drawn.
    for (unsigned a = kFirstInstanceAttribute; a < kFirstInstanceAttribute + kInstanceVec4s; ++a) {
      // Enabling and divisor are stored in the vertex array and set once; only the pointers change
      // later, in DrawRun.
      glEnableVertexAttribArray(a);
      glVertexAttribDivisor(a, 1);
    }
  }
  glGenBuffers(1, &instanceBuffer_);
  // Unbinding keeps later buffer or attribute calls from altering the last mesh's vertex array.
  glBindVertexArray(0);
  return true;
}

void SceneRenderer::Draw(const SceneFrame& frame, int width, int height) {
  glViewport(0, 0, width, height);
  glClearColor(frame.skyColor.x, frame.skyColor.y, frame.skyColor.z, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  // Without a camera or items the view is still cleared, so it shows plain sky.
  if (!frame.hasCamera || frame.items.empty()) return;

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  // Flat shapes must be visible from both sides; the fragment shader turns their normals towards
  // the eye to match.
  glDisable(GL_CULL_FACE);
  glDisable(GL_SCISSOR_TEST);
  glUseProgram(program_);
  const glm::mat4 viewProjection = frame.projection * frame.view;
  glUniformMatrix4fv(uViewProjection_, 1, GL_FALSE, glm::value_ptr(viewProjection));
  // The direction must not be zero, as a zero vector cannot be normalised.
  glUniform3fv(uLightDirection_, 1, glm::value_ptr(glm::normalize(frame.lightDirection)));
  glUniform3fv(uLightColor_, 1, glm::value_ptr(frame.lightColor));
  glUniform3fv(uAmbient_, 1, glm::value_ptr(frame.ambientColor));
  glUniform3fv(uCamera_, 1, glm::value_ptr(frame.cameraPosition));
  glUniform4fv(uSky_, 1, glm::value_ptr(frame.skyColor));
  glUniform1f(uFogStart_, frame.fogStart);
  glUniform1f(uFogEnd_, frame.fogEnd);
  glUniform1f(uTime_, frame.time);

  // One upload of every shape, opaque ones first, each pass grouped by mesh kind.
  Batch(frame);
  // This binding has to last through all the DrawRun calls, because glVertexAttribPointer takes
  // its data from whichever buffer is bound at that moment.
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances_.size() * sizeof(Instance)),
               instances_.data(), GL_STREAM_DRAW);

  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  for (const Run& run : runs_) {
    // Opaque runs come first, so the first see-through run ends this pass.
    if (run.seeThrough) break;
    DrawRun(run);
  }
  // For the same reason, looking at the last run is enough to know whether a blended pass is
  // needed.
  if (!runs_.empty() && runs_.back().seeThrough) {
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // See-through shapes are still tested against opaque depth but do not write their own, so one
    // cannot hide another that is drawn after it.
    glDepthMask(GL_FALSE);
    for (const Run& run : runs_) {
      if (run.seeThrough) DrawRun(run);
    }
    // Depth writes must be back on, since the next frame's depth clear obeys this mask.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
  }
  glBindBuffer(GL_ARRAY_BUFFER, 0);
  glBindVertexArray(0);
  glUseProgram(0);
  glDisable(GL_DEPTH_TEST);
}

namespace {

// The view's six planes (x, y, z, d; inside where dot >= 0), from the view-projection matrix.
std::array<glm::vec4, 6> ViewPlanes(const glm::mat4& m) {
  // glm stores columns, so after transposing, t[i] is row i of the matrix. A point is in view when
  // -w <= x <= w, and likewise for y and z, which turns into the sums and differences with row 3
  // below.
  const glm::mat4 t = glm::transpose(m);
  std::array<glm::vec4, 6> planes = {t[3] + t[0], t[3] - t[0], t[3] + t[1],
                                     t[3] - t[1], t[3] + t[2], t[3] - t[2]};
  // Dividing by the normal's length makes the dot product a distance in world units, which Batch
  // can compare with a radius.
  for (glm::vec4& p : planes) p /= glm::length(glm::vec3(p));
  return planes;
}

// Below this height on screen (a fraction of the view's height) a shape uses its coarse mesh:
// about 20 pixels of a 720-pixel window.
constexpr float kCoarseBelow = 0.03f;

}  // namespace

// Fills instances_ and runs_ in two walks over the items: the first culls, picks each item's group
// and counts, the second writes every kept item into its group's slots.
void SceneRenderer::Batch(const SceneFrame& frame) {
  // Each shape's group: pass (opaque, see-through), then detail, then mesh kind. A counting sort
  // on it is stable, so shapes keep the frame's order inside a run.
  constexpr int kGroups = 4 * kMeshKindCount;
  const glm::mat4 viewProjection = frame.projection * frame.view;
  const std::array<glm::vec4, 6> planes = ViewPlanes(viewProjection);
  const float focal = frame.projection[1][1];  // view heights per unit at distance 1, halved
  groups_.resize(frame.items.size());
  std::array<int, kGroups + 1> start{};
  for (std::size_t i = 0; i < frame.items.size(); ++i) {
    const SceneDrawItem& item = frame.items[i];
    groups_[i] = -1;
    if (item.color.w <= 0.0f) continue;  // fully clear: nothing to draw
    // Every unit mesh lies within a sphere of radius 1 about its origin.
    const glm::vec3 centre(item.model[3]);
    // The longest column is the largest axis scale, and so the radius around a unit mesh: a scale
    // of (1, 3, 2) gives 3.
    const float radius =
        std::max({glm::length(glm::vec3(item.model[0])), glm::length(glm::vec3(item.model[1])),
                  glm::length(glm::vec3(item.model[2]))});
    bool inside = true;
    for (const glm::vec4& p : planes)
      inside = inside && glm::dot(glm::vec3(p), centre) + p.w >= -radius;
    // A shape is dropped only when its whole sphere lies outside one plane, so shapes crossing an
    // edge of the view stay.
    if (!inside) continue;
    const float distance = glm::length(centre - frame.cameraPosition);
    // The first test keeps the fine mesh when the camera is inside the sphere. At a 60 degree
    // field of view focal is about 1.73, so a shape of radius 0.5 turns coarse beyond roughly 14.4
    // units.
    const bool coarse = distance > radius && radius * focal < kCoarseBelow * 2.0f * distance;
    const bool seeThrough = item.color.w < 0.999f;
    // With 7 kinds, a see-through, coarse shape of kind 2 gets 14 + 7 + 2 = 23.
    groups_[i] = (seeThrough ? 2 * kMeshKindCount : 0) + (coarse ? kMeshKindCount : 0) +
                 static_cast<int>(item.mesh);
    // Counting one slot further on lets the running sum turn start[g] into the group's first
    // index: counts 2, 0, 3 become starts 0, 2, 2, 5.
    ++start[static_cast<std::size_t>(groups_[i]) + 1];
  }
  for (int g = 0; g < kGroups; ++g) start[g + 1] += start[g];
  instances_.resize(static_cast<std::size_t>(start[kGroups]));
  runs_.clear();
  // Walking the groups in order puts opaque runs first. The modulo removes the pass and leaves an
  // index into meshes_: group 23 gives 9, the coarse mesh of kind 2.
  for (int g = 0; g < kGroups; ++g) {
    const int count = start[g + 1] - start[g];
    if (count > 0)
      runs_.push_back({g % (2 * kMeshKindCount), g >= 2 * kMeshKindCount, start[g], count});
  }
  // A moving write position per group; the item order within a group is kept because the items are
  // walked in order.
  std::array<int, kGroups> next{};
  std::copy(start.begin(), start.end() - 1, next.begin());
  for (std::size_t i = 0; i < frame.items.size(); ++i) {
    if (groups_[i] < 0) continue;
    const SceneDrawItem& item = frame.items[i];
    Instance& out =
        instances_[static_cast<std::size_t>(next[static_cast<std::size_t>(groups_[i])]++)];
    out.model = item.model;
    // The inverse transpose keeps normals perpendicular to the surface under uneven scaling, where
    // the model matrix itself would tilt them.
    const glm::mat3 normal = glm::transpose(glm::inverse(glm::mat3(item.model)));
    // Columns are padded to vec4 so that every attribute starts at a multiple of that size, as
    // DrawRun's offsets assume.
    for (int c = 0; c < 3; ++c) out.normal[c] = glm::vec4(normal[c], 0.0f);
    out.color = item.color;
    out.uv = {item.uvOffset, item.uvScale};
    out.rimColor = item.rimColor;
    out.look = {static_cast<float>(item.pattern), item.rim, 0.0f, 0.0f};
  }
}

// Expects the instance buffer to be bound to GL_ARRAY_BUFFER and already filled for this frame.
void SceneRenderer::DrawRun(const Run& run) {
  const GpuMesh& mesh = meshes_[static_cast<std::size_t>(run.mesh)];
  glBindVertexArray(mesh.vao);
  // GL 3.3 has no base instance: the instance attributes are pointed at the run's first shape.
  const std::size_t base = static_cast<std::size_t>(run.first) * sizeof(Instance);
  const auto stride = static_cast<GLsizei>(sizeof(Instance));
  for (unsigned v = 0; v < kInstanceVec4s; ++v) {
    const unsigned location = kFirstInstanceAttribute + v;
    // The offset advances a full vec4 each time, but the size matches the shader's type: 3 floats
    // for the normal columns, 2 for the look, 4 for the rest. The colour at location 10 is v = 7,
    // so it sits 112 bytes into the instance.
    const GLint size = location == kLookAttribute ? 2 : location >= 7 && location <= 9 ? 3 : 4;
    glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(base + v * sizeof(glm::vec4)));
  }
  // The null pointer is an offset of 0 into the element buffer that the mesh's vertex array
  // recorded in Init.
  glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr, run.count);
}

}  // namespace engine
