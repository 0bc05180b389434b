// "Find Features": the user picks a recognition type, the geometry to search
// and the feature types to look for, and runs the recognizer of the dialog's
// own recognition builder; in "Manual Recognition" features are defined one
// at a time, a row of the manual features list each. Every setting and run
// goes through the journalled "CAM.FeatureRecognitionBuilder".
#pragma once

#include <map>
#include <string>
#include <vector>

#include "CamUI_FeatureRecognition_SchemaRegistrant.hxx"
#include "featscan/CheckTree.hxx"
#include "frameset/ListBox.hxx"
#include "frameset/UICOMP.hxx"

namespace Velkor {
class JAX_BUILDER;
class SC_collector;
namespace Cam {
class FeatureRecognizer;
}
namespace CamBuilder {
class FeatureRecognitionBuilder;
}
} // namespace Velkor

namespace Velkor::CamUI {

class ManualFeature;

class FeatureRecognition : public Velkor::UICOMP, public Velkor::IUICOMP_list_box_Base::IDeleteCallback {
    CAMUI_CLASS(FeatureRecognition)
public:
    enum RecognitionType {
        FeatureIdentification = 0,
        ParametricRecognition = 1,
        LegacyHoleRecognition = 2,
        LegacyFaceAndPocketRecognition = 3,
        ManualRecognition = 4,
    };
    enum SearchMethod { SearchWorkpiece = 0, SearchAllGeometry = 1, SearchSpecify = 2 };
    // Recognition codes that warn and may run again.
    static constexpr int WarnCode = 3935015;
    static constexpr int AskRepeatCode = 3935016;

    using NameList = std::vector<std::string>;
    using CheckedTypes = std::map<int, NameList>;

    // Dialog
    void set_default_configuration() override;
    void set_data_from_customer_default() override;
    void dialog_post_constructor(DLG_cb_data_s* shown) override;
    Velkor::OM::UpdateResult update() override;
    bool okay() override;
    int on_okay() override;
    void on_cancel() override;
    void focus(bool on) override;
    int step_status(Velkor::UICOMP* component) override;
    bool OnDelete(Velkor::UICOMP_list_box* list, const std::vector<int>& rows) override;
    virtual bool FilterSearchFace(Velkor::UICOMP* block, Velkor::OM::tag_t face);

    void ApplyRecognitionType();
    void ApplySearchMethod();
    void FindFeatures();
    void RunTeachFeature();
    // The found features of the selected rows shown, the others not.
    void ShowSelectedFoundFeatures();
    void RefreshSensitivities();
    void ReleaseDialogData();

    int AskRecognitionType() const;
    int AskSearchMethod() const;
    Velkor::CamBuilder::FeatureRecognitionBuilder* Builder() const;
    Velkor::Cam::FeatureRecognizer* Recognizer() const
    {
        return static_cast<Velkor::Cam::FeatureRecognizer*>(m_ftrRecognizer);
    }
    Velkor::UICOMP_enum* RecognitionTypeWidget() const { return m_cmbRecognitionType; }
    Velkor::UICOMP_enum* SearchMethodWidget() const { return m_cmbFindGeometryFrom; }
    Velkor::UICOMP_selection* GeometrySelection() const { return m_selGeometryToSearch; }
    Velkor::UICOMP_face_select* LimitFaces() const { return m_limitFaces; }
    Velkor::UICOMP_face_select* FloorFaces() const { return m_floorFaces; }
    Velkor::UICOMP_vector* DirectionWidget() const { return m_vecDirection; }
    Velkor::UICOMP_toggle* UseFeatureNameAsTypeToggle() const { return m_chkUseFeatureNameAsType; }
    Velkor::UICOMP_toggle* AssignColorToggle() const { return m_chkAssignColorAttr; }
    Velkor::UICOMP_toggle* AddCadAttributesToggle() const { return m_chkAddCadAttr; }
    Velkor::UICOMP_toggle* MapFeaturesToggle() const { return m_chkMapFeatures; }
    Velkor::UICOMP_button* FindButton() const { return m_btnFindFeatures; }
    Velkor::UICOMP_button* TeachButton() const { return m_btnTeachFeature; }
    Velkor::UICOMP_list_box* FoundFeaturesList() const { return m_lsbFoundFeatures; }
    Velkor::UICOMP_list* ManualFeaturesList() const { return m_lstManualFeatures; }
    Velkor::UICOMP_tree_control* FeatureTypeTree() const { return m_tlFeatureTypes; }
    Velkor::UICOMP_group* FeatureTypesGroup() const { return m_grpFeatureTypes; }
    Velkor::UICOMP_group* GeometryGroup() const { return m_grpGeometryToSearch; }
    Velkor::UICOMP_group* FoundGroup() const { return m_grpFoundFeatures; }
    Velkor::UICOMP_group* ManualGroup() const { return m_grpManualFeatures; }
    int LastRecognitionType() const { return m_lastRecognitionType; }
    const std::vector<Velkor::OM::tag_t>* FoundFeatures() const;
    // The feature of each found-features row, in row order.
    const std::vector<Velkor::OM::tag_t>& FoundRowFeatures() const { return m_foundRowFeatures; }

