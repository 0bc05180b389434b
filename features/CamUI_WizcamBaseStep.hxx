// The frame of one page of the host's wizard. The host creates it by class
// name on a WizcamBaseStepDataObject; the page's own content, the member,
// is the component of the class the data object names, and below it sits a
// collapsed "Help" group with one button. Apply, preview and type changes go
// to the member; OK, Back and Cancel stay the host's own on the step.
#pragma once

#include "CamUI_WizcamBaseStep_SchemaRegistrant.hxx"
#include "frameset/UICOMP.hxx"

namespace Velkor::CamUI {

class WizcamBaseStep : public Velkor::UICOMP {
    CAMUI_CLASS(WizcamBaseStep)
public:
    void set_default_configuration() override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;
    OM::UpdateResult update() override;
    int on_apply() override;
    int preview() override;
    void type_changed(int type) override;
    bool okay() override;

    // The page's member component, null for a page without one.
    Velkor::UICOMP* Member() const { return m_member; }
    Velkor::UICOMP_group* HelpGroup() const { return m_helpGroup; }
    Velkor::UICOMP_button* HelpButton() const { return m_helpButton; }

private:
    void CreateMember(const char* className);
};

} // namespace Velkor::CamUI
