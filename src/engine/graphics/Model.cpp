/*
 * Loads models by name into a shared library and turns their nodes into scene objects, templates
 * or single meshes. Prefetch reads files on other threads; Load takes such a result, or reads the
 * file itself, and files it in the library. Each Model shares ownership of its data, and that
 * count tells UnloadUnused what is still needed.
 */
#include "engine/graphics/Model.h"

#include <algorithm>
#include <future>

#include "engine/Application.h"
#include "engine/base/Log.h"
#include "engine/graphics/ModelData.h"
#include "engine/scene/Scene.h"
#include "platform/Files.h"
#include "platform/System.h"

namespace engine {
namespace {

using DataPtr = std::shared_ptr<const ModelData>;

struct Library : Store<Library> {
    std::map<std::string, DataPtr, std::less<>> loaded;
    // A future from std::async waits for its task when destroyed, so the library does not go away
    // while a read is running.
    std::map<std::string, std::future<DataPtr>, std::less<>> reading;
};

std::filesystem::path FileOf(const std::string& name) {
    return Application::Config().assetDir / "models" / (name + ".glb");
}

// Prefetch runs this on another thread, so it leaves the library alone and is handed the finished
// path. What it throws reaches Load through the future.
DataPtr ReadModel(const std::string& name, const std::filesystem::path& file) {
    const std::optional<std::string> bytes = platform::ReadFile(file);
    if (!bytes) throw std::runtime_error("it cannot be read");
    return std::make_shared<ModelData>(ModelData::FromGlb(name, *bytes));
}

const ModelNode* FindRoot(const ModelData& data, std::string_view name) {
    const auto found = std::ranges::find(data.roots, name, &ModelNode::name);
    return found != data.roots.end() ? &*found : nullptr;
}

const ModelNode* ExpectRoot(const ModelData& data, std::string_view name) {
    const ModelNode* node = FindRoot(data, name);
    if (!node) Log::Error("The model {} has no object '{}'", data.name, name);
    return node;
}

/// Turns a tree of nodes into scene objects.
class Copier {
public:
    void Copy(const ModelNode& root, GameObject& object) {
        CopyNode(root, object);
        // Bones are linked once the whole tree is copied, since a bone's node may come after the
        // mesh that it moves.
        for (const auto& [renderer, skin] : m_skinned) {
            renderer->inverseBindPoses = skin->inverseBindPoses;
            for (const int bone : skin->bones) renderer->bones.emplace_back(m_transforms[bone]);
        }
    }

private:
    void CopyNode(const ModelNode& node, GameObject& object) {
        m_transforms[node.id] = &object.transform();
        // The root's position is not applied, so the object stays where its owner put it. Children
        // get theirs in the loop below.
        object.transform().SetLocalRotation(node.rotation);
        object.transform().SetLocalScale(node.scale);
        if (!node.properties.empty()) object.AddComponent<ModelProperties>(node.properties);
        for (const ModelNode::Shape& shape : node.shapes) {
            if (node.skin) {
                m_skinned.emplace_back(&object.AddComponent<SkinnedMeshRenderer>(shape.mesh), &*node.skin);
            } else {
                object.AddComponent<MeshRenderer>(shape.mesh).detail = shape.detail;
            }
        }
        for (const ModelNode& child : node.children) {
            GameObject& copy = GameObject::Create(child.name, &object.transform());
            copy.layer = object.layer;
            copy.transform().SetLocalPosition(child.position);
            CopyNode(child, copy);
        }
    }

