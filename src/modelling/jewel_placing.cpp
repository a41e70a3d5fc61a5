// Placing and recutting jewels.
#include "modelling/jewel_placing.h"

#include <memory>

#include "model/object_cast.h"

namespace orvane {

CJewel& PlaceNewJewel(CObjectList& list, int gemIndex) {
    auto jewel = std::make_unique<CJewel>();
    jewel->m_gemIndex = gemIndex;
    auto& placed = static_cast<CJewel&>(*list.AppendObject(std::move(jewel)));
    // AppendObject gives every new object the default material; a stone is not metal.
    placed.m_materialName = kJewelMaterial;
    return placed;
}

int SetPickedJewelsCut(CObjectList& list, int gemIndex) {
    return list.ForEachObject(
        [gemIndex](CModelObject& object) { ObjectAs<CJewel>(object).m_gemIndex = gemIndex; },
        kStatePicked, kTypeJewel);
}

}  // namespace orvane
