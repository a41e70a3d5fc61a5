// CBoolean: owned operands, transforms that carry them along, and deep copies and destruction
// that walk nested bodies with an explicit stack.
#include "model/boolean_body.h"

#include <utility>

#include "model/object_transform.h"

namespace orvane {

// Manages a tree of bodies whose inner nodes are CBoolean and whose leaves are other objects.
// Destruction, copying, swapping, committing and transforming each keep a list of pending bodies
// instead of recursing. A transform travels downwards as a matrix: each body works out how its own
// placement moved and passes that on to its operands. m_operands owns the objects, while their
// m_prev and m_next links mirror its order and are renewed by LinkOperands.
CBoolean::~CBoolean() {
    // Nested bodies are emptied before they die, so no destructor recurses.
    std::vector<std::unique_ptr<CModelObject>> doomed = std::move(m_operands);
    m_operands.clear();
    while (!doomed.empty()) {
        std::unique_ptr<CModelObject> last = std::move(doomed.back());
        doomed.pop_back();
        // Taking a nested body's operands first means that its own destructor finds an empty list
        // when last goes out of scope.
        if (auto* nested = dynamic_cast<CBoolean*>(last.get())) {
            for (auto& operand : nested->m_operands)
                doomed.push_back(std::move(operand));
            nested->m_operands.clear();
        }
    }
}

// A body is visited before its operands are read. Operands must not be null, since leafFn gets a
// reference.
template <typename BodyFn, typename LeafFn>
void CBoolean::WalkNested(BodyFn bodyFn, LeafFn leafFn) {
    std::vector<CBoolean*> pending{this};
    while (!pending.empty()) {
        CBoolean* body = pending.back();
        pending.pop_back();
        bodyFn(*body);
        for (auto& operand : body->m_operands) {
            if (auto* nested = dynamic_cast<CBoolean*>(operand.get()))
                pending.push_back(nested);
            else
                leafFn(*operand);
        }
    }
}

void CBoolean::Swap(bool whole) {
    // The qualified call reaches the base version directly; a virtual call would come back to
    // CBoolean::Swap and start the walk again.
    WalkNested([whole](CBoolean& body) { body.CPlacedObject::Swap(whole); },
               [whole](CModelObject& leaf) { leaf.Swap(whole); });
}

void CBoolean::Commit(bool whole) {
    WalkNested([whole](CBoolean& body) { body.CPlacedObject::Commit(whole); },
               [whole](CModelObject& leaf) { leaf.Commit(whole); });
}

// The origin is resolved once, against this body's frame; the operands then follow the resulting
// matrix and do not apply originMode to their own frames.
void CBoolean::ApplyMatrix(const Matrix4f& matrix, int originMode, bool whole) {
    TransformBody(ObjectTransform::FromMatrix(matrix, originMode, m_objectFrame.base), whole);
}

void CBoolean::MoveBy(Vec3f offset, int originMode, bool whole) {
    TransformBody(ObjectTransform::FromOffset(offset, originMode, m_objectFrame.base), whole);
}

void CBoolean::SizeBy(double factor, int originMode, bool whole) {
    TransformBody(ObjectTransform::FromFactor(factor, originMode, m_objectFrame.base), whole);
}

void CBoolean::SizeAxesBy(Vec3f factors, int originMode, bool whole) {
    TransformBody(ObjectTransform::FromFactors(factors, originMode, m_objectFrame.base), whole);
}

// Works on a copy of the placement, so without whole the body stays unchanged and still reports
// the matrix for its operands.
Matrix4f CBoolean::TransformOwn(const ObjectTransform& transform, bool whole) {
    MatrixPair placement = m_placement;
    transform.MapPair(placement);
    // Row vectors: D takes a point from where the base placement put it to where the new one
    // puts it.
    const Matrix4f carry = Multiply(Inverse(placement.base, 4), placement.current);
    if (whole) {
        TransformFrames(transform, whole);
        m_placement = placement;
    }
    return carry;
}

void CBoolean::TransformBody(const ObjectTransform& transform, bool whole) {
    std::vector<std::pair<CBoolean*, Matrix4f>> pending;
    pending.emplace_back(this, TransformOwn(transform, whole));
    while (!pending.empty()) {
        // Copied out by value, because pop_back destroys the entry and the loop below may grow the
        // vector.
        auto [body, carry] = pending.back();
        pending.pop_back();
        for (auto& operand : body->m_operands) {
            if (auto* nested = dynamic_cast<CBoolean*>(operand.get())) {
                // The carry matrix is already in world terms, hence kOriginWorld. The nested body
                // then returns a carry from its own placement for its own operands.
                const ObjectTransform inner =
                    ObjectTransform::FromMatrix(carry, kOriginWorld, nested->m_objectFrame.base);
                pending.emplace_back(nested, nested->TransformOwn(inner, whole));
            } else {
                operand->ApplyMatrix(carry, kOriginWorld, whole);
            }
        }
    }
}

std::unique_ptr<CBoolean> CBoolean::CloneFields() const {
    auto copy = std::make_unique<CBoolean>();
    copy->CopyPlacedFrom(*this);
    copy->m_operation = m_operation;
    return copy;
}

std::unique_ptr<CModelObject> CBoolean::Clone() const {
    std::unique_ptr<CBoolean> root = CloneFields();
    std::vector<std::pair<const CBoolean*, CBoolean*>> pending{{this, root.get()}};
    while (!pending.empty()) {
        auto [source, target] = pending.back();
        pending.pop_back();
        target->m_operands.reserve(source->m_operands.size());
        for (const auto& operand : source->m_operands) {
            if (const auto* nested = dynamic_cast<const CBoolean*>(operand.get())) {
                std::unique_ptr<CBoolean> copy = nested->CloneFields();
                // The raw pointer stays valid after the move below, which passes on ownership
                // without relocating the copy.
                pending.emplace_back(nested, copy.get());
                target->m_operands.push_back(std::move(copy));
            } else {
                target->m_operands.push_back(operand->Clone());
            }
        }
        // Linking waits until this operand list is complete; nested copies are filled and linked
        // on their own turn.
        target->LinkOperands();
    }
    return root;
}

void CBoolean::LinkOperands() {
    CModelObject* previous = nullptr;
    for (auto& operand : m_operands) {
        operand->m_prev = previous;
        // Cleared here and set by the following operand's turn, so only the last one keeps
        // nullptr.
        operand->m_next = nullptr;
        if (previous)
            previous->m_next = operand.get();
        previous = operand.get();
    }
}

CModelObject* CBoolean::ReleaseOperandChain() {
    // Once the vector lets go, the links are the only way to reach the objects after the first, so
    // they are renewed beforehand.
    LinkOperands();
    CModelObject* first = m_operands.empty() ? nullptr : m_operands.front().get();
    for (auto& operand : m_operands)
        operand.release();
    m_operands.clear();
    return first;
}

// Follows the chain's own m_next and relinks only after the loop, so the new operands also join up
// with those already held. A null chain adds nothing.
void CBoolean::AdoptOperandChain(CModelObject* first) {
    while (first) {
        CModelObject* next = first->m_next;
        m_operands.emplace_back(first);
        first = next;
    }
    LinkOperands();
}

}  // namespace orvane
