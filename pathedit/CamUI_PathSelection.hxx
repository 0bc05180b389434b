// The graphics selection with which the user picks segments of a displayed
// tool path: the picked events, held as index lists of a path display, and
// the sub-operations that own them. An optional filter of the root container
// decides which sub-operations' events may be picked.
#pragma once

#include <vector>

#include "CamUI_PathSelection_SchemaRegistrant.hxx"
#include "blocks/Selection.hxx"
#include "pathedit/CamUI_ISubopSelection.hxx"

struct CARR_ptrarray_s;

namespace Velkor::CamBuilder {
class ISubopRootContainer;
class ISubopSelectionFilter;
} // namespace Velkor::CamBuilder

namespace Velkor::CamUI {

class PathSelection : public Velkor::UICOMP_selection, public ISubopSelection {
    CAMUI_CLASS(PathSelection)
public:
    void InitCreate(Velkor::CamBuilder::ISubopRootContainer* owner, Velkor::PATH_entity* path, bool many, bool confirm);
    void InitCreate(Velkor::CamBuilder::ISubopRootContainer* owner, Velkor::PATH_entity* path,
                    Velkor::CamBuilder::ISubopSelectionFilter* filter, bool many, bool confirm);

    // ISubopSelection
    void GetSelectedObjects(Velkor::Cam::SubopList* list) override;
    void AppendObjects(Velkor::Cam::SubopList* list) override;
    void RefreshSelection() override;
    void EmptySelection() override;

    // The selected events in path order, in a new array the caller frees
    // with SM_free; null and 0 without any.
    virtual void GetSelectedEvents(Velkor::PATH_event*** events, int* count);
    // Starts again on `path`, with nothing selected.
    virtual void ResetSelection(Velkor::PATH_entity* path);
    // Puts what the path display holds into the host selection and draws it.
    virtual void UpdateSelection();
    virtual void AppendToSelection(Velkor::PATH_event* first, Velkor::PATH_event* last);
    virtual void EmptyPreselection();
    // Frees what a pick attached to a selected object.
    virtual void DeleteSelObjAppData(Velkor::SEL_object_s* object);
    // The events the filter accepts of the objects of `list`, as a new
    // pointer array the caller frees; null for an empty list.
    virtual CARR_ptrarray_s* BuildSelectedEventsArray(std::vector<Velkor::SEL_object_s>& list);
    virtual Velkor::PATH_event* AskFirstPathIndexEvent(Velkor::PTHDSP* index);
    // The event after `event` among the index lists from `index` on.
    virtual Velkor::PATH_event* AskNextPathIndexEvent(Velkor::PTHDSP* index, Velkor::PATH_event* event);
    virtual Velkor::PTHDSP* GetLastPathIndex(Velkor::PTHDSP* index);

    void SetAppendMode(bool append) { set_m_appendMode(append); }
    bool IsAppendMode() const { return m_appendMode; }
    Velkor::PATH_entity* GetToolPath() const { return m_toolPath; }
    PathDisplay* GetPathDisplay() const { return m_selectHeadIndex; }

    void filter(Velkor::OM::tag_t tag, bool* accept) override;
    void gesture(int reason) override;
    const char* ask_icon() override;
    void set_visibility(bool visible) override;

protected:
    void implement_filter(Velkor::OM::tag_t tag, bool* accept);

private:
    Velkor::CamBuilder::ISubopRootContainer* Owner() const;
    bool Accepts(Velkor::PATH_event* event) const;
    void AddPicked(Velkor::PATH_event* const* events, int count);
    void RemovePicked(Velkor::PATH_event* const* events, int count);
    void PickOne();
    void UnpickOne();
    void PickSeveral();
    void UnpickSeveral();
    void Preselect();
    void SaveSelectedEvents();
    void RestoreSavedEvents();
    void ReleaseSavedEvents();
    void NotifyChanged();
};

} // namespace Velkor::CamUI
