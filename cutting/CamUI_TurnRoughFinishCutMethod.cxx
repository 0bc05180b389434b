/*
 * Shows the finish strategies in a friendlier order than the builder numbers them, and converts at
 * each crossing between the two. ChoiceOfStrategy serves what goes into the enum, StrategyOfChoice
 * what is read from it. An event on the enum may write a new strategy and then refreshes the
 * picture, which is looked up by builder value and not by choice.
 */
#include "cutting/CamUI_TurnRoughFinishCutMethod.hxx"

#include "artisan/TurnRoughBuilders.hxx"
#include "cutting/CamUI_TurnStrategyWrite.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_ClassChecks.hxx"

namespace Velkor::CamUI {

namespace {

constexpr int FinishStrategyChoices = 8;

// In choice order.
constexpr const char* FinishStrategyLabels[FinishStrategyChoices] = {
    "Finish All",     "Down Only",
    "Diameters Only", "Faces Only",
    "Diameters First, Then Faces", "Faces First, Then Diameters",
    "Towards Corner", "Away from Corner",
};
// Indexed by choice like the labels, whereas the pictures below are indexed by builder value.
// Mixing them up shows a wrong image without any error.
constexpr const char* FinishStrategyBitmaps[FinishStrategyChoices] = {
    "turn_finish_type_all",
    "turn_finish_type_down_only",
    "turn_finish_type_diameters_only",
    "turn_finish_type_faces_only",
    "turn_finish_type_diameters_then_faces",
    "turn_finish_type_faces_then_diameters",
    "turn_finish_type_towards_corner",
    "turn_finish_type_away_from_corner",
};
// By builder value.
constexpr const char* FinishStrategyPictures[FinishStrategyChoices] = {
    "turn_cut_strategies_diameters_only",
    "turn_cut_strategies_faces_only",
    "turn_cut_strategies_diameters_then_faces",
    "turn_cut_strategies_faces_then_diameters",
    "turn_cut_strategies_towards_corner",
    "turn_cut_strategies_away_from_corner",
    "turn_cut_strategies_down_only",
    "turn_cut_strategies_finish_all",
};

// The two values that sit last in the builder but first in the list; both conversions treat them
// apart.
constexpr int DownOnlyStrategy = 6;
constexpr int FinishAllStrategy = 7;

Velkor::CamBuilder::TurnRoughFinishCutMethodBuilder* FinishStrategyBuilderOf(Velkor::OM::Object* builder)
{
    return ObjectAs<Velkor::CamBuilder::TurnRoughFinishCutMethodBuilder>(
        builder, Velkor::CamBuilder::TurnRoughFinishCutMethodBuilderClassId);
}

} // namespace

// Builder value 0 becomes choice 2, which is "Diameters Only" in the labels. The range is not
// checked, so 8 would give 10.
int TurnRoughFinishCutMethod::ChoiceOfStrategy(int strategy)
{
    if (strategy == DownOnlyStrategy)
        return 1;
    if (strategy == FinishAllStrategy)
        return 0;
    return strategy + 2;
}

// The inverse for the eight listed choices: choice 7, "Away from Corner", gives 5, the index of
// its picture.
int TurnRoughFinishCutMethod::StrategyOfChoice(int choice)
{
    if (choice == 0)
        return FinishAllStrategy;
    if (choice == 1)
        return DownOnlyStrategy;
    return choice - 2;
}

void TurnRoughFinishCutMethod::implement_init(Velkor::OM::MethodicObject*)
{
    Velkor::CamBuilder::TurnRoughFinishCutMethodBuilder* builder = FinishStrategyBuilderOf(m_compBuilder);
    if (!builder || m_cutStrategy)
        return;
    set_m_cutStrategy(Velkor::UICOMP_enumFactory::Create("Strategy", FinishStrategyChoices, FinishStrategyLabels));
    m_cutStrategy->set_value(ChoiceOfStrategy(builder->GetValue()));
    m_cutStrategy->set_bitmaps(FinishStrategyChoices, FinishStrategyBitmaps);
}

Velkor::OM::UpdateResult TurnRoughFinishCutMethod::update()
{
    Velkor::CamBuilder::TurnRoughFinishCutMethodBuilder* builder = FinishStrategyBuilderOf(m_compBuilder);
    if (!builder || !m_cutStrategy || m_cutStrategy->ask_event() == 0)
        return Velkor::OM::UpdateNotHandled;
    Velkor::OM::UpdateResult result = Velkor::OM::UpdateNotHandled;
    const int held = builder->GetValue();
    const int chosen = StrategyOfChoice(m_cutStrategy->ask_value());
    // The comparison is made in builder values, but the held strategy is handed over as a choice,
    // since it goes along with the enum.
    if (chosen != held &&
        WriteTurnStrategy("CAM.ProfileStrategy", builder, chosen, m_cutStrategy, ChoiceOfStrategy(held)))
        result = Velkor::OM::UpdateHandled;
    // Runs after the write and also when nothing was written, so the picture is taken from the
    // enum as it then stands.
    keyboard_focus_notify(m_cutStrategy, true);
    return result;
}

// The picture follows the chosen strategy; the dialog shows it.
void TurnRoughFinishCutMethod::implement_keyboard_focus_notify(Velkor::OM::Object* child, bool gained)
{
    if (!dynamic_cast<Velkor::UICOMP*>(child))
        return;
    if (child == m_cutStrategy) {
        const int strategy = StrategyOfChoice(m_cutStrategy->ask_value());
        // The conversion passes odd numbers through, so the index is checked before the picture
        // table is read.
        const bool known = strategy >= 0 && strategy < FinishStrategyChoices;
        SetActiveImage(known ? FinishStrategyPictures[strategy] : "cd_no_picture");
    }
    // The parent hears of this block as the child, not of the enum inside it.
    if (Velkor::UICOMP* parent = ask_parent())
        parent->keyboard_focus_notify(this, gained);
}

} // namespace Velkor::CamUI
