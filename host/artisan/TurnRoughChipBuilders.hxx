// The chip control, relief cuts and relief plunge of rough turning. The
// relief-cut builder holds what its bound widgets write ("mode" 0 none, 1 number of cuts, 2 cut
// depth, 3 number and depth; "number", "depth", "depthunit", "distance",
// "distanceunit"). The chip control holds "type" and "first_plunge_only"
// and hands out its increment and distance builders. The variable increments
// are (number of passes, increment) entries that only the journalled
// "CAM.TurnRoughVariableIncrementBuilder" changes, each call with the
// builder's tag first: 1 (index, passes, increment) inserts an entry, 2 (the
// same) replaces one, 3 (index) deletes one, 4 (index) moves one up.
#pragma once

#include "artisan/BuilderParts.hxx"
#include "artisan/ToolListBuilder.hxx"

namespace Velkor {
class PARAM;
}

namespace Velkor::CamBuilder {

class InheritableDoubleBuilder;

class ReliefCutBuilder : public CamBuilder {
public:
    int GetMode() const;
    int GetNumber() const;
    double GetDepth() const;
#ifdef TESSARO_STANDIN
    int GetDepthUnit() const;
#endif
    double GetDistance() const;
#ifdef TESSARO_STANDIN
    int GetDistanceUnit() const;
#endif

protected:
    using CamBuilder::CamBuilder;
    friend struct OM::detail::RegistryAccess;
};
extern int ReliefCutBuilderClassId;

// The relief plunge of rough turning: "type" (0 none, 1 distance to wall),
// "distance" and "unit" (0 part unit, 1 percent), as bound widgets write them.
class ReliefPlungeBuilder : public CamBuilder {
public:
    int GetType() const;
    double GetDistance() const;
    int GetUnit() const;

protected:
    using CamBuilder::CamBuilder;
    friend struct OM::detail::RegistryAccess;
};

// The entries are rows of two values: the passes (a whole number) and the
// increment. Insertions beyond the limit are refused (code 2).
class TurnRoughVariableIncrementBuilder : public ToolListBuilder {
public:
    int GetNumberOfEntries() const { return GetNumberOfRows(); }
    // Writes every entry into the caller's arrays, each of at least
    // GetNumberOfEntries() elements.
    void GetEntries(int* passes, double* increments) const;
    int GetSelectedItem() const { return GetSelectedIndex(); }
    void SetSelectedItem(int index);
    int GetEntryLimit() const { return GetMaximumNumberOfRows(); }

#ifdef TESSARO_STANDIN
    // Stand-in set-up.
    void AddEntry(int passes, double increment) { AddRow({static_cast<double>(passes), increment}); }
    void SetEntryLimit(int limit) { SetMaximumNumberOfRows(limit); }
    // Stand-in: drops every entry, as another dialog may.
    void ClearEntries();
#endif

protected:
    using ToolListBuilder::ToolListBuilder;
    friend struct OM::detail::RegistryAccess;
    const char* RecordName() const override { return "TurnRoughVariableIncrementBuilder"; }
};
extern int TurnRoughVariableIncrementBuilderClassId;

// "type": 0 none, 1 constant break, 2 variable break, 3 constant clear, 4
// variable clear; "first_plunge_only". Its builders are made on first use
// and deleted with it.
class ChipControl : public CamBuilder {
public:
    int GetType() const;
#ifdef TESSARO_STANDIN
    bool GetFirstPlungeOnly() const;
#endif
    InheritableDoubleBuilder* GetChipctrlConstIncrementBuilder();
    TurnRoughVariableIncrementBuilder* GetVariableIncrementBuilder();
    InheritableDoubleBuilder* GetDistanceBuilder();
    PARAM* GetParamObject() const { return m_param; }

#ifdef TESSARO_STANDIN
    void SetUp(PARAM* param) { m_param = param; }
#endif
    void cascade_destroy() override;

protected:
    using CamBuilder::CamBuilder;
    friend struct OM::detail::RegistryAccess;

private:
    InheritableDoubleBuilder* Value(int part);
    PARAM* m_param = nullptr;
    BuilderParts m_parts;
};

} // namespace Velkor::CamBuilder
