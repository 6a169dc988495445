#include "engine/render/SceneRenderer.h"

#include <GL/glew.h>
#include <stb_image.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <vector>

#include "engine/render/MeshFactory.h"
#include "engine/render/SceneModels.h"
#include "engine/render/SceneShaders.h"
#include "engine/render/SurfacePatterns.h"
#include "platform/Log.h"

namespace engine {
template <typename Vertex>
void SceneRenderer::Upload(GpuMesh& mesh, const std::vector<Vertex>& vertices,
                           const std::vector<std::uint32_t>& indices) {
  glGenVertexArrays(1, &mesh.vao);
  glGenBuffers(1, &mesh.vbo);
  glGenBuffers(1, &mesh.ebo);
  glBindVertexArray(mesh.vao);
  glBindBuffer(GL_ARRAY_BUFFER, mesh.vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)),
               vertices.data(), GL_STATIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.ebo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)), indices.data(),
               GL_STATIC_DRAW);
  const auto stride = static_cast<GLsizei>(sizeof(Vertex));
  const auto at = [](std::size_t offset) { return reinterpret_cast<const void*>(offset); };
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, at(offsetof(Vertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, at(offsetof(Vertex, normal)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(Vertex, uv)));
  mesh.indexCount = static_cast<int>(indices.size());
}
namespace {

// Texture units, the same in every program.
constexpr int kSurfaceUnit = 0;
constexpr int kShadowUnit = 1;
constexpr int kBaseUnit = 2;
constexpr int kJointUnit = 3;
constexpr int kCloudUnit = 4;

constexpr int kSurfaceSize = 256;  // every surface texture is this square
// The baked patterns' layers follow the surface textures', in SurfacePattern's order.
constexpr int kFirstPatternLayer = kSurfaceTextureCount;
constexpr int kPatternCount = static_cast<int>(SurfacePattern::Checker);
constexpr int kLayerCount = kFirstPatternLayer + kPatternCount;
static_assert(kLayerCount <= 16, "the shader's uLayerRepeats holds 16 layers");

// The sky's grid over the screen: cells of 64 x 60 pixels on a 1280 x 720 window.
constexpr int kSkyColumns = 20;
constexpr int kSkyRows = 12;

// The surface textures' files (in SurfaceTexture's order after None) and the world size of
// one repeat in metres.
struct SurfaceFile {
  const char* file;
  float metres;
};
constexpr SurfaceFile kSurfaceFiles[kSurfaceTextureCount - 1] = {
    {"grass.png", 3.0f},  {"ground.png", 3.0f}, {"road.png", 4.0f},
    {"gravel.png", 2.0f}, {"tiles.png", 1.2f},  {"paving.png", 1.6f},
    {"wall.png", 2.5f},   {"roof.png", 2.0f},   {"wood.png", 1.5f},
};

// How much the sun and the sky's light weigh in linear units (the frame gives their tones).
constexpr float kSunStrength = 1.9f;
constexpr float kSkyStrength = 1.6f;
constexpr float kGroundStrength = 1.2f;
constexpr float kHorizonStrength = 1.15f;

glm::vec3 Linear(const glm::vec3& c) {
  return glm::pow(glm::max(c, glm::vec3(0.0f)), glm::vec3(2.2f));
}

unsigned Compile(GLenum kind, const std::string& source, std::string& error) {
  const GLuint shader = glCreateShader(kind);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok == 0) {
    char log[2048] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    error = std::string("shader did not compile: ") + log;
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

// A program from a vertex and a fragment source, each after `defines`; 0 with `error` set.
unsigned Link(const std::string& defines, const char* vertexSource, const char* fragmentSource,
              std::string& error) {
  const std::string head = "#version 330 core\n" + defines;
  const unsigned vertex = Compile(GL_VERTEX_SHADER, head + vertexSource, error);
  if (vertex == 0) return 0;
  const unsigned fragment = Compile(GL_FRAGMENT_SHADER, head + fragmentSource, error);
  if (fragment == 0) {
    glDeleteShader(vertex);
    return 0;
  }
  const unsigned program = glCreateProgram();
  glAttachShader(program, vertex);
  glAttachShader(program, fragment);
  glLinkProgram(program);
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint linked = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (linked == 0) {
    char log[2048] = {};
    glGetProgramInfoLog(program, sizeof log, nullptr, log);
    error = std::string("shader did not link: ") + log;
    glDeleteProgram(program);
    return 0;
  }
  return program;
}

void SetSampler(unsigned program, const char* name, int unit) {
  glUseProgram(program);
  const int at = glGetUniformLocation(program, name);
  if (at >= 0) glUniform1i(at, unit);
}

// The view's six planes (x, y, z, d; inside where dot >= 0), from a view-projection matrix.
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

bool Inside(const std::array<glm::vec4, 6>& planes, const glm::vec3& centre, float radius) {
  for (const glm::vec4& p : planes) {
    if (glm::dot(glm::vec3(p), centre) + p.w < -radius) return false;
  }
  return true;
}

// Whether a caster's sphere, swept along the sun's direction (`toward`), can reach inside the
// view: a plane the sphere lies outside of, with the sun pushing it further out, rules it out.
bool ShadowReaches(const std::array<glm::vec4, 6>& view, const glm::vec3& toward,
                   const glm::vec3& centre, float radius) {
  for (const glm::vec4& p : view) {
    const glm::vec3 n(p);
    if (glm::dot(n, centre) + p.w < -radius && glm::dot(n, toward) <= 0.0f) return false;
  }
  return true;
}

float LargestScale(const glm::mat4& m) {
  return std::max(
      {glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1])), glm::length(glm::vec3(m[2]))});
}

// Below this height on screen (a fraction of the view's height) a shape uses its coarse mesh:
// about 20 pixels of a 720-pixel window.
constexpr float kCoarseBelow = 0.03f;

// Plain bytes, mipmapped, sampled from the nearest mip level (as the surface array is: no
// trilinear blend, which a software renderer pays for on every pixel).
void UploadTexture2D(unsigned texture, int width, int height, const std::uint8_t* rgba) {
  glBindTexture(GL_TEXTURE_2D, texture);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
}

void DeleteMesh(unsigned& vao, unsigned& vbo, unsigned& ebo) {
  if (vao != 0) glDeleteVertexArrays(1, &vao);
  if (vbo != 0) glDeleteBuffers(1, &vbo);
  if (ebo != 0) glDeleteBuffers(1, &ebo);
  vao = vbo = ebo = 0;
}

}  // namespace

