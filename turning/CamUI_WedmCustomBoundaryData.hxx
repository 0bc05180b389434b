// The "Control Points" of one wire-EDM custom boundary: the retract, thread
// hole, lead-in and lead-out points, the tab points (not for cut type 2) and
// the in-path events. The host makes it by class name and hands it the
// boundary's builder; on apply incomplete tabs and events leave the
// boundary, and points their methods do not use are cleared (the panel is
// then built again on what the boundary holds).
#pragma once

namespace Velkor::CamBuilder {
class WedmCustomBoundaryDataBuilder;
}

#include "CamUI_WedmCustomBoundaryData_SchemaRegistrant.hxx"
#include "frameset/UICOMP.hxx"

namespace Velkor::CamUI {

class WedmCustomBoundaryData : public Velkor::UICOMP {
    CAMUI_CLASS(WedmCustomBoundaryData)
public:
    // Hides the points the cut type does not use.
    virtual void UpdateVisibility();

    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;
    int on_apply() override;

    Velkor::CamBuilder::WedmCustomBoundaryDataBuilder* GetBoundaryBuilder() const { return m_builder; }
    Velkor::PARAM* GetParamObject() const { return m_paramObject; }
    TabPointList* GetTabPointList() const { return m_tabPointList; }
    InPathEventList* GetInPathEventList() const { return m_inPathEventList; }
    WedmPointDefinition* GetRetractPoint() const { return m_retractPoint; }
    WedmPointDefinition* GetThreadHolePoint() const { return m_threadHolePoint; }
    WedmPointDefinition* GetLeadInPoint() const { return m_leadInPoint; }
    WedmPointDefinition* GetLeadOutPoint() const { return m_leadOutPoint; }

private:
    int CutType() const;
    // Each true when it took an entry out or cleared a point.
    bool CleanUpTabPoints();
    bool CleanUpInPathEvents();
};

} // namespace Velkor::CamUI
