/*
 * Turns the bytes of a glTF binary file into a ModelData in the game's axes. LoadFile reads the
 * file and hands it to LoadBytes, where tinygltf parses it and the Read functions convert one kind
 * of data each, pulling numbers out of the buffers through Reader. A fault found during conversion
 * is thrown by Bad and caught in LoadBytes, which returns its text with a null model. The Read
 * functions depend on one another's results, so their order matters: nodes are renumbered first,
 * and later steps use that numbering and check against what is already in the model.
 */
#include "engine/model/ModelLoader.h"

#include <fstream>  // before tinygltf: its writer needs it even though no file is ever written

// tinygltf is compiled here and only here. It reads no files of its own (the game's models are
// single .glb files read below) and decodes images through the callback below, which checks an
// image's size before stb_image allocates for it.
#define TINYGLTF_IMPLEMENTATION
#define TINYGLTF_NO_STB_IMAGE
#define TINYGLTF_NO_STB_IMAGE_WRITE
#define TINYGLTF_NO_EXTERNAL_IMAGE
#define TINYGLTF_NO_FS
#include <stb_image.h>
#include <tiny_gltf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <limits>
#include <stdexcept>
#include <vector>

namespace engine {
namespace {

// A fault in the file: caught at the top, never leaves the loader.
struct BadModel : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Being noreturn, it lets Component end its switch on a call to it without returning a value.
[[noreturn]] void Bad(const std::string& what) { throw BadModel(what); }

// tinygltf calls this for an image while it parses the file. A false return, with the reason in
// `error`, reports the image as failed.
bool DecodeImage(tinygltf::Image* image, const int index, std::string* error, std::string*, int,
                 int, const unsigned char* bytes, int size, void*) {
  int width = 0, height = 0, channels = 0;
  if (stbi_info_from_memory(bytes, size, &width, &height, &channels) == 0) {
    *error = "image " + std::to_string(index) + " is not a picture stb_image reads";
    return false;
  }
  if (width <= 0 || height <= 0 || width > ModelLoader::kMaxTextureSide ||
      height > ModelLoader::kMaxTextureSide) {
    *error = "image " + std::to_string(index) + " is " + std::to_string(width) + " x " +
             std::to_string(height) + ", more than the largest texture allowed";
    return false;
  }
  // The final 4 asks for RGBA whatever the picture holds. `channels` still receives the picture's
  // own count, which is why `component` below is set to 4 and not to `channels`.
  unsigned char* pixels = stbi_load_from_memory(bytes, size, &width, &height, &channels, 4);
  if (pixels == nullptr) {
    *error = "image " + std::to_string(index) + " could not be decoded";
    return false;
  }
  image->width = width;
  image->height = height;
  image->component = 4;
  image->bits = 8;
  image->pixel_type = TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE;
  // The width is widened before multiplying, so the byte count is not worked out in int. The
  // pixels are copied because stb_image's block has to be given back to it.
  image->image.assign(pixels, pixels + static_cast<std::size_t>(width) * height * 4);
  stbi_image_free(pixels);
  return true;
}

// glTF's right-handed axes to the game's left-handed ones: mirror x.
glm::vec3 Mirror(glm::vec3 v) { return {-v.x, v.y, v.z}; }
// Mirroring x flips the turning sense about y and z but leaves a turn about x alone. A quarter
// turn about y, w 0.707 and y 0.707, becomes w 0.707 and y -0.707.
glm::quat Mirror(glm::quat q) { return glm::quat(q.w, q.x, -q.y, -q.z); }
// `s` is its own inverse, so s*m*s takes a mirrored point to the mirror of where `m` took the
// original. Products survive as well: mirroring two matrices and multiplying them gives the mirror
// of their product.
glm::mat4 Mirror(const glm::mat4& m) {
  const glm::mat4 s = glm::scale(glm::mat4(1.0f), glm::vec3(-1.0f, 1.0f, 1.0f));
  return s * m * s;
}

// 0 marks a type this loader does not know; Elements turns it into an error.
std::size_t ComponentSize(int type) {
  switch (type) {
    case TINYGLTF_COMPONENT_TYPE_BYTE:
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return 1;
    case TINYGLTF_COMPONENT_TYPE_SHORT:
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return 2;
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
    case TINYGLTF_COMPONENT_TYPE_FLOAT: return 4;
    default: return 0;
  }
}

// MAT2 and MAT3 also fall to 0, as nothing here reads them.
int ComponentCount(int type) {
  switch (type) {
    case TINYGLTF_TYPE_SCALAR: return 1;
    case TINYGLTF_TYPE_VEC2: return 2;
    case TINYGLTF_TYPE_VEC3: return 3;
    case TINYGLTF_TYPE_VEC4: return 4;
    case TINYGLTF_TYPE_MAT4: return 16;
    default: return 0;
  }
}

// Reads accessors after checking that every element lies inside its buffer.
class Reader {
 public:
  // Keeps a reference, so the parsed model must outlive the reader.
  explicit Reader(const tinygltf::Model& gltf) : gltf_(gltf) {}

