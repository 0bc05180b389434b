// The tool-path actions of a group of operations: the same buttons as an
// operation dialog's, carried out by the block itself through the host's
// group functions.
#pragma once

#include "CamUI_ToolPathActionsGroupCi_SchemaRegistrant.hxx"
#include "frameset/UICOMP.hxx"

namespace Velkor::CamUI {

class ToolPathActionsGroupCi : public Velkor::UICOMP {
    CAMUI_CLASS(ToolPathActionsGroupCi)
public:
    virtual void Generate();
    virtual void Replay();
    virtual void Verify();
    virtual void List();
    virtual void Ipw();

    Velkor::OM::UpdateResult update() override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;

    Velkor::PARAM* GetParamObject() const { return m_paramObject; }
    ToolpathActionsCi* GetActions() const { return m_toolPathAction; }
    Velkor::UICOMP_group* GetGroup() const { return m_group; }
};

} // namespace Velkor::CamUI
