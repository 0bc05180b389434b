// "Update Customization": the user picks objects of the work part's setup in
// the left tree and updates their dialog customisation from the template part
// files, or copies it from one object of the same kind chosen in the right
// tree, from the work part or another loaded part.
#pragma once

#include <vector>

#include "CamUI_CustomizeFrom_SchemaRegistrant.hxx"
#include "frameset/TreeList.hxx"
#include "frameset/UICOMP.hxx"
#include "kernos/Memory.hxx"

namespace Velkor {
class SETUP;
}
namespace Velkor::CamBuilder {
class CustomizeFromBuilder;
}

namespace Velkor::CamUI {

class CustomizeFrom : public Velkor::UICOMP {
    CAMUI_CLASS(CustomizeFrom)
public:
    int on_apply() override;
    int on_okay() override;
    void set_default_configuration() override;
    void set_data_from_customer_default() override;
    void dialog_post_constructor(DLG_cb_data_s* shown) override;
    Velkor::OM::UpdateResult update() override;

    // What the dialog compares objects by: class id, type code (operation
    // type, tool type, else 1) and drive-method subtype.
    struct Kind {
        int classId = 0;
        int type = 0;
        int dpmSubtype = 0;
        bool operator==(const Kind&) const = default;
    };

private:
    Velkor::CamBuilder::CustomizeFromBuilder* Builder() const;
    CMEM_pool_s* MemoryPool();

    void StartUp();
    void FillTargetTree();
    void FillSourceTree(bool forced);
    void SetSensitivity();

    static void TreeNotify(Velkor::EASYTL_app* app, int reason, Velkor::EASYTL_node_t node, void* clientData);
    void OnTargetNotify(int reason, Velkor::EASYTL_node_t node);
    void OnSourceNotify(int reason);
    void TakeTargetKind(const Kind& kind);

    void SelectAll();
    void OnSourceChoice();
    void Preview();
    void RunUpdate();

    // The selected object rows of the target tree, in selection order.
    std::vector<Velkor::EASYTL_node_t> SelectedTargets() const;
    // The first selected row of the source tree; 0 when none.
    Velkor::EASYTL_node_t SelectedSource() const;
    Kind SelectionKind() const;
    Kind StoredKind() const { return {m_paramType, m_paramSubtype, m_dpmSubtype}; }
    Kind LastSelectedKind() const { return {m_lastSelectedType, m_lastSelectedSubtype, m_lastSelectedDpmSubtype}; }
    bool IsTemplateChoice() const;
    // The setup whose objects the source tree offers: none for "Template".
    Velkor::SETUP* SourceSetup() const;
    void ShowSelectedOption();
};

} // namespace Velkor::CamUI
