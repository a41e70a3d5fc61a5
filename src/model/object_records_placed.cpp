// Record bodies of blocks, Boolean bodies, jewels, T-lines and lights.
#include <vector>

#include "model/block.h"
#include "model/boolean_body.h"
#include "model/byte_stream.h"
#include "model/design_file.h"
#include "model/jewel.h"
#include "model/light.h"
#include "model/object_cast.h"
#include "model/record_sections.h"
#include "model/tline.h"

namespace orvane {
namespace {

bool IsAxis(std::int32_t axis) {
    return axis >= 0 && axis <= 2;
}

}  // namespace

// The generated curves and surfaces are not stored; a block read whole rebuilds them from its
// outline fields.
bool CBlock::ReadBody(CByteReader& reader) {
    std::int32_t outlineCount = 0;
    if (!ReadPlacementSection(reader, *this) || !reader.ReadInt32(outlineCount) ||
        !reader.ReadInt32(m_planeAxis1) || !reader.ReadInt32(m_planeAxis2) ||
        !reader.ReadInt32(m_extrusionAxis) || !reader.ReadInt32(m_frontEnd) ||
        !reader.ReadInt32(m_rearEnd) || !reader.ReadFloat(m_extendLength) ||
        !reader.ReadFloat(m_radius))
        return false;
    std::vector<std::int32_t> pairs;
    if (!ReadInt32Array(reader, static_cast<std::int64_t>(outlineCount) * 2, pairs))
        return false;
    m_outlineSizes.clear();
    m_outlineSteps.clear();
    for (std::size_t i = 0; i < pairs.size(); i += 2) {
        m_outlineSizes.push_back(pairs[i]);
        m_outlineSteps.push_back(pairs[i + 1]);
    }
    const std::int64_t pointCount = SumOfCounts(m_outlineSizes);
    if (pointCount < 0 || !reader.CanHold(pointCount, 12)) {
        reader.Fail();
        return false;
    }
    m_outlinePoints.assign(static_cast<std::size_t>(pointCount), Vec3f{});
    for (Vec3f& point : m_outlinePoints)
        reader.ReadVec3f(point);
    m_generatedCurves.clear();
    m_generatedSurfaces.clear();
    if (reader.Failed())
        return false;
    // A block whose axes are out of range generates nothing and is kept as read.
    if (IsAxis(m_planeAxis1) && IsAxis(m_planeAxis2) && IsAxis(m_extrusionAxis))
        Generate();
    return true;
}

void CBlock::WriteBody(CByteWriter& writer) const {
    WritePlacementSection(writer, *this);
    writer.WriteInt32(OutlineCount());
    for (std::int32_t value : {m_planeAxis1, m_planeAxis2, m_extrusionAxis, m_frontEnd, m_rearEnd})
        writer.WriteInt32(value);
    writer.WriteFloat(m_extendLength);
    writer.WriteFloat(m_radius);
    for (std::size_t i = 0; i < m_outlineSizes.size(); ++i) {
        writer.WriteInt32(m_outlineSizes[i]);
        writer.WriteInt32(i < m_outlineSteps.size() ? m_outlineSteps[i] : 0);
    }
    for (Vec3f point : m_outlinePoints)
        writer.WriteVec3f(point);
}

namespace {

void WriteBooleanOpening(CByteWriter& writer, const CBoolean& body) {
    WritePlacementSection(writer, body);
    writer.WriteInt16(body.m_operation);
}

// The placed-object body and the operation word, whose low byte is the operation.
bool ReadBooleanOpening(CByteReader& reader, CBoolean& body) {
    std::uint8_t low = 0;
    std::uint8_t high = 0;
    if (!ReadPlacementSection(reader, body) || !reader.ReadByte(low) || !reader.ReadByte(high))
        return false;
    body.m_operation = low;
    return true;
}

}  // namespace

// Operands are read with an explicit stack of open bodies, so a file nested a million deep
// costs heap in proportion to its bytes and never the call stack. Each body's operand list ends
// at '%' (or 0xFF). A bad operand whose bytes were all there is read past, so the framing stays
// in step with the bytes; the outermost body is then bad as a whole. So is a body nested deeper
// than kMaxBooleanNesting.
bool CBoolean::ReadBody(CByteReader& reader) {
    if (!ReadBooleanOpening(reader, *this))
        return false;
    std::vector<CBoolean*> open{this};
    bool allGood = true;
    while (!open.empty()) {
        CBoolean* body = open.back();
        std::uint8_t mark = 0;
        if (!reader.ReadByte(mark))
            return false;
        if (mark == kOperandEndMark || mark == kLegacyEndMark) {
            body->LinkOperands();
            open.pop_back();
            continue;
        }
        if (mark != kRecordMark)
            continue;
        std::int32_t tag = 0;
        if (!reader.ReadInt32(tag))
            return false;
        std::unique_ptr<CModelObject> operand = CreateObject(tag);
        if (!operand)
            continue;  // unknown class: skip to the next mark
        if (tag == kTypeBoolean) {
            auto* nested = &ObjectAs<CBoolean>(*operand);
            if (!ReadBooleanOpening(reader, *nested))
                return false;
            body->m_operands.push_back(std::move(operand));
            open.push_back(nested);
            if (open.size() > kMaxBooleanNesting)
                allGood = false;  // still read to its end, so the framing stays in step
        } else if (operand->ReadBody(reader)) {
            body->m_operands.push_back(std::move(operand));
        } else {
            if (reader.Failed())
                return false;
            allGood = false;
        }
    }
    return allGood;
}

// Nested bodies are written with an explicit stack, so the depth of nesting never reaches
// the call stack.
void CBoolean::WriteBody(CByteWriter& writer) const {
    struct Level {
        const CBoolean* body;
        std::size_t next;
    };
    WriteBooleanOpening(writer, *this);
    std::vector<Level> levels{{this, 0}};
    while (!levels.empty()) {
        const CBoolean* body = levels.back().body;
        const std::size_t index = levels.back().next++;
        if (index == body->m_operands.size()) {
            writer.WriteByte(kOperandEndMark);
            levels.pop_back();
            continue;
        }
        const CModelObject& operand = *body->m_operands[index];
        writer.WriteByte(kRecordMark);
        if (const auto* nested = dynamic_cast<const CBoolean*>(&operand)) {
            WriteBooleanOpening(writer, *nested);
            levels.push_back({nested, 0});
        } else {
            operand.WriteBody(writer);
        }
    }
}

bool CJewel::ReadBody(CByteReader& reader) {
    return ReadPlacementSection(reader, *this) && reader.ReadInt32(m_gemIndex);
}

void CJewel::WriteBody(CByteWriter& writer) const {
    WritePlacementSection(writer, *this);
    writer.WriteInt32(m_gemIndex);
}

bool CTLine::ReadBody(CByteReader& reader) {
    // An axis out of range is kept as read; such a T-line is neither drawn nor measured.
    return CModelObject::ReadBody(reader) && reader.ReadInt32(m_axis);
}

void CTLine::WriteBody(CByteWriter& writer) const {
    CModelObject::WriteBody(writer);
    writer.WriteInt32(m_axis);
}

bool CLight::ReadBody(CByteReader& reader) {
    return CModelObject::ReadBody(reader) && reader.ReadInt32(m_red) && reader.ReadInt32(m_green) &&
           reader.ReadInt32(m_blue) && reader.ReadInt32(m_highlight);
}

void CLight::WriteBody(CByteWriter& writer) const {
    CModelObject::WriteBody(writer);
    writer.WriteInt32(m_red);
    writer.WriteInt32(m_green);
    writer.WriteInt32(m_blue);
    writer.WriteInt32(m_highlight);
}

}  // namespace orvane