  // Each element as `components` floats (normalised integers scaled to 0..1 or -1..1).
  std::vector<float> Floats(int accessorIndex, int components, const char* what) const {
    const tinygltf::Accessor& accessor = Accessor(accessorIndex, what);
    if (ComponentCount(accessor.type) != components) Bad(std::string(what) + " has the wrong type");
    // Accessor has already capped the count, so the size of this allocation is bounded before the
    // buffer itself is checked.
    std::vector<float> out(accessor.count * static_cast<std::size_t>(components));
    const auto [data, stride, size] = Elements(accessor, what);
    for (std::size_t i = 0; i < accessor.count; ++i) {
      const unsigned char* element = data + i * stride;
      for (int c = 0; c < components; ++c) {
        out[i * components + c] =
            Component(element + c * size, accessor.componentType, accessor.normalized, what);
      }
    }
    // Checking here, once for all floats, spares the callers from testing positions, weights or
    // key times for NaN and infinity.
    for (float v : out) {
      if (!std::isfinite(v)) Bad(std::string(what) + " holds a value that is not a number");
    }
    return out;
  }

  // Each element as `components` whole numbers (indices, joints).
  std::vector<std::uint32_t> Integers(int accessorIndex, int components, const char* what) const {
    const tinygltf::Accessor& accessor = Accessor(accessorIndex, what);
    if (ComponentCount(accessor.type) != components) Bad(std::string(what) + " has the wrong type");
    const int type = accessor.componentType;
    // Signed and float types are refused, so a negative index cannot turn into a huge unsigned
    // one.
    if (type != TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE &&
        type != TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT &&
        type != TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT) {
      Bad(std::string(what) + " is not unsigned whole numbers");
    }
    std::vector<std::uint32_t> out(accessor.count * static_cast<std::size_t>(components));
    const auto [data, stride, size] = Elements(accessor, what);
    for (std::size_t i = 0; i < accessor.count; ++i) {
      for (int c = 0; c < components; ++c) {
        const unsigned char* p = data + i * stride + c * size;
        std::uint32_t v = 0;
        if (size == 1) {
          v = *p;
        } else if (size == 2) {
          // Copied byte by byte because the address inside the buffer need not be aligned for a
          // wider type.
          std::uint16_t s;
          std::memcpy(&s, p, 2);
          v = s;
        } else {
          std::memcpy(&v, p, 4);
        }
        out[i * components + c] = v;
      }
    }
    return out;
  }

  // Lets a caller compare lengths or apply a limit before any element is read.
  std::size_t Count(int accessorIndex, const char* what) const {
    return Accessor(accessorIndex, what).count;
  }

 private:
  // `data` points at the first element, `stride` is the distance in bytes from one element to the
  // next, and `componentSize` is the bytes of one number within it.
  struct Span {
    const unsigned char* data;
    std::size_t stride;
    std::size_t componentSize;
  };

  const tinygltf::Accessor& Accessor(int index, const char* what) const {
    if (index < 0 || static_cast<std::size_t>(index) >= gltf_.accessors.size()) {
      Bad(std::string(what) + " names no accessor");
    }
    const tinygltf::Accessor& accessor = gltf_.accessors[index];
    // A sparse accessor keeps replacement values apart from its base data, so reading the base
    // alone would give wrong numbers.
    if (accessor.sparse.isSparse) Bad(std::string(what) + " is sparse, which is not read");
    if (accessor.count > ModelLoader::kMaxKeys * 4) Bad(std::string(what) + " is far too long");
    return accessor;
  }

