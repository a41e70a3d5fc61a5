// The walk from a model to its printable bodies.
#include "exchange/print_solids.h"

#include <optional>

#include "exchange/chain_progress.h"
#include "exchange/mesh_boolean.h"
#include "exchange/solid_tessellation.h"
#include "model/block.h"
#include "model/boolean_body.h"
#include "model/gem_library.h"
#include "model/jewel.h"
#include "model/jewel_nesting.h"
#include "model/object_cast.h"
#include "model/poly_mesh.h"
#include "model/surface.h"

namespace orvane {
namespace {

// Turns a chain of model objects into closed meshes for printing. BuildPrintSolids walks the chain
// and hands each wanted object to CSolidMaker, which recurses through Booleans and jewels down to
// surfaces, meshes and blocks. Each jewel becomes a body of its own, while all other solids are
// gathered and united into one metal body at the end. An object that fails is noted in leftOut and
// the walk goes on.
constexpr const char* kMetalName = "metal";
constexpr const char* kStoneName = "stone";

// One object's closed mesh, or why it has none (the path of operands to the culprit).
struct Made {
    // Without a mesh, an empty problem means the object is of a kind that has no solid, which is
    // not reported as a failure.
    std::optional<SolidMesh> mesh;
    std::string problem;
};

class CSolidMaker {
public:
    CSolidMaker(const CGemLibrary& gems, double tolerance) : m_gems(gems), m_tolerance(tolerance) {}

    Made Make(const CModelObject& o, const Matrix4f& toFile) {
        // m_depth counts the Booleans open around this object, including those entered through a
        // jewel's gem, so this bounds the recursion.
        if (m_depth > static_cast<int>(kMaxBooleanNesting))
            return {std::nullopt, "is nested too deeply"};
        switch (o.TypeTag()) {
            case kTypeSurface:
                return Checked(SurfaceSolidMesh(ObjectAs<CSurface>(o), toFile, m_tolerance));
            case kTypePolyMesh:
                return Checked(PolyMeshSolidMesh(ObjectAs<CPolyMesh>(o), toFile));
            case kTypeBlock:
                return MakeBlock(ObjectAs<CBlock>(o), toFile);
            case kTypeBoolean:
                return MakeBoolean(ObjectAs<CBoolean>(o), toFile);
            case kTypeJewel:
                return MakeJewel(ObjectAs<CJewel>(o), toFile);
            default:
                return {std::nullopt, {}};  // curves, lights and the like have no solid
        }
    }

private:
    // Used for surfaces and polygon meshes, whose meshes must pass SolidProblem before they can
    // enter a Boolean. An empty mesh is refused here, whereas an empty Boolean result is let
    // through.
    static Made Checked(std::optional<SolidMesh> mesh) {
        if (!mesh)
            return {std::nullopt, "has no grid to tessellate"};
        std::string problem = SolidProblem(*mesh);
        if (!problem.empty())
            return {std::nullopt, problem};
        return {std::move(mesh), {}};
    }

    Made MakeBlock(const CBlock& block, const Matrix4f& toFile) {
        std::vector<SolidMesh> shells = BlockOutlineMeshes(block, toFile, m_tolerance);
        if (shells.empty())
            return {std::nullopt, "has no outline to tessellate"};
        // Every outline is tested before the shells are combined, so the message can say what is
        // wrong with it.
        for (const SolidMesh& shell : shells) {
            std::string problem = SolidProblem(shell);
            if (!problem.empty())
                return {std::nullopt, "has an outline that " + problem};
        }
        std::string error;
        std::optional<SolidMesh> whole = EvenOddMeshes(std::move(shells), error);
        return {std::move(whole), error};
    }

