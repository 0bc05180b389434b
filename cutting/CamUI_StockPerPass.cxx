/*
 * Holds one stock value in a single inheritable number field that serves as a list row. The
 * default configuration titles the field and hides its inheritance choice. The list hands each row
 * its value and builder, and reads the value back after an edit.
 */
#include "cutting/CamUI_StockPerPass.hxx"

#include "framework/CamUI_CreationBodies.hxx"
#include "framework/CamUI_InheritableDouble.hxx"
#include "frameset/Widgets.hxx"

namespace Velkor::CamUI {

void StockPerPass::InitCreate() { InitCreateWithoutBuilder(this); }

// Like the variable-stepover rows, each row configures itself when made.
void StockPerPass::implement_init(Velkor::OM::MethodicObject* data)
{
    create_tree(data, true);
}

void StockPerPass::set_default_configuration()
{
    UICOMP::set_default_configuration();
    Configure();
}

void StockPerPass::Configure()
{
    if (!m_stock)
        return;
    m_stock->SetLabel("Stock");
    m_stock->SetInheritanceVisibility(false);
}

Velkor::OM::UpdateResult StockPerPass::update()
{
    return m_stock && m_stock->ask_event() ? Velkor::OM::UpdateHandled : Velkor::OM::UpdateNotHandled;
}

void StockPerPass::SetData(double stock)
{
    if (m_stock)
        m_stock->SetValue(stock);
}

void StockPerPass::AskData(double* stock)
{
    // A null pointer is ignored. A row without its field, or whose field has no value object,
    // reports 0.0, the same as a real stock of zero.
    if (stock)
        *stock = m_stock && m_stock->GetDoubleValue() ? m_stock->GetDoubleValue()->ask_value() : 0.0;
}

void StockPerPass::SetStockBuilder(Velkor::CamBuilder::StockPerPassBuilder* builder)
{
    set_m_stockBuilder(builder);
    if (builder && m_stock)
        m_stock->SetInheritanceVisibility(false);
}

} // namespace Velkor::CamUI