  // Checks the chain from accessor to buffer view to buffer, then returns a pointer to the first
  // element. For 10 tightly packed float VEC3s, size is 4, element and stride are 12, and the last
  // byte needed is 9 * 12 + 12 = 120, which must fit in the view.
  Span Elements(const tinygltf::Accessor& accessor, const char* what) const {
    const std::size_t size = ComponentSize(accessor.componentType);
    const int components = ComponentCount(accessor.type);
    if (size == 0 || components == 0) Bad(std::string(what) + " has an unknown element type");
    if (accessor.bufferView < 0 ||
        static_cast<std::size_t>(accessor.bufferView) >= gltf_.bufferViews.size()) {
      Bad(std::string(what) + " names no buffer view");
    }
    const tinygltf::BufferView& view = gltf_.bufferViews[accessor.bufferView];
    if (view.buffer < 0 || static_cast<std::size_t>(view.buffer) >= gltf_.buffers.size()) {
      Bad(std::string(what) + " names no buffer");
    }
    const std::vector<unsigned char>& buffer = gltf_.buffers[view.buffer].data;
    const std::size_t element = size * components;
    // A stride of 0 is glTF's way of saying the elements are tightly packed; a larger one means
    // they are interleaved with other data.
    const std::size_t stride = view.byteStride == 0 ? element : view.byteStride;
    if (stride < element) Bad(std::string(what) + " has elements overlapping");
    // The length is compared with what remains after the offset, because adding offset and length
    // could wrap round.
    if (view.byteOffset > buffer.size() || view.byteLength > buffer.size() - view.byteOffset) {
      Bad(std::string(what) + " lies outside its buffer");
    }
    // With no elements, count - 1 would wrap to the largest size_t.
    if (accessor.count > 0) {
      // Only the element itself is counted at the end, not a full stride, since the last
      // interleaved element needs no padding after it.
      const std::size_t last = accessor.byteOffset + (accessor.count - 1) * stride + element;
      // The division catches a product that wrapped in `last`. The stride cannot be 0 here, being
      // at least one element long.
      if (accessor.byteOffset > view.byteLength || last > view.byteLength ||
          (accessor.count - 1) > (std::numeric_limits<std::size_t>::max() / stride)) {
        Bad(std::string(what) + " runs past the end of its buffer view");
      }
    }
    return {buffer.data() + view.byteOffset + accessor.byteOffset, stride, size};
  }

  // Normalised unsigned values divide by their largest value, so byte 255 gives 1. Signed ones
  // have one more step below zero than above: -128 / 127 is about -1.008, hence the clamp to -1.
  static float Component(const unsigned char* p, int type, bool normalized, const char* what) {
    switch (type) {
      case TINYGLTF_COMPONENT_TYPE_FLOAT: {
        float v;
        std::memcpy(&v, p, 4);
        return v;
      }
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return normalized ? *p / 255.0f : *p;
      case TINYGLTF_COMPONENT_TYPE_BYTE: {
        const auto v = static_cast<float>(static_cast<signed char>(*p));
        return normalized ? std::max(v / 127.0f, -1.0f) : v;
      }
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
        std::uint16_t v;
        std::memcpy(&v, p, 2);
        return normalized ? v / 65535.0f : v;
      }
      case TINYGLTF_COMPONENT_TYPE_SHORT: {
        std::int16_t v;
        std::memcpy(&v, p, 2);
        return normalized ? std::max(v / 32767.0f, -1.0f) : v;
      }
      default: Bad(std::string(what) + " has an unknown component type");
    }
  }

