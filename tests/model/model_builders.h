// Small hand-made model objects for tests: curves with given points, bodies of given operands,
// and a list filled with objects in given states.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "model/boolean_body.h"
#include "model/curve.h"
#include "model/object_list.h"

namespace orvane::testing {

inline std::unique_ptr<CCurve> MakeCurve(std::vector<Vec3f> points) {
    auto curve = std::make_unique<CCurve>();
    curve->SetPoints(std::move(points));
    return curve;
}

inline std::unique_ptr<CBoolean> MakeBoolean(std::int16_t operation,
                                             std::vector<std::unique_ptr<CModelObject>> operands) {
    auto body = std::make_unique<CBoolean>();
    body->m_operation = operation;
    body->m_operands = std::move(operands);
    body->LinkOperands();
    return body;
}

// Appends one object of type T per state and gives it that state; returns them in order.
template <typename T = CCurve>
std::vector<CModelObject*> AppendWithStates(CObjectList& list, const std::vector<int>& states) {
    std::vector<CModelObject*> objects;
    for (int state : states) {
        CModelObject* object = list.AppendObject(std::make_unique<T>());
        object->m_state = state;
        objects.push_back(object);
    }
    return objects;
}

inline std::vector<int> States(const CObjectList& list) {
    std::vector<int> states;
    for (const CModelObject* object = list.First(); object; object = object->m_next)
        states.push_back(object->m_state);
    return states;
}

}  // namespace orvane::testing