SceneRenderer::~SceneRenderer() {
  for (GpuMesh& mesh : meshes_) DeleteMesh(mesh.vao, mesh.vbo, mesh.ebo);
  for (GpuMesh& mesh : modelMeshes_) DeleteMesh(mesh.vao, mesh.vbo, mesh.ebo);
  if (!modelTextures_.empty()) {
    glDeleteTextures(static_cast<GLsizei>(modelTextures_.size()), modelTextures_.data());
  }
  for (unsigned buffer :
       {main_.buffer, shadow_.buffer, jointBuffer_, particleBuffer_, skyIndices_}) {
    if (buffer != 0) glDeleteBuffers(1, &buffer);
  }
  for (unsigned texture :
       {jointTexture_, surfaces_, clouds_, whiteTexture_, shadowTexture_, sceneColor_}) {
    if (texture != 0) glDeleteTextures(1, &texture);
  }
  if (sceneDepth_ != 0) glDeleteRenderbuffers(1, &sceneDepth_);
  for (unsigned framebuffer : {shadowFramebuffer_, sceneFramebuffer_}) {
    if (framebuffer != 0) glDeleteFramebuffers(1, &framebuffer);
  }
  for (unsigned vao : {emptyVao_, skyVao_, particleVao_}) {
    if (vao != 0) glDeleteVertexArrays(1, &vao);
  }
  DeletePrograms();
}

void SceneRenderer::DeletePrograms() {
  for (unsigned* program :
       {&shapes_.id, &plainShapes_.id, &meshProgram_.id, &skinProgram_.id, &shapeShadow_.id,
        &meshShadow_.id, &skinShadow_.id, &skyProgram_, &particleProgram_, &finishProgram_}) {
    if (*program != 0) glDeleteProgram(*program);
    *program = 0;
  }
}

void SceneRenderer::SetQuality(const QualityProfile& quality) {
  const int taps = LitTaps();
  const int smoothing = Smoothing();
  quality_ = quality;
  // Init builds them for this quality; they change only with what is compiled into them.
  if (shapes_.id == 0 || (LitTaps() == taps && Smoothing() == smoothing)) return;
  DeletePrograms();
  std::string error;
  if (!BuildPrograms(error)) platform::Log::Error("render: " + error);
}

bool SceneRenderer::BuildPrograms(std::string& error) {
  using namespace SceneShaders;
  // The filtered shadow lookups are compiled in (see SceneShaders); casting needs none.
  const std::string taps = "#define SHADOW_TAPS " + std::to_string(LitTaps()) +
                           "\n#define FIRST_PATTERN_LAYER " + std::to_string(kFirstPatternLayer) +
                           "\n";
  const std::string depthOnly = "#define SHADOW_TAPS 0\n#define SHADOW\n";
  shapes_.id = Link(taps, kSurfaceVertex, kSurfaceFragment, error);
  plainShapes_.id =
      shapes_.id != 0 ? Link(taps + "#define PLAIN\n", kSurfaceVertex, kSurfaceFragment, error) : 0;
  const std::string skinned = "#define MESH\n#define SKINNED\n";
  meshProgram_.id = plainShapes_.id != 0
                        ? Link(taps + "#define MESH\n", kSurfaceVertex, kSurfaceFragment, error)
                        : 0;
  skinProgram_.id =
      meshProgram_.id != 0 ? Link(taps + skinned, kSurfaceVertex, kSurfaceFragment, error) : 0;
  shapeShadow_.id =
      skinProgram_.id != 0 ? Link(depthOnly, kSurfaceVertex, kShadowFragment, error) : 0;
  meshShadow_.id = shapeShadow_.id != 0
                       ? Link(depthOnly + "#define MESH\n", kSurfaceVertex, kShadowFragment, error)
                       : 0;
  skinShadow_.id =
      meshShadow_.id != 0 ? Link(depthOnly + skinned, kSurfaceVertex, kShadowFragment, error) : 0;
  const std::string skyGrid = "#define SKY_COLUMNS " + std::to_string(kSkyColumns) +
                              "\n#define SKY_ROWS " + std::to_string(kSkyRows) + "\n";
  skyProgram_ = skinShadow_.id != 0 ? Link(skyGrid, kSkyVertex, kSkyFragment, error) : 0;
  particleProgram_ = skyProgram_ != 0 ? Link("", kParticleVertex, kParticleFragment, error) : 0;
  const std::string fxaa =
      "#define FXAA\n#define FXAA_BLENDS " + std::to_string(Smoothing()) + "\n";
  finishProgram_ = particleProgram_ != 0 ? Link(Smoothing() > 0 ? fxaa : "", kFullScreenVertex,
                                                kFinishFragment, error)
                                         : 0;
  if (finishProgram_ == 0) return false;

  for (SurfaceProgram* p : {&shapes_, &plainShapes_, &meshProgram_, &skinProgram_, &shapeShadow_,
                            &meshShadow_, &skinShadow_}) {
    const auto at = [p](const char* name) { return glGetUniformLocation(p->id, name); };
    p->viewProjection = at("uViewProjection");
    p->model = at("uModel");
    p->normalMatrix = at("uNormalMatrix");
    p->color = at("uColor");
    p->rimColor = at("uRimColor");
    p->look = at("uLook");
    p->firstJoint = at("uFirstJoint");
    p->shadowMatrix = at("uShadowMatrix");
    p->shadowTexel = at("uShadowTexel");
    p->shadowNormal = at("uShadowNormal");
    p->sun = at("uSunDirection");
    p->sunColor = at("uSunColor");
    p->skyAmbient = at("uSkyAmbient");
    p->groundAmbient = at("uGroundAmbient");
    p->camera = at("uCamera");
    p->fogColor = at("uFogColor");
    p->fogStart = at("uFogStart");
    p->fogEnd = at("uFogEnd");
    p->time = at("uTime");
    SetSampler(p->id, "uSurfaces", kSurfaceUnit);
    SetSampler(p->id, "uShadow", kShadowUnit);
    SetSampler(p->id, "uBase", kBaseUnit);
    SetSampler(p->id, "uJoints", kJointUnit);
  }
  SetSampler(skyProgram_, "uClouds", kCloudUnit);
  SetSampler(finishProgram_, "uScene", 0);
  glUseProgram(0);
  return true;
}