  const tinygltf::Model& gltf_;
};

// The node tree, parents before children; `order[new] = old`, `remap[old] = new`.
void OrderNodes(const tinygltf::Model& gltf, std::vector<int>& order, std::vector<int>& remap) {
  const std::size_t n = gltf.nodes.size();
  if (n > ModelLoader::kMaxNodes) Bad("the model has too many nodes");
  // First pass: find each node's parent, which also proves that no node is listed as a child
  // twice, even by the same parent.
  std::vector<int> parent(n, -1);
  for (std::size_t i = 0; i < n; ++i) {
    for (int child : gltf.nodes[i].children) {
      if (child < 0 || static_cast<std::size_t>(child) >= n) Bad("a node names a missing child");
      if (parent[child] != -1 || static_cast<std::size_t>(child) == i) {
        Bad("a node has two parents, or is its own");
      }
      parent[child] = static_cast<int>(i);
    }
  }
  // Roots go in first, in file order; the loop after this one appends everything below them.
  remap.assign(n, -1);
  order.clear();
  for (std::size_t i = 0; i < n; ++i) {
    if (parent[i] == -1) {
      remap[i] = static_cast<int>(order.size());
      order.push_back(static_cast<int>(i));
    }
  }
  // `order` serves as its own queue and grows while it is walked, so a parent is placed before its
  // children. If node 2 is the root, 0 its child and 1 the child of 0, order becomes 2, 0, 1 and
  // remap becomes 1, 2, 0.
  for (std::size_t k = 0; k < order.size(); ++k) {
    for (int child : gltf.nodes[order[k]].children) {
      remap[child] = static_cast<int>(order.size());
      order.push_back(child);
    }
  }
  // Nodes on a cycle all have parents, so the walk from the roots does not reach them and `order`
  // comes out short.
  if (order.size() != n) Bad("the node tree has a cycle");
  (void)parent;
}

void ReadNodes(const tinygltf::Model& gltf, const std::vector<int>& order,
               const std::vector<int>& remap, ModelData& model) {
  // Sized in full before the loop, because a node writes the parent index into children that come
  // later in the list.
  model.nodes.resize(order.size());
  for (std::size_t k = 0; k < order.size(); ++k) {
    const tinygltf::Node& source = gltf.nodes[order[k]];
    ModelNode& node = model.nodes[k];
    node.name = source.name;
    // A node gives its transform either as one matrix, taken apart here, or as separate
    // translation, rotation and scale.
    if (source.matrix.size() == 16) {
      glm::mat4 m;
      // glTF stores matrices column by column, as glm does: element 13 lands in m[3][1], the y of
      // the translation.
      for (int i = 0; i < 16; ++i) m[i / 4][i % 4] = static_cast<float>(source.matrix[i]);
      m = Mirror(m);
      node.translation = glm::vec3(m[3]);
      node.scale = {glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1])),
                    glm::length(glm::vec3(m[2]))};
      // The columns are divided by these lengths next, so a zero must stop here. A NaN passes this
      // test and is caught by the finite check further down.
      if (node.scale.x <= 0 || node.scale.y <= 0 || node.scale.z <= 0) {
        Bad("a node's matrix has no scale");
      }
      // Dividing out the scale leaves unit columns, which quat_cast needs to give a rotation.
      const glm::mat3 r(glm::vec3(m[0]) / node.scale.x, glm::vec3(m[1]) / node.scale.y,
                        glm::vec3(m[2]) / node.scale.z);
      node.rotation = glm::normalize(glm::quat_cast(r));
    } else {
      if (source.translation.size() == 3) {
        node.translation =
            Mirror(glm::vec3(source.translation[0], source.translation[1], source.translation[2]));
      }
      if (source.rotation.size() == 4) {
        // glTF lists a quaternion as x, y, z, w, while this glm constructor takes w first.
        glm::quat q(static_cast<float>(source.rotation[3]), static_cast<float>(source.rotation[0]),
                    static_cast<float>(source.rotation[1]), static_cast<float>(source.rotation[2]));
        // The negated test also refuses a NaN length, and normalising below needs a length above
        // zero.
        if (!(glm::length(q) > 1e-6f)) Bad("a node's rotation is not a rotation");
        node.rotation = Mirror(glm::normalize(q));
      }
      if (source.scale.size() == 3) {
        // Scale is not mirrored: flipping x before and after a scale along the axes cancels out.
        node.scale = glm::vec3(source.scale[0], source.scale[1], source.scale[2]);
      }
    }
    // A dot product with itself is infinite or NaN as soon as one component is, so one test covers
    // all three.
    if (!std::isfinite(glm::dot(node.translation, node.translation)) ||
        !std::isfinite(glm::dot(node.scale, node.scale))) {
      Bad("a node's transform is not a number");
    }
    for (int child : source.children) model.nodes[remap[child]].parent = static_cast<int>(k);
    if (source.mesh >= 0) {
      if (static_cast<std::size_t>(source.mesh) >= gltf.meshes.size()) Bad("a node names no mesh");
      // Mesh and skin numbers are kept as the file has them, because ReadMeshes and ReadSkins add
      // one entry per source in file order. Only node numbers go through remap.
      node.mesh = source.mesh;
    }
    if (source.skin >= 0) {
      if (static_cast<std::size_t>(source.skin) >= gltf.skins.size()) Bad("a node names no skin");
      node.skin = source.skin;
    }
    // An unusable stride is ignored and does not fail the model. If several nodes carry one, the
    // last valid one in the new order wins.
    if (source.extras.IsObject() && source.extras.Has("walk_stride")) {
      const tinygltf::Value& stride = source.extras.Get("walk_stride");
      if (stride.IsNumber()) {
        const double v = stride.GetNumberAsDouble();
        if (std::isfinite(v) && v > 0.0 && v < 100.0) model.walkStride = static_cast<float>(v);
      }
    }
  }
}

