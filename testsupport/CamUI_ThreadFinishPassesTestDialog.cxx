/*
 * Places a finish passes list at item 8422, on a builder handed over through a file-level pointer
 * before the dialog is initialised. Both component queries share one lookup and pass other codes
 * to Operation.
 */
#include "testsupport/CamUI_ThreadFinishPassesTestDialog.hxx"

#include "artisan/TurnThreadFinishPassesBuilder.hxx"
#include "turning/CamUI_TurnThreadFinishPassesList.hxx"

namespace Velkor::CamUI {

namespace {

// Init reads this without clearing it, so later dialogs use the same builder until UseBuilder is
// called again; null means no list is made.
Velkor::CamBuilder::TurnThreadFinishPassesBuilder* threadFinishTestPasses = nullptr;

} // namespace

void ThreadFinishPassesTestDialog::UseBuilder(Velkor::CamBuilder::TurnThreadFinishPassesBuilder* finishPasses)
{
    threadFinishTestPasses = finishPasses;
}

void ThreadFinishPassesTestDialog::implement_init(Velkor::OM::MethodicObject*)
{
    if (IsItemPresent(FinishPassesListItem) && threadFinishTestPasses)
        set_m_finishPassesList(TurnThreadFinishPassesListFactory::Create(threadFinishTestPasses));
}

LayerComponents ThreadFinishPassesTestDialog::FinishPassesComponents(int code) const
{
    if (code == FinishPassesListItem)
        return LayerComponents::Of({m_finishPassesList});
    return LayerComponents{};
}

int ThreadFinishPassesTestDialog::GetComponentCount(int code)
{
    const LayerComponents layer = FinishPassesComponents(code);
    return layer.own ? layer.Count() : Operation::GetComponentCount(code);
}

void ThreadFinishPassesTestDialog::GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count)
{
    if (!AnswerLayer(FinishPassesComponents(code), components, count))
        Operation::GetComponents(code, itemIndex, components, count);
}

} // namespace Velkor::CamUI
