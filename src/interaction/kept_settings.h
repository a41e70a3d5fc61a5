// CKeptSettings: values kept for the run of the program, one instance per C++ type.
#pragma once

#include <memory>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

namespace orvane {

// A store with one value of each type T, made with T's defaults on first use and kept until
// the store is destroyed. The type is the key, so two kinds of value can never share a slot,
// and a type derived from another (a menu's own Extend values, say) has a slot of its own.
class CKeptSettings {
public:
    // The kept T; the reference stays valid for the store's lifetime.
    template <typename T>
    T& Get() {
        std::unique_ptr<CSlot>& slot = m_slots[std::type_index(typeid(T))];
        if (!slot)
            slot = std::make_unique<CHolder<T>>();
        return static_cast<CHolder<T>&>(*slot).m_value;
    }

private:
    struct CSlot {
        virtual ~CSlot() = default;
    };
    template <typename T>
    struct CHolder : CSlot {
        T m_value{};
    };

    std::unordered_map<std::type_index, std::unique_ptr<CSlot>> m_slots;
};

}  // namespace orvane
