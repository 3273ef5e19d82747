/*
 * Turns the bytes of a binary glTF model into ModelData: trees of nodes with their meshes and
 * skins, and animation clips. Space is mirrored in z on the way, so positions, normals, rotations,
 * bind poses and the order of triangle corners have to change together. Materials are read first,
 * then the meshes that refer to them, then the nodes that refer to the meshes. Input that fails a
 * check ends in an exception, and no partial model is returned.
 */
#include <glm/gtc/color_space.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/gtx/matrix_decompose.hpp>
#include <tiny_gltf.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <numeric>
#include <span>
#include <stdexcept>

#include "engine/graphics/ModelData.h"

namespace engine {
namespace {

using Property = AnimationClip::Track::Property;

// glTF is right-handed; the game's space is its mirror image in z.
constexpr Vec4 MIRROR_POINT{1, 1, -1, 1};
// For quaternions held as x, y, z, w. Mirroring z reverses turns about x and y and keeps those
// about z.
constexpr Vec4 MIRROR_ROTATION{-1, -1, 1, 1};
// ReadNode calls itself for each child, so this bounds the stack a file can use. Roots have depth
// 0, and 63 is the deepest level accepted.
constexpr int DEEPEST_NODE = 64;

void Require(bool holds, const char* otherwise) {
    if (!holds) throw std::runtime_error(otherwise);
}

template <class T>
const T& At(const std::vector<T>& items, int index) {
    // tinygltf marks an absent reference with -1. The cast makes that a huge number, so at()
    // throws.
    return items.at(static_cast<std::size_t>(index));
}

/// Blender keeps names unique with suffixes such as ".001".
std::string PlainName(const std::string& name) {
    // "Wheel.001" becomes "Wheel", while "Wheel2" and "Wheel." stay whole. Node names and track
    // targets both pass through here, so they still match.
    const std::size_t dot = name.find_last_not_of("0123456789");
    return dot != name.npos && name[dot] == '.' && dot + 1 < name.size() ? name.substr(0, dot) : name;
}

// The bytes are copied into the value because they may not be aligned for T. A normalized integer
// is divided by its type's maximum: the unsigned byte 51 becomes 51 / 255 = 0.2.
template <class T>
float ReadNumber(const unsigned char* bytes, bool normalized) {
    T value;
    std::memcpy(&value, bytes, sizeof value);
    const bool scales = normalized && std::is_integral_v<T>;
    return static_cast<float>(value) / (scales ? static_cast<float>(std::numeric_limits<T>::max()) : 1);
}

// All the readers have one signature, so the choice is made once for an accessor and not again for
// each number.
auto NumberReader(int componentType) {
    switch (componentType) {
        case TINYGLTF_COMPONENT_TYPE_BYTE:
            return ReadNumber<std::int8_t>;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
            return ReadNumber<std::uint8_t>;
        case TINYGLTF_COMPONENT_TYPE_SHORT:
            return ReadNumber<std::int16_t>;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
            return ReadNumber<std::uint16_t>;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
            return ReadNumber<std::uint32_t>;
        case TINYGLTF_COMPONENT_TYPE_FLOAT:
            return ReadNumber<float>;
        default:
            throw std::runtime_error("unknown number type");
    }
}

tinygltf::Model Parse(std::string_view bytes) {
    tinygltf::TinyGLTF parser;
    // A model may come from the network, so it gets at no file, and its pictures are not decoded.
    parser.SetFsCallbacks({});
    // The loader still reports success, since a failure here would fail the whole parse.
    parser.SetImageLoader([](tinygltf::Image*, int, std::string*, std::string*, int, int, const unsigned char*, int,
                             void*) { return true; },
                          nullptr);
    tinygltf::Model file;
    std::string error;
    std::string warning;
    if (!parser.LoadBinaryFromMemory(&file, &error, &warning, reinterpret_cast<const unsigned char*>(bytes.data()),
                                     static_cast<unsigned>(bytes.size()))) {
        // Keeps the first line of the report. Without a line break find gives npos, and the whole
        // text is kept.
        throw std::runtime_error(error.substr(0, error.find('\n')));
    }
    return file;
}

// A single number or flag goes into x: 5 gives (5, 0, 0) and true gives (1, 0, 0). Of an array,
// the first three entries count.
Vec3 ToVector(const tinygltf::Value& value) {
    if (value.IsBool()) return {value.Get<bool>(), 0, 0};
    if (!value.IsArray()) return {value.GetNumberAsDouble(), 0, 0};
    Vec3 vector;
    for (int i = 0; i < 3 && static_cast<std::size_t>(i) < value.ArrayLen(); ++i) {
        vector[i] = static_cast<float>(value.Get(i).GetNumberAsDouble());
    }
    return vector;
}

void ReadExtras(const tinygltf::Value& extras, ModelNode& node) {
    for (const std::string& key : extras.Keys()) {
        const tinygltf::Value& value = extras.Get(key);
        if (key == "lod" && value.IsString()) {
            // Any string other than "near" means Far. A node without the key keeps its default
            // detail.
            node.detail = value.Get<std::string>() == "near" ? ModelNode::Detail::Near : ModelNode::Detail::Far;
        } else if (value.IsNumber() || value.IsBool() || value.IsArray()) {
            node.properties[key] = ToVector(value);
        }
    }
}

void ReadPose(const tinygltf::Node& source, ModelNode& node) {
    // A glTF node has either a matrix or separate parts. Both lists are column by column, so
    // make_mat4 takes the numbers as they come. Skew and perspective are outputs that decompose
    // demands; they are dropped.
    if (source.matrix.size() == 16) {
        Vec3 skew;
        Vec4 perspective;
        glm::decompose(Mat4(glm::make_mat4(source.matrix.data())), node.scale, node.rotation, node.position, skew,
                       perspective);
    }
    if (source.translation.size() == 3) node.position = glm::make_vec3(source.translation.data());
    if (source.scale.size() == 3) node.scale = glm::make_vec3(source.scale.data());
    if (source.rotation.size() == 4) {
        const Vec4 turn = glm::make_vec4(source.rotation.data());
        // glTF stores x, y, z, w, but this constructor takes w first.
        node.rotation = Quat(turn.w, turn.x, turn.y, turn.z);
    }
    // Mirrored last, so that it covers both ways of giving a pose. Scale has no direction and
    // stays as it is.
    node.position.z *= -1;
    node.rotation = Quat(node.rotation.w, -node.rotation.x, -node.rotation.y, node.rotation.z);
}

MaterialPtr ReadMaterial(const tinygltf::Material& source) {
    auto material = std::make_shared<Material>();
    const std::vector<double>& factor = source.pbrMetallicRoughness.baseColorFactor;
    // glTF factors are linear and Material colors are sRGB. Alpha passes through unchanged.
    if (factor.size() == 4) material->color = glm::convertLinearToSRGB(Vec4(glm::make_vec4(factor.data())));
    // The start of the name picks the shading: "GlassDoor" is Blended, and a name with none of
    // these prefixes stays Lit.
    if (source.name.starts_with("Glow") || source.name.starts_with("Screen")) {
        material->shading = Material::Shading::Unlit;
    }
    if (source.name.starts_with("Glass")) material->shading = Material::Shading::Blended;
    return material;
}

/// Gives each face its own normal. Neighbours in one plane go on sharing their corners, which halves the vertices.
void ShadeFlat(Mesh& mesh) {
    // The cosine of about 2.6 degrees: normals closer together than that count as one plane.
    constexpr float SAME_PLANE = 0.999f;
    // Moves the old vertices out, so that mesh.vertices can be filled anew while corners is still
    // read. copies[i] lists the new vertices made from corner i.
    const std::vector<Vertex> corners = std::exchange(mesh.vertices, {});
    std::vector<std::vector<std::uint32_t>> copies(corners.size());
    // Needs whole triangles, indices within range and the final corner order, all of which
    // ReadPrimitive sees to before the call.
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const std::span face = std::span(mesh.indices).subspan(i, 3);
        const Vec3 normal = FaceNormal(corners[face[0]].position, corners[face[1]].position, corners[face[2]].position);
        for (std::uint32_t& index : face) {
            std::vector<std::uint32_t>& known = copies[index];
            // Looks for a copy of this corner that already faces the same way. A cube of 8 corners
            // and 12 triangles ends with 24 vertices, three for each corner, in place of 36.
            auto copy = std::ranges::find_if(
                known, [&](std::uint32_t other) { return glm::dot(mesh.vertices[other].normal, normal) > SAME_PLANE; });
            if (copy == known.end()) {
                copy = known.insert(copy, static_cast<std::uint32_t>(mesh.vertices.size()));
                mesh.vertices.emplace_back(corners[index]).normal = normal;
            }
            // Until here the index points into corners, from here on into mesh.vertices. The
            // face's normal was therefore taken before the first of its indices changed.
            index = *copy;
        }
    }
}

// Good for one Read: the marks in m_isNodeRead are not cleared, so a second call would find its
// roots already read and throw.
class GlbReader {
public:
    explicit GlbReader(std::string_view bytes) : m_file(Parse(bytes)), m_isNodeRead(m_file.nodes.size()) {
        std::ranges::transform(m_file.materials, std::back_inserter(m_materials), ReadMaterial);
        for (const tinygltf::Mesh& mesh : m_file.meshes) m_meshes.push_back(ReadMesh(mesh));
    }

