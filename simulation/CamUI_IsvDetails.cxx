/*
 * Keeps the list of the run's messages and turns a picked row into a jump of the simulation to
 * that message's time. Rows arrive through InsertMessage, which leaves the last one selected and
 * in view; update then answers the two user events, a pick in the list and the button that writes
 * all rows to the listing window. The row number doubles as the index for looking up the time, so
 * the list has to stay in step with the simulation's own details.
 */
#include "simulation/CamUI_IsvDetails.hxx"

#include "artisan/IsvControlPanelBuilder.hxx"
#include "frameset/ListBox.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_CreationBodies.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "framework/CamUI_ErrorReport.hxx"
#include "framework/CamUI_ListingWindow.hxx"
#include "kernos/Memory.hxx"
#include "kernos/System.hxx"
#include "scribe/Journal.hxx"
#include "simulation/CamUI_IsvBlocks.hxx"
#include "simulo/SimPanel.hxx"
#include "toolbelt/ListingDevice.hxx"

namespace Velkor::CamUI {

namespace {

constexpr int DetailsMaxStringLength = 512;
constexpr int JumpToDetailsLineOperation = 20;

} // namespace

void IsvDetails::InitCreate(Velkor::CamBuilder::IsvControlPanelBuilder* builder) { InitCreateOnBuilder(this, builder); }

void IsvDetails::implement_init(Velkor::OM::MethodicObject* data)
{
    auto* builder = dynamic_cast<Velkor::CamBuilder::IsvControlPanelBuilder*>(data);
    if (!builder)
        return;
    BindBlockBuilder(this, builder);
    set_m_buttonInfo(Velkor::UICOMP_buttonFactory::ActionIcon("Write to Information Window", "information"));
    m_buttonInfo->set_option(true);
    set_m_listBox(Velkor::UICOMP_list_boxFactory::Create("", 0, nullptr));
    m_listBox->set_list_option(1, true);
    const int rows = CCD_ask_isv_dialog_details_size();
    m_listBox->set_visible_rows(rows);
    Velkor::UI::FW::SetIntegerProperty(m_listBox, "MinimumHeight", rows);
    Velkor::UI::FW::SetLogicalProperty(m_listBox, "StretchHeight", true);
    m_listBox->SetMaxStringLength(DetailsMaxStringLength);
    Velkor::UICOMP* members[] = {m_buttonInfo, m_listBox};
    set_m_detailsGroup(Velkor::UICOMP_groupFactory::Create("##05Details", 2, members));
    m_detailsGroup->set_expanded(false);
    // The button takes the top right corner, and the list fills the width to the left of it.
    Velkor::UIFW_dialog_layout& button = m_buttonInfo->ask_dialog_layout();
    button.set_top_attachment(nullptr);
    button.set_right_attachment(nullptr);
    Velkor::UIFW_dialog_layout& list = m_listBox->ask_dialog_layout();
    list.set_top_attachment(nullptr);
    list.set_left_attachment(nullptr);
    list.set_right_attachment(m_buttonInfo);
}

void IsvDetails::InsertMessage(const char* text, int position)
{
    if (!m_listBox)
        return;
    // A negative position becomes the current item count: with four messages, -1 inserts at 4,
    // after the last.
    m_listBox->insert_item(position < 0 ? m_listBox->ask_num_items() : position, text);
    SelectMessage(m_listBox->ask_num_items() - 1);
}

void IsvDetails::SelectMessage(int index)
{
    // An empty list refuses index 0 as well, since its item count is 0.
    if (!m_listBox || index < 0 || index >= m_listBox->ask_num_items())
        return;
    m_listBox->set_selected({index});
    // Selecting alone is not relied on to scroll, so the row is also made the visible item.
    Velkor::UI::FW::SetIntegerProperty(m_listBox, "VisibleItem", index);
}

Velkor::OM::UpdateResult IsvDetails::update()
{
    if (m_listBox && m_listBox->ask_event()) {
        auto* builder = dynamic_cast<Velkor::CamBuilder::IsvControlPanelBuilder*>(GetBuilder());
        const std::vector<int>& selected = m_listBox->ask_selected();
        if (builder && !selected.empty()) {
            const int line = selected.front();
            const double time = Velkor::Sim::Details::GetTime(line);
            // While simulation debugging is active the jump goes through the journalled interface,
            // which takes the builder's tag and the line rather than the time; a nonzero result is
            // reported on the dialog. Otherwise the builder is called directly.
            if (IsSimulationDebugActive()) {
                if (int refused = Velkor::JAM::ClassInitializer::GetJournalledInterface("SIM.IsvControlPanelBuilder")
                                      ->Call(JumpToDetailsLineOperation, {OM_ask_object_tag(builder), line}))
                    ReportOnDialog(this, refused);
            } else {
                builder->JumpToTime(time);
            }
        }
        return Velkor::OM::UpdateHandled;
    }
    if (m_buttonInfo && m_buttonInfo->ask_event()) {
        // The window is opened only if it is closed. If that fails, nothing is written, but the
        // event still counts as handled.
        if (BASE_LISTWIN_is_listdev_closed() && !OpenListingWindow())
            return Velkor::OM::UpdateHandled;
        for (const std::string& line : m_listBox->ask_items()) {
            // The converted text belongs to this loop and is released after printing; a null
            // conversion prints as an empty line.
            char* text = TEXT_to_locale(line.c_str());
            base_ListWin_OutputPrintf("%s\n", text ? text : "");
            SM_free(text);
        }
        return Velkor::OM::UpdateHandled;
    }
    return Velkor::OM::UpdateNotHandled;
}

int IsvDetails::ask_num_dialog_items() { return OneDialogItem(); }

void IsvDetails::ask_dialog_items(MT_item_s* items) { FillSingleChildItem(items, m_detailsGroup); }

} // namespace Velkor::CamUI
