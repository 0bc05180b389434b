/*
 * Shows two lengths of one builder beside a single Local/Inherited pop-up and writes what the user
 * changes through journalled operations. The builder has to be set before the widgets are created,
 * because creation reads the starting values and the pop-up's state from it. In update, an event
 * of the pop-up goes through WriteChoice and an event of a length through WriteShowingHeld; after
 * a refusal, both show the builder's values again.
 */
#include "framework/CamUI_Inheritable2dLength.hxx"

#include <cmath>

#include "artisan/Inheritable.hxx"
#include "framework/CamUI_Inheritance.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/System.hxx"
#include "numera/Tolerance.hxx"

namespace Velkor::CamUI {

namespace {
constexpr const char* LengthBlockName = "Inheritable 2d Length";
constexpr const char* LengthOptionsGroup = "Inheritable 2d Length Options";
constexpr const char* LabelProperties[] = {"Label0", "Label1"};
constexpr const char* LengthInterface = "CAM.Inheritable2dLength";
constexpr int WriteSecondLengthOperation = 4;
// The journalled operation that writes each length.
constexpr int LengthOperations[] = {WriteInheritableValueOperation, WriteSecondLengthOperation};
} // namespace

void Inheritable2dLength::implement_init(Velkor::OM::MethodicObject*)
{
    CreateComponents();
    SetLabels(nat110("Inheritable 2D (0)"), nat110("Inheritable 2D (1)"));
}

void Inheritable2dLength::InitCreate(char* label0, char* label1, Velkor::CamBuilder::Inheritable2dLength* builder)
{
    set_m_builder(builder);
    CreateComponents();
    SetLabels(label0, label1);
    post_init();
}

Velkor::CamBuilder::Inheritable2dLength* Inheritable2dLength::Builder() const
{
    // Null without a builder and also for a builder of another kind, so callers test the result
    // before using it.
    return dynamic_cast<Velkor::CamBuilder::Inheritable2dLength*>(m_builder);
}

void Inheritable2dLength::CreateComponents()
{
    auto* builder = Builder();
    set_m_doubleValue0(Velkor::UICOMP_doubleFactory::Create("", builder ? builder->GetValue(0) : 0.0, 0));
    set_m_doubleValue1(Velkor::UICOMP_doubleFactory::Create("", builder ? builder->GetValue(1) : 0.0, 0));
    // Without a builder there is no held value for typing to depart from; SetInheritBuilder adds
    // the observers once there is one.
    if (builder) {
        m_doubleValue0->add_keystroke_observer(this);
        m_doubleValue1->add_keystroke_observer(this);
    }
    CreateInheritanceOf(builder);
}

void Inheritable2dLength::SetAttachments() { AttachRow({m_doubleValue0, m_doubleValue1}); }

void Inheritable2dLength::SetLabels(const char* label0, const char* label1)
{
    if (label0)
        ShowLabelIn(m_doubleValue0, label0);
    if (label1)
        ShowLabelIn(m_doubleValue1, label1);
}

void Inheritable2dLength::SetValues(double first, double second)
{
    ShowIn(m_doubleValue0, first);
    ShowIn(m_doubleValue1, second);
}

void Inheritable2dLength::ShowFromBuilder(Velkor::CamBuilder::Inheritable2dLength* builder)
{
    SetValues(builder->GetValue(0), builder->GetValue(1));
}

Velkor::OM::UpdateResult Inheritable2dLength::update()
{
    auto* builder = Builder();
    if (!builder || !m_doubleValue0 || !m_doubleValue1)
        return Velkor::OM::UpdateNotHandled;
    Velkor::UICOMP_double* lengths[] = {m_doubleValue0, m_doubleValue1};
    // The pop-up is asked before the lengths, so one update writes either the choice or a length's
    // own event.
    if (IsInheritanceEvent()) {
        WriteChoice(
            InheritanceSelection() != 0,
            [&] {
                Kept kept = Kept::Nothing;
                // Each shown length is compared with the held one, and only a differing one is
                // written. With 0.03 and 0.05 held and 0.03 and 0.08 shown, and a length tolerance
                // below 0.03, the first leaves the result at Nothing and the second is written by
                // operation 4, giving Written. If the first is refused, Keep skips the second and
                // the choice of Inherited is not written either.
                for (int i = 0; i < 2; ++i) {
                    const double shown = lengths[i]->ask_value();
                    kept = Keep(kept, DiffersByLength(shown, builder->GetValue(i)),
                                [&] { return Journal(LengthInterface, LengthOperations[i], shown); });
                }
                return kept;
            },
            [&] { ShowFromBuilder(builder); });
        // Runs after an accepted and after a refused choice, since either may have changed what
        // the widgets show.
        RefreshDialogData();
        return Velkor::OM::UpdateHandled;
    }
    // Only the first length that reports an event is written, and without comparing it with the
    // held value.
    for (int i = 0; i < 2; ++i) {
        if (lengths[i]->ask_event()) {
            WriteShowingHeld([&] { return Journal(LengthInterface, LengthOperations[i], lengths[i]->ask_value()); },
                             [&] { ShowFromBuilder(builder); });
            return Velkor::OM::UpdateHandled;
        }
    }
    return Velkor::OM::UpdateNotHandled;
}

// Either length typed away from its value makes the pair local.
void Inheritable2dLength::OnKeystroke(const Velkor::UICOMP* widget)
{
    if (!m_doubleValue0 || !m_doubleValue1 || (widget != m_doubleValue0 && widget != m_doubleValue1))
        return;
    // Compares the text being typed with the widget's committed value, not with the builder.
    // Typing 0.5 over a committed 0.2 marks the change when the tolerance is below 0.3.
    double tolerance = EQ_ask_number_tolerance();
    for (const Velkor::UICOMP_double* length : {m_doubleValue0, m_doubleValue1}) {
        if (std::fabs(length->ask_typed_value() - length->ask_value()) > tolerance) {
            ShowTypedChange();
            return;
        }
    }
}

void Inheritable2dLength::SetInheritBuilder(Velkor::CamBuilder::Inheritable2dLength* builder)
{
    if (!builder)
        return;
    // The new builder and its values are in place before BindInheritance changes the pop-up's
    // selection, so whoever reacts to that selection finds the new binding.
    set_m_builder(builder);
    ShowFromBuilder(builder);
    for (Velkor::UICOMP_double* length : {m_doubleValue0, m_doubleValue1})
        if (length)
            length->add_keystroke_observer(this);
    BindInheritance(builder);
}

int Inheritable2dLength::GetKeyboardFocusIndex()
{
    if (UICOMP_has_keyboard_focus(m_doubleValue0))
        return 0;
    if (UICOMP_has_keyboard_focus(m_doubleValue1))
        return 1;
    return -1;
}

// After the widget's own notice, the owner learns which pair has the focus.
void Inheritable2dLength::implement_keyboard_focus_notify(Velkor::OM::Object*, bool gained)
{
    // Passes the pair itself where the base class passes the child widget; the owner can then ask
    // GetKeyboardFocusIndex which length it is.
    if (Velkor::UICOMP* parent = ask_parent())
        parent->keyboard_focus_notify(this, gained);
}

void Inheritable2dLength::on_hijack()
{
    InheritableComp::on_hijack();
    ShowHeld();
}

void Inheritable2dLength::ShowHeldValue()
{
    // ShowHeld has checked that a builder exists, but the cast can still give null for one of
    // another kind.
    if (auto* builder = Builder())
        ShowFromBuilder(builder);
}

// Has to agree with the three items ask_dialog_items fills: first length, pop-up, second length.
// Both test the first length, so before the widgets exist the count is 0 and nothing is filled.
int Inheritable2dLength::ask_num_dialog_items() { return m_doubleValue0 ? 3 : 0; }

void Inheritable2dLength::ask_dialog_items(MT_item_s* items)
{
    if (FillItems(items, m_doubleValue0, {m_doubleValue0, m_inheritance, m_doubleValue1}))
        SetAttachments();
}

const char* Inheritable2dLength::AskBlockName() { return OwnBlockName(Inheritable2dLengthClassId, LengthBlockName); }

void Inheritable2dLength::implement_ask_properties(Velkor::Property::List* list)
{
    Velkor::UICOMP_double* lengths[] = {m_doubleValue0, m_doubleValue1};
    for (int i = 0; i < 2; ++i)
        AddLabelProperty(list, LengthOptionsGroup, lengths[i], LabelProperties[i]);
}

void Inheritable2dLength::implement_set_property(const Velkor::Property::Value* value)
{
    Velkor::UICOMP_double* lengths[] = {m_doubleValue0, m_doubleValue1};
    for (int i = 0; i < 2; ++i)
        if (const char* label = TextProperty(value, LabelProperties[i]))
            ShowLabelIn(lengths[i], label);
}

} // namespace Velkor::CamUI
