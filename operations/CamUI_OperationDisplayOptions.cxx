/*
 * Builds and runs a dialog over an operation's display settings, held in a builder. Initialisation
 * stores the builder and creates the tree; the default configuration then labels the widgets,
 * binds them to builder properties, arranges them in groups and sets what is visible. On each
 * event update() works out the visibility again, partly from the widgets (pattern choice, path
 * normal choice) and partly from the builder (operation type, 2D and generation flags, path
 * display type). Widgets may be absent, so each use tests for null first.
 */
#include "operations/CamUI_OperationDisplayOptions.hxx"

#include <algorithm>
#include <initializer_list>

#include "artisan/DisplayBuilders.hxx"
#include "blocks/Selectors.hxx"
#include "featscan/FileBrowsers.hxx"
#include "frameset/Framework.hxx"
#include "frameset/Uifw.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_BoundField.hxx"
#include "framework/CamUI_NestedDialog.hxx"
#include "kernos/Help.hxx"
#include "operations/CamUI_DisplayPaint.hxx"
#include "operations/CamUI_DisplayPanels.hxx"
#include "operations/CamUI_DisplayPath.hxx"
#include "operations/CamUI_DisplaySilhouette.hxx"
#include "operations/CamUI_DisplayTool.hxx"

namespace Velkor::CamUI {

namespace {

constexpr int OperationDisplay3dOption = 2;
constexpr int OperationDisplayAxisOption = 3;
constexpr int OperationDisplayPatternFileFilter = 53;
// Index of "Specify" in the path normal choice, where 0 is "Tool Axis"; it has to follow the order
// of normalOptions.
constexpr int OperationDisplaySpecifiedNormal = 1;

bool OperationDisplayTypeIn(int type, std::initializer_list<int> types)
{
    return std::find(types.begin(), types.end(), type) != types.end();
}

// Operations whose tool can be shown as an axis.
bool OperationDisplayOffersAxis(int type) { return OperationDisplayTypeIn(type, {211, 266, 700}); }

// Operations without the "Display Cut Regions" option.
bool OperationDisplayHidesCutRegions(int type) { return OperationDisplayTypeIn(type, {210, 211}); }

// Operations that may suppress their path display.
bool OperationDisplayOffersSuppress(int type)
{
    return OperationDisplayTypeIn(type, {110, 210, 211, 260, 261, 262, 263, 265, 266});
}

// Accepts null, so callers can pass widgets that were not created.
void OperationDisplayShow(Velkor::UICOMP* widget, bool visible)
{
    if (widget)
        widget->set_visibility(visible);
}

} // namespace

Velkor::CamBuilder::OperationDisplayOptionsBuilder* OperationDisplayOptions::GetDisplayOptionsBuilder() const
{
    // Gives null both without a builder and for a builder of another class, so callers test the
    // result before use.
    return dynamic_cast<Velkor::CamBuilder::OperationDisplayOptionsBuilder*>(m_compBuilder);
}

void OperationDisplayOptions::implement_init(Velkor::OM::MethodicObject* data)
{
    // Data that is not a JAX_BASE_BUILDER leaves a null builder; the dialog still gets its tree,
    // but BindOwnWidgets then binds nothing.
    SetCompBuilder(dynamic_cast<JAX_BASE_BUILDER*>(data));
    create_tree(data, data != nullptr);
    if (Velkor::UIFW_options* options = ask_ui_options())
        options->SetFavoriteMenuDisabled(true);
}

void OperationDisplayOptions::implement_destroy()
{
    // Pops only what this dialog pushed, and clearing the flag keeps a second call from popping a
    // context that belongs to someone else.
    if (m_helpContextPushed)
        HELP_pop_context();
    m_helpContextPushed = false;
}

void OperationDisplayOptions::set_default_configuration()
{
    CamBaseDialog::set_default_configuration();
    set_title("Display Options");
    // The flag allows one push however often the configuration runs, matching the single pop in
    // implement_destroy.
    if (!m_helpContextPushed) {
        HELP_push_context("UI_CAM_DIS_OPER");
        m_helpContextPushed = true;
    }
    ConfigureToolDisplayOptions();

    // The order of the entries carries meaning: UpdateVisibility treats pattern value 0 as no
    // pattern, and normal value 1 as a vector to be specified.
    static const char* const patternOptions[] = {"##177None", "Specify"};
    static const char* const normalOptions[] = {"Tool Axis", "Specify"};
    if (m_patternDisplayOptions) {
        m_patternDisplayOptions->set_label("##06Pattern");
        m_patternDisplayOptions->set_choices(2, patternOptions);
    }
    if (m_patternFile) {
        m_patternFile->set_label("Pattern File");
        m_patternFile->SetBrowserTitle("Pattern File");
        m_patternFile->SetFilter(OperationDisplayPatternFileFilter);
        m_patternFile->SetPrompt("Choose a pattern file to retrieve");
        m_patternFile->SetMode(0);
    }
    const std::pair<Velkor::UICOMP*, const char*> labels[] = {
        {m_patternDisplayFrequency, "Frequency"},
        {m_patternDeltaX, "Delta X"},
        {m_patternDeltaY, "Delta Y"},
        {m_patternDeltaZ, "Delta Z"},
        {m_pathNormalOptions, "Path Normal"},
        {m_pathLineNumbers, "Line Numbers"},
        {m_displayCutRegions, "Display Cut Regions"},
        {m_pauseAfterDisplay, "Pause After Display"},
        {m_refreshBeforeDisplay, "Refresh Before Display"},
        {m_suppressPathDisplay, "Suppress Path Display"},
    };
    for (const auto& [widget, label] : labels)
        if (widget)
            widget->set_label(label);
    if (m_pathNormalOptions)
        m_pathNormalOptions->set_choices(2, normalOptions);
    if (m_pathDisplayColors) {
        m_pathDisplayColors->set_label("Path Display Colors");
        m_pathDisplayColors->set_icon("color");
    }
    BindOwnWidgets();

    // Inner groups are arranged before the groups that list them: the pattern group goes into the
    // tool group, and the "More" group into the path group.
    ArrangeDisplayGroup(m_patternGroup, "##06Pattern",
                        {m_patternDisplayOptions, m_patternFile, m_patternDisplayFrequency, m_patternDeltaX,
                         m_patternDeltaY, m_patternDeltaZ},
                        false);
    ArrangeDisplayGroup(m_toolGroup, "##07Tool", {m_toolDisplay, m_patternGroup});
    ArrangeDisplayGroup(m_pathMoreGroup, "More", {m_paintDisplay, m_pathLineNumbers}, false);
    ArrangeDisplayGroup(
        m_pathGroup, "##24Path",
        {m_pathDisplayColors, m_pathDisplay, m_silhouDisplay, m_pathNormalOptions, m_pathVector, m_pathMoreGroup});
    ArrangeDisplayGroup(m_pathGenerationGroup, "Path Generation",
                        {m_displayCutRegions, m_pauseAfterDisplay, m_refreshBeforeDisplay, m_suppressPathDisplay});
    // Comes last because it reads the pattern and path normal choices, which hold the builder's
    // values only after binding.
    UpdateVisibility();
}

// A 2D display offers neither "3D" nor "Axis"; "Axis" otherwise only for
// the operations that can show it.
void OperationDisplayOptions::ConfigureToolDisplayOptions()
{
    Velkor::CamBuilder::OperationDisplayOptionsBuilder* builder = GetDisplayOptionsBuilder();
    if (!m_toolDisplay || !builder)
        return;
    // For example, a 2D display loses both options whatever its type; in 3D, type 211 keeps both,
    // while type 110 loses only the axis.
    if (builder->Get2dDisplayFlag()) {
        m_toolDisplay->SetOptionVisibility(OperationDisplay3dOption, false);
        m_toolDisplay->SetOptionVisibility(OperationDisplayAxisOption, false);
    } else if (!OperationDisplayOffersAxis(builder->GetOperationType()))
        m_toolDisplay->SetOptionVisibility(OperationDisplayAxisOption, false);
}

// Bound after the choices exist, so that each shows what the builder holds.
void OperationDisplayOptions::BindOwnWidgets()
{
    if (!m_compBuilder)
        return;
    // Pairs each widget with the name of the builder property it edits; the strings must match the
    // builder's own property names.
    const std::pair<Velkor::UICOMP*, const char*> bound[] = {
        {m_patternDisplayOptions, "pattern_display_type"},
        {m_patternFile, "pattern_file"},
        {m_patternDisplayFrequency, "pattern_display_frequency"},
        {m_patternDeltaX, "pattern_x_offset"},
        {m_patternDeltaY, "pattern_y_offset"},
        {m_patternDeltaZ, "pattern_z_offset"},
        {m_pathNormalOptions, "path_normal_type"},
        {m_pathVector, "path_vector"},
        {m_pathLineNumbers, "line_number_display_flag"},
        {m_displayCutRegions, "display_cut_regions_flag"},
        {m_pauseAfterDisplay, "pause_after_display_flag"},
        {m_refreshBeforeDisplay, "refresh_before_display_flag"},
        {m_suppressPathDisplay, "suppress_path_display_flag"},
    };
    for (const auto& [widget, property] : bound)
        if (widget)
            BindShowingHeld(widget, m_compBuilder, property);
}

int OperationDisplayOptions::ask_num_dialog_items()
{
    // Names the same three groups in the same order as ask_dialog_items, so the count fits the
    // items written there. A group added to one must be added to the other.
    return CountDisplayPanelItems({m_toolGroup, m_pathGroup, m_pathGenerationGroup});
}

void OperationDisplayOptions::ask_dialog_items(MT_item_s* items)
{
    FillDisplayPanelItems(items, {m_toolGroup, m_pathGroup, m_pathGenerationGroup});
}

// Recomputes visibility from the current state without remembering the last one, so it can be
// called at any time. Without a builder only the pattern fields are settled.
void OperationDisplayOptions::UpdateVisibility()
{
    // Value 0 is the "None" entry, which hides the file, frequency and offsets.
    const bool pattern = m_patternDisplayOptions && m_patternDisplayOptions->ask_value() != 0;
    for (Velkor::UICOMP* widget :
         {static_cast<Velkor::UICOMP*>(m_patternFile), static_cast<Velkor::UICOMP*>(m_patternDisplayFrequency),
          static_cast<Velkor::UICOMP*>(m_patternDeltaX), static_cast<Velkor::UICOMP*>(m_patternDeltaY),
          static_cast<Velkor::UICOMP*>(m_patternDeltaZ)})
        OperationDisplayShow(widget, pattern);

    Velkor::CamBuilder::OperationDisplayOptionsBuilder* builder = GetDisplayOptionsBuilder();
    if (!builder)
        return;
    const int type = builder->GetOperationType();
    const bool generation = builder->GetGenerationDisplayFlag();
    OperationDisplayShow(m_pathGenerationGroup, generation);
    // With generation display on, type 210 hides the cut regions but offers suppress, type 110
    // shows both, and type 700 shows the cut regions without suppress. With it off, all of these
    // are hidden.
    OperationDisplayShow(m_displayCutRegions, generation && !OperationDisplayHidesCutRegions(type));
    OperationDisplayShow(m_pauseAfterDisplay, generation);
    OperationDisplayShow(m_refreshBeforeDisplay, generation);
    OperationDisplayShow(m_suppressPathDisplay, generation && OperationDisplayOffersSuppress(type));

    // Taken from the builder and not from the path display widget, so a new choice counts here
    // only once the builder holds it.
    const bool silhouette = IsSilhouettePathDisplay(builder->GetDisplayPathBuilder()->GetPathDisplayType());
    OperationDisplayShow(m_silhouDisplay, silhouette);
    // A 2D display has no path normal to choose, so both normal fields are hidden even for a
    // silhouette display.
    if (builder->Get2dDisplayFlag()) {
        OperationDisplayShow(m_pathNormalOptions, false);
        OperationDisplayShow(m_pathVector, false);
        return;
    }
    OperationDisplayShow(m_pathNormalOptions, silhouette);
    // The vector shows only when three things hold: not 2D, a silhouette display, and a normal set
    // to "Specify".
    OperationDisplayShow(m_pathVector, silhouette && m_pathNormalOptions &&
                                           m_pathNormalOptions->ask_value() == OperationDisplaySpecifiedNormal);
}

void OperationDisplayOptions::ActivatePathVector()
{
    // Tests visibility as well as the choice, so it has to run after UpdateVisibility has shown
    // the vector.
    if (m_pathNormalOptions && m_pathVector && m_pathNormalOptions->ask_value() == OperationDisplaySpecifiedNormal &&
        m_pathVector->ask_visibility())
        UIFW_ask_uifw()->ActivateBlock(m_pathVector);
}

Velkor::OM::UpdateResult OperationDisplayOptions::update()
{
    bool handled = false;
    // Kept in a variable because it is needed again at the end, after the base update and the
    // visibility pass.
    const bool normalChanged = m_pathNormalOptions && m_pathNormalOptions->ask_event();
    if ((m_patternDisplayOptions && m_patternDisplayOptions->ask_event()) ||
        (m_pathDisplay && m_pathDisplay->ask_event()) || normalChanged)
        handled = true;
    if (m_pathDisplayColors && m_pathDisplayColors->ask_event()) {
        if (Velkor::CamBuilder::OperationDisplayOptionsBuilder* builder = GetDisplayOptionsBuilder())
            CreateNamedDialog(this, "Velkor::CamUI::PathDisplayColors", builder->GetPathDisplayColorsBuilder());
        // The colours event counts as handled even when there is no builder to open the nested
        // dialog on.
        handled = true;
    }
    // Called even if an event was already handled, so that the base class does its own part each
    // time.
    if (CamBaseDialog::update() == Velkor::OM::UpdateHandled)
        handled = true;
    if (!handled)
        return Velkor::OM::UpdateNotHandled;
    UpdateVisibility();
    // Only a change of the normal choice moves the user to the vector; other events leave the
    // active block alone.
    if (normalChanged)
        ActivatePathVector();
    return Velkor::OM::UpdateHandled;
}

} // namespace Velkor::CamUI
