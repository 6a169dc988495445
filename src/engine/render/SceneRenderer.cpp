#include "engine/render/SceneRenderer.h"

#include <GL/glew.h>

#include <cstddef>
#include <vector>

#include <glm/gtc/type_ptr.hpp>

#include "engine/render/MeshFactory.h"

namespace engine {
namespace {

constexpr const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel;
uniform mat3 uNormal;
uniform mat4 uViewProjection;
uniform vec2 uUvOffset;
uniform vec2 uUvScale;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vWorld = world.xyz;
  vNormal = uNormal * aNormal;
  vUv = aUv * uUvScale + uUvOffset;
  gl_Position = uViewProjection * world;
}
)";

constexpr const char* kFragmentShader = R"(#version 330 core
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
uniform vec4 uColor;
uniform int uPattern;
uniform float uRim;
uniform vec4 uRimColor;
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
  if (uPattern == 1) {  // stripes across u
    return 0.28 * smoothstep(0.45, 0.55, abs(fract(uv.x * 4.0) - 0.5) * 2.0);
  }
  if (uPattern == 2) {  // paw prints walking along v, left and right in turn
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
  if (uPattern == 3) {  // checker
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
  vec3 base = uColor.rgb * (1.0 - Pattern(vUv));
  vec3 lit = base * (uAmbient + uLightColor * diffuse) + uLightColor * specular;
  if (uRim > 0.0) {
    float edge = pow(1.0 - max(dot(n, toEye), 0.0), 2.0);
    float pulse = 0.75 + 0.25 * sin(uTime * 5.0);
    lit = mix(lit, uRimColor.rgb, clamp(uRim * (0.18 + edge * 1.6) * pulse, 0.0, 1.0));
  }
  float fog = clamp((length(uCamera - vWorld) - uFogStart) / max(uFogEnd - uFogStart, 0.001),
                    0.0, 1.0);
  fragColor = vec4(mix(lit, uSky.rgb, fog * fog), uColor.a);
}
)";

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

SceneRenderer::~SceneRenderer() {
  for (GpuMesh& mesh : meshes_) {
    if (mesh.vao != 0) glDeleteVertexArrays(1, &mesh.vao);
    if (mesh.vbo != 0) glDeleteBuffers(1, &mesh.vbo);
    if (mesh.ebo != 0) glDeleteBuffers(1, &mesh.ebo);
  }
  if (program_ != 0) glDeleteProgram(program_);
}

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
  const auto at = [this](const char* name) { return glGetUniformLocation(program_, name); };
  uModel_ = at("uModel");
  uNormal_ = at("uNormal");
  uViewProjection_ = at("uViewProjection");
  uColor_ = at("uColor");
  uPattern_ = at("uPattern");
  uUvOffset_ = at("uUvOffset");
  uUvScale_ = at("uUvScale");
  uRim_ = at("uRim");
  uRimColor_ = at("uRimColor");
  uTime_ = at("uTime");
  uLightDirection_ = at("uLightDirection");
  uLightColor_ = at("uLightColor");
  uAmbient_ = at("uAmbient");
  uCamera_ = at("uCamera");
  uSky_ = at("uSky");
  uFogStart_ = at("uFogStart");
  uFogEnd_ = at("uFogEnd");

  for (int k = 0; k < kMeshKindCount; ++k) {
    const MeshData data = MeshFactory::Make(static_cast<MeshKind>(k));
    GpuMesh& mesh = meshes_[static_cast<std::size_t>(k)];
    glGenVertexArrays(1, &mesh.vao);
    glGenBuffers(1, &mesh.vbo);
    glGenBuffers(1, &mesh.ebo);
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
  }
  glBindVertexArray(0);
  return true;
}

void SceneRenderer::Draw(const SceneFrame& frame, int width, int height) {
  glViewport(0, 0, width, height);
  glClearColor(frame.skyColor.x, frame.skyColor.y, frame.skyColor.z, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  if (!frame.hasCamera || frame.items.empty()) return;

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_CULL_FACE);
  glDisable(GL_SCISSOR_TEST);
  glUseProgram(program_);
  const glm::mat4 viewProjection = frame.projection * frame.view;
  glUniformMatrix4fv(uViewProjection_, 1, GL_FALSE, glm::value_ptr(viewProjection));
  glUniform3fv(uLightDirection_, 1, glm::value_ptr(glm::normalize(frame.lightDirection)));
  glUniform3fv(uLightColor_, 1, glm::value_ptr(frame.lightColor));
  glUniform3fv(uAmbient_, 1, glm::value_ptr(frame.ambientColor));
  glUniform3fv(uCamera_, 1, glm::value_ptr(frame.cameraPosition));
  glUniform4fv(uSky_, 1, glm::value_ptr(frame.skyColor));
  glUniform1f(uFogStart_, frame.fogStart);
  glUniform1f(uFogEnd_, frame.fogEnd);
  glUniform1f(uTime_, frame.time);

  unsigned boundVao = 0;
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  bool anySeeThrough = false;
  for (const SceneDrawItem& item : frame.items) {
    if (item.color.w < 0.999f) {
      anySeeThrough = true;
      continue;
    }
    DrawItem(item, boundVao);
  }
  if (anySeeThrough) {
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    for (const SceneDrawItem& item : frame.items) {
      if (item.color.w < 0.999f && item.color.w > 0.0f) DrawItem(item, boundVao);
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
  }
  glBindVertexArray(0);
  glUseProgram(0);
  glDisable(GL_DEPTH_TEST);
}

void SceneRenderer::DrawItem(const SceneDrawItem& item, unsigned& boundVao) {
  const GpuMesh& mesh = meshes_[static_cast<std::size_t>(item.mesh)];
  if (mesh.vao != boundVao) {
    glBindVertexArray(mesh.vao);
    boundVao = mesh.vao;
  }
  const glm::mat3 normal = glm::transpose(glm::inverse(glm::mat3(item.model)));
  glUniformMatrix4fv(uModel_, 1, GL_FALSE, glm::value_ptr(item.model));
  glUniformMatrix3fv(uNormal_, 1, GL_FALSE, glm::value_ptr(normal));
  glUniform4fv(uColor_, 1, glm::value_ptr(item.color));
  glUniform1i(uPattern_, static_cast<int>(item.pattern));
  glUniform2fv(uUvOffset_, 1, glm::value_ptr(item.uvOffset));
  glUniform2fv(uUvScale_, 1, glm::value_ptr(item.uvScale));
  glUniform1f(uRim_, item.rim);
  glUniform4fv(uRimColor_, 1, glm::value_ptr(item.rimColor));
  glDrawElements(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr);
}

}  // namespace engine

