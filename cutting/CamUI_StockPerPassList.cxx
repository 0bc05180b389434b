/*
 * Fills a list with one row for each pass of the builder and writes an edited stock back through a
 * journalled call. PopulateList makes the rows; update finds the changed row, rewrites its column
 * text and, if the stock differs enough, sends it to the builder. Passes count from 0 in the
 * builder and from 1 in the Pass column.
 */
#include "cutting/CamUI_StockPerPassList.hxx"

#include <cmath>
#include <string>

#include "artisan/Stepover.hxx"
#include "blocks/List.hxx"
#include "cutting/CamUI_StockPerPass.hxx"
#include "cutting/CamUI_ValueList.hxx"
#include "framework/CamUI_ErrorReport.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "frameset/Framework.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/System.hxx"
#include "numera/Tolerance.hxx"

namespace Velkor::CamUI {

namespace {
// "CAM.StockPerPassBuilder" (builder tag, pass, stock): sets the stock of the pass.
constexpr int SetPassStockOperation = 1;
} // namespace

Velkor::CamBuilder::StockPerPassBuilder* StockPerPassList::StockBuilder() const
{
    // The cast gives null both for no builder and for one of another type, so callers test the
    // result before use.
    return dynamic_cast<Velkor::CamBuilder::StockPerPassBuilder*>(m_compBuilder);
}

StockPerPass* StockPerPassList::AsStockRow(Velkor::UICOMP* row) const { return dynamic_cast<StockPerPass*>(row); }

void StockPerPassList::set_default_configuration()
{
    CamDataList::set_default_configuration();
    Configure();
}

void StockPerPassList::Configure()
{
    if (!m_camList)
        return;
    const char* titles[] = {nat110("##05Pass"), nat110("##70Stock")};
    // The two titles match the two texts, pass number and stock, that PopulateList and update
    // supply for each row.
    LayOutValueList(m_camList, m_listGroup,
                    {2, titles, "StockPerPassList::stockPerPassList", StockPerPassFactory::Create(), "Stock Per Pass"});
    m_camList->SetAddButtonVisible(false);
    m_camList->SetSelectNewRow(false);
    // One row a pass, in the builder's order: the user neither moves nor deletes rows.
    m_camList->ShowMoveUpDownButtons(false);
}

void StockPerPassList::PopulateList()
{
    Velkor::CamBuilder::StockPerPassBuilder* builder = StockBuilder();
    if (!builder || !m_camList)
        return;
    for (int pass = 0; pass < builder->GetNumberOfPasses(); ++pass) {
        const double stock = builder->GetStock(pass);
        StockPerPass* row = StockPerPassFactory::Create();
        // A row that could not be made is skipped without shifting the numbers: the text comes
        // from the pass, so pass 2 still shows as 3.
        if (!row)
            continue;
        row->SetData(stock);
        row->SetStockBuilder(builder);
        AppendValueRow(m_camList, row, {std::to_string(pass + 1), ValueText(stock)});
        m_camList->SetItemDeletable(row, false);
    }
}

// A stock within the length tolerance of the one held is no change.
Velkor::OM::UpdateResult StockPerPassList::update()
{
    if (!m_camList || !m_camList->ask_event())
        return Velkor::OM::UpdateNotHandled;
    int updatedPlace = -1;
    StockPerPass* row = AsStockRow(m_camList->find_updated(&updatedPlace));
    if (!row)
        return Velkor::OM::UpdateNotHandled;
    // The place is looked up from the row itself; updatedPlace is not read again.
    const int place = m_camList->find_index(row);
    double stock = 0.0;
    row->AskData(&stock);
    const int pass = GetItemIndex(place);
    // The column follows the edit before the tolerance test, so a change too small to be written
    // still shows.
    RewriteValueRow(m_camList, place, {std::to_string(pass + 1), ValueText(stock)});
    Velkor::CamBuilder::StockPerPassBuilder* builder = StockBuilder();
    // The range tests come first because GetStock is then called with a pass the builder has. With
    // a tolerance of 0.001, typing 0.5004 over a held 0.5 ends here and the builder keeps 0.5.
    if (!builder || pass < 0 || pass >= builder->GetNumberOfPasses() ||
        std::fabs(stock - builder->GetStock(pass)) <= EQ_ask_length_tolerance())
        return Velkor::OM::UpdateNotHandled;
    // Refused or raised, the row shows the stock the builder kept, as its column does.
    WrittenOrShowingHeld(
        this,
        [&] {
            return Journalled("CAM.StockPerPassBuilder")
                ->Call(SetPassStockOperation, {OM_ask_object_tag(builder), pass, stock});
        },
        [&] {
            const double held = builder->GetStock(pass);
            row->SetData(held);
            RewriteValueRow(m_camList, place, {std::to_string(pass + 1), ValueText(held)});
        });
    return Velkor::OM::UpdateHandled;
}

void StockPerPassList::SetSelectedItem(Velkor::UICOMP*, bool) {}

void StockPerPassList::dialog_post_constructor(DLG_cb_data_s* shown)
{
    // An existing selection is left alone. Otherwise the first row is selected, and it becomes the
    // framework's current component when there is also a builder. An empty list yields no first
    // row.
    if (m_camList && !m_camList->ask_selected_comp()) {
        Velkor::UICOMP* first = GetItem(0);
        Velkor::CamBuilder::StockPerPassBuilder* builder = StockBuilder();
        if (first) {
            m_camList->set_selected_comp(first, false);
            if (builder)
                if (Velkor::UIFW_framework* framework = ask_framework())
                    framework->SetCurrentComponent(first);
        }
        if (builder && GetItemCount() >= builder->GetMaximumNumberOfPasses() - 1)
            m_camList->set_add_button_sensitivity(false);
    }
    CamDataList::dialog_post_constructor(shown);
}

} // namespace Velkor::CamUI