bool SceneRenderer::Init(std::string& error, const std::string& texturesDir) {
  if (!BuildPrograms(error)) return false;

  for (int k = 0; k < 2 * kMeshKindCount; ++k) {
    const auto kind = static_cast<MeshKind>(k % kMeshKindCount);
    const MeshData data =
        k < kMeshKindCount ? MeshFactory::Make(kind) : MeshFactory::MakeCoarse(kind);
    GpuMesh& mesh = meshes_[static_cast<std::size_t>(k)];
    Upload(mesh, data.vertices, data.indices);
    // The per-instance attributes step once per shape; they point into a batch's buffer when
    // it is drawn.
    for (unsigned a = kFirstInstanceAttribute; a < kFirstInstanceAttribute + kInstanceVec4s; ++a) {
      glEnableVertexAttribArray(a);
      glVertexAttribDivisor(a, 1);
    }
  }
  glGenBuffers(1, &main_.buffer);
  glGenBuffers(1, &shadow_.buffer);
  glGenVertexArrays(1, &emptyVao_);
  // The sky's grid: two triangles a cell between the corners the vertex shader places.
  glGenVertexArrays(1, &skyVao_);
  glGenBuffers(1, &skyIndices_);
  glBindVertexArray(skyVao_);
  std::vector<std::uint16_t> cells;
  for (int y = 0; y < kSkyRows; ++y) {
    for (int x = 0; x < kSkyColumns; ++x) {
      const auto corner = [](int cx, int cy) {
        return static_cast<std::uint16_t>(cy * (kSkyColumns + 1) + cx);
      };
      cells.insert(cells.end(), {corner(x, y), corner(x + 1, y), corner(x, y + 1), corner(x, y + 1),
                                 corner(x + 1, y), corner(x + 1, y + 1)});
    }
  }
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, skyIndices_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(cells.size() * sizeof(std::uint16_t)), cells.data(),
               GL_STATIC_DRAW);
  glBindVertexArray(0);

  glGenVertexArrays(1, &particleVao_);
  glGenBuffers(1, &particleBuffer_);
  glBindVertexArray(particleVao_);
  glBindBuffer(GL_ARRAY_BUFFER, particleBuffer_);
  const auto particleStride = static_cast<GLsizei>(sizeof(ParticleInstance));
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, particleStride,
                        reinterpret_cast<const void*>(offsetof(ParticleInstance, place)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, particleStride,
                        reinterpret_cast<const void*>(offsetof(ParticleInstance, color)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 1, GL_FLOAT, GL_FALSE, particleStride,
                        reinterpret_cast<const void*>(offsetof(ParticleInstance, glow)));
  for (unsigned a = 0; a < 3; ++a) glVertexAttribDivisor(a, 1);
  glBindVertexArray(0);

  // The joint palettes: a texture buffer of four RGBA32F texels per matrix.
  glGenBuffers(1, &jointBuffer_);
  glGenTextures(1, &jointTexture_);
  glBindBuffer(GL_TEXTURE_BUFFER, jointBuffer_);
  const glm::mat4 identity(1.0f);
  glBufferData(GL_TEXTURE_BUFFER, sizeof identity, glm::value_ptr(identity), GL_STREAM_DRAW);
  glBindTexture(GL_TEXTURE_BUFFER, jointTexture_);
  glTexBuffer(GL_TEXTURE_BUFFER, GL_RGBA32F, jointBuffer_);
  glBindTexture(GL_TEXTURE_BUFFER, 0);
  glBindBuffer(GL_TEXTURE_BUFFER, 0);

  LoadTextures(texturesDir);
  glBindBuffer(GL_ARRAY_BUFFER, 0);
  return true;
}

void SceneRenderer::LoadTextures(const std::string& texturesDir) {
  const std::uint8_t white[4] = {255, 255, 255, 255};
  glGenTextures(1, &whiteTexture_);
  UploadTexture2D(whiteTexture_, 1, 1, white);

  // Every surface in one array, so the instanced shapes pick theirs by layer in one draw.
  // Stored as the files' sRGB bytes and decoded in the shader after filtering: a software
  // renderer samples plain 8-bit textures on a much faster path than sRGB ones.
  glGenTextures(1, &surfaces_);
  glBindTexture(GL_TEXTURE_2D_ARRAY, surfaces_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage3D(GL_TEXTURE_2D_ARRAY, 0, GL_RGBA8, kSurfaceSize, kSurfaceSize, kLayerCount, 0,
               GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  const std::vector<std::uint8_t> blank(static_cast<std::size_t>(kSurfaceSize) * kSurfaceSize * 4,
                                        255);
  layerRepeats_.fill(glm::vec2(1.0f));
  int missing = 0;
  for (int layer = 0; layer < kSurfaceTextureCount; ++layer) {
    const std::uint8_t* pixels = blank.data();
    stbi_uc* loaded = nullptr;
    if (layer > 0) {
      const SurfaceFile& file = kSurfaceFiles[layer - 1];
      layerRepeats_[static_cast<std::size_t>(layer)] = glm::vec2(1.0f / file.metres);
      int w = 0, h = 0, channels = 0;
      const std::string path = texturesDir + "/" + file.file;
      loaded = texturesDir.empty() ? nullptr : stbi_load(path.c_str(), &w, &h, &channels, 4);
      if (loaded != nullptr && w == kSurfaceSize && h == kSurfaceSize) {
        pixels = loaded;
      } else {
        ++missing;
      }
    }
    glTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, 0, 0, layer, kSurfaceSize, kSurfaceSize, 1, GL_RGBA,
                    GL_UNSIGNED_BYTE, pixels);
    if (loaded != nullptr) stbi_image_free(loaded);
  }
  for (int p = 0; p < kPatternCount; ++p) {
    const auto pattern = static_cast<SurfacePattern>(p + 1);
    const std::vector<std::uint8_t> baked = SurfacePatterns::Bake(pattern, kSurfaceSize);
    glTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, 0, 0, kFirstPatternLayer + p, kSurfaceSize,
                    kSurfaceSize, 1, GL_RGBA, GL_UNSIGNED_BYTE, baked.data());
    layerRepeats_[static_cast<std::size_t>(kFirstPatternLayer + p)] =
        SurfacePatterns::Repeats(pattern);
  }
  if (missing > 0) {
    platform::Log::Warning("render: " + std::to_string(missing) + " surface textures missing in '" +
                           texturesDir + "'; those surfaces show their colour alone");
  }
  glGenerateMipmap(GL_TEXTURE_2D_ARRAY);
  // The nearest mip level, filtered: a software renderer pays for trilinear filtering on every
  // pixel of every surface, and on these noisy textures the mip steps hardly show.
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, GL_REPEAT);
  glBindTexture(GL_TEXTURE_2D_ARRAY, 0);

  glGenTextures(1, &clouds_);
  int w = 0, h = 0, channels = 0;
  const std::string path = texturesDir + "/clouds.png";
  stbi_uc* cloud = texturesDir.empty() ? nullptr : stbi_load(path.c_str(), &w, &h, &channels, 4);
  if (cloud != nullptr) {
    UploadTexture2D(clouds_, w, h, cloud);
    stbi_image_free(cloud);
  } else {
    const std::uint8_t clear[4] = {0, 0, 0, 255};  // no clouds
    UploadTexture2D(clouds_, 1, 1, clear);
  }
  glBindTexture(GL_TEXTURE_2D, 0);
}

