// The milling method group dialog: the method items and "Part Stock"; its
// feeds button opens the feeds and speeds of the method.
#pragma once

#include "CamUI_Method_SchemaRegistrant.hxx"
#include "operations/CamUI_Method.hxx"

namespace Velkor::CamUI {

class MillMethod : public Method {
    CAMUI_CLASS(MillMethod)
public:
    static constexpr int BuilderOperation = 9;
    static constexpr int PartStockItem = 4006;

    int GetComponentCount(int code) override;
    void GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count) override;
    bool CreateBuilder() override;
    Velkor::OM::UpdateResult update() override;

    InheritableDouble* GetPartStock() const { return m_stockPart; }
};

} // namespace Velkor::CamUI
