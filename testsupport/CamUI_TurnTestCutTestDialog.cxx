/*
 * Builds one panel for each turning sub-builder whose item the dialog carries, then hands those
 * panels to the item layout by item code. The cut parameters are read from the operation builder
 * during init; placement, focus picture and refresh afterwards work on the panel members alone.
 * Codes and children that belong to none of the panels go on to Operation.
 */
#include "testsupport/CamUI_TurnTestCutTestDialog.hxx"

#include "artisan/TurnRoughBuilders.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "cutting/CamUI_TurnRoughFinishDwell.hxx"
#include "cutting/CamUI_TurnRoughFinishSpringPasses.hxx"
#include "cutting/CamUI_TurnRoughFinishStopAt.hxx"
#include "cutting/CamUI_TurnRoughFinishTestCut.hxx"

namespace Velkor::CamUI {

void TurnTestCutTestDialog::implement_init(Velkor::OM::MethodicObject*)
{
    Velkor::JAX_BUILDER* operation = GetBuilder();
    // The class check comes before the cast, so a builder that is no OperationBuilder gives null
    // here instead of a bad downcast. ObjectAs then narrows the parameters to the turning kind.
    auto* cut = ObjectAs<Velkor::CamBuilder::TurnCutParameters>(
        IsA(operation, Velkor::CamBuilder::OperationBuilderClassId)
            ? static_cast<Velkor::CamBuilder::OperationBuilder*>(operation)->GetCutParameters()
            : nullptr,
        Velkor::CamBuilder::TurnCutParametersClassId);
    if (!cut)
        return;
    if (IsItemPresent(SpringPassesItem))
        set_m_springPasses(TurnRoughFinishSpringPassesFactory::Create(cut->GetTurnRoughFinishSpringPassesBuilder()));
    if (IsItemPresent(StopAtItem))
        set_m_stopAt(TurnRoughFinishStopAtFactory::Create(cut->GetTurnRoughFinishStopAtBuilder()));
    // One dwell panel serves both items, so either of them being present is enough to make it.
    if (IsItemPresent(FinishDwellItem) || IsItemPresent(ProfileDwellItem))
        set_m_finishDwell(TurnRoughFinishDwellFactory::Create(cut->GetTurnRoughFinishDwellBuilder()));
    // Both test cut panels work on the same cut parameters; the last argument tells the secondary
    // one from the primary.
    if (IsItemPresent(TestCutItem))
        set_m_testCut(TurnRoughFinishTestCutFactory::Create(cut->GetTestCut(), cut, false));
    if (IsItemPresent(SecondaryTestCutItem))
        set_m_secondaryTestCut(TurnRoughFinishTestCutFactory::Create(cut->GetSecondaryTestCut(), cut, true));
}

LayerComponents TurnTestCutTestDialog::PanelComponents(int code)
{
    switch (code) {
    case SpringPassesItem: return LayerComponents::Of({m_springPasses});
    case StopAtItem: return LayerComponents::Of({m_stopAt});
    case FinishDwellItem:
    case ProfileDwellItem:
        // The shared dwell panel is retitled whenever one of its items is asked for: 5139 passes
        // true, 139 passes false. The title follows the latest request, and a mere count request
        // sets it too.
        if (m_finishDwell)
            m_finishDwell->SetDwellLabel(code == ProfileDwellItem);
        return LayerComponents::Of({m_finishDwell});
    case TestCutItem: return LayerComponents::Of({m_testCut});
    case SecondaryTestCutItem: return LayerComponents::Of({m_secondaryTestCut});
    // A code without a panel gets a default layer, whose own flag makes GetComponentCount turn to
    // Operation.
    default: return LayerComponents{};
    }
}

int TurnTestCutTestDialog::GetComponentCount(int code)
{
    const LayerComponents layer = PanelComponents(code);
    return layer.own ? layer.Count() : Operation::GetComponentCount(code);
}

void TurnTestCutTestDialog::GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count)
{
    if (!AnswerLayer(PanelComponents(code), components, count))
        Operation::GetComponents(code, itemIndex, components, count);
}

const char* TurnTestCutTestDialog::AskImageForActiveChild(Velkor::OM::Object* child)
{
    // Panels are matched by address. The null test in the loop keeps a null child from matching a
    // panel that was not made.
    CamCiBaseComp* const panels[] = {m_springPasses, m_stopAt, m_finishDwell, m_testCut, m_secondaryTestCut};
    for (CamCiBaseComp* panel : panels)
        if (panel && child == panel)
            return panel->GetActiveImage();
    return Operation::AskImageForActiveChild(child);
}

void TurnTestCutTestDialog::implement_keyboard_focus_notify(Velkor::OM::Object* child, bool gained)
{
    // Notices are kept in order of arrival and are not passed on to Operation.
    m_focusNotices.emplace_back(child, gained);
}

// A changed test cut refreshes both: the secondary one follows the primary
// one's sequence and cut type.
Velkor::OM::UpdateResult TurnTestCutTestDialog::update()
{
    // The base handles the change first, so the sensitivities are set after its work; its result
    // is what the caller gets.
    const Velkor::OM::UpdateResult result = Operation::update();
    TurnRoughFinishTestCut* const testCuts[] = {m_testCut, m_secondaryTestCut};
    for (TurnRoughFinishTestCut* testCut : testCuts)
        if (testCut && testCut->ask_event() == Velkor::UIFW_EVENT_CHANGED)
            for (TurnRoughFinishTestCut* refreshed : testCuts)
                if (refreshed)
                    refreshed->SetCompSensitivity();
    return result;
}

} // namespace Velkor::CamUI
