// The "Cut Levels" dialog of blade roughing and blade finishing: how the
// levels between hub and shroud are measured, their depth (constant or by
// scallop height), an optional number of cuts and, interpolated, a start
// and end percentage. It computes the span of the blade (or splitter)
// between hub and shroud once and draws the levels as a preview.
#pragma once

#include "CamUI_BladeCutLevels_SchemaRegistrant.hxx"
#include "framework/CamUI_CamCiBaseComp.hxx"
#include "framework/CamUI_IPreview.hxx"

namespace Velkor::CamBuilder {
class BladeCutLevels;
}

namespace Velkor::CamUI {

class BladeCutLevels : public CamCiBaseComp, public IPreview {
    CAMUI_CLASS(BladeCutLevels)
public:
    enum DepthMode : int { FromHub = 0, FromShroud = 1, AlongToolAxis = 2, Interpolated = 3 };
    enum DepthPerCut : int { Constant = 0, Scallop = 1 };
    enum RangeDepth : int { AutomaticRange = 0, SpecifiedRange = 1 };

    // Widget visibility from the builder's depth mode, depth per cut and range depth.
    virtual void UpdateVisibility();
    // The span of the blade between hub and shroud; the status tells whether it was found.
    virtual void ComputeCutLevelGeometry();
    virtual void GetCutLevelGeometry(double* range, double top[3], double bottom[3], double normal[3]);
    virtual void DisplayCutLevels();

    Velkor::OM::UpdateResult update() override;
    int on_apply() override;
    void on_cancel() override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;
    const char* ask_memory_token() override;

    void DisplayPreview() override;
    void StaticPreview() override;
    void DeletePreview() override;

    Velkor::CamBuilder::BladeCutLevels* LevelsBuilder() const;
    Velkor::UICOMP_enum* GetDepthMode() const { return m_depthMode; }
    Velkor::UICOMP_enum* GetDepthPerCut() const { return m_depthPerCut; }
    InheritableToolDep* GetDistance() const { return m_distance; }
    InheritableDouble* GetScallopDistance() const { return m_scallopDistance; }
    Velkor::UICOMP_enum* GetRangeDepth() const { return m_rangeDepth; }
    Velkor::UICOMP_integer* GetNumberOfCuts() const { return m_numberOfCuts; }
    Velkor::UICOMP_double* GetStartPercent() const { return m_startPercent; }
    Velkor::UICOMP_double* GetEndPercent() const { return m_endPercent; }
    PreviewBlock* GetPreviewBlock() const { return m_camPreviewBlock; }
    bool IsCutLevelGeometryComputed() const { return m_cutLevelStatus; }

private:
    // The depth per cut and span the levels are drawn with; false when a
    // message stopped the display.
    bool LevelDepth(int cuts, double* depth);
    void DrawLevels(const double top[3], const double bottom[3], const double normal[3], double depth);
};

} // namespace Velkor::CamUI
