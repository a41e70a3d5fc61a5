// ObjectAs over every class: it agrees with the object's real class for every pair of object
// and target class, gives nothing for nullptr, and a reference of the wrong class stops.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "model/block.h"
#include "model/boolean_body.h"
#include "model/curve.h"
#include "model/design_file.h"
#include "model/jewel.h"
#include "model/light.h"
#include "model/object_cast.h"
#include "model/poly_mesh.h"
#include "model/surface.h"
#include "model/tline.h"

namespace orvane {
namespace {

template <class... T>
struct ClassList {};

using ConcreteClasses =
    ClassList<CCurve, CSurface, CPolyMesh, CBlock, CBoolean, CTLine, CJewel, CLight>;
using AbstractBases = ClassList<CPointSetObject, CPlacedObject>;

const ObjectType kEveryTag[] = {kTypeCurve,   kTypeSurface, kTypePolyMesh, kTypeBlock,
                                kTypeBoolean, kTypeTLine,   kTypeJewel,    kTypeLight};

// One object of every class the files know, and a display-only object.
std::vector<std::unique_ptr<CModelObject>> OneOfEachClass() {
    std::vector<std::unique_ptr<CModelObject>> objects;
    for (ObjectType tag : kEveryTag)
        objects.push_back(CreateObject(tag));
    objects.push_back(std::make_unique<CModelObject>());
    return objects;
}

// The real class (dynamic_cast) is the reference; a light's base is not at its address.
template <class T>
void ExpectAgreesWithRealClass(const std::vector<std::unique_ptr<CModelObject>>& objects) {
    for (const std::unique_ptr<CModelObject>& object : objects) {
        SCOPED_TRACE(::testing::Message() << "tag " << object->TypeTag());
        CModelObject* plain = object.get();
        const CModelObject* constant = object.get();
        EXPECT_EQ(ObjectAs<T>(plain), dynamic_cast<T*>(plain));
        EXPECT_EQ(ObjectAs<T>(constant), dynamic_cast<const T*>(constant));
        if (ObjectAs<T>(plain) != nullptr) {
            EXPECT_EQ(&ObjectAs<T>(*plain), dynamic_cast<T*>(plain));
        }
    }
    EXPECT_EQ(ObjectAs<T>(static_cast<CModelObject*>(nullptr)), nullptr);
    EXPECT_EQ(ObjectAs<T>(static_cast<const CModelObject*>(nullptr)), nullptr);
}

template <class... T>
void ExpectAllAgree(ClassList<T...>, const std::vector<std::unique_ptr<CModelObject>>& objects) {
    (ExpectAgreesWithRealClass<T>(objects), ...);
}

// A class's constant is the tag its records are read under.
template <class T>
void ExpectTagMakesItsClass() {
    const std::unique_ptr<CModelObject> object = CreateObject(T::kType);
    EXPECT_NE(dynamic_cast<T*>(object.get()), nullptr) << "tag " << T::kType;
}

template <class... T>
void ExpectTagsMakeTheirClass(ClassList<T...>) {
    (ExpectTagMakesItsClass<T>(), ...);
}

TEST(ObjectAs, AgreesWithTheRealClassOfEveryObject) {
    const std::vector<std::unique_ptr<CModelObject>> objects = OneOfEachClass();
    for (const std::unique_ptr<CModelObject>& object : objects)
        ASSERT_NE(object, nullptr);
    ExpectAllAgree(ConcreteClasses{}, objects);
    ExpectAllAgree(AbstractBases{}, objects);
}

TEST(ObjectAs, EachClassConstantIsTheTagItIsReadUnder) {
    ExpectTagsMakeTheirClass(ConcreteClasses{});
}

TEST(ObjectAsDeathTest, AReferenceOfAnotherClassStops) {
    CCurve curve;
    CModelObject& object = curve;
    EXPECT_DEATH(ObjectAs<CSurface>(object), "invariant failed");
    EXPECT_DEATH(ObjectAs<CPlacedObject>(object), "invariant failed");
    EXPECT_EQ(&ObjectAs<CPointSetObject>(object), &curve);
}

}  // namespace
}  // namespace orvane