    ModelData Read(std::string name) {
        ModelData data{.name = std::move(name)};
        // defaultScene is -1 when the file names none, and the first scene is used. A file without
        // scenes throws.
        for (const int root : At(m_file.scenes, std::max(0, m_file.defaultScene)).nodes) {
            data.roots.push_back(ReadNode(root, 0));
        }
        for (const tinygltf::Animation& animation : m_file.animations) data.clips.push_back(ReadClip(animation));
        return data;
    }

private:
    /// Elements are padded to (0, 0, 0, 1); a matrix comes as its four columns.
    std::vector<Vec4> ReadValues(int accessorIndex) const {
        const tinygltf::Accessor& accessor = At(m_file.accessors, accessorIndex);
        const tinygltf::BufferView& view = At(m_file.bufferViews, accessor.bufferView);
        const std::vector<unsigned char>& bytes = At(m_file.buffers, view.buffer).data;
        const auto read = NumberReader(accessor.componentType);
        const int numbers = tinygltf::GetNumComponentsInType(static_cast<std::uint32_t>(accessor.type));
        const int numberSize = tinygltf::GetComponentSizeInBytes(static_cast<std::uint32_t>(accessor.componentType));
        const int stride = accessor.ByteStride(view);
        // ByteStride gives -1 for a layout that makes no sense. The offsets and the count are held
        // to the buffer's size before they enter the sum below, where a huge one could wrap round
        // and seem to lie inside.
        Require(stride > 0 && std::max({view.byteOffset, accessor.byteOffset, accessor.count}) <= bytes.size(),
                "damaged accessor");

        std::vector<Vec4> values;
        for (std::size_t element = 0; element < accessor.count; ++element) {
            const std::size_t at = view.byteOffset + accessor.byteOffset + element * stride;
            // Checks the element's end, not just its start: three floats at byte 24 need a buffer
            // of at least 36 bytes.
            Require(at + static_cast<std::size_t>(numbers) * numberSize <= bytes.size(), "data beyond its buffer");
            for (int i = 0; i < numbers; ++i) {
                // Every fourth number opens a new Vec4, so a matrix of 16 numbers gives four
                // values, and a vector of three gives one with w left at 1.
                if (i % 4 == 0) values.emplace_back(0, 0, 0, 1);
                values.back()[i % 4] = read(&bytes[at + static_cast<std::size_t>(i) * numberSize], accessor.normalized);
                Require(std::isfinite(values.back()[i % 4]), "not a number");
            }
        }
        return values;
    }

