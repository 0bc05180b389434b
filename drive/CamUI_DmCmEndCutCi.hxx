// Where the contour-profile cut ends: "End Point Option" (a reference
// point the user selects, or automatic), "Extend" (none, a distance, or a
// percent of the tool diameter, with its value) and "Tool Axis" (automatic,
// or guided by "Specify Vector"). Shown while contour profile is the
// operation's drive method.
#pragma once

#include "CamUI_DmCmEndCutCi_SchemaRegistrant.hxx"
#include "drive/CamUI_ContourProfile.hxx"
#include "drive/CamUI_SCDriveMethodCi.hxx"

namespace Velkor::CamUI {

class DmCmEndCutCi : public SCDriveMethodCi {
    CAMUI_CLASS(DmCmEndCutCi)
public:
    // With a parameter object: keep the builder, init on the parameter object, post_init.
    void InitCreate(Velkor::PARAM* param, Velkor::CamBuilder::DmCmBuilder* builder);

    void SetCompSensitivity() override;
    // Makes "Specify Vector" on the guide direction the drive method keeps.
    virtual void CreateVectorComp();

    Velkor::OM::UpdateResult update() override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;

    Velkor::UICOMP_enum* GetPointOptionComp() const { return m_dmCmEndCutCustomAuto; }
    Velkor::UICOMP_button* GetSelectButton() const { return m_dmCmEndCutSelect; }
    Velkor::UICOMP_enum* GetExtendComp() const { return m_dmCmEndCutExtDis; }
    InheritableDouble* GetValueComp() const { return m_dmCmEndCutDistance; }
    Velkor::UICOMP_enum* GetToolAxisComp() const { return m_dmCmEndCutVector; }
    Velkor::UICOMP_vector* GetVectorComp() const { return m_dmCmEndCutEdit; }

private:
    CutEndWidgets Widgets() const;
};

} // namespace Velkor::CamUI
