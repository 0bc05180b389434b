/*
 * Builds the buttons and fields of the machine group for the items that are present, and runs the
 * retrieval, mounting and navigator commands behind them. CreateBuilder has to succeed first,
 * because implement_init raises an error without a builder. MachineComponents maps item codes to
 * the widgets made there; other codes, and events that none of the buttons claims, go on to Cstd.
 * The host commands change data outside the dialog, so a session refresh follows a machine
 * retrieval or an accepted mounting edit, and the retrieval also rebuilds the dialog.
 */
#include "operations/CamUI_MachineGroup.hxx"

#include <string>

#include "artisan/MachineGroupBuilder.hxx"
#include "forma/Commands.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_InheritableDouble.hxx"
#include "framework/CamUI_FittedText.hxx"
#include "framework/CamUI_InheritableFeed.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "framework/CamUI_MarkInitialized.hxx"
#include "geometry/CamUI_GroupBuilders.hxx"
#include "kernos/Error.hxx"
#include "machina/Param.hxx"
#include "navis/DataObject.hxx"
#include "navis/Navigation.hxx"
#include "simulo/MachineLibrary.hxx"
#include "simulo/Simulation.hxx"

namespace Velkor::CamUI {

namespace {
constexpr const char* MachineSelectionClass = "Velkor::CamUI::MachineSelection";
// The machine selection and tool mounting dialogs return this when the user accepts. Any other
// value is treated as no change.
constexpr int MachineGroupAccepted = -2;
// Counts characters without the terminating null, so the buffer is declared one longer, 133.
constexpr std::size_t MachineGroupTitleLength = 132;
} // namespace

Velkor::CamBuilder::MachineGroupBuilder* MachineGroup::GetMachineGroupBuilder() const
{
    return RequiredBuilder<Velkor::CamBuilder::MachineGroupBuilder>(this, GetBuilder(),
                                                                    Velkor::CamBuilder::MachineGroupBuilderClassId);
}

bool MachineGroup::CreateBuilder()
{
    // An inspection application gets its builder from its own collection with its own operation
    // number. Both ways ask for the same builder class, so the rest of the dialog does not depend
    // on which one ran.
    if (Velkor::Cam::InspectionApplication::IsInspectionApplication())
        return CreateBuilderFromCollection(*this, "CAM.InspectionGroupCollection", InspectionCollectionOperation,
                                           Velkor::CamBuilder::MachineGroupBuilderClassId);
    return CreateBuilderFromGroupCollection(*this, NcCollectionOperation,
                                            Velkor::CamBuilder::MachineGroupBuilderClassId);
}

void MachineGroup::implement_init(Velkor::OM::MethodicObject*)
{
    Velkor::CamBuilder::MachineGroupBuilder* builder = GetMachineGroupBuilder();
    // As the other group dialogs: a refused collection opens no empty dialog.
    if (!builder)
        ERROR_raise(__FILE__, __LINE__, 3775001, "Failed to create a builder object.");
    // Without a parameter object no widgets are made and the dialog is not marked as initialised.
    if (!m_paramObject)
        return;
    // Where retrieval is not offered, the button and the pocket toggle are still created and only
    // hidden, so their items keep their components.
    const bool offersRetrieval = Velkor::CamUI::Application::IsMachineReplacable();
    if (IsItemPresent(ReplaceMachineItem)) {
        set_m_replaceMachine(
            Velkor::UICOMP_buttonFactory::ActionIcon("Retrieve Machine from Library", "import_machine"));
        m_replaceMachine->set_visibility(offersRetrieval);
    }
    if (IsItemPresent(RetrievePocketsItem)) {
        // The toggle starts on and is not bound to a builder property. RetrieveMachine reads it at
        // the moment of the click, and its starting value matches the default used there when the
        // toggle is absent.
        set_m_retrievePockets(Velkor::UICOMP_toggleFactory::Create("Retrieve Tool Pocket Information", true));
        m_retrievePockets->set_visibility(offersRetrieval);
    }
    if (IsItemPresent(RetrieveToolsItem))
        set_m_retrieveTools(Velkor::UICOMP_buttonFactory::ActionIcon("Retrieve Tools from Library", "import_tools"));
    if (IsItemPresent(RetrieveDevicesItem))
        set_m_retrieveDevices(
            Velkor::UICOMP_buttonFactory::ActionIcon("Retrieve Devices from Library", "import_turret"));
    if (IsItemPresent(EditMountingItem))
        set_m_editMounting(Velkor::UICOMP_buttonFactory::ActionIcon("Edit Tool Mounting", "edit"));
    // Three widgets share this one item: the two time fields and the navigator button.
    if (IsItemPresent(TimesItem)) {
        set_m_toolChange(InheritableDoubleFactory::Create(const_cast<char*>("Tool Change (seconds)"),
                                                          builder->GetToolChangeBuilder()));
        set_m_rapidFeed(
            InheritableFeedFactory::Create(const_cast<char*>("Rapid Feed"), builder->GetRapidFeedBuilder()));
        set_m_updateNavigator(
            Velkor::UICOMP_buttonFactory::ActionIcon("Update Operation Navigator", "update_arrow_blue_lc"));
        // An answer of 0 hides the tool change time and the rapid feed. The navigator button of
        // the same item stays visible.
        if (AskJournalledInteger(MachineGroupInterface, ShowsTimesOperation, builder) == 0) {
            m_toolChange->set_visibility(false);
            m_rapidFeed->set_visibility(false);
        }
    }
    MarkInitialized(*this);
}

// ---- items -----------------------------------------------------------------------------

LayerComponents MachineGroup::MachineComponents(int code) const
{
    // The one place that ties codes to widgets. The count and the component list both come from
    // here, so they agree; a new item has to be added here as well as in implement_init.
    switch (code) {
    case ReplaceMachineItem:
        return LayerComponents::Of({m_replaceMachine});
    case RetrievePocketsItem:
        return LayerComponents::Of({m_retrievePockets});
    case RetrieveToolsItem:
        return LayerComponents::Of({m_retrieveTools});
    case RetrieveDevicesItem:
        return LayerComponents::Of({m_retrieveDevices});
    case EditMountingItem:
        return LayerComponents::Of({m_editMounting});
    case TimesItem:
        return LayerComponents::Of({m_toolChange, m_rapidFeed, m_updateNavigator});
    default:
        // An empty result is not marked as this layer's own, which makes the callers turn to the
        // base class.
        return {};
    }
}

int MachineGroup::GetComponentCount(int code)
{
    const LayerComponents layer = MachineComponents(code);
    return layer.own ? layer.Count() : Cstd::GetComponentCount(code);
}

void MachineGroup::GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count)
{
    // AnswerLayer fills the output only for a code of this layer. Its false result passes the
    // request on with the same arguments.
    if (!AnswerLayer(MachineComponents(code), components, count))
        Cstd::GetComponents(code, itemIndex, components, count);
}

