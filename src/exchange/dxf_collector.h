// What a DXF import has read so far: the curves and meshes to append, in file order, and the
// tally of what it could not take. Nothing reaches the object list before the whole file is
// read, so a file refused halfway leaves the model as it was.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "exchange/import_result.h"
#include "geometry/vec3f.h"

namespace orvane {

class CModelObject;
class CObjectList;

class CDxfCollector {
public:
    CDxfCollector();
    ~CDxfCollector();

    // A curve through points (none may be empty); steps < 0 keeps a new curve's own steps per
    // span, 0 draws it as its control polygon. CVs are hidden.
    void AddCurve(std::vector<Vec3f> points, bool closed, int steps);
    // A polygon mesh of points and faces (indices into points, each face three or more).
    void AddMesh(std::vector<Vec3f> points, std::vector<std::vector<int>> faces);
    // One face of the polygon mesh gathered for layer: its distinct corners, points shared
    // with earlier faces joined; fewer than three distinct corners count as a bad face. The
    // mesh takes the place of the layer's first face.
    void AddLayerFace(std::string_view layer, const std::vector<Vec3f>& corners);

    // An entity of a type the import does not take.
    void NotTaken(std::string_view type);
    // An entity of a type it takes whose values are broken.
    void Damaged(std::string_view type);
    // An entity of a sheet layout (group 67 = 1), which is not part of the model.
    void InPaperSpace(std::string_view type);
    // Mesh faces left out because their corners are not points of their mesh.
    void BadFaces(int count) { m_badFaces += count; }

    // Whether points more points fit in the import (kMaxDxfImportPoints); once they do not,
    // TooLarge() stays true and the file is to be refused.
    bool Room(std::size_t points);
    bool TooLarge() const { return m_tooLarge; }

    // Appends everything to list in file order and says what was not imported.
    ImportResult Transfer(CObjectList& list);

private:
    struct LayerMesh;
    void Tally(const std::string& kind);
    void TallyAs(int kindTextId, std::string_view type);
    std::string Summary() const;

    std::vector<std::unique_ptr<CModelObject>> m_objects;
    std::map<std::string, std::unique_ptr<LayerMesh>, std::less<>> m_layerMeshes;
    std::map<std::string, int, std::less<>> m_notImported;  // kind -> entities
    int m_badFaces = 0;
    std::size_t m_cost = 0;  // points made, and 8 for each object
    bool m_tooLarge = false;
};

}  // namespace orvane
