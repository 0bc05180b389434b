#include "testsupport/CamUI_TurnLocalReturnTestDialog.hxx"

#include "artisan/TurnLocalReturnBuilder.hxx"
#include "cutting/CamUI_TurnRoughFinishLocalReturn.hxx"

namespace Velkor::CamUI {

namespace {

Velkor::CamBuilder::TurnRoughFinishLocalReturnBuilder* localReturnTestBuilder = nullptr;

} // namespace

void TurnLocalReturnTestDialog::UseBuilder(Velkor::CamBuilder::TurnRoughFinishLocalReturnBuilder* builder)
{
    localReturnTestBuilder = builder;
}

void TurnLocalReturnTestDialog::implement_init(Velkor::OM::MethodicObject*)
{
    if (localReturnTestBuilder && IsItemPresent(LocalReturnItem))
        set_m_localReturnPanel(TurnRoughFinishLocalReturnFactory::Create(localReturnTestBuilder));
}

LayerComponents TurnLocalReturnTestDialog::PanelComponents(int code) const
{
    return code == LocalReturnItem ? LayerComponents::Of({m_localReturnPanel}) : LayerComponents{};
}

int TurnLocalReturnTestDialog::GetComponentCount(int code)
{
    const LayerComponents layer = PanelComponents(code);
    return layer.own ? layer.Count() : Operation::GetComponentCount(code);
}

void TurnLocalReturnTestDialog::GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count)
{
    if (!AnswerLayer(PanelComponents(code), components, count))
        Operation::GetComponents(code, itemIndex, components, count);
}

const char* TurnLocalReturnTestDialog::AskImageForActiveChild(Velkor::OM::Object* child)
{
    if (child && child == m_localReturnPanel)
        return m_localReturnPanel->GetActiveImage();
    return Operation::AskImageForActiveChild(child);
}

} // namespace Velkor::CamUI
