// The materials the nodes of a scene take.
#include "solids/scan_pass.h"

#include "model/model_object.h"
#include "model/render_material.h"

namespace orvane {

// Chooses the material a node is built with: an override handed down in ScanBuild wins over the
// object's own name and mapping, and the outermost owner with a name sets that override.
MaterialChoice MaterialChoiceOf(const CModelObject& object) {
    return {object.m_materialName, object.m_mappingKind, Inverse(object.m_mappingFrame.current, 4)};
}

const RenderMaterial* MaterialOfObject(const CModelObject& object, const ScanBuild& build) {
    if (build.pass == PassKind::Geometry)
        return nullptr;
    // The object's own choice is worked out only without an override, which saves inverting its
    // mapping frame; own is a local so that choice can refer to it until the end.
    const MaterialChoice own = build.materialOverride ? MaterialChoice{} : MaterialChoiceOf(object);
    const MaterialChoice& choice = build.materialOverride ? *build.materialOverride : own;
    if (build.materials == nullptr)
        return &NoRenderMaterial();
    RenderMaterial& material =
        build.materials->LoadRenderMaterial(choice.name, build.pass == PassKind::Rendering);
    material.mappingKind = choice.mappingKind;
    material.mappingFrame = choice.inverseMapping;
    return &material;
}

ScanBuild WithMaterialOverride(const ScanBuild& build, const MaterialChoice& choice) {
    ScanBuild inner = build;
    if (!choice.name.empty() && build.materialOverride == nullptr)
        inner.materialOverride = &choice;
    return inner;
}

}  // namespace orvane
