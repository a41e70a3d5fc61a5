// ObjectAs: the one checked downcast from CModelObject to an object class, by its type tag.
#pragma once

#include <type_traits>

#include "model/model_object.h"
#include "shell/invariant.h"

namespace orvane {

// True when object is of class T: a concrete class by its TypeTag (T::kType), the abstract
// point-set and placed bases by their Category (T::kCategory).
template <class T>
bool IsObjectOf(const CModelObject& object) {
    static_assert(std::is_base_of_v<CModelObject, T>, "ObjectAs casts to object classes only");
    if constexpr (requires { T::kType; })
        return object.TypeTag() == T::kType;
    else
        return object.Category() == T::kCategory;
}

// The object as a T, or nullptr when object is nullptr or of another class.
template <class T>
T* ObjectAs(CModelObject* object) {
    return object != nullptr && IsObjectOf<T>(*object) ? static_cast<T*>(object) : nullptr;
}

template <class T>
const T* ObjectAs(const CModelObject* object) {
    return object != nullptr && IsObjectOf<T>(*object) ? static_cast<const T*>(object) : nullptr;
}

// The object as a T where the caller has already chosen it by its tag (a type filter, a
// switch): another class is a broken invariant and stops the program.
template <class T>
T& ObjectAs(CModelObject& object) {
    ORVANE_INVARIANT(IsObjectOf<T>(object));
    return static_cast<T&>(object);
}

template <class T>
const T& ObjectAs(const CModelObject& object) {
    ORVANE_INVARIANT(IsObjectOf<T>(object));
    return static_cast<const T&>(object);
}

}  // namespace orvane
