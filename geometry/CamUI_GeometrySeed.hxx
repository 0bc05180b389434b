// One row of a geometry collection: a selection on the row builder's
// selection list, and the texts of the row's columns. A subclass gives the
// column labels and values and may react to the selection itself.
#pragma once

#include <vector>

#include "CamUI_GeometrySeed_SchemaRegistrant.hxx"
#include "frameset/UICOMP.hxx"
#include "kernos/UString.hxx"

namespace Velkor::CamBuilder {
class GeometrySeed;
}

namespace Velkor::CamUI {

class GeometrySelection;

class CAMUI_EXPORT GeometrySeed : public Velkor::UICOMP {
    CAMUI_CLASS(GeometrySeed)
public:
    virtual bool IsEmptySelection();
    virtual int GetNumberOfItems();
    virtual int GetNumberOfColumns();
    // Appends one label a column.
    virtual void GetColumnLabels(std::vector<Velkor::UString>& labels);
    // The text of one cell; `row` is the row builder's place in its collection's list.
    virtual Velkor::UString GetColumnValue(int row, int column);
    virtual bool IsSingleSelect();
    virtual void GetSelectedEntities(std::vector<Velkor::OM::tag_t>& entities);

    Velkor::OM::UpdateResult update() override;
    void focus(bool on) override;
    bool okay() override;

    GeometrySelection* GetSelection() const { return m_selection; }
    // The row builder, or null.
    Velkor::CamBuilder::GeometrySeed* GetSeedBuilder() const;

protected:
    virtual void OnSelectionChanged(Velkor::OM::UpdateResult& result);

private:
    void ImplementOnSelectionChanged(Velkor::OM::UpdateResult& result);
    void SetSelection(GeometrySelection* selection);
    void implement_focus(bool on);
};

} // namespace Velkor::CamUI