void ReadMaterials(const tinygltf::Model& gltf, ModelData& model) {
  // An image that does not qualify still adds an empty texture, so that a texture's index stays
  // equal to its image's index.
  for (const tinygltf::Image& image : gltf.images) {
    ModelTexture texture;
    if (image.width > 0 && image.height > 0 && image.component == 4 && image.bits == 8 &&
        image.image.size() == static_cast<std::size_t>(image.width) * image.height * 4) {
      texture.width = image.width;
      texture.height = image.height;
      texture.rgba = image.image;
    }
    model.textures.push_back(std::move(texture));
  }
  for (const tinygltf::Material& source : gltf.materials) {
    ModelMaterial material;
    material.name = source.name;
    const auto& pbr = source.pbrMetallicRoughness;
    if (pbr.baseColorFactor.size() == 4) {
      for (int i = 0; i < 4; ++i) {
        material.baseColor[i] = std::clamp(static_cast<float>(pbr.baseColorFactor[i]), 0.0f, 1.0f);
      }
    }
    material.roughness = std::clamp(static_cast<float>(pbr.roughnessFactor), 0.0f, 1.0f);
    // std::clamp lets NaN through, since every comparison with it is false; it is replaced by the
    // default here.
    if (!std::isfinite(material.roughness)) material.roughness = 1.0f;
    // Two steps lead to the picture: the material names a glTF texture, and that names an image. A
    // broken link or an empty texture leaves -1, so the material shows its colour only.
    const int t = pbr.baseColorTexture.index;
    if (t >= 0 && static_cast<std::size_t>(t) < gltf.textures.size()) {
      const int source = gltf.textures[t].source;
      if (source >= 0 && static_cast<std::size_t>(source) < model.textures.size() &&
          !model.textures[source].rgba.empty()) {
        material.texture = source;
      }
    }
    model.materials.push_back(std::move(material));
  }
}

