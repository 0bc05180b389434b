// "Create Machine Component" / "Edit Machine Component": one component of a
// machine's kinematic model, edited on the component builder the host's
// component collection makes for the kinematics editor's action. Every edit
// goes to the host at once through the journal; OK, Apply and Cancel are the
// framework's. The geometry of the component lives in three places kept in
// step: the list box, m_kimGeomTags (same order) and the builder.
#pragma once

#include <vector>

#include "frameset/ListBox.hxx"
#include "frameset/TreeList.hxx"
#include "frameset/UICOMP.hxx"
#include "simulation/CamUI_SimKimComponentTypes.hxx"

struct RING_s;

#include "CamUI_SimKimComponent_SchemaRegistrant.hxx"

namespace Velkor {
class SV_KIM;
namespace CamBuilder {
class SimKimComponentBuilder;
class SimKimJunctionSeedBuilder;
}
class SV_KIM_component;
namespace Sim {
class KinematicConfigurator;
class KinematicsEditorContext;
} // namespace Sim
} // namespace Velkor

namespace Velkor::CamUI {

class SimKimComponent : public Velkor::UICOMP, public Velkor::IUICOMP_list_box_Base::IDeleteCallback {
    CAMUI_CLASS(SimKimComponent)
public:
    // Classification bits of the host's classification query.
    static constexpr int MachineBaseBit = 0x1;
    static constexpr int ToolBaseBit = 0x2;
    static constexpr int DeviceBit = 0x4;
    static constexpr int StaticHolderBit = 0x8;
    static constexpr int PartBit = 0x20;
    static constexpr int WorkpieceBit = 0x40;
    static constexpr int SetupElementBit = 0x80;
    static constexpr int CompanionBit = 0x100;
    static constexpr int LatheSpindleBit = 0x200;
    static constexpr int DynamicHolderBit = 0x400;
    static constexpr int CuttingToolBit = 0x800;
    static constexpr int HeadBaseBit = 0x4000;
    // Action codes of the kinematics editor.
    static constexpr int CreateComponentAction = 1;
    static constexpr int CreateMachineBaseAction = 2;
    static constexpr int CreateToolBaseAction = 3;
    static constexpr int CreateHeadBaseAction = 4;
    static constexpr int EditComponentAction = 10;

    void set_default_configuration() override;
    void dialog_post_constructor(DLG_cb_data_s* shown) override;
    Velkor::OM::UpdateResult update() override;
    void focus(bool gained) override;
    Velkor::UICOMP* ask_default_focus() override;
    const char* ask_help_context() override;
    // The geometry list box's delete button: the selected lines leave the
    // component; the host deletes the lines.
    bool OnDelete(Velkor::UICOMP_list_box* list, const std::vector<int>& rows) override;

    // Own operations, in slot order.
    virtual void CreateClassifyTree(Velkor::Sim::KinematicConfigurator* list,
                                    Velkor::SV_KIM_component* component, bool modeOne);
    virtual void CreateChannelTree(Velkor::Sim::KinematicConfigurator* list,
                                   Velkor::SV_KIM_component* component);
    virtual void CreateHoldingSystemTree(Velkor::Sim::KinematicConfigurator* list,
                                         Velkor::SV_KIM_component* component);
    virtual void PopulateJunctions();
    virtual void ListComponentGeometry(Velkor::SV_KIM_component* component);

    // What the dialog works on; null before set-up or when set-up made no builder.
    Velkor::Sim::KinematicsEditorContext* GetContext() const { return m_context; }
    Velkor::CamBuilder::SimKimComponentBuilder* GetComponentBuilder() const { return m_componentBuilder; }
    // The action code of the context (0 without one).
    int ActionCode() const;
    // Whether the context's mode query answers 1.
    bool IsModeOne() const;
    // The live kinematic model, the tree's current component, the configuration list.
    Velkor::SV_KIM* Model() const;
    Velkor::SV_KIM_component* CurrentComponent() const;
    Velkor::Sim::KinematicConfigurator* ConfigurationList() const;

    const Velkor::CamUI::SimKimTagArray* GetKimGeomTags() const { return m_kimGeomTags; }
    const Velkor::CamUI::SimKimTagArray* GetAllGeomTags() const { return m_allGeomTags; }
    Velkor::UICOMP_string* GetNameField() const { return m_stringName; }
    Velkor::UICOMP_selection* GetGeometrySelection() const { return m_selectionGeometry; }
    Velkor::UICOMP_list_box* GetGeometryListBox() const { return m_geometryListBox; }
    Velkor::UICOMP_list* GetJunctionList() const { return m_listJunction; }
    Velkor::UICOMP_group* GetClassifyGroup() const { return m_groupClassify; }
    Velkor::UICOMP_group* GetDeviceDataGroup() const { return m_groupDeviceData; }
    Velkor::UICOMP_group* GetHolderDetailsGroup() const { return m_groupDeviceHolderDetails; }
    Velkor::UICOMP_group* GetChannelGroup() const { return m_groupChannel; }
    Velkor::UICOMP_tree_control* GetClassifyTree() const { return m_treeControlClassify; }
    Velkor::UICOMP_button* GetAddClassButton() const { return m_addButtonClassify; }
    Velkor::UICOMP_button* GetAddHoldingSystemButton() const { return m_addButtonHoldingSystem; }
    Velkor::UICOMP_button* GetAddChannelButton() const { return m_addButtonChannel; }
    Velkor::UICOMP_tree_control* GetHoldingSystemTree() const { return m_treeControlHoldingSystem; }
    Velkor::UICOMP_tree_control* GetChannelTree() const { return m_treeControlChannel; }

