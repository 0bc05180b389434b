// "Teach Features": extends the machining knowledge that feature recognition
// uses. The user adds feature types under existing ones and recognition
// rules to rule libraries, renames both in place, and teaches a rule from
// example faces; the features the teach finds are shown and counted. Every
// change goes through the journalled "CAM.FeatureTeaching" on the builder
// the dialog makes.
#pragma once

#include <string>

#include "CamUI_FeatureTeaching_SchemaRegistrant.hxx"
#include "featscan/EditTree.hxx"
#include "frameset/UICOMP.hxx"

namespace Velkor {
class TmaJqFbmEngine;
}

namespace Velkor::CamUI {

class CAMUI_EXPORT FeatureTeaching : public Velkor::UICOMP {
    CAMUI_CLASS(FeatureTeaching)
public:
    int AddNewFeatureType();
    int AddNewRule();
    int RenameFeatureType(const char* name);
    int RenameRule(const char* name);
    int RemoveFeatureType();
    int RemoveRule();
    int Teach();
    void SetFeatureTypes();
    void SetRules();
    void FeatureTypeTreeFill(int parent, void* featureType);
    void RuleTreeFill(int parent, void* library);
    void SetSelectedFeatureType(void* featureType);
    void SetSelectedLibrary(void* library);
    void SetSelectedRule(void* rule);
    void SetSelectedFeatureTypeImpl(void* featureType);
    void SetSelectedLibraryImpl(void* library);
    void SetSelectedRuleImpl(void* rule);
    void* GetSelectedFeatureType() const { return m_selectedFeatureType; }
    void* GetSelectedLibrary() const { return m_selectedLibrary; }
    void* GetSelectedRule() const { return m_selectedRule; }
    int GetRuleMatchOptions() const;
    void SetRuleMatchOptions(int options);
    Velkor::TmaJqFbmEngine* GetFbmEngine() const;
    Velkor::EASYTL_app* GetFeatureTypeTreeApp() const { return m_featureTypeTreeApp; }
    void SetFeatureTypeTreeApp(Velkor::EASYTL_app* app);
    Velkor::EASYTL_app* GetRuleTreeApp() const { return m_ruleTreeApp; }
    void SetRuleTreeApp(Velkor::EASYTL_app* app);
    void UpdateSensitivity();
    bool IsModified() const { return m_modified; }
    bool IsSaveable() const { return m_saveable; }
    Velkor::UICOMP_button* GetAddNewFeatureTypeButton() const { return m_addNewFeatureTypeButton; }
    Velkor::UICOMP_button* GetAddNewRuleButton() const { return m_addNewRuleButton; }
    Velkor::UICOMP_button* GetTeachButton() const { return m_teachButton; }
    Velkor::UICOMP_face_select* GetFaceSelector() const { return m_faceSelector; }
    Velkor::UICOMP_group* GetRuleMatchOptionsGroup() const { return m_ruleMatchOptionsGroup; }
    // The toggle of a match option bit (1, 2, 4 or 8), null for another.
    Velkor::UICOMP_toggle* GetMatchOptionToggle(int bit) const;

    static void FeatureTypeTreeOnCheck(Velkor::EASYTL_app* app, Velkor::EASYTL_node_t node, int notification,
                                       void* dialog);
    static void RuleTreeOnCheck(Velkor::EASYTL_app* app, Velkor::EASYTL_node_t node, int notification, void* dialog);
    static bool FeatureTypeTreeCanEditInPlaceCb(Velkor::EASYTL_app* app, Velkor::EASYTL_node_t node, int column,
                                                std::string* text, void* dialog);
    static bool RuleTreeCanEditInPlaceCb(Velkor::EASYTL_app* app, Velkor::EASYTL_node_t node, int column,
                                         std::string* text, void* dialog);
    static bool FeatureTypeTreeEditInPlaceCb(Velkor::EASYTL_app* app, Velkor::EASYTL_node_t node, int column,
                                             std::string* text, void* dialog);
    static bool RuleTreeEditInPlaceCb(Velkor::EASYTL_app* app, Velkor::EASYTL_node_t node, int column,
                                      std::string* text, void* dialog);

    Velkor::OM::UpdateResult update() override;
    bool okay() override;
    void dialog_post_constructor(DLG_cb_data_s* shown) override;
    void set_default_configuration() override;
    void set_data_from_customer_default() override;

private:
    Velkor::EASYTL_edit_app* FeatureTypeApp() const;
    Velkor::EASYTL_edit_app* RuleApp() const;
    void LogForUndo();
    void ReportTeachingError(int code);
    // Renames the given rule or feature type, as the selected one is renamed.
    int RenameRuleOf(void* rule, const char* name);
    int RenameFeatureTypeOf(void* featureType, const char* name);
    void ShowFeatureTypeOfRules(void* featureType);
    // Removes what `name` names through the journalled `operation`; taken,
    // `forget` lets go of it, so that neither the selection nor a row of its
    // tree still points at it.
    int RemoveNamed(int operation, const std::string& name, void (*forget)(FeatureTeaching*));
};

// Feature type names: every character that is not an ASCII letter or digit
// becomes an underscore, the rest upper case; rule names keep their case.
std::string NormalisedFeatureTypeName(const std::string& name);
std::string NormalisedRuleName(const std::string& name);

} // namespace Velkor::CamUI
