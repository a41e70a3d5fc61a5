// COwnedObjects: a list of objects an object owns, copied object by object with Clone.
#pragma once

#include <memory>
#include <vector>

namespace orvane {

// A vector of owned objects of class T whose copy holds a Clone of each, in order, so that a
// class holding one copies it with its defaulted copy constructor. Copy assignment is left
// out: objects are copied only by Clone.
template <typename T>
class COwnedObjects : public std::vector<std::unique_ptr<T>> {
public:
    COwnedObjects() = default;
    COwnedObjects(COwnedObjects&&) noexcept = default;
    COwnedObjects& operator=(COwnedObjects&&) noexcept = default;
    COwnedObjects& operator=(const COwnedObjects&) = delete;
    ~COwnedObjects() = default;

    COwnedObjects(const COwnedObjects& source) : std::vector<std::unique_ptr<T>>() {
        this->reserve(source.size());
        for (const std::unique_ptr<T>& object : source)
            this->push_back(std::unique_ptr<T>(static_cast<T*>(object->Clone().release())));
    }
};

}  // namespace orvane
