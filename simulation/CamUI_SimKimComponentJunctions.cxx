// The junction list of the machine component editor: one row per junction
// of the component, each on its own junction builder, every change
// journalled at once.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <string>

#include "artisan/KinematicConfigurator.hxx"
#include "artisan/ObjectList.hxx"
#include "artisan/SimKimComponentBuilder.hxx"
#include "artisan/SimKimJunctionBuilders.hxx"
#include "blocks/List.hxx"
#include "frameset/GraphicsDisplay.hxx"
#include "frameset/RegionListPreviewPlanes.hxx"
#include "frameset/Uifw.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_ErrorReport.hxx"
#include "framework/CamUI_FittedText.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "framework/SchemaSupport.hxx"
#include "kernos/Memory.hxx"
#include "kernos/Strings.hxx"
#include "kernos/System.hxx"
#include "navis/DisplayRefresh.hxx"
#include "register/ImmediateDelete.hxx"
#include "register/Undo.hxx"
#include "simulation/CamUI_SimKimComponent.hxx"
#include "simulation/CamUI_SimKimJunctionSeed.hxx"
#include "simulo/KinematicsEditor.hxx"
#include "simulo/MachineModel.hxx"
#include "topica/Entity.hxx"
#include "topica/RegionListPreviewBodies.hxx"
#include "vellum/Condemned.hxx"
#include "vellum/Part.hxx"

