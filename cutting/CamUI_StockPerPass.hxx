// One row of the stock-per-pass list: the stock left after one pass, without
// a Local/Inherited choice.
#pragma once

namespace Velkor::CamBuilder {
class StockPerPassBuilder;
}

#include "CamUI_StockPerPass_SchemaRegistrant.hxx"
#include "frameset/UICOMP.hxx"

namespace Velkor::CamUI {

class StockPerPass : public Velkor::UICOMP {
    CAMUI_CLASS(StockPerPass)
public:
    void InitCreate();

    virtual void SetData(double stock);
    virtual void AskData(double* stock);
    virtual void SetStockBuilder(Velkor::CamBuilder::StockPerPassBuilder* builder);

    Velkor::OM::UpdateResult update() override;
    void set_default_configuration() override;

    InheritableDouble* GetStock() const { return m_stock; }

private:
    void Configure();
};

} // namespace Velkor::CamUI
