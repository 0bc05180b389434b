// The variable increments of centerline drilling: (number of cuts, increment)
// entries in order and a selected index. Only the journalled
// "CAM.CenterlineDrillVariableIncrementBuilder" changes the entries, each
// call with the builder's tag first: 2 (cuts, increment) appends an entry,
// 3 (index, cuts, increment) replaces one, 4 (index) deletes one. Each
// answers 0, 2 for an index outside the entries or missing arguments, or
// the code a script refuses it with.
#pragma once

#include <vector>

#include "artisan/Builder.hxx"

namespace Velkor {
class PARAM;
}

namespace Velkor::CamBuilder {

class CenterlineDrillVariableIncrementBuilder : public CamBaseBuilder {
public:
    // The parameter object of the operation the increments belong to (null: none).
    PARAM* GetParamObject() const { return m_param; }
    int GetNumberOfVariableIncrementItems() const;
    // Writes at most `room` entries into the caller's arrays; answers the
    // number written.
    int GetVariableIncrementItems(int* cuts, double* increments, int room) const;
    // Entry `index`; false (outputs untouched) outside the entries.
    bool GetVariableIncrementItem(int index, int* cuts, double* increment) const;
    int GetSelectedVariableIncrementItem() const { return m_selected; }
    void SetSelectedVariableIncrementItem(int index);

#ifdef TESSARO_STANDIN
    // What the journalled operations do; false when the index is outside.
    [[nodiscard]] bool AppendEntry(int cuts, double increment);
    [[nodiscard]] bool ReplaceEntry(int index, int cuts, double increment);
    [[nodiscard]] bool DeleteEntry(int index);
#endif

#ifdef TESSARO_STANDIN
    // Stand-in set-up.
    void SetParamObject(PARAM* param) { m_param = param; }
    void AddEntry(int cuts, double increment) { m_entries.push_back({cuts, increment}); }
#endif
    struct Entry {
        int cuts = 0;
        double increment = 0.0;
    };
    const std::vector<Entry>& entries() const { return m_entries; }

protected:
    using CamBaseBuilder::CamBaseBuilder;
    friend struct OM::detail::RegistryAccess;

private:
    bool IsEntry(int index) const { return index >= 0 && index < GetNumberOfVariableIncrementItems(); }
    PARAM* m_param = nullptr;
    std::vector<Entry> m_entries;
    int m_selected = 0;
};
extern int CenterlineDrillVariableIncrementBuilderClassId;

} // namespace Velkor::CamBuilder
