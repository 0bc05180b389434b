// "Teach Operations": the user picks a rule library in the machining
// knowledge and one machining feature, and the host teaches the feature's
// operations as new machining rules of that library through the journalled
// "CAM.OperationTeaching"; the dialog adds the new rules to its tree.
#pragma once

#include "CamUI_OperationTeaching_SchemaRegistrant.hxx"
#include "featscan/EditTree.hxx"
#include "frameset/UICOMP.hxx"

namespace Velkor {
class TmaJqFbmEngine;
}

namespace Velkor::CamUI {

class OperationTeaching : public Velkor::UICOMP {
    CAMUI_CLASS(OperationTeaching)
public:
    static void RuleTreeOnCheck(Velkor::EASYTL_app* app, Velkor::EASYTL_node_t node, int notification, void* dialog);
    void RuleTreeFill(int parent, void* library);
    void SetRules();
    int Teach();
    void UpdateSensitivity();
    Velkor::EASYTL_app* GetRuleTreeApp() const { return m_ruleTreeApp; }
    void SetRuleTreeApp(Velkor::EASYTL_app* app);
    void* GetSelectedLibrary() const { return m_selectedLibrary; }
    void SetSelectedLibrary(void* library);
    void SetSelectedLibraryImpl(void* library);
    Velkor::TmaJqFbmEngine* GetFbmEngine() const;
    bool IsModified() const { return m_modified; }
    bool IsSaveable() const { return m_saveable; }
    Velkor::UICOMP_selection* GetFeatureSelector() const { return m_featureForRulesSelector; }
    Velkor::UICOMP_button* GetTeachButton() const { return m_teachButton; }

    Velkor::OM::UpdateResult update() override;
    bool okay() override;
    void dialog_post_constructor(DLG_cb_data_s* shown) override;
    void set_default_configuration() override;
    void set_data_from_customer_default() override;

private:
    Velkor::EASYTL_edit_app* RuleApp() const;
    void LogForUndo();
};

} // namespace Velkor::CamUI
