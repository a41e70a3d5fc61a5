// CObjectList: the sentinel-headed list of the model, its scan cursor and its bookkeeping.
#include "model/object_list.h"

#include "shell/invariant.h"

namespace orvane {
namespace {

// Keeps the model's objects in a doubly linked list that owns them, with a sentinel at the head so
// that linking and unlinking need no special first case. Objects enter at the tail and leave
// through Unlink, which hands ownership back, or DestroyIf, which deletes them. Deletion can also
// be a negative state that is pushed deeper or popped back before a purge destroys the object. The
// free functions at the end forward to the installed list, which must be set first.
CObjectList* g_objectList = nullptr;

bool Matches(const CModelObject& object, int stateFilter, int typeFilter) {
    // A negative stateFilter accepts every state, deleted ones included, so a negative state
    // cannot be selected by itself.
    return (stateFilter < 0 || object.m_state == stateFilter) &&
           (typeFilter == 0 || object.TypeTag() == typeFilter);
}

}  // namespace

CObjectList::CObjectList() = default;

CObjectList::~CObjectList() {
    DestroyIf([](const CModelObject&) { return true; });
}

CModelObject* CObjectList::AppendObject(std::unique_ptr<CModelObject> obj) {
    ORVANE_INVARIANT(obj != nullptr);
    CModelObject* object = obj.release();
    // These resets overwrite whatever the object arrived with; a caller that wants its own mapping
    // or material must set them afterwards, as CopyObject does.
    object->m_state = kStatePicked;
    object->m_mappingKind = 0;
    object->m_materialName = kDefaultMaterial;
    Set(object->m_mappingFrame, Identity());
    LinkAfterTail(object);
    return object;
}

void CObjectList::AppendChain(CModelObject* first) {
    while (first) {
        // Saved first because LinkAfterTail clears m_next. Unlike AppendObject, this leaves the
        // state, mapping and material as they came.
        CModelObject* next = first->m_next;
        LinkAfterTail(first);
        first = next;
    }
}

std::unique_ptr<CModelObject> CObjectList::Unlink(CModelObject* object) {
    ORVANE_INVARIANT(object != nullptr && object != &m_sentinel && object->m_prev);
    // The cursor may stand on the object being removed, so an unfinished scan is dropped and the
    // next NextObject call starts from the head.
    m_scanCursor = nullptr;
    m_scanStepPending = false;
    object->m_prev->m_next = object->m_next;
    if (object->m_next)
        object->m_next->m_prev = object->m_prev;
    if (m_tail == object)
        m_tail = object->m_prev;
    object->m_prev = nullptr;
    object->m_next = nullptr;
    return std::unique_ptr<CModelObject>(object);
}

CModelObject* CObjectList::CopyObject(const CModelObject& src) {
    CModelObject* copy = AppendObject(src.Clone());
    // AppendObject has just reset these three, so they are taken from src again; the state stays
    // kStatePicked whatever src had.
    copy->m_materialName = src.m_materialName;
    copy->m_mappingKind = src.m_mappingKind;
    copy->m_mappingFrame = src.m_mappingFrame;
    return copy;
}

int CObjectList::ForEachObject(const std::function<void(CModelObject&)>& fn, int stateFilter,
                               int typeFilter) {
    // Objects appended by fn lie after the tail as it stands now and are not visited.
    const CModelObject* const end = m_tail;
    int matches = 0;
    for (CModelObject* object = m_sentinel.m_next; object && end != &m_sentinel;) {
        const bool last = object == end;
        // Read before fn runs, so fn may unlink or destroy the object it is given, but it must not
        // remove the one after it.
        CModelObject* const next = object->m_next;
        if (Matches(*object, stateFilter, typeFilter)) {
            ++matches;
            if (fn)
                fn(*object);
        }
        if (last)
            break;
        object = next;
    }
    return matches;
}

CModelObject* CObjectList::NextObject(int stateFilter, int typeFilter) {
    // A null cursor means no scan is running. The end is fixed at the current tail, so objects
    // appended during the scan are not returned.
    if (!m_scanCursor) {
        m_scanCursor = &m_sentinel;
        m_scanEnd = m_tail;
        m_scanStepPending = false;
    } else if (m_scanStepPending) {
        // The cursor stayed before the object handed out last time; step past it now.
        m_scanCursor = m_scanCursor->m_next;
        m_scanStepPending = false;
    }
    while (m_scanCursor != m_scanEnd && m_scanCursor->m_next) {
        CModelObject* const candidate = m_scanCursor->m_next;
        if (Matches(*candidate, stateFilter, typeFilter)) {
            // The cursor waits on the predecessor. With A, B, C where only B fails the filter, the
            // first call returns A with the cursor on the sentinel, the second steps to A, passes
            // B and returns C, and the third reaches the end and returns nullptr.
            m_scanStepPending = true;
            return candidate;
        }
        m_scanCursor = candidate;
    }
    m_scanCursor = nullptr;
    return nullptr;
}

void CObjectList::PushDeleteLevels() {
    for (CModelObject* object = m_sentinel.m_next; object; object = object->m_next)
        if (object->m_state < 0)
            --object->m_state;
}

// Undoes one push: an object one level below kStateDeleted returns to kStateDeleted, and a second
// pop makes it kStatePicked.
void CObjectList::PopDeleteLevels() {
    for (CModelObject* object = m_sentinel.m_next; object; object = object->m_next) {
        if (object->m_state == kStateDeleted)
            object->m_state = kStatePicked;
        else if (object->m_state < kStateDeleted)
            ++object->m_state;
    }
}

void CObjectList::CommitAll() {
    // Shown objects pass whole as false, which keeps their frames unchanged while point sets still
    // commit their points.
    for (CModelObject* object = m_sentinel.m_next; object; object = object->m_next)
        if (object->m_state >= 0)
            object->Commit(object->m_state != kStateShown);
}

void CObjectList::SwapAll() {
    for (CModelObject* object = m_sentinel.m_next; object; object = object->m_next)
        if (object->m_state >= 0)
            object->Swap(object->m_state != kStateShown);
}

void CObjectList::PurgeObjects(int level) {
    // Lower states are deeper deletions, so a level of kStateDeleted - 1 spares objects at
    // kStateDeleted itself.
    DestroyIf([level](const CModelObject& object) { return object.m_state <= level; });
}

void CObjectList::LinkAfterTail(CModelObject* object) {
    // In an empty list m_tail is the sentinel, so the first object needs no separate case.
    object->m_prev = m_tail;
    object->m_next = nullptr;
    m_tail->m_next = object;
    m_tail = object;
}

void CObjectList::DestroyIf(const std::function<bool(const CModelObject&)>& doomed) {
    // A scan left unfinished may stand on an object about to go; the next scan starts anew.
    m_scanCursor = nullptr;
    m_scanStepPending = false;
    // Survivors are relinked as the walk goes: with B doomed in A, B, C, A stays the survivor
    // until C is joined to it.
    CModelObject* survivor = &m_sentinel;
    CModelObject* object = m_sentinel.m_next;
    while (object) {
        CModelObject* const next = object->m_next;
        if (doomed(*object)) {
            delete object;
        } else {
            survivor->m_next = object;
            object->m_prev = survivor;
            survivor = object;
        }
        object = next;
    }
    // If the last objects were deleted, the final survivor still points at one of them until this
    // line; with none left, the tail returns to the sentinel.
    survivor->m_next = nullptr;
    m_tail = survivor;
}

CObjectList& ObjectList() {
    ORVANE_INVARIANT(g_objectList != nullptr && "no object list installed");
    return *g_objectList;
}

void SetCurrentObjectList(CObjectList* list) {
    // Only the pointer changes; the list installed before is not destroyed.
    g_objectList = list;
}

CModelObject* AppendObject(std::unique_ptr<CModelObject> obj) {
    return ObjectList().AppendObject(std::move(obj));
}
CModelObject* CopyObject(const CModelObject& src) {
    return ObjectList().CopyObject(src);
}
int ForEachObject(const std::function<void(CModelObject&)>& fn, int stateFilter, int typeFilter) {
    return ObjectList().ForEachObject(fn, stateFilter, typeFilter);
}
CModelObject* NextObject(int stateFilter, int typeFilter) {
    return ObjectList().NextObject(stateFilter, typeFilter);
}
void PushDeleteLevels() {
    ObjectList().PushDeleteLevels();
}
void PopDeleteLevels() {
    ObjectList().PopDeleteLevels();
}
void CommitAll() {
    ObjectList().CommitAll();
}
void SwapAll() {
    ObjectList().SwapAll();
}
void PurgeObjects(int level) {
    ObjectList().PurgeObjects(level);
}

}  // namespace orvane