void SceneRenderer::UploadModels(const SceneModels& models) {
  if (&models != models_) {
    // Another world's registry: its ids mean other data.
    for (GpuMesh& mesh : modelMeshes_) DeleteMesh(mesh.vao, mesh.vbo, mesh.ebo);
    modelMeshes_.clear();
    if (!modelTextures_.empty()) {
      glDeleteTextures(static_cast<GLsizei>(modelTextures_.size()), modelTextures_.data());
    }
    modelTextures_.clear();
    modelTextureSrgb_.clear();
    models_ = &models;
  }
  while (static_cast<int>(modelMeshes_.size()) < models.meshCount()) {
    const SceneMesh& data = models.mesh(static_cast<MeshId>(modelMeshes_.size()));
    GpuMesh mesh;
    Upload(mesh, data.vertices, data.indices);
    const auto stride = static_cast<GLsizei>(sizeof(SceneVertex));
    const auto at = [](std::size_t offset) { return reinterpret_cast<const void*>(offset); };
    glEnableVertexAttribArray(3);
    glVertexAttribIPointer(3, 4, GL_UNSIGNED_SHORT, stride, at(offsetof(SceneVertex, joints)));
    glEnableVertexAttribArray(4);
    glVertexAttribPointer(4, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(SceneVertex, weights)));
    modelMeshes_.push_back(mesh);
  }
  glBindVertexArray(0);
  while (static_cast<int>(modelTextures_.size()) < models.textureCount()) {
    const SceneTexture& data = models.texture(static_cast<TextureId>(modelTextures_.size()));
    unsigned texture = 0;
    glGenTextures(1, &texture);
    const bool whole = data.width > 0 && data.height > 0 &&
                       data.rgba.size() == static_cast<std::size_t>(data.width) * data.height * 4;
    if (whole) {
      // As plain bytes, sRGB ones decoded in the shader: the fast sampling path (see the
      // surfaces).
      UploadTexture2D(texture, data.width, data.height, data.rgba.data());
    } else {
      platform::Log::Warning("render: a model texture has no whole picture; drawn white");
      const std::uint8_t white[4] = {255, 255, 255, 255};
      UploadTexture2D(texture, 1, 1, white);
    }
    modelTextures_.push_back(texture);
    modelTextureSrgb_.push_back(whole && data.srgb);
  }
  glBindTexture(GL_TEXTURE_2D, 0);
}

