#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/graphics/Mesh.h"
#include "engine/scene/Template.h"

namespace engine {

/// The numbers an artist put on a model's object. Objects without any have no such component.
class ModelProperties : public Component {
public:
    using Values = std::map<std::string, Vec3, std::less<>>;

    explicit ModelProperties(Values values = {}) : m_values(std::move(values)) {}

    /// These give zero for a property that is not there.
    Vec3 Vector(std::string_view name) const;
    float Number(std::string_view name) const { return Vector(name).x; }

private:
    Values m_values;
};

struct ModelData;

/// A glTF file: named top-level objects and clips (see art/README.md). Copies share the data.
class Model {
public:
    /// assets/models/<name>.glb, read once. A missing or damaged file is logged and gives an empty model.
    static Model Load(std::string_view name);
    /// From the bytes of a .glb that refers to no other file. Throws when they are not one. Safe on any thread.
    static Model Decode(std::string name, std::string_view bytes);
    /// Reads the models in the background, so that Load finds them ready.
    static void Prefetch(const std::vector<std::string>& names);
    static bool IsPrefetching();
    /// Forgets the models that nothing holds any more, except those on screen.
    static void UnloadUnused();

    bool Has(std::string_view object) const;
    /// Makes `root` a copy of that top-level object: its rotation, scale, mesh and children. A missing one is logged.
    void BuildInto(GameObject& root, std::string_view object) const;
    /// A template that does only that. None, and logged, when the object is missing.
    Template GetTemplate(std::string_view object) const;
    /// The meshes of a top-level object and its descendants as one, in the object's space. None when it has none.
    MeshPtr GetMesh(std::string_view object) const;
    Vec3 GetProperty(std::string_view object, std::string_view property) const;
    /// None, and logged, when it is missing.
    ClipPtr GetClip(std::string_view name) const;

private:
    explicit Model(std::shared_ptr<const ModelData> data) : m_data(std::move(data)) {}
    std::shared_ptr<const ModelData> m_data;
};

}  // namespace engine
