/*
 * Puts the approach path's option, its points group and its points list into one panel and leaves
 * their behaviour to TurnAvoidancePathPanel. implement_init creates the three widgets once and
 * keeps them as members. The methods that show, update, draw or list them then bundle this panel
 * with those members and forward the call, adding ApproachPathKind where the option's meaning or
 * picture matters.
 */
#include "noncutting/CamUI_TurnAvoidanceApproach.hxx"

#include "artisan/TurnAvoidanceBuilders.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "noncutting/CamUI_TurnAvoidancePath.hxx"

namespace Velkor::CamUI {

namespace {

const char* const ApproachPathChoices[] = {"##229None", "Points", "Points Only After Tool Change"};
const char* const ApproachPathPictures[] = {"turn_avoidance_approach_none", "turn_avoidance_approach_points",
                                            "turn_avoidance_approach_points_after_tool_change"};
// The count 3 must match the length of both arrays, which run in step: option 2, "Points Only
// After Tool Change", goes with the picture ending in "after_tool_change". Options 1 and 2 are the
// ones that name points.
const TurnAvoidancePathKind ApproachPathKind = {
    "approach_path_mode", "approach_path_points_list_builder", "Approach Point", 3, ApproachPathChoices,
    ApproachPathPictures, {1, 2}};

} // namespace

void TurnAvoidanceApproach::implement_init(Velkor::OM::MethodicObject*)
{
    auto* builder = ObjectAs<Velkor::CamBuilder::TurnAvoidanceApproachBuilder>(
        m_compBuilder, Velkor::CamBuilder::TurnAvoidanceApproachBuilderClassId);
    // A stored mode widget marks the panel as built, so a repeated call keeps the existing widgets
    // instead of creating a second set.
    if (!builder || m_approachPathMode)
        return;
    Velkor::UICOMP_enum* mode = nullptr;
    Velkor::UICOMP_group* group = nullptr;
    TurnAvoidancePathPointsList* list = nullptr;
    TurnAvoidancePathPanel::Create(this, ApproachPathKind, builder->GetApproachPathPointsBuilder(), &mode, &group,
                                   &list);
    // The members must be set before SetCompSensitivity, which reads them and not the locals that
    // Create filled.
    set_m_approachPathMode(mode);
    set_m_approachPathPointsList(list);
    set_m_approachPathGroup(group);
    SetCompSensitivity();
}

void TurnAvoidanceApproach::SetCompSensitivity()
{
    TurnAvoidancePathPanel::SetCompSensitivity(
        ApproachPathKind, {this, m_approachPathMode, m_approachPathGroup, m_approachPathPointsList});
}

void TurnAvoidanceApproach::UpdateDisplay()
{
    TurnAvoidancePathPanel::UpdateDisplay({this, m_approachPathMode, m_approachPathGroup, m_approachPathPointsList});
}

Velkor::OM::UpdateResult TurnAvoidanceApproach::update()
{
    return TurnAvoidancePathPanel::Update(ApproachPathKind,
                                          {this, m_approachPathMode, m_approachPathGroup, m_approachPathPointsList});
}

void TurnAvoidanceApproach::implement_keyboard_focus_notify(Velkor::OM::Object* child, bool gained)
{
    TurnAvoidancePathPanel::FocusNotify(ApproachPathKind,
                                        {this, m_approachPathMode, m_approachPathGroup, m_approachPathPointsList},
                                        child, gained);
}

int TurnAvoidanceApproach::ask_num_dialog_items() { return 2; }

void TurnAvoidanceApproach::ask_dialog_items(MT_item_s* items)
{
    TurnAvoidancePathPanel::DialogItems({this, m_approachPathMode, m_approachPathGroup, m_approachPathPointsList},
                                        items);
}

} // namespace Velkor::CamUI
