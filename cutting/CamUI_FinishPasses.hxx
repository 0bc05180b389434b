// "##01Finish Passes": the toggle "Add Finish Passes", the number of passes
// and the finish stepover, on the cut parameters' finish-passes builder. The
// toggle is not bound: it shows whether the builder holds any pass.
#pragma once

#include "CamUI_FinishPasses_SchemaRegistrant.hxx"
#include "framework/CamUI_CamCiBaseComp.hxx"

namespace Velkor::CamUI {

class FinishPasses : public CamCiBaseComp {
    CAMUI_CLASS(FinishPasses)
public:
    // The dialogs create the panel only on a builder; a null one is refused.
    void InitCreate(Velkor::CamBuilder::FinishPassesBuilder* builder, int unused, int alsoUnused);

    // The count and the stepover show while the toggle is on.
    virtual void SetCompSensitivity();

    Velkor::OM::UpdateResult update() override;
    void on_hijack() override;

    Velkor::UICOMP_group* GetGroup() const { return m_groupFinishPasses; }
    Velkor::UICOMP_toggle* GetAddFinishPasses() const { return m_addFinishPasses; }
    Velkor::UICOMP_integer* GetNumberOfPasses() const { return m_numberOfFinishPasses; }
    InheritableToolDep* GetFinishStepover() const { return m_finishStepover; }

private:
    Velkor::CamBuilder::FinishPassesBuilder* Builder() const;
    void SetPassCount(int passes);
};

} // namespace Velkor::CamUI