void SceneRenderer::EnsureTargets(int width, int height) {
  const int w = std::max(1, static_cast<int>(std::lround(width * quality_.resolutionScale)));
  const int h = std::max(1, static_cast<int>(std::lround(height * quality_.resolutionScale)));
  if (w != sceneWidth_ || h != sceneHeight_) {
    if (sceneFramebuffer_ == 0) {
      glGenFramebuffers(1, &sceneFramebuffer_);
      glGenTextures(1, &sceneColor_);
      glGenRenderbuffers(1, &sceneDepth_);
    }
    glBindTexture(GL_TEXTURE_2D, sceneColor_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, 0);
    glBindRenderbuffer(GL_RENDERBUFFER, sceneDepth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, w, h);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, sceneFramebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, sceneColor_, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                              sceneDepth_);
    sceneWidth_ = w;
    sceneHeight_ = h;
  }
  // A map of at least one texel is always there, so the shadow sampler is always complete.
  const int shadowSize = std::max(1, quality_.shadowSize);
  if (shadowSize != shadowSize_) {
    if (shadowFramebuffer_ == 0) {
      glGenFramebuffers(1, &shadowFramebuffer_);
      glGenTextures(1, &shadowTexture_);
    }
    glBindTexture(GL_TEXTURE_2D, shadowTexture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, shadowSize, shadowSize, 0,
                 GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glBindTexture(GL_TEXTURE_2D, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowTexture_, 0);
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
    shadowSize_ = shadowSize;
    mapValid_ = false;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void SceneRenderer::FitShadow(const SceneFrame& frame, glm::mat4& lightViewProjection) {
  // The part of the view the map covers: from the eye to the shadow distance. Its bounding
  // sphere has the same size however the camera turns, so the map's texels stay the same size.
  const float reach = std::min(quality_.shadowDistance, frame.fogEnd);
  const glm::mat4 eyeToWorld = glm::inverse(frame.view);
  const float tanY = 1.0f / frame.projection[1][1];
  const float tanX = 1.0f / frame.projection[0][0];
  glm::vec3 corners[8];
  int n = 0;
  for (float d : {frame.nearPlane, reach}) {
    for (float sx : {-1.0f, 1.0f}) {
      for (float sy : {-1.0f, 1.0f}) {
        corners[n++] = glm::vec3(eyeToWorld * glm::vec4(sx * d * tanX, sy * d * tanY, -d, 1.0f));
      }
    }
  }
  glm::vec3 centre(0.0f);
  for (const glm::vec3& c : corners) centre += c / 8.0f;
  float radius = 0.0f;
  for (const glm::vec3& c : corners) radius = std::max(radius, glm::length(c - centre));
  radius = std::ceil(radius);

  const glm::vec3 toward = glm::normalize(frame.lightDirection);
  const glm::vec3 up = std::abs(toward.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
  // Whole texels only: the map moves with the camera in steps of one texel, so edges do not
  // crawl as the player walks.
  const glm::mat4 turn = glm::lookAt(glm::vec3(0.0f), toward, up);
  glm::vec3 inLight = glm::vec3(turn * glm::vec4(centre, 1.0f));
  const float texel = 2.0f * radius / static_cast<float>(quality_.shadowSize);
  inLight.x = std::floor(inLight.x / texel) * texel;
  inLight.y = std::floor(inLight.y / texel) * texel;
  centre = glm::vec3(glm::inverse(turn) * glm::vec4(inLight, 1.0f));

  // Casters up to this far towards the sun beyond the covered sphere still throw shadows in.
  constexpr float kCasterReach = 60.0f;
  const glm::mat4 lightView = glm::lookAt(centre - toward * (radius + kCasterReach), centre, up);
  const glm::mat4 lightProjection =
      glm::ortho(-radius, radius, -radius, radius, 0.0f, 2.0f * radius + kCasterReach);
  lightViewProjection = lightProjection * lightView;

  // The part of the view that receives the map's shadows: the view's sides, ending where the
  // map's sphere ends ahead. Casters whose shadow cannot fall into it are left out.
  shadowView_ = ViewPlanes(frame.projection * frame.view);
  const glm::vec3 forward = -glm::vec3(frame.view[0][2], frame.view[1][2], frame.view[2][2]);
  const float ahead = glm::dot(centre - frame.cameraPosition, forward) + radius;
  shadowView_[5] = glm::vec4(-forward, glm::dot(forward, frame.cameraPosition) + ahead);
}

void SceneRenderer::Fill(const SceneFrame& frame, const std::array<glm::vec4, 6>& planes,
                         bool shadow, Batch& batch) {
  const auto started = std::chrono::steady_clock::now();
  // Each shape's group: pass (opaque, see-through), then detail, then mesh kind. A counting sort
  // on it is stable, so shapes keep the frame's order inside a run.
  constexpr int kKinds = kMeshKindCount;
  constexpr int kGroups = 8 * kKinds;
  const float focal = frame.projection[1][1];  // view heights per unit at distance 1, halved
  const glm::vec3 toward = glm::normalize(frame.lightDirection);
  batch.groups.resize(frame.items.size());
  std::array<int, kGroups + 1> start{};
  for (std::size_t i = 0; i < frame.items.size(); ++i) {
    const SceneDrawItem& item = frame.items[i];
    batch.groups[i] = -1;
    if (item.color.w <= 0.0f) continue;  // fully clear: nothing to draw
    const bool seeThrough = item.color.w < 0.999f;
    // Ground and decals lie flat: they receive the sun's shadow but throw none worth drawing.
    if (shadow && (seeThrough || item.mesh == MeshKind::Plane || item.mesh == MeshKind::Quad)) {
      continue;
    }
    // Every unit mesh lies within a sphere of radius 1 about its origin.
    const glm::vec3 centre(item.model[3]);
    const float radius = LargestScale(item.model);
    if (!Inside(planes, centre, radius)) continue;
    const float distance = glm::length(centre - frame.cameraPosition);
    if (shadow && !CastsInView(toward, centre, radius, distance)) continue;
    if (distance - radius > frame.fogEnd) continue;                     // past the draw distance
    if (!shadow && !quality_.Shows(radius, distance, focal)) continue;  // a speck on screen
    // A shadow shows no facets: casters always use the coarse meshes.
    const bool coarse =
        shadow || (distance > radius && radius * focal < kCoarseBelow * 2.0f * distance);
    // Plain shapes (no texture, no pattern) use a program that samples nothing.
    const bool plain =
        shadow || (item.texture == SurfaceTexture::None && item.pattern == SurfacePattern::None);
    batch.groups[i] = (seeThrough ? 4 * kKinds : 0) + (plain ? 0 : 2 * kKinds) +
                      (coarse ? kKinds : 0) + static_cast<int>(item.mesh);
    ++start[static_cast<std::size_t>(batch.groups[i]) + 1];
  }
  for (int g = 0; g < kGroups; ++g) start[g + 1] += start[g];
  batch.instances.resize(static_cast<std::size_t>(start[kGroups]));
  batch.runs.clear();
  for (int g = 0; g < kGroups; ++g) {
    const int count = start[g + 1] - start[g];
    if (count > 0)
      batch.runs.push_back(
          {g % (2 * kKinds), g >= 4 * kKinds, (g / (2 * kKinds)) % 2 == 0, start[g], count});
  }
  std::array<int, kGroups> next{};
  std::copy(start.begin(), start.end() - 1, next.begin());
  // Opaque shapes nearest first, so the depth test rejects the pixels they hide before any
  // shading (a software renderer shades every pixel it does not reject); see-through ones keep
  // the frame's order (their keys tie, and the sort is stable).
  batch.order.clear();
  for (std::size_t i = 0; i < frame.items.size(); ++i) {
    if (batch.groups[i] < 0) continue;
    const bool seeThrough = batch.groups[i] >= 4 * kKinds;
    const float key = shadow || seeThrough
                          ? 0.0f
                          : glm::length(glm::vec3(frame.items[i].model[3]) - frame.cameraPosition);
    batch.order.push_back({key, static_cast<int>(i)});
  }
  if (!shadow) {
    std::stable_sort(batch.order.begin(), batch.order.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
  }
  for (const auto& [key, index] : batch.order) {
    const auto i = static_cast<std::size_t>(index);
    const SceneDrawItem& item = frame.items[i];
    Instance& out =
        batch
            .instances[static_cast<std::size_t>(next[static_cast<std::size_t>(batch.groups[i])]++)];
    out.model = item.model;
    if (!shadow) {
      const glm::mat3 normal = glm::transpose(glm::inverse(glm::mat3(item.model)));
      for (int c = 0; c < 3; ++c) out.normal[c] = glm::vec4(normal[c], 0.0f);
      out.color = item.color;
      out.uv = {item.uvOffset, item.uvScale};
      out.rimColor = item.rimColor;
      // The layer of the surface texture, else of the pattern (0, white, for neither).
      const int layer = item.texture != SurfaceTexture::None ? static_cast<int>(item.texture)
                        : item.pattern != SurfacePattern::None
                            ? kFirstPatternLayer + static_cast<int>(item.pattern) - 1
                            : 0;
      out.look = {static_cast<float>(item.pattern), item.rim, static_cast<float>(layer), 0.8f};
    }
  }
  batchSeconds_ +=
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  glBindBuffer(GL_ARRAY_BUFFER, batch.buffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.instances.size() * sizeof(Instance)),
               batch.instances.data(), GL_STREAM_DRAW);
}

bool SceneRenderer::CastsInView(const glm::vec3& toward, const glm::vec3& centre, float radius,
                                float distance) const {
  // Smaller on screen than this (radius over distance: about 6 pixels high in a 720-pixel
  // view), a caster's shadow is a speck; the map leaves it out.
  constexpr float kSmallestCaster = 0.005f;
  if (radius < kSmallestCaster * distance) return false;
  return ShadowReaches(shadowView_, toward, centre, radius);
}

void SceneRenderer::DrawRuns(const Batch& batch, bool seeThrough, bool plain, Lying lying) {
  glBindBuffer(GL_ARRAY_BUFFER, batch.buffer);
  for (const Run& run : batch.runs) {
    if (run.seeThrough != seeThrough || run.plain != plain) continue;
    const auto kind = static_cast<MeshKind>(run.mesh % kMeshKindCount);
    const bool flat = kind == MeshKind::Plane || kind == MeshKind::Quad;
    if ((lying == Lying::Flat && !flat) || (lying == Lying::Standing && flat)) continue;
    const GpuMesh& mesh = meshes_[static_cast<std::size_t>(run.mesh)];
    glBindVertexArray(mesh.vao);
    // GL 3.3 has no base instance: the instance attributes are pointed at the run's first shape.
    const std::size_t base = static_cast<std::size_t>(run.first) * sizeof(Instance);
    const auto stride = static_cast<GLsizei>(sizeof(Instance));
    for (unsigned v = 0; v < kInstanceVec4s; ++v) {
      const unsigned location = kFirstInstanceAttribute + v;
      const GLint size = location >= 7 && location <= 9 ? 3 : 4;
      glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, stride,
                            reinterpret_cast<const void*>(base + v * sizeof(glm::vec4)));
    }
    glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr, run.count);
  }
}

void SceneRenderer::DrawMeshes(const SceneFrame& frame, const SurfaceProgram& program,
                               const std::array<glm::vec4, 6>& planes, Pass pass, bool skinned) {
  // What this pass draws, by distance: opaque meshes nearest first (as the shapes), the
  // see-through ones in the frame's order.
  const glm::vec3 toward = glm::normalize(frame.lightDirection);
  const float focal = frame.projection[1][1];
  meshOrder_.clear();
  for (std::size_t i = 0; i < frame.meshes.size(); ++i) {
    const SceneMeshItem& item = frame.meshes[i];
    if (item.mesh < 0 || item.mesh >= static_cast<int>(modelMeshes_.size())) continue;
    if ((item.jointCount > 0) != skinned) continue;
    const bool seeThrough = item.material.baseColor.w < 0.999f;
    if (item.material.baseColor.w <= 0.0f) continue;
    if (seeThrough != (pass == Pass::SeeThrough)) continue;
    if (item.jointCount > 0 &&
        item.firstJoint + item.jointCount > static_cast<int>(frame.joints.size())) {
      continue;  // a palette the frame does not hold
    }
    const SceneMesh& data = models_->mesh(item.mesh);
    // A posed skin may reach past its bind pose's sphere; half as much again covers it.
    const float grow = item.jointCount > 0 ? 1.5f : 1.0f;
    const glm::vec3 centre(item.model * glm::vec4(data.boundsCentre, 1.0f));
    const float radius = data.boundsRadius * LargestScale(item.model) * grow;
    if (!Inside(planes, centre, radius)) continue;
    const float distance = glm::length(centre - frame.cameraPosition);
    if (distance - radius > frame.fogEnd) continue;
    if (pass == Pass::Shadow && !CastsInView(toward, centre, radius, distance)) continue;
    if (pass != Pass::Shadow && !quality_.Shows(radius, distance, focal)) continue;
    meshOrder_.push_back({pass == Pass::Opaque ? distance : 0.0f, static_cast<int>(i)});
  }
  if (pass == Pass::Opaque) {
    std::stable_sort(meshOrder_.begin(), meshOrder_.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
  }
  // The models are closed solids, so only the faces towards the eye (or the sun) are drawn:
  // half the triangles to set up. The eye's view is mirrored (the world is left-handed), so
  // its faces towards the eye wind the other way round from the sun's; a mirrored model
  // flips them again. See-through meshes show both sides.
  const bool cull = pass != Pass::SeeThrough;
  if (cull) glEnable(GL_CULL_FACE);
  const GLenum away = pass == Pass::Shadow ? GL_BACK : GL_FRONT;
  for (const auto& [key, index] : meshOrder_) {
    const SceneMeshItem& item = frame.meshes[static_cast<std::size_t>(index)];
    if (cull) {
      const bool mirrored = glm::determinant(glm::mat3(item.model)) < 0.0f;
      glCullFace(mirrored ? (away == GL_BACK ? GL_FRONT : GL_BACK) : away);
    }
    glUniformMatrix4fv(program.model, 1, GL_FALSE, glm::value_ptr(item.model));
    glUniform1i(program.firstJoint, item.firstJoint);
    if (pass != Pass::Shadow) {
      const glm::mat3 normal = glm::transpose(glm::inverse(glm::mat3(item.model)));
      glUniformMatrix3fv(program.normalMatrix, 1, GL_FALSE, glm::value_ptr(normal));
      glUniform4fv(program.color, 1, glm::value_ptr(item.material.baseColor));
      glUniform4fv(program.rimColor, 1, glm::value_ptr(item.rimColor));
      const TextureId texture = item.material.baseColorTexture;
      const bool textured = texture >= 0 && texture < static_cast<int>(modelTextures_.size());
      const bool srgb = textured && modelTextureSrgb_[static_cast<std::size_t>(texture)];
      glUniform4f(program.look, textured ? 1.0f : 0.0f, item.rim, srgb ? 1.0f : 0.0f,
                  item.material.roughness);
      glActiveTexture(GL_TEXTURE0 + kBaseUnit);
      glBindTexture(GL_TEXTURE_2D,
                    textured ? modelTextures_[static_cast<std::size_t>(texture)] : whiteTexture_);
    }
    const GpuMesh& mesh = modelMeshes_[static_cast<std::size_t>(item.mesh)];
    glBindVertexArray(mesh.vao);
    glDrawElements(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr);
  }
  glDisable(GL_CULL_FACE);
}

void SceneRenderer::DrawShadowMap(const SceneFrame& frame, const glm::mat4& lightViewProjection) {
  glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer_);
  glViewport(0, 0, shadowSize_, shadowSize_);
  glClear(GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(2.0f, 4.0f);
  const std::array<glm::vec4, 6> planes = ViewPlanes(lightViewProjection);
  glUseProgram(shapeShadow_.id);
  glUniformMatrix4fv(shapeShadow_.viewProjection, 1, GL_FALSE, glm::value_ptr(lightViewProjection));
  Fill(frame, planes, true, shadow_);
  // The shapes are closed, so either side's faces give the same outline to the sun: one side
  // halves the pass's pixels. Loaded meshes may be open and keep both.
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  DrawRuns(shadow_, false, true, Lying::Any);
  glDisable(GL_CULL_FACE);
  if (!frame.meshes.empty()) {
    for (const bool skinned : {false, true}) {
      const SurfaceProgram& program = skinned ? skinShadow_ : meshShadow_;
      glUseProgram(program.id);
      glUniformMatrix4fv(program.viewProjection, 1, GL_FALSE, glm::value_ptr(lightViewProjection));
      DrawMeshes(frame, program, planes, Pass::Shadow, skinned);
    }
  }
  glDisable(GL_POLYGON_OFFSET_FILL);
}

void SceneRenderer::SetLighting(const SceneFrame& frame, const SurfaceProgram& p,
                                const glm::mat4& shadowMatrix) {
  const glm::mat4 viewProjection = frame.projection * frame.view;
  glUniformMatrix4fv(p.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
  glUniform3fv(p.sun, 1, glm::value_ptr(glm::normalize(frame.lightDirection)));
  glUniform3fv(p.sunColor, 1, glm::value_ptr(frame.lightColor * kSunStrength));
  glUniform3fv(p.skyAmbient, 1, glm::value_ptr(Linear(frame.ambientColor) * kSkyStrength));
  glUniform3fv(p.groundAmbient, 1, glm::value_ptr(Linear(frame.groundAmbient) * kGroundStrength));
  glUniform3fv(p.camera, 1, glm::value_ptr(frame.cameraPosition));
  glUniform3fv(p.fogColor, 1, glm::value_ptr(Linear(glm::vec3(frame.skyColor)) * kHorizonStrength));
  glUniform1f(p.fogStart, frame.fogStart);
  glUniform1f(p.fogEnd, frame.fogEnd);
  glUniform1f(p.time, frame.time);
  glUniformMatrix4fv(p.shadowMatrix, 1, GL_FALSE, glm::value_ptr(shadowMatrix));
  constexpr float kShadowNudge = 0.05f;  // metres off a surface its shadow is looked up at
  const glm::mat3 shadowNormal = glm::mat3(shadowMatrix) * kShadowNudge;
  glUniformMatrix3fv(p.shadowNormal, 1, GL_FALSE, glm::value_ptr(shadowNormal));
  const float texel = 1.0f / static_cast<float>(std::max(1, shadowSize_));
  glUniform2f(p.shadowTexel, texel, texel);
  const int repeats = glGetUniformLocation(p.id, "uLayerRepeats");
  if (repeats >= 0) {
    glUniform2fv(repeats, static_cast<GLsizei>(layerRepeats_.size()),
                 glm::value_ptr(layerRepeats_[0]));
  }
}

void SceneRenderer::DrawSky(const SceneFrame& frame) {
  glUseProgram(skyProgram_);
  const auto at = [this](const char* name) { return glGetUniformLocation(skyProgram_, name); };
  const glm::mat4 inverse = glm::inverse(frame.projection * frame.view);
  glUniformMatrix4fv(at("uInverseViewProjection"), 1, GL_FALSE, glm::value_ptr(inverse));
  glUniform3fv(at("uCamera"), 1, glm::value_ptr(frame.cameraPosition));
  glUniform3fv(at("uSunDirection"), 1, glm::value_ptr(glm::normalize(frame.lightDirection)));
  glUniform3fv(at("uSunColor"), 1, glm::value_ptr(frame.lightColor * kSunStrength));
  const glm::vec3 horizon = Linear(glm::vec3(frame.skyColor)) * kHorizonStrength;
  glUniform3fv(at("uHorizon"), 1, glm::value_ptr(horizon));
  glUniform3fv(at("uZenith"), 1, glm::value_ptr(Linear(frame.zenithColor) * kHorizonStrength));
  glUniform3fv(at("uGround"), 1, glm::value_ptr(horizon * 0.55f));
  glUniform1f(at("uTime"), frame.time);
  glActiveTexture(GL_TEXTURE0 + kCloudUnit);
  glBindTexture(GL_TEXTURE_2D, clouds_);
  // Only where nothing was drawn: the far plane passes the depth test only on cleared depth.
  glDepthMask(GL_FALSE);
  glBindVertexArray(skyVao_);
  glDrawElements(GL_TRIANGLES, kSkyColumns * kSkyRows * 6, GL_UNSIGNED_SHORT, nullptr);
  glDepthMask(GL_TRUE);
}

void SceneRenderer::DrawParticles(const SceneFrame& frame) {
  if (frame.particles.empty()) return;
  particles_.clear();
  const glm::mat4 viewProjection = frame.projection * frame.view;
  const std::array<glm::vec4, 6> planes = ViewPlanes(viewProjection);
  for (const SceneParticle& p : frame.particles) {
    if (!Inside(planes, p.position, p.size)) continue;
    particles_.push_back({glm::vec4(p.position, p.size), p.color, p.glow});
  }
  if (particles_.empty()) return;
  glUseProgram(particleProgram_);
  const auto at = [this](const char* name) { return glGetUniformLocation(particleProgram_, name); };
  glUniformMatrix4fv(at("uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
  const glm::mat4& v = frame.view;
  glUniform3f(at("uRight"), v[0][0], v[1][0], v[2][0]);
  glUniform3f(at("uUp"), v[0][1], v[1][1], v[2][1]);
  glUniform3fv(at("uCamera"), 1, glm::value_ptr(frame.cameraPosition));
  glUniform1f(at("uFogStart"), frame.fogStart);
  glUniform1f(at("uFogEnd"), frame.fogEnd);
  glBindBuffer(GL_ARRAY_BUFFER, particleBuffer_);
  glBufferData(GL_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(particles_.size() * sizeof(ParticleInstance)),
               particles_.data(), GL_STREAM_DRAW);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  glBindVertexArray(particleVao_);
  glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(particles_.size()));
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

void SceneRenderer::Finish(int width, int height) {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, width, height);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glUseProgram(finishProgram_);
  glUniform2f(glGetUniformLocation(finishProgram_, "uTexel"), 1.0f / sceneWidth_,
              1.0f / sceneHeight_);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, sceneColor_);
  glBindVertexArray(emptyVao_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindTexture(GL_TEXTURE_2D, 0);
}

void SceneRenderer::Draw(const SceneFrame& frame, int width, int height) {
  if (!frame.hasCamera) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    glClearColor(frame.skyColor.x, frame.skyColor.y, frame.skyColor.z, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    return;
  }
  batchSeconds_ = 0.0;
  glDisable(GL_CULL_FACE);
  glDisable(GL_SCISSOR_TEST);
  EnsureTargets(width, height);
  if (frame.models != nullptr) UploadModels(*frame.models);
  // This frame's joint palettes, for the lit and the shadow pass alike.
  if (!frame.joints.empty()) {
    glBindBuffer(GL_TEXTURE_BUFFER, jointBuffer_);
    glBufferData(GL_TEXTURE_BUFFER,
                 static_cast<GLsizeiptr>(frame.joints.size() * sizeof(glm::mat4)),
                 frame.joints.data(), GL_STREAM_DRAW);
    glBindBuffer(GL_TEXTURE_BUFFER, 0);
  }
  glActiveTexture(GL_TEXTURE0 + kJointUnit);
  glBindTexture(GL_TEXTURE_BUFFER, jointTexture_);

  // The sun's shadow map first, redrawn every `shadowEvery` frames, and at once when the view
  // jumps or the sun moves. Lookups use the matrix the map was drawn with, so what stands
  // still keeps its shadow exactly and only a moving shadow lags, by a frame.
  if (quality_.shadowSize > 0) {
    const glm::vec3 forward = -glm::vec3(frame.view[0][2], frame.view[1][2], frame.view[2][2]);
    const bool jumped = glm::length(frame.cameraPosition - mapCamera_) > 1.0f ||
                        glm::dot(forward, mapForward_) < 0.98f || frame.lightDirection != mapLight_;
    if (++mapAge_ >= quality_.shadowEvery || jumped || !mapValid_) {
      FitShadow(frame, mapViewProjection_);
      DrawShadowMap(frame, mapViewProjection_);
      mapAge_ = 0;
      mapValid_ = true;
      mapCamera_ = frame.cameraPosition;
      mapForward_ = forward;
      mapLight_ = frame.lightDirection;
    }
  }
  const glm::mat4 toMap = glm::translate(glm::mat4(1.0f), glm::vec3(0.5f)) *
                          glm::scale(glm::mat4(1.0f), glm::vec3(0.5f));
  const glm::mat4 shadowMatrix = toMap * mapViewProjection_;

  // The lit view, into the picture's framebuffer; straight into the window's when the picture
  // needs neither scaling nor smoothing, which saves a full-screen pass.
  const bool direct = !quality_.antiAliasing && sceneWidth_ == width && sceneHeight_ == height;
  glBindFramebuffer(GL_FRAMEBUFFER, direct ? 0 : sceneFramebuffer_);
  glViewport(0, 0, sceneWidth_, sceneHeight_);
  // Depth only: the sky colours every pixel nothing opaque covers.
  glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glActiveTexture(GL_TEXTURE0 + kSurfaceUnit);
  glBindTexture(GL_TEXTURE_2D_ARRAY, surfaces_);
  glActiveTexture(GL_TEXTURE0 + kShadowUnit);
  glBindTexture(GL_TEXTURE_2D, shadowTexture_);
  glActiveTexture(GL_TEXTURE0 + kBaseUnit);
  glBindTexture(GL_TEXTURE_2D, whiteTexture_);

  const std::array<glm::vec4, 6> planes = ViewPlanes(frame.projection * frame.view);
  Fill(frame, planes, false, main_);
  // What stands first, then what lies flat (the ground covers much of the view and most of
  // it is hidden), so the depth test spares the hidden part its shading. Decals lie after the
  // ground they lie on, as before.
  glUseProgram(plainShapes_.id);
  SetLighting(frame, plainShapes_, shadowMatrix);
  DrawRuns(main_, false, true, Lying::Standing);
  glUseProgram(shapes_.id);
  SetLighting(frame, shapes_, shadowMatrix);
  DrawRuns(main_, false, false, Lying::Standing);
  if (!frame.meshes.empty()) {
    for (const bool skinned : {false, true}) {
      const SurfaceProgram& program = skinned ? skinProgram_ : meshProgram_;
      glUseProgram(program.id);
      SetLighting(frame, program, shadowMatrix);
      DrawMeshes(frame, program, planes, Pass::Opaque, skinned);
    }
  }
  glUseProgram(plainShapes_.id);
  DrawRuns(main_, false, true, Lying::Flat);
  glUseProgram(shapes_.id);
  DrawRuns(main_, false, false, Lying::Flat);
  DrawSky(frame);

  // See-through shapes over everything opaque and the sky, then the particles.
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  glUseProgram(plainShapes_.id);
  DrawRuns(main_, true, true, Lying::Any);
  glUseProgram(shapes_.id);
  DrawRuns(main_, true, false, Lying::Any);
  if (!frame.meshes.empty()) {
    for (const bool skinned : {false, true}) {
      const SurfaceProgram& program = skinned ? skinProgram_ : meshProgram_;
      glUseProgram(program.id);
      DrawMeshes(frame, program, planes, Pass::SeeThrough, skinned);
    }
  }
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  DrawParticles(frame);

  glActiveTexture(GL_TEXTURE0 + kJointUnit);
  glBindTexture(GL_TEXTURE_BUFFER, 0);
  glActiveTexture(GL_TEXTURE0);
  glBindBuffer(GL_ARRAY_BUFFER, 0);
  glBindVertexArray(0);
  if (!direct) Finish(width, height);
  glUseProgram(0);
}

}  // namespace engine