namespace Velkor::CamUI {

namespace {

using SimKimJctBuilder = Velkor::CamBuilder::SimKimJunctionSeedBuilder;
using SimKimJctComponentBuilder = Velkor::CamBuilder::SimKimComponentBuilder;

constexpr const char* SimKimJctConfiguratorInterface = "SIM.KinematicConfigurator";
constexpr const char* SimKimJctJunctionInterface = "SIM.KinematicJunctionBuilder";
constexpr const char* SimKimJctComponentInterface = "SIM.KinematicComponentBuilder";
constexpr const char* SimKimJctCollectionInterface = "SIM.KinematicComponentCollection";
// Each operation number counts only together with its interface. 1 makes a junction builder on the
// configurator, while SimKimJctComponentByNameOperation, also 1, finds a component on the
// collection. Numbers 2, 3, 4, 6 and 8 go to the junction interface, 21 to the configurator and 38
// to the component builder.
constexpr int SimKimJctBuilderOperation = 1;
constexpr int SimKimJctByNameOperation = 21;
constexpr int SimKimJctNameOperation = 2;
constexpr int SimKimJctMountCsysOperation = 3;
constexpr int SimKimJctTipCsysOperation = 4;
constexpr int SimKimJctCsysOperation = 6;
constexpr int SimKimJctCodeOperation = 8;
constexpr int SimKimJctListOperation = 38;
constexpr int SimKimJctComponentByNameOperation = 1;
// Builder codes.
constexpr int SimKimJctHeadMountCode = 1;
// Besides these, 0 stands for no classification, and PopulateJunctions writes 5 and 6 for the two
// lathe work planes. Codes are neither the model's classBits nor the positions in the row's choice
// field; ChoiceOfCode and CodeOfChoice convert between codes and choices.
constexpr int SimKimJctMachineZeroCode = 2;
constexpr int SimKimJctToolMountCode = 3;
constexpr int SimKimJctToolTipCode = 4;
// The colour a junction's coordinate system is shown in, and the longest message.
constexpr int SimKimJctCsysColour = 77;
constexpr std::size_t SimKimJctMessageLength = 1024;
// Only quoted in the "too long" message. The length test itself is made by SV_KIM_name_validate,
// so changing this number changes the text and not the rule.
constexpr int SimKimJctNameLength = 29;

// One match among the work part's attributes is enough for PopulateJunctions to make the tool
// mount and tool tip junctions by itself.
const char* const SimKimJctToolAttributes[] = {"CAM_TOOL_ATT_X(1)", "CAM_TOOL_ATT_Y(1)", "CAM_TOOL_ATT_Z(1)",
                                               "G4ATT_LQ(1)"};

// Gives null for a null component and for one that is not a junction row, so callers can pass an
// empty selection or a missing seed straight in and test the result once.
SimKimJunctionSeed* SimKimJctRowOf(Velkor::UICOMP* component) { return dynamic_cast<SimKimJunctionSeed*>(component); }

SimKimJctBuilder* SimKimJctBuilderOf(Velkor::UICOMP* row)
{
    SimKimJunctionSeed* seed = SimKimJctRowOf(row);
    return seed ? seed->GetJunctionBuilder() : nullptr;
}

// K's set-up binds the component builder; the dialog's bound builder is the same one.
SimKimJctComponentBuilder* SimKimJctEditorBuilder(const SimKimComponent* editor)
{
    if (SimKimJctComponentBuilder* builder = editor->GetComponentBuilder())
        return builder;
    return dynamic_cast<SimKimJctComponentBuilder*>(editor->GetBuilder());
}

// Sends one value to the junction builder through the journal, addressing the builder by its tag.
// The raw result is returned; SimKimJctWritten turns it into a yes or no and reports a refusal.
int SimKimJctWrite(SimKimJctBuilder* builder, int operation, Velkor::JAM::Argument value)
{
    return Journalled(SimKimJctJunctionInterface)->Call(operation, {OM_ask_object_tag(builder), std::move(value)});
}

// The write, a refusal shown to the user on the dialog of `editor`; whether
// the builder took it.
bool SimKimJctWritten(const Velkor::UICOMP* editor, SimKimJctBuilder* builder, int operation,
                      Velkor::JAM::Argument value)
{
    return AcceptedOrReported(editor, SimKimJctWrite(builder, operation, std::move(value)));
}

// Upper-cases and trims, so " arm_jct " becomes "ARM_JCT"; null gives an empty name. Names in use
// are compared character by character, so typed names must pass through here before
// ValidateJunctionName, or "arm" and "ARM" would count as two names.
std::string SimKimJctTrimmedUpper(const char* text)
{
    char* upper = VQ_STRING_upper_case(text ? text : "");
    VQ_STRING_remove_lead_blanks(upper);
    VQ_STRING_remove_end_blanks(upper);
    // The copy has to be taken before SM_free releases the buffer that upper points to.
    std::string name = upper;
    SM_free(upper);
    return name;
}

// The message, cut at the host's limit without overrunning the buffer.
template <class Value>
std::string SimKimJctFormat(const char* format, Value value)
{
    // snprintf returns the length the whole message would need, which can exceed the buffer. A
    // result of 1500 is therefore limited to 1023, leaving room for the terminator, before
    // WholeCharactersLength settles the final length. A negative result gives an empty string.
    std::string text(SimKimJctMessageLength, '\0');
    const int written = std::snprintf(text.data(), text.size(), format, value);
    const std::size_t kept =
        written < 0 ? 0 : std::min<std::size_t>(static_cast<std::size_t>(written), SimKimJctMessageLength - 1);
    text.resize(WholeCharactersLength(text.c_str(), kept));
    return text;
}

// True while a head base is being created, when the model may not carry the classification yet,
// and later for a model that has it. It decides between the "Head Mount" and "Tool Mount" wording.
bool SimKimJctHeadModel(const SimKimComponent* editor)
{
    return editor->ActionCode() == SimKimComponent::CreateHeadBaseAction ||
           SIM_KIM_has_classification(editor->Model(), SimKimComponent::HeadBaseBit);
}

// The choice field has a single mount entry but the builder knows two mount codes, so the code is
// picked from the model and the action. Creating a tool base gives 3; adding a component to a
// model with neither the tool base nor the device bit gives 1. The wording shown to the user is
// decided separately, by SimKimJctHeadModel.
int SimKimJctMountCode(const SimKimComponent* editor)
{
    const int action = editor->ActionCode();
    if (SIM_KIM_has_classification(editor->Model(), SimKimComponent::ToolBaseBit) ||
        SIM_KIM_has_classification(editor->Model(), SimKimComponent::DeviceBit) ||
        action == SimKimComponent::CreateToolBaseAction || action == SimKimComponent::CreateHeadBaseAction)
        return SimKimJctToolMountCode;
    return SimKimJctHeadMountCode;
}

// Text for the list's second column. The code is first turned into a choice, so both mount codes
// share one wording rule, and a code without a matching case reads as none. The "*" and "^" marks
// are added after the nat110 lookup, so the looked-up texts stay free of them.
std::string SimKimJctColumnText(const SimKimComponent* editor, int code)
{
    switch (SimKimJunctionSeed::ChoiceOfCode(code)) {
    case SimKimJunctionSeed::MachineZeroChoice:
        return std::string(nat110("Machine Zero")) + "*";
    case SimKimJunctionSeed::MountChoice:
        return std::string(nat110(SimKimJctHeadModel(editor) ? "Head Mount" : "Tool Mount")) + "*";
    case SimKimJunctionSeed::ToolTipChoice:
        return std::string(nat110("Tool Tip")) + "^";
    case SimKimJunctionSeed::LatheZxChoice:
        return nat110("Lathe Work Plane Z/X");
    case SimKimJunctionSeed::LatheXyChoice:
        return nat110("Lathe Work Plane X/Y");
    default:
        return nat110("##214None");
    }
}

// Tag that the configurator and collection calls take as their first argument; 0 when there is no
// component builder or it has no main object.
Velkor::OM::tag_t SimKimJctConfigurator(const SimKimComponent* editor)
{
    SimKimJctComponentBuilder* builder = SimKimJctEditorBuilder(editor);
    return builder && builder->GetSimKimMain() ? OM_ask_object_tag(builder->GetSimKimMain()) : 0;
}

// The tree's current component found by name (0 without one or when the collection refuses).
Velkor::OM::tag_t SimKimJctCurrentTag(const SimKimComponent* editor)
{
    Velkor::SV_KIM_component* current = editor->CurrentComponent();
    if (!current)
        return 0;
    Velkor::OM::tag_t tag = 0;
    if (Journalled(SimKimJctCollectionInterface)
            ->Call(SimKimJctComponentByNameOperation,
                   {SimKimJctConfigurator(editor), std::string(current->GetName()), &tag}) != 0)
        return 0;
    return tag;
}

// A junction builder from the configurator; null when it refuses.
SimKimJctBuilder* SimKimJctNewBuilder(const SimKimComponent* editor, Velkor::OM::tag_t component,
                                      Velkor::OM::tag_t junction)
{
    // The call fills this tag. Component 0 and junction 0 are passed for the automatic junctions
    // of a new base, junction 0 alone for a row the user adds, and both tags when an existing
    // junction is loaded for editing.
    Velkor::OM::tag_t made = 0;
    if (Journalled(SimKimJctConfiguratorInterface)
            ->Call(SimKimJctBuilderOperation, {SimKimJctConfigurator(editor), component, junction, &made}) != 0)
        return nullptr;
    return ObjectAs<SimKimJctBuilder>(OM_ask_object_of_tag(made), Velkor::CamBuilder::SimKimJunctionSeedBuilderClassId);
}

std::string SimKimJctSeedBase(const SimKimComponent* editor)
{
    Velkor::SV_KIM_component* current = editor->CurrentComponent();
    return current ? current->GetName() : "NEW_NAME";
}

// The seed's starting name, for example "ARM_JCT" for component ARM and "NEW_NAME_JCT" without a
// current component. StartNewJunctionRow compares the seed's text with it to find out whether the
// user typed anything, so both places must build it here.
std::string SimKimJctSeedPattern(const SimKimComponent* editor) { return SimKimJctSeedBase(editor) + "_JCT"; }

// The void pointer is the `this` that SetUpJunctionList registered. SimKimComponent has more than
// one base class, so a pointer to one of its bases must not be registered instead: the cast back
// would then start from the wrong address.
Velkor::UICOMP* SimKimJctCreateCallback(void* editor, std::vector<std::string>* texts)
{
    return static_cast<SimKimComponent*>(editor)->CreateJunctionRow(texts);
}

int SimKimJctDeleteCallback(void* editor, Velkor::UICOMP* row, int)
{
    return static_cast<SimKimComponent*>(editor)->DeleteJunctionRow(row);
}

// Makes a newly taken coordinate system visible in the junction colour, or the closest one the
// displayed part offers. The regeneration comes last so that the display picks up the colour just
// written.
void SimKimJctShowCsys(Velkor::OM::tag_t csys)
{
    if (SO_is_smart_object(csys))
        SO_set_visibility_option(csys, 1);
    ES_write_color(csys, COLOR_ask_closest_color_in_displayed_part(SimKimJctCsysColour));
    DSS_REGEN_regen_object(csys);
}

// A coordinate system a junction gives up: hidden (a smart one handed to
// the display) or blanked.
void SimKimJctDropCsys(Velkor::OM::tag_t csys)
{
    if (SO_is_smart_object(csys)) {
        SO_set_visibility_option(csys, 0);
        ds0316(csys);
    } else {
        DSS_ATTR_blank_objects(1, &csys);
    }
}

// Shared by the whole process. It counts events that found a builder and a list, including those
// JunctionListEvent then gives up as not handled.
int simKimJctEvents = 0;

} // namespace

int SimKimComponent::JunctionEventCount() { return simKimJctEvents; }

// Creates the array on first use, so callers need no null test. The editor owns it until
// FreeJunctionNames; a reference obtained here must not be kept across that call.
SimKimNameArray& SimKimComponent::JunctionNames()
{
    if (!m_junctionName)
        set_m_junctionName(new SimKimNameArray());
    return *m_junctionName;
}

void SimKimComponent::FreeJunctionNames()
{
    delete m_junctionName;
    // Clearing the pointer after the delete lets a second call do nothing and lets JunctionNames
    // start again with an empty array.
    set_m_junctionName(nullptr);
}

// Prepares the list before rows are put in it: the seed row, the columns, the create and delete
// callbacks and finally the component builder's own list object. If the host refuses that last
// request, the refusal is reported and the list stays without the object, though its callbacks are
// already set.
void SimKimComponent::SetUpJunctionList()
{
    SimKimJctComponentBuilder* builder = SimKimJctEditorBuilder(this);
    if (!builder || !m_listJunction)
        return;
    Velkor::UICOMP_list* list = m_listJunction;
    list->set_label(nat110("Junction List"));
    list->set_default_column_width(80);
    Velkor::SV_KIM_component* current = CurrentComponent();
    // The seed's builder comes from the factory and is named directly, without a journalled call,
    // because it stands for no junction of the component. CreateJunctionRow copies the seed's
    // values to a builder from the configurator, and DeleteSeedBuilder removes this one.
    SimKimJctBuilder* seedBuilder =
        Velkor::CamBuilder::SimKimJunctionSeedBuilderFactory::Create(current ? current->GetParent() : nullptr, nullptr);
    seedBuilder->SetPosition(1);
    seedBuilder->SetName(SimKimJctSeedPattern(this).c_str());
    list->set_seed(MakeJunctionRow(seedBuilder));
    const char* columns[] = {nat110("Name"), nat110("Classify Junction")};
    list->set_columns(2, columns);
    list->set_delete_fn(&SimKimJctDeleteCallback, this);
    list->set_create_fn(&SimKimJctCreateCallback, this);
    list->set_add_button_sensitivity(true);
    list->ShowMoveUpDownButtons(false);
    list->set_list_expanded_state(true);
    list->SetHasColumnTitles(true);
    Velkor::OM::tag_t rows = 0;
    if (RefusedAndReported(
            this,
            Journalled(SimKimJctComponentInterface)->Call(SimKimJctListOperation, {OM_ask_object_tag(builder), &rows})))
        return;
    list->set_ja_list(ObjectAs<Velkor::UICOMPJA_list>(OM_ask_object_of_tag(rows), Velkor::UICOMPJA_listClassId));
}

// Creates a row object for a builder that already exists. init attaches the builder and has to run
// before post_init, both inside RunCreationBody. The row is not in the list yet; adding it is left
// to AddJunctionRow or to the list's create callback.
Velkor::UICOMP* SimKimComponent::MakeJunctionRow(Velkor::JAX_BUILDER* junction)
{
    auto* row = static_cast<SimKimJunctionSeed*>(OM_create_object(SimKimJunctionSeedClassId));
    RunCreationBody(row, [&] {
        row->init(junction);
        row->post_init();
    });
    return row;
}

// Appends the row and moves selection, view and focus to it. When several rows are loaded in turn,
// the last one therefore ends up selected.
void SimKimComponent::AddJunctionRow(Velkor::UICOMP* row, const std::string& name, const std::string& column)
{
    Velkor::UICOMP_list* list = m_listJunction;
    RefreshJunctionChoices();
    const char* texts[] = {name.c_str(), column.c_str()};
    Velkor::UICOMP* components[] = {row};
    list->append(1, texts, components);
    row->set_visibility(true);
    list->set_selected_comp(row, false);
    list->EnsureVisible(row);
    list->focus_notify(row, true);
}

// A loaded row shows, and puts in use, what its builder holds: a write the
// host refused while loading leaves no text the junction does not carry.
void SimKimComponent::AddLoadedJunctionRow(SimKimJctBuilder* junction)
{
    const std::string name = junction->GetName();
    if (!name.empty())
        JunctionNames().push_back(name);
    AddJunctionRow(MakeJunctionRow(junction), name, SimKimJctColumnText(this, junction->GetClassification()));
}

// Fills the list according to the action. A machine base gets one automatic junction, a tool base
// gets two or an empty row, an edited component gets its model junctions, and a new component gets
// an empty row. For a head base, or for an edit without a current component, nothing is added.
void SimKimComponent::PopulateJunctions()
{
    SimKimJctComponentBuilder* builder = SimKimJctEditorBuilder(this);
    if (!builder || !m_listJunction)
        return;
    const int action = ActionCode();
    // The automatic junctions of a new base: each with its default coordinate system.
    auto automatic = [this](const char* name, int code, int csysOperation, int position) {
        // Only a missing builder makes this fail. A refused name, code or coordinate system is
        // reported and the row is still added, showing what its builder holds.
        SimKimJctBuilder* junction = SimKimJctNewBuilder(this, 0, 0);
        if (!junction)
            return false;
        SimKimJctWritten(this, junction, SimKimJctNameOperation, std::string(name));
        SimKimJctWritten(this, junction, SimKimJctCodeOperation, code);
        // The host makes the default system and returns its tag here; the second write then hands
        // that tag to the junction. If the first write is refused there is nothing to hand over.
        Velkor::OM::tag_t csys = 0;
        if (SimKimJctWritten(this, junction, csysOperation, &csys))
            SimKimJctWritten(this, junction, SimKimJctCsysOperation, csys);
        junction->SetPosition(position);
        AddLoadedJunctionRow(junction);
        return true;
    };
    if (action == CreateMachineBaseAction) {
        automatic("MACHINE_ZERO_JUNCTION", SimKimJctMachineZeroCode, SimKimJctMountCsysOperation, 1);
        return;
    }
    if (action == CreateToolBaseAction) {
        const Velkor::OM::tag_t attributes = ES_get_part_attribute_from_part(CONTEXT_ask_work_part());
        const bool toolAttribute =
            std::any_of(std::begin(SimKimJctToolAttributes), std::end(SimKimJctToolAttributes),
                        [attributes](const char* pattern) { return ES_has_attribute_matching(attributes, pattern); });
        if (toolAttribute) {
            // The tip is made only after the mount got its builder, so position 2 is not used
            // without position 1.
            if (automatic("TOOL_MOUNT_JUNCTION", SimKimJctToolMountCode, SimKimJctMountCsysOperation, 1))
                automatic("TOOL_TIP_JUNCTION", SimKimJctToolTipCode, SimKimJctTipCsysOperation, 2);
            return;
        }
        // Without a matching attribute the user classifies the junction by hand. The flag has to
        // be set before the row is started, because RefreshJunctionChoices reads it to decide
        // whether the mount choice can be picked.
        builder->SetEnableToolMountJunction(true);
        StartEmptyJunctionRow();
        return;
    }
    Velkor::SV_KIM_component* current = CurrentComponent();
    if (action == EditComponentAction && current) {
        const Velkor::OM::tag_t componentTag = SimKimJctCurrentTag(this);
        int position = 0;
        for (const Velkor::SV_KIM_junction& junction : current->GetJunctions()) {
            if (!junction.IsValid())
                continue;
            int code = 0;
            // Translates the model's class value to a builder code: 1 becomes 3, 2 stays 2, 4
            // becomes 1, 8 becomes 4, 16 becomes 5 and 32 becomes 6. The value is compared as a
            // whole, so a combination such as 3 matches no case and loads as code 0.
            switch (junction.classBits) {
            case 2:
                code = SimKimJctMachineZeroCode;
                break;
            // Class 1 is a tool mount, 4 a head mount.
            case 1:
                code = SimKimJctToolMountCode;
                break;
            case 4:
                code = SimKimJctHeadMountCode;
                break;
            case 8:
                code = SimKimJctToolTipCode;
                // RefreshJunctionChoices makes no exception for a row's own tool tip or lathe
                // plane choice, as it does for machine zero and mount. The flag must therefore be
                // turned on here, or the loaded row's own classification would be greyed out.
                builder->SetEnableToolTipJunction(true);
                break;
            case 16:
                code = 5;
                builder->SetEnableLatheWorkPlane(true);
                break;
            case 32:
                code = 6;
                builder->SetEnableLatheWorkPlane(true);
                break;
            default:
                break;
            }
            // Finds the host's junction object by the name stored in the model. A junction the
            // configurator cannot find, or gives no builder for, is left out while the loop goes
            // on with the others.
            Velkor::OM::tag_t found = 0;
            if (Journalled(SimKimJctConfiguratorInterface)
                    ->Call(SimKimJctByNameOperation, {SimKimJctConfigurator(this), junction.name, &found}) != 0)
                continue;
            SimKimJctBuilder* row = SimKimJctNewBuilder(this, componentTag, found);
            if (!row)
                continue;
            row->SetJunction(found);
            SimKimJctWritten(this, row, SimKimJctNameOperation, junction.name);
            SimKimJctWritten(this, row, SimKimJctCodeOperation, code);
            SimKimJctWritten(this, row, SimKimJctCsysOperation, junction.csys);
            // Counted only for junctions that got a row, so positions have no gaps: of three
            // junctions with the second skipped, the others get 1 and 2. A count still at 0 after
            // the loop means an empty row is offered instead.
            row->SetPosition(++position);
            AddLoadedJunctionRow(row);
        }
        if (position == 0)
            StartEmptyJunctionRow();
        return;
    }
    if (action == CreateComponentAction)
        StartEmptyJunctionRow();
}

// Starts a row through the list's own creation, then gives the selected row the dialog's
// properties and the focus. The add button goes off here and stays off until
// RefreshJunctionAddButton finds a coordinate system on the rows.
void SimKimComponent::StartEmptyJunctionRow()
{
    Velkor::UICOMP_list* list = m_listJunction;
    list->InitiateCreation();
    if (SimKimJunctionSeed* selected = SimKimJctRowOf(list->ask_selected_comp())) {
        list->CopyDialogOwnerProperties(selected);
        list->focus_notify(selected, true);
    }
    list->set_add_button_sensitivity(false);
}

// With "ARM_JCT" and "ARM_JCT_1" in use, base "ARM" and candidate "ARM_JCT" give "ARM_JCT_2"; a
// free candidate comes back unchanged. The result is not reserved: the caller has to add it to
// JunctionNames once the junction has really taken it.
std::string SimKimComponent::UniqueJunctionName(const std::string& base, const std::string& candidate)
{
    const SimKimNameArray& names = JunctionNames();
    std::string name = candidate;
    for (int counter = 0; std::find(names.begin(), names.end(), name) != names.end();)
        name = base + "_JCT_" + std::to_string(++counter);
    return name;
}

// Checks the form of the name first, then whether it is in use; a duplicate replaces an earlier
// message, so the user sees one text. Call it before adding the name to JunctionNames, since a
// name already entered there is refused as a duplicate.
bool SimKimComponent::ValidateJunctionName(Velkor::UICOMP* row, const std::string& name)
{
    std::string message;
    switch (SV_KIM_name_validate(name.c_str())) {
    case 1:
        message = nat110("Missing name");
        break;
    case 3:
        message = SimKimJctFormat("Junction name %s contains illegal characters. \nThe name must only consist of "
                                  "letters, digits, periods, \nunderscores, dashes and tildes. ",
                                  name.c_str());
        break;
    case 4:
        message = "The name you entered \nmust begin with a letter or digit.";
        break;
    case 5:
        message = SimKimJctFormat("The name you entered is too long.\nNo more than %d characters are allowed.",
                                  SimKimJctNameLength);
        break;
    default:
        break;
    }
    const SimKimNameArray& names = JunctionNames();
    if (std::find(names.begin(), names.end(), name) != names.end())
        message = SimKimJctFormat("Duplicate junction name: %s.\nA junction with the specified name already exists.",
                                  name.c_str());
    if (message.empty())
        return true;
    ReportOnDialog(this, 0, message.c_str(), 1);
    // Set by ActivateJunctionRow, CreateJunctionRow and an accepted rename. Before the first of
    // these it can be null, and the field is then emptied.
    const char* previous = m_prevJunctionName ? m_prevJunctionName : "";
    if (SimKimJunctionSeed* seed = SimKimJctRowOf(row)) {
        if (seed->GetNameField())
            seed->GetNameField()->set_value(previous);
        // The builder took no refused text; it is told again only when it holds another name.
        if (SimKimJctBuilder* builder = seed->GetJunctionBuilder(); builder && std::string(builder->GetName()) != previous)
            SimKimJctWritten(this, builder, SimKimJctNameOperation, std::string(previous));
    }
    return false;
}

// Builds the junction behind a new row and returns the row, or null when no row can be made. With
// rows present and one selected, the junction gets a default name and no classification; otherwise
// name, classification and coordinate system are taken from the seed. `texts` receives the two
// column texts.
Velkor::UICOMP* SimKimComponent::CreateJunctionRow(std::vector<std::string>* texts)
{
    SimKimJctComponentBuilder* builder = SimKimJctEditorBuilder(this);
    if (!builder || !m_listJunction)
        return nullptr;
    Velkor::UICOMP_list* list = m_listJunction;
    // The new position follows the highest one in use, not the number of rows, because deletions
    // leave gaps: positions 1, 2 and 4 lead to 5, where counting rows would give 4 a second time.
    // An empty list leads to 1.
    int highest = 0;
    for (Velkor::UICOMP* row : list->ask_comps())
        if (SimKimJctBuilder* junction = SimKimJctBuilderOf(row))
            highest = std::max(highest, junction->GetPosition());
    SimKimJctBuilder* junction = SimKimJctNewBuilder(this, SimKimJctCurrentTag(this), 0);
    if (!junction)
        return nullptr;
    junction->SetPosition(highest + 1);
    std::string name;
    const std::string base = builder->GetName();
    if (list->ask_row_count() > 0 && highest > 0 && list->ask_selected_comp()) {
        name = UniqueJunctionName(base, base + "_JCT");
        // A junction without the name the list would show gives no row.
        if (!SimKimJctWritten(this, junction, SimKimJctNameOperation, name))
            return nullptr;
        SimKimJctWritten(this, junction, SimKimJctCodeOperation, 0);
    } else {
        auto* seed = SimKimJctRowOf(list->ask_seed());
        name = SimKimJctTrimmedUpper(seed && seed->GetNameField() ? seed->GetNameField()->ask_value() : "");
        if (!ValidateJunctionName(seed, name)) {
            // A refused name never reaches the junction: a name in use and a
            // name the host would not take alike give way to a default one.
            name = UniqueJunctionName(base, base + "_JCT");
            // ValidateJunctionName has just put the previous name back into the seed. This
            // replaces it with the name the junction will really carry.
            if (seed && seed->GetNameField())
                seed->GetNameField()->set_value(name.c_str());
        }
        if (!SimKimJctWritten(this, junction, SimKimJctNameOperation, name))
            return nullptr;
        // The seed's choice is converted with the mount code for this model, so a mount picked on
        // the seed of a new tool base is written as 3. Without a seed the choice is 0.
        const int choice = seed ? seed->GetCurrentClassification() : 0;
        SimKimJctWritten(this, junction, SimKimJctCodeOperation,
                         SimKimJunctionSeed::CodeOfChoice(choice, SimKimJctMountCode(this)));
        const Velkor::OM::tag_t csys = seed && seed->GetCsysBlock() ? seed->GetCsysBlock()->ask_csys_tag() : 0;
        SimKimJctWritten(this, junction, SimKimJctCsysOperation, csys);
    }
    Velkor::UICOMP* row = MakeJunctionRow(junction);
    // The name counts as in use only now, after the exits that return null, so a failed creation
    // blocks no name. Recording it as the previous name as well lets a later rename find and
    // remove exactly this entry.
    JunctionNames().push_back(name);
    set_m_prevJunctionName(name.c_str());
    if (texts) {
        texts->clear();
        texts->push_back(name);
        // Read back from the builder, because a refused classification write does not stop the row
        // from being made.
        texts->push_back(SimKimJctColumnText(this, junction->GetClassification()));
    }
    RefreshJunctionChoices();
    list->set_add_button_sensitivity(false);
    return row;
}

// Refuses to delete a junction whose coordinate system is still referenced by an axis of the
// machine. Otherwise it hides the system, frees the name and deletes the row. A component that is
// not a junction row is let go without further work.
int SimKimComponent::DeleteJunctionRow(Velkor::UICOMP* row)
{
    SimKimJunctionSeed* seed = SimKimJctRowOf(row);
    if (!seed)
        return 0;
    const Velkor::OM::tag_t csys = seed->GetCsysBlock() ? seed->GetCsysBlock()->ask_csys_tag() : 0;
    if (Velkor::SV_KIM_component* current = CurrentComponent(); current && csys) {
        // The row's coordinate system is the key to the model's junction. A system that no
        // junction of the current component uses, such as one on a row just added, skips the axis
        // test.
        for (const Velkor::SV_KIM_junction& junction : current->GetJunctions()) {
            if (junction.csys != csys)
                continue;
            const std::vector<Velkor::OM::tag_t> axes =
                OM_ask_referencing_top_objects(csys, Velkor::SV_KIM_degofClassId);
            if (axes.empty())
                break;
            // Several axes may refer to the system, but the message names the first one only.
            auto* axis = dynamic_cast<Velkor::SV_KIM_degof*>(OM_ask_object_of_tag(axes.front()));
            const std::string message =
                SimKimJctFormat(nat110("Failed to delete the junction because it is used by an axis. \nAxis Name: %s"),
                                axis ? axis->GetName() : "");
            ReportOnDialog(this, 0, message.c_str(), 0);
            return 1;
        }
    }
    if (csys)
        SimKimJctDropCsys(csys);
    if (SimKimJctBuilder* builder = seed->GetJunctionBuilder()) {
        SimKimNameArray& names = JunctionNames();
        // The name is read through the row's builder, so this has to come before the row is
        // deleted. Once removed from the array, the name can be given to another junction.
        if (auto at = std::find(names.begin(), names.end(), std::string(builder->GetName())); at != names.end())
            names.erase(at);
    }
    OM_delete_object(seed);
    return 0;
}

// Brings the display, the row's fields and the available choices in line with the row's builder
// when the user selects it. A row that is not in the list, such as the seed, is ignored.
void SimKimComponent::ActivateJunctionRow(Velkor::UICOMP* component)
{
    SimKimJunctionSeed* row = SimKimJctRowOf(component);
    SimKimJctComponentBuilder* builder = SimKimJctEditorBuilder(this);
    if (!row || !builder || !m_listJunction || m_listJunction->find_index(row) < 0)
        return;
    SimKimJctBuilder* junction = row->GetJunctionBuilder();
    if (!junction)
        return;
    // Highlights are cleared on every row's system before the new one is set. In the opposite
    // order, a system shared by two rows could lose the highlight just given.
    for (Velkor::UICOMP* other : m_listJunction->ask_comps())
        if (SimKimJctBuilder* each = SimKimJctBuilderOf(other); each && each->GetJunctionCsys())
            DSS_HILT_unhighlight_object(each->GetJunctionCsys());
    if (junction->GetJunctionCsys())
        DSS_HILT_highlight_object(junction->GetJunctionCsys());
    if (row->GetNameField())
        row->GetNameField()->set_value(junction->GetName());
    // ValidateJunctionName falls back to this name, and JunctionListEvent removes it from the
    // names in use after a rename, so it must follow the selection.
    set_m_prevJunctionName(junction->GetName());
    const int choice = SimKimJunctionSeed::ChoiceOfCode(junction->GetClassification());
    if (row->GetClassificationField())
        row->GetClassificationField()->set_value(choice);
    row->ShowCsys(junction->GetJunctionCsys());
    // First closes the machine zero and mount choices that some row already uses, then reopens the
    // one held by the selected row. With rows of code 2 and 3 and the second selected, both flags
    // go off and the mount flag comes back on. A kind that no row uses keeps the flag it had.
    for (Velkor::UICOMP* other : m_listJunction->ask_comps()) {
        SimKimJctBuilder* each = SimKimJctBuilderOf(other);
        if (!each)
            continue;
        const int code = each->GetClassification();
        if (code == SimKimJctHeadMountCode || code == SimKimJctToolMountCode)
            builder->SetEnableToolMountJunction(false);
        else if (code == SimKimJctMachineZeroCode)
            builder->SetEnableMachineZeroJunction(false);
    }
    const int code = junction->GetClassification();
    if (code == SimKimJctMachineZeroCode)
        builder->SetEnableMachineZeroJunction(true);
    else if (code == SimKimJctHeadMountCode || code == SimKimJctToolMountCode)
        builder->SetEnableToolMountJunction(true);
    RefreshJunctionChoices();
    m_listJunction->set_selected_comp(row, false);
    m_listJunction->EnsureVisible(row);
    if (row->GetCsysBlock())
        UIFW_ask_uifw()->SetFocus(row->GetCsysBlock());
}

// Adds a row at the user's request and resets it to no classification and no coordinate system,
// because CreateJunctionRow may have copied these from the seed.
void SimKimComponent::StartNewJunctionRow()
{
    SimKimJctComponentBuilder* builder = SimKimJctEditorBuilder(this);
    if (!builder || !m_listJunction)
        return;
    Velkor::UICOMP_list* list = m_listJunction;
    // The seed still on its pattern gives the new row a free name: the user typed
    // nothing, so no name in use is taken and no duplicate is reported.
    auto* seed = SimKimJctRowOf(list->ask_seed());
    const std::string pattern = SimKimJctSeedPattern(this);
    Velkor::UICOMP_string* seedName = seed ? seed->GetNameField() : nullptr;
    const bool untouched = seedName && pattern == seedName->ask_value();
    if (untouched)
        seedName->set_value(UniqueJunctionName(SimKimJctSeedBase(this), pattern).c_str());
    // The count before creation is the only sign of success used here: the create callback may
    // return null, and then the last row is an older one that must not be reset.
    const int count = list->ask_row_count();
    list->InitiateCreation();
    // The seed gets its pattern back whether or not a row was made, so that the next add again
    // recognises it as untouched.
    if (untouched)
        seedName->set_value(pattern.c_str());
    // No row made: the last row is one the user already has, and it keeps what it holds.
    if (list->ask_row_count() <= count)
        return;
    SimKimJunctionSeed* last = SimKimJctRowOf(list->ask_row(list->ask_row_count() - 1));
    if (!last || !last->GetJunctionBuilder())
        return;
    SimKimJctBuilder* junction = last->GetJunctionBuilder();
    // The row keeps the name it was made with: already unique and in use.
    const int index = list->find_index(last);
    list->set_column(index, 0, junction->GetName());
    if (last->GetNameField())
        last->GetNameField()->set_value(junction->GetName());
    if (SimKimJctWritten(this, junction, SimKimJctCodeOperation, 0))
        last->ShowChoice(SimKimJunctionSeed::NoneChoice);
    list->set_column(index, 1, SimKimJctColumnText(this, junction->GetClassification()).c_str());
    // The zero is written as a tag_t so that the argument has the same type as the other
    // coordinate system writes. The block is emptied only if the junction accepted the change.
    if (SimKimJctWritten(this, junction, SimKimJctCsysOperation, Velkor::OM::tag_t{0}))
        last->ShowCsys(0);
    if (ActionCode() == CreateMachineBaseAction)
        builder->SetEnableMachineZeroJunction(true);
    else if (ActionCode() == CreateToolBaseAction)
        builder->SetEnableToolMountJunction(true);
    RefreshJunctionChoices();
    list->set_selected_comp(list->ask_row(index), false);
}

// Applies the component builder's flags to the classification field of the rows and the seed. Call
// it after changing one of the Enable flags, as the fields do not follow them by themselves.
void SimKimComponent::RefreshJunctionChoices()
{
    SimKimJctComponentBuilder* builder = SimKimJctEditorBuilder(this);
    if (!builder || !m_listJunction)
        return;
    std::vector<Velkor::UICOMP*> rows = m_listJunction->ask_comps();
    // The seed is included because its choice can be copied to the next new row. A missing seed is
    // skipped below, as the cast yields null.
    rows.push_back(m_listJunction->ask_seed());
    for (Velkor::UICOMP* component : rows) {
        SimKimJunctionSeed* row = SimKimJctRowOf(component);
        Velkor::UICOMP_enum* choices = row ? row->GetClassificationField() : nullptr;
        if (!choices)
            continue;
        if (builder->GetEnableToolMountJunction()) {
            const char* texts[SimKimJunctionSeed::ChoiceCount];
            SimKimJunctionSeed::FillChoiceTexts(texts, SimKimJctHeadModel(this));
            choices->set_titles(SimKimJunctionSeed::ChoiceCount, texts);
        }
        // A row keeps its own classification sensitive.
        const int own = row->GetCurrentClassification();
        choices->set_option_sensitivity(SimKimJunctionSeed::MachineZeroChoice,
                                        builder->GetEnableMachineZeroJunction() ||
                                            own == SimKimJunctionSeed::MachineZeroChoice);
        choices->set_option_sensitivity(SimKimJunctionSeed::MountChoice, builder->GetEnableToolMountJunction() ||
                                                                             own == SimKimJunctionSeed::MountChoice);
        // Tool tip and lathe planes depend on the flags alone. Turning a flag off also greys out
        // the choice on a row that currently has it.
        choices->set_option_sensitivity(SimKimJunctionSeed::ToolTipChoice, builder->GetEnableToolTipJunction());
        choices->set_option_sensitivity(SimKimJunctionSeed::LatheZxChoice, builder->GetEnableLatheWorkPlane());
        choices->set_option_sensitivity(SimKimJunctionSeed::LatheXyChoice, builder->GetEnableLatheWorkPlane());
    }
}

void SimKimComponent::ClearLathePlaneJunctions()
{
    if (!m_listJunction)
        return;
    for (Velkor::UICOMP* component : m_listJunction->ask_comps()) {
        SimKimJunctionSeed* row = SimKimJctRowOf(component);
        if (!row || (row->GetCurrentClassification() != SimKimJunctionSeed::LatheZxChoice &&
                     row->GetCurrentClassification() != SimKimJunctionSeed::LatheXyChoice))
            continue;
        SimKimJctBuilder* junction = row->GetJunctionBuilder();
        // A refused write leaves the row showing its lathe plane, matching what the junction still
        // holds, and the loop goes on to the next row.
        if (junction && !SimKimJctWritten(this, junction, SimKimJctCodeOperation, 0))
            continue;
        row->ShowChoice(SimKimJunctionSeed::NoneChoice);
        m_listJunction->set_column(m_listJunction->find_index(row), 1, nat110("##214None"));
    }
}

// Looks at the choice shown in the row, not at the code in its builder; false when nothing is
// selected.
bool SimKimComponent::SelectedRowIsMount() const
{
    SimKimJunctionSeed* row = m_listJunction ? SimKimJctRowOf(m_listJunction->ask_selected_comp()) : nullptr;
    return row && row->GetCurrentClassification() == SimKimJunctionSeed::MountChoice;
}

// Handles a change in the selected row in a fixed order: name, coordinate system, classification.
// A refusal in one step ends the event, so a refused name leaves the other two untouched. Each
// step writes to the junction before it changes the list texts or the names in use, which keeps
// them from running ahead of the host.
Velkor::OM::UpdateResult SimKimComponent::JunctionListEvent()
{
    SimKimJctComponentBuilder* builder = SimKimJctEditorBuilder(this);
    if (!builder || !m_listJunction)
        return Velkor::OM::UpdateNotHandled;
    ++simKimJctEvents;
    Velkor::UICOMP_list* list = m_listJunction;
    RefreshJunctionAddButton();

    int updatedPlace = -1;
    Velkor::UICOMP* changed = list->find_updated(&updatedPlace);
    // The updated row is preferred and the selected one used if none is reported. An update on a
    // row other than the selected one is not handled, since the previous name belongs to the
    // selection.
    SimKimJunctionSeed* row = SimKimJctRowOf(changed ? changed : list->ask_selected_comp());
    if (!row || row != list->ask_selected_comp() || !row->GetJunctionBuilder())
        return Velkor::OM::UpdateNotHandled;
    SimKimJctBuilder* junction = row->GetJunctionBuilder();
    const int index = list->find_index(row);

    if (row->NameChanged()) {
        // Taken once: selecting the row again later is no rename.
        row->ClearNameChanged();
        const std::string name = SimKimJctTrimmedUpper(row->GetNameField() ? row->GetNameField()->ask_value() : "");
        if (!ValidateJunctionName(row, name))
            return Velkor::OM::UpdateNotHandled;
        if (!SimKimJctWritten(this, junction, SimKimJctNameOperation, name)) {
            if (row->GetNameField())
                row->GetNameField()->set_value(junction->GetName());
            return Velkor::OM::UpdateNotHandled;
        }
        SimKimNameArray& names = JunctionNames();
        // Swaps the old name for the new one: with A and B in use and A renamed to C, B and C
        // remain. Both steps follow the accepted write, so a refused rename leaves A reserved.
        if (auto at = std::find(names.begin(), names.end(), std::string(m_prevJunctionName ? m_prevJunctionName : ""));
            at != names.end())
            names.erase(at);
        set_m_prevJunctionName(name.c_str());
        names.push_back(name);
        list->set_column(index, 0, name.c_str());
    }

    const Velkor::OM::tag_t previous = row->GetPreviousCsys();
    const Velkor::OM::tag_t csys = row->GetCsysBlock() ? row->GetCsysBlock()->ask_csys_tag() : 0;
    // Only a coordinate system the row has not taken yet: a later name or
    // classification event must not drop (and delete) the replaced one again.
    if (csys != row->HandledCsys()) {
        // A refused system is not taken: the block shows the junction's again, nothing is dropped.
        if (csys && csys != previous && !SimKimJctWritten(this, junction, SimKimJctCsysOperation, csys)) {
            row->ShowCsys(previous);
            row->SetHandledCsys(previous);
            return Velkor::OM::UpdateNotHandled;
        }
        row->SetHandledCsys(csys);
        if (csys != previous && previous) {
            SimKimJctDropCsys(previous);
            if (row->DeletesReplacedCsys()) {
                UPDATE_log_entity_to_delete(previous);
                (void)UPDATE_do_update();
            }
        }
        if (csys) {
            // From now on a system that replaces this one causes it to be deleted as well, not
            // merely hidden or blanked.
            row->SetDeletesReplacedCsys(true);
            SimKimJctShowCsys(csys);
        }
        RefreshJunctionAddButton();
    }

    const int choice = row->GetCurrentClassification();
    const int before = row->GetPreviousClassification();
    // The mount choice becomes 1 or 3 depending on the model. The code is written on each event
    // that gets this far, even if only the name or the coordinate system changed.
    const int code = SimKimJunctionSeed::CodeOfChoice(choice, SimKimJctMountCode(this));
    // A refused kind: the row shows the builder's again and no choice is freed.
    if (!SimKimJctWritten(this, junction, SimKimJctCodeOperation, code)) {
        row->TakeBackChoice(SimKimJunctionSeed::ChoiceOfCode(junction->GetClassification()));
        return Velkor::OM::UpdateNotHandled;
    }
    // A row that gives up machine zero opens that choice for the others only while a machine base
    // is being created; in other actions it is closed. The mount choice below is reopened whatever
    // the action.
    if (before == SimKimJunctionSeed::MachineZeroChoice && choice != SimKimJunctionSeed::MachineZeroChoice)
        builder->SetEnableMachineZeroJunction(ActionCode() == CreateMachineBaseAction);
    if (before == SimKimJunctionSeed::MountChoice && choice != SimKimJunctionSeed::MountChoice)
        builder->SetEnableToolMountJunction(true);
    list->set_column(index, 1, SimKimJctColumnText(this, code).c_str());
    return Velkor::OM::UpdateHandled;
}

// Expects a list; its callers test for one first. An empty list leaves the button on, and rows
// without a builder do not count. The test reads the builder's system rather than the block's, so
// a system the junction refused does not enable the button.
void SimKimComponent::RefreshJunctionAddButton()
{
    bool complete = true;
    for (Velkor::UICOMP* component : m_listJunction->ask_comps())
        if (SimKimJctBuilder* junction = SimKimJctBuilderOf(component); junction && !junction->GetJunctionCsys())
            complete = false;
    m_listJunction->set_add_button_sensitivity(complete);
}

// Removes the builder that SetUpJunctionList made for the seed, which belongs to no row of the
// list. It is reached through the seed, so this has to run while the list and its seed still
// exist; without them it does nothing.
void SimKimComponent::DeleteSeedBuilder()
{
    SimKimJunctionSeed* seed = m_listJunction ? SimKimJctRowOf(m_listJunction->ask_seed()) : nullptr;
    SimKimJctBuilder* builder = seed ? seed->GetJunctionBuilder() : nullptr;
    if (!builder)
        return;
    UPDATE_do_delete_no_update(true);
    Velkor::OM::Object* objects[] = {builder};
    UPDATE_delete_objects_immediately(1, objects);
}

} // namespace Velkor::CamUI
