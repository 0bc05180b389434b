#include "framework/CamUI_Inheritable2dLength.hxx"

#include <cmath>

#include "artisan/Inheritable.hxx"
#include "forma/DialogItem.hxx"
#include "framework/CamUI_Inheritance.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/System.hxx"
#include "numera/Tolerance.hxx"

namespace Velkor::CamUI {

namespace {
constexpr const char* BlockName = "Inheritable 2d Length";
constexpr const char* OptionsGroup = "Inheritable 2d Length Options";
constexpr const char* LabelProperties[] = {"Label0", "Label1"};
constexpr const char* LengthInterface = "CAM.Inheritable2dLength";
// The journalled operation that writes each length.
constexpr int LengthOperations[] = {2, 4};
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
    return dynamic_cast<Velkor::CamBuilder::Inheritable2dLength*>(m_builder);
}

void Inheritable2dLength::CreateComponents()
{
    auto* builder = Builder();
    double first = builder ? builder->GetValue(0) : 0.0;
    double second = builder ? builder->GetValue(1) : 0.0;
    Velkor::PARAM* parent = builder ? builder->GetParentObject() : nullptr;
    int paramIndex = builder ? builder->GetParamIndex() : 0;
    bool inherited = builder && builder->IsInherited();
    bool canInherit = !builder || builder->CanInherit();

    set_m_doubleValue0(Velkor::UICOMP_doubleFactory::Create("", first, 0));
    set_m_doubleValue1(Velkor::UICOMP_doubleFactory::Create("", second, 0));
    if (builder) {
        m_doubleValue0->add_keystroke_observer(this);
        m_doubleValue1->add_keystroke_observer(this);
    }
    CreateInheritance(parent, paramIndex, inherited);
    if (!canInherit)
        SetInheritanceVisibility(false);
}

void Inheritable2dLength::SetAttachments()
{
    bool shown = IsInheritanceShown();
    SetInheritanceVisibility(shown);
    if (shown)
        AttachInheritance();
    AttachBesideInheritance(m_doubleValue0, shown);
    AttachBesideInheritance(m_doubleValue1, shown);
}

void Inheritable2dLength::SetLabels(const char* label0, const char* label1)
{
    if (label0 && m_doubleValue0)
        m_doubleValue0->set_label(label0);
    if (label1 && m_doubleValue1)
        m_doubleValue1->set_label(label1);
}

void Inheritable2dLength::SetValues(double first, double second)
{
    if (m_doubleValue0)
        m_doubleValue0->set_value(first);
    if (m_doubleValue1)
        m_doubleValue1->set_value(second);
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
    if (IsInheritanceEvent()) {
        if (InheritanceSelection() != 0) {
            for (int i = 0; i < 2; ++i) {
                double shown = lengths[i]->ask_value();
                if (std::fabs(shown - builder->GetValue(i)) > EQ_ask_length_tolerance())
                    Journal(LengthInterface, LengthOperations[i], shown);
            }
            WriteInherited(true);
        } else {
            WriteInherited(false);
        }
        ShowFromBuilder(builder);
        RefreshDialogData();
        return Velkor::OM::UpdateHandled;
    }
    for (int i = 0; i < 2; ++i) {
        if (lengths[i]->ask_event()) {
            Journal(LengthInterface, LengthOperations[i], lengths[i]->ask_value());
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
    set_m_builder(builder);
    ShowFromBuilder(builder);
    for (Velkor::UICOMP_double* length : {m_doubleValue0, m_doubleValue1})
        if (length)
            length->add_keystroke_observer(this);
    if (m_inheritance) {
        m_inheritance->SetParentSource(builder->GetParentObject(), builder->GetParamIndex());
        m_inheritance->SetSelection(builder->IsInherited() ? 1 : 0);
    }
    SetInheritanceVisibility(builder->CanInherit());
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
    if (Velkor::UICOMP* parent = ask_parent_component())
        parent->keyboard_focus_notify(this, gained);
}

void Inheritable2dLength::on_hijack()
{
    InheritableComp::on_hijack();
    auto* builder = Builder();
    if (!builder)
        return;
    if (m_inheritance)
        m_inheritance->SetUncommittedSelection(builder->IsInherited() ? 1 : 0);
    ShowFromBuilder(builder);
}

int Inheritable2dLength::ask_num_dialog_items() { return m_doubleValue0 ? 3 : 0; }

void Inheritable2dLength::ask_dialog_items(MT_item_s* items)
{
    if (!items || !m_doubleValue0)
        return;
    FillItem(&items[0], m_doubleValue0);
    FillItem(&items[1], m_inheritance);
    FillItem(&items[2], m_doubleValue1);
    SetAttachments();
}

const char* Inheritable2dLength::AskBlockName()
{
    return GetClassId() == Inheritable2dLengthClassId ? BlockName : InheritableComp::AskBlockName();
}

void Inheritable2dLength::implement_ask_properties(Velkor::Property::List* list)
{
    Velkor::UICOMP_double* lengths[] = {m_doubleValue0, m_doubleValue1};
    for (int i = 0; i < 2; ++i)
        AddTextProperty(list, OptionsGroup, LabelProperties[i], lengths[i] ? lengths[i]->ask_label() : "");
}

void Inheritable2dLength::implement_set_property(const Velkor::Property::Value* value)
{
    Velkor::UICOMP_double* lengths[] = {m_doubleValue0, m_doubleValue1};
    for (int i = 0; i < 2; ++i)
        if (const char* label = TextProperty(value, LabelProperties[i]); label && lengths[i])
            lengths[i]->set_label(label);
}

} // namespace Velkor::CamUI