void ReadMeshes(const tinygltf::Model& gltf, const Reader& read, ModelData& model) {
  // Running totals over all meshes, so the limits hold for the whole model and not just for one
  // part.
  std::size_t vertices = 0, indices = 0;
  for (const tinygltf::Mesh& source : gltf.meshes) {
    ModelMesh mesh;
    mesh.name = source.name;
    for (const tinygltf::Primitive& prim : source.primitives) {
      if (prim.mode != TINYGLTF_MODE_TRIANGLES && prim.mode != -1) continue;  // points, lines
      const auto position = prim.attributes.find("POSITION");
      if (position == prim.attributes.end()) Bad("a mesh part has no positions");
      // The count is added and checked before the positions are read, so a model over the limit
      // stops before those arrays are built.
      const std::size_t count = read.Count(position->second, "positions");
      vertices += count;
      if (vertices > ModelLoader::kMaxVertices) {
        Bad("the model has more than " + std::to_string(ModelLoader::kMaxVertices) + " vertices");
      }
      ModelPrimitive out;
      const std::vector<float> p = read.Floats(position->second, 3, "positions");
      out.positions.resize(count);
      for (std::size_t i = 0; i < count; ++i) {
        out.positions[i] = Mirror(glm::vec3(p[i * 3], p[i * 3 + 1], p[i * 3 + 2]));
      }
      // Without normals in the file, all vertices point up.
      out.normals.assign(count, glm::vec3(0, 1, 0));
      if (auto it = prim.attributes.find("NORMAL"); it != prim.attributes.end()) {
        if (read.Count(it->second, "normals") != count) Bad("normals do not match positions");
        const std::vector<float> n = read.Floats(it->second, 3, "normals");
        for (std::size_t i = 0; i < count; ++i) {
          const glm::vec3 v(n[i * 3], n[i * 3 + 1], n[i * 3 + 2]);
          // A normal of almost no length cannot be normalised, so it falls back to up as well.
          out.normals[i] = glm::length(v) > 1e-6f ? Mirror(glm::normalize(v)) : glm::vec3(0, 1, 0);
        }
      }
      if (auto it = prim.attributes.find("TEXCOORD_0"); it != prim.attributes.end()) {
        if (read.Count(it->second, "uvs") != count) Bad("uvs do not match positions");
        const std::vector<float> t = read.Floats(it->second, 2, "uvs");
        out.uvs.resize(count);
        for (std::size_t i = 0; i < count; ++i) out.uvs[i] = {t[i * 2], t[i * 2 + 1]};
      }
      const auto joints = prim.attributes.find("JOINTS_0");
      const auto weights = prim.attributes.find("WEIGHTS_0");
      // Joints and weights only mean something together: true here means exactly one of them is
      // present.
      if ((joints == prim.attributes.end()) != (weights == prim.attributes.end())) {
        Bad("a mesh part has joints without weights, or weights without joints");
      }
      if (joints != prim.attributes.end()) {
        if (read.Count(joints->second, "joints") != count ||
            read.Count(weights->second, "weights") != count) {
          Bad("joints or weights do not match positions");
        }
        const std::vector<std::uint32_t> j = read.Integers(joints->second, 4, "joints");
        const std::vector<float> w = read.Floats(weights->second, 4, "weights");
        out.joints.resize(count);
        out.weights.resize(count);
        for (std::size_t i = 0; i < count; ++i) {
          glm::vec4 weight(w[i * 4], w[i * 4 + 1], w[i * 4 + 2], w[i * 4 + 3]);
          // Negative weights count as 0, and the rest are scaled to sum to 1: 0.5, 0.25, 0, 0 has
          // sum 0.75 and becomes about 0.667, 0.333, 0, 0.
          weight = glm::max(weight, glm::vec4(0.0f));
          const float sum = weight.x + weight.y + weight.z + weight.w;
          if (!(sum > 1e-6f)) Bad("a skinned vertex has no weight");
          out.weights[i] = weight / sum;
          for (int c = 0; c < 4; ++c) {
            // Tested before the value is narrowed to 16 bits. This is only the general limit;
            // ReadSkins checks against the actual skin once it is known.
            if (j[i * 4 + c] >= ModelLoader::kMaxJoints)
              Bad("a vertex names a joint past the last");
            out.joints[i][c] = static_cast<std::uint16_t>(j[i * 4 + c]);
          }
        }
      }
      if (prim.indices >= 0) {
        out.indices = read.Integers(prim.indices, 1, "indices");
      } else {
        // A part without indices uses its vertices in order, so it gets the list 0, 1, 2 and so
        // on, and later code sees only indexed triangles.
        out.indices.resize(count);
        for (std::size_t i = 0; i < count; ++i) out.indices[i] = static_cast<std::uint32_t>(i);
      }
      indices += out.indices.size();
      if (indices > ModelLoader::kMaxIndices) Bad("the model has too many triangles");
      if (out.indices.size() % 3 != 0) Bad("a mesh part's indices are not whole triangles");
      for (std::uint32_t index : out.indices) {
        if (index >= count) Bad("a triangle names a vertex past the last");
      }
      // The mirror turns each triangle over; swapping two corners turns it back.
      for (std::size_t i = 0; i + 2 < out.indices.size(); i += 3) {
        // Corners 0, 1, 2 become 0, 2, 1.
        std::swap(out.indices[i + 1], out.indices[i + 2]);
      }
      out.material = prim.material;
      // Materials must already be read for this check. A number past the last becomes -1, no
      // material, and does not fail the model.
      if (out.material >= static_cast<int>(model.materials.size())) out.material = -1;
      mesh.primitives.push_back(std::move(out));
    }
    model.meshes.push_back(std::move(mesh));
  }
}

