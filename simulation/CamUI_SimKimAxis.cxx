/*
 * Creates or edits one axis of a machine's kinematic model and previews its motion. implement_init
 * collects the junctions, obtains an axis builder from the configurator and creates the dialog. In
 * update a changed axis setting is written to the builder through the journalled interface and
 * then carried over to the preview. The preview works on a copy of the model, made at the first
 * update, in which the axis is found by its upper-case name. on_okay moves the preview back to its
 * starting value, and implement_destroy releases the copy.
 */
#include "simulation/CamUI_SimKimAxis.hxx"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "artisan/SimKimAxisBuilder.hxx"
#include "artisan/SimKimJunctionBuilders.hxx"
#include "blocks/Selection.hxx"
#include "framecalc/Csys.hxx"
#include "blocks/ProbeDisplay.hxx"
#include "frameset/Handles.hxx"
#include "frameset/OverrideColour.hxx"
#include "frameset/Preview.hxx"
#include "frameset/RegionListPreviewPlanes.hxx"
#include "frameset/Uifw.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_ErrorReport.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "kernos/Error.hxx"
#include "kernos/System.hxx"
#include "kinema/Kinematics.hxx"
#include "pathcalc/InterpolationDisplay.hxx"
#include "simpanel/Ticker.hxx"
#include "simulo/KinematicsEditor.hxx"
#include "simulo/MachineModel.hxx"
#include "simulo/Simulation.hxx"
#include "vellum/Part.hxx"

