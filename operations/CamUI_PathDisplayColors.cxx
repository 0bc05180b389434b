/*
 * Edits a colours builder through one picker per motion type plus a common one. implement_init
 * keeps the builder and builds the tree, set_default_configuration labels the pickers and binds
 * each to its builder property, and UpdateVisibility hides those that do not fit the object the
 * builder belongs to. The common colour button works on the builder through a callback, so update
 * only has to refresh the dialog afterwards.
 */
#include "operations/CamUI_PathDisplayColors.hxx"

#include <algorithm>
#include <vector>

#include "artisan/DisplayBuilders.hxx"
#include "blocks/ColorPicker.hxx"
#include "frameset/Framework.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_BoundField.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "kernos/Help.hxx"
#include "machina/FeedsTable.hxx"
#include "machina/Operation.hxx"
#include "machina/Param.hxx"
#include "operations/CamUI_DisplayPanels.hxx"

namespace Velkor::CamUI {

namespace {

constexpr const char* PathDisplayColorsInterface = "CAM.PathDisplayColors";
constexpr int AllMotionsToCommonColorOperation = 25;

// The button's host callback: the user hears of a refusal here, once. The
// host hands it the builder alone, so the error sits on no component.
int PathDisplayColorsToCommon(Velkor::OM::tag_t builder)
{
    // The builder travels as a tag, the only argument of the journalled operation, and the answer
    // goes back unchanged once a refusal has been reported.
    const int answer = Journalled(PathDisplayColorsInterface)->Call(AllMotionsToCommonColorOperation, {builder});
    AcceptedOrReported(nullptr, answer);
    return answer;
}

} // namespace

void PathDisplayColors::implement_init(Velkor::OM::MethodicObject* data)
{
    // Null when the data is missing or of another type; the pickers then stay unbound and the
    // button gets no callback.
    set_m_compBuilder(dynamic_cast<JAX_BASE_BUILDER*>(data));
    create_tree(data, data != nullptr);
    UpdateVisibility();
    if (Velkor::UIFW_options* options = ask_ui_options())
        options->SetFavoriteMenuDisabled(true);
}

void PathDisplayColors::implement_destroy()
{
    // The flag pairs the push with one pop, and clearing it keeps a second call from popping a
    // context that is not this dialog's.
    if (m_helpContextPushed)
        HELP_pop_context();
    m_helpContextPushed = false;
}

void PathDisplayColors::set_default_configuration()
{
    UICOMP::set_default_configuration();
    set_title("Path Display Colors");
    set_cue("Specify Path Display Colors");
    // Configuring twice must not push twice, since implement_destroy pops just once.
    if (!m_helpContextPushed) {
        HELP_push_context("UI_CAM_DIS_COLOR");
        m_helpContextPushed = true;
    }
    // Each picker, its title and the colours builder's property it edits.
    const struct {
        Velkor::UI::Comp::ColorPicker* picker;
        const char* title;
        const char* property;
    } pickers[] = {
        {m_colorRapid, "##03Rapid", "rapid"},
        {m_colorApproach, "Approach", "approach"},
        {m_colorEngage, "Engage", "engage"},
        {m_colorFirstCut, "First Cut", "first_cut"},
        {m_colorStepover, "##03Stepover", "stepover"},
        {m_colorCut, "##57Cut", "cut"},
        {m_colorTraversal, "Traversal", "traversal"},
        {m_colorRetract, "Retract", "retract"},
        {m_colorDeparture, "Departure", "departure"},
        {m_colorReturn, "Return", "return_color"},
        {m_colorSideCut, "Side Cut", "side_cut"},
        {m_colorCommon, "Common Color", "common"},
    };
    for (const auto& row : pickers) {
        // A picker absent from the tree is skipped; without a builder the others get a label but
        // no binding.
        if (!row.picker)
            continue;
        row.picker->set_label(row.title);
        if (m_compBuilder)
            BindShowingHeld(row.picker, m_compBuilder, row.property);
    }
    ArrangeDisplayGroup(m_motionTypesGroup, "Motion Types",
                        {m_colorRapid, m_colorApproach, m_colorEngage, m_colorFirstCut, m_colorStepover, m_colorCut,
                         m_colorTraversal, m_colorRetract, m_colorDeparture, m_colorReturn, m_colorSideCut});
    ArrangeDisplayGroup(m_allMotionsGroup, "All Motions", {m_colorCommon, m_allCommonColor}, false);
    if (m_allCommonColor) {
        m_allCommonColor->set_label("Set All Motions to Common Color");
        m_allCommonColor->set_icon("change_color");
        if (m_compBuilder)
            m_allCommonColor->SetBuilderCallback(m_compBuilder, &PathDisplayColorsToCommon);
    }
}

int PathDisplayColors::ask_num_dialog_items()
{
    return CountDisplayPanelItems({m_motionTypesGroup, m_allMotionsGroup});
}

void PathDisplayColors::ask_dialog_items(MT_item_s* items)
{
    FillDisplayPanelItems(items, {m_motionTypesGroup, m_allMotionsGroup});
}

void PathDisplayColors::UpdateVisibility()
{
    // The cast also yields null for a null builder, and then owner is null as well.
    auto* colors = dynamic_cast<Velkor::CamBuilder::PathDisplayColorsBuilder*>(m_compBuilder);
    Velkor::PARAM* owner = colors ? colors->GetParamObject() : nullptr;
    // Stays empty when no class below matches, which leaves the motion pickers visible. The first
    // match decides: a drill method, for example, hides five of the eleven and keeps Rapid,
    // Approach, Engage, Cut, Retract and Return.
    std::vector<Velkor::UICOMP*> hidden;
    if (IsA(owner, Velkor::MILL_mthdClassId))
        hidden = {m_colorSideCut};
    else if (IsA(owner, Velkor::DRILL_mthdClassId))
        hidden = {m_colorFirstCut, m_colorStepover, m_colorTraversal, m_colorDeparture, m_colorSideCut};
    else if (IsA(owner, Velkor::WEDM_mthdClassId))
        hidden = {m_colorFirstCut, m_colorStepover, m_colorTraversal, m_colorReturn, m_colorSideCut};
    else if (IsA(owner, Velkor::OPRClassId))
        hidden = {m_colorReturn, m_colorSideCut};
    // Visibility is set both ways, so a later call shows again what an earlier one hid. The casts
    // give the braced list the single element type that a range for needs.
    for (Velkor::UICOMP* picker :
         {static_cast<Velkor::UICOMP*>(m_colorRapid), static_cast<Velkor::UICOMP*>(m_colorApproach),
          static_cast<Velkor::UICOMP*>(m_colorEngage), static_cast<Velkor::UICOMP*>(m_colorFirstCut),
          static_cast<Velkor::UICOMP*>(m_colorStepover), static_cast<Velkor::UICOMP*>(m_colorCut),
          static_cast<Velkor::UICOMP*>(m_colorTraversal), static_cast<Velkor::UICOMP*>(m_colorRetract),
          static_cast<Velkor::UICOMP*>(m_colorDeparture), static_cast<Velkor::UICOMP*>(m_colorReturn),
          static_cast<Velkor::UICOMP*>(m_colorSideCut)})
        if (picker)
            picker->set_visibility(std::find(hidden.begin(), hidden.end(), picker) == hidden.end());
}

// The button's callback has changed the builder: the pickers show what it holds now.
Velkor::OM::UpdateResult PathDisplayColors::update()
{
    // A press of the button ends here as handled; other events go to the base class.
    if (m_allCommonColor && m_allCommonColor->ask_event()) {
        refresh_dialog();
        return Velkor::OM::UpdateHandled;
    }
    return UICOMP::update();
}

} // namespace Velkor::CamUI