    // The process-wide slots of the open editor, for the host's callbacks
    // (the selection's candidate filter is handed no component).
    static Velkor::Sim::KinematicsEditorContext* OpenContext();
    static Velkor::CamUI::SimKimTagArray* OpenGeometryTags();

    // Trees (CamUI_SimKimComponentTrees.cxx)
    // The add buttons: 0 classification, 1 holding system, 2 channel.
    void AddTreeItem(int tree);
    Velkor::OM::UpdateResult OnAddClass();
    Velkor::OM::UpdateResult OnAddHoldingSystem();
    Velkor::OM::UpdateResult OnAddChannel();
    // A classification item checked (event 5) or unchecked (event 6).
    void ClassifyStateChanged(int id, int event);
    // Frees the records of the three trees with their ring lists.
    void FreeTreeRecords();
    // The trees by number (0 classification, 1 holding system, 2 channel)
    // and the host's callbacks of each, routed here by the tree's application.
    Velkor::EASYTL_app* TreeApp(int tree) const;
    int TreeOfApp(const Velkor::EASYTL_app* app) const;
    // A pop-up menu record for the item at `position` (host memory), or null.
    void* TreeItemMenu(int tree, unsigned item, int position);
    // Menu value 0 deletes the item, 1 opens its label for editing.
    void TreeMenuAction(int tree, int value, unsigned item);
    // A holding-system or channel item checked (event 5) or unchecked (event 6).
    void NameItemStateChanged(int tree, unsigned item, int event);
    // The label of an item edited to `text`: renames the item, or names a new
    // one; false when the item keeps the text it had (or, new, is gone).
    bool TreeLabelEdited(int tree, unsigned item, std::string* text);
    void DeleteTreeItem(int tree, unsigned item);
    // Asks before the name leaves the model (a deletion or a rename): true to go on.
    bool ConfirmTreeNameRemoval(int tree, const std::string& name);
    // End of Trees

    // Junctions (CamUI_SimKimComponentJunctions.cxx)
    void SetUpJunctionList();
    void RefreshJunctionChoices();
    void ClearLathePlaneJunctions();
    bool SelectedRowIsMount() const;
    Velkor::OM::UpdateResult JunctionListEvent();
    void StartNewJunctionRow();
    void ActivateJunctionRow(Velkor::UICOMP* row);
    void DeleteSeedBuilder();
    void FreeJunctionNames();
    // The names in use: every row's current name and the automatic names.
    Velkor::CamUI::SimKimNameArray& JunctionNames();
    // Whether `name` may be `row`'s name; a refusal is shown and the row
    // (or the seed) goes back to the last accepted name.
    bool ValidateJunctionName(Velkor::UICOMP* row, const std::string& name);
    // `candidate`, or "<base>_JCT_<n>" with the first n not in use.
    std::string UniqueJunctionName(const std::string& base, const std::string& candidate);
    // A row on a junction builder, with its classification choices refreshed.
    Velkor::UICOMP* MakeJunctionRow(Velkor::JAX_BUILDER* junction);
    void AddJunctionRow(Velkor::UICOMP* row, const std::string& name, const std::string& column);
    void StartEmptyJunctionRow();
    void AddLoadedJunctionRow(Velkor::CamBuilder::SimKimJunctionSeedBuilder* junction);
    // The add button is sensitive exactly when every row has a coordinate system.
    void RefreshJunctionAddButton();
    // The list's Add (a new row, or null) and delete (0 the row goes, 1 it stays).
    Velkor::UICOMP* CreateJunctionRow(std::vector<std::string>* texts);
    int DeleteJunctionRow(Velkor::UICOMP* row);
    // How many junction list events the editor has taken in this process.
    static int JunctionEventCount();
    // End of Junctions

private:
    // Set-up after the builder is made: its junction flags, the arrays, the widgets.
    void SetUpJunctionFlags(bool lathe);
    void GatherModelGeometry(Velkor::SV_KIM_component* component);
    void RemoveAllGeometry(Velkor::OM::tag_t tag);
    void AddGeometryLine(Velkor::OM::tag_t tag);
    void RemoveGeometryLine(Velkor::OM::tag_t tag);
    Velkor::OM::UpdateResult GeometrySelectionChanged();
    Velkor::OM::UpdateResult GeometryListSelectionChanged();
    Velkor::OM::UpdateResult DeviceHolderChanged(Velkor::UICOMP* source);
    // One journalled write of "SIM.KinematicComponentBuilder" on the builder's tag.
    template <class Value>
    int WriteComponent(int operation, Value value);
    void RefreshKinematicsTree();

    // Plain state: kept outside the registered table.
    Velkor::Sim::KinematicsEditorContext* m_context = nullptr;
    Velkor::CamBuilder::SimKimComponentBuilder* m_componentBuilder = nullptr;
    // Whether post-construction switched the host's menu off.
    bool m_menuDisabled = false;
};

} // namespace Velkor::CamUI
