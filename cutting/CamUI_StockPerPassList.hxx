// The list of the "Stock per Pass" stepover method: the stock left after
// each pass, one row a pass. The user edits stocks; the passes are the
// builder's, so the list has no Add button.
#pragma once

namespace Velkor::CamBuilder {
class StockPerPassBuilder;
}

#include "CamUI_StockPerPassList_SchemaRegistrant.hxx"
#include "framework/CamUI_CamDataList.hxx"

namespace Velkor::CamUI {

class StockPerPass;

class StockPerPassList : public CamDataList {
    CAMUI_CLASS(StockPerPassList)
public:
    void PopulateList() override;
    void SetSelectedItem(Velkor::UICOMP* row, bool selected) override;

    Velkor::OM::UpdateResult update() override;
    void dialog_post_constructor(DLG_cb_data_s* shown) override;
    void set_default_configuration() override;

    // The row as a stock-per-pass row, or null.
    StockPerPass* AsStockRow(Velkor::UICOMP* row) const;

private:
    Velkor::CamBuilder::StockPerPassBuilder* StockBuilder() const;
    void Configure();
};

} // namespace Velkor::CamUI
