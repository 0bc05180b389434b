/*
 * Runs the dialog that creates or edits one component of a machine's kinematic model.
 * implement_init takes the editor's context, has the host make a component builder and sets which
 * junctions that builder offers; set_default_configuration then fills the widgets from it, and
 * dialog_post_constructor collects the model's geometry and shows the groups that fit the
 * component. From there update sends each widget event to one handler, which writes the change to
 * the builder at once through WriteComponent and puts the old value back if it is refused.
 * Component geometry is kept in step in four places: the builder, the selection, the list box and
 * the tag arrays. implement_destroy refreshes the kinematics tree while the builder still exists,
 * then releases everything.
 */
#include "simulation/CamUI_SimKimComponent.hxx"

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>

#include "artisan/KinematicConfigurator.hxx"
#include "artisan/SimKimComponentBuilder.hxx"
#include "blocks/CandidateList.hxx"
#include "blocks/List.hxx"
#include "blocks/Selection.hxx"
#include "frameset/Uifw.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "kernos/Memory.hxx"
#include "kernos/System.hxx"
#include "machina/Bodies.hxx"
#include "machina/ToolDisplay.hxx"
#include "navis/Navigation.hxx"
#include "simpanel/Ticker.hxx"
#include "simulo/KinematicsEditor.hxx"
#include "simulo/MachineModel.hxx"
#include "simulo/Positional.hxx"
#include "vellum/Entities.hxx"
#include "vellum/Part.hxx"