    std::vector<Vertex> ReadVertices(const tinygltf::Primitive& primitive) const {
        std::vector<Vertex> vertices;
        // The vertices grow to the longest attribute. Where an attribute is missing or shorter,
        // the field keeps its default, such as white for the color.
        const auto fill = [&](const char* attribute, auto assign) {
            if (!primitive.attributes.contains(attribute)) return;
            const std::vector<Vec4> values = ReadValues(primitive.attributes.at(attribute));
            vertices.resize(std::max(vertices.size(), values.size()));
            for (std::size_t i = 0; i < values.size(); ++i) assign(vertices[i], values[i]);
        };
        fill("POSITION", [](Vertex& v, Vec4 value) { v.position = value * MIRROR_POINT; });
        fill("NORMAL", [](Vertex& v, Vec4 value) { v.normal = value * MIRROR_POINT; });
        // glTF measures v from the top of the picture and Vertex from the bottom, so 0.25 becomes
        // 0.75.
        fill("TEXCOORD_0", [](Vertex& v, Vec4 value) { v.uv = {value.x, 1 - value.y}; });
        // A color without alpha is opaque, because ReadValues pads w with 1.
        fill("COLOR_0", [](Vertex& v, Vec4 value) { v.color = PackColor(glm::convertLinearToSRGB(value)); });
        fill("JOINTS_0", [](Vertex& v, Vec4 value) {
            // Keeps joint numbers within 0 to 31, the same limit that ReadSkin sets for the bones.
            v.joints = glm::clamp(value, 0.0f, static_cast<float>(SkinnedMeshRenderer::MAX_BONES - 1));
        });
        fill("WEIGHTS_0", [](Vertex& v, Vec4 value) { v.weights = PackColor(value); });
        return vertices;
    }

