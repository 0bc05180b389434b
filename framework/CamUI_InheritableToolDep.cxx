/*
 * Edits a distance together with its unit, beside the Local/Inherited pop-up. Value and unit are
 * two separate properties of one builder and are written through two different journal interfaces,
 * so update treats their events apart and offers both when the pop-up changes. ShowHeldValue
 * reloads the pair from the builder. SetInheritBuilder moves existing widgets to another builder
 * without creating them again.
 */
#include "framework/CamUI_InheritableToolDep.hxx"

#include "artisan/Inheritable.hxx"
#include "framework/CamUI_Inheritance.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/System.hxx"
#include "vellum/Part.hxx"

namespace Velkor::CamUI {

namespace {
constexpr const char* ToolDepBlockName = "Inheritable Tool Dependent";
constexpr const char* ToolDepOptionsGroup = "Inheritable Tool Dependent Options";
// Both unit tables keep the same order, so a stored unit of 1 selects the percent entry whether
// the part is metric or not.
constexpr const char* ToolDepMetricUnits[] = {"mm", "%Tool"};
constexpr const char* ToolDepInchUnits[] = {"##13in", "%Tool"};
constexpr int ToolDepUnitStyleOption = 4;
constexpr const char* UnitInterface = "CAM.InheritableToolDepBuilder";
// (unit): writes the unit the value is given in.
constexpr int WriteToolDepUnitOperation = 2;
} // namespace

void InheritableToolDep::implement_init(Velkor::OM::MethodicObject*)
{
    CreateComponents();
    SetLabel(nat110(ToolDepBlockName));
}

void InheritableToolDep::InitCreate(char* label, Velkor::CamBuilder::InheritableToolDepBuilder* builder)
{
    OM__log(this);
    set_m_builder(builder);
    CreateComponents();
    SetLabel(label);
    post_init();
}

Velkor::CamBuilder::InheritableToolDepBuilder* InheritableToolDep::Builder() const
{
    return dynamic_cast<Velkor::CamBuilder::InheritableToolDepBuilder*>(m_builder);
}

void InheritableToolDep::CreateComponents()
{
    auto* builder = Builder();
    set_m_doubleValue(Velkor::UICOMP_doubleFactory::Create("", builder ? builder->GetValue() : 0.0, 0));
    if (builder)
        m_doubleValue->add_keystroke_observer(this);
    // The work part's units are asked once, when the widgets are created, and decide only the text
    // of entry 0; the unit value written to the builder is the same for both tables.
    bool metric = PART_ask_units(CONTEXT_ask_work_part()) == 0;
    set_m_intent(Velkor::UICOMP_enumFactory::Create("", 2, metric ? ToolDepMetricUnits : ToolDepInchUnits));
    m_intent->set_value(builder ? builder->GetUnit() : 0);
    m_intent->set_style_option(ToolDepUnitStyleOption);
    CreateInheritanceOf(builder);
}

void InheritableToolDep::SetAttachments()
{
    // The row is chained from the right: the value ends at the unit, and the unit ends at the
    // pop-up. With the pop-up hidden the unit gets no right neighbour, so it isn't attached to a
    // widget that is not shown.
    bool shown = IsInheritanceShown();
    SetInheritanceVisibility(shown);
    AttachInheritance();
    if (m_intent) {
        Velkor::UIFW_dialog_layout& unit = m_intent->ask_dialog_layout();
        unit.set_right_attachment(shown ? m_inheritance : nullptr);
        unit.set_top_attachment(nullptr);
    }
    if (m_doubleValue) {
        Velkor::UIFW_dialog_layout& value = m_doubleValue->ask_dialog_layout();
        value.set_left_attachment(nullptr);
        value.set_right_attachment(m_intent);
    }
}

void InheritableToolDep::SetLabel(const char* label) { ShowLabelIn(m_doubleValue, label); }

void InheritableToolDep::ShowValue(double value) { ShowIn(m_doubleValue, value); }

void InheritableToolDep::ShowUnit(int unit) { ShowIn(m_intent, unit); }

Velkor::OM::UpdateResult InheritableToolDep::update()
{
    auto* builder = Builder();
    if (IsInheritanceEvent()) {
        // The pop-up's event counts as handled even without a builder or widgets; only the writing
        // is skipped.
        if (builder && m_doubleValue && m_intent) {
            const bool inherited = InheritanceSelection() != 0;
            WriteChoice(
                inherited,
                [&] {
                    const double shown = m_doubleValue->ask_value();
                    const int unit = m_intent->ask_value();
                    // The value is offered first and the unit second, and the first result is
                    // passed into the second call so that one outcome covers both. With 10 in unit
                    // 0 held and 50 in unit 1 shown, the callbacks would write 50 through the
                    // double interface, then 1 through the unit interface.
                    const Kept kept =
                        Keep(Kept::Nothing, DiffersByLength(shown, builder->GetValue()), [&] {
                            return Journal(InheritableDoubleInterface, WriteInheritableValueOperation, shown);
                        });
                    return Keep(kept, unit != builder->GetUnit(),
                                [&] { return Journal(UnitInterface, WriteToolDepUnitOperation, unit); });
                },
                [&] {
                    ShowValue(builder->GetValue());
                    // The unit is reloaded only after a switch to inherited. After a switch to
                    // Local the unit widget keeps the entry it shows, while the value is still
                    // read back.
                    if (inherited)
                        ShowUnit(builder->GetUnit());
                });
        }
        RefreshDialogData();
        // The pop-up's own event, even while the unit's event that changed it is delivered.
        return Velkor::OM::UpdateHandled;
    }
    if (m_doubleValue && m_doubleValue->ask_event()) {
        // Without a builder the edit is consumed but written nowhere.
        if (builder)
            WriteShowingHeld(
                [&] {
                    return Journal(InheritableDoubleInterface, WriteInheritableValueOperation,
                                   m_doubleValue->ask_value());
                },
                [&] { ShowValue(builder->GetValue()); });
        return Velkor::OM::UpdateHandled;
    }
    if (m_intent && m_intent->ask_event()) {
        if (builder) {
            // Only the unit is written and reloaded here; the number in the value field is not
            // touched by these callbacks.
            WriteShowingHeld([&] { return Journal(UnitInterface, WriteToolDepUnitOperation, m_intent->ask_value()); },
                             [&] { ShowUnit(builder->GetUnit()); });
            // The builder knows whether the new unit left the value local.
            SelectStateOf(builder);
        }
        return Velkor::OM::UpdateHandled;
    }
    return Velkor::OM::UpdateNotHandled;
}

void InheritableToolDep::OnKeystroke(const Velkor::UICOMP* widget) { NoteKeystroke(widget, m_doubleValue); }

void InheritableToolDep::SetInheritBuilder(Velkor::CamBuilder::InheritableToolDepBuilder* builder)
{
    if (!builder)
        return;
    // The builder is replaced before the widgets are filled, so that Builder() already answers
    // with the new one if anything called below asks for it.
    set_m_builder(builder);
    if (m_doubleValue) {
        m_doubleValue->set_value(builder->GetValue());
        // CreateComponents registers no observer when it runs without a builder, so a field that
        // gets its builder later needs it here.
        m_doubleValue->add_keystroke_observer(this);
    }
    ShowUnit(builder->GetUnit());
    BindInheritance(builder);
}

void InheritableToolDep::on_hijack()
{
    InheritableComp::on_hijack();
    ShowHeld();
}

void InheritableToolDep::ShowHeldValue()
{
    auto* builder = Builder();
    if (!builder)
        return;
    // The value and the unit are shown together, since the number means something else under the
    // other unit.
    ShowValue(builder->GetValue());
    ShowUnit(builder->GetUnit());
}

// The pop-up shows the picture and tooltip of its state from the start.
void InheritableToolDep::dialog_post_constructor(DLG_cb_data_s* shown)
{
    InheritableComp::dialog_post_constructor(shown);
    if (!m_inheritance)
        return;
    // SetUncommittedSelection returns early when the index is unchanged, so a pop-up that opens in
    // its current state would not get its picture and tooltip from there.
    int selection = m_inheritance->GetSelection();
    m_inheritance->SetPixmap(selection);
    m_inheritance->SetTextTooltip(selection);
}

int InheritableToolDep::ask_num_dialog_items() { return m_doubleValue ? 3 : 0; }

void InheritableToolDep::ask_dialog_items(MT_item_s* items)
{
    // The three widgets listed match the count from ask_num_dialog_items, which depends on the
    // value widget alone.
    if (FillItems(items, m_doubleValue, {m_doubleValue, m_intent, m_inheritance}))
        SetAttachments();
}

const char* InheritableToolDep::AskBlockName() { return OwnBlockName(InheritableToolDepClassId, ToolDepBlockName); }

void InheritableToolDep::implement_ask_properties(Velkor::Property::List* list)
{
    AddLabelProperty(list, ToolDepOptionsGroup, m_doubleValue);
}

void InheritableToolDep::implement_set_property(const Velkor::Property::Value* value)
{
    if (const char* label = TextProperty(value, LabelProperty))
        SetLabel(label);
}

} // namespace Velkor::CamUI