namespace Velkor::CamUI {

namespace {

constexpr const char* SimKimCollectionInterface = "SIM.KinematicComponentCollection";
constexpr const char* SimKimBuilderInterface = "SIM.KinematicComponentBuilder";
// "Part" 40: the work part's kinematic configurator.
constexpr int SimKimConfiguratorOfPart = 40;
// Operations of the collection interface. The first finds a component's tag by its name; the other
// four make a builder, and a component tag of 0 asks them for a new component.
constexpr int SimKimComponentByName = 1;
constexpr int SimKimPlainComponentBuilder = 2;
constexpr int SimKimMachineBaseBuilder = 3;
constexpr int SimKimToolBaseBuilder = 4;
constexpr int SimKimHeadBaseBuilder = 5;
// "SIM.KinematicComponentBuilder" operations of this dialog.
constexpr int SimKimSetName = 2;
// The even numbers from here to the angle each set one value. WriteComponent passes the number on
// as the operation, so a wrong one would write to another property without any compile error.
constexpr int SimKimSetDeviceId = 4;
constexpr int SimKimSetHolderId = 6;
constexpr int SimKimSetAdjustOption = 8;
constexpr int SimKimSetCutcomOption = 10;
constexpr int SimKimSetAngleOption = 12;
constexpr int SimKimSetAdjustRegister = 14;
constexpr int SimKimSetCutcomRegister = 16;
constexpr int SimKimSetAngle = 18;
// These two take the tag of a body or an occurrence, not a value, and are called once for each
// object.
constexpr int SimKimAddGeometry = 22;
constexpr int SimKimRemoveGeometry = 23;

// Host entity types of the geometry a component is made of.
constexpr int SimKimComponentType = 63;
// Type 70 counts as a solid body only with subtype 0, which is why the tests below check both
// numbers.
constexpr int SimKimSolidBodyType = 70;
constexpr int SimKimFacetedBodyType = 138;
constexpr int SimKimOccurrenceSubtype = 1;
// Junction classes of a mount (tool mount, head mount).
constexpr int SimKimToolMountJunction = 1;
constexpr int SimKimHeadMountJunction = 4;
// Where the kinematics tree inserts a new item: after the last child.
constexpr int SimKimInsertLast = -65534;
// The tree's node operation that makes a node's children again.
constexpr int SimKimRemakeChildren = 2;
// Bit of a tree node's flags. RefreshKinematicsTree tests it to choose between inserting one item
// and making the node's children again.
constexpr int SimKimNodeHoldsItems = 0x40;

// The open editor's data, for the host's callbacks.
Velkor::Sim::KinematicsEditorContext* simKimComponentOpenContext = nullptr;
// Points to the same array as the dialog's m_kimGeomTags and does not own it. It is set in
// SetUpJunctionFlags and cleared in implement_destroy.
SimKimTagArray* simKimComponentOpenTags = nullptr;

// A null array contains nothing, so the candidate filter can still ask when no dialog has its
// array set.
bool SimKimContains(const SimKimTagArray* tags, Velkor::OM::tag_t tag)
{
    return tags && std::find(tags->begin(), tags->end(), tag) != tags->end();
}

bool SimKimIsSolidBody(Velkor::OM::tag_t tag)
{
    int type = 0;
    int subtype = 0;
    RM_ask_entity_type_and_subtype(tag, &type, &subtype);
    return type == SimKimSolidBodyType && subtype == 0;
}

// A light-weight body becomes a full one before anything holds it.
Velkor::OM::tag_t SimKimPromoted(Velkor::OM::tag_t tag)
{
    // Promotion can give another tag, so callers must go on with the returned tag and not with the
    // one they passed in.
    return OCC_ask_lwo_kind(tag) != 0 ? OCC_promote_lwo(tag) : tag;
}

// A text in the locale's encoding for the journal.
std::string SimKimLocaleText(const char* text)
{
    // The converted text is copied into a std::string before SM_free releases the host's buffer. A
    // null text is converted as an empty one, and a failed conversion gives an empty result.
    char* locale = TEXT_to_locale(text ? text : "");
    std::string result = locale ? locale : "";
    SM_free(locale);
    return result;
}

// Pickable sub-assemblies: each assembly occurrence above a picked
// component's occurrence, except the top one and those already listed.
void SimKimCandidateFilter(SEL_cand_list_s* candidates, void*)
{
    SimKimTagArray* listed = simKimComponentOpenTags;
    // The loop walks a copy, because the body adds to and removes from the candidate list while it
    // runs.
    const std::vector<Velkor::OM::tag_t> offered = candidates ? candidates->objects : std::vector<Velkor::OM::tag_t>{};
    for (Velkor::OM::tag_t candidate : offered) {
        int type = 0;
        int subtype = 0;
        RM_ask_entity_type_and_subtype(candidate, &type, &subtype);
        if (type == SimKimComponentType && subtype == SimKimOccurrenceSubtype) {
            // The loop ends at the occurrence that has no parent, before handling it. With a chain
            // T > A > B > candidate, B and A are offered and T is not.
            for (Velkor::OM::tag_t above = OCC_ask_parent_part_occ(candidate); above && OCC_ask_parent_part_occ(above);
                 above = OCC_ask_parent_part_occ(above)) {
                if (!SEL_cand_list_contains(candidates, above))
                    SEL_cand_list_add(candidates, above);
                // The removal comes after the add, so a listed assembly also goes when the host
                // itself had offered it.
                if (SimKimContains(listed, above))
                    SEL_cand_list_remove(candidates, above);
            }
        } else if (type == SimKimSolidBodyType && subtype == 0) {
            // Only bodies of the work part can be picked. A light-weight one among them is
            // promoted while it is still a candidate.
            if (PART_ask_part_of_object(candidate) != CONTEXT_ask_work_part())
                SEL_cand_list_remove(candidates, candidate);
            else if (OCC_ask_lwo_kind(candidate) != 0)
                OCC_promote_lwo(candidate);
        }
    }
}

} // namespace

// Null unless a dialog has been through implement_init and not yet through implement_destroy. The
// same holds for the tags below, which are set later, once a builder exists.
Velkor::Sim::KinematicsEditorContext* SimKimComponent::OpenContext() { return simKimComponentOpenContext; }

SimKimTagArray* SimKimComponent::OpenGeometryTags() { return simKimComponentOpenTags; }

// This and the accessors below answer 0, false or null without a context, so they can be called
// before implement_init has set it or after implement_destroy has cleared it.
int SimKimComponent::ActionCode() const { return m_context ? m_context->GetActionCode() : 0; }

bool SimKimComponent::IsModeOne() const { return m_context && m_context->GetMode()->AskMode() == 1; }

Velkor::SV_KIM* SimKimComponent::Model() const
{
    return m_context ? m_context->GetOwner()->GetKinematicModel() : nullptr;
}

Velkor::SV_KIM_component* SimKimComponent::CurrentComponent() const
{
    return m_context ? m_context->GetOwner()->GetCurrentComponent() : nullptr;
}

Velkor::Sim::KinematicConfigurator* SimKimComponent::ConfigurationList() const
{
    return m_context ? m_context->GetOwner()->GetConfigurationList() : nullptr;
}

// Sends one value to the builder through the journalled interface, with the builder's tag as first
// argument. It does not test m_componentBuilder, so callers must. The result is the host's answer,
// which callers hand to AcceptedOrReported or WrittenOrShowingHeld.
template <class Value>
int SimKimComponent::WriteComponent(int operation, Value value)
{
    return Journalled(SimKimBuilderInterface)->Call(operation, {OM_ask_object_tag(m_componentBuilder), value});
}

// Gets the configurator of the work part, then a builder from its collection, chosen by the action
// code and, for an edit, by the component's classification. Each early return leaves
// m_componentBuilder null, and the other entry points test for that and do nothing.
void SimKimComponent::implement_init(Velkor::OM::MethodicObject* data)
{
    auto* context = dynamic_cast<Velkor::Sim::KinematicsEditorContext*>(data);
    if (!context)
        return;
    // Set before any of the returns below, so the action code and the model can be read even if no
    // builder is made.
    m_context = context;
    simKimComponentOpenContext = context;
    Velkor::SV_KIM* model = Model();

    Velkor::OM::tag_t configurator = 0;
    if (Journalled("Part")->Call(SimKimConfiguratorOfPart, {CONTEXT_ask_work_part(), &configurator}) != 0)
        return;
    bool lathe = false;
    Velkor::OM::tag_t builderTag = 0;
    {
        const int code = ActionCode();
        Velkor::SV_KIM_component* current = CurrentComponent();
        Velkor::JAM::Interface* collection = Journalled(SimKimCollectionInterface);
        // Finds a component's tag by its name in the locale's encoding, and is true only when the
        // host answers 0. The collection is keyed by name, so the name must be the one the model
        // holds now.
        auto tagOf = [&](Velkor::SV_KIM_component* component, Velkor::OM::tag_t* tag) {
            return collection->Call(SimKimComponentByName,
                                    {configurator, SimKimLocaleText(component->GetName()), tag}) == 0;
        };
        int answer = 1;
        if (code == EditComponentAction) {
            Velkor::OM::tag_t parentTag = 0;
            Velkor::OM::tag_t componentTag = 0;
            // A component the collection does not find is not edited: a 0 tag would make a new one.
            if (!current || (current->GetParent() && !tagOf(current->GetParent(), &parentTag)) ||
                !tagOf(current, &componentTag))
                return;
            // The first matching bit decides: machine base before tool base before head base. A
            // component with none of them gets the plain builder.
            const int base = current->HasClassification(MachineBaseBit) ? SimKimMachineBaseBuilder
                             : current->HasClassification(ToolBaseBit)  ? SimKimToolBaseBuilder
                             : current->HasClassification(HeadBaseBit)  ? SimKimHeadBaseBuilder
                                                                        : SimKimPlainComponentBuilder;
            // Only the plain builder takes a parent tag; it stays 0 for a component without a
            // parent. The three base builders take the configurator and the component alone.
            answer = base == SimKimPlainComponentBuilder
                         ? collection->Call(base, {configurator, parentTag, componentTag, &builderTag})
                         : collection->Call(base, {configurator, componentTag, &builderTag});
            // Only an edited component can ask for the lathe work plane here; for a new one it
            // stays false. SetUpJunctionFlags can still take it back.
            lathe = current->HasClassification(LatheSpindleBit) || current->HasClassification(DeviceBit);
        } else {
            // Stays 0 when no component is current, and the new component is then made without a
            // parent.
            Velkor::OM::tag_t parentTag = 0;
            // Nor is a component made under another parent than the current one.
            if (current && !tagOf(current, &parentTag))
                return;
            const Velkor::OM::tag_t none = 0;
            switch (code) {
            case CreateMachineBaseAction:
                answer = collection->Call(SimKimMachineBaseBuilder, {configurator, none, &builderTag});
                break;
            case CreateToolBaseAction:
                answer = collection->Call(SimKimToolBaseBuilder, {configurator, none, &builderTag});
                break;
            case CreateHeadBaseAction:
                answer = collection->Call(SimKimHeadBaseBuilder, {configurator, none, &builderTag});
                break;
            default:
                answer = collection->Call(SimKimPlainComponentBuilder, {configurator, parentTag, none, &builderTag});
                break;
            }
        }
        // Any answer but 0 ends the set-up before a builder is stored, so the dialog has nothing
        // to write to.
        if (answer != 0)
            return;
    }
    auto* builder = dynamic_cast<Velkor::CamBuilder::SimKimComponentBuilder*>(OM_ask_object_of_tag(builderTag));
    if (!builder)
        return;
    m_componentBuilder = builder;
    // Held before the host's calls below: when one raises, the dialog goes and its builder with it.
    SetBuilder(builder);
    builder->SetSimKimMain(dynamic_cast<Velkor::Sim::KinematicConfigurator*>(OM_ask_object_of_tag(configurator)));
    // First settings by action. The three base actions also write a fixed name to the builder,
    // which set_default_configuration later reads back into the name field. An edit and a plain
    // creation come through the default branch and keep their name here.
    switch (ActionCode()) {
    case CreateMachineBaseAction:
        AcceptedOrReported(this, WriteComponent(SimKimSetName, std::string("MACHINE_BASE")));
        builder->SetEnableMachineZeroJunction(false);
        builder->SetEnableToolTipJunction(false);
        break;
    case CreateToolBaseAction:
        AcceptedOrReported(this, WriteComponent(SimKimSetName, std::string("TOOL_BASE")));
        builder->SetEnableMachineZeroJunction(false);
        builder->SetEnableToolMountJunction(false);
        break;
    default:
        builder->SetEnableMachineZeroJunction(false);
        builder->SetEnableToolTipJunction(false);
        if (ActionCode() == CreateHeadBaseAction)
            AcceptedOrReported(this, WriteComponent(SimKimSetName, std::string("HEAD_BASE")));
        break;
    }
    // Must come after the switch, because it overrides some of those flags according to what the
    // model already contains.
    SetUpJunctionFlags(lathe);
    (void)model;
}

// Adjusts the junction flags to the model as a whole, not to the current component, and then makes
// the arrays and rings the rest of the dialog works with. It runs only once a builder is held, so
// the arrays exist whenever m_componentBuilder is set.
void SimKimComponent::SetUpJunctionFlags(bool lathe)
{
    Velkor::CamBuilder::SimKimComponentBuilder* builder = m_componentBuilder;
    Velkor::SV_KIM* model = Model();
    // The first bit found in the model decides, with tool base before machine base before head
    // base. If the model has none of them, the flags set by implement_init stand.
    if (SIM_KIM_has_classification(model, ToolBaseBit)) {
        builder->SetEnableMachineZeroJunction(false);
        builder->SetEnableToolTipJunction(true);
    } else if (SIM_KIM_has_classification(model, MachineBaseBit)) {
        // The machine zero junction is offered only when editing, and only while
        // SIM_KIM_ask_mtcs_junction finds none in the model. A model that has one gets false, so a
        // second cannot be added.
        if (ActionCode() == EditComponentAction)
            builder->SetEnableMachineZeroJunction(SIM_KIM_ask_mtcs_junction(model) == nullptr);
        builder->SetEnableToolTipJunction(false);
    } else if (SIM_KIM_has_classification(model, HeadBaseBit)) {
        builder->SetEnableMachineZeroJunction(false);
        builder->SetEnableToolTipJunction(false);
        // A head base model never gets the lathe work plane, whatever the edited component's
        // classification asked for.
        lathe = false;
    }
    // One tool mount or head mount junction anywhere in the model is enough to switch the tool
    // mount off, whichever branch was taken above.
    if (SIM_KIM_has_junction_of_class(model, SimKimToolMountJunction) ||
        SIM_KIM_has_junction_of_class(model, SimKimHeadMountJunction))
        builder->SetEnableToolMountJunction(false);
    builder->SetEnableLatheWorkPlane(lathe);
    // The dialog owns the three arrays and three rings made here; implement_destroy deletes them
    // and sets the members back to null.
    set_m_kimGeomTags(new SimKimTagArray);
    set_m_allGeomTags(new SimKimTagArray);
    set_m_junctionName(new SimKimNameArray);
    set_m_classifyRing(RING_create_private(nullptr));
    set_m_holdingSystemRing(RING_create_private(nullptr));
    set_m_channelRing(RING_create_private(nullptr));
    // The candidate filter is a plain function and reaches the component's tags through this
    // pointer, so it has to follow the member to the new array.
    simKimComponentOpenTags = m_kimGeomTags;
    create_tree(builder, true);
}

// Gives each widget its label, layout and starting value, taken from the builder. The device,
// holder and channel groups start hidden; dialog_post_constructor shows them once it has looked at
// the component.
void SimKimComponent::set_default_configuration()
{
    const int code = ActionCode();
    set_title(nat110(code == EditComponentAction ? "Edit Machine Component" : "Create Machine Component"));
    set_cue(nat110("Specify data for machine component"));
    // Comes before the labels and values below, so whatever is set there replaces what this call
    // may have set on the same widget.
    set_properties_from_memory(true);
    // Without a builder there are no widgets to fill.
    if (!m_componentBuilder || !m_groupName)
        return;
    Velkor::CamBuilder::SimKimComponentBuilder* builder = m_componentBuilder;

    m_groupName->set_label("Name");
    UICOMP* name[] = {m_stringName};
    m_groupName->set_members(1, name);
    m_stringName->set_label("Name");
    Velkor::UI::FW::SetIntegerProperty(m_stringName, "PresentationStyle", 0);
    Velkor::UI::FW::SetLogicalProperty(m_stringName, "Translated", false);
    m_stringName->set_setting(1);
    Velkor::UI::FW::SetIntegerProperty(m_stringName, "MaximumTextLength", 65535);
    // Only a plain new component gets a generated name, and it is written to the builder at once
    // because the user may press OK without touching the field. The base actions already wrote
    // theirs in implement_init, and an edit shows the name it has.
    if (code == CreateComponentAction) {
        const char* made = SV_KIM_create_default_comp_name(Model(), nullptr, builder->GetName());
        const std::string defaultName = made ? made : "";
        m_stringName->set_value(defaultName.c_str());
        AcceptedOrReported(this, WriteComponent(SimKimSetName, SimKimLocaleText(defaultName.c_str())));
    } else {
        m_stringName->set_value(builder->GetName());
    }

    m_groupGeometry->set_label("Geometry");
    UICOMP* geometry[] = {m_selectionGeometry, m_groupGeometryList};
    m_groupGeometry->set_members(2, geometry);
    m_selectionGeometry->SetStepStatus(1);
    m_selectionGeometry->set_many(true);
    m_selectionGeometry->set_selection_icon("comp_select");
    const SEL_filter_triple_s triples[] = {{SimKimSolidBodyType, 0, 0}, {SimKimComponentType, 0, 0}};
    SEL_enable_filter_triples(m_selectionGeometry->ask_filter(), 2, triples, 0);
    m_selectionGeometry->set_scope(m_context->GetMode()->AskMode() == 2 ? 8 : 3);
    // The filter ignores the dialog pointer passed here and reads the open dialog's tags from the
    // file's own variable.
    SEL_register_cand_list_cb(m_selectionGeometry, &SimKimCandidateFilter, this);
    SEL_set_mask(m_selectionGeometry, 4);
    m_selectionGeometry->set_label(nat110("Select Object"));
    m_selectionGeometry->set_label_string(nat110("Select Object"));
    m_groupGeometryList->set_label(nat110("List"));
    m_groupGeometryList->set_expanded(false);
    UICOMP* list[] = {m_geometryListBox};
    m_groupGeometryList->set_members(1, list);
    Velkor::UI::FW::SetLogicalProperty(m_geometryListBox, "Translated", false);
    // Several lines can be marked together, which is why OnDelete and GeometryListSelectionChanged
    // work on a set of rows.
    Velkor::UI::FW::SetLogicalProperty(m_geometryListBox, "SingleSelect", false);
    // Passing the dialog makes it the handler of the delete button, so a deletion arrives in
    // OnDelete and not in update.
    m_geometryListBox->ShowDeleteButton(true, this);
    m_geometryListBox->set_visible_rows(4);

    m_groupClassify->set_label(nat110("Classify Component"));
    m_groupClassify->set_expanded(false);
    UICOMP* classify[] = {m_treeControlClassify, m_addButtonClassify};
    m_groupClassify->set_members(2, classify);
    Velkor::UI::FW::SetIntegerProperty(m_treeControlClassify, "InitialHeight", 190);
    m_treeControlClassify->SetMinimumHeight(10);
    Velkor::UI::FW::SetLogicalProperty(m_treeControlClassify, "StretchHeight", true);
    m_addButtonClassify->set_label(nat110("Add Class"));
    m_addButtonClassify->set_icon("add_new");

    m_groupDeviceData->set_label(nat110("Device Details"));
    m_groupDeviceData->set_visibility(false);
    m_groupDeviceData->set_expanded(false);
    UICOMP* device[] = {m_stringDeviceID};
    m_groupDeviceData->set_members(1, device);
    m_stringDeviceID->set_label(nat110("Device ID"));
    Velkor::UI::FW::SetIntegerProperty(m_stringDeviceID, "PresentationStyle", 0);
    Velkor::UI::FW::SetLogicalProperty(m_stringDeviceID, "Translated", false);
    m_stringDeviceID->set_setting(1);
    m_stringDeviceID->set_value(builder->GetDeviceId());

    m_groupDeviceHolderDetails->set_label(nat110("Holder Details"));
    m_groupDeviceHolderDetails->set_visibility(false);
    m_groupDeviceHolderDetails->set_expanded(false);
    UICOMP* holder[] = {m_groupID, m_groupRegisters, m_groupHoldingSystem, m_enumWorkPosAngle, m_doubleAngle};
    m_groupDeviceHolderDetails->set_members(5, holder);
    m_groupID->set_label(nat110("Holder ID"));
    UICOMP* id[] = {m_integerHolderID};
    m_groupID->set_members(1, id);
    m_integerHolderID->set_label(nat110("Holder ID"));
    m_integerHolderID->SetWidth(65535);
    m_integerHolderID->set_value(builder->GetHolderId());

    m_groupRegisters->set_label(nat110("Registers"));
    UICOMP* registers[] = {m_enumAdjust, m_integerAdjustRegister, m_enumCutcom, m_integerCutcomRegister};
    m_groupRegisters->set_members(4, registers);
    const char* sameOrSpecify[] = {nat110("Same as Holder ID"), nat110("Specify")};
    m_enumAdjust->set_label(nat110("##05Adjust"));
    m_enumAdjust->set_titles(2, sameOrSpecify);
    // A register equal to the holder ID is shown as the first title, whatever option the builder
    // holds. With holder ID 5, register 5 shows "Same as Holder ID" and hides the register field,
    // while register 7 shows the held option.
    m_enumAdjust->set_value(builder->GetAdjustRegister() == builder->GetHolderId() ? 0 : builder->GetAdjustOption());
    m_integerAdjustRegister->set_label(nat110("Adjust Register"));
    m_integerAdjustRegister->set_value(builder->GetAdjustRegister());
    m_integerAdjustRegister->set_visibility(m_enumAdjust->ask_value() != 0);
    m_enumCutcom->set_label(nat110("Cutcom"));
    m_enumCutcom->set_titles(2, sameOrSpecify);
    m_enumCutcom->set_value(builder->GetCutcomRegister() == builder->GetHolderId() ? 0 : builder->GetCutcomOption());
    m_integerCutcomRegister->set_label(nat110("Cutcom Register"));
    m_integerCutcomRegister->set_value(builder->GetCutcomRegister());
    m_integerCutcomRegister->set_visibility(m_enumCutcom->ask_value() != 0);

    m_groupHoldingSystem->set_label(nat110("Holding Systems"));
    UICOMP* holding[] = {m_treeControlHoldingSystem, m_addButtonHoldingSystem};
    m_groupHoldingSystem->set_members(2, holding);
    m_treeControlHoldingSystem->SetMinimumHeight(5);
    Velkor::UI::FW::SetLogicalProperty(m_treeControlHoldingSystem, "StretchHeight", true);
    m_addButtonHoldingSystem->set_label(nat110("Add Holding System"));
    m_addButtonHoldingSystem->set_icon("add_new");

    const char* angleTitles[] = {nat110("##211None"), nat110("Specify Angle")};
    m_enumWorkPosAngle->set_label(nat110("Working Angle"));
    m_enumWorkPosAngle->set_titles(2, angleTitles);
    // An angle of exactly 0 is shown as no angle, even if the builder's option says one is
    // specified; the angle field is then hidden.
    m_enumWorkPosAngle->set_value(builder->GetWorkingAngle() == 0.0 ? 0 : builder->GetWorkingAngleOption());
    m_doubleAngle->set_label(nat110("Angle"));
    m_doubleAngle->set_value(builder->GetWorkingAngle());
    m_doubleAngle->set_visibility(m_enumWorkPosAngle->ask_value() != 0);

    // A choice shown otherwise than the builder holds it (a register equal to
    // the holder ID, an angle of 0) goes to the builder, or OK would not send it.
    const std::pair<Velkor::UICOMP_enum*, std::pair<int, int>> shownChoices[] = {
        {m_enumAdjust, {SimKimSetAdjustOption, builder->GetAdjustOption()}},
        {m_enumCutcom, {SimKimSetCutcomOption, builder->GetCutcomOption()}},
        {m_enumWorkPosAngle, {SimKimSetAngleOption, builder->GetWorkingAngleOption()}},
    };
    // For example, with holder ID 5, adjust register 5 and a held option of 1, the choice shows 0,
    // so 0 is written. If shown and held agree, nothing is written and the journal gets no extra
    // entry.
    for (const auto& [choice, held] : shownChoices)
        if (choice->ask_value() != held.second)
            AcceptedOrReported(this, WriteComponent(held.first, choice->ask_value()));

    m_groupChannel->set_label(nat110("Channel"));
    m_groupChannel->set_visibility(false);
    m_groupChannel->set_expanded(false);
    UICOMP* channel[] = {m_treeControlChannel, m_addButtonChannel};
    m_groupChannel->set_members(2, channel);
    m_addButtonChannel->set_label(nat110("Add Channel"));
    m_addButtonChannel->set_icon("add_new");

    m_groupJunctions->set_label(nat110("Junctions"));
    UICOMP* junctions[] = {m_listJunction};
    m_groupJunctions->set_members(1, junctions);
    SetUpJunctionList();
}

// Finishes the dialog once its widgets exist: collects the geometry already used in the model,
// decides which groups the component needs, builds the trees and fills the junction list.
void SimKimComponent::dialog_post_constructor(DLG_cb_data_s* shown)
{
    Velkor::UICOMP::dialog_post_constructor(shown);
    if (!m_componentBuilder || !m_groupName)
        return;
    Velkor::Sim::KinematicConfigurator* list = ConfigurationList();
    Velkor::SV_KIM_component* current = CurrentComponent();
    const bool modeOne = IsModeOne();
    const int code = ActionCode();

    const std::vector<Velkor::SV_KIM_component*> roots = SIM_KIM_ask_root_components(Model());
    if (!roots.empty()) {
        // The root's own tags are taken as they are. GatherModelGeometry starts with the children
        // of the component it is given, so without this loop the root's geometry would be missing.
        for (Velkor::OM::tag_t tag : roots.front()->GetGeometry())
            m_allGeomTags->push_back(tag);
        GatherModelGeometry(roots.front());
    }
    UI_SIM_KIM_disable_vq_menu(1);
    // Remembers that the menu was disabled, so that implement_destroy enables it again only if
    // this dialog got this far.
    m_menuDisabled = true;

    // A plain new component has no classes, holding systems or channels yet, so its trees are
    // built with a null component. The current component here is its parent, and its data must not
    // appear.
    if (code == CreateComponentAction) {
        CreateClassifyTree(list, nullptr, modeOne);
        CreateHoldingSystemTree(list, nullptr);
        CreateChannelTree(list, nullptr);
        m_groupChannel->set_visibility(false);
        m_groupDeviceData->set_visibility(false);
        m_groupDeviceHolderDetails->set_visibility(false);
    } else if (current) {
        const bool device = current->HasClassification(DeviceBit);
        const bool holder = current->HasClassification(StaticHolderBit) || current->HasClassification(DynamicHolderBit);
        // Device and holder details appear only for an edit in mode one. A component that is both
        // counts as a device.
        if (code == EditComponentAction && modeOne && (device || holder)) {
            bool deviceAbove = false;
            for (auto* above = current->GetParent(); above; above = above->GetParent())
                deviceAbove = deviceAbove || above->HasClassification(DeviceBit);
            // A device always shows its channel, a holder only when no component above it is a
            // device. For a holder whose grandparent has DeviceBit, the walk sets deviceAbove and
            // the channel stays hidden.
            m_groupChannel->set_visibility(device || !deviceAbove);
            (device ? m_groupDeviceData : m_groupDeviceHolderDetails)->set_visibility(true);
        }
        // Outside mode one, the name of a device, a holder or a tool base can be read but not
        // changed.
        if (code == EditComponentAction && !modeOne && (device || holder || current->HasClassification(ToolBaseBit)))
            m_stringName->set_sensitivity(false);
        // What makes a component a base is its classification, so the classes of an edited base
        // are not offered for change.
        if (code == EditComponentAction &&
            (current->HasClassification(MachineBaseBit) || current->HasClassification(ToolBaseBit) ||
             current->HasClassification(HeadBaseBit)))
            m_groupClassify->set_visibility(false);
        // Only an edited component's geometry is the builder's: a new base starts with none.
        if (code == EditComponentAction)
            ListComponentGeometry(current);
    }
    if (code == CreateMachineBaseAction || code == CreateToolBaseAction || code == CreateHeadBaseAction) {
        m_groupClassify->set_visibility(false);
        if (code == CreateHeadBaseAction) {
            m_groupChannel->set_visibility(true);
            m_groupDeviceData->set_visibility(true);
        }
    } else if (code != CreateComponentAction) {
        // The remaining case is an edit, so the trees are filled from the component itself.
        CreateClassifyTree(list, current, modeOne);
        CreateHoldingSystemTree(list, current);
        CreateChannelTree(list, current);
    }
    PopulateJunctions();
    RefreshJunctionChoices();
}

// Walks all levels below the component and adds their geometry to m_allGeomTags, the array that
// decides whether a pick is already in use. Part occurrences and solid bodies are recorded; other
// geometry below the root is passed over.
void SimKimComponent::GatherModelGeometry(Velkor::SV_KIM_component* component)
{
    for (Velkor::SV_KIM_component* child : component->GetChildren()) {
        for (Velkor::OM::tag_t tag : child->GetGeometry()) {
            if (OCC_is_part_occurrence(tag)) {
                m_allGeomTags->push_back(tag);
                // The cycle call starts from 0 and gives 0 after the last entity. Only the first
                // solid body of the occurrence is recorded beside the occurrence's own tag.
                for (Velkor::OM::tag_t entity = OCC_cycle_ents_in_part_occ(tag, 0); entity;
                     entity = OCC_cycle_ents_in_part_occ(tag, entity)) {
                    if (SimKimIsSolidBody(entity)) {
                        m_allGeomTags->push_back(entity);
                        break;
                    }
                }
            } else if (SimKimIsSolidBody(tag)) {
                m_allGeomTags->push_back(tag);
            }
        }
        GatherModelGeometry(child);
    }
}

// Puts the component's geometry into the list and the selection without writing to the builder,
// which already holds it.
void SimKimComponent::ListComponentGeometry(Velkor::SV_KIM_component* component)
{
    if (!component || !m_geometryListBox)
        return;
    for (Velkor::OM::tag_t tag : component->GetGeometry()) {
        AddGeometryLine(tag);
        m_selectionGeometry->insert(tag);
    }
}

void SimKimComponent::AddGeometryLine(Velkor::OM::tag_t tag)
{
    std::string text;
    // An object's own name is preferred. Without one the line is put together from the type and
    // the part occurrence: an unnamed solid body in an occurrence named BASE reads "Solid Body in
    // BASE".
    if (const char* name = Velkor::OM::UserObjectName::Get(tag)) {
        text = name;
    } else {
        int type = 0;
        int subtype = 0;
        RM_ask_entity_type_and_subtype(tag, &type, &subtype);
        text = type == SimKimComponentType                     ? "Component "
               : type == SimKimSolidBodyType && subtype == 0   ? "Solid Body "
               : type == SimKimFacetedBodyType && subtype == 0 ? "Faceted Body "
                                                               : "Geometry Entity ";
        const Velkor::OM::tag_t partOccurrence = OCC_is_occurrence(tag) ? OCC_ask_part_occurrence(tag) : 0;
        if (partOccurrence) {
            const char* occurrenceName = Velkor::OM::UserObjectName::Get(partOccurrence);
            text += "in ";
            text += occurrenceName ? occurrenceName : "";
        }
    }
    // The new line goes to the end of the list box and its tag to the end of m_kimGeomTags, so
    // line n always stands for element n. The delete and selection handlers rely on this match.
    const int line = m_geometryListBox->ask_num_items();
    m_geometryListBox->insert_item(line, text.c_str());
    m_geometryListBox->set_selected({line});
    m_kimGeomTags->push_back(tag);
}

void SimKimComponent::RemoveGeometryLine(Velkor::OM::tag_t tag)
{
    auto found = std::find(m_kimGeomTags->begin(), m_kimGeomTags->end(), tag);
    if (found == m_kimGeomTags->end())
        return;
    // The row number comes from the iterator, so the line has to go before erase makes the
    // iterator invalid. A tag at position 2 deletes row 2, and the later rows and tags move up
    // together.
    m_geometryListBox->delete_items(static_cast<int>(found - m_kimGeomTags->begin()), 1);
    m_kimGeomTags->erase(found);
}

// Frees a tag so that it can be picked again. For an occurrence, every entity in it is dropped,
// more than GatherModelGeometry may have added; erasing a tag that is not there does nothing.
void SimKimComponent::RemoveAllGeometry(Velkor::OM::tag_t tag)
{
    std::erase(*m_allGeomTags, tag);
    if (OCC_is_part_occurrence(tag))
        for (Velkor::OM::tag_t entity = OCC_cycle_ents_in_part_occ(tag, 0); entity;
             entity = OCC_cycle_ents_in_part_occ(tag, entity))
            std::erase(*m_allGeomTags, entity);
}

// Carries a change of the selection to the builder, the list and the tag arrays. All added objects
// are checked before the first write, so one object already in use refuses the whole pick and
// leaves the builder untouched.
Velkor::OM::UpdateResult SimKimComponent::GeometrySelectionChanged()
{
    std::vector<SEL_object_s> added;
    std::vector<SEL_object_s> removed;
    m_selectionGeometry->ask_last_selected(&added, &removed);
    for (const SEL_object_s& object : added) {
        if (!SimKimContains(m_allGeomTags, object.tag))
            continue;
        const std::vector<Velkor::SV_KIM_component*> roots = SIM_KIM_ask_root_components(Model());
        Velkor::SV_KIM_component* root = roots.empty() ? nullptr : roots.front();
        // Looked up only to name the owner in the message. When no component is found for the
        // object, the message leaves the owner out.
        Velkor::SV_KIM_component* holder = root ? root->FindComponentOfObject(object.tag) : nullptr;
        char text[512] = "";
        // The buffer holds 511 characters and the end mark, so a very long component name is cut
        // short in the message.
        if (holder)
            std::snprintf(text, sizeof text, "%s %s.", "Invalid geometry selection\nIt is already defined in",
                          holder->GetName());
        else
            std::snprintf(text, sizeof text, "%s", nat110("Invalid geometry selection"));
        UIFW_ask_uifw()->ShowError(text);
        // Nothing of a refused pick stays selected: the selection shows what the component holds.
        for (const SEL_object_s& picked : added)
            if (!SimKimContains(m_kimGeomTags, picked.tag))
                m_selectionGeometry->remove(picked.tag);
        return Velkor::OM::UpdateNotHandled;
    }
    const bool adding = !added.empty();
    bool processed = false;
    for (const SEL_object_s& object : adding ? added : removed) {
        // An added light-weight body is promoted first, and the builder, list and arrays all get
        // the resulting tag. A removed object already has the tag it was stored under.
        const Velkor::OM::tag_t tag = adding ? SimKimPromoted(object.tag) : object.tag;
        processed = true;
        // A tag the component already holds is skipped, so the list never gets a second line for
        // it here.
        if (adding && !SimKimContains(m_kimGeomTags, tag)) {
            if (!AcceptedOrReported(this, WriteComponent(SimKimAddGeometry, tag))) {
                m_selectionGeometry->remove(tag);
                continue;
            }
            // Recorded as used in the whole model too, so that picking it a second time is refused
            // by the check above.
            m_allGeomTags->push_back(tag);
            AddGeometryLine(tag);
        } else if (!adding && SimKimContains(m_kimGeomTags, tag)) {
            if (!AcceptedOrReported(this, WriteComponent(SimKimRemoveGeometry, tag))) {
                // The builder keeps it: so do the list and the selection.
                m_selectionGeometry->insert(tag);
                continue;
            }
            // Runs only after the builder has let the geometry go; the tag then leaves the list
            // and becomes free for other components.
            RemoveGeometryLine(tag);
            RemoveAllGeometry(tag);
        } else if (!adding && SimKimContains(m_allGeomTags, tag)) {
            RemoveAllGeometry(tag);
        }
    }
    return processed ? Velkor::OM::UpdateHandled : Velkor::OM::UpdateNotHandled;
}

// Makes the selection show just the marked lines. The range test guards the lookup, because line
// numbers are used directly as positions in m_kimGeomTags.
Velkor::OM::UpdateResult SimKimComponent::GeometryListSelectionChanged()
{
    m_selectionGeometry->remove_all();
    for (int line : m_geometryListBox->ask_selected())
        if (line >= 0 && line < static_cast<int>(m_kimGeomTags->size()))
            m_selectionGeometry->insert((*m_kimGeomTags)[static_cast<std::size_t>(line)]);
    return Velkor::OM::UpdateHandled;
}

// Deletes the marked lines' geometry from the builder first and from the lists afterwards. It
// returns true only if the builder let every one go, and false for any list box but the geometry
// list.
bool SimKimComponent::OnDelete(Velkor::UICOMP_list_box* list, const std::vector<int>& rows)
{
    if (!m_componentBuilder || !m_kimGeomTags || list != m_geometryListBox)
        return false;
    // Tags are collected and nothing is erased until all rows are read, because rows are positions
    // in m_kimGeomTags. With tags a, b, c and rows 1 and 2, erasing b inside the loop would put c
    // at 1, and row 2 would find nothing.
    std::vector<Velkor::OM::tag_t> removed;
    std::vector<int> refused;
    for (int line : rows) {
        if (line < 0 || line >= static_cast<int>(m_kimGeomTags->size()))
            continue;
        const Velkor::OM::tag_t tag = (*m_kimGeomTags)[static_cast<std::size_t>(line)];
        if (!AcceptedOrReported(this, WriteComponent(SimKimRemoveGeometry, tag))) {
            refused.push_back(line);
            continue;
        }
        m_selectionGeometry->remove(tag);
        removed.push_back(tag);
    }
    if (!refused.empty()) {
        // The builder kept some: only the lines it let go leave the list.
        for (Velkor::OM::tag_t tag : removed)
            RemoveGeometryLine(tag);
    } else {
        // With nothing refused, only the tags are erased here. The rows are left to the list box,
        // which learns from the true result that it may delete them; deleting them here as well
        // would take other lines.
        for (Velkor::OM::tag_t tag : removed)
            std::erase(*m_kimGeomTags, tag);
    }
    for (Velkor::OM::tag_t tag : removed)
        RemoveAllGeometry(tag);
    return refused.empty();
}

// A value the builder refuses: the field shows the builder's again, and
// what a choice shows or hides follows what the choice shows.
Velkor::OM::UpdateResult SimKimComponent::DeviceHolderChanged(Velkor::UICOMP* source)
{
    Velkor::CamBuilder::SimKimComponentBuilder* builder = m_componentBuilder;
    if (source == m_stringDeviceID) {
        WrittenOrShowingHeld(
            this, [&] { return WriteComponent(SimKimSetDeviceId, SimKimLocaleText(m_stringDeviceID->ask_value())); },
            [&] { m_stringDeviceID->set_value(builder->GetDeviceId()); });
        return Velkor::OM::UpdateHandled;
    }
    if (source == m_doubleAngle) {
        WrittenOrShowingHeld(
            this, [&] { return WriteComponent(SimKimSetAngle, m_doubleAngle->ask_value()); },
            [&] { m_doubleAngle->set_value(builder->GetWorkingAngle()); });
        return Velkor::OM::UpdateHandled;
    }
    struct IntegerField {
        Velkor::UICOMP_integer* field;
        int operation;
        int held;
    };
    // The held values are read before the write, so a refused entry can be replaced by what the
    // builder had when the event came.
    const IntegerField integers[] = {
        {m_integerHolderID, SimKimSetHolderId, builder->GetHolderId()},
        {m_integerAdjustRegister, SimKimSetAdjustRegister, builder->GetAdjustRegister()},
        {m_integerCutcomRegister, SimKimSetCutcomRegister, builder->GetCutcomRegister()},
    };
    for (const IntegerField& integer : integers)
        if (source == integer.field) {
            WrittenOrShowingHeld(
                this, [&] { return WriteComponent(integer.operation, integer.field->ask_value()); },
                [&] { integer.field->set_value(integer.held); });
            return Velkor::OM::UpdateHandled;
        }
    // Ties a choice to the field it controls: the field is visible for any value but 0.
    struct ChoiceField {
        Velkor::UICOMP_enum* choice;
        Velkor::UICOMP* shownWhenSet;
        int operation;
        int held;
    };
    const ChoiceField choices[] = {
        {m_enumAdjust, m_integerAdjustRegister, SimKimSetAdjustOption, builder->GetAdjustOption()},
        {m_enumCutcom, m_integerCutcomRegister, SimKimSetCutcomOption, builder->GetCutcomOption()},
        {m_enumWorkPosAngle, m_doubleAngle, SimKimSetAngleOption, builder->GetWorkingAngleOption()},
    };
    for (const ChoiceField& choice : choices)
        if (source == choice.choice) {
            // What the choice shows or hides follows what it shows, put back with it too.
            WrittenOrShowingHeld(
                this, [&] { return WriteComponent(choice.operation, choice.choice->ask_value()); },
                [&] {
                    choice.choice->set_value(choice.held);
                    choice.shownWhenSet->set_visibility(choice.held != 0);
                });
            choice.shownWhenSet->set_visibility(choice.choice->ask_value() != 0);
            return Velkor::OM::UpdateHandled;
        }
    return Velkor::OM::UpdateHandled;
}

// Handles one event per call: the first widget found to have raised one decides, and its handler's
// result is returned. An event that fits none of the tests is reported as not handled.
Velkor::OM::UpdateResult SimKimComponent::update()
{
    // Without a builder nothing is shown and nothing is written.
    if (!m_componentBuilder || !m_groupName)
        return Velkor::OM::UpdateNotHandled;
    // A widget that was never made counts as silent, so the tests below need no null checks of
    // their own.
    auto raised = [](Velkor::UICOMP* widget) { return widget && widget->ask_event(); };
    if (raised(m_stringName)) {
        WrittenOrShowingHeld(
            this, [&] { return WriteComponent(SimKimSetName, SimKimLocaleText(m_stringName->ask_value())); },
            [&] { m_stringName->set_value(m_componentBuilder->GetName()); });
        return Velkor::OM::UpdateHandled;
    }
    if (raised(m_selectionGeometry))
        return GeometrySelectionChanged();
    if (raised(m_addButtonClassify))
        return OnAddClass();
    if (raised(m_addButtonHoldingSystem))
        return OnAddHoldingSystem();
    if (raised(m_addButtonChannel))
        return OnAddChannel();
    // The casts give all elements the same pointer type, without which the braced list could not
    // be looped over.
    for (Velkor::UICOMP* widget :
         {static_cast<Velkor::UICOMP*>(m_stringDeviceID), static_cast<Velkor::UICOMP*>(m_integerHolderID),
          static_cast<Velkor::UICOMP*>(m_enumAdjust), static_cast<Velkor::UICOMP*>(m_integerAdjustRegister),
          static_cast<Velkor::UICOMP*>(m_enumCutcom), static_cast<Velkor::UICOMP*>(m_integerCutcomRegister),
          static_cast<Velkor::UICOMP*>(m_enumWorkPosAngle), static_cast<Velkor::UICOMP*>(m_doubleAngle)})
        if (raised(widget))
            return DeviceHolderChanged(widget);
    if (raised(m_listJunction))
        return JunctionListEvent();
    // Other events of this list box are left unhandled here; deletions come through OnDelete.
    if (raised(m_geometryListBox) && m_geometryListBox->ask_event_code() == Velkor::UICOMP_list_box::SelectionChanged)
        return GeometryListSelectionChanged();
    return Velkor::OM::UpdateNotHandled;
}

// When the dialog gains focus and no junction row is selected, it starts a new row and moves the
// focus there. The selection is asked for again because starting a row may leave none selected.
void SimKimComponent::focus(bool gained)
{
    Velkor::UICOMP::focus(gained);
    if (!gained || !m_componentBuilder || !m_listJunction || m_listJunction->ask_selected_comp())
        return;
    StartNewJunctionRow();
    if (Velkor::UICOMP* row = m_listJunction->ask_selected_comp())
        UIFW_ask_uifw()->SetFocus(row);
}

// Makes the junction row that gets the focus the active one. A child that is not a row of the
// junction list has a negative index and is ignored.
void SimKimComponent::implement_focus_notify(Velkor::OM::Object* child, bool gained)
{
    auto* row = dynamic_cast<Velkor::UICOMP*>(child);
    if (gained && row && m_componentBuilder && m_listJunction && m_listJunction->find_index(row) >= 0)
        ActivateJunctionRow(row);
}

Velkor::UICOMP* SimKimComponent::ask_default_focus() { return m_selectionGeometry; }

const char* SimKimComponent::ask_help_context() { return "UI_CAM_ISV_EDIT_K_COMP"; }

// Brings the editor's tree into line with the builder's component. It reads the context and the
// builder without testing them, so it must run before implement_destroy lets go of either.
void SimKimComponent::RefreshKinematicsTree()
{
    Velkor::Sim::KinematicsEditorOwner* owner = m_context->GetOwner();
    Velkor::UI_SIM_KIM_tree* tree = m_context->GetTree();
    const unsigned node = m_context->GetNode();
    Velkor::SV_KIM_component* component = m_componentBuilder->GetComponent();
    if (ActionCode() == EditComponentAction) {
        // The owner's current component is changed only if it differs, then the labels, nodes and
        // display of the edited node are refreshed in place.
        if (owner->GetCurrentComponent() != component)
            owner->SelectComponent(component);
        owner->RefreshLabels(tree, node);
        owner->RefreshNodes(tree, node);
        owner->RefreshDisplay(tree, node);
    } else if (tree->AskNodeBits(node) & SimKimNodeHoldsItems) {
        Velkor::UI_SIM_KIM_tree_node* item =
            Velkor::UI_SIM_KIM_tree_nodeFactory::Create(component, owner->GetNavigator());
        const unsigned added = tree->InsertItem(item, node, SimKimInsertLast);
        item->RefreshLabel(tree, added);
        item->RefreshChildren(tree, added);
        item->RefreshColumns(tree, added);
    } else {
        tree->NodeOperation(node, SimKimRemakeChildren);
    }
    UI_SIM_KIM_update_all_column_data(tree);
    // In mode one, when the model has a machine root, the first root component runs its companion
    // operation if it is classified for one.
    if (IsModeOne() && SIM_KIM_ask_machine_root_component(Model()) != 0) {
        const std::vector<Velkor::SV_KIM_component*> roots = SIM_KIM_ask_root_components(Model());
        if (!roots.empty() && roots.front()->HasClassification(CompanionBit))
            roots.front()->RunCompanionOperation();
    }
}

// Releases what the dialog holds, in an order that matters: first whatever still needs the
// builder, the context or the arrays, then those themselves. Each part is tested or tolerates
// null, since implement_init may have stopped early.
void SimKimComponent::implement_destroy()
{
    FreeJunctionNames();
    // The refresh asks the builder for its component, so it has to come before DeleteSeedBuilder.
    if (m_componentBuilder && m_context)
        RefreshKinematicsTree();
    if (m_componentBuilder)
        DeleteSeedBuilder();
    if (m_menuDisabled)
        UI_SIM_KIM_disable_vq_menu(0);
    m_menuDisabled = false;
    // Called while the rings still exist; they are deleted only further down.
    FreeTreeRecords();
    delete m_kimGeomTags;
    set_m_kimGeomTags(nullptr);
    delete m_allGeomTags;
    set_m_allGeomTags(nullptr);
    delete m_junctionName;
    set_m_junctionName(nullptr);
    for (RING_s* ring : {m_classifyRing, m_holdingSystemRing, m_channelRing})
        if (ring)
            RING_delete(ring);
    set_m_classifyRing(nullptr);
    set_m_holdingSystemRing(nullptr);
    set_m_channelRing(nullptr);
    // The host's callbacks read these two variables, so they must not go on pointing at a context
    // or an array that this dialog has given up.
    simKimComponentOpenContext = nullptr;
    simKimComponentOpenTags = nullptr;
    m_componentBuilder = nullptr;
    m_context = nullptr;
}

} // namespace Velkor::CamUI
