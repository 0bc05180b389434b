// The builders of a stepover: the method and plain values as named
// properties ("stepover_type", "angular", "apply_on", ...), an inheritable
// builder per value field, and the two lists that some methods take: rows of
// passes at a distance, and one stock per pass. The stepover builder makes
// its sub-builders when first asked and deletes them with itself.
#pragma once

#include <map>
#include <vector>

#include "artisan/Builder.hxx"

namespace Velkor::CamBuilder {

class InheritableDoubleBuilder;
class InheritableToolDepBuilder;

// Rows of (passes, distance, units); units 1 is percent of the tool, 0 a
// length. Changed only through "CAM.MultipleStepoverBuilder".
class MultipleStepoverBuilder : public JAX_BUILDER {
public:
    int GetNumberOfItems() const { return static_cast<int>(m_rows.size()); }
    // Reads outside the rows raise the object model's index error.
    int GetNumberOfPasses(int index) const { return Row(index).passes; }
    double GetDistance(int index) const { return Row(index).distance; }
    int GetUnits(int index) const { return Row(index).units; }
    int GetSelectedItem() const { return m_selected; }
    void SetSelectedItem(int index);
    int GetMaximumNumberOfItems() const { return m_limit; }
    // Whether a distance may be in percent of the tool (the list shows units).
    bool GetToolDependentDistance() const { return m_toolDependent; }
    bool IsInheritable() const { return m_inheritable; }

    // What the journalled operations do; false when the index is outside.
    [[nodiscard]] bool Insert(int index, int passes, double distance, int units);
    [[nodiscard]] bool Replace(int index, int passes, double distance, int units);
    [[nodiscard]] bool Delete(int index);
#ifdef TESSARO_STANDIN
    [[nodiscard]] bool MoveUp(int index);
    [[nodiscard]] bool MoveDown(int index);
#endif

#ifdef TESSARO_STANDIN
    // Stand-in set-up.
    void AddRow(int passes, double distance, int units) { m_rows.push_back({passes, distance, units}); }
    void SetMaximumNumberOfItems(int limit) { m_limit = limit; }
    void SetToolDependentDistance(bool toolDependent) { m_toolDependent = toolDependent; }
    void SetInheritable(bool inheritable) { m_inheritable = inheritable; }
    // Every later call of the journalled operation `number` answers `code`
    // and changes nothing (0: carried out again).
    void RefuseOperation(int number, int code) { m_refusals[number] = code; }
    int Refusal(int number) const;
#endif

protected:
    using JAX_BUILDER::JAX_BUILDER;
    friend struct OM::detail::RegistryAccess;

private:
    struct Entry {
        int passes;
        double distance;
        int units;
    };
    const Entry& Row(int index) const;

    std::vector<Entry> m_rows;
    int m_selected = -1;
    int m_limit = 10;
    bool m_toolDependent = true;
    bool m_inheritable = false;
    std::map<int, int> m_refusals;
};

// The stock left after each pass; the user edits stocks, adds no passes.
class StockPerPassBuilder : public JAX_BUILDER {
public:
    int GetNumberOfPasses() const { return static_cast<int>(m_stocks.size()); }
    double GetStock(int pass) const;
#ifdef TESSARO_STANDIN
    // What "CAM.StockPerPassBuilder" operation 1 does; false outside the passes.
    [[nodiscard]] bool SetStock(int pass, double stock);
#endif
    int GetMaximumNumberOfPasses() const { return m_limit; }

#ifdef TESSARO_STANDIN
    void AddStock(double stock) { m_stocks.push_back(stock); }
    void SetMaximumNumberOfPasses(int limit) { m_limit = limit; }
    // Every later call of operation 1 answers `code` and changes nothing (0: carried out again).
    void RefuseStock(int code) { m_refusal = code; }
    int Refusal() const { return m_refusal; }
#endif

protected:
    using JAX_BUILDER::JAX_BUILDER;
    friend struct OM::detail::RegistryAccess;

private:
    std::vector<double> m_stocks;
    int m_limit = 10;
    int m_refusal = 0;
};

class StepoverBuilder : public JAX_BUILDER {
public:
    InheritableToolDepBuilder* GetDistanceBuilder();
    InheritableDoubleBuilder* GetInheritableDistance() { return Double(InheritableDistance); }
    InheritableToolDepBuilder* GetDistanceMaximumBuilder();
    InheritableToolDepBuilder* GetDistanceMinimumBuilder();
    InheritableDoubleBuilder* GetScallopBuilder() { return Double(Scallop); }
    InheritableToolDepBuilder* GetToolDependentScallop();
    InheritableToolDepBuilder* GetVerticalLimitBuilder();
    InheritableToolDepBuilder* GetHorizontalLimitBuilder();
    InheritableDoubleBuilder* GetPercentToolFlatBuilder() { return Double(PercentToolFlat); }
    InheritableToolDepBuilder* GetMaximumBuilder();
    InheritableToolDepBuilder* GetMaximumVariableBuilder();
    InheritableToolDepBuilder* GetMinimumVariableBuilder();
    InheritableToolDepBuilder* GetMaxVariableOnlyBuilder();
    InheritableDoubleBuilder* GetWireBuilder() { return Double(Wire); }
    InheritableToolDepBuilder* GetMaximumAverageBuilder();
    InheritableToolDepBuilder* GetMinimumAverageBuilder();
    InheritableToolDepBuilder* GetMaxAverageOnlyBuilder();
    InheritableDoubleBuilder* GetPercentOfRemainingBuilder() { return Double(PercentOfRemaining); }
    InheritableDoubleBuilder* GetMaxPercentOfRemainingBuilder() { return Double(MaxPercentOfRemaining); }
    InheritableDoubleBuilder* GetMinPercentOfRemainingBuilder() { return Double(MinPercentOfRemaining); }
    InheritableDoubleBuilder* GetPercentThreadLength() { return Double(PercentThreadLength); }
    InheritableDoubleBuilder* GetPercentFluteLength() { return Double(PercentFluteLength); }
    MultipleStepoverBuilder* GetMultipleBuilder();
    StockPerPassBuilder* GetStockPerPassBuilder();

    // The method chosen (the property "stepover_type"; 0 while unset).
    int GetStepoverType() const;
    // Where the stepover applies, "apply_on" (0 on plane, 1 on part;
    // artisan/SurfaceContourCut.cxx); journalled "CAM.StepoverBuilder"
    // operation 4 (builder's tag, option) writes it.
    static constexpr int SetAppliedOptionOperation = 4;
    int GetAppliedOption() const;
    void SetAppliedOption(int option);

    void cascade_destroy() override;

protected:
    using JAX_BUILDER::JAX_BUILDER;
    friend struct OM::detail::RegistryAccess;

private:
    enum Role {
        Distance, InheritableDistance, DistanceMaximum, DistanceMinimum, Scallop, ToolDependentScallop,
        VerticalLimit, HorizontalLimit, PercentToolFlat, Maximum, MaximumVariable, MinimumVariable,
        MaxVariableOnly, Wire, MaximumAverage, MinimumAverage, MaxAverageOnly, PercentOfRemaining,
        MaxPercentOfRemaining, MinPercentOfRemaining, PercentThreadLength, PercentFluteLength, Multiple, StockPerPass
    };
    InheritableToolDepBuilder* ToolDep(Role role);
    InheritableDoubleBuilder* Double(Role role);
    OM::Object* Part(Role role, const char* className);

    std::map<int, OM::Object*> m_parts;
};

} // namespace Velkor::CamBuilder
