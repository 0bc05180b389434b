/*
 * Lets the user pick a kind of spring pass and, unless it is none, a count. Initialisation fills
 * both widgets from the builder, treating a count of zero as none. Later edits arrive through
 * update, which adjusts the count's visibility and clears it when none is picked, while focus
 * changes select the help image and are passed on to the parent.
 */
#include "cutting/CamUI_TurnRoughFinishSpringPasses.hxx"

#include "artisan/TurnTestCutBuilders.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "framework/CamUI_BoundField.hxx"

namespace Velkor::CamUI {

namespace {

constexpr int SpringPassesNone = 0;

} // namespace

void TurnRoughFinishSpringPasses::implement_init(Velkor::OM::MethodicObject*)
{
    auto* builder = ObjectAs<Velkor::CamBuilder::TurnRoughFinishSpringPassesBuilder>(
        m_compBuilder, Velkor::CamBuilder::TurnRoughFinishSpringPassesBuilderClassId);
    if (!builder || m_alternateSpringPasses)
        return;
    const char* const types[] = {"##248None", "Maintain Cut Direction", "Alternate Cut Direction"};
    const char* const bitmaps[] = {"none", "passes_maintain_cut", "passes_alternate_cut"};
    set_m_alternateSpringPasses(Velkor::UICOMP_enumFactory::Create("Spring Passes", 3, types));
    m_alternateSpringPasses->SetHQBitmap(false);
    m_alternateSpringPasses->set_bitmaps(3, bitmaps);
    set_m_springPasses(Velkor::UICOMP_integerFactory::Create("Number of Spring Passes", builder->GetNumber()));
    BindShowingHeld(m_springPasses, builder, "number");
    // Spring passes without a count show as none; set before the binding, so
    // that the builder keeps its type until the user picks one.
    m_alternateSpringPasses->set_value(builder->GetNumber() == 0 ? SpringPassesNone : builder->GetType());
    m_alternateSpringPasses->set_parent_builder(builder, "type");
    // Runs last because it needs both widgets and the final type: a builder with type 2 and number
    // 0 shows none, so the count starts hidden.
    SetCompSensitivity();
}

void TurnRoughFinishSpringPasses::SetCompSensitivity()
{
    if (m_alternateSpringPasses && m_springPasses)
        m_springPasses->set_visibility(m_alternateSpringPasses->ask_value() != SpringPassesNone);
}

Velkor::OM::UpdateResult TurnRoughFinishSpringPasses::update()
{
    Velkor::UICOMP* last = nullptr;
    if (ReportsAnyEvent(m_alternateSpringPasses)) {
        SetCompSensitivity();
        // Picking none after 3 passes sets the count to 0, so it agrees with the rule used at
        // initialisation. Picking a direction again then starts from 0, not from 3.
        if (m_alternateSpringPasses->ask_value() == SpringPassesNone && m_springPasses)
            m_springPasses->set_value(0);
        last = m_alternateSpringPasses;
    }
    // Tested second, so the count wins as the last widget when both report in one call.
    if (ReportsAnyEvent(m_springPasses))
        last = m_springPasses;
    return FocusLastEventWidget(this, last);
}

void TurnRoughFinishSpringPasses::implement_keyboard_focus_notify(Velkor::OM::Object* child, bool gained)
{
    // A child that is not a widget ends here and does not reach the parent either.
    if (!dynamic_cast<Velkor::UICOMP*>(child))
        return;
    if (child == m_alternateSpringPasses) {
        // The type is read at the time of the focus change, whether gained or lost, so the image
        // follows the current choice.
        const int type = m_alternateSpringPasses->ask_value();
        SetActiveImage(type == 0   ? "turn_spring_passes_none"
                       : type == 1 ? "turn_spring_passes_maintain"
                       : type == 2 ? "turn_spring_passes_alternate"
                                   : "cd_no_picture");
    } else if (child == m_springPasses) {
        SetActiveImage("turn_spring_passes_number");
    }
    if (Velkor::UICOMP* parent = ask_parent())
        parent->keyboard_focus_notify(this, gained);
}

} // namespace Velkor::CamUI
