// "Create Feature Process": creates machining operations for the machining
// features of the work part, either by the rules of the host's knowledge
// library ("Rule Based") or from the process types of an operation template
// part ("Template Based"). The dialog makes its own feature process builder.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "featscan/CheckTree.hxx"
#include "featscan/FeatureProcess.hxx"
#include "featscan/KnowledgeLibrary.hxx"
#include "features/CamUI_TemplateFileBrowser.hxx"
#include "frameset/TreeList.hxx"
#include "frameset/Widgets.hxx"
#include "machina/Param.hxx"

#include "CamUI_CreateFeatureProcess_SchemaRegistrant.hxx"

namespace Velkor::CamUI {

class CreateFeatureProcess : public Velkor::UICOMP {
    CAMUI_CLASS(CreateFeatureProcess)
public:
    enum CreationType { RuleBased = 0, TemplateBased = 1 };

    void set_default_configuration() override;
    void set_data_from_customer_default() override;
    void dialog_post_constructor(DLG_cb_data_s* shown) override;
    OM::UpdateResult update() override;
    bool okay() override;
    int on_apply() override;

    // Registry state of the knowledge-library tree.
    void SaveDialogState();
    void RestoreDialogState();

    // Template list and process-type tree.
    void FillTemplateNames();
    std::vector<std::string> BuildTemplateTable();
    Velkor::Cam::OptType* AddTemplate(const std::string& name);
    bool SelectTemplate(const std::string& name);
    void CollectProcessTypes(Velkor::Cam::OptType* optType, std::map<std::string, OM::tag_t>& table);
    void FillProcessTypeTree(const std::vector<std::string>& filter);
    std::string ProcessTypeIcon(OM::tag_t tag);
    void CreateProcessTypeApp();
    std::vector<std::string> CollectCheckedProcessTypes() const;
    std::vector<OM::Object*> CollectCheckedGeometries() const;
    std::vector<std::string> CollectSelectedFeatureTypes() const;
    std::vector<OM::Object*> CollectSelectedFeatures() const;

    // A template-based run: the matched features not yet served, whether a
    // scanned geometry has alternative types, and the objects created.
    struct TemplateRun {
        std::vector<OM::Object*> matched;
        bool alternatives = false;
        std::vector<OM::tag_t> created;
    };
    TemplateRun MatchFeatures(const std::vector<OM::Object*>& features) const;
    // Creates per checked process type while matched features remain; the
    // outcome as the builder's status and what is left unserved tell it.
    int CreateFromTemplate(OM::tag_t builderTag, TemplateRun& run);

    // Knowledge-library rule tree.
    void FillRuleTree();
    void AddRuleNode(const Velkor::Cam::KnowledgeNode* node, const Velkor::Cam::KnowledgeNode* parent);
    std::vector<std::string> CollectCheckedRules() const;

    bool GetTemplatesInitialized() const { return m_templatesInitialized; }
    bool GetRuleLibraryInitialized() const { return m_ruleLibraryInitialized; }
    int CreationType() const;
    Velkor::EASYTL_check_app* ProcessTypesApp() const { return static_cast<Velkor::EASYTL_check_app*>(m_processTypesApp); }
    Velkor::EASYTL_check_app* RulesApp() const { return static_cast<Velkor::EASYTL_check_app*>(m_rulesApp); }
    Velkor::UICOMP_enum* CreationTypeWidget() const { return m_processCreationType; }
    Velkor::UICOMP_enum* TemplateNameWidget() const { return m_templateName; }
    TemplateFileBrowser* TemplateBrowseButton() const { return m_fileOpen; }
    Velkor::UICOMP_group* SettingsGroup() const { return m_optionsGroup; }
    Velkor::UICOMP_enum* GeometryLocationWidget() const { return m_geometryLocation; }
    Velkor::UICOMP_enum* GroupingWidget() const { return m_featureGrouping; }
    Velkor::PARAM* ParentGroup() const { return m_parent; }

    static int OnProcessTypeCheck(Velkor::EASYTL_app* app, Velkor::EASYTL_node_t node, int eventType, void* dialog);
    static int OnRuleCheck(Velkor::EASYTL_app* app, Velkor::EASYTL_node_t node, int eventType, void* dialog);
    static int OnNavigatorSelection(UI_ONT_navigator_s* navigator, void* clientData);

    // The process types checked at the last Apply, and the geometry of each
    // node of the process-type tree filled last: kept across dialogs.
    static std::vector<std::string>& LastProcessTypes();
    static std::map<int, OM::tag_t>& ProcessTypeNodes();

    // One listing-window line, or the status line, formatted. A host error
    // while writing is noted and dropped: a report line never ends a run.
    static void ListingPrintf(const char* format, ...) __attribute__((format(printf, 1, 2)));
    static void StatusPrintf(const char* format, ...) __attribute__((format(printf, 1, 2)));

    // The features an Apply works on: the selected ones, or when none is
    // selected those that recognition (rule based) or identification
    // (template based) finds in the part's bodies. Errors of either go on.
    std::vector<OM::Object*> CollectFeaturesToProcess();
    std::vector<OM::Object*> RecognizeFeatures();
    std::vector<OM::Object*> IdentifyFeatures();
    // The bodies of every milling geometry group of the setup, groups depth first.
    std::vector<OM::tag_t> CollectPartBodies() const;
    // One run of a recognition builder (`recognize`, else identification);
    // the builder is destroyed on every exit.
    std::vector<OM::Object*> FindFeatures(bool recognize);
    std::vector<OM::Object*> SearchBodies(OM::tag_t builderTag, bool recognize);
    // The geometry names of the checked process types in the current template's table.
    std::vector<std::string> CollectTypesToIdentify();

private:
    // The host's states of the creation type, to which the groups of each type are tied.
    void TieCreationTypeGroups();
    void FillGeometryLocations();
    void SelectCustomerDefaultTemplate();
    // Marks the command modified and sets the navigation buttons by whether `anyChecked`.
    void NoteTreeCheck(bool anyChecked);
    std::string CurrentTemplateName() const;
    // Apply's run after the report file: creation and its outcome.
    int RunFeatureProcess(const std::string& reportFile, bool showsWindow);
    int CreateByRules(OM::tag_t builderTag, const std::vector<OM::Object*>& features);
    void CopyReportToListing(const std::string& reportFile);
    // One process type of a template-based run: `result` becomes what the
    // builder answers, `status` the status object it hands out.
    void CreateForProcessType(OM::tag_t builderTag, const std::string& processType, TemplateRun& run, int& result,
                              OM::tag_t& status);
};

} // namespace Velkor::CamUI
