// orvane-cli info: what a design file holds, one line per object.
#include <vector>

#include "cli_commands.h"
#include "model/block.h"
#include "model/boolean_body.h"
#include "model/design_file.h"
#include "model/jewel.h"
#include "model/light.h"
#include "model/object_cast.h"
#include "model/poly_mesh.h"
#include "model/surface.h"
#include "model/tline.h"

namespace orvane::cli {
namespace {

// Deeper operands are all shown at this indentation, with their depth written out.
constexpr int kMaxIndent = 32;

// The operation is a plain 16-bit number, so a value besides the three constants can arrive; it
// gets a name of its own and the listing goes on.
const char* OperationName(std::int16_t operation) {
    switch (operation) {
        case kUnion:
            return "union";
        case kIntersection:
            return "intersection";
        case kSubtraction:
            return "subtraction";
        default:
            return "unknown-operation";
    }
}

// Writes the part of the line that depends on the class and leaves the line open, because
// DescribeLine appends the state, the material and the newline. The type tag chooses the class
// that ObjectAs is asked for, so a new case must pair the two correctly.
void DescribeClass(const CModelObject& object, std::ostream& out) {
    switch (object.TypeTag()) {
        case kTypeCurve: {
            const auto& curve = ObjectAs<CCurve>(object);
            out << "Curve points " << curve.PointCount() << (curve.m_closed ? " closed" : " open");
            break;
        }
        case kTypeSurface: {
            const auto& surface = ObjectAs<CSurface>(object);
            out << "Surface points " << surface.PointCount() << " (" << surface.m_uCount << " x "
                << surface.m_vCount << ") trim-loops " << surface.m_trimLoops.size();
            break;
        }
        case kTypePolyMesh: {
            const auto& mesh = ObjectAs<CPolyMesh>(object);
            out << "PolyMesh points " << mesh.PointCount() << " faces " << mesh.FaceCount();
            break;
        }
        case kTypeBlock: {
            const auto& block = ObjectAs<CBlock>(object);
            out << "Block outlines " << block.OutlineCount() << " points "
                << block.m_outlinePoints.size();
            break;
        }
        case kTypeBoolean: {
            const auto& body = ObjectAs<CBoolean>(object);
            out << "Boolean " << OperationName(body.m_operation) << " operands "
                << body.m_operands.size();
            break;
        }
        case kTypeTLine: {
            const int axis = ObjectAs<CTLine>(object).m_axis;
            out << "TLine axis ";
            // The axis indexes the literal "XYZ", so 1 prints Y. The range test keeps other values
            // from reading outside the literal; they are printed as numbers with a remark.
            if (axis >= 0 && axis <= 2)
                out << "XYZ"[axis];
            else
                out << axis << " (out of range)";
            break;
        }
        case kTypeJewel:
            out << "Jewel gem " << ObjectAs<CJewel>(object).m_gemIndex;
            break;
        case kTypeLight: {
            const auto& light = ObjectAs<CLight>(object);
            out << "Light colour " << light.m_red << ' ' << light.m_green << ' ' << light.m_blue
                << " highlight " << light.m_highlight;
            break;
        }
        // A tag without a case of its own still gets a line, with its number, so each object on
        // the stack shows up in the listing.
        default:
            out << "Object type " << object.TypeTag();
            break;
    }
}

void DescribeLine(const CModelObject& object, int depth, std::ostream& out) {
    // Two spaces for each level, up to 64 at depth 32. An object at depth 40 also gets 64 spaces,
    // followed by "[depth 40] ". Without the cap a deeply nested body would spend more and more of
    // its output on blanks.
    out << std::string(static_cast<std::size_t>(2 * std::min(depth, kMaxIndent)), ' ');
    if (depth > kMaxIndent)
        out << "[depth " << depth << "] ";
    DescribeClass(object, out);
    // An empty material name becomes "-", so the last field of the line is not left blank.
    out << " state " << object.m_state << " material "
        << (object.m_materialName.empty() ? "-" : object.m_materialName) << '\n';
}

// Depth first in file order, with an explicit stack: nesting never reaches the call stack.
void DescribeTree(const CModelObject& top, std::ostream& out) {
    struct Pending {
        const CModelObject* object;
        int depth;
    };
    std::vector<Pending> pending{{&top, 0}};
    while (!pending.empty()) {
        // Copied out before pop_back, and not held by reference, because the pushes below may
        // reallocate the vector.
        const Pending next = pending.back();
        pending.pop_back();
        DescribeLine(*next.object, next.depth, out);
        if (const auto* body = dynamic_cast<const CBoolean*>(next.object)) {
            // The stack hands back the last entry first, so the operands are pushed in reverse.
            // For operands A and B, B goes on first and A on top; A and everything under it are
            // then printed before B.
            for (auto operand = body->m_operands.rbegin(); operand != body->m_operands.rend();
                 ++operand)
                pending.push_back({operand->get(), next.depth + 1});
        }
    }
}

}  // namespace

int RunInfo(std::span<const std::string> arguments, Streams streams) {
    if (arguments.size() != 1) {
        streams.err << "usage: orvane-cli info DESIGN.orv\n";
        return kExitUsage;
    }
    const std::string& path = arguments[0];
    CObjectChain chain;
    // A read that fails returns its status at once, so nothing has been listed on streams.out by
    // then.
    if (const int status = ReadDesignArgument(path, chain, streams); status != kExitOk)
        return status;
    // The objects that survived are listed even when records were dropped. The damage is reported
    // afterwards on streams.err, apart from the listing, and shows in the exit status.
    for (const auto& object : chain.Objects())
        DescribeTree(*object, streams.out);
    if (chain.m_droppedRecords > 0) {
        streams.err << "orvane-cli: " << path << ": damaged; " << chain.m_droppedRecords
                    << " record(s) dropped, " << chain.Count() << " object(s) read\n";
        return kExitDamaged;
    }
    return kExitOk;
}

}  // namespace orvane::cli
