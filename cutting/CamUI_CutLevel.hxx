// The "Cut Levels" dialog of the cavity, plunge and Z-level milling
// operations, opened by class name on the operation's cut-level builder. It
// shows the range type, the cut-level type and the common depth per cut,
// the top of range 1, the range list and the distance cut below the last
// range, keeps them, the level handles and the drawn levels in step with the
// builder after every change, and lets the user move where the levels are
// drawn with a manipulator.
#pragma once

#include "CamUI_CutLevel_SchemaRegistrant.hxx"
#include "framework/CamUI_IPreview.hxx"
#include "frameset/UICOMP.hxx"

namespace Velkor::CamBuilder {
class CutLevel;
}

namespace Velkor::CamUI {

// The range types: choice index = the builder's range type.
enum CutLevelRangeType : int { RangeTypeAutomatic, RangeTypeUserDefined, RangeTypeSingle };
// The cut-level types ("cut_level_type").
enum CutLevelType : int { CutLevelsConstant, CutLevelsOptimized, CutLevelsOnlyAtRangeBottom };

class CutLevel : public Velkor::UICOMP, public IPreview {
    CAMUI_CLASS(CutLevel)
public:
    virtual void UpdateSensitivity();
    virtual void CreateManipulator();
    virtual void SetDisplayOrigin(const double* point);
    virtual void UpdateManipulatorOrigin();
    virtual void RefreshDisplay();
    virtual void SetCutLevelBuilder(Velkor::CamBuilder::CutLevel* builder);
    virtual void UpdateTopOffVisibility();
    virtual void UpdateDepthPerCutVisibility();
    virtual void DisplayCutLevels();

    Velkor::OM::UpdateResult update() override;
    void on_hijack() override;
    int on_apply() override;
    void dialog_post_constructor(DLG_cb_data_s* shown) override;
    const char* ask_help_context() override;
    void set_default_configuration() override;
    void DisplayPreview() override;
    void DeletePreview() override;
    // The widget the dialog opens with the focus in: the range list's.
    Velkor::UICOMP* ask_default_focus();

    Velkor::UICOMP_enum* GetRangeTypeComp() const { return m_rangeType; }
    Velkor::UICOMP_enum* GetCutLevelTypeComp() const { return m_cutLevelType; }
    Stepover* GetDepthPerCut() const { return m_depthPerCut; }
    Velkor::UICOMP_toggle* GetTopOffComp() const { return m_topOffCriticalDepths; }
    RangeTop* GetRangeTop() const { return m_rangeTop; }
    RangeList* GetRangeList() const { return m_rangeList; }
    Velkor::UICOMP_group* GetBottomGroup() const { return m_bottomGroup; }
    InheritableToolDep* GetDistanceBelow() const { return m_distanceBelow; }
    Velkor::UICOMP_button* GetInfoButton() const { return m_info; }
    PreviewBlock* GetPreviewBlock() const { return m_camPreviewBlock; }
    CutLevelManip* GetManipulator() const { return m_manipulator; }

private:
    Velkor::CamBuilder::CutLevel* Builder() const;
    const char* DialogTitle() const;
    void RangeTypeChanged();
    void TopBlockChanged();
    void RangeListChanged();
    void CommonDepthPerCutChanged();
    void ListCutLevels();
    bool RefuseNegativeDistanceBelow();
    void ShowPreview();

    // The last distance below the last range the dialog accepted: a refused
    // negative one is replaced by it.
    double m_acceptedDistanceBelow = 0.0;
};

} // namespace Velkor::CamUI
