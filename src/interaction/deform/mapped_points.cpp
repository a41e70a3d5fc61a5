// Collecting the points a mapping moves, and the mappings onto one target or onto many.
#include "interaction/deform/mapped_points.h"

#include <span>

#include "interaction/picking.h"
#include "model/curve.h"
#include "model/object_list.h"
#include "model/point_set_object.h"
#include "model/surface.h"
#include "modelling/uv_mapping.h"
#include "shell/progress.h"

namespace orvane {
namespace {

// The state the targets of Multiple wait in, and the one its finished copies wait in.
constexpr ObjectState kStateTargetAside = 9999;
constexpr ObjectState kStateCopyDone = 1000;

// Collects pointers into the sets' own vectors, so they hold only while no set gains or loses
// points. Unless whole is true, a point needs a flag of 1, and one without a flag is left out.
void AddPoints(CModelObject& object, bool whole, std::vector<Vec3f*>& points) {
    ForEachPointSet(object, [&](CPointSetObject& set) {
        const std::vector<std::int32_t>& flags = set.Flags();
        for (std::size_t i = 0; i < set.m_points.size(); ++i)
            if (whole || (i < flags.size() && flags[i] == 1))
                points.push_back(&set.m_points[i]);
    });
}

bool IsTargetType(const CModelObject& object) {
    return object.TypeTag() == kTypeCurve || object.TypeTag() == kTypeSurface;
}

// Picks the mapping by the target's actual class and returns false for anything but a surface or a
// curve.
bool UvMap(std::span<Vec3f* const> points, const CModelObject& target, const Matrix4f& view) {
    if (const auto* surface = dynamic_cast<const CSurface*>(&target))
        return UvMapOntoSurface(points, *surface, view);
    if (const auto* curve = dynamic_cast<const CCurve*>(&target))
        return UvMapOntoCurve(points, *curve, view);
    return false;
}

// Puts the targets back and leaves the copies picked however Multiple ends.
class CMultipleScope {
public:
    CMultipleScope(CObjectList& list, std::vector<CModelObject*>& sources,
                   std::vector<CModelObject*>& targets)
        : m_list(list), m_sources(sources), m_targets(targets) {}
    // Runs on a normal end, on a stop and on an exception alike, so the temporary states never
    // outlast the command.
    ~CMultipleScope() {
        for (CModelObject* target : m_targets)
            target->m_state = kStateShown;
        for (CModelObject* copy : copies)
            copy->m_state = kStatePicked;
        // This happens when the first progress report already stops the work, or when the first
        // copy fails. The delete level pushed for the sources is popped again, as nothing is left
        // deleted in it.
        if (copies.empty()) {
            // Nothing was made: the sources come back as they were.
            for (CModelObject* source : m_sources)
                source->m_state = kStatePicked;
            m_list.PopDeleteLevels();
        }
    }
    CMultipleScope(const CMultipleScope&) = delete;
    CMultipleScope& operator=(const CMultipleScope&) = delete;

    std::vector<CModelObject*> copies;

private:
    // Held by reference, so the list and both vectors must outlive the scope; UvMapMultiple
    // declares its vectors before it for that reason.
    CObjectList& m_list;
    std::vector<CModelObject*>& m_sources;
    std::vector<CModelObject*>& m_targets;
};

}  // namespace

std::vector<Vec3f*> CollectMappedPoints(CObjectList& list, const CModelObject* except) {
    std::vector<Vec3f*> points;
    for (CModelObject* object = list.First(); object != nullptr; object = object->m_next) {
        if (object == except)
            continue;
        // Picked objects give all their points and shown ones only their picked points; objects in
        // other states are skipped.
        if (object->m_state == kStatePicked || object->m_state == kStateShown)
            AddPoints(*object, object->m_state == kStatePicked, points);
    }
    return points;
}

bool MapOntoTarget(CObjectList& list, const CModelObject& target, const Matrix4f& view,
                   MappingKind kind, const ProjMapSettings& settings) {
    if (!IsTargetType(target))
        return false;
    // The commit comes before any point moves, and only after the type check, so a wrong target
    // leaves the model untouched.
    list.CommitAll();
    // The target is left out so that it is not mapped onto itself.
    const std::vector<Vec3f*> points = CollectMappedPoints(list, &target);
    if (kind == MappingKind::Projection)
        return ProjectionMap(points, target, settings, view);
    return UvMap(points, target, view);
}

MultipleResult UvMapMultiple(CObjectList& list, const Matrix4f& view, CProgress& progress) {
    // Both lists are complete before any copy exists, so a new copy can never turn into a source
    // or a target.
    std::vector<CModelObject*> sources;
    std::vector<CModelObject*> targets;
    for (CModelObject* object = list.First(); object != nullptr; object = object->m_next) {
        if (object->m_state == kStatePicked)
            sources.push_back(object);
        else if (object->m_state == kStateShown && IsTargetType(*object))
            targets.push_back(object);
    }
    if (sources.empty() || targets.empty())
        return MultipleResult::Nothing;
    list.CommitAll();
    // The new level has to exist before the sources are marked deleted, so that they belong to it.
    list.PushDeleteLevels();
    for (CModelObject* source : sources)
        source->m_state = kStateDeleted;
    for (CModelObject* target : targets)
        target->m_state = kStateTargetAside;
    CMultipleScope scope(list, sources, targets);
    for (std::size_t t = 0; t < targets.size(); ++t) {
        // Asked before each target, so a stop falls between targets and never leaves one with half
        // its copies. With four targets it reports 0, 0.25, 0.5 and 0.75, then 1 after the loop.
        if (!progress.Report(static_cast<double>(t) / static_cast<double>(targets.size())))
            return MultipleResult::Stopped;
        // Marks where this target's copies begin: with two sources, the second target starts at 2
        // and owns copies 2 and 3.
        const std::size_t first = scope.copies.size();
        for (const CModelObject* source : sources) {
            CModelObject* copy = list.CopyObject(*source);
            // Set explicitly because the source itself is in the deleted state by now.
            copy->m_state = kStatePicked;
            // Recorded before the mapping runs, so an exception there still leaves this copy to
            // the scope, which makes it picked.
            scope.copies.push_back(copy);
        }
        std::vector<Vec3f*> points;
        // Only this target's copies are collected, each with all its points, so those made for
        // earlier targets stay where they were mapped.
        for (std::size_t c = first; c < scope.copies.size(); ++c)
            AddPoints(*scope.copies[c], true, points);
        UvMap(points, *targets[t], view);
        for (std::size_t c = first; c < scope.copies.size(); ++c)
            scope.copies[c]->m_state = kStateCopyDone;
    }
    progress.Report(1.0);
    return MultipleResult::Mapped;
}

}  // namespace orvane