    Made MakeBoolean(const CBoolean& body, const Matrix4f& toFile) {
        std::vector<SolidMesh> operands;
        ++m_depth;
        for (std::size_t k = 0; k < body.m_operands.size(); ++k) {
            // Operands get the same transform as the Boolean itself, which adds no placement of
            // its own.
            Made made = Make(*body.m_operands[k], toFile);
            if (!made.mesh) {
                // This early return must undo the increment too, or later objects would start at
                // too great a depth.
                --m_depth;
                if (made.problem.empty())
                    made.problem = "has no solid";
                // Nested failures chain into a path, such as "its operand 2 its operand 1 is not
                // closed"; operands are numbered from 1.
                return {std::nullopt, "its operand " + std::to_string(k + 1) + " " + made.problem};
            }
            operands.push_back(std::move(*made.mesh));
        }
        --m_depth;
        // An operation a damaged file may hold other than these is taken as a union, as drawn.
        const BooleanOperation op = body.m_operation == kIntersection  ? kIntersection
                                    : body.m_operation == kSubtraction ? kSubtraction
                                                                       : kUnion;
        std::string error;
        std::optional<SolidMesh> out = CombineMeshes(op, std::move(operands), error);
        return {std::move(out), error};
    }

    Made MakeJewel(const CJewel& jewel, const Matrix4f& toFile) {
        const CModelObject* gem = NestedGem(jewel, &m_gems, m_jewelDepth);
        if (gem == nullptr)
            return {std::nullopt, "has no gem in the library"};
        ++m_jewelDepth;
        // The jewel's placement is multiplied on the left of the inherited transform, so
        // placements accumulate when a gem itself contains jewels.
        Made made = Make(*gem, Multiply(jewel.m_placement.current, toFile));
        --m_jewelDepth;
        return made;
    }

    const CGemLibrary& m_gems;
    double m_tolerance;
    int m_depth = 0;
    int m_jewelDepth = 0;
};

// Only the outermost type decides: a Boolean with a jewel among its operands still counts as
// metal. For Stones the comparison keeps jewels, and for a value other than Stones or Both it
// keeps everything else.
bool Wanted(const CModelObject& o, PrintParts parts) {
    const bool stone = o.TypeTag() == kTypeJewel;
    return parts == PrintParts::Both || (parts == PrintParts::Stones) == stone;
}

std::string NameOf(const CModelObject& o) {
    if (!o.m_materialName.empty())
        return o.m_materialName;
    return o.TypeTag() == kTypeJewel ? kStoneName : kMetalName;
}

}  // namespace

PrintSolids BuildPrintSolids(const CModelObject* first, const CGemLibrary& gems,
                             const PrintOptions& options, CProgress& progress) {
    PrintSolids out;
    CChainProgress walk(first, progress);
    CSolidMaker maker(gems, options.tolerance);
    std::vector<SolidMesh> metal;
    std::string metalName;
    long number = 0;
    for (const CModelObject* o = first; o != nullptr; o = o->m_next) {
        if (!walk.Before(number)) {
            // A cancelled run returns no bodies, but notes already in leftOut stay.
            out.cancelled = true;
            out.bodies.clear();
            return out;
        }
        // Counted before the filter, so the numbers in messages are positions in the whole chain,
        // starting at 1, whatever parts are wanted.
        ++number;
        if (!Wanted(*o, options.parts))
            continue;
        Made made = maker.Make(*o, Identity());
        if (!made.mesh) {
            // Curves, lights and the like come back without a problem and are passed over
            // silently.
            if (!made.problem.empty())
                out.leftOut.push_back("object " + std::to_string(number) +
                                      " could not be made solid: " + made.problem);
            continue;
        }
        // Reached, for example, by an intersection whose operands do not meet: a valid result, but
        // with nothing to print.
        if (made.mesh->Empty()) {
            out.leftOut.push_back("object " + std::to_string(number) + " holds nothing");
            continue;
        }
        if (o->TypeTag() == kTypeJewel) {
            out.bodies.push_back({NameOf(*o), std::move(*made.mesh)});
        } else {
            // The first metal object with a non-empty solid names the united body. NameOf falls
            // back to a default name, so this is set only once.
            if (metalName.empty())
                metalName = NameOf(*o);
            metal.push_back(std::move(*made.mesh));
        }
    }
    walk.Finish();
    if (!metal.empty()) {
        std::string error;
        std::optional<SolidMesh> whole = CombineMeshes(kUnion, std::move(metal), error);
        // The metal goes in front of the stones gathered during the walk. If the union fails, the
        // stones are still returned and the reason goes to leftOut.
        if (whole)
            out.bodies.insert(out.bodies.begin(), PrintBody{metalName, std::move(*whole)});
        else
            out.leftOut.push_back("the metal could not be united: " + error);
    }
    return out;
}

}  // namespace orvane
