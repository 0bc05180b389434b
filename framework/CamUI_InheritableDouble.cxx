/*
 * Pairs a number field with an inheritance pop-up to edit one real value held by a builder. User
 * events arrive in update, which sends the field's number to the builder through WriteValue or,
 * for an inherited choice, copies the builder's number back into the field. The widgets take their
 * starting state from the builder, so it is either stored before CreateComponents runs or bound
 * afterwards through SetInheritBuilder.
 */
#include "framework/CamUI_InheritableDouble.hxx"

#include "artisan/Inheritable.hxx"
#include "framework/CamUI_Inheritance.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/System.hxx"

namespace Velkor::CamUI {

namespace {
constexpr const char* DoubleBlockName = "Inheritable Double";
constexpr const char* DoubleOptionsGroup = "Inheritable Double Options";
} // namespace

void InheritableDouble::implement_init(Velkor::OM::MethodicObject*)
{
    CreateComponents();
    SetLabel(nat110(DoubleBlockName));
}

void InheritableDouble::InitCreate(char* label, Velkor::CamBuilder::InheritableDoubleBuilder* builder)
{
    OM__log(this);
    // CreateComponents reads the starting number through Builder(), so the builder has to be
    // stored first; otherwise the field would start at 0.0.
    set_m_builder(builder);
    CreateComponents();
    SetLabel(label);
    post_init();
}

Velkor::CamBuilder::InheritableDoubleBuilder* InheritableDouble::Builder() const
{
    return dynamic_cast<Velkor::CamBuilder::InheritableDoubleBuilder*>(m_builder);
}

void InheritableDouble::CreateComponents()
{
    auto* builder = Builder();
    set_m_doubleValue(Velkor::UICOMP_doubleFactory::Create("", builder ? builder->GetValue() : 0.0, 0));
    // A field created without a builder is not observed here; SetInheritBuilder registers the
    // observer once a builder is bound.
    if (builder)
        m_doubleValue->add_keystroke_observer(this);
    CreateInheritanceOf(builder);
}

void InheritableDouble::SetAttachments() { AttachRow({m_doubleValue}); }

void InheritableDouble::SetLabel(const char* label) { ShowLabelIn(m_doubleValue, label); }

void InheritableDouble::SetValue(double value) { ShowIn(m_doubleValue, value); }

bool InheritableDouble::WriteValue(double value)
{
    // Only the journal path can report a refusal. The direct path needs a non-null Builder(),
    // which update checks before calling, and it reports success unconditionally.
    if (m_linkedToJA)
        return Journal(InheritableDoubleInterface, WriteInheritableValueOperation, value);
    Builder()->SetValue(value);
    ShowHeldByOthers();
    return true;
}

Velkor::OM::UpdateResult InheritableDouble::update()
{
    auto* builder = Builder();
    if (IsInheritanceEvent()) {
        if (builder && m_doubleValue)
            WriteChoice(
                InheritanceSelection() != 0,
                [&] {
                    // Read once, so the comparison and the write use the same number. With 5.0 in
                    // the field and 5.0 in the builder nothing differs; with 3.0 in the builder,
                    // 5.0 is the number to write.
                    const double shown = m_doubleValue->ask_value();
                    return Keep(Kept::Nothing, DiffersByLength(shown, builder->GetValue()),
                                [&] { return WriteValue(shown); });
                },
                [&] { SetValue(builder->GetValue()); });
        RefreshDialogData();
        // Only the pop-up's event, even while an outer event of another widget is delivered.
        return Velkor::OM::UpdateHandled;
    }
    // The field's event counts as handled even without a builder, in which case nothing is
    // written.
    if (m_doubleValue && m_doubleValue->ask_event()) {
        if (builder)
            WriteShowingHeld([&] { return WriteValue(m_doubleValue->ask_value()); },
                             [&] { SetValue(builder->GetValue()); });
        return Velkor::OM::UpdateHandled;
    }
    return Velkor::OM::UpdateNotHandled;
}

void InheritableDouble::OnKeystroke(const Velkor::UICOMP* widget) { NoteKeystroke(widget, m_doubleValue); }

void InheritableDouble::SetInheritBuilder(Velkor::CamBuilder::InheritableDoubleBuilder* builder)
{
    if (!builder)
        return;
    set_m_builder(builder);
    if (m_doubleValue) {
        m_doubleValue->set_value(builder->GetValue());
        m_doubleValue->add_keystroke_observer(this);
    }
    BindInheritance(builder);
}

void InheritableDouble::on_hijack()
{
    InheritableComp::on_hijack();
    ShowHeld();
}

void InheritableDouble::ShowHeldValue()
{
    if (auto* builder = Builder())
        SetValue(builder->GetValue());
}

// Must equal the number of widgets ask_dialog_items lists: the field and the pop-up, or none
// before the field exists.
int InheritableDouble::ask_num_dialog_items() { return m_doubleValue ? 2 : 0; }

void InheritableDouble::ask_dialog_items(MT_item_s* items)
{
    if (FillItems(items, m_doubleValue, {m_doubleValue, m_inheritance}))
        SetAttachments();
}

const char* InheritableDouble::AskBlockName() { return OwnBlockName(InheritableDoubleClassId, DoubleBlockName); }

void InheritableDouble::implement_ask_properties(Velkor::Property::List* list)
{
    AddLabelProperty(list, DoubleOptionsGroup, m_doubleValue);
}

void InheritableDouble::implement_set_property(const Velkor::Property::Value* value)
{
    if (const char* label = TextProperty(value, LabelProperty))
        SetLabel(label);
}

} // namespace Velkor::CamUI
