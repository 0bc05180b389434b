// The finish passes of thread turning: (number of passes, increment)
// entries in order, a selected index and the most entries it takes. Only
// the journalled "CAM.TurnThreadFinishPassesBuilder" changes the entries,
// each call with the builder's tag first: 1 (passes, increment) appends an
// entry (refused with 2 at the limit), 2 (index, passes, increment)
// replaces one, 3 (index) deletes one. Each answers 0, 2 for an index
// outside the entries or missing arguments, or the code a script refuses
// it with.
#pragma once

#include "artisan/ToolListBuilder.hxx"

namespace Velkor {
class PARAM;
}

namespace Velkor::CamBuilder {

class TurnThreadFinishPassesBuilder : public ToolListBuilder {
public:
    // The thread operation's parameter object (null: none).
    PARAM* GetParamObject() const { return m_param; }
    int GetNumberOfEntries() const { return GetNumberOfRows(); }
    // Every entry in two new arrays the caller frees (SM_free); answers the
    // count (0 and null arrays when there is none).
    int GetEntries(int** passes, double** increments) const;
    // Element `index` of the entry arrays; outside them the object model's
    // index error is raised.
    int GetNumberOfPasses(int index) const;
    double GetIncrement(int index) const;
    int GetSelectedTurnThreadFinishPasses() const { return GetSelectedIndex(); }
    void SetSelectedTurnThreadFinishPasses(int index);
    int GetEntryLimit() const { return GetMaximumNumberOfRows(); }

#ifdef TESSARO_STANDIN
    // Stand-in set-up.
    void SetParamObject(PARAM* param) { m_param = param; }
    void AddEntry(int passes, double increment) { AddRow({static_cast<double>(passes), increment}); }
    void SetEntryLimit(int limit) { SetMaximumNumberOfRows(limit); }
#endif

protected:
    using ToolListBuilder::ToolListBuilder;
    friend struct OM::detail::RegistryAccess;
    const char* RecordName() const override { return "TurnThreadFinishPassesBuilder"; }

private:
    PARAM* m_param = nullptr;
};
extern int TurnThreadFinishPassesBuilderClassId;

} // namespace Velkor::CamBuilder
