// The starter catalogue's designs, made with the modelling code a designer uses: revolved
// profiles for the bands, cylinders for the prongs, jewels from the gem library.
#include "catalogue_designs.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <system_error>

#include "database/catalogue_paths.h"
#include "database/database_index.h"
#include "display/viewport.h"
#include "fitted_render.h"
#include "geometry/matrix4f.h"
#include "geometry/matrix_pair.h"
#include "model/curve.h"
#include "model/design_file.h"
#include "model/jewel.h"
#include "model/placed_object.h"
#include "model/point_set_object.h"
#include "modelling/jewel_placing.h"
#include "modelling/surface_construction.h"
#include "shell/progress.h"

namespace orvane::catalogue {
namespace {

constexpr int kRoundCut = 0;
constexpr int kThumbnailSide = 100;

// A band about the Y axis: a rounded closed profile of the given inner and outer radius and
// half width, revolved in eight steps.
void AppendBand(CObjectList& list, float inner, float outer, float halfWidth) {
    const float bevel = std::min(0.4f * (outer - inner), 0.4f * halfWidth);
    CCurve profile;
    profile.SetPoints({{inner, -halfWidth + bevel, 0},
                       {inner, halfWidth - bevel, 0},
                       {inner + bevel, halfWidth, 0},
                       {outer - bevel, halfWidth, 0},
                       {outer, halfWidth - bevel, 0},
                       {outer, -halfWidth + bevel, 0},
                       {outer - bevel, -halfWidth, 0},
                       {inner + bevel, -halfWidth, 0}});
    profile.m_closed = 1;
    constexpr int kSteps = 8;
    const Matrix4f step = RotationAboutAxis(1, 2 * std::numbers::pi / kSteps);
    list.AppendObject(RevolveCurve(profile, kSteps, step, 1, true));
}

// A round stone of the given diameter on the band's outside, angle radians around Y from the
// top (+Z), its table facing away from the axis at distance radius.
void AppendStone(CObjectList& list, double angle, float radius, float diameter) {
    Matrix4f placement = RotationAboutAxis(1, angle);
    const Vec3f outwards = TransformDirection(placement, {0, 0, 1});
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            placement(row, column) *= diameter;
    placement(3, 0) = outwards.x * radius;
    placement(3, 1) = outwards.y * radius;
    placement(3, 2) = outwards.z * radius;
    Set(PlaceNewJewel(list, kRoundCut).m_placement, placement);
}

// A prong: a thin cylinder standing on the band at (x, y) from height bottom to top.
void AppendProng(CObjectList& list, float x, float y, float bottom, float top) {
    std::unique_ptr<CSurface> prong = MakeCylinder();
    const auto [low, high] =
        std::minmax_element(prong->m_points.begin(), prong->m_points.end(),
                            [](const Vec3f& a, const Vec3f& b) { return a.z < b.z; });
    const float z0 = low->z;
    const float span = std::max(high->z - z0, 1e-3f);
    std::vector<Vec3f> points = prong->m_points;
    for (Vec3f& p : points)
        p = {x + 0.35f * p.x, y + 0.35f * p.y, bottom + (p.z - z0) / span * (top - bottom)};
    prong->SetPoints(points);
    list.AppendObject(std::move(prong));
}

CatalogueDesign Design(const std::string& stem) {
    return {stem, std::make_unique<CObjectList>()};
}

void ShowAll(CObjectList& list) {
    for (CModelObject* object = list.First(); object != nullptr; object = object->m_next)
        object->m_state = kStateShown;
}

}  // namespace

std::vector<CatalogueDesign> StoneDesigns(const std::vector<std::string>& cutNames) {
    std::vector<CatalogueDesign> designs;
    for (std::size_t k = 0; k < cutNames.size(); ++k) {
        std::string stem = cutNames[k];
        std::transform(stem.begin(), stem.end(), stem.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        CatalogueDesign design = Design(stem);
        PlaceNewJewel(*design.objects, static_cast<int>(k));
        ShowAll(*design.objects);
        designs.push_back(std::move(design));
    }
    return designs;
}

std::vector<CatalogueDesign> RingDesigns() {
    std::vector<CatalogueDesign> designs;
    designs.push_back(Design("plain-band"));
    AppendBand(*designs.back().objects, 8.5f, 10.0f, 2.0f);

    designs.push_back(Design("stone-band"));
    AppendBand(*designs.back().objects, 8.5f, 10.2f, 2.5f);
    for (int k = -2; k <= 2; ++k)
        AppendStone(*designs.back().objects, k * 0.2, 10.1f, 1.8f);

    designs.push_back(Design("solitaire"));
    CObjectList& solitaire = *designs.back().objects;
    AppendBand(solitaire, 8.6f, 9.8f, 1.2f);
    AppendStone(solitaire, 0.0, 12.6f, 6.0f);
    for (const float x : {-1.9f, 1.9f})
        for (const float y : {-1.9f, 1.9f})
            AppendProng(solitaire, x, y, 9.4f, 13.0f);
    for (CatalogueDesign& design : designs)
        ShowAll(*design.objects);
    return designs;
}

namespace {

// The designs stand as they are modelled (rings about the Y axis, stones table up); their
// thumbnails show them turned three-quarters, as a piece is photographed.
Matrix4f ThumbnailTurn() {
    return Multiply(RotationAboutAxis(2, 35.0 * std::numbers::pi / 180),
                    RotationAboutAxis(0, 25.0 * std::numbers::pi / 180));
}

// A copy of list's objects under turn.
std::unique_ptr<CObjectList> Turned(const CObjectList& list, const Matrix4f& turn) {
    auto turned = std::make_unique<CObjectList>();
    for (const CModelObject* object = list.First(); object != nullptr; object = object->m_next) {
        CModelObject* copy = turned->AppendObject(object->Clone());
        copy->m_state = object->m_state;
        copy->m_materialName = object->m_materialName;
        if (auto* points = dynamic_cast<CPointSetObject*>(copy)) {
            std::vector<Vec3f> moved = points->m_points;
            for (Vec3f& p : moved)
                p = TransformPoint(turn, p);
            points->SetPoints(moved);
        } else if (auto* placed = dynamic_cast<CPlacedObject*>(copy)) {
            Set(placed->m_placement, Multiply(placed->m_placement.current, turn));
        }
    }
    return turned;
}

// Writes the designs of one level into folder/level/ with their thumbnails; the index's
// records name them with '\', as catalogues made elsewhere do.
bool WriteLevel(const std::string& folder, const std::string& level,
                const std::vector<CatalogueDesign>& designs, const CGemLibrary& gems,
                std::vector<DatabaseEntry>& entries, std::ostream& err) {
    std::error_code error;
    std::filesystem::create_directories(folder + level, error);
    for (const CatalogueDesign& design : designs) {
        const std::string stem = level + "/" + design.stem;
        if (!WriteDesignFile(folder + stem + ".orv", design.objects->First())) {
            err << "orvane-catalogue: cannot write " << folder << stem << ".orv\n";
            return false;
        }
        RenderFileSettings settings;
        settings.fileName = folder + stem + ".bmp";
        settings.width = settings.height = kThumbnailSide;
        settings.antialias = 2;
        CSilentProgress progress;
        const std::unique_ptr<CObjectList> turned = Turned(*design.objects, ThumbnailTurn());
        const RenderFileResult result = cli::RenderFitted(
            turned->First(), gems, folder + kMaterialFolderName + "/", k3DView, settings, progress);
        if (result.status != RenderFileStatus::Written) {
            err << "orvane-catalogue: cannot write " << settings.fileName << ": " << result.error
                << '\n';
            return false;
        }
        entries.push_back(
            {"design", level + "\\" + design.stem + ".bmp", level + "\\" + design.stem + ".orv"});
    }
    return true;
}

}  // namespace

bool WriteCatalogue(const std::string& folder, const CGemLibrary& gems,
                    const std::vector<std::string>& cutNames, std::ostream& err) {
    struct Level {
        std::string name;
        std::vector<CatalogueDesign> designs;
        std::size_t cover;  // the design whose thumbnail stands for the level
    };
    Level levels[] = {{"Stones", StoneDesigns(cutNames), 0}, {"Rings", RingDesigns(), 2}};
    std::vector<DatabaseEntry> top;
    for (const Level& level : levels) {
        std::vector<DatabaseEntry> entries;
        if (!WriteLevel(folder, level.name, level.designs, gems, entries, err))
            return false;
        const std::string index = level.name + "\\" + level.name + ".lib";
        if (!WriteDatabaseIndex(folder + level.name + "/" + level.name + ".lib", entries)) {
            err << "orvane-catalogue: cannot write " << folder << index << '\n';
            return false;
        }
        top.push_back({"Directory", entries.at(level.cover).picture, index});
    }
    if (!WriteDatabaseIndex(folder + kTopLevelIndex, top)) {
        err << "orvane-catalogue: cannot write " << folder << kTopLevelIndex << '\n';
        return false;
    }
    return true;
}

}  // namespace orvane::catalogue