    Mesh ReadPrimitive(const tinygltf::Primitive& primitive) const {
        Mesh mesh{.vertices = ReadVertices(primitive)};
        // Without indices, each three vertices in turn form a triangle.
        if (primitive.indices < 0) {
            mesh.indices.resize(mesh.vertices.size());
            std::iota(mesh.indices.begin(), mesh.indices.end(), 0);
        } else {
            for (const Vec4& index : ReadValues(primitive.indices)) {
                // Checked before the cast, because ShadeFlat uses the indices on its arrays
                // without a check of its own.
                Require(index.x >= 0 && index.x < static_cast<float>(mesh.vertices.size()), "index beyond its mesh");
                mesh.indices.push_back(static_cast<std::uint32_t>(index.x));
            }
        }
        // The swap below and ShadeFlat both go in steps of three and touch i + 2.
        Require(mesh.indices.size() % 3 == 0, "unfinished triangle");
        // glTF fronts run counter-clockwise, a Mesh's clockwise, so (0, 1, 2) becomes (0, 2, 1).
        // ShadeFlat must come after this, or FaceNormal would point into the model.
        for (std::size_t i = 0; i < mesh.indices.size(); i += 3) std::swap(mesh.indices[i + 1], mesh.indices[i + 2]);
        if (!primitive.attributes.contains("NORMAL")) ShadeFlat(mesh);
        // Primitives without a material share one plain one. MeshMerger compares pointers, so they
        // end up in one section.
        mesh.sections = {{0, static_cast<std::uint32_t>(mesh.indices.size()),
                          primitive.material < 0 ? m_plainMaterial : At(m_materials, primitive.material)}};
        return mesh;
    }

    MeshPtr ReadMesh(const tinygltf::Mesh& source) const {
        MeshMerger merger;
        for (const tinygltf::Primitive& primitive : source.primitives) {
            // Points, lines, strips and fans are left out. If nothing remains, Finish returns
            // null, which ReadNode tests for.
            if (primitive.mode == TINYGLTF_MODE_TRIANGLES) merger.Add(ReadPrimitive(primitive));
        }
        return merger.Finish(source.name);
    }

    ModelNode::Skin ReadSkin(const tinygltf::Skin& source) const {
        Require(source.joints.size() <= SkinnedMeshRenderer::MAX_BONES, "too many bones");
        const Mat4 mirror = Compose({}, {}, MIRROR_POINT);
        const std::vector<Vec4> columns = ReadValues(source.inverseBindMatrices);
        // Each bone takes four columns, so 20 bones need 80.
        Require(columns.size() >= source.joints.size() * 4, "a bone has no bind pose");
        // The bones are node numbers, the same as ModelNode::id, by which Copier finds their
        // transforms.
        ModelNode::Skin skin{.bones = source.joints};
        for (std::size_t i = 0; i < source.joints.size() * 4; i += 4) {
            const Mat4 pose(columns[i], columns[i + 1], columns[i + 2], columns[i + 3]);
            // The right-hand mirror takes a point back into glTF's space, where the pose applies,
            // and the left-hand one returns the result. The mirror is its own inverse.
            skin.inverseBindPoses.push_back(mirror * pose * mirror);
        }
        return skin;
    }

