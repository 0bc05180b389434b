/*
 * Builds the tool-change block from a table of rows, each pairing a toggle with an integer or
 * double value field taken from the builder. InitCreate makes the components of every row whatever
 * the machine, then LayOut asks OutputRows which of them join the "Output" group. GetSwitch and
 * GetValue turn a Row into the stored components, so layout and events share one index. Later,
 * update() reacts to value fields by turning on their switches, and keeps the text field in step
 * with its toggle. Creation must precede layout, which reads the stored components.
 */
#include "tools/CamUI_ToolChangeCi.hxx"

#include "artisan/Inheritable.hxx"
#include "artisan/ToolChangeBuilder.hxx"
#include "framework/CamUI_CamCiBaseComp.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "framework/CamUI_InheritableDouble.hxx"
#include "framework/CamUI_InheritableInt.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_IsOneOf.hxx"
#include "machina/Operation.hxx"
#include "machina/Setup.hxx"
#include "machina/Turning.hxx"
#include "tools/CamUI_ToolParameters.hxx"

namespace Velkor::CamUI {

namespace {

using Builder = Velkor::CamBuilder::ToolChangeCiBuilder;

// The machine type whose "Output" group carries angle and radius, but neither the Z offset nor the
// cutcom register.
constexpr int TurningMachine = 2;
// A machine type of the host whose tool change outputs only the tool
// number and the head. Wire EDM is machine type 4 and outputs what milling
// does: its wire offset needs the cutter-compensation register.
constexpr int ToolNumberOnlyMachine = 5;
// Operations of these types take the offsets of a tool defined by a solid.
constexpr int SolidToolOperationTypes[] = {900, 1000};

// One row: the switch's property, the value's label, and how both are made
// and stored (an integer or a double value field).
struct RowTemplate {
    ToolChangeCi::Row row;
    const char* property;
    const char* label;
    void (ToolChangeCi::*storeSwitch)(Velkor::UICOMP_toggle*);
    bool (Builder::*state)() const;
    // Just one of the two pairs is set: storeInt with intBuilder, or storeDouble with
    // doubleBuilder. The other pair stays null, and CreateRow decides between them by testing
    // storeInt alone.
    void (ToolChangeCi::*storeInt)(InheritableInt*);
    Velkor::CamBuilder::InheritableIntBuilder* (Builder::*intBuilder)();
    void (ToolChangeCi::*storeDouble)(InheritableDouble*);
    Velkor::CamBuilder::InheritableDoubleBuilder* (Builder::*doubleBuilder)();
};

constexpr RowTemplate IntRow(ToolChangeCi::Row row, const char* property, const char* label,
                         void (ToolChangeCi::*storeSwitch)(Velkor::UICOMP_toggle*), bool (Builder::*state)() const,
                         void (ToolChangeCi::*store)(InheritableInt*),
                         Velkor::CamBuilder::InheritableIntBuilder* (Builder::*builder)())
{
    return {row, property, label, storeSwitch, state, store, builder, nullptr, nullptr};
}

// The null storeInt in the result is what sends CreateRow to its double branch.
constexpr RowTemplate DoubleRow(ToolChangeCi::Row row, const char* property, const char* label,
                            void (ToolChangeCi::*storeSwitch)(Velkor::UICOMP_toggle*), bool (Builder::*state)() const,
                            void (ToolChangeCi::*store)(InheritableDouble*),
                            Velkor::CamBuilder::InheritableDoubleBuilder* (Builder::*builder)())
{
    return {row, property, label, storeSwitch, state, nullptr, nullptr, store, builder};
}

} // namespace

// The array must follow the order of the Row enum, because the row is used directly as the index:
// CutcomRow is 6 and picks m_toolCutcomRegToggle. It is filled anew at each call, so it reflects
// the members as they are at that moment.
Velkor::UICOMP_toggle* ToolChangeCi::GetSwitch(Row row) const
{
    Velkor::UICOMP_toggle* const switches[] = {m_toolNumberToggle, m_toolXoffsetToggle, m_toolYoffsetToggle,
                                               m_toolZoffsetToggle, m_toolAdjustRegToggle, m_toolHolderToggle,
                                               m_toolCutcomRegToggle, m_toolAngleToggle, m_toolRadiusToggle};
    return switches[row];
}

// Needs the same order as GetSwitch, or a value would be paired with another row's switch. The
// return type is the common base because some fields are integers and others doubles.
Velkor::UICOMP* ToolChangeCi::GetValue(Row row) const
{
    Velkor::UICOMP* const values[] = {m_toolNumberValue, m_toolXoffsetValue, m_toolYoffsetValue,
                                      m_toolZoffsetValue, m_toolAdjustRegValue, m_toolHolderValue,
                                      m_toolCutcomRegValue, m_toolAngleValue, m_toolRadiusValue};
    return values[row];
}

// ---- creation ---------------------------------------------------------------------

void ToolChangeCi::InitCreate(Velkor::PARAM* param, Velkor::CamBuilder::ToolChangeCiBuilder* builder)
{
    // The creation steps below call through m_builder without testing it, and OutputRows casts the
    // parameter object to an operation, so both conditions must hold before anything is stored.
    if (!IsA(param, Velkor::OPRClassId) || !builder)
        return;
    SetParamObject(param);
    set_m_builder(builder);
    // Rows are made even if this machine's "Output" group leaves them out; the choice comes later,
    // in LayOut.
    for (Row row : {NumberRow, XoffsetRow, YoffsetRow, ZoffsetRow, AdjustRow, HolderRow, CutcomRow})
        CreateRow(row);
    CreateTextAndManualToolChange();
    for (Row row : {AngleRow, RadiusRow})
        CreateRow(row);
    CreateHeadDesignation();
    // Both groups start empty and must exist before LayOut, which works out their members and sets
    // them.
    set_m_outputGrp(Velkor::UICOMP_groupFactory::Create("Output", 0, nullptr));
    set_m_tlChangeSettingsGrp(Velkor::UICOMP_groupFactory::Create("Tool Change Settings", 0, nullptr));
    LayOut();
    // The inner groups reach the dialog through this outer one, the only component that
    // ask_dialog_items hands out.
    Velkor::UICOMP* groups[] = {m_outputGrp, m_tlChangeSettingsGrp};
    set_m_toolChangeGroup(Velkor::UICOMP_groupFactory::Create("", 2, groups));
    post_init();
}

// Lets the row's template drive everything through member pointers: the switch starts with the
// state the builder reports, and the value field wraps the matching inheritable builder. AngleRow,
// for example, reads GetAngleToggle and wraps GetToolAngleBuilder in a double field.
void ToolChangeCi::CreateRow(Row row)
{
    // Entries must stand in enum order, since rows[row] picks by position: AdjustRow is 4 and
    // takes the fifth entry. A new row needs its matching place here, in GetSwitch and in
    // GetValue.
    static constexpr RowTemplate rows[] = {
        IntRow(NumberRow, "number_toggle", "Tool Number", &ToolChangeCi::set_m_toolNumberToggle,
               &Builder::GetNumberToggle, &ToolChangeCi::set_m_toolNumberValue, &Builder::GetToolNumberBuilder),
        DoubleRow(XoffsetRow, "xoffset_toggle", "X Offset", &ToolChangeCi::set_m_toolXoffsetToggle,
                  &Builder::GetXoffsetToggle, &ToolChangeCi::set_m_toolXoffsetValue, &Builder::GetToolXoffsetBuilder),
        DoubleRow(YoffsetRow, "yoffset_toggle", "Y Offset", &ToolChangeCi::set_m_toolYoffsetToggle,
                  &Builder::GetYoffsetToggle, &ToolChangeCi::set_m_toolYoffsetValue, &Builder::GetToolYoffsetBuilder),
        DoubleRow(ZoffsetRow, "zoffset_toggle", "Z Offset", &ToolChangeCi::set_m_toolZoffsetToggle,
                  &Builder::GetZoffsetToggle, &ToolChangeCi::set_m_toolZoffsetValue, &Builder::GetToolZoffsetBuilder),
        IntRow(AdjustRow, "adjust_register_toggle", "Adjust Register", &ToolChangeCi::set_m_toolAdjustRegToggle,
               &Builder::GetAdjustRegisterToggle, &ToolChangeCi::set_m_toolAdjustRegValue,
               &Builder::GetToolAdjustRegBuilder),
        IntRow(HolderRow, "holder_toggle", "Holder Number", &ToolChangeCi::set_m_toolHolderToggle,
               &Builder::GetHolderToggle, &ToolChangeCi::set_m_toolHolderValue, &Builder::GetToolHolderBuilder),
        IntRow(CutcomRow, "cutcom_register_toggle", "Cutcom Register", &ToolChangeCi::set_m_toolCutcomRegToggle,
               &Builder::GetCutcomRegisterToggle, &ToolChangeCi::set_m_toolCutcomRegValue,
               &Builder::GetToolCutcomRegBuilder),
        DoubleRow(AngleRow, "angle_toggle", "Angle", &ToolChangeCi::set_m_toolAngleToggle, &Builder::GetAngleToggle,
                  &ToolChangeCi::set_m_toolAngleValue, &Builder::GetToolAngleBuilder),
        DoubleRow(RadiusRow, "radius_toggle", "Radius", &ToolChangeCi::set_m_toolRadiusToggle,
                  &Builder::GetRadiusToggle, &ToolChangeCi::set_m_toolRadiusValue, &Builder::GetToolRadiusBuilder),
    };
    const RowTemplate& entry = rows[row];
    // The toggle gets no label of its own; the text goes to the value field beside it.
    Velkor::UICOMP_toggle* toggle = Velkor::UICOMP_toggleFactory::Create("", (m_builder->*entry.state)());
    toggle->set_parent_builder(m_builder, entry.property);
    (this->*entry.storeSwitch)(toggle);
    // The cast only drops const for the factory call. The labels are string literals, so writing
    // through this pointer would be undefined behaviour.
    char* label = const_cast<char*>(entry.label);
    if (entry.storeInt)
        (this->*entry.storeInt)(InheritableIntFactory::Create(label, (m_builder->*entry.intBuilder)()));
    else
        (this->*entry.storeDouble)(InheritableDoubleFactory::Create(label, (m_builder->*entry.doubleBuilder)()));
}

void ToolChangeCi::CreateTextAndManualToolChange()
{
    set_m_toolTextToggle(Velkor::UICOMP_toggleFactory::Create("Text Status", m_builder->GetTextToggle()));
    m_toolTextToggle->set_parent_builder(m_builder, "text_toggle");
    set_m_toolTextValue(Velkor::UICOMP_stringFactory::Create("", m_builder->GetToolTextValue()));
    // The starting visibility comes from the builder; later changes go through
    // UpdateDependentVisibility, which asks the toggle instead.
    m_toolTextValue->set_visibility(m_builder->GetTextToggle());
    m_toolTextValue->set_parent_builder(m_builder, "text_value");
    set_m_manualToolChangeToggle(
        Velkor::UICOMP_toggleFactory::Create("Manual Tool Change", m_builder->GetManualToolChange()));
    m_manualToolChangeToggle->set_parent_builder(m_builder, "manual_tool_change");
}

void ToolChangeCi::CreateHeadDesignation()
{
    // The 7 passed to Create must follow the length of this array. The order matters as well,
    // because the builder's value goes to set_value without any mapping.
    static const char* const heads[] = {"##225None", "##13Front", "Rear", "##07Right", "##07Left", "Side", "Saddle"};
    set_m_headDesignation(Velkor::UICOMP_enumFactory::Create("Head Designation", 7, heads));
    m_headDesignation->set_value(m_builder->GetHeadDesignation());
    m_headDesignation->set_parent_builder(m_builder, "head_designation");
}

// ---- layout -------------------------------------------------------------------------

std::vector<ToolChangeCi::Row> ToolChangeCi::OutputRows(bool* withHead) const
{
    const int machine = OPR_ask_machine_type(m_paramObject);
    *withHead = machine == TurningMachine || machine == ToolNumberOnlyMachine;
    if (machine == TurningMachine)
        return {NumberRow, XoffsetRow, YoffsetRow, AdjustRow, AngleRow, RadiusRow};
    if (machine == ToolNumberOnlyMachine)
        return {NumberRow};
    const int type = OPR_ask_type(m_paramObject);
    const bool solidToolOperation = IsOneOf(type, SolidToolOperationTypes);
    // The tool is looked up only for the listed operation types, so other operations get the
    // general rows even with a solid tool. The cast relies on the class check in InitCreate.
    Velkor::CUTTER* tool = solidToolOperation ? OPR_ask_tool(static_cast<Velkor::OPR*>(m_paramObject)) : nullptr;
    if (tool && CUTTER_ask_type(tool) == ToolParameters::SolidToolType)
        return {NumberRow, AdjustRow, XoffsetRow, YoffsetRow, ZoffsetRow};
    // Also reached by an operation of type 900 that has no tool or a tool of another type: it gets
    // the cutcom register and no X or Y offset.
    return {NumberRow, AdjustRow, CutcomRow, ZoffsetRow};
}

// The value field on the left, stretching up to its switch at the right edge.
void ToolChangeCi::PlaceRow(Row row, Velkor::UICOMP* below) { SetSideBySideAttachments(GetValue(row), GetSwitch(row), below); }

void ToolChangeCi::LayOut()
{
    bool withHead = false;
    std::vector<Velkor::UICOMP*> output;
    // Null for the first row, which has nothing above it. With the general rows, AdjustRow then
    // hangs below the number field, CutcomRow below the adjust field and ZoffsetRow below the
    // cutcom field.
    Velkor::UICOMP* below = nullptr;
    for (Row row : OutputRows(&withHead)) {
        PlaceRow(row, below);
        below = GetValue(row);
        output.push_back(GetSwitch(row));
        output.push_back(GetValue(row));
    }
    // Added after the rows and without PlaceRow, as it has no switch to sit beside.
    if (withHead)
        output.push_back(m_headDesignation);
    m_outputGrp->set_members(static_cast<int>(output.size()), output.data());
    m_outputGrp->set_expanded(false);

    // No list from OutputRows contains HolderRow, so its attachment is set only here.
    PlaceRow(HolderRow, m_manualToolChangeToggle);
    Velkor::UICOMP* settings[] = {m_manualToolChangeToggle, m_toolHolderToggle, m_toolHolderValue, m_toolTextToggle,
                                  m_toolTextValue};
    m_tlChangeSettingsGrp->set_members(5, settings);
    m_tlChangeSettingsGrp->set_expanded(false);
}

// ---- events -------------------------------------------------------------------------

void ToolChangeCi::UpdateDependentVisibility()
{
    // InitCreate can return without making these two, hence the tests.
    if (m_toolTextValue && m_toolTextToggle)
        m_toolTextValue->set_visibility(m_toolTextToggle->ask_value());
}

// Typing a value means it is wanted: its switch goes on.
Velkor::OM::UpdateResult ToolChangeCi::update()
{
    bool handled = false;
    if (m_toolTextToggle && m_toolTextToggle->ask_event()) {
        UpdateDependentVisibility();
        handled = true;
    }
    // The loop runs on after a match, so several fields with events are handled in one call. It
    // covers HolderRow too, although that row sits in the settings group.
    for (Row row : {NumberRow, XoffsetRow, YoffsetRow, ZoffsetRow, AdjustRow, AngleRow, RadiusRow, CutcomRow, HolderRow}) {
        Velkor::UICOMP* value = GetValue(row);
        if (!value || !value->ask_event())
            continue;
        // A new X offset, for instance, turns on the X offset switch. The reverse does not happen
        // here: no branch reacts to a row's switch, so turning it off leaves the value as it was.
        GetSwitch(row)->set_value(true);
        handled = true;
    }
    return handled ? Velkor::OM::UpdateHandled : Velkor::OM::UpdateNotHandled;
}

// Must agree with ask_dialog_items, which fills a single item.
int ToolChangeCi::ask_num_dialog_items() { return OneDialogItem(); }

void ToolChangeCi::ask_dialog_items(MT_item_s* items) { FillSingleChildItem(items, m_toolChangeGroup); }

} // namespace Velkor::CamUI
