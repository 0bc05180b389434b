/*
 * Places one local return panel at item 7118, on the builder given to UseBuilder or, when there is
 * none, on one the dialog makes itself. Only the self-made builder is kept in m_ownBuilder, and
 * cascade_destroy goes by that field to decide what to delete.
 */
#include "testsupport/CamUI_TurnLocalReturnTestDialog.hxx"

#include "artisan/TurnLocalReturnBuilder.hxx"
#include "cutting/CamUI_TurnRoughFinishLocalReturn.hxx"
#include "kernos/Registry.hxx"

namespace Velkor::CamUI {

namespace {

// Stays set after a dialog has used it; passing null to UseBuilder brings back the self-made
// builder.
Velkor::CamBuilder::TurnRoughFinishLocalReturnBuilder* localReturnTestBuilder = nullptr;

} // namespace

void TurnLocalReturnTestDialog::UseBuilder(Velkor::CamBuilder::TurnRoughFinishLocalReturnBuilder* builder)
{
    localReturnTestBuilder = builder;
}

void TurnLocalReturnTestDialog::implement_init(Velkor::OM::MethodicObject*)
{
    if (!IsItemPresent(LocalReturnItem))
        return;
    Velkor::CamBuilder::TurnRoughFinishLocalReturnBuilder* builder = localReturnTestBuilder;
    if (!builder) {
        // Opened by the host program: a builder of its own, with the state the host declared.
        m_ownBuilder = artisan::make_local_return_builder(m_paramObject);
        builder = m_ownBuilder;
    }
    set_m_localReturnPanel(TurnRoughFinishLocalReturnFactory::Create(builder));
}

void TurnLocalReturnTestDialog::cascade_destroy()
{
    Operation::cascade_destroy();
    // Null when the builder was handed in, so that one is left alone; a self-made one may already
    // have been deleted by this point.
    if (m_ownBuilder && Velkor::OM::registry::is_live(m_ownBuilder))
        OM_delete_object(m_ownBuilder);
    m_ownBuilder = nullptr;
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
    // Without the null test, a null child would equal an unmade panel, which would then be
    // dereferenced.
    if (child && child == m_localReturnPanel)
        return m_localReturnPanel->GetActiveImage();
    return Operation::AskImageForActiveChild(child);
}

} // namespace Velkor::CamUI
