/*
 * Places a variable increment list on a builder supplied from outside. UseBuilder has to run
 * before the dialog initialises, because implement_init reads the stored pointer and makes no list
 * when it is null. IncrementComponents then decides, for both component queries, whether the list
 * or the Operation base answers.
 */
#include "testsupport/CamUI_CenterlineDrillIncrementTestDialog.hxx"

#include "artisan/CenterlineDrillIncrementBuilder.hxx"
#include "turning/CamUI_CenterlineDrillVariableIncrementList.hxx"

namespace Velkor::CamUI {

namespace {

// Not owned: nothing here deletes it, and it keeps its value for later dialogs until UseBuilder
// replaces it.
Velkor::CamBuilder::CenterlineDrillVariableIncrementBuilder* centerlineTestIncrements = nullptr;

} // namespace

void CenterlineDrillIncrementTestDialog::UseBuilder(Velkor::CamBuilder::CenterlineDrillVariableIncrementBuilder* increments)
{
    centerlineTestIncrements = increments;
}

void CenterlineDrillIncrementTestDialog::implement_init(Velkor::OM::MethodicObject*)
{
    if (IsItemPresent(IncrementListItem) && centerlineTestIncrements)
        set_m_incrementList(CenterlineDrillVariableIncrementListFactory::Create(centerlineTestIncrements));
}

LayerComponents CenterlineDrillIncrementTestDialog::IncrementComponents(int code) const
{
    // Code 8421 is answered with the list; any other code gets a default LayerComponents, which
    // sends the query to Operation.
    if (code == IncrementListItem)
        return LayerComponents::Of({m_incrementList});
    return LayerComponents{};
}

int CenterlineDrillIncrementTestDialog::GetComponentCount(int code)
{
    const LayerComponents layer = IncrementComponents(code);
    return layer.own ? layer.Count() : Operation::GetComponentCount(code);
}

void CenterlineDrillIncrementTestDialog::GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count)
{
    if (!AnswerLayer(IncrementComponents(code), components, count))
        Operation::GetComponents(code, itemIndex, components, count);
}

} // namespace Velkor::CamUI
