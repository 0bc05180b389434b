/*
 * Puts a two-way mode choice beside the Local/Inherited pop-up and keeps both in step with a
 * builder. CreateComponents reads the builder to fill the widgets, so the builder has to be set
 * before it runs. From then on update turns widget events into journalled writes, while
 * ShowHeldValue reads the builder back into the mode widget. SetValue takes the same write path as
 * a user's edit, so a change made by the program also ends as Local.
 */
#include "framework/CamUI_InheritableFeedMode.hxx"

#include "artisan/Inheritable.hxx"
#include "framework/CamUI_Inheritance.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/System.hxx"

namespace Velkor::CamUI {

namespace {
constexpr const char* FeedModeBlockName = "Inheritable Feed Mode";
constexpr const char* FeedModeOptionsGroup = "Inheritable Feed Mode Options";
// CreateComponents passes the number of entries as a literal 2, so a change to this table has to
// be made there as well.
constexpr const char* Modes[] = {"G0 - Rapid Mode", "G1 - Feed Mode"};
} // namespace

void InheritableFeedMode::implement_init(Velkor::OM::MethodicObject*)
{
    CreateComponents();
    SetLabel(nat110(FeedModeBlockName));
}

void InheritableFeedMode::InitCreate(const char* label, Velkor::CamBuilder::InheritableFeedModeBuilder* builder)
{
    // On a new object this return leaves m_enum unset: ask_num_dialog_items then answers 0, and
    // SetValue and update do nothing.
    if (!builder)
        return;
    set_m_builder(builder);
    CreateComponents();
    SetLabel(label);
    post_init();
}

Velkor::CamBuilder::InheritableFeedModeBuilder* InheritableFeedMode::Builder() const
{
    return dynamic_cast<Velkor::CamBuilder::InheritableFeedModeBuilder*>(m_builder);
}

void InheritableFeedMode::CreateComponents()
{
    auto* builder = Builder();
    // With no builder, as when implement_init runs before one is set, the field starts at mode 0,
    // inherited, with no parent object.
    int mode = builder ? builder->GetValue() : 0;
    Velkor::PARAM* parent = builder ? builder->GetParentObject() : nullptr;
    int paramIndex = builder ? builder->GetParamIndex() : 0;
    bool inherited = !builder || builder->IsInherited();

    set_m_enum(Velkor::UICOMP_enumFactory::Create("", 2, Modes));
    m_enum->set_value(mode);
    CreateInheritance(parent, paramIndex, inherited);
    set_reset_visibility(false);
}

void InheritableFeedMode::SetAttachments()
{
    AttachInheritance();
    AttachLeftOf(m_enum, m_inheritance, FreeLeft | FreeTop);
}

void InheritableFeedMode::SetLabel(const char* label) { ShowLabelIn(m_enum, label); }

void InheritableFeedMode::SetTitles(int count, const char* const* titles)
{
    if (m_enum)
        m_enum->set_choices(count, titles);
}

bool InheritableFeedMode::WriteMode(int mode)
{
    return Journal("CAM.InheritableFeedModeBuilder", WriteInheritableValueOperation, mode);
}

void InheritableFeedMode::SetValue(int mode)
{
    // The test is against the mode on screen, not the builder's. With 1 shown, SetValue(1) returns
    // at once and leaves the pop-up alone; SetValue(0) shows 0, writes it and, if the write
    // reports success, selects Local.
    if (!Builder() || !m_enum || mode == m_enum->ask_value())
        return;
    m_enum->set_value(mode);
    auto* builder = Builder();
    if (WriteShowingHeld([&] { return WriteMode(mode); }, [&] { m_enum->set_value(builder->GetValue()); }))
        SelectLocal();
}

Velkor::OM::UpdateResult InheritableFeedMode::update()
{
    auto* builder = Builder();
    if (!builder || !m_enum)
        return Velkor::OM::UpdateNotHandled;
    if (IsInheritanceEvent()) {
        int selection = InheritanceSelection();
        // A selection other than 0 or 1 writes nothing, yet the dialog data is still refreshed and
        // the event counts as handled.
        if (selection == 1 || selection == 0)
            WriteChoice(
                selection == 1,
                [&] {
                    // The comparison tells Keep whether the mode on screen differs from the
                    // builder's; the write itself is passed as a callback.
                    return Keep(Kept::Nothing, m_enum->ask_value() != builder->GetValue(),
                                [&] { return WriteMode(m_enum->ask_value()); });
                },
                [&] { m_enum->set_value(builder->GetValue()); });
        RefreshDialogData();
        // The pop-up's own event, even while the mode's event that changed it is delivered.
        return Velkor::OM::UpdateHandled;
    }
    if (m_enum->ask_event()) {
        if (WriteShowingHeld([&] { return WriteMode(m_enum->ask_value()); },
                             [&] { m_enum->set_value(builder->GetValue()); }))
            SelectLocal();
        return Velkor::OM::UpdateHandled;
    }
    return Velkor::OM::UpdateNotHandled;
}

void InheritableFeedMode::on_hijack()
{
    InheritableComp::on_hijack();
    ShowHeld();
}

void InheritableFeedMode::ShowHeldValue()
{
    if (auto* builder = Builder())
        ShowIn(m_enum, builder->GetValue());
}

int InheritableFeedMode::ask_num_dialog_items() { return m_enum ? 2 : 0; }

void InheritableFeedMode::ask_dialog_items(MT_item_s* items)
{
    // The list has to hold as many widgets as ask_num_dialog_items reports, here two.
    if (FillItems(items, m_enum, {m_enum, m_inheritance}))
        SetAttachments();
}

const char* InheritableFeedMode::AskBlockName() { return OwnBlockName(InheritableFeedModeClassId, FeedModeBlockName); }

void InheritableFeedMode::implement_ask_properties(Velkor::Property::List* list)
{
    AddLabelProperty(list, FeedModeOptionsGroup, m_enum);
}

void InheritableFeedMode::implement_set_property(const Velkor::Property::Value* value)
{
    if (const char* label = TextProperty(value, LabelProperty))
        SetLabel(label);
}

} // namespace Velkor::CamUI
