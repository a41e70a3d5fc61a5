// The build state of the scene being built and the materials its nodes take.
#include "solids/scan_pass.h"

#include "model/model_object.h"
#include "model/render_material.h"

namespace orvane {
namespace {

ScanBuild g_defaultBuild;
ScanBuild* g_currentBuild = &g_defaultBuild;

}  // namespace

ScanBuild& CurrentScanBuild() {
    return *g_currentBuild;
}

CScanBuildScope::CScanBuildScope(ScanBuild& build) : m_previous(g_currentBuild) {
    g_currentBuild = &build;
}

CScanBuildScope::~CScanBuildScope() {
    g_currentBuild = m_previous;
}

MaterialChoice MaterialChoiceOf(const CModelObject& object) {
    return {object.m_materialName, object.m_mappingKind, Inverse(object.m_mappingFrame.current, 4)};
}

const RenderMaterial* MaterialOfObject(const CModelObject& object) {
    ScanBuild& build = CurrentScanBuild();
    if (build.pass == PassKind::Geometry)
        return nullptr;
    const MaterialChoice own = build.materialOverride ? MaterialChoice{} : MaterialChoiceOf(object);
    const MaterialChoice& choice = build.materialOverride ? *build.materialOverride : own;
    static const RenderMaterial kNoMaterial;
    if (build.materials == nullptr)
        return &kNoMaterial;
    RenderMaterial& material =
        build.materials->LoadRenderMaterial(choice.name, build.pass == PassKind::Rendering);
    material.mappingKind = choice.mappingKind;
    material.mappingFrame = choice.inverseMapping;
    return &material;
}

CMaterialOverrideScope::CMaterialOverrideScope(const MaterialChoice& choice) {
    ScanBuild& build = CurrentScanBuild();
    if (choice.name.empty() || build.materialOverride != nullptr)
        return;
    build.materialOverride = &choice;
    m_installed = true;
}

CMaterialOverrideScope::~CMaterialOverrideScope() {
    if (m_installed)
        CurrentScanBuild().materialOverride = nullptr;
}

}  // namespace orvane
