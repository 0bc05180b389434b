/*
 * Fills the block with a hidden point and an "Alternate Solution" button, both built on one
 * positioning builder that InitCreate must store first. A press of the button goes through
 * update(), which moves the builder to its next solution. SetAlternateSensitivity decides whether
 * the button can be pressed, and under a debug flag it also has the candidate positions drawn as
 * temporary markers. Their label is shared by the whole process, so one block's markers replace
 * another's.
 */
#include "pathedit/CamUI_ToolPositioning.hxx"

#include <array>
#include <vector>

#include "artisan/FollowMoveBuilders.hxx"
#include "blocks/Selectors.hxx"
#include "frameset/GraphicsDisplay.hxx"
#include "frameset/RegionListPreviewPlanes.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "kernos/Error.hxx"
#include "kernos/System.hxx"
#include "lathedlg/AvoidanceDisplay.hxx"
#include "pathedit/CamUI_MovePageMotion.hxx"

namespace Velkor::CamUI {

namespace {

constexpr unsigned ToolPositioningNotLoggedForUndo = 0x4;
constexpr int ToolPositioningSmartUpdate = 2;
constexpr int ToolPositioningItemCount = 2;
constexpr int ToolPositioningSolutionCount = 3;
constexpr int ToolPositioningCurrentView = -3;
constexpr int ToolPositioningMarkerColour = 148;
constexpr int ToolPositioningMarkerStyle = 4;
constexpr int ToolPositioningMarkerSize = 3;

// The markers of the candidate positions, one label for the whole process:
// each call replaces what the previous one drew.
int toolPositioningMarkerLabel = 0;

} // namespace

// Without a builder the error is reported and post_init still runs, but no widget is made; the
// other methods test their pointers for that case.
void ToolPositioning::InitCreate(Velkor::CamBuilder::ToolPositioningBuilder* builder)
{
    if (!builder) {
        MovePageMotion::ReportBadObject({__FILE__, __LINE__}, "pBuilder != NULL",
                                        "ToolPositioning::InitCreate() - input builder is invalid");
        post_init();
        return;
    }
    // The object is logged before its first member changes, so that undo can bring back the state
    // before the builder and widgets were set.
    if ((GetOmFlags() & ToolPositioningNotLoggedForUndo) == 0)
        OM__log(this);
    set_m_builder(builder);
    Velkor::UICOMP_point* point =
        Velkor::UICOMP_pointFactory::Create("Point", builder->GetPoint(), ToolPositioningSmartUpdate, false);
    point->set_visibility(false);
    set_m_point(point);
    Velkor::UICOMP_button* alternate =
        Velkor::UICOMP_buttonFactory::ActionIcon("Alternate Solution", "cycle_solutions");
    alternate->set_visibility(builder->HasPositionData());
    set_m_alternateSolution(alternate);
    // Comes after the builder and the button are stored, since the call returns at once without a
    // button and asks the stored builder.
    SetAlternateSensitivity(true);
    post_init();
}

// While the block is invisible the button keeps its sensitivity, but `several` stays false, so the
// debug branch then removes the markers.
void ToolPositioning::SetAlternateSensitivity(bool askBuilder)
{
    if (!m_alternateSolution)
        return;
    bool several = false;
    if (ask_visibility()) {
        if (askBuilder && m_builder)
            several = m_builder->HasMultiplePositions();
        m_alternateSolution->set_sensitivity(several);
    }
    if (MACH__checking_level > 0 && RDEBUG_ask_flag("cam_gmc_tool_position", 1) == 1)
        ShowPositionMarkers(several);
}

void ToolPositioning::ShowPositionMarkers(bool show)
{
    DSS_view_spec_s view;
    DSS_TEMP_get_view_spec_from_opt(ToolPositioningCurrentView, &view);
    if (toolPositioningMarkerLabel != 0)
        DSS_TEMP_delete_by_label(&view, toolPositioningMarkerLabel, 1);
    // Cleared before the early return, so a label already deleted is not deleted again by the next
    // call.
    toolPositioningMarkerLabel = 0;
    if (!show || !m_builder)
        return;
    const std::vector<std::array<double, 3>> positions = m_builder->GetMultiplePositions();
    // The display call takes one flat array: positions (1,2,3) and (4,5,6) become 1,2,3,4,5,6 with
    // a count of 2.
    std::vector<double> coordinates;
    for (const std::array<double, 3>& position : positions)
        coordinates.insert(coordinates.end(), position.begin(), position.end());
    toolPositioningMarkerLabel = DSS_TEMP_new_label();
    DSS_TEMP_set_predefined_label(toolPositioningMarkerLabel);
    DSS_TEMP_display_markers(
        &view, -1, static_cast<int>(positions.size()), coordinates.data(), ToolPositioningMarkerStyle,
        COLOR_ask_closest_color_in_displayed_part(ToolPositioningMarkerColour), ToolPositioningMarkerSize);
    DSS_TEMP_end_label();
}

// "Alternate Solution" takes the next of the machine's solutions, the first after the last.
Velkor::OM::UpdateResult ToolPositioning::update()
{
    if (m_builder && m_alternateSolution && m_alternateSolution->ask_event()) {
        const int index = m_builder->GetSolutionIndex();
        // Index 0 goes to 1, 1 to 2, and 2 or any unexpected value, negative ones included, back
        // to 0.
        m_builder->SetSolutionIndex(index == 0 || index == 1 ? (index + 1) % ToolPositioningSolutionCount : 0);
    }
    return Velkor::OM::UpdateHandled;
}

int ToolPositioning::ask_num_dialog_items() { return m_builder ? ToolPositioningItemCount : 0; }

void ToolPositioning::ask_dialog_items(MT_item_s* items)
{
    if (!m_builder)
        return;
    // The array must hold as many widgets as ask_num_dialog_items() reports.
    Velkor::UICOMP* const widgets[ToolPositioningItemCount] = {m_point, m_alternateSolution};
    FillChildItems(items, widgets, ToolPositioningItemCount);
}

// Only an object of exactly this class gets the name; a derived class gets the base answer.
const char* ToolPositioning::AskBlockName()
{
    return GetClassId() == ToolPositioningClassId ? "ToolPositioningBuilder" : Velkor::UICOMP::AskBlockName();
}

} // namespace Velkor::CamUI