    // Type tree
    Velkor::EASYTL_check_app* TreeApp() const;
    void CreateFeatureTypeTreeApp();
    void LoadFeatureTypeLists();
    void FillFeatureTypeTree(int type);
    // The tree set up for `type`: filled, given the names remembered for it.
    void SetUpFeatureTypeTree(int type, bool addMapped);
    NameList CollectCheckedTypes() const;
    void ApplyCheckedTypes(const NameList& names);
    void UpdateAncestorCheckStates(Velkor::EASYTL_node_t node);
    void SetSubtreeCheckState(Velkor::EASYTL_node_t node, int state, NameList& leafTexts);
    static int OnFeatureTypeCheck(Velkor::EASYTL_app* app, Velkor::EASYTL_node_t node, int notification, void* dialog);
    void LoadUncheckedTypes();
    void AddRememberedMappedTypes(NameList& names) const;
    void RestoreExpandedNodes();
    NameList CollectExpandedNodes() const;
    void SaveDialogState();
    // The name recognition knows a node by: a rule's for the library tree, else its text.
    std::string NodeRecognitionName(Velkor::EASYTL_node_t node) const;
    bool ShowsLibraryTree() const;
    NameList* ParametricTypes() const { return static_cast<NameList*>(m_vecParametricFeatureTypes); }
    NameList* LegacyTypes() const { return static_cast<NameList*>(m_vecLegacyFeatureTypes); }
    NameList* MappedTypes() const { return static_cast<NameList*>(m_vecMappedFeatureTypes); }
    CheckedTypes* RememberedCheckedTypes() const { return static_cast<CheckedTypes*>(m_mapCheckedFeatureTypes); }

    // Library node map: what each node of the library tree stands for.
    struct LibraryNode {
        int kind = 0; // 1 library, 2 recognition rule
        std::string name;
    };
    static std::map<int, LibraryNode>& LibraryNodes();
    static int& LibraryNodeCounter();

    // Manual features list
    Velkor::UICOMP* CreateManualFeatureRow(Velkor::JAX_BUILDER* builder, std::vector<std::string>* texts);
    int DeleteManualFeatureRow(Velkor::UICOMP* row, int index);
    void UpdateManualFeatureRow();
    void MakeManualFeatureRowCurrent();
    std::vector<Velkor::OM::tag_t> CollectFaceTags(Velkor::OM::Object* collector) const;
    void SetUpManualFeaturesList();
    bool AnyManualRowComplete() const;
    bool AnyManualFeature() const;
    void ReleaseManualFeatures();
    std::vector<Velkor::OM::tag_t>* ManualFeatures() const
    {
        return static_cast<std::vector<Velkor::OM::tag_t>*>(m_vecManualFeatures);
    }
    // The feature of each manual row panel, kept with the panel so that rows
    // deleted or refused cannot put rows and features out of step.
    std::map<const Velkor::UICOMP*, Velkor::OM::tag_t>& ManualRowFeatures() { return m_manualRowFeatures; }
    Velkor::OM::tag_t ManualFeatureOf(const Velkor::UICOMP* panel) const;
    void SetManualFeatureOf(const Velkor::UICOMP* panel, Velkor::OM::tag_t feature);
    // ManualFeatures() by row place, from the features kept with the panels.
    void SyncManualFeatures();
    // "CAM.FeatureRecognitionBuilder" 31 on what the panel's builder holds; 0 when none was made.
    Velkor::OM::tag_t CreateManualFeature(ManualFeature* panel, bool first);
    void DefineManualFeature(ManualFeature* panel);
    void RebuildManualFeature(ManualFeature* panel);
    void ShowSelectedManualFeatures();

private:
    void AllocateContainers();
    void FreeContainers();
    void PresetFromNavigator(Velkor::OM::MethodicObject* data);
    void ShowSelectionBlock(Velkor::UICOMP* block, bool shown);
    void ShowSearchedGeometry(bool on);
    void RefillFoundFeatures();
    // Runs recognition, again when the user accepts the warning that offers it; the features made.
    std::vector<Velkor::OM::tag_t> RunRecognition(Velkor::OM::tag_t builderTag);
    void SetGeometryFilters();
    // The setting toggles to the builder; `changedOnly`: those that differ from what it holds.
    void SendSettingToggles(bool changedOnly);
    enum SettingToggleIndex { AssignColourToggleIndex, AddCadAttributesToggleIndex, MapFeaturesToggleIndex };
    Velkor::UICOMP_toggle* SettingToggle(std::size_t index) const;
    // False when the builder refused it.
    bool SendSettingToggle(std::size_t index);
    void SendDirection();
    void CollapseFeatureTypeNodes();

    // Whether the containers of the registered table are this dialog's to free.
    bool m_holdsContainers = false;
    // The navigator's selection filled the geometry to search.
    bool m_geometryPreset = false;
    // What the builder holds of each setting toggle, as far as it accepted them.
    bool m_heldToggles[3] = {false, false, false};
    // The toggles the builder refused at opening.
    bool m_refusedToggles[3] = {false, false, false};
    // The access direction the builder holds (0: none given).
    Velkor::OM::tag_t m_heldDirection = 0;
    std::vector<Velkor::OM::tag_t> m_foundRowFeatures;
    std::map<const Velkor::UICOMP*, Velkor::OM::tag_t> m_manualRowFeatures;
};

} // namespace Velkor::CamUI
