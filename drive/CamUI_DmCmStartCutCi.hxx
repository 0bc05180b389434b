// Where the contour-profile cut starts: "Start Point Option" (a reference
// point the user selects, or automatic), "Extend" (none, a distance, or a
// percent of the tool diameter, with its value) and "Tool Axis" (automatic,
// or guided by "Specify Vector"). Shown while contour profile is the
// operation's drive method.
#pragma once

#include "CamUI_DmCmStartCutCi_SchemaRegistrant.hxx"
#include "drive/CamUI_ContourProfile.hxx"
#include "drive/CamUI_SCDriveMethodCi.hxx"

namespace Velkor::CamUI {

class DmCmStartCutCi : public SCDriveMethodCi {
    CAMUI_CLASS(DmCmStartCutCi)
public:
    // With a parameter object: keep the builder, init on the parameter object, post_init.
    void InitCreate(Velkor::PARAM* param, Velkor::CamBuilder::DmCmBuilder* builder);

    void SetCompSensitivity() override;
    // Makes "Specify Vector" on the guide direction the drive method keeps.
    virtual void CreateVectorComp();

    Velkor::OM::UpdateResult update() override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;

    Velkor::UICOMP_enum* GetPointOptionComp() const { return m_dmCmStartCutCustomAuto; }
    Velkor::UICOMP_button* GetSelectButton() const { return m_dmCmStartCutSelect; }
    Velkor::UICOMP_enum* GetExtendComp() const { return m_dmCmStartCutExtDis; }
    InheritableDouble* GetValueComp() const { return m_dmCmStartCutDistance; }
    Velkor::UICOMP_enum* GetToolAxisComp() const { return m_dmCmStartCutVector; }
    Velkor::UICOMP_vector* GetVectorComp() const { return m_dmCmStartCutEdit; }

private:
    CutEndWidgets Widgets() const;
};

} // namespace Velkor::CamUI
