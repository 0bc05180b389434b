// The builder of the tool-path editor's range selection: the events of the
// tool path of a root container that a selection method picked, with the
// start and end events the method was given.
#pragma once

#include <vector>

#include "artisan/Builder.hxx"

struct RING_list_s;

namespace Velkor {
class PATH_entity;
class PATH_event;
} // namespace Velkor

namespace Velkor::CamBuilder {

class ISubopRootContainer;

class TpeRangeSelectionBuilder : public CamBuilder {
public:
    // 0 "Single", 1 "Range", 2 "Between Rapids", 3 "Cut Level".
    void SetSelectionMethod(int method);
    int GetSelectionMethod();
    void SetStartEventCount(int count);
#ifdef TESSARO_STANDIN
    int GetStartEventCount();
#endif
    // Start event `index` from 0; null beyond the count.
    void SetStartEvent(int index, PATH_event* event);
    PATH_event* GetStartEvent(int index);
    void SetEndEvent(PATH_event* event);
    PATH_event* GetEndEvent();
    // The events of a range, in path order, as a new ring list the caller
    // frees: those between the rapid motions around `event` (the rapids left
    // out), those of the cut level of `event` (the run of events the tool
    // makes at its height), those from `start` to `end`. Empty for an event
    // that is not on the path.
    RING_list_s* SelectRangeBetweenRapids(PATH_event* event);
    RING_list_s* SelectRangeCutLevel(PATH_event* event);
    RING_list_s* SelectRangeFromTo(PATH_event* start, PATH_event* end);
    // The selection: emptied, its size, its events, events added (each
    // once), and whether it holds one. The editor hands out its selected
    // events as the sub-operations that hold them (Cam::ISubop*, one entry an
    // event, null for an event outside every sub-operation), in a new ring
    // list the caller frees.
    void EmptySelection();
    int GetSelectedEventCount();
    RING_list_s* GetSelectedEvents();
    void AddToSelection(RING_list_s* events);
    bool IsEventSelected(PATH_event* event);
    // The root container whose tool path the selection picks on.
    ISubopRootContainer* GetRootContainer();

#ifdef TESSARO_STANDIN
    // Stand-in set-up and state.
    void SetRootContainer(ISubopRootContainer* container) { m_container = container; }
    ISubopRootContainer* root_container() const { return m_container; }
#endif
    const std::vector<PATH_event*>& selected() const { return m_selected; }
#ifdef TESSARO_STANDIN
    const std::vector<PATH_event*>& start_events() const { return m_starts; }
#endif

protected:
    using CamBuilder::CamBuilder;
    friend struct OM::detail::RegistryAccess;

private:
    PATH_entity* Path() const;
    // The events from place `from` to place `to` of the path.
    RING_list_s* Run(int from, int to) const;

    ISubopRootContainer* m_container = nullptr;
    int m_method = 0;
    std::vector<PATH_event*> m_starts;
    PATH_event* m_end = nullptr;
    std::vector<PATH_event*> m_selected;
};

struct TpeRangeSelectionBuilderFactory {
    static TpeRangeSelectionBuilder* Create(ISubopRootContainer* container);
};

} // namespace Velkor::CamBuilder