void ReadSkins(const tinygltf::Model& gltf, const Reader& read, const std::vector<int>& remap,
               ModelData& model) {
  for (const tinygltf::Skin& source : gltf.skins) {
    ModelSkin skin;
    if (source.joints.empty() || source.joints.size() > ModelLoader::kMaxJoints) {
      Bad("a skin has no joints, or more than " + std::to_string(ModelLoader::kMaxJoints));
    }
    // Vertices refer to joints by position in this list, so its order is kept and only the node
    // numbers in it are translated.
    for (int joint : source.joints) {
      if (joint < 0 || static_cast<std::size_t>(joint) >= remap.size()) {
        Bad("a skin names a joint that is no node");
      }
      skin.joints.push_back(remap[joint]);
    }
    // Identity matrices stand when the file gives no inverse binds.
    skin.inverseBind.assign(skin.joints.size(), glm::mat4(1.0f));
    if (source.inverseBindMatrices >= 0) {
      // Too few is an error; extra matrices are ignored.
      if (read.Count(source.inverseBindMatrices, "inverse binds") < skin.joints.size()) {
        Bad("a skin has fewer inverse binds than joints");
      }
      const std::vector<float> m = read.Floats(source.inverseBindMatrices, 16, "inverse binds");
      for (std::size_t i = 0; i < skin.joints.size(); ++i) {
        glm::mat4 bind;
        for (int k = 0; k < 16; ++k) bind[k / 4][k % 4] = m[i * 16 + k];
        skin.inverseBind[i] = Mirror(bind);
      }
    }
    model.skins.push_back(std::move(skin));
  }
  // Every skinned vertex must name a joint its skin has.
  for (const ModelNode& node : model.nodes) {
    if (node.mesh < 0) continue;
    // ReadNodes has checked the skin number against the file, and the loop above added one skin
    // for each there, so the lookup is in range. The check goes by node because a mesh can be
    // shown by several nodes with different skins.
    const std::size_t jointCount = node.skin >= 0 ? model.skins[node.skin].joints.size() : 0;
    for (const ModelPrimitive& prim : model.meshes[node.mesh].primitives) {
      if (prim.joints.empty()) continue;
      if (node.skin < 0) Bad("a skinned mesh is on a node without a skin");
      for (const glm::u16vec4& j : prim.joints) {
        if (j.x >= jointCount || j.y >= jointCount || j.z >= jointCount || j.w >= jointCount) {
          Bad("a vertex names a joint its skin does not have");
        }
      }
    }
  }
}

void ReadClips(const tinygltf::Model& gltf, const Reader& read, const std::vector<int>& remap,
               ModelData& model) {
  // Counts the keys of all clips together, since the limit is for the whole model.
  std::size_t keys = 0;
  for (const tinygltf::Animation& source : gltf.animations) {
    ModelClip clip;
    clip.name = source.name;
    float start = std::numeric_limits<float>::infinity();
    for (const tinygltf::AnimationChannel& channel : source.channels) {
      if (channel.target_node < 0 ||
          static_cast<std::size_t>(channel.target_node) >= remap.size()) {
        Bad("a clip moves a node that does not exist");
      }
      if (channel.sampler < 0 ||
          static_cast<std::size_t>(channel.sampler) >= source.samplers.size()) {
        Bad("a clip names a missing sampler");
      }
      ClipChannel out;
      out.node = remap[channel.target_node];
      int components = 3;
      if (channel.target_path == "translation") {
        out.path = ClipPath::Translation;
      } else if (channel.target_path == "rotation") {
        out.path = ClipPath::Rotation;
        components = 4;
      } else if (channel.target_path == "scale") {
        out.path = ClipPath::Scale;
      } else {
        // Skipped before its keys are read, so such a channel affects neither the clip's start nor
        // its duration.
        continue;  // morph weights: not used
      }
      const tinygltf::AnimationSampler& sampler = source.samplers[channel.sampler];
      const bool cubic = sampler.interpolation == "CUBICSPLINE";
      out.step = sampler.interpolation == "STEP";
      out.times = read.Floats(sampler.input, 1, "clip times");
      const std::vector<float> values = read.Floats(sampler.output, components, "clip values");
      const std::size_t n = out.times.size();
      keys += n;
      if (keys > ModelLoader::kMaxKeys) Bad("the clips have too many keys");
      // Must come before front() and back() are used on the times below.
      if (n == 0) Bad("a clip channel has no keys");
      // Five rotation keys need 5 * 4 = 20 floats, or 60 for a cubic spline with its two tangents
      // per key.
      if (values.size() != n * components * (cubic ? 3 : 1)) {
        Bad("a clip channel has a different number of times and values");
      }
      for (std::size_t i = 1; i < n; ++i) {
        // Equal neighbouring times are allowed; only a step back is refused.
        if (!(out.times[i] >= out.times[i - 1])) Bad("a clip's key times go backwards");
      }
      out.values.resize(n);
      // For key 2 of a cubic translation, `v` starts at float (2 * 3 + 1) * 3 = 21, past that
      // key's in-tangent; without tangents it starts at 2 * 3 = 6.
      for (std::size_t i = 0; i < n; ++i) {
        // A cubic spline's keys are in-tangent, value, out-tangent; the value alone is played,
        // linearly, which is near enough for the densely keyed clips the game has.
        const float* v = values.data() + (cubic ? (i * 3 + 1) : i) * components;
        if (out.path == ClipPath::Rotation) {
          glm::quat q(v[3], v[0], v[1], v[2]);
          // A key of almost no length becomes the identity rotation, where ReadNodes fails the
          // model for the same thing.
          q = glm::length(q) > 1e-6f ? Mirror(glm::normalize(q)) : glm::quat(1, 0, 0, 0);
          out.values[i] = {q.x, q.y, q.z, q.w};
        } else if (out.path == ClipPath::Translation) {
          out.values[i] = glm::vec4(Mirror(glm::vec3(v[0], v[1], v[2])), 0.0f);
        } else {
          out.values[i] = glm::vec4(v[0], v[1], v[2], 0.0f);
        }
      }
      start = std::min(start, out.times.front());
      clip.duration = std::max(clip.duration, out.times.back());
      clip.channels.push_back(std::move(out));
    }
    // Clips are played from their first key: a tool that starts its keys at frame 1 leaves no
    // idle gap at the loop.
    if (!clip.channels.empty()) {
      // One start is taken off every channel, so they stay in step with each other. With first
      // keys at 0.04 and 0.5 and the last at 1.04, they begin at 0 and 0.46 and the clip lasts 1
      // second.
      for (ClipChannel& channel : clip.channels) {
        for (float& t : channel.times) t -= start;
      }
      clip.duration -= start;
    }
    // A clip left without channels is still added, with duration 0; ClipPlayer then holds its time
    // at 0.
    model.clips.push_back(std::move(clip));
  }
}

}  // namespace

