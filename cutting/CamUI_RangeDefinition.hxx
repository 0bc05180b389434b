// One row of the range list: the range's defining object (a face or a datum
// plane), its depth shown relative to a chosen "Measured From" reference,
// and its own depth per cut, with a triangle at its level in the graphics
// window. The row reports what the user changed through its update type
// (RangeRowUpdate); the list writes the change to the builder.
#pragma once

#include "CamUI_RangeDefinition_SchemaRegistrant.hxx"
#include "frameset/UICOMP.hxx"

namespace Velkor::CamBuilder {
class CutLevel;
class RangeDefinition;
} // namespace Velkor::CamBuilder

namespace Velkor::CamUI {

// The set-up of a selection of the face or datum plane that defines a level
// (a row's range or the top of range 1): one object, faces and datum planes.
void ConfigureLevelSelection(Velkor::UICOMP_selection* selection);

// Where a range's level is shown: the display position of its level point
// and the rectangle round it; false when the builder gives none.
bool AskRangeDisplayPosition(Velkor::CamBuilder::CutLevel* builder, Velkor::CamBuilder::RangeDefinition* range,
                             double display[3], double rectangle[12]);

enum RangeRowUpdate : int { RowNoChange, RowObjectChanged, RowDepthChanged, RowDepthPerCutChanged, RowFocused };

class RangeDefinition : public Velkor::UICOMP {
    CAMUI_CLASS(RangeDefinition)
public:
    // A row of a range, or the list's seed row (null).
    void InitCreate(Velkor::CamBuilder::RangeDefinition* range);

    virtual void RefreshFromBuilder();
    virtual void HighlightSelection(bool on);
    virtual void EnterRangeDepth(double depth);
    virtual void EnterDepthPerCut(double depthPerCut);
    virtual Velkor::OM::tag_t AskSelectedObject();
    virtual double AskRangeDepth();
    virtual double AskDepthPerCut();
    virtual int AskMeasuredFrom();
    virtual void SetMeasuredFrom(int reference);
    virtual void SetDepthPerCutSensitivity(bool sensitive);
    virtual void ShowPlaneHandle(bool show, bool highlight);
    // A new text of at most 132 characters; the caller frees it (SM_free).
    virtual char* AskRangeLabel();
    virtual void FocusSelection();
    virtual Velkor::UICOMP_selection* AskRangeSelection();
    virtual bool ValidateSelection();

    Velkor::OM::UpdateResult update() override;
    void on_hijack() override;
    void focus(bool gained) override;
    void set_default_configuration() override;

    Velkor::CamBuilder::RangeDefinition* AskRange() const { return m_rangeBuilder; }
    // The row shows another range (null: none); the list refreshes it.
    void SetRange(Velkor::CamBuilder::RangeDefinition* range) { set_m_rangeBuilder(range); }
    int GetUpdateType() const { return m_updateType; }
    void ResetUpdateType() { set_m_updateType(RowNoChange); }
    Velkor::UICOMP_double* GetDepthComp() const { return m_rangeDepth; }
    Velkor::UICOMP_double* GetDepthPerCutComp() const { return m_depthPerCut; }
    Velkor::UICOMP_enum* GetMeasuredFromComp() const { return m_measuredFrom; }
    RangePlaneHandle* GetTriangle() const { return m_triangleHandle; }

private:
    Velkor::CamBuilder::CutLevel* Builder() const;
    void ShowRangeValues();
    void ShowLabel();
    void SelectRangeObject();
    double DepthFromTop(double shown) const;
    void ReportChanged(int updateType);
};

} // namespace Velkor::CamUI