// ---- events ----------------------------------------------------------------------------

void MachineGroup::RetrieveMachine()
{
    // A machine that cannot be replaced in place goes through the selection dialog, and the
    // session replaces it only after the user accepts. The early return skips the retrieval, the
    // new title and the rebuild below.
    if (!Velkor::Cam::Application::IsMachineReplacable()) {
        if (UIFW_edit_command(MachineSelectionClass, GetBuilder(), nullptr) == MachineGroupAccepted) {
            // The replacement runs between a matching begin and end call, so no return may be
            // placed between them.
            vqUIbeginSpecial();
            UI_CAM_session_replace_machine();
            vqUIendSpecial();
        }
        return;
    }
    // Without the toggle the machine comes with its pockets.
    const bool pockets = m_retrievePockets ? m_retrievePockets->ask_value() : true;
    UI_NCMCT_retrieve_machine(OM_ask_object_tag(GetBuilder()), pockets);
    // The session is refreshed before the title is read and the dialog rebuilt, so both follow the
    // retrieved machine.
    UI_CAM_session_refresh_crt_ont();
    // The group's name is read again because the retrieval may have changed it. The title needs
    // both the data object and the parameter object; the rebuild below happens either way.
    if (m_dataObject && m_paramObject) {
        // Cut on a whole character: a name of several-byte characters must not end in half of one.
        char title[MachineGroupTitleLength + 1];
        CopyFittedText(title, m_paramObject->AskName());
        m_dataObject->SetDialogTitle(title);
    }
    OM__log(this);
    // The retrieval writes through the builder itself, so OK still commits
    // what the user edits afterwards in the rebuilt dialog.
    RebuildAfterHostDialog();
}

Velkor::OM::UpdateResult MachineGroup::EditToolMounting()
{
    // When the dialog is left without accepting, the event counts as not handled and the session
    // is not refreshed.
    if (UI_NCMCT_edt_mnt_create_dialog(m_paramObject) != MachineGroupAccepted)
        return Velkor::OM::UpdateNotHandled;
    UI_CAM_session_refresh_crt_ont();
    return Velkor::OM::UpdateHandled;
}

Velkor::OM::UpdateResult MachineGroup::UpdateNavigator()
{
    Velkor::JAX_BUILDER* builder = GetBuilder();
    // The order is check, commit, navigator update. The tag is taken once and names the same
    // builder in both journalled calls.
    const Velkor::OM::tag_t builderTag = OM_ask_object_tag(builder);
    // A non-zero check ends the action before anything is committed.
    if (Journalled(MachineGroupInterface)->Call(CheckOperation, {builderTag}) != 0)
        return Velkor::OM::UpdateNotHandled;
    int committed = 0;
    // A refused commit leaves the navigator as it is: it would show what the builder never wrote.
    if (!AcceptedOrReported(this, CommitBuilder(builder, &committed)))
        return Velkor::OM::UpdateHandled;
    // The result is dropped on purpose: a failure is reported inside the call, and no later step
    // depends on it.
    static_cast<void>(
        AcceptedOrReported(this, Journalled(MachineGroupInterface)->Call(UpdateNavigatorOperation, {builderTag})));
    return Velkor::OM::UpdateHandled;
}

Velkor::OM::UpdateResult MachineGroup::update()
{
    // The first button with an event ends the call, and the base class sees the update only when
    // none of them has one. The pocket toggle is not asked here, because it matters only when a
    // machine is retrieved.
    if (m_replaceMachine && m_replaceMachine->ask_event()) {
        RetrieveMachine();
        return Velkor::OM::UpdateHandled;
    }
    if (m_retrieveTools && m_retrieveTools->ask_event()) {
        // An inspection application passes a fixed list of tool classes, while the other branch
        // passes none.
        if (Velkor::Cam::InspectionApplication::IsInspectionApplication())
            UI_NCMCT_retrieve_tools_no_class_selection(m_paramObject, nullptr, InspectionToolClasses);
        else
            UI_NCMCT_retrieve_tools(m_paramObject, nullptr);
        return Velkor::OM::UpdateHandled;
    }
    if (m_retrieveDevices && m_retrieveDevices->ask_event()) {
        UI_NCMCT_retrieve_devices(m_paramObject);
        return Velkor::OM::UpdateHandled;
    }
    if (m_editMounting && m_editMounting->ask_event())
        return EditToolMounting();
    if (m_updateNavigator && m_updateNavigator->ask_event())
        return UpdateNavigator();
    return Cstd::update();
}

} // namespace Velkor::CamUI
