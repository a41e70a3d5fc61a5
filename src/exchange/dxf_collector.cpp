// Building the curves and meshes of a DXF import and the one line that names what was left.
#include "exchange/dxf_collector.h"

#include <algorithm>
#include <cstdio>
#include <tuple>

#include "exchange/dxf_groups.h"
#include "model/curve.h"
#include "model/object_list.h"
#include "model/poly_mesh.h"
#include "shell/resource_ids.h"
#include "shell/resource_strings.h"

namespace orvane {
namespace {

// Gathers the objects of a DXF import and hands them to the list in one go. AddCurve, AddMesh and
// AddLayerFace ask Room for a share of one common budget before they keep anything. Layer faces
// gather in one LayerMesh per layer, which is built into a real mesh only in Transfer. Entities
// that were not taken are tallied by kind, and Transfer, which comes last and empties the
// collected objects, turns that tally into the summary text.
constexpr std::size_t kMaxNamedKinds = 8;
// Kinds beyond this many distinct ones are tallied together, so a file of made-up entity
// names cannot grow the tally without bound.
constexpr std::size_t kMaxKinds = 256;
// A flat charge per object, so that a great many tiny objects use up the budget too.
constexpr std::size_t kObjectCost = 8;

// Type names come from the file: keep them short and printable in the prompt line.
std::string PrintableKind(std::string_view type) {
    std::string kind;
    for (const char c : type.substr(0, 32))
        kind += c >= 0x20 && c < 0x7F ? c : '?';
    return kind.empty() ? "?" : kind;
}

std::unique_ptr<CPolyMesh> MakeMesh(std::vector<Vec3f> points,
                                    const std::vector<std::vector<int>>& faces) {
    auto mesh = std::make_unique<CPolyMesh>();
    mesh->SetPoints(std::move(points));
    for (const std::vector<int>& face : faces) {
        // Faces are stored flat: {0,1,2} and {0,2,3,4} give the sizes 3, 4 and the indices
        // 0,1,2,0,2,3,4.
        mesh->m_faceSizes.push_back(static_cast<std::int32_t>(face.size()));
        mesh->m_faceIndices.insert(mesh->m_faceIndices.end(), face.begin(), face.end());
    }
    mesh->m_cvsHidden = 1;
    return mesh;
}

}  // namespace

// The faces of one layer's 3DFACE entities with their corners joined by exact position.
struct CDxfCollector::LayerMesh {
    std::size_t slot = 0;  // where the mesh goes in m_objects
    std::vector<Vec3f> points;
    std::vector<std::vector<int>> faces;
    std::map<std::tuple<float, float, float>, int> numbers;

