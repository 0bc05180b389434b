/*
 * Builds three engage and retract panels on builders handed in through UseBuilders, filling each
 * gap with a builder the dialog makes and owns. Init settles the builders first and then makes the
 * panels; the component queries and the picture lookup read the panel fields. cascade_destroy
 * deletes the owned builders and leaves handed-in ones alone.
 */
#include "testsupport/CamUI_TurnEngageRetractTestDialog.hxx"

#include <initializer_list>

#include "artisan/TurnEngageRetractBuilders.hxx"
#include "kernos/Registry.hxx"
#include "noncutting/CamUI_TurnEngageRetract.hxx"
#include "noncutting/CamUI_TurnThreadEngageRetract.hxx"

namespace Velkor::CamUI {

namespace {

// Init doesn't clear this, so a handed-in set stays in force for later dialogs until UseBuilders
// replaces it.
TurnEngageRetractTestDialog::Builders engageRetractTestBuilders;

} // namespace

void TurnEngageRetractTestDialog::UseBuilders(const Builders& builders) { engageRetractTestBuilders = builders; }

void TurnEngageRetractTestDialog::implement_init(Velkor::OM::MethodicObject*)
{
    // Works on a copy, so a builder made below for this dialog doesn't end up in the shared set,
    // where a later dialog would take it as handed in.
    Builders builders = engageRetractTestBuilders;
    // Opened by the host program: builders of its own, in the roles the
    // turning dialogs give theirs.
    if (IsItemPresent(ProfileEngageItem) && !builders.profileEngage) {
        // Recorded in m_ownBuilders so that cascade_destroy can delete it. If only plungeRetract
        // was handed in and all three items are present, the profile and thread builders are made
        // here and just those two are deleted later.
        m_ownBuilders.profileEngage = artisan::make_engage_retract_builder(m_paramObject);
        m_ownBuilders.profileEngage->SetContext(TurnEngageRetract::ProfileContext);
        m_ownBuilders.profileEngage->SetEngage(true);
        builders.profileEngage = m_ownBuilders.profileEngage;
    }
    if (IsItemPresent(PlungeRetractItem) && !builders.plungeRetract) {
        m_ownBuilders.plungeRetract = artisan::make_engage_retract_builder(m_paramObject);
        m_ownBuilders.plungeRetract->SetContext(TurnEngageRetract::FirstPlungeContext);
        m_ownBuilders.plungeRetract->SetEngage(false);
        m_ownBuilders.plungeRetract->SetPlungeMode(true);
        builders.plungeRetract = m_ownBuilders.plungeRetract;
    }
    if (IsItemPresent(ThreadEngageItem) && !builders.threadEngage) {
        m_ownBuilders.threadEngage = artisan::make_thread_engage_retract_builder(true);
        builders.threadEngage = m_ownBuilders.threadEngage;
    }
    if (IsItemPresent(ProfileEngageItem))
        set_m_profileEngagePanel(TurnEngageRetractFactory::Create(builders.profileEngage, "Profiling", true));
    if (IsItemPresent(PlungeRetractItem))
        set_m_plungeRetractPanel(
            TurnEngageRetractFactory::Create(builders.plungeRetract, "Initial Plunge", false));
    if (IsItemPresent(ThreadEngageItem))
        set_m_threadEngagePanel(TurnThreadEngageRetractFactory::Create(builders.threadEngage, "Engage", true));
}

void TurnEngageRetractTestDialog::cascade_destroy()
{
    // Runs before the deletions below, so the owned builders aren't deleted ahead of the base
    // teardown.
    Operation::cascade_destroy();
    // A slot is null when its builder was handed in or not needed, and an owned builder may
    // already be gone by now, hence the liveness test.
    for (Velkor::OM::Object* builder : std::initializer_list<Velkor::OM::Object*>{
             m_ownBuilders.profileEngage, m_ownBuilders.plungeRetract, m_ownBuilders.threadEngage})
        if (builder && Velkor::OM::registry::is_live(builder))
            OM_delete_object(builder);
    // Cleared so that a second call finds nothing to delete.
    m_ownBuilders = Builders{};
}

LayerComponents TurnEngageRetractTestDialog::PanelComponents(int code) const
{
    switch (code) {
    case ProfileEngageItem:
        return LayerComponents::Of({m_profileEngagePanel});
    case PlungeRetractItem:
        return LayerComponents::Of({m_plungeRetractPanel});
    case ThreadEngageItem:
        return LayerComponents::Of({m_threadEngagePanel});
    default:
        return LayerComponents{};
    }
}

int TurnEngageRetractTestDialog::GetComponentCount(int code)
{
    const LayerComponents layer = PanelComponents(code);
    return layer.own ? layer.Count() : Operation::GetComponentCount(code);
}

void TurnEngageRetractTestDialog::GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count)
{
    if (!AnswerLayer(PanelComponents(code), components, count))
        Operation::GetComponents(code, itemIndex, components, count);
}

const char* TurnEngageRetractTestDialog::AskImageForActiveChild(Velkor::OM::Object* child)
{
    // The null test matters because an unmade panel is null too: without it a null child would
    // match and the call would go through a null pointer.
    if (child && child == m_profileEngagePanel)
        return m_profileEngagePanel->GetActiveImage();
    if (child && child == m_plungeRetractPanel)
        return m_plungeRetractPanel->GetActiveImage();
    if (child && child == m_threadEngagePanel)
        return m_threadEngagePanel->GetActiveImage();
    return Operation::AskImageForActiveChild(child);
}

} // namespace Velkor::CamUI