    std::map<int, Transform*> m_transforms;
    std::vector<std::pair<SkinnedMeshRenderer*, const ModelNode::Skin*>> m_skinned;
};

// GetMesh starts with the identity, which leaves out the root's own pose. Each child's matrix is
// multiplied on the right, so it applies before its parent's.
void AddMeshes(const ModelNode& node, const Mat4& placement, MeshMerger& merger) {
    for (const ModelNode::Shape& shape : node.shapes) merger.Add(*shape.mesh, placement);
    for (const ModelNode& child : node.children) AddMeshes(child, placement * child.Matrix(), merger);
}

}  // namespace

Vec3 ModelProperties::Vector(std::string_view name) const {
    const auto found = m_values.find(name);
    return found != m_values.end() ? found->second : Vec3();
}

Model Model::Load(std::string_view name) {
    Library& library = Library::Instance();
    const std::string key(name);
    // Refers to the entry in the map, so the assignments below also fill the library.
    DataPtr& data = library.loaded[key];
    if (data) return Model(data);
    try {
        // Takes the future out of the map, as its result can be fetched once. get waits for an
        // unfinished read and throws again what ReadModel threw.
        const auto prefetched = library.reading.extract(key);
        data = prefetched ? prefetched.mapped().get() : ReadModel(key, FileOf(key));
    } catch (const std::exception& error) {
        // The empty model stays in the library, so later calls neither try the file nor log the
        // error again until UnloadUnused drops it.
        data = std::make_shared<ModelData>(ModelData{.name = key});
        Log::Error("The model {} is missing or damaged: {}", FileOf(key).string(), error.what());
    }
    return Model(data);
}

// Bypasses the library, so the data lives as long as the Models and templates that share it.
Model Model::Decode(std::string name, std::string_view bytes) {
    return Model(std::make_shared<ModelData>(ModelData::FromGlb(std::move(name), bytes)));
}

void Model::Prefetch(const std::vector<std::string>& names) {
    Library& library = Library::Instance();
    for (const std::string& name : names) {
        if (library.loaded.contains(name) || library.reading.contains(name)) continue;
        // The launch policy starts the read at once on a thread of its own; name and path are
        // copied for it.
        library.reading[name] = std::async(std::launch::async, ReadModel, name, FileOf(name));
    }
}

bool Model::IsPrefetching() {
    return std::ranges::any_of(Library::Instance().reading, [](const auto& entry) {
        // Finished reads stay in the map until Load fetches them, so an entry alone does not mean
        // that work goes on.
        return entry.second.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
    });
}

void Model::UnloadUnused() {
    // A count of 1 is the library's own reference: no Model and no template holds the data.
    std::erase_if(Library::Instance().loaded, [](const auto& entry) { return entry.second.use_count() == 1; });
    platform::System::ReturnFreeMemory();
}

bool Model::Has(std::string_view object) const {
    return FindRoot(*m_data, object) != nullptr;
}

void Model::BuildInto(GameObject& root, std::string_view object) const {
    if (const ModelNode* node = ExpectRoot(*m_data, object)) {
        Scene::Instance().Assemble([&] { Copier().Copy(*node, root); });
    }
}

Template Model::GetTemplate(std::string_view object) const {
    const ModelNode* node = ExpectRoot(*m_data, object);
    if (!node) return {};
    // node points into the model's data, which the captured copy of the Model keeps alive for as
    // long as the template exists.
    return {node->name, [model = *this, node](GameObject& root) { model.BuildInto(root, node->name); }};
}

MeshPtr Model::GetMesh(std::string_view object) const {
    MeshMerger merger;
    // A missing object is not logged here, unlike in BuildInto; the merger stays empty and the
    // result is null.
    if (const ModelNode* node = FindRoot(*m_data, object)) AddMeshes(*node, Mat4(1), merger);
    return merger.Finish(std::string(object));
}

Vec3 Model::GetProperty(std::string_view object, std::string_view property) const {
    const ModelNode* node = FindRoot(*m_data, object);
    return node ? ModelProperties(node->properties).Vector(property) : Vec3();
}

ClipPtr Model::GetClip(std::string_view name) const {
    const auto found = std::ranges::find(m_data->clips, name, &AnimationClip::name);
    if (found != m_data->clips.end()) return *found;
    Log::Error("The model {} has no clip '{}'", m_data->name, name);
    return nullptr;
}

}  // namespace engine
