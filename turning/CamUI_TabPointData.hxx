// One tab point row of the wire-EDM "Tab Points" list: its method (start
// and end point, or one point and a width), its points and its thread
// point, bound to a tab point builder, with a graphics label at each point.
#pragma once

#include "CamUI_TabPointData_SchemaRegistrant.hxx"
#include "framework/CamUI_CamListItem.hxx"

namespace Velkor::CamUI {

class TabPointData : public CamListItem {
    CAMUI_CLASS(TabPointData)
public:
    // The tab methods and thread methods, by choice.
    static constexpr int StartAndEndPoint = 0;
    static constexpr int PointAndTabWidth = 1;
    static constexpr int UserDefinedThread = 1;

    // Keeps the builder and whether the row is a seed (which takes no values
    // from its builder), then init on the builder and post_init.
    void InitCreate(Velkor::CamBuilder::TabPointDataBuilder* builder, bool seed);

    void ClearParentBuilders() override;
    virtual int GetTabMethod();
    virtual double GetTabWidth();
    // The end point for method 0, the width for method 1; the thread point
    // while the thread method is "User Defined".
    virtual void UpdateVisibility();
    // "<name> - Start", "End", "Thread" on the labels and titles of the
    // point fields that hold a point.
    virtual void SetLabels(const char* name);
    virtual void ShowLabels(bool show);
    virtual void DeleteLabels();

    void set_default_configuration() override;
    Velkor::OM::UpdateResult update() override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;

    Velkor::CamBuilder::TabPointDataBuilder* GetTabPointBuilder() const { return m_builder; }
    bool IsSeed() const { return m_seed; }
    Velkor::UICOMP_enum* GetTabMethodComp() const { return m_tabMethod; }
    Velkor::UICOMP_point* GetStartPointComp() const { return m_startPoint; }
    Velkor::UICOMP_point* GetEndPointComp() const { return m_endPoint; }
    Velkor::UICOMP_double* GetTabWidthComp() const { return m_tabWidth; }
    Velkor::UICOMP_enum* GetTabThreadMethodComp() const { return m_tabThreadMethod; }
    Velkor::UICOMP_point* GetTabThreadPointComp() const { return m_tabThreadPoint; }
    DisplayLabel* GetStartPointLabel() const { return m_startPointlabel; }
    DisplayLabel* GetEndPointLabel() const { return m_endPointlabel; }
    DisplayLabel* GetThreadPointLabel() const { return m_threadPointlabel; }
};

} // namespace Velkor::CamUI