    ModelNode ReadNode(int id, int depth) {
        const tinygltf::Node& source = At(m_file.nodes, id);
        // At has already checked id, which the plain index into m_isNodeRead relies on. A node
        // with two parents is met twice and fails here; so does a cycle, because the mark is set
        // before the children are read.
        Require(depth < DEEPEST_NODE && !m_isNodeRead[id], "the nodes are not a tree");
        m_isNodeRead[id] = true;

        ModelNode node{.id = id, .name = PlainName(source.name)};
        ReadPose(source, node);
        ReadExtras(source.extras, node);
        if (source.mesh >= 0 && At(m_meshes, source.mesh)) node.shapes.push_back({At(m_meshes, source.mesh), {}});
        if (source.skin >= 0) node.skin = ReadSkin(At(m_file.skins, source.skin));
        for (const int child : source.children) node.children.push_back(ReadNode(child, depth + 1));
        // Comes last, when the children and their shapes are in place.
        if (node.properties.contains("merge")) MergeDescendants(node);
        return node;
    }

    AnimationClip::Track ReadTrack(const tinygltf::AnimationSampler& sampler, Property property) const {
        const Vec4 mirror = property == Property::Scale      ? Vec4(1)
                            : property == Property::Position ? MIRROR_POINT
                                                             : MIRROR_ROTATION;
        // A spline holds a tangent on either side of each value.
        const std::size_t step = sampler.interpolation == "CUBICSPLINE" ? 3 : 1;
        const std::vector<Vec4> values = ReadValues(sampler.output);
        AnimationClip::Track track{.property = property};
        for (const Vec4& time : ReadValues(sampler.input)) {
            // times.size() is the number of this key, so the value must be added before the time.
            // For a spline, key 2 takes value 2 * 3 + 1 = 7, the middle one of its three;
            // otherwise it takes value 2. Too few values make at() throw.
            track.values.push_back(values.at(track.times.size() * step + step / 2) * mirror);
            track.times.push_back(time.x);
        }
        // ReadClip takes times.back(), which needs at least one key and, to be the latest time,
        // sorted ones.
        Require(!track.times.empty() && std::ranges::is_sorted(track.times), "damaged track");
        return track;
    }

    ClipPtr ReadClip(const tinygltf::Animation& source) const {
        const std::map<std::string, Property> properties{
            {"translation", Property::Position}, {"rotation", Property::Rotation}, {"scale", Property::Scale}};
        auto clip = std::make_shared<AnimationClip>(AnimationClip{.name = PlainName(source.name)});
        for (const tinygltf::AnimationChannel& channel : source.channels) {
            // Other targets, such as morph weights, are skipped.
            if (!properties.contains(channel.target_path)) continue;
            clip->tracks.push_back(ReadTrack(At(source.samplers, channel.sampler), properties.at(channel.target_path)));
            clip->tracks.back().target = PlainName(At(m_file.nodes, channel.target_node).name);
            // The clip lasts until the latest key of its tracks: tracks that end at 1.2 s and 2 s
            // give 2 s.
            clip->seconds = std::max(clip->seconds, clip->tracks.back().times.back());
        }
        return clip;
    }

    // Declared before m_isNodeRead, whose size is taken from the parsed file.
    tinygltf::Model m_file;
    std::vector<bool> m_isNodeRead;
    MaterialPtr m_plainMaterial = std::make_shared<Material>();
    std::vector<MaterialPtr> m_materials;
    std::vector<MeshPtr> m_meshes;
};

}  // namespace

// Exceptions pass on to the caller: Model::Load catches them, Model::Decode does not.
ModelData ModelData::FromGlb(std::string name, std::string_view bytes) {
    return GlbReader(bytes).Read(std::move(name));
}

}  // namespace engine
