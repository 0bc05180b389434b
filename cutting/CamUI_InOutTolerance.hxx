// The "Intol" and "Outtol" pair of an operation on its inheritable tolerance
// builder; the dialog shows the picture given for the field that has the focus.
#pragma once

#include "CamUI_InOutTolerance_SchemaRegistrant.hxx"
#include "framework/CamUI_CamCiBaseComp.hxx"

namespace Velkor::CamUI {

class InOutTolerance : public CamCiBaseComp {
    CAMUI_CLASS(InOutTolerance)
public:
    // Without a builder the panel stays empty. The field writes its own
    // builder, so the panel keeps none.
    void InitCreate(Velkor::CamBuilder::Inheritable2dLength* builder, const char* intolKey, const char* outtolKey);

    void SetIntolImageName(const char* key) { set_m_intolImageName(key ? key : ""); }
    void SetOuttolImageName(const char* key) { set_m_outtolImageName(key ? key : ""); }
    const char* GetIntolImageName() const { return m_intolImageName ? m_intolImageName : ""; }
    const char* GetOuttolImageName() const { return m_outtolImageName ? m_outtolImageName : ""; }
    Inheritable2dLength* GetTolerances() const { return m_tolerances; }

    Velkor::OM::UpdateResult update() override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;
};

} // namespace Velkor::CamUI
