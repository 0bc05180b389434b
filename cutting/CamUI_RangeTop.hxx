// "Top of Range 1" of the Cut Levels dialog: where the first range starts,
// an object selected in the graphics window (a face or a datum plane) or a
// ZC. It draws a triangle at the top level, carries the range handle while
// the top is the builder's current element, and tells the dialog what
// changed through its update type (RangeTopUpdate).
#pragma once

#include "CamUI_RangeTop_SchemaRegistrant.hxx"
#include "frameset/UICOMP.hxx"

namespace Velkor::CamUI {

enum RangeTopUpdate : int { TopNoChange, TopChanged, TopObjectSelected, TopMadeCurrent };

class RangeTop : public Velkor::UICOMP {
    CAMUI_CLASS(RangeTop)
public:
    void InitCreate(Velkor::CamBuilder::CutLevel* builder);

    // A value of the handle as the top's ZC: true when it changed the top.
    virtual bool ApplyHandleDepth(double value);
    virtual void RefreshDisplay();
    virtual void ShowPlaneHandle(bool show, bool highlight);
    virtual void MakeTopCurrent(bool current);
    virtual void ShowRangeHandle(bool show);

    Velkor::OM::UpdateResult update() override;
    void on_hijack() override;
    void focus(bool gained) override;
    void focus_notify(Velkor::OM::Object* child, bool gained) override;
    void set_default_configuration() override;

    int GetUpdateType() const { return m_updateType; }
    // The dialog's reset of the update type (logged for undo).
    void ResetUpdateType() { set_m_updateType(TopNoChange); }
    Velkor::UICOMP_selection* GetSelectionComp() const { return m_topSelection; }
    Velkor::UICOMP_double* GetZcComp() const { return m_topZc; }
    RangeHandle* GetRangeHandle() const { return m_rangeHandle; }
    RangePlaneHandle* GetTriangle() const { return m_triangleHandle; }

private:
    Velkor::CamBuilder::CutLevel* Builder() const;
    void SelectTopObject();
    Velkor::OM::UpdateResult SelectionChanged();
};

} // namespace Velkor::CamUI