    int Number(Vec3f p) {
        // The next free index is offered with the position. A position already known keeps its old
        // number, so faces that share a corner share the point.
        const auto [it, added] =
            numbers.try_emplace({p.x, p.y, p.z}, static_cast<int>(points.size()));
        if (added)
            points.push_back(p);
        return it->second;
    }
};

// Constructor and destructor are defined here because the owned LayerMesh objects can be destroyed
// only where that type is complete.
CDxfCollector::CDxfCollector() = default;
CDxfCollector::~CDxfCollector() = default;

bool CDxfCollector::Room(std::size_t points) {
    // The min keeps the subtraction from going below zero. A refusal is final: once one object did
    // not fit, smaller ones are refused as well, so the import does not go on with gaps.
    if (!m_tooLarge && points <= kMaxDxfImportPoints - std::min(m_cost, kMaxDxfImportPoints))
        return true;
    m_tooLarge = true;
    return false;
}

void CDxfCollector::AddCurve(std::vector<Vec3f> points, bool closed, int steps) {
    if (!Room(points.size() + kObjectCost))
        return;
    // Charged before the move below empties points.
    m_cost += points.size() + kObjectCost;
    auto curve = std::make_unique<CCurve>();
    curve->SetPoints(std::move(points));
    curve->m_closed = closed ? 1 : 0;
    // A negative steps leaves the curve at its own default.
    if (steps >= 0)
        curve->m_steps = steps;
    curve->m_cvsHidden = 1;
    m_objects.push_back(std::move(curve));
}

void CDxfCollector::AddMesh(std::vector<Vec3f> points, std::vector<std::vector<int>> faces) {
    std::size_t cost = points.size() + kObjectCost;
    // Each face corner costs as much as a point, since it becomes an index in the mesh.
    for (const std::vector<int>& face : faces)
        cost += face.size();
    if (!Room(cost))
        return;
    m_cost += cost;
    m_objects.push_back(MakeMesh(std::move(points), faces));
}

void CDxfCollector::AddLayerFace(std::string_view layer, const std::vector<Vec3f>& corners) {
    // Each corner may add a point and an index, hence the 2. The object cost is asked for even
    // when the layer is known, but charged only for a new one: four corners ask for 16 and then
    // cost 8 or 16.
    if (!Room(2 * corners.size() + kObjectCost))
        return;
    m_cost += 2 * corners.size();
    auto it = m_layerMeshes.find(layer);
    if (it == m_layerMeshes.end()) {
        m_cost += kObjectCost;
        auto mesh = std::make_unique<LayerMesh>();
        // The empty entry holds the mesh's place, so it reaches the list in the order of the
        // layer's first face, whatever is added after it.
        mesh->slot = m_objects.size();
        m_objects.push_back(nullptr);
        it = m_layerMeshes.emplace(std::string(layer), std::move(mesh)).first;
    }
    std::vector<int> face;
    for (const Vec3f p : corners) {
        const int number = it->second->Number(p);
        // Corners at the same position count once, so a triangle given as a, b, c, c becomes a
        // face of three. Fewer than three distinct corners enclose nothing and are only counted.
        if (std::find(face.begin(), face.end(), number) == face.end())
            face.push_back(number);
    }
    if (face.size() < 3)
        ++m_badFaces;
    else
        it->second->faces.push_back(std::move(face));
}

void CDxfCollector::NotTaken(std::string_view type) {
    Tally(PrintableKind(type));
}

void CDxfCollector::Tally(const std::string& kind) {
    // Kinds already in the tally go on being counted under their own name after the limit is
    // reached. Only new ones fall under "...", which adds a single entry of its own.
    if (m_notImported.size() >= kMaxKinds && !m_notImported.contains(kind))
        ++m_notImported["..."];
    else
        ++m_notImported[kind];
}

void CDxfCollector::Damaged(std::string_view type) {
    TallyAs(kStrDxfDamagedKind, type);
}

void CDxfCollector::InPaperSpace(std::string_view type) {
    TallyAs(kStrDxfPaperSpaceKind, type);
}

// The kind named by the text of kindTextId around the type, "LINE (damaged)".
void CDxfCollector::TallyAs(int kindTextId, std::string_view type) {
    // The type is at most 32 characters here, and snprintf cuts whatever would pass the buffer.
    char kind[128];
    std::snprintf(kind, sizeof kind, LoadResourceString(kindTextId), PrintableKind(type).c_str());
    Tally(kind);
}

ImportResult CDxfCollector::Transfer(CObjectList& list) {
    // The layer meshes must be put in their slots before the loop below hands the objects over.
    for (auto& [layer, mesh] : m_layerMeshes) {
        if (!mesh->faces.empty())
            m_objects[mesh->slot] = MakeMesh(std::move(mesh->points), mesh->faces);
    }
    m_layerMeshes.clear();
    ImportResult result;
    for (std::unique_ptr<CModelObject>& object : m_objects) {
        if (!object)
            continue;  // a layer whose faces were all degenerate
        list.AppendObject(std::move(object));
        ++result.appended;
    }
    m_objects.clear();
    result.notImported = Summary();
    return result;
}

// "12 entities of 3 kinds were not imported: SPLINE, HATCH, TEXT", the most frequent kind
// first, then "; 2 mesh faces ..." when faces were left out.
std::string CDxfCollector::Summary() const {
    std::vector<std::pair<std::string, int>> kinds(m_notImported.begin(), m_notImported.end());
    // Stable, so kinds with equal counts keep the order they have in the tally.
    std::stable_sort(kinds.begin(), kinds.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    int entities = 0;
    std::string names;
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        // The count covers every kind, including those beyond the eight that are named.
        entities += kinds[i].second;
        if (i < kMaxNamedKinds)
            names += (i == 0 ? "" : ", ") + kinds[i].first;
    }
    if (kinds.size() > kMaxNamedKinds)
        names += ", ...";
    std::string summary;
    if (entities > 0) {
        // The three texts take different arguments: count, kinds and names; count and names; names
        // alone. A changed text must keep the arguments of its call below.
        const int id = entities == 1       ? kStrDxfOneEntityNotImported
                       : kinds.size() == 1 ? kStrDxfEntitiesOfOneKindNotImported
                                           : kStrDxfEntitiesNotImported;
        // The names vary in length, so the buffer grows with them and leaves 200 bytes for the
        // wording and the numbers.
        std::vector<char> text(names.size() + 200);
        if (id == kStrDxfEntitiesNotImported)
            std::snprintf(text.data(), text.size(), LoadResourceString(id), entities,
                          static_cast<int>(kinds.size()), names.c_str());
        else if (id == kStrDxfEntitiesOfOneKindNotImported)
            std::snprintf(text.data(), text.size(), LoadResourceString(id), entities,
                          names.c_str());
        else
            std::snprintf(text.data(), text.size(), LoadResourceString(id), names.c_str());
        summary = text.data();
    }
    if (m_badFaces > 0) {
        char text[200];
        std::snprintf(text, sizeof text, LoadResourceString(kStrDxfBadFacesLeftOut), m_badFaces);
        // The separator is needed only when the entity part came first.
        summary += (summary.empty() ? "" : "; ") + std::string(text);
    }
    return summary;
}

}  // namespace orvane