namespace Velkor::CamUI {

namespace {

constexpr const char* SimKimAxisConfigurator = "SIM.KinematicConfigurator";
constexpr const char* SimKimAxisBuilderInterface = "SIM.KinematicAxisBuilder";
constexpr int SimKimAxisConfiguratorOfPart = 40;
// The colour index whose closest displayed colour marks the axis.
constexpr int SimKimAxisMarkColour = 78;
// Operation numbers belong to an interface and are not unique across them: 2 makes a builder when
// sent to the configurator and sets the name when sent to the axis builder.
constexpr int SimKimAxisComponentByName = 1;
constexpr int SimKimAxisMakeBuilder = 2;
constexpr int SimKimAxisJunctionOfCsys = 20;
constexpr int SimKimAxisJunctionByName = 21;
constexpr int SimKimAxisByName = 22;
constexpr int SimKimAxisSetName = 2;
constexpr int SimKimAxisSetJunction = 4;
constexpr int SimKimAxisSetDirection = 6;
constexpr int SimKimAxisSetMotion = 8;
constexpr int SimKimAxisSetInitial = 10;
constexpr int SimKimAxisSetLimits = 12;
constexpr int SimKimAxisSetUpper = 14;
constexpr int SimKimAxisSetLower = 16;
constexpr int SimKimAxisSetVelocity = 18;

constexpr int SimKimAxisEditAction = 31;
// With no junction in the model, implement_init reports the first of these two codes on the dialog
// and raises the second.
constexpr int SimKimAxisNoJunctionShown = 3220074;
constexpr int SimKimAxisNoJunctionRaised = 690029;
constexpr int SimKimAxisDuplicateName = 3779330;
constexpr int SimKimAxisPreviewWithoutJunction = 3779333;
constexpr int SimKimAxisCsysType = 45;
constexpr int SimKimAxisSelectionSetting = 3;
// Stands in both directions for the limits of a rotary axis without limits, from -360 to 360
// degrees.
constexpr double SimKimAxisRange = 360.0;
constexpr double SimKimAxisDefaultStep = 10.0;
constexpr double SimKimAxisSmallestStep = 1e-10;
// The most steps that Validate lets a step size need from one limit to the other; Play derives its
// loop bound from it.
constexpr double SimKimAxisMostSteps = 1000.0;
constexpr double SimKimAxisPi = 3.14159265358979323846;

// The order carries meaning: an even index is a positive direction and the odd one after it is its
// reverse. DrawAxisHandle takes index / 2 as the matrix row and default_action flips the lowest
// bit, so titles and icons must stay in these pairs.
const char* const SimKimAxisDirectionTitles[] = {"X", "-X", "Y", "-Y", "Z", "-Z"};

// The junction of the model on the coordinate system `csys`; null when none is.
const Velkor::SV_KIM_junction* SimKimAxisJunctionOnCsys(Velkor::SV_KIM* model, Velkor::OM::tag_t csys)
{
    const Velkor::SV_KIM_junction* found = nullptr;
    for (Velkor::SV_KIM_component* root : SIM_KIM_ask_root_components(model))
        root->Visit([&](Velkor::SV_KIM_component* component) {
            // The visitor has no way to stop the walk, so !found keeps the first match. A csys of
            // 0 matches nothing, even a junction that has none.
            for (const Velkor::SV_KIM_junction& junction : component->GetJunctions())
                if (!found && csys != 0 && junction.csys == csys)
                    found = &junction;
        });
    return found;
}

// The junction of the component that one of its axes stands on; null without such an axis.
const Velkor::SV_KIM_junction* SimKimAxisExistingAxisJunction(const Velkor::SV_KIM_component* component)
{
    if (!component)
        return nullptr;
    // A junction does not list its axis. The axis is found from the other side, as an object of
    // the axis class that references the junction's coordinate system.
    for (const Velkor::SV_KIM_junction& junction : component->GetJunctions())
        if (!OM_ask_referencing_top_objects(junction.csys, SV_KIM_degofClassId).empty())
            return &junction;
    return nullptr;
}
const char* const SimKimAxisDirectionIcons[] = {"vector_x",          "vector_x_negative", "vector_y",
                                                "vector_y_negative", "vector_z",          "vector_z_negative"};
// The index is the motion value kept by the builder: 0 and 1 are the NC motions, and the odd ones,
// 1 and 3, are rotary. SimKimAxisRotaryMotion and the preview's nc flag depend on this order.
const char* const SimKimAxisMotionTitles[] = {"Linear NC Axis", "Rotary NC Axis", "Linear", "Rotary"};

bool SimKimAxisRotaryMotion(int motion) { return motion == 1 || motion == 3; }

std::string SimKimAxisUpper(const std::string& name)
{
    std::string upper = name;
    // The detour through unsigned char is needed because toupper is undefined for a negative char,
    // which letters outside ASCII can be.
    for (char& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper;
}

template <class... Values>
std::string SimKimAxisFormat(const char* format, Values... values)
{
    // The first call only measures. A negative answer, meaning a formatting error, gives an empty
    // text. In the second call the extra 1 lets the terminator land on the one the string already
    // has.
    const int size = std::snprintf(nullptr, 0, format, values...);
    std::string text(size > 0 ? static_cast<std::size_t>(size) : 0, '\0');
    std::snprintf(text.data(), text.size() + 1, format, values...);
    return text;
}

} // namespace

Velkor::Sim::KinematicsEditorContext* SimKimAxis::Context() const
{
    // The cast can be static because implement_init stores an object here only after a
    // dynamic_cast to this class. The answer is null until then.
    return static_cast<Velkor::Sim::KinematicsEditorContext*>(m_treeNodeData);
}

Velkor::CamBuilder::SimKimAxisBuilder* SimKimAxis::Builder() const
{
    // Null when implement_init gave up before it had a builder, so callers have to test it.
    return dynamic_cast<Velkor::CamBuilder::SimKimAxisBuilder*>(GetBuilder());
}

// Fills two lists that do not run in parallel: the titles are sorted by name, the coordinate
// systems stay in visiting order. Visiting Z and then A gives the titles A, Z but the coordinate
// systems of Z, A. A title's index must therefore never be used in m_junctions; JunctionNamed
// leads from a title to its junction.
void SimKimAxis::GatherJunctions()
{
    Velkor::SV_KIM* model = Context()->GetOwner()->GetKinematicModel();
    std::vector<Velkor::SV_KIM_component*> roots = SIM_KIM_ask_root_components(model);
    for (Velkor::SV_KIM_component* root : roots)
        root->Visit([this](Velkor::SV_KIM_component* component) {
            for (const Velkor::SV_KIM_junction& junction : component->GetJunctions()) {
                // Names of any length; equal names keep their visiting order.
                const int count = m_junctionTitles.size();
                // The end is right unless some title sorts after the new name. With A and C in the
                // list, B is placed at 1.
                int at = count;
                for (int i = 0; i < count; ++i)
                    if (std::strcmp(m_junctionTitles[i], junction.name.c_str()) > 0) {
                        at = i;
                        break;
                    }
                // The titles are copied before the list is rewritten, because shifting them in
                // place would overwrite entries still to be read.
                std::vector<std::string> titles;
                for (int i = 0; i < count; ++i)
                    titles.emplace_back(m_junctionTitles[i]);
                titles.insert(titles.begin() + at, junction.name);
                set_m_junctionTitles_length(count + 1);
                for (int i = 0; i <= count; ++i)
                    set_m_junctionTitles(i, titles[static_cast<std::size_t>(i)].c_str());
                const int visited = m_junctions.size();
                set_m_junctions_length(visited + 1);
                set_m_junctions(visited, junction.csys);
            }
        });
}

const Velkor::SV_KIM_junction* SimKimAxis::JunctionNamed(const std::string& name) const
{
    // Searches the live model, not the preview copy, so the junction returned is the live one.
    Velkor::SV_KIM* model = Context() ? Context()->GetOwner()->GetKinematicModel() : nullptr;
    return SV_KIM_find_junction_by_name(model, name.c_str());
}

const Velkor::SV_KIM_junction* SimKimAxis::ShownJunction() const
{
    if (!m_enumJunctionName || m_junctionTitles.size() == 0)
        return nullptr;
    // The choice's value is an index into the sorted titles. An index outside them, such as that
    // of an empty choice, answers null.
    const int index = m_enumJunctionName->ask_value();
    return index >= 0 && index < m_junctionTitles.size() ? JunctionNamed(m_junctionTitles[index]) : nullptr;
}

// An unknown name answers 0, which cannot be told from a match on the first title.
int SimKimAxis::TitleIndex(const std::string& name) const
{
    for (int i = 0; i < m_junctionTitles.size(); ++i)
        if (name == m_junctionTitles[i])
            return i;
    return 0;
}

// Each tag obtained here is needed for the next call: configurator, component, junction, axis,
// builder. A refused call returns before SetBuilder and create_tree, so the dialog is left without
// a builder, and the other methods check for that.
void SimKimAxis::implement_init(Velkor::OM::MethodicObject* data)
{
    auto* context = dynamic_cast<Velkor::Sim::KinematicsEditorContext*>(data);
    if (!context)
        return;
    set_m_treeNodeData(context);
    GatherJunctions();
    if (m_junctionTitles.size() == 0) {
        ReportOnDialog(this, SimKimAxisNoJunctionShown, nullptr, 1);
        ERROR_raise(__FILE__, __LINE__, SimKimAxisNoJunctionRaised, "%s", ERROR_decode(SimKimAxisNoJunctionRaised));
    }

    Velkor::SV_KIM_component* component = context->GetOwner()->GetCurrentComponent();
    if (!component)
        return;
    // An axis already on one of the component's junctions is edited.
    std::string axisName;
    std::string junctionName;
    for (const Velkor::SV_KIM_junction& junction : component->GetJunctions()) {
        const std::vector<Velkor::OM::tag_t> axes = OM_ask_referencing_top_objects(junction.csys, SV_KIM_degofClassId);
        // Only the first axis on a junction is looked at, and the first junction with such an axis
        // ends the search.
        if (auto* axis = axes.empty() ? nullptr : dynamic_cast<Velkor::SV_KIM_degof*>(OM_ask_object_of_tag(axes[0]))) {
            axisName = axis->GetName();
            junctionName = junction.name;
            break;
        }
    }
    // The name decides between editing and creating, so an axis with an empty name counts as none.
    const bool editing = !axisName.empty();
    if (!editing) {
        // A new axis starts on the first junction visited. m_junctions holds only coordinate
        // systems, so the model is walked again to get that junction's name.
        for (Velkor::SV_KIM_component* root :
             SIM_KIM_ask_root_components(context->GetOwner()->GetKinematicModel()))
            root->Visit([&](Velkor::SV_KIM_component* visited) {
                for (const Velkor::SV_KIM_junction& junction : visited->GetJunctions())
                    if (junctionName.empty() && m_junctions.size() > 0 && junction.csys == m_junctions[0])
                        junctionName = junction.name;
            });
    }

    Velkor::OM::tag_t configurator = 0;
    if (Journalled("Part")->Call(SimKimAxisConfiguratorOfPart, {CONTEXT_ask_work_part(), &configurator}) != 0)
        return;
    set_m_simKimMain(configurator);
    Velkor::OM::tag_t componentTag = 0;
    Velkor::OM::tag_t junctionTag = 0;
    Velkor::OM::tag_t axisTag = 0;
    if (Journalled("SIM.KinematicComponentCollection")
            ->Call(SimKimAxisComponentByName, {configurator, std::string(component->GetName()), &componentTag}) != 0)
        return;
    if (Journalled(SimKimAxisConfigurator)
            ->Call(SimKimAxisJunctionByName, {configurator, junctionName, &junctionTag}) != 0)
        return;
    if (editing) {
        // The call also answers these two tags; only axisTag is used afterwards.
        Velkor::OM::tag_t first = 0;
        Velkor::OM::tag_t second = 0;
        // An axis the configurator does not find is not edited: a 0 tag would make a new one.
        if (Journalled(SimKimAxisConfigurator)
                ->Call(SimKimAxisByName, {configurator, axisName, &first, &second, &axisTag}) != 0)
            return;
    }
    // The axis tag selects the kind of builder: 0 for a new axis, the tag found above for an
    // existing one.
    Velkor::OM::tag_t builderTag = 0;
    if (Journalled(SimKimAxisConfigurator)
            ->Call(SimKimAxisMakeBuilder, {configurator, componentTag, junctionTag, axisTag, &builderTag}) != 0)
        return;
    auto* builder = dynamic_cast<Velkor::CamBuilder::SimKimAxisBuilder*>(OM_ask_object_of_tag(builderTag));
    if (!builder)
        return;
    // Stored before the tree is made, so that anything run during creation can already fetch it
    // with Builder().
    SetBuilder(builder);
    create_tree(builder, true);
}

void SimKimAxis::set_default_configuration()
{
    Velkor::Sim::KinematicsEditorContext* context = Context();
    // The title follows the action the dialog was opened with, not whether the builder has an
    // axis.
    set_title(nat110(context && context->GetActionCode() == SimKimAxisEditAction ? "Edit Axis" : "Create Axis"));
    set_cue(nat110("Specify axis parameters, use buttons to preview the axis motion"));
    // Applied before the fields are filled, so the builder's values replace remembered ones.
    set_properties_from_memory(true);
    Velkor::CamBuilder::SimKimAxisBuilder* builder = Builder();
    // Without a builder there is nothing to show or write.
    if (!builder || !m_groupName)
        return;

    m_groupName->set_label("Name");
    m_stringName->set_label("Axis Name");
    Velkor::UI::FW::SetIntegerProperty(m_stringName, "PresentationStyle", 0);
    m_stringName->set_value(builder->GetName());
    Velkor::UICOMP* names[] = {m_stringName};
    m_groupName->set_members(1, names);

    m_groupJunction->set_label("Junction");
    m_enumJunctionSelection->set_label("Junction Selection");
    const char* ways[] = {"Name", "Select"};
    m_enumJunctionSelection->set_choices(2, ways);
    // Value 0 is the choice by name, and the visibility set further down matches it: the name list
    // is shown and the selection hidden.
    m_enumJunctionSelection->set_value(0);
    m_enumJunctionName->set_label("Junction Name");
    // Junction names come from the model and must appear as they are, not as translated text.
    m_enumJunctionName->SetTranslated(false);
    // The choices keep the order of m_junctionTitles, which lets ShownJunction and
    // ApplyJunctionByName use the choice's value as an index into it.
    std::vector<const char*> titles;
    for (int i = 0; i < m_junctionTitles.size(); ++i)
        titles.push_back(m_junctionTitles[i]);
    m_enumJunctionName->set_choices(static_cast<int>(titles.size()), titles.data());
    m_enumJunctionName->set_visibility(true);
    m_selectionJunction->set_selection_icon("csys_selected");
    // The selection accepts coordinate systems only, since a junction is identified by the one it
    // stands on.
    const int types[] = {SimKimAxisCsysType};
    SEL_enable_rm_types(m_selectionJunction->ask_filter(), 1, types);
    m_selectionJunction->set_mask(SimKimAxisSelectionSetting);
    m_selectionJunction->set_label_string("Select Junction");
    m_selectionJunction->set_visibility(false);
    Velkor::UICOMP* junction[] = {m_enumJunctionSelection, m_enumJunctionName, m_selectionJunction};
    m_groupJunction->set_members(3, junction);

    m_groupSettings->set_label("Axis Settings");
    m_enumAxisOfJunction->set_label("Junction Axis");
    m_enumAxisOfJunction->set_choices(6, SimKimAxisDirectionTitles);
    m_enumAxisOfJunction->set_bitmaps(6, SimKimAxisDirectionIcons);
    Velkor::UI::FW::SetLogicalProperty(m_enumAxisOfJunction, "IconsOnly", true);
    m_enumAxisOfJunction->set_value(builder->GetJunctionAxis());
    m_enumAxisMotion->set_label("Axis Motion");
    m_enumAxisMotion->set_choices(4, SimKimAxisMotionTitles);
    m_enumAxisMotion->set_value(builder->GetAxisMotion());
    m_doubleInitValue->set_label("Initial Value");
    m_doubleInitValue->set_value(builder->GetInitialValue());
    m_toggleAxisLimits->set_label("Axis Limits");
    m_toggleAxisLimits->set_value(builder->GetLimitsOn());
    m_doubleUpperLimit->set_label("Upper Limit");
    m_doubleLowerLimit->set_label("Lower Limit");
    m_doubleMaxVelocity->set_value(builder->GetMaxVelocity());
    Velkor::UICOMP* settings[] = {m_enumAxisOfJunction, m_enumAxisMotion,   m_doubleInitValue,  m_toggleAxisLimits,
                                  m_doubleUpperLimit,   m_doubleLowerLimit, m_doubleMaxVelocity};
    m_groupSettings->set_members(7, settings);

    m_groupTest->set_label("Preview Motion");
    m_doubleStepSize->set_label("Step Size");
    m_doubleStepSize->set_value(SimKimAxisDefaultStep);
    m_doubleCurrentValue->set_label("Current Value");
    // The preview starts at the initial value; this field is never written to the builder.
    m_doubleCurrentValue->set_value(builder->GetInitialValue());
    struct ButtonLook {
        Velkor::UICOMP_button* button;
        const char* label;
        const char* icon;
    };
    const ButtonLook buttons[] = {{m_buttonStepBackward, "Step Backward", "vcr_previous"},
                                  {m_buttonPlayBackward, "Reverse Play", "vcr_play_backwards"},
                                  {m_buttonPlayForward, "Play", "vcr_play"},
                                  {m_buttonStepForward, "##05Step", "vcr_next"}};
    // Chains the buttons from left to right in table order. The first has no predecessor and gets
    // a fixed offset instead; each later one is attached to the button before it.
    Velkor::UICOMP* before = nullptr;
    for (const ButtonLook& look : buttons) {
        look.button->set_label(look.label);
        look.button->set_icon(look.icon);
        Velkor::UIFW_dialog_layout& layout = look.button->ask_dialog_layout();
        layout.set_top_attachment(m_doubleCurrentValue);
        if (before)
            layout.set_left_attachment(before);
        else
            layout.set_left_attachment_offset(nullptr, 50);
        before = look.button;
    }
    Velkor::UICOMP* test[] = {m_doubleStepSize,     m_doubleCurrentValue, m_buttonStepBackward,
                              m_buttonPlayBackward, m_buttonPlayForward,  m_buttonStepForward};
    m_groupTest->set_members(6, test);
    // Has to follow the motion and the limits toggle, which it reads. It also fills the two limit
    // fields, which have had only labels so far.
    ShowMotion();

    // Makes this dialog the validator of its number fields; the rules are in Validate.
    for (Velkor::UICOMP* field :
         {static_cast<Velkor::UICOMP*>(m_doubleInitValue), static_cast<Velkor::UICOMP*>(m_doubleUpperLimit),
          static_cast<Velkor::UICOMP*>(m_doubleLowerLimit), static_cast<Velkor::UICOMP*>(m_doubleMaxVelocity),
          static_cast<Velkor::UICOMP*>(m_doubleStepSize), static_cast<Velkor::UICOMP*>(m_doubleCurrentValue)})
        Velkor::UI::FW::SetValidator(field, this);
}

bool SimKimAxis::IsRotary() const { return m_enumAxisMotion && SimKimAxisRotaryMotion(m_enumAxisMotion->ask_value()); }

// What the motion shows: the limits and their range, the velocity's title.
void SimKimAxis::ShowMotion()
{
    Velkor::CamBuilder::SimKimAxisBuilder* builder = Builder();
    const bool rotary = IsRotary();
    const bool limited = m_toggleAxisLimits->ask_value();
    m_doubleInitValue->set_visibility(!rotary);
    m_toggleAxisLimits->set_visibility(rotary);
    m_doubleUpperLimit->set_visibility(!rotary || limited);
    m_doubleLowerLimit->set_visibility(!rotary || limited);
    // A linear axis shows the initial value and both limits. A rotary axis shows the toggle
    // instead, and the limits only while that is on. Without limits the hidden fields are still
    // set to 360 and -360, because Step, Play and Validate read the range from the fields and not
    // from the builder.
    const bool unlimited = rotary && !limited;
    m_doubleUpperLimit->set_value(unlimited ? SimKimAxisRange : builder->GetUpperLimit());
    m_doubleLowerLimit->set_value(unlimited ? -SimKimAxisRange : builder->GetLowerLimit());
    m_doubleMaxVelocity->set_label(rotary ? "Maximum Degrees per Minute" : "Maximum Velocity");
}

void SimKimAxis::dialog_post_constructor(DLG_cb_data_s* shown)
{
    Velkor::UICOMP::dialog_post_constructor(shown);
    Velkor::CamBuilder::SimKimAxisBuilder* builder = Builder();
    if (builder && m_enumJunctionName) {
        const Velkor::SV_KIM_junction* first = nullptr;
        if (builder->GetAxis() != 0)
            first = SimKimAxisExistingAxisJunction(Context()->GetOwner()->GetCurrentComponent());
        // An edited axis starts on the junction it stands on. A new one takes the machine-zero
        // junction or, if there is none, the first title.
        if (!first) {
            // The machine root's machine-zero junction.
            Velkor::SV_KIM* live = Context()->GetOwner()->GetKinematicModel();
            const Velkor::SV_KIM_junction* mtcs =
                SIM_KIM_ask_root_components(live).empty() ? nullptr : SIM_KIM_ask_mtcs_junction(live);
            first = mtcs ? mtcs : JunctionNamed(m_junctionTitles.size() > 0 ? m_junctionTitles[0] : "");
        }
        // Sets the name list as well as the selection, so that both ways of choosing show the same
        // junction.
        m_enumJunctionName->set_value(first ? TitleIndex(first->name) : 0);
        if (first) {
            m_selectionJunction->remove_all();
            m_selectionJunction->insert(first->csys);
            // The builder takes the junction the dialog shows, so OK makes the axis there.
            Velkor::OM::tag_t tag = 0;
            // Written only if the builder holds another junction, which keeps an unchanged one out
            // of the journal.
            if (Journalled(SimKimAxisConfigurator)->Call(SimKimAxisJunctionByName, {m_simKimMain, first->name, &tag}) ==
                    0 &&
                tag != builder->GetJunction())
                AcceptedOrReported(this, Journalled(SimKimAxisBuilderInterface)
                                             ->Call(SimKimAxisSetJunction, {OM_ask_object_tag(builder), tag}));
        }
    }
    // Switched back with 0 in implement_destroy; the two calls belong together.
    UI_SIM_KIM_disable_vq_menu(1);
    // Cleared so that DrawAxisHandle makes a new handle instead of moving one from an earlier
    // showing.
    set_m_axisHandle(nullptr);
    DrawAxisHandle();
}

// Looks the axis up on each call rather than keeping a pointer. The upper-case name is the only
// link between builder and copy, so a renamed axis has to be renamed in the copy as well, as
// NameChanged does. Null without a copy, a builder or a match.
Velkor::SV_KIM::Axis* SimKimAxis::PreviewAxis() const
{
    Velkor::SV_KIM* copy = PreviewModel();
    Velkor::CamBuilder::SimKimAxisBuilder* builder = Builder();
    if (!copy || !builder)
        return nullptr;
    const std::string name = SimKimAxisUpper(builder->GetName());
    for (Velkor::SV_KIM::Axis& axis : copy->axes())
        if (axis.name == name)
            return &axis;
    return nullptr;
}

void SimKimAxis::BuildPreviewModel()
{
    Velkor::CamBuilder::SimKimAxisBuilder* builder = Builder();
    // An existing copy is kept, so repeated calls cost nothing. The builder's values are read this
    // one time; later changes reach the copy through the handlers in update.
    if (m_kimObjCopy || !builder || !Context())
        return;
    Velkor::SV_KIM* live = Context()->GetOwner()->GetKinematicModel();
    const Velkor::SV_KIM_junction* junction = ShownJunction();
    Velkor::SV_KIM* copy = SV_KIM_create();
    SV_KIM_copy_model(live, copy);
    Velkor::SV_KIM_component* component = Context()->GetOwner()->GetCurrentComponent();
    const int found = SV_KIM_find_component_by_name(copy, component ? component->GetName() : "");
    Velkor::SV_KIM::Axis& axis = *SV_KIM_degof_create(copy);
    axis.junctionCsys = junction ? junction->csys : 0;
    axis.name = SimKimAxisUpper(builder->GetName());
    // The preview counts directions from 1 where the choice counts from 0, so "-Y" with index 3
    // becomes 4. update and default_action add the same 1.
    axis.direction = builder->GetJunctionAxis() + 1;
    // The four motions shrink to two kinds, 1 for linear and 2 for rotary; whether it is an NC
    // axis is kept in nc.
    axis.motionKind = SimKimAxisRotaryMotion(builder->GetAxisMotion()) ? 2 : 1;
    axis.nc = builder->GetAxisMotion() == 0 || builder->GetAxisMotion() == 1;
    axis.initial = builder->GetInitialValue();
    axis.limitsOn = builder->GetLimitsOn();
    axis.upper = builder->GetUpperLimit();
    axis.lower = builder->GetLowerLimit();
    axis.velocity = builder->GetMaxVelocity();
    set_m_kimObjCopy(copy);
    // The component's number starts at 1, so 1 means components()[0] and anything below it means
    // not found. The pointer leads into the copy and must not outlive it.
    set_m_kimCompCopy(found > 0 ? &copy->components()[static_cast<std::size_t>(found - 1)] : nullptr);
    set_m_rootCompCopy(copy);
}

void SimKimAxis::MovePreview(double value)
{
    // The dialog works in degrees, but a rotary axis of the model takes radians: 90 is stored as
    // about 1.5708. A linear value is stored unchanged.
    if (Velkor::SV_KIM::Axis* axis = PreviewAxis())
        axis->current = axis->motionKind == 2 ? value * SimKimAxisPi / 180.0 : value;
    SV_KIM_transform_comp_objects(PreviewModel());
    // The field is the preview's only record of its position; Step and Play read their starting
    // point from it.
    m_doubleCurrentValue->set_value(value);
}

void SimKimAxis::Step(bool forward)
{
    // A step past a limit stops on it: from 355 with step 10 and an upper limit of 360 the result
    // is 360, not 365.
    double next = m_doubleCurrentValue->ask_value() + (forward ? 1.0 : -1.0) * m_doubleStepSize->ask_value();
    if (next > m_doubleUpperLimit->ask_value())
        next = m_doubleUpperLimit->ask_value();
    else if (next < m_doubleLowerLimit->ask_value())
        next = m_doubleLowerLimit->ask_value();
    MovePreview(next);
}

void SimKimAxis::Play(bool forward)
{
    // Within the step rule a limit is reached after at most that many steps
    // (and one more for rounding); the bound also ends limits no number compares with.
    const int mostMoves = static_cast<int>(SimKimAxisMostSteps) + 1;
    // The <= allows 1002 moves: 1000 steps across the whole range, one for rounding, and the last
    // one that is cut back to the limit.
    for (int moves = 0; moves <= mostMoves; ++moves) {
        // MovePreview has put the previous result into the field, so each round continues from
        // there.
        double next = m_doubleCurrentValue->ask_value() + (forward ? 1.0 : -1.0) * m_doubleStepSize->ask_value();
        bool last = false;
        // Landing exactly on the limit does not end the loop. From 0 with step 10 and a limit of
        // 360, move 36 reaches 360; move 37 would give 370, is cut back to 360 and is the last.
        if (next > m_doubleUpperLimit->ask_value()) {
            next = m_doubleUpperLimit->ask_value();
            last = true;
        } else if (next < m_doubleLowerLimit->ask_value()) {
            next = m_doubleLowerLimit->ask_value();
            last = true;
        }
        MovePreview(next);
        if (last)
            break;
    }
}

// The junction must not be null. The preview moves to it and restarts at 0 for a rotary axis or at
// the initial value for a linear one, so a position reached on the old junction is not carried
// over.
void SimKimAxis::TakeJunction(const Velkor::SV_KIM_junction* junction)
{
    if (Velkor::SV_KIM::Axis* axis = PreviewAxis())
        axis->junctionCsys = junction->csys;
    MovePreview(IsRotary() ? 0.0 : m_doubleInitValue->ask_value());
}

void SimKimAxis::ApplyJunctionByName()
{
    Velkor::CamBuilder::SimKimAxisBuilder* builder = Builder();
    // Emptied first, so a name that is not found leaves no coordinate system of an earlier
    // junction selected.
    m_selectionJunction->remove_all();
    const int index = m_enumJunctionName->ask_value();
    const std::string name = index >= 0 && index < m_junctionTitles.size() ? m_junctionTitles[index] : "";
    Velkor::OM::tag_t tag = 0;
    // The junction is looked up twice because two kinds of object are needed: the configurator's
    // tag for the builder, and the model's junction for the selection and the preview.
    if (Journalled(SimKimAxisConfigurator)->Call(SimKimAxisJunctionByName, {m_simKimMain, name, &tag}) == 0 && tag) {
        AcceptedOrReported(
            this,
            Journalled(SimKimAxisBuilderInterface)->Call(SimKimAxisSetJunction, {OM_ask_object_tag(builder), tag}));
        if (const Velkor::SV_KIM_junction* junction = JunctionNamed(name)) {
            m_selectionJunction->insert(junction->csys);
            TakeJunction(junction);
        }
    }
    DrawAxisHandle();
}

void SimKimAxis::ApplyJunctionBySelection()
{
    Velkor::CamBuilder::SimKimAxisBuilder* builder = Builder();
    const Velkor::OM::tag_t builderTag = OM_ask_object_tag(builder);
    const Velkor::OM::tag_t none = 0;
    const Velkor::OM::tag_t picked = m_selectionJunction->ask_count() > 0 ? m_selectionJunction->ask_object(0) : 0;
    // An emptied selection takes the junction away from the builder. Step and Play then refuse to
    // run, because update tests the builder's junction before them.
    if (!picked) {
        AcceptedOrReported(this,
                           Journalled(SimKimAxisBuilderInterface)->Call(SimKimAxisSetJunction, {builderTag, none}));
        return;
    }
    Velkor::OM::tag_t tag = 0;
    const int answer = Journalled(SimKimAxisConfigurator)->Call(SimKimAxisJunctionOfCsys, {m_simKimMain, picked, &tag});
    // The junction the configurator found is the one on the picked coordinate system.
    const Velkor::SV_KIM_junction* junction =
        answer == 0 && tag != 0 ? SimKimAxisJunctionOnCsys(Context()->GetOwner()->GetKinematicModel(), picked)
                                : nullptr;
    // A refused call, a 0 tag and a coordinate system without a junction in the model all end
    // here. The builder loses its junction and the pick is removed, so the dialog does not go on
    // showing something the builder does not hold.
    if (!junction) {
        AcceptedOrReported(this,
                           Journalled(SimKimAxisBuilderInterface)->Call(SimKimAxisSetJunction, {builderTag, none}));
        m_selectionJunction->remove_all();
        UIFW_ask_uifw()->ShowError("Invalid Junction.");
        return;
    }
    // The name list has to follow the pick even while it is hidden, because DrawAxisHandle finds
    // the junction through it.
    m_enumJunctionName->set_value(TitleIndex(junction->name));
    AcceptedOrReported(this, Journalled(SimKimAxisBuilderInterface)->Call(SimKimAxisSetJunction, {builderTag, tag}));
    TakeJunction(junction);
    DrawAxisHandle();
}

void SimKimAxis::DrawAxisHandle()
{
    const Velkor::SV_KIM_junction* junction = ShownJunction();
    // Without a shown junction there is no place to draw at, and whatever is displayed stays as it
    // is.
    if (!junction || !m_enumAxisOfJunction)
        return;
    double origin[3] = {0.0, 0.0, 0.0};
    double matrix[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    ES_ask_csys_origin(junction->csys, origin);
    ES_ask_mtx3_of_matrix(ES_ask_matrix_tag_of_entity(junction->csys), matrix);
    const int index = m_enumAxisOfJunction->ask_value();
    // Two neighbouring choices share a row of the junction's matrix and differ in sign. "-Y" is
    // index 3: row 1 with sign -1, so the direction is the negated elements 3 to 5.
    const int row = (index / 2) % 3;
    const double sign = index % 2 ? -1.0 : 1.0;
    const Velkor::Point3 at{origin[0], origin[1], origin[2]};
    const Velkor::Vector3 direction{sign * matrix[3 * row], sign * matrix[3 * row + 1], sign * matrix[3 * row + 2]};
    // An existing handle is moved; a new one is made only for the first drawing after the dialog
    // is shown.
    if (m_axisHandle) {
        m_axisHandle->SetOrigin(&at);
        m_axisHandle->SetDirection(&direction);
    } else {
        Velkor::UIFW_vector_handle* handle = Velkor::UIFW_vector_handleFactory::Create(&at, &direction);
        handle->set_visibility(true);
        set_m_axisHandle(handle);
    }
    const bool rotary = IsRotary();
    const int coneColour = COLOR_ask_closest_color_in_displayed_part(SimKimAxisMarkColour);
    const Velkor::OM::tag_t handleObject = static_cast<Velkor::OM::tag_t>(m_axisHandle->ask_handle());
    // A rotary axis colours the handle like its cones; a linear one uses the normal handle colour.
    DSS_OCL_set_override_color(&handleObject, 1, rotary ? coneColour : DISP_OBJ_ask_handle_color());
    // The cone marks: one head along the axis, and a flat second one that marks a rotation.
    DSS_TEMP_erase_temp_display(0);
    // The old cones are erased and the view refreshed before new ones are drawn, so marks of an
    // earlier position do not stay beside them.
    DSS_update_ws_immediate();
    const double position[3] = {origin[0], origin[1], origin[2]};
    const double axis[3] = {direction.x, direction.y, direction.z};
    DSS_TEMP_display_coneheads(-1, coneColour, 1, 1, 0.8, 1.2, 0.15, 3, 1, position, axis, true);
    if (rotary)
        DSS_TEMP_display_coneheads(-1, coneColour, 1, 1, 0.6, 0.601, 0.15, 3, 1, position, axis, true);
}

Velkor::OM::UpdateResult SimKimAxis::NameChanged()
{
    Velkor::CamBuilder::SimKimAxisBuilder* builder = Builder();
    const std::string name = m_stringName->ask_value();
    // A nonzero code means the name is refused. A duplicate gets a message that quotes the name,
    // other codes are reported as they are, and in both cases the field returns to the builder's
    // name.
    if (const int code = builder->ValidateAxisName(name.c_str())) {
        if (code == SimKimAxisDuplicateName)
            UIFW_ask_uifw()->ShowError(
                SimKimAxisFormat(nat110("Duplicate axis name: %s.\nAn axis with the specified name\nalready exists in "
                                        "the current model."),
                                 name.c_str())
                    .c_str());
        else
            ReportOnDialog(this, code, nullptr, 0);
        m_stringName->set_value(builder->GetName());
        return Velkor::OM::UpdateNotHandled;
    }
    // Read before the write, since the builder answers with the new name afterwards and the
    // preview's axis can be found only by the old one.
    const std::string before = builder->GetName();
    if (!WrittenOrShowingHeld(
            this,
            [&] {
                return Journalled(SimKimAxisBuilderInterface)
                    ->Call(SimKimAxisSetName, {OM_ask_object_tag(builder), name});
            },
            [&] { m_stringName->set_value(builder->GetName()); }))
        return Velkor::OM::UpdateHandled;
    // The preview's axis is known by its name.
    if (Velkor::SV_KIM* copy = PreviewModel())
        for (Velkor::SV_KIM::Axis& axis : copy->axes())
            if (axis.name == SimKimAxisUpper(before))
                axis.name = SimKimAxisUpper(name);
    return Velkor::OM::UpdateHandled;
}

Velkor::OM::UpdateResult SimKimAxis::update()
{
    Velkor::CamBuilder::SimKimAxisBuilder* builder = Builder();
    if (!builder || !m_groupName)
        return Velkor::OM::UpdateNotHandled;
    // The buttons and fields are asked in a fixed order and the first one raised ends the call, so
    // one update handles one kind of change.
    auto raised = [](Velkor::UICOMP* widget) { return widget && widget->ask_event(); };
    // Runs ahead of the handlers so that the copy starts from the builder's values before this
    // event changes them; from the second event on it returns at once.
    BuildPreviewModel();
    Velkor::SV_KIM::Axis* axis = PreviewAxis();
    const Velkor::OM::tag_t tag = OM_ask_object_tag(builder);
    Velkor::JAM::Interface* write = Journalled(SimKimAxisBuilderInterface);

    if (raised(m_stringName))
        return NameChanged();
    if (raised(m_enumJunctionSelection)) {
        // Going back to the name applies the listed junction immediately. Going to the selection
        // changes no junction yet and only waits for a pick.
        const bool byName = m_enumJunctionSelection->ask_value() == 0;
        m_enumJunctionName->set_visibility(byName);
        m_selectionJunction->set_visibility(!byName);
        if (byName)
            ApplyJunctionByName();
        else
            UIFW_ask_uifw()->SetFocus(m_selectionJunction);
        return Velkor::OM::UpdateNotHandled;
    }
    if (raised(m_enumJunctionName)) {
        ApplyJunctionByName();
        return Velkor::OM::UpdateHandled;
    }
    if (raised(m_selectionJunction)) {
        ApplyJunctionBySelection();
        return Velkor::OM::UpdateHandled;
    }
    // A refused write puts the field back to the builder's value; the preview does not move.
    if (raised(m_enumAxisOfJunction)) {
        const int index = m_enumAxisOfJunction->ask_value();
        if (!WrittenOrShowingHeld(
                this, [&] { return write->Call(SimKimAxisSetDirection, {tag, index}); },
                [&] { m_enumAxisOfJunction->set_value(builder->GetJunctionAxis()); }))
            return Velkor::OM::UpdateHandled;
        if (axis)
            axis->direction = index + 1;
        // The value stays the same, but the objects have to be moved again to show it along the
        // new direction.
        MovePreview(m_doubleCurrentValue->ask_value());
        DrawAxisHandle();
        return Velkor::OM::UpdateHandled;
    }
    if (raised(m_enumAxisMotion)) {
        const int motion = m_enumAxisMotion->ask_value();
        if (!WrittenOrShowingHeld(
                this, [&] { return write->Call(SimKimAxisSetMotion, {tag, motion}); },
                [&] { m_enumAxisMotion->set_value(builder->GetAxisMotion()); }))
            return Velkor::OM::UpdateHandled;
        // Must come before the current value is reset: it switches the fields and limits over to
        // the new motion.
        ShowMotion();
        const bool rotary = IsRotary();
        // A length cannot be carried over as an angle, so a rotary axis starts at 0 and a linear
        // one at its initial value.
        m_doubleCurrentValue->set_value(rotary ? 0.0 : m_doubleInitValue->ask_value());
        if (axis) {
            axis->motionKind = rotary ? 2 : 1;
            axis->nc = motion == 0 || motion == 1;
        }
        MovePreview(m_doubleCurrentValue->ask_value());
        DrawAxisHandle();
        return Velkor::OM::UpdateHandled;
    }
    if (raised(m_doubleInitValue)) {
        const double value = m_doubleInitValue->ask_value();
        if (!WrittenOrShowingHeld(
                this, [&] { return write->Call(SimKimAxisSetInitial, {tag, value}); },
                [&] { m_doubleInitValue->set_value(builder->GetInitialValue()); }))
            return Velkor::OM::UpdateHandled;
        if (axis)
            axis->initial = value;
        m_doubleCurrentValue->set_value(value);
        return Velkor::OM::UpdateHandled;
    }
    if (raised(m_toggleAxisLimits)) {
        const bool on = m_toggleAxisLimits->ask_value();
        if (!WrittenOrShowingHeld(
                this, [&] { return write->Call(SimKimAxisSetLimits, {tag, on}); },
                [&] { m_toggleAxisLimits->set_value(builder->GetLimitsOn()); }))
            return Velkor::OM::UpdateHandled;
        // Refills the limit fields, with 360 and -360 when the limits are off. The preview's axis
        // copies its limits from those fields just below, so this call has to come first.
        ShowMotion();
        if (axis) {
            axis->limitsOn = on;
            axis->upper = m_doubleUpperLimit->ask_value();
            axis->lower = m_doubleLowerLimit->ask_value();
        }
        return Velkor::OM::UpdateHandled;
    }
    // One row per number that is handled alike: the widget, the operation that writes it, the
    // preview's member to update and the getter that restores the field. An upper limit of 90 is
    // sent with operation 14 and then stored in axis->upper.
    struct NumberField {
        Velkor::UICOMP_double* field;
        int operation;
        double Velkor::SV_KIM::Axis::*value;
        double (Velkor::CamBuilder::SimKimAxisBuilder::*held)() const;
    };
    const NumberField numbers[] = {
        {m_doubleUpperLimit, SimKimAxisSetUpper, &Velkor::SV_KIM::Axis::upper,
         &Velkor::CamBuilder::SimKimAxisBuilder::GetUpperLimit},
        {m_doubleLowerLimit, SimKimAxisSetLower, &Velkor::SV_KIM::Axis::lower,
         &Velkor::CamBuilder::SimKimAxisBuilder::GetLowerLimit},
        {m_doubleMaxVelocity, SimKimAxisSetVelocity, &Velkor::SV_KIM::Axis::velocity,
         &Velkor::CamBuilder::SimKimAxisBuilder::GetMaxVelocity}};
    for (const NumberField& number : numbers)
        if (raised(number.field)) {
            const double value = number.field->ask_value();
            if (!WrittenOrShowingHeld(
                    this, [&] { return write->Call(number.operation, {tag, value}); },
                    [&] { number.field->set_value((builder->*number.held)()); }))
                return Velkor::OM::UpdateHandled;
            if (axis)
                axis->*number.value = value;
            return Velkor::OM::UpdateHandled;
        }
    // The current value belongs to the preview alone, so nothing is written to the builder.
    if (raised(m_doubleCurrentValue)) {
        MovePreview(m_doubleCurrentValue->ask_value());
        return Velkor::OM::UpdateHandled;
    }
    const bool step = raised(m_buttonStepBackward) || raised(m_buttonStepForward);
    const bool play = raised(m_buttonPlayBackward) || raised(m_buttonPlayForward);
    if (step || play) {
        // The builder's junction counts here, not the listed one: after an emptied or invalid
        // selection the list still shows a name while the builder has none.
        if (builder->GetJunction() == 0) {
            ReportOnDialog(this, SimKimAxisPreviewWithoutJunction, nullptr, 0);
            return Velkor::OM::UpdateHandled;
        }
        if (step) {
            // The forward button gives the direction; if it was not raised, the event came from
            // the backward one.
            Step(raised(m_buttonStepForward));
            return Velkor::OM::UpdateHandled;
        }
        // A step of zero would never reach a limit and a negative one would run the wrong way, so
        // Play is not started.
        if (m_doubleStepSize->ask_value() <= SimKimAxisSmallestStep)
            return Velkor::OM::UpdateNotHandled;
        // Limits widened since the step size was entered: the step rule is
        // checked again, so that Play never draws more steps than it allows.
        if (!Validate(m_doubleStepSize))
            return Velkor::OM::UpdateHandled;
        Play(raised(m_buttonPlayForward));
        return Velkor::OM::UpdateHandled;
    }
    return Velkor::OM::UpdateNotHandled;
}

void SimKimAxis::default_action()
{
    Velkor::CamBuilder::SimKimAxisBuilder* builder = Builder();
    if (!builder || !m_axisHandle || !m_enumAxisOfJunction)
        return;
    // Flipping the lowest bit swaps the two directions of a pair: 2, "Y", becomes 3, "-Y", and 3
    // becomes 2 again.
    const int index = m_enumAxisOfJunction->ask_value() ^ 1;
    // A refused flip leaves the handle and the choice as the builder holds them.
    if (RefusedAndReported(
            this,
            Journalled(SimKimAxisBuilderInterface)->Call(SimKimAxisSetDirection, {OM_ask_object_tag(builder), index})))
        return;
    Velkor::Vector3 direction;
    m_axisHandle->AskDirection(&direction);
    const Velkor::Vector3 reversed{-direction.x, -direction.y, -direction.z};
    m_axisHandle->SetDirection(&reversed);
    m_enumAxisOfJunction->set_value(index);
    if (Velkor::SV_KIM::Axis* axis = PreviewAxis())
        axis->direction = index + 1;
}

int SimKimAxis::on_okay()
{
    // Puts the preview back to its start before the dialog closes, so that it does not end where
    // Step or Play left it. The copy is built here because OK may come before any update.
    if (Velkor::CamBuilder::SimKimAxisBuilder* builder = Builder(); builder && m_groupName) {
        BuildPreviewModel();
        MovePreview(SimKimAxisRotaryMotion(builder->GetAxisMotion()) ? 0.0 : builder->GetInitialValue());
    }
    return Velkor::UICOMP::on_okay();
}

const char* SimKimAxis::ask_help_context() { return "UI_CAM_ISV_EDIT_AXIS"; }

// True accepts the value. A refusal shows a message, puts an earlier or default value into the
// field and answers false. Without a builder there is nothing to compare with or restore, so any
// value passes.
bool SimKimAxis::Validate(Velkor::UICOMP* component)
{
    Velkor::CamBuilder::SimKimAxisBuilder* builder = Builder();
    if (!builder || !component)
        return true;
    // Taken from the fields, so a rotary axis without limits is checked against -360 and 360.
    const double upper = m_doubleUpperLimit->ask_value();
    const double lower = m_doubleLowerLimit->ask_value();
    auto refuse = [](Velkor::UICOMP_double* field, const std::string& message, double restored) {
        UIFW_ask_uifw()->ShowError(message.c_str());
        field->set_value(restored);
        return false;
    };
    if (component == m_doubleUpperLimit || component == m_doubleLowerLimit) {
        // Equal limits are refused too, since they leave no range to move in. Only the field that
        // was changed is restored.
        if (upper > lower)
            return true;
        auto* field = static_cast<Velkor::UICOMP_double*>(component);
        return refuse(field, "Lower limit is greater than or equal to upper limit.",
                      field == m_doubleUpperLimit ? builder->GetUpperLimit() : builder->GetLowerLimit());
    }
    if (component == m_doubleStepSize) {
        const double step = m_doubleStepSize->ask_value();
        if (step <= 0.0)
            return refuse(m_doubleStepSize, "Step Size must be greater than zero.", builder->GetStepValue());
        // With limits of -360 and 360 a step of 0.5 needs 1440 steps and is refused. The message
        // then asks for at least 721 * 0.001 = 0.721, which needs about 999. The added 1 keeps the
        // suggestion itself within the rule.
        if ((upper - lower) / step > SimKimAxisMostSteps)
            return refuse(m_doubleStepSize,
                          SimKimAxisFormat(nat110("Too many steps to reach limit. Enter at least %g for step size."),
                                           (upper - lower + 1.0) * 0.001),
                          SimKimAxisDefaultStep);
        return true;
    }
    if (component == m_doubleInitValue || component == m_doubleCurrentValue) {
        auto* field = static_cast<Velkor::UICOMP_double*>(component);
        const double value = field->ask_value();
        // Both limits themselves are allowed values.
        if (value <= upper && value >= lower)
            return true;
        // The two fields share the test but not the fallback: the builder keeps an initial value
        // to restore, while a current value exists only in the dialog and returns to 0.
        const bool initial = field == m_doubleInitValue;
        return refuse(field,
                      SimKimAxisFormat(nat110("%s must be between %g and %g."),
                                       initial ? "Initial Value" : "Current Value", upper, lower),
                      initial ? builder->GetInitialValue() : 0.0);
    }
    if (component == m_doubleMaxVelocity && m_doubleMaxVelocity->ask_value() <= 0.0)
        return refuse(m_doubleMaxVelocity,
                      IsRotary() ? "Maximum Degrees per Minute must be greater than zero."
                                 : "Maximum Velocity must be greater than zero.",
                      builder->GetMaxVelocity());
    return true;
}

void SimKimAxis::implement_destroy()
{
    // The context is tested because implement_init may have ended without storing one; the menu
    // and the preview below are cleaned up in either case.
    if (Velkor::Sim::KinematicsEditorContext* context = Context()) {
        Velkor::Sim::KinematicsEditorOwner* owner = context->GetOwner();
        const std::vector<Velkor::SV_KIM_component*> roots =
            SIM_KIM_ask_root_components(owner->GetKinematicModel());
        Velkor::SV_KIM_component* root = roots.empty() ? nullptr : roots.front();
        if (context->GetMode()->AskMode() == 1 && root && root->HasClassification(0x100))
            root->RunCompanionOperation();
        owner->RefreshLabels(context->GetTree(), context->GetNode());
        owner->RefreshNodes(context->GetTree(), context->GetNode());
        owner->RefreshDisplay(context->GetTree(), context->GetNode());
    }
    // Undoes the call made in dialog_post_constructor.
    UI_SIM_KIM_disable_vq_menu(0);
    // The members are cleared before the release so that none of them points into a freed model;
    // m_kimCompCopy refers to a component inside this copy.
    if (Velkor::SV_KIM* copy = PreviewModel()) {
        set_m_kimObjCopy(nullptr);
        set_m_kimCompCopy(nullptr);
        set_m_rootCompCopy(nullptr);
        SV_KIM_release(copy);
    }
}

} // namespace Velkor::CamUI
