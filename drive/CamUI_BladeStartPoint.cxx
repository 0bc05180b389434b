/*
 * Offers the leading or trailing edge as start point and narrows the choice to what the cut sides
 * and direction allow. InitCreate binds the list to the builder; SetOptionsVisibility looks up the
 * allowed starts and applies them one option at a time. Hiding the chosen option first moves the
 * choice to another through the journal, and if that write fails the option stays visible.
 */
#include "drive/CamUI_BladeStartPoint.hxx"

#include "artisan/BladeBuilders.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_BoundField.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "machina/Param.hxx"

namespace Velkor::CamUI {

namespace {

// The start point's journalled setter: (builder tag, type).
constexpr const char* BladeStartPointInterface = "CAM.BladeStartPoint";
constexpr int SetStartPointOperation = 1;
constexpr const char* StartPointProperty = "type";

// Sides to cut (CutSides) and cut directions (BladeCutDirectionCi) the start points depend on.
enum : int { SidesLeft = 1, SidesRight = 2, SidesLeftRightLeading = 5, SidesLeadingEdge = 6, SidesTrailingEdge = 7 };
enum : int { StartClimbDirection = 0, StartConventionalDirection = 1 };

struct StartPointsOffered {
    bool leading;
    bool trailing;
};

// For the left side, climb allows only the trailing edge and conventional only the leading edge;
// the right side is the mirror image. Another direction, or sides not listed, allows both. No case
// refuses both, so one start is always left to choose.
StartPointsOffered OfferedStartPoints(int sides, int direction)
{
    switch (sides) {
    case SidesLeft:
        if (direction == StartClimbDirection)
            return {false, true};
        return direction == StartConventionalDirection ? StartPointsOffered{true, false} : StartPointsOffered{true, true};
    case SidesRight:
        if (direction == StartClimbDirection)
            return {true, false};
        return direction == StartConventionalDirection ? StartPointsOffered{false, true} : StartPointsOffered{true, true};
    case SidesLeftRightLeading:
    case SidesTrailingEdge:
        return {false, true};
    case SidesLeadingEdge:
        return {true, false};
    default:
        return {true, true};
    }
}

} // namespace

void BladeStartPoint::InitCreate(Velkor::CamBuilder::BladeStartPoint* builder)
{
    // Without a builder or its parameter object no list is made, and SetOptionVisibility then
    // returns at once.
    if (!builder || !builder->GetParamObject())
        return;
    SetCompBuilder(builder);
    const char* const starts[] = {"Leading Edge", "Trailing Edge"};
    set_m_startPoint(Velkor::UICOMP_enumFactory::Create("Start Point", 2, starts));
    m_startPoint->set_value(builder->GetType());
    m_startPoint->set_parent_builder(builder, StartPointProperty);
    init(builder->GetParamObject());
    post_init();
}

void BladeStartPoint::SetOptionVisibility(int option, bool visible)
{
    // An option already in the wanted state is left alone, so repeated calls write nothing to the
    // journal.
    if (!m_startPoint || m_startPoint->ask_enum_visibility(option) == visible)
        return;
    if (!visible && m_startPoint->ask_value() == option) {
        const int choices = static_cast<int>(m_startPoint->ask_choices().size());
        // Finds the first option other than the one being hidden: hiding 0 gives 1, hiding 1 gives
        // 0. Whether that option is shown at the moment is not asked, because SetOptionsVisibility
        // may only show it in its next call.
        int other = 0;
        while (other < choices && other == option)
            ++other;
        Velkor::JAX_BASE_BUILDER* builder = GetCompBuilder();
        if (!builder)
            return;
        // The type reaches the builder through the journal alone. Refused or
        // raised, the builder keeps its start point and the list goes on
        // offering it.
        if (!WrittenOrShowingHeld(
                this,
                [&] {
                    return Journalled(BladeStartPointInterface)
                        ->Call(SetStartPointOperation, {OM_ask_object_tag(builder), other});
                },
                [] {}))
            return;
        ShowUnwritten(m_startPoint, other, builder, StartPointProperty);
    }
    // Reached for a chosen option only after the builder has taken the other one, so the list
    // never hides the start the builder still holds through a refused write.
    m_startPoint->set_option_visibility(option, visible);
}

void BladeStartPoint::SetOptionsVisibility(int sides, int direction)
{
    // When the offer changes from leading only to trailing only, the first call moves the choice
    // to the trailing edge and hides the leading one, and the second then shows the trailing edge.
    const StartPointsOffered offered = OfferedStartPoints(sides, direction);
    SetOptionVisibility(LeadingEdgeStart, offered.leading);
    SetOptionVisibility(TrailingEdgeStart, offered.trailing);
}

int BladeStartPoint::ask_num_dialog_items() { return OneDialogItem(); }

void BladeStartPoint::ask_dialog_items(MT_item_s* items) { FillSingleChildItem(items, m_startPoint); }

} // namespace Velkor::CamUI