ModelLoadResult ModelLoader::LoadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return {nullptr, "cannot open the file"};
  // The size is found by seeking to the end, so the limit is applied before memory is set aside
  // for the bytes.
  file.seekg(0, std::ios::end);
  const std::streamoff size = file.tellg();
  if (size < 0) return {nullptr, "cannot read the file"};
  if (static_cast<std::size_t>(size) > kMaxFileBytes) return {nullptr, "the file is too large"};
  file.seekg(0, std::ios::beg);
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
  if (!file.read(reinterpret_cast<char*>(bytes.data()), size)) {
    return {nullptr, "cannot read the file"};
  }
  return LoadBytes(bytes.data(), bytes.size(), path);
}

ModelLoadResult ModelLoader::LoadBytes(const std::uint8_t* data, std::size_t size,
                                       const std::string& name) {
  if (size > kMaxFileBytes) return {nullptr, "the file is too large"};
  if (size < 20) return {nullptr, "the file is too short to be a glTF binary file"};
  tinygltf::TinyGLTF parser;
  // Has to be set before parsing, because images are decoded during LoadBinaryFromMemory.
  parser.SetImageLoader(&DecodeImage, nullptr);
  parser.SetStoreOriginalJSONForExtrasAndExtensions(false);
  tinygltf::Model gltf;
  std::string error, warning;
  if (!parser.LoadBinaryFromMemory(&gltf, &error, &warning, data, static_cast<unsigned>(size))) {
    // ModelLibrary puts this text in the middle of a log line, so it must not be empty, and
    // trailing newlines and spaces are cut.
    if (error.empty()) error = "not a glTF binary file";
    while (!error.empty() && (error.back() == '\n' || error.back() == ' ')) error.pop_back();
    return {nullptr, error};
  }
  try {
    auto model = std::make_shared<ModelData>();
    model->name = name;
    const Reader read(gltf);
    std::vector<int> order, remap;
    // Fills `order` and `remap`, which the node, skin and clip steps need. Meshes come after
    // materials to check material numbers, and skins after nodes and meshes to check vertex
    // joints.
    OrderNodes(gltf, order, remap);
    ReadNodes(gltf, order, remap, *model);
    ReadMaterials(gltf, *model);
    ReadMeshes(gltf, read, *model);
    ReadSkins(gltf, read, remap, *model);
    ReadClips(gltf, read, remap, *model);
    return {std::move(model), {}};
  } catch (const BadModel& bad) {
    return {nullptr, bad.what()};
  } catch (const std::bad_alloc&) {
    // Running out of memory during conversion is reported like a damaged file; the half-built
    // model is freed as the exception leaves the try block.
    return {nullptr, "the model does not fit in memory"};
  }
}

}  // namespace engine
