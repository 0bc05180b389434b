// "Path Direction" of the radial-cut drive method: along the boundary or
// against it. The host moves the choice into the builder; nothing else in
// the dialog depends on it.
#pragma once

#include "CamUI_DmRadTraverseDirCi_SchemaRegistrant.hxx"
#include "drive/CamUI_SCDriveMethodCi.hxx"

namespace Velkor::CamUI {

class DmRadTraverseDirCi : public SCDriveMethodCi {
    CAMUI_CLASS(DmRadTraverseDirCi)
public:
    // With a builder that holds its parameter object: keep the builder, init
    // on the parameter object, post_init; else the panel stays empty.
    void InitCreate(Velkor::CamBuilder::DmRadBuilder* builder);

    void SetCompSensitivity() override;

    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;

    Velkor::UICOMP_enum* GetDirectionComp() const { return m_radTraverseDir; }
};

} // namespace Velkor::CamUI
