// CObjectList: the model, one doubly linked list of objects behind a sentinel, and its operations.
#pragma once

#include <functional>
#include <memory>

#include "model/model_object.h"

namespace orvane {

class CObjectList {
public:
    CObjectList();
    ~CObjectList();  // destroys every object
    CObjectList(const CObjectList&) = delete;
    CObjectList& operator=(const CObjectList&) = delete;

    CModelObject* First() const { return m_sentinel.m_next; }
    CModelObject* Tail() const { return m_tail; }
    const CModelObject* Sentinel() const { return &m_sentinel; }
    bool Empty() const { return m_tail == &m_sentinel; }

    // Links obj after the tail; state 1, mapping kind 0, material "GOLD.MTL", mapping frame
    // identity. The list takes ownership. Returns obj.
    CModelObject* AppendObject(std::unique_ptr<CModelObject> obj);
    // Links a free chain (first's m_prev empty) after the tail, keeping order and states.
    void AppendChain(CModelObject* first);
    // Takes object out of the list (its neighbours close up) and hands it to the caller with
    // its links cleared. A scan in progress starts anew.
    std::unique_ptr<CModelObject> Unlink(CModelObject* object);
    // Clone of src appended, then given src's material, mapping kind and mapping frame.
    CModelObject* CopyObject(const CModelObject& src);
    // Calls fn on each match from the first object to the tail as it was when the walk began.
    // stateFilter < 0 matches every state; typeFilter 0 matches every type. Returns the count.
    int ForEachObject(const std::function<void(CModelObject&)>& fn, int stateFilter,
                      int typeFilter);
    // The next match after the scan cursor, or nullptr (which finishes the scan).
    CModelObject* NextObject(int stateFilter, int typeFilter);
    void PushDeleteLevels();
    void PopDeleteLevels();
    void CommitAll();
    void SwapAll();
    // Destroys and unlinks every object whose state is at or below level, keeping the order of
    // the rest; the tail becomes the last survivor (or the sentinel). Ends any scan in progress.
    void PurgeObjects(int level);

private:
    void LinkAfterTail(CModelObject* object);
    // Destroys the objects doomed answers true for; the survivors close up in order.
    void DestroyIf(const std::function<bool(const CModelObject&)>& doomed);

    CModelObject m_sentinel;
    CModelObject* m_tail = &m_sentinel;
    CModelObject* m_scanCursor = nullptr;  // nullptr: at the scan end, the next call starts anew
    CModelObject* m_scanEnd = nullptr;
    bool m_scanStepPending = false;  // the cursor stands before the object handed out last
};

inline constexpr const char* kDefaultMaterial = "GOLD.MTL";

// The object list of the running program (installed by the program state object).
CObjectList& ObjectList();
void SetCurrentObjectList(CObjectList* list);

// The list operations the commands and modes call, working on the running program's ObjectList().
CModelObject* AppendObject(std::unique_ptr<CModelObject> obj);
CModelObject* CopyObject(const CModelObject& src);
int ForEachObject(const std::function<void(CModelObject&)>& fn, int stateFilter, int typeFilter);
CModelObject* NextObject(int stateFilter, int typeFilter);
void PushDeleteLevels();
void PopDeleteLevels();
void CommitAll();
void SwapAll();
void PurgeObjects(int level);

}  // namespace orvane
