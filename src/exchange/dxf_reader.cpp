// The DXF import's walk over sections and entities, and its messages.
#include "exchange/dxf_reader.h"

#include <cstdint>
#include <cstdio>
#include <optional>
#include <vector>

#include "exchange/dxf_collector.h"
#include "exchange/dxf_entities.h"
#include "exchange/dxf_groups.h"
#include "exchange/dxf_polyline.h"
#include "exchange/exchange_report.h"
#include "model/design_file.h"
#include "shell/resource_ids.h"
#include "shell/resource_strings.h"

namespace orvane {
namespace {

// Each fault picks a message template from the string resources and fills in the line number, the
// limit, or both. The arguments must match the loaded text's placeholders in order and type,
// because a format fetched at run time gets no compile-time check. Text beyond 255 characters is
// cut off.
std::string FaultMessage(const CDxfGroupReader& groups) {
    char text[256];
    switch (groups.Fault()) {
        case DxfFault::Binary:
            return LoadResourceString(kStrDxfBinary);
        case DxfFault::LineTooLong:
            std::snprintf(text, sizeof text, LoadResourceString(kStrDxfLineTooLong),
                          groups.FaultLine(), static_cast<int>(kMaxDxfLine));
            return text;
        case DxfFault::BadCode:
            std::snprintf(text, sizeof text, LoadResourceString(kStrDxfBadGroupCode),
                          groups.FaultLine());
            return text;
        case DxfFault::EntityTooLarge:
            std::snprintf(text, sizeof text, LoadResourceString(kStrDxfEntityTooLarge),
                          groups.FaultLine(), static_cast<int>(kMaxDxfEntityGroups));
            return text;
        case DxfFault::DrawingTooLarge:
            // This limit belongs to the whole import, so the message gets only the point count,
            // 8388608, and no line.
            std::snprintf(text, sizeof text, LoadResourceString(kStrDxfDrawingTooLarge),
                          static_cast<int>(kMaxDxfImportPoints));
            return text;
        case DxfFault::None:
            break;
    }
    return {};
}

// Group 67 = 1 places an entity on a sheet layout (paper space) rather than in the model.
bool InPaperSpace(const DxfEntity& entity) {
    // The value is parsed apart from any damage mark, so a group 67 that is not a number leaves
    // the entity in the model instead of counting it as damaged.
    const std::optional<double> space = ParseDxfNumber(CDxfValues(entity).Text(67));
    return space && *space == 1.0;
}

// Types must match exactly. POLYLINE is absent because it needs the records after it, which only
// the caller's loop can fetch; a VERTEX or SEQEND met outside a polyline ends up in NotTaken.
void ReadEntity(const DxfEntity& entity, CDxfCollector& out) {
    const std::string_view type = entity.type;
    if (type == "LINE" || type == "3DLINE")
        ReadDxfLine(entity, out);
    else if (type == "CIRCLE")
        ReadDxfCircle(entity, out);
    else if (type == "ARC")
        ReadDxfArc(entity, out);
    else if (type == "LWPOLYLINE")
        ReadDxfLwPolyline(entity, out);
    else if (type == "3DFACE")
        ReadDxf3dFace(entity, out);
    else
        out.NotTaken(type);
}

}  // namespace

// Entities gather in out, and list is touched only by the final Transfer. The entities hold views
// into text, so text must outlive the call.
ImportResult ImportDxfText(std::string_view text, CObjectList& list) {
    CDxfEntityReader reader(text);
    CDxfCollector out;
    enum class Where { TopLevel, Entities, SkippedSection } where = Where::TopLevel;
    DxfEntity entity;
    bool have = reader.Next(entity);
    while (have && entity.type != "EOF") {
        if (entity.type == "SECTION") {
            // The section's name is a group of the SECTION record itself, since an entity holds
            // all groups up to the next code 0.
            const bool entities = CDxfValues(entity).Text(2) == "ENTITIES";
            where = entities ? Where::Entities : Where::SkippedSection;
        } else if (entity.type == "ENDSEC") {
            where = Where::TopLevel;
        } else if (where == Where::SkippedSection) {
            // headers, tables, block definitions and objects are not drawing entities
        } else if (entity.type == "POLYLINE") {
            // Its VERTEX records follow up to SEQEND; another entity ends it as well and is
            // then read as usual.
            DxfEntity header = std::move(entity);
            // The header is moved out first because the reader refills entity with each following
            // record.
            std::vector<DxfEntity> vertices;
            while ((have = reader.Next(entity)) && entity.type == "VERTEX") {
                if (vertices.size() == kMaxDxfEntityGroups) {
                    reader.Refuse(DxfFault::EntityTooLarge);
                    break;
                }
                vertices.push_back(entity);
            }
            if (InPaperSpace(header))
                out.InPaperSpace(header.type);
            else
                ReadDxfPolyline(header, vertices, out);
            // The entity that ended the polyline is already in hand, so reading on here would lose
            // it. This also skips the size check below: when that entity is EOF, the loop ends at
            // once and the check after it must catch an oversized polyline.
            if (have && entity.type != "SEQEND")
                continue;
        } else if (InPaperSpace(entity)) {
            // Tested before the type, so a sheet entity of an unsupported type counts as paper
            // space, not as not taken.
            out.InPaperSpace(entity.type);
        } else {
            ReadEntity(entity, out);
        }
        if (out.TooLarge()) {
            reader.Refuse(DxfFault::DrawingTooLarge);
            break;
        }
        have = reader.Next(entity);
    }
    if (out.TooLarge())  // a polyline that ran over the limit at the end of the text
        reader.Refuse(DxfFault::DrawingTooLarge);
    // The loop also ends when a fault makes Next return false, so this must come before Transfer,
    // or a half-read drawing would be appended.
    if (reader.Groups().Fault() != DxfFault::None) {
        ImportResult refused;
        refused.error = FaultMessage(reader.Groups());
        return refused;
    }
    return out.Transfer(list);
}

ImportResult ImportDxf(const std::string& path, CObjectList& list) {
    std::string reason;
    const std::optional<std::vector<std::uint8_t>> bytes = ReadWholeFile(path, &reason);
    if (!bytes) {
        ImportResult refused;
        refused.error = CannotReadText(path, reason);
        return refused;
    }
    // The view borrows the bytes, which stay alive until the import returns.
    return ImportDxfText(
        std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), list);
}

}  // namespace orvane
