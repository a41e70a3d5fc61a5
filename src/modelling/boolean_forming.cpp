// Union, Intersect and Subtract move their operands into a new body; Dis-Boolean moves them back.
#include "modelling/boolean_forming.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace orvane {

// Groups listed objects into a Boolean body and releases them again, changing only links and
// states. FormBoolean filters candidates with IsBooleanOperand, measures them with
// BooleanNestingDepth, then unlinks them from the list into the body's operands.
// DissolvePickedBodies goes the other way, handing a body's operand chain to the list tail.
bool IsBooleanOperand(const CModelObject& object) {
    switch (object.TypeTag()) {
        case kTypeSurface:
        case kTypePolyMesh:
        case kTypeBlock:
        case kTypeJewel:
        case kTypeBoolean:
            return true;
        default:
            return false;
    }
}

std::size_t BooleanNestingDepth(const CModelObject& object) {
    // Walked with a list rather than recursion, as bodies may nest deeply.
    std::size_t deepest = 0;
    std::vector<std::pair<const CModelObject*, std::size_t>> pending{{&object, 0}};
    while (!pending.empty()) {
        auto [next, above] = pending.back();
        pending.pop_back();
        const auto* body = dynamic_cast<const CBoolean*>(next);
        if (!body)
            continue;
        // An entry's second value counts the bodies around it, so a body holding a body of plain
        // objects gives 1, then 2.
        deepest = std::max(deepest, above + 1);
        for (const auto& operand : body->m_operands)
            pending.emplace_back(operand.get(), above + 1);
    }
    return deepest;
}

CBoolean* FormBoolean(CObjectList& list, BooleanOperation op, CModelObject* minuend) {
    // The operands are chosen before anything is unlinked, so a refusal leaves every object in
    // its place.
    std::vector<CModelObject*> chosen;
    std::size_t deepest = 0;
    for (CModelObject* object = list.First(); object; object = object->m_next) {
        if (!IsBooleanOperand(*object) || (object->m_state != kStatePicked && object != minuend))
            continue;
        chosen.push_back(object);
        deepest = std::max(deepest, BooleanNestingDepth(*object));
    }
    // The new body adds one level above its deepest operand: two plain objects give 0 + 1.
    if (chosen.size() < 2 || deepest + 1 > kMaxBooleanNesting)
        return nullptr;
    auto body = std::make_unique<CBoolean>();
    body->m_operation = op;
    if (minuend) {
        minuend->m_state = kStatePicked;
        body->m_operands.push_back(list.Unlink(minuend));
    }
    // Unlinking works from the gathered pointers, because following m_next while objects leave the
    // list would lose the walk's place.
    for (CModelObject* object : chosen)
        if (object != minuend)
            body->m_operands.push_back(list.Unlink(object));
    body->LinkOperands();
    auto* formed = static_cast<CBoolean*>(list.AppendObject(std::move(body)));
    formed->m_materialName.clear();
    return formed;
}

int DissolvePickedBodies(CObjectList& list) {
    std::vector<CModelObject*> chains;
    for (CModelObject* object = list.First(); object; object = object->m_next) {
        auto* body = dynamic_cast<CBoolean*>(object);
        if (!body || body->m_state != kStatePicked)
            continue;
        body->m_state = kStateDissolved;
        chains.push_back(body->ReleaseOperandChain());
    }
    // Chains are appended only after the walk. Appended during it, a picked body among the
    // released operands would be reached and dissolved in the same call.
    for (CModelObject* chain : chains)
        list.AppendChain(chain);
    return static_cast<int>(chains.size());
}

}  // namespace orvane
