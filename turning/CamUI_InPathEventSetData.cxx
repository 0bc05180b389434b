#include "turning/CamUI_InPathEventSetData.hxx"

#include "artisan/InPathEventSets.hxx"
#include "artisan/Ude.hxx"
#include "forma/Commands.hxx"
#include "frameset/Uifw.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_DialogCodes.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "turning/CamUI_InPathEventData.hxx"

namespace Velkor::CamUI {

namespace {

constexpr int InPathEventSetDialogItems = 2;
constexpr const char* InPathEventSetNoEvents = "The set has no events to edit.";
// "CAM.InPathEventSetData" (set tag, ...): 1 hands out the set's event set
// (out tag), 3 sets its output flag.
constexpr const char* InPathEventSetDataInterface = "CAM.InPathEventSetData";
constexpr int InPathEventSetEventsOperation = 1;
constexpr int InPathEventSetOutputOperation = 3;

} // namespace

void InPathEventSetData::InitCreate(Velkor::CamBuilder::InPathEventSetData* set)
{
    set_m_builder(set);
    init(set);
    post_init();
}

// A row without a set has no widgets.
void InPathEventSetData::implement_init(Velkor::OM::MethodicObject* data)
{
    if (!m_builder || data != static_cast<Velkor::OM::MethodicObject*>(m_builder))
        return;
    create_tree(data, true);
}

void InPathEventSetData::ClearParentBuilders() {}

void InPathEventSetData::set_default_configuration()
{
    CamListItem::set_default_configuration();
    if (!m_builder || !m_udeSet || !m_output)
        return;
    m_output->set_title("");
    m_output->set_value(m_builder->GetOutputFlag() == 1);
    m_udeSet->set_title("In Path Events");
    m_udeSet->set_label("In Path Events");
    m_udeSet->set_icon("edit");
    // The button at the top left reaches to the toggle at the top right.
    m_udeSet->ask_dialog_layout().set_right_attachment(m_output);
    m_output->ask_dialog_layout().set_left_attachment(nullptr);
}

// The toggle shows the set's flag afterwards, whatever the host did with it.
Velkor::OM::UpdateResult InPathEventSetData::update()
{
    if (!m_builder || !m_udeSet || !m_output)
        return Velkor::OM::UpdateHandled;
    if (m_output->ask_event()) {
        int answer = 0;
        try {
            answer = Journalled(InPathEventSetDataInterface)
                         ->Call(InPathEventSetOutputOperation, {OM_ask_object_tag(m_builder), m_output->ask_value()});
        } catch (...) {
            m_output->set_value(m_builder->GetOutputFlag() == 1);
            throw;
        }
        AcceptedOrReported(this, answer);
        m_output->set_value(m_builder->GetOutputFlag() == 1);
    } else if (m_udeSet->ask_event()) {
        EditEvents();
    }
    return Velkor::OM::UpdateHandled;
}

void InPathEventSetData::EditEvents()
{
    Velkor::OM::tag_t tag = 0;
    const int answer = Journalled(InPathEventSetDataInterface)
                           ->Call(InPathEventSetEventsOperation, {OM_ask_object_tag(m_builder), &tag});
    if (RefusedAndReported(this, answer))
        return;
    auto* events = dynamic_cast<Velkor::CamBuilder::UdeSet*>(OM_ask_object_of_tag(tag));
    if (!events) {
        UIFW_ask_uifw()->ShowError(InPathEventSetNoEvents);
        return;
    }
    Velkor::CamBuilder::UdeSet::ReinitAvailableSet(events, InPathEventKind, InPathEventType);
    // The editor writes the set's events itself, undone on Cancel; the list shows them again afterwards.
    static_cast<void>(EditInPathEvents(this, events));
}

int InPathEventSetData::ask_num_dialog_items() { return m_udeSet && m_output ? InPathEventSetDialogItems : 0; }

void InPathEventSetData::ask_dialog_items(MT_item_s* items)
{
    if (!m_udeSet || !m_output)
        return;
    Velkor::UICOMP* const fields[InPathEventSetDialogItems] = {m_udeSet, m_output};
    FillChildItems(items, fields, InPathEventSetDialogItems);
}

} // namespace Velkor::CamUI
