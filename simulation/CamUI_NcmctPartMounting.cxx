/*
 * Runs the dialog that mounts workpiece parts on the machine model, passing the user's choices to
 * the host's builder. Set-up stores the builder, creates the widget tree, lays it out once and
 * then adjusts the fields to what the setup and its kinematic model offer. After that, update
 * answers one event per call: positioning first, then the layer option, then the part selection.
 * Values reach the builder through bound fields and through journalled calls, whose results go
 * through AcceptedOrReported. The order in set-up matters, because the layout reads the stored
 * builder and the later choices must override the layout's defaults.
 */
#include "simulation/CamUI_NcmctPartMounting.hxx"

#include <memory>
#include <vector>

#include "artisan/NcmctPartMountingBuilder.hxx"
#include "artisan/PreprocessGeometryBuilder.hxx"
#include "blocks/CoordSystem.hxx"
#include "blocks/ScSelection.hxx"
#include "blocks/Selection.hxx"
#include "frameset/GraphicsDisplay.hxx"
#include "frameset/Handles.hxx"
#include "frameset/Uifw.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_BoundField.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "kernos/Memory.hxx"
#include "machina/Turning.hxx"
#include "simulo/MachineModel.hxx"
#include "simulo/PartMounting.hxx"

namespace Velkor::CamUI {

namespace {

constexpr const char* PartMountingInterface = "CAM.NcmctPartMountingBuilder";
constexpr const char* PartMountingListInterface = "SelectObjectList";
// Operation numbers belong to the interface they are called on. 4, 6 and 9 go to the builder's
// interface, while the 6 and 10 further down go to the object list, so the two sixes are unrelated
// operations.
constexpr int PartMountingSetLayerOption = 4;
constexpr int PartMountingSetLayer = 6;
constexpr int PartMountingAskPartList = 9;
constexpr int PartMountingListAdd = 6;
constexpr int PartMountingListRemove = 10;

// Component classification bits of the machine model.
constexpr int PartMountingPartBit = 0x20;
constexpr int PartMountingSetupElementBit = 0x80;
// The component state the machine's own components take while parts are mounted.
constexpr int PartMountingComponentState = 3;
constexpr int PartMountingJunctionState = 0;

// Parts are component occurrences (and their subtypes 71 and 84).
constexpr int PartMountingPartType = 63;
constexpr int PartMountingPartSubtypes[] = {71, 84};
constexpr int PartMountingScope = 3;

// The position in this table is the value of the option, so the order must match the constants in
// the class: index 2 is UsePartMountJunction.
const char* const PartMountingPositioningTitles[] = {"Orient Machine Zero to main MCS", "Use Assembly Positioning",
                                                     "Use Part Mount Junction", "Use Old Machine Transformation"};
// Index 3 is LayerAsSpecified, the one option that makes the layer number field visible.
// Reordering the titles would break that test.
const char* const PartMountingLayerTitles[] = {"##32Original", "Original - Make Visible", "##33Work", "As Specified"};

} // namespace

Velkor::CamBuilder::NcmctPartMountingBuilder* NcmctPartMounting::Builder() const
{
    return ObjectAs<Velkor::CamBuilder::NcmctPartMountingBuilder>(GetBuilder(),
                                                                  Velkor::CamBuilder::NcmctPartMountingBuilderClassId);
}

// Passes the builder by its tag with a single integer, and returns the call's result for the
// caller to hand to AcceptedOrReported.
int NcmctPartMounting::WriteMounting(int operation, int value)
{
    return Journalled(PartMountingInterface)->Call(operation, {OM_ask_object_tag(Builder()), value});
}

void NcmctPartMounting::implement_init(Velkor::OM::MethodicObject* data)
{
    auto* builder = ObjectAs<Velkor::CamBuilder::NcmctPartMountingBuilder>(
        data, Velkor::CamBuilder::NcmctPartMountingBuilderClassId);
    // Must come before the layout, since Builder() takes its object from here and the layout binds
    // fields to it.
    SetBuilder(builder);
    create_tree(builder, builder != nullptr);
    // The layout belongs to the widgets' creation: what set-up decides below overrides it.
    LayoutOnce();
    if (!m_positioning)
        return;
    // Without a main MCS in the setup there is nothing to orient to, so that choice is made
    // insensitive while the others stay available.
    if (NCMCT_find_main_mcs_in_setup() == 0)
        m_positioning->set_option_sensitivity(OrientToMainMcs, false);
    if (SIM_KIM_s* kim = NCMCT_ask_initial_kim_of_setup()) {
        if (Velkor::SV_KIM_component* root = SIM_KIM_ask_machine_root_component(kim))
            root->Visit([](Velkor::SV_KIM_component* component) {
                // Visits the component tree from the machine root and changes the state of each
                // component without the setup element bit, so setup elements keep the state they
                // had.
                if (!component->HasClassification(PartMountingSetupElementBit))
                    SIM_KIM_component_operation(component, PartMountingComponentState, true);
            });
        Velkor::SV_KIM_junction* junction = SIM_KIM_ask_part_mount_junction(kim);
        // A valid junction becomes the preselected way of positioning, and its coordinate system
        // fills the junction field. Without one, the positioning stays as the builder held it.
        if (junction && junction->IsValid()) {
            SIM_KIM_junction_operation(junction, PartMountingJunctionState);
            // Bound, the list hands the positioning to the builder.
            m_positioning->set_value(UsePartMountJunction);
            m_partMountJunction->set_csys_tag(junction->csys);
        }
    }
    // Read after the junction may have changed the value, so the visible fields match the final
    // choice. With a valid junction the value is 2, which shows both the junction field and the
    // layer settings.
    ShowForPositioning(m_positioning->ask_value());
    m_layer->set_visibility(m_layerOption->ask_value() == LayerAsSpecified);
}

void NcmctPartMounting::set_default_configuration() { LayoutOnce(); }

void NcmctPartMounting::LayoutOnce()
{
    // The flag is set after the widgets are known to exist. A call that comes too early therefore
    // does nothing and leaves a later one free to do the layout; once done, repeated calls cannot
    // undo what set-up chose.
    if (m_laidOut || !m_positioning)
        return;
    m_laidOut = true;
    UICOMP::set_default_configuration();
    set_title("Part Mounting");
    set_cue("Select the part and position machine to the part");
    // The host owns the builder, so destroying the dialog must leave it alive.
    set_delete_builder_on_destroy(false);
    set_properties_from_memory(true);
    Velkor::CamBuilder::NcmctPartMountingBuilder* builder = Builder();

    Velkor::UICOMP* placement[] = {m_positioning, m_partMountJunction};
    m_groupPlacement->set_members(2, placement);
    Velkor::UI::FW::SetStringProperty(m_groupPlacement, "Title", "Placement");
    Velkor::UI::FW::SetStringProperty(m_positioning, "Title", "Positioning");
    Velkor::UI::FW::SetStringsProperty(m_positioning, "Titles_1", 4, PartMountingPositioningTitles);
    Velkor::UI::FW::SetStringProperty(m_partMountJunction, "Title", "");
    m_partMountJunction->SetText("Specify Part Mount Junction");
    // The host made the fields on the builder, bound: they are shown what it
    // holds unbound, so that opening writes nothing.
    if (builder) {
        RebindShowingHeld(m_positioning, builder, builder->ask_property_name_by_attribute(m_positioningAttId));
        m_partMountJunction->set_parent_builder(builder,
                                                builder->ask_property_name_by_attribute(m_partMountJunctionAttId));
    }

    Velkor::UICOMP* layers[] = {m_layerOption, m_layer};
    m_groupLayerSettings->set_members(2, layers);
    Velkor::UI::FW::SetStringProperty(m_groupLayerSettings, "Title", "Layer Settings");
    Velkor::UI::FW::SetStringProperty(m_layerOption, "Title", "Layer Option");
    Velkor::UI::FW::SetStringsProperty(m_layerOption, "Titles_1", 4, PartMountingLayerTitles);
    Velkor::UI::FW::SetStringProperty(m_layer, "Title", "Layer");
    Velkor::UI::FW::SetIntegerProperty(m_layer, "MaximumValue", 256);
    Velkor::UI::FW::SetIntegerProperty(m_layer, "MinimumValue", 1);
    if (builder) {
        RebindShowingHeld(m_layerOption, builder, "layer_options");
        RebindShowingHeld(m_layer, builder, builder->ask_property_name_by_attribute(m_layerAttId));
    }

    Velkor::UICOMP* parts[] = {m_selectionPart};
    m_groupSelectionPart->set_members(1, parts);
    Velkor::UI::FW::SetStringProperty(m_groupSelectionPart, "Title", "Workpiece Parts");
    // The filter is narrowed to one object type with its two subtypes, and set_many lets several
    // parts be picked.
    const int types[] = {PartMountingPartType};
    SEL_enable_rm_types(m_selectionPart->ask_filter(), 1, types);
    SEL_enable_rm_subtypes(m_selectionPart->ask_filter(), 2, PartMountingPartSubtypes);
    m_selectionPart->set_scope(PartMountingScope);
    m_selectionPart->SetStepStatus(1);
    m_selectionPart->set_many(true);
    m_selectionPart->set_selection_icon("comp_select");
    m_selectionPart->set_label_string("Select Part");
    Velkor::UI::FW::SetStringProperty(m_selectionPart, "ToolTip", "Select Part");
    FillPartsFromModel();
}

// The builder's part list starts with what the machine model already holds as parts.
void NcmctPartMounting::FillPartsFromModel()
{
    SIM_KIM_s* kim = NCMCT_ask_initial_kim_of_setup();
    if (!kim)
        return;
    // Stays 0 when there is no builder or no list comes back. The parts are then still shown as
    // selected below, but nothing is added to a list.
    Velkor::OM::tag_t list = 0;
    if (Builder())
        static_cast<void>(AcceptedOrReported(
            this,
            Journalled(PartMountingInterface)->Call(PartMountingAskPartList, {OM_ask_object_tag(Builder()), &list})));
    int count = 0;
    Velkor::OM::tag_t* geometry = nullptr;
    // The returned array belongs to the caller and is released with SM_free, which the holder
    // below does on each way out.
    SIM_KIM_find_geo_by_system_class(kim, PartMountingPartBit, &count, &geometry);
    // Held through the host's calls below, which may raise.
    const std::unique_ptr<Velkor::OM::tag_t, void (*)(void*)> geometryHeld(geometry, &SM_free);
    for (int i = 0; i < count; ++i) {
        // Both sides are filled together, so that the selection on screen and the builder's list
        // start out equal.
        m_selectionPart->insert(geometry[i]);
        if (list) {
            int added = 0;
            static_cast<void>(AcceptedOrReported(
                this, Journalled(PartMountingListInterface)->Call(PartMountingListAdd, {list, geometry[i], &added})));
        }
    }
}

// Value 2 shows the junction field and the layer settings, 0 shows the layer settings alone, and 1
// and 3 show neither.
void NcmctPartMounting::ShowForPositioning(int positioning)
{
    const bool junction = positioning == UsePartMountJunction;
    m_partMountJunction->set_visibility(junction);
    m_groupLayerSettings->set_visibility(junction || positioning == OrientToMainMcs);
}

Velkor::OM::UpdateResult NcmctPartMounting::update()
{
    if (!m_positioning)
        return Velkor::OM::UpdateNotHandled;
    if (m_positioning->ask_event()) {
        const int positioning = m_positioning->ask_value();
        ShowForPositioning(positioning);
        // The other ways of positioning need no further input here, so focus moves straight on to
        // the parts. With the junction, focus goes to its field and the layer choice is written to
        // the builder as well.
        if (positioning != UsePartMountJunction) {
            UIFW_ask_uifw()->SetFocus(m_selectionPart);
            return Velkor::OM::UpdateHandled;
        }
        UIFW_ask_uifw()->SetFocus(m_partMountJunction);
        if (Builder()) {
            const int option = m_layerOption->ask_value();
            // The layer number follows only if the option was accepted and is "As Specified".
            // Option 1 makes one call, operation 4; option 3 makes two, operation 4 with value 3
            // and then operation 6 with the builder's layer.
            if (AcceptedOrReported(this, WriteMounting(PartMountingSetLayerOption, option)) &&
                option == LayerAsSpecified)
                static_cast<void>(AcceptedOrReported(this, WriteMounting(PartMountingSetLayer, Builder()->GetLayer())));
        }
        return Velkor::OM::UpdateHandled;
    }
    if (m_layerOption->ask_event()) {
        const bool specified = m_layerOption->ask_value() == LayerAsSpecified;
        m_layer->set_visibility(specified);
        // Writes the layer number the builder holds at this moment, not the text field's value.
        if (specified && Builder())
            static_cast<void>(AcceptedOrReported(this, WriteMounting(PartMountingSetLayer, Builder()->GetLayer())));
        return Velkor::OM::UpdateHandled;
    }
    if (m_selectionPart->ask_event())
        return PartsPicked();
    return Velkor::OM::UpdateNotHandled;
}

// Removals go first, so an object picked off and on again in one gesture stays listed.
Velkor::OM::UpdateResult NcmctPartMounting::PartsPicked()
{
    std::vector<Velkor::SEL_object_s> added;
    std::vector<Velkor::SEL_object_s> removed;
    // Delivers the changes of the last pick, not the whole selection, so the builder's list is
    // edited step by step instead of being rebuilt.
    m_selectionPart->ask_last_selected(&added, &removed);
    Velkor::OM::tag_t list = 0;
    // The tests run in order and stop at the first that fails: there must be a builder, the
    // request must be accepted and the list tag must not be 0. Otherwise the list is left alone,
    // and the event still counts as handled.
    if (Builder() &&
        AcceptedOrReported(
            this,
            Journalled(PartMountingInterface)->Call(PartMountingAskPartList, {OM_ask_object_tag(Builder()), &list})) &&
        list) {
        Velkor::JAM::Interface* objects = Journalled(PartMountingListInterface);
        for (const Velkor::SEL_object_s& object : removed) {
            int done = 0;
            // A refused removal is passed to AcceptedOrReported and the loop goes on, so one
            // object cannot hold up the rest.
            static_cast<void>(
                AcceptedOrReported(this, objects->Call(PartMountingListRemove, {list, object.tag, &done})));
        }
        for (const Velkor::SEL_object_s& object : added) {
            int done = 0;
            static_cast<void>(AcceptedOrReported(this, objects->Call(PartMountingListAdd, {list, object.tag, &done})));
        }
    }
    return Velkor::OM::UpdateHandled;
}

void NcmctPartMounting::implement_focus_notify(Velkor::OM::Object* child, bool gained)
{
    if (!gained || !m_partMountJunction)
        return;
    const Velkor::OM::tag_t csys = m_partMountJunction->ask_csys_tag();
    // Tag 0 means no coordinate system has been chosen, so there is nothing to highlight.
    if (csys == 0)
        return;
    // The junction's coordinate system lights up while its field is in use and goes dark when
    // focus reaches the part selection. Focus on another child leaves the highlight unchanged.
    if (child == m_partMountJunction)
        DSS_HILT_highlight_object(csys);
    else if (child == m_selectionPart)
        DSS_HILT_unhighlight_object(csys);
}

const char* NcmctPartMounting::ask_help_context() { return "UI_CAM_ISV_PART_MOUNTING"; }

} // namespace Velkor::CamUI
