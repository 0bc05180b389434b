/*
 * Runs the streamline drive panel on a builder that CreateBuilder obtains from the operation
 * collection and GetStreamlineBuilder hands to the other methods. implement_init fills the widgets
 * from that builder, and update carries widget events back to it, then previews the grid. The flow
 * and cross lists are filled by hand or by PassAutoFlowCross; a manual change to either turns the
 * selection method to Specify. Code that walks both lists takes flow before cross. Flipping the
 * material side also changes the surface grid the builder holds, through the two free functions at
 * the end.
 */
#include "drive/CamUI_DPMItp.hxx"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "artisan/ObjectList.hxx"
#include "artisan/StreamlineBuilder.hxx"
#include "blocks/Section.hxx"
#include "contora/DriveMethod.hxx"
#include "cutting/CamUI_CutPattern.hxx"
#include "cutting/CamUI_Stepover.hxx"
#include "drive/CamUI_LegacyAction.hxx"
#include "frameset/Framework.hxx"
#include "frameset/Uifw.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "framework/CamUI_PreviewBlock.hxx"
#include "kernos/System.hxx"
#include "kernos/Tag.hxx"
#include "machina/Param.hxx"
#include "machina/Setup.hxx"
#include "navis/Navigation.hxx"
#include "toolbelt/Messages.hxx"

namespace Velkor::CamUI {

namespace {

// "CAM.OperationCollection" operation that hands out a streamline builder.
constexpr int StreamlineBuilderOperation = 35;
// The section-list settings of a new list, of a list (re)filled, and the
// section setting of the section that takes the focus.
constexpr int NewCurveListSetting = 8;
// Applied one after the other by ApplyFilledSettings, both when the panel opens and after an
// automatic selection has emptied the lists.
constexpr int FilledCurveListSettings[] = {1, 4};
constexpr int CustomerCurveListSetting = 4;
constexpr int NewCurveSectionSetting = 1;
constexpr int FocusedSectionSetting = 13;
// The stepover methods a streamline drive offers: constant, scallop, number.
constexpr int StreamlineStepoverTypes = 522;
// These two values are the option positions in the "Selection Method" choice, so they must follow
// the order of the names in implement_init.
constexpr int AutomaticSelection = 0;
constexpr int SpecifySelection = 1;
// Contact is the third option and exists only when the builder positions by contact. Tanto, at 1,
// is the last option of the shorter list, which makes it the upper limit there.
constexpr int ContactToolPosition = 2;
constexpr int TantoToolPosition = 1;
constexpr const char* MaterialSideGroup = "Material Side";

void ApplyFilledSettings(Velkor::UI::Comp::SectionList* list)
{
    for (int setting : FilledCurveListSettings)
        list->SetSetting(setting);
}

// The automatic selection's two reasons for finding nothing.
struct AutomaticSelectionProblem {
    const char* what;
    const char* remedy;
};

// Status 1 and 2 are the two failures; any other status gives null, which callers read as "no
// problem to report". The results point to static data, so they stay valid after the return.
const AutomaticSelectionProblem* AutomaticSelectionProblemOf(int status)
{
    static constexpr AutomaticSelectionProblem NoCutArea{"No Cut Area has been selected.",
                                                         "Select cut area or select flow and cross curves manually."};
    static constexpr AutomaticSelectionProblem NoEdges{"No external edges were found in the given cut area.",
                                                       "Select flow and cross curves manually."};
    return status == 1 ? &NoCutArea : status == 2 ? &NoEdges : nullptr;
}

} // namespace

// Null when there is no builder or it is of another class, so callers test the result before using
// it. The check is repeated on each call and nothing is cached.
Velkor::CamBuilder::DPMItpBuilder* DPMItp::GetStreamlineBuilder() const
{
    return ObjectAs<Velkor::CamBuilder::DPMItpBuilder>(GetBuilder(), Velkor::CamBuilder::DPMItpBuilderClassId);
}

// The collection call receives the tags of the current setup and of the parameter object, and
// writes the new builder's tag into the last argument. False means that no builder was set: either
// the call answered non-zero or the tag did not lead to a builder.
bool DPMItp::CreateBuilder()
{
    Velkor::OM::tag_t builderTag = 0;
    const int answer =
        Journalled("CAM.OperationCollection")
            ->Call(StreamlineBuilderOperation,
                   {OM_ask_object_tag(SETUP_ask_current_setup()), OM_ask_object_tag(m_paramObject), &builderTag});
    if (answer != 0)
        return false;
    Velkor::OM::Object* builder = TAG_ask_pointer_of_tag(builderTag);
    // The tag can stand for any kind of object, so the class is checked before the static cast,
    // which would not notice a wrong type.
    if (!IsA(builder, Velkor::JAX_BUILDERClassId))
        return false;
    SetBuilder(static_cast<Velkor::JAX_BUILDER*>(builder));
    return true;
}

// Both curve lists are made here so that they get the same set-up order: init on the builder's
// sections, post_init, then the setting, label, prefix and column. The column heading is set only
// if the list has a table.
Velkor::UI::Comp::SectionList* DPMItp::CreateCurveList(Velkor::UICOMPJA_list* sections, const char* title,
                                                       const char* prefix, const char* column)
{
    auto* list = static_cast<Velkor::UI::Comp::SectionList*>(OM_create_object(Velkor::UI::Comp::SectionListClassId));
    list->init(sections);
    list->post_init();
    list->SetSetting(NewCurveListSetting);
    list->set_label(nat110(title));
    list->SetSectionPrefix(nat110(prefix));
    const char* columns[] = {nat110(column)};
    if (Velkor::UICOMP_list* table = list->GetTable())
        table->set_columns(1, columns);
    return list;
}

// Every starting value comes from the builder, so without one the panel stays empty and is not
// marked initialized. That mark comes near the end, once all the widgets exist.
void DPMItp::implement_init(Velkor::OM::MethodicObject*)
{
    Velkor::CamBuilder::DPMItpBuilder* builder = GetStreamlineBuilder();
    if (!builder)
        return;
    set_title(nat110("Streamline Drive Method"));
    set_cue(nat110("Select Flow and Cross"));
    const char* const methods[] = {nat110("Automatic"), nat110("Specify")};
    set_m_selectFlowCrossMethod(Velkor::UICOMP_enumFactory::Create(nat110("Selection Method"), 2, methods));
    m_selectFlowCrossMethod->set_value(builder->GetSelectionMethod());
    m_selectFlowCrossMethod->set_parent_builder(builder, "selection_method");

    set_m_flowCurves(CreateCurveList(builder->GetFlowList(), "Flow Curves", "##01Flow ", "Selected Flow Curves"));
    ApplyFilledSettings(m_flowCurves);
    set_m_crossCurves(
        CreateCurveList(builder->GetCrossList(), "Cross Curves", "##03Cross ", "Selected Cross Curves"));
    ApplyFilledSettings(m_crossCurves);

    set_m_cutDirection(Velkor::UICOMP_buttonFactory::ActionIcon(nat110("Specify Cut Direction"), "cut_direction"));
    set_m_flipMSide(Velkor::UICOMP_buttonFactory::ActionIcon("Flip Material", "reverse_direction"));
    m_flipMSide->set_visibility(true);
    SetGroupVisibility(MaterialSideGroup, true);

    const char* const percentages[] = {nat110("Start Cut %"), nat110("End Cut %"), nat110("Start Step %"),
                                       nat110("End Step %")};
    // The four numbers have the order of the labels above: start cut, end cut, start step, end
    // step. StreamlineComponents and update use the same indexes, so a new order has to be carried
    // through all of them.
    double values[4];
    builder->GetPercentages(values);
    for (int i = 0; i < 4; ++i)
        set_m_extendTrim(i, Velkor::UICOMP_doubleFactory::Create(percentages[i], values[i], 0));

    // The option list depends on the builder. With contact positioning there are three choices and
    // the material side is hidden; otherwise there are two, and the flip button stays visible.
    int position = builder->GetToolPosition();
    if (builder->IsContactPositioning()) {
        m_flipMSide->set_visibility(false);
        SetGroupVisibility(MaterialSideGroup, false);
        const char* const positions[] = {nat110("##14On"), nat110("Tanto"), nat110("Contact")};
        set_m_toolPosition(Velkor::UICOMP_enumFactory::Create(nat110("Tool Position"), 3, positions));
    } else {
        const char* const positions[] = {nat110("##15On"), nat110("Tanto")};
        set_m_toolPosition(Velkor::UICOMP_enumFactory::Create(nat110("Tool Position"), 2, positions));
        // A stored Contact has no entry in the two-option list, so it falls back to Tanto:
        // position 2 becomes min(2, 1) = 1, while 0 and 1 stay as they are.
        position = std::min(position, TantoToolPosition);
    }
    m_toolPosition->set_value(position);
    m_toolPosition->set_parent_builder(builder, "tool_position");

    set_m_cutType(CutPatternFactory::Create(builder->GetCutPatternBuilder()));
    set_m_stepover(StepoverFactory::Create(builder->GetDpmStepoverBuilder()));
    // The factory result is tested because the panel also works without a stepover; StepoverItem
    // then simply has a null component.
    if (m_stepover) {
        m_stepover->SetStepoverTypes(StreamlineStepoverTypes);
        m_stepover->UpdateSensitivity();
    }
    if (Velkor::UIFW_options* options = ask_ui_options())
        options->SetDockPolicy(true);
    SetInitialized(true);
    DSS_REFRSH_refresh_display();
}

// ---- items ----------------------------------------------------------------------------

LayerComponents DPMItp::StreamlineComponents(int code) const
{
    switch (code) {
    case SelectionMethodItem: return LayerComponents::Of({m_selectFlowCrossMethod});
    case FlowCurvesItem: return LayerComponents::Of({m_flowCurves});
    case CrossCurvesItem: return LayerComponents::Of({m_crossCurves});
    case CutDirectionItem: return LayerComponents::Of({m_cutDirection});
    case FlipMaterialItem: return LayerComponents::Of({m_flipMSide});
    case PercentagesItem:
        return LayerComponents::Of({m_extendTrim[0], m_extendTrim[1], m_extendTrim[2], m_extendTrim[3]});
    case ToolPositionItem: return LayerComponents::Of({m_toolPosition});
    case CutPatternItem: return LayerComponents::Of({m_cutType});
    case StepoverItem: return LayerComponents::Of({m_stepover});
    // None() claims the item for this class although it has no widget to place here, in contrast
    // to the default answer, which passes unknown codes on to Param.
    case PreviewItem: return LayerComponents::None();
    default: return {};
    }
}

// Uses the same item table as GetComponents, so the count and the components agree. An item this
// class claims is never looked up in Param, even if its count is zero.
int DPMItp::GetComponentCount(int code)
{
    const LayerComponents layer = StreamlineComponents(code);
    return layer.own ? layer.Count() : Param::GetComponentCount(code);
}

// Placing the flip button hides the material side where the tool touches
// the part; placing the preview item shows the preview block.
void DPMItp::GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count)
{
    Velkor::CamBuilder::DPMItpBuilder* builder = GetStreamlineBuilder();
    if (code == FlipMaterialItem && builder && builder->IsContactPositioning())
        SetGroupVisibility(MaterialSideGroup, false);
    if (code == PreviewItem && m_camPreviewBlock)
        m_camPreviewBlock->set_visibility(true);
    // AnswerLayer fills the output for items of this class; when it answers false, the code
    // belongs to the base class and Param fills the output instead.
    if (!AnswerLayer(StreamlineComponents(code), components, count))
        Param::GetComponents(code, itemIndex, components, count);
}

// ---- events -----------------------------------------------------------------------------

void DPMItp::PreviewGrid()
{
    // Does nothing unless the preview block exists and its dynamic value is on, so callers need
    // not test this first. The display is refreshed before the grid is previewed, not after, so
    // that the refresh cannot wipe the new drawing.
    Velkor::CamBuilder::DPMItpBuilder* builder = GetStreamlineBuilder();
    if (!builder || !m_camPreviewBlock || !m_camPreviewBlock->AskDynamicValue())
        return;
    DSS_REFRSH_refresh_display();
    builder->PreviewGrid();
}

// True means that a message was shown and the caller has to stop; false means that it can go on
// with the curves. The flag only chooses the layout: problem and remedy as two dialog lines, or
// joined into one string with a line break.
bool DPMItp::ReportAutomaticSelection(int status, bool asLines)
{
    const AutomaticSelectionProblem* problem = AutomaticSelectionProblemOf(status);
    if (!problem)
        return false;
    const char buttons[2] = {1, 0};
    if (asLines) {
        const char* lines[] = {nat110(problem->what), nat110(problem->remedy)};
        mtErrorDialog(nat110("Automatic Selection"), lines, 2, 1, buttons);
    } else {
        // The joined text is kept in a local string because its character pointer is still in use
        // while the dialog is open.
        const std::string text = std::string(problem->what) + " \n" + problem->remedy;
        const char* lines[] = {nat110(text.c_str())};
        mtErrorDialog(nat110("Automatic Selection"), lines, 1, 1, buttons);
    }
    return true;
}

// The status is tested before anything is removed, so a failed search shows its message and leaves
// the present curves in both lists. On success both lists are emptied first and then refilled from
// the builder's automatic results.
Velkor::OM::UpdateResult DPMItp::PassAutoFlowCross()
{
    Velkor::CamBuilder::DPMItpBuilder* builder = GetStreamlineBuilder();
    if (!builder || ReportAutomaticSelection(builder->GetAutoSelectionStatus(), false))
        return Velkor::OM::UpdateNotHandled;
    builder->SetUpdated(true);
    for (Velkor::UI::Comp::SectionList* list : {m_flowCurves, m_crossCurves}) {
        if (!list)
            continue;
        if (Velkor::UICOMP_list* table = list->GetTable()) {
            // The index is looked up again for each section, since every deletion can move the
            // remaining rows; indexes collected beforehand would point to the wrong ones.
            for (Velkor::UICOMP_section* section : list->AskSections())
                table->delete_index(table->find_index(section));
            table->reset_list();
        }
        ApplyFilledSettings(list);
    }
    // Pairs each list with the builder method that returns its curves and with its name prefix, so
    // that one loop fills both. The flow and cross entries must not be mixed, or curves would land
    // in the wrong list.
    const struct {
        Velkor::UI::Comp::SectionList* list;
        int (Velkor::CamBuilder::DPMItpBuilder::*found)(const Velkor::OM::tag_t**);
        const char* prefix;
    } lists[] = {{m_flowCurves, &Velkor::CamBuilder::DPMItpBuilder::GetAutoFlowList, "##02Flow "},
                 {m_crossCurves, &Velkor::CamBuilder::DPMItpBuilder::GetAutoCrossList, "##04Cross "}};
    for (const auto& curves : lists) {
        const Velkor::OM::tag_t* tags = nullptr;
        const int count = (builder->*curves.found)(&tags);
        // A missing list or a null tag array skips the loop for that kind of curve, and the other
        // kind is still filled.
        for (int i = 0; curves.list && tags && i < count; ++i) {
            auto* section = static_cast<Velkor::UICOMP_section*>(OM_create_object(Velkor::UICOMP_sectionClassId));
            // The setting is given before init binds the section to its curve object. Direction
            // and on-screen handles come last, after the section has joined its list.
            section->SetSetting(NewCurveSectionSetting);
            section->init(dynamic_cast<Velkor::OM::MethodicObject*>(TAG_ask_pointer_of_tag(tags[i])));
            section->post_init();
            char name[20];
            // Sections are numbered from 1, so the curve at index 0 ends in "1". The buffer takes
            // 19 characters and the terminating zero; snprintf cuts a longer name instead of
            // writing past the end.
            std::snprintf(name, sizeof name, "%s %d", nat110(curves.prefix), i + 1);
            section->set_title(name);
            section->set_label(name);
            curves.list->AddSection(section);
            section->SetShowDirection(true);
            section->CreateOnScreenHandles();
        }
    }
    return Velkor::OM::UpdateHandled;
}

// A pick the user leaves keeps the cut direction the builder held.
void DPMItp::PickCutDirection(Velkor::CamBuilder::DPMItpBuilder* builder)
{
    builder->SetUpdated(true);
    // The direction has to be read before the next call overwrites it with (1, 3) for the
    // candidate query. It is put back at the end in every case but an accepted pick, including
    // when there are no candidates.
    int held[2];
    builder->GetCutDirection(held);
    builder->SetCutDirection(1, 3);
    const ITP_cut_dir_s* candidates = nullptr;
    if (builder->AskCutDirectionCandidates(&candidates) > 0) {
        DSS_REFRSH_refresh_display();
        int count = 2;
        int surface = 0;
        int direction = 0;
        int status = 0;
        UI_CAM_display_select_cut_dir(candidates, &count, nullptr, &surface, &direction, &status);
        // Status 3 is the one answer that takes the pick; the early return keeps the restoring
        // call below from undoing it.
        if (status == 3) {
            builder->SetCutDirection(surface, direction);
            return;
        }
    }
    builder->SetCutDirection(held[0], held[1]);
}

// 1 - side switches between 0 and 1. The sides stored in an existing grid are swapped as well, so
// that the grid agrees with the builder's new value; with no grid, or an empty one, just the
// builder changes.
void DPMItp::FlipMaterial(Velkor::CamBuilder::DPMItpBuilder* builder)
{
    builder->SetMaterialSide(1 - builder->GetMaterialSide());
    ITP_sgrid_s* grid = builder->GetSurfaceGrid();
    if (grid && grid->count >= 1) {
        FlipSurfaceSides(grid);
        // Drawn here only while the dynamic preview is off. When it is on, update goes on to
        // PreviewGrid, whose refresh would follow this drawing.
        if (!m_camPreviewBlock || !m_camPreviewBlock->AskDynamicValue())
            ShowMaterialSide(grid);
    }
    builder->SetUpdated(true);
}

// Handles each widget's event in its own step, so one call can serve several. The answer is
// "handled" once a step has acted, but the grid preview at the end runs in either case. The
// builder is told that it needs a new grid before any step, so this holds even for events that no
// step here handles, such as a new tool position.
Velkor::OM::UpdateResult DPMItp::update()
{
    Velkor::CamBuilder::DPMItpBuilder* builder = GetStreamlineBuilder();
    if (!builder)
        return Velkor::OM::UpdateNotHandled;
    Velkor::OM::UpdateResult answer = Velkor::OM::UpdateNotHandled;
    builder->SetNeedNewSgrid(true);
    // Just the change to Automatic does work. Choosing Specify keeps the curves already in the
    // lists, as a base for editing by hand.
    if (m_selectFlowCrossMethod && m_selectFlowCrossMethod->ask_event() &&
        m_selectFlowCrossMethod->ask_value() == AutomaticSelection) {
        builder->SetNeedNewSgrid(true);
        answer = PassAutoFlowCross();
    }
    if ((m_flowCurves && m_flowCurves->ask_event()) || (m_crossCurves && m_crossCurves->ask_event())) {
        builder->SetUpdated(true);
        // Curves edited by hand are no longer the automatic result, so the method follows the
        // edit. DisplayPreview then also skips its test of the automatic selection.
        if (m_selectFlowCrossMethod)
            m_selectFlowCrossMethod->set_value(SpecifySelection);
        builder->SetNeedNewSgrid(true);
        answer = Velkor::OM::UpdateHandled;
    }
    if (m_cutDirection && m_cutDirection->ask_event()) {
        PickCutDirection(builder);
        answer = Velkor::OM::UpdateHandled;
    }
    if (m_flipMSide && m_flipMSide->ask_event()) {
        FlipMaterial(builder);
        answer = Velkor::OM::UpdateHandled;
    }
    // The builder takes the four percentages together, so the first field with an event sends all
    // of them and ends the loop. With 0, 90, 0 and 100 in the fields, an event on the second sends
    // {0, 90, 0, 100}. A missing field counts as 0.
    for (Velkor::UICOMP_double* percentage : m_extendTrim) {
        if (!percentage || !percentage->ask_event())
            continue;
        double values[4] = {};
        for (int i = 0; i < 4; ++i)
            values[i] = m_extendTrim[i] ? m_extendTrim[i]->ask_value() : 0.0;
        builder->SetPercentages(values);
        answer = Velkor::OM::UpdateHandled;
        break;
    }
    PreviewGrid();
    return answer;
}

// ---- preview ----------------------------------------------------------------------------

// The first preview after opening rebuilds and previews the grid only.
void DPMItp::DisplayPreview()
{
    Velkor::CamBuilder::DPMItpBuilder* builder = GetStreamlineBuilder();
    if (!builder)
        return;
    // The flag is cleared before returning, so the next call goes on to the full preview. Only the
    // value 1 previews the grid; another non-zero value just clears the flag.
    if (const int fromInit = builder->GetFromInit(); fromInit != 0) {
        if (fromInit == 1) {
            builder->SetNeedNewSgrid(true);
            PreviewGrid();
        }
        builder->SetFromInit(false);
        return;
    }
    if (!m_camPreviewBlock || !m_camPreviewBlock->AskShowResultSensitivity())
        return;
    // The full preview needs a tool on the drive method. Without a drive-method object or a tool
    // the user gets an error message and nothing is drawn.
    Velkor::DPM* driveMethod = DriveMethodObject(m_paramObject);
    if (!driveMethod || !DPM_ask_tool(driveMethod)) {
        const char* lines[] = {nat110("No tool has been selected")};
        const char buttons[2] = {1, 0};
        mtErrorDialog(nat110("Operation Parameter Error"), lines, 1, 1, buttons);
        return;
    }
    // The automatic status matters only while that method is chosen. With curves specified by
    // hand, an earlier failed search must not block the preview.
    if (builder->GetSelectionMethod() == AutomaticSelection &&
        ReportAutomaticSelection(builder->GetAutoSelectionStatus(), true))
        return;
    DSS_REFRSH_refresh_display();
    builder->DisplayDrivePreview();
}

void DPMItp::DeletePreview() { DSS_REFRSH_refresh_display(); }

// ---- focus and selection ---------------------------------------------------------------

bool DPMItp::filter(Velkor::UICOMP* field, Velkor::OM::tag_t* candidate)
{
    // Looks for the first section that has the focus and is not empty, and gives it the focused
    // setting. Finding it in the flow list ends the search before the cross list is reached.
    bool taken = false;
    for (Velkor::UI::Comp::SectionList* list : {m_flowCurves, m_crossCurves}) {
        for (Velkor::UICOMP_section* section : list ? list->AskSections() : std::vector<Velkor::UICOMP_section*>{})
            if (section->ask_focus() && !section->IsEmpty()) {
                taken = true;
                section->SetSetting(FocusedSectionSetting);
                break;
            }
        if (taken)
            break;
    }
    // Called before the two answers are combined; inside the || it would be skipped whenever a
    // section was found, and the base class would miss the candidate.
    const bool host = Param::filter(field, candidate);
    return taken || host;
}

// Searches each list from its end, so the focus goes to the last section that holds something.
// With flow sections filled, filled, empty, the second one is chosen; the cross list is used only
// if no flow section is filled. Null means that all are empty.
Velkor::UICOMP* DPMItp::ask_default_focus()
{
    for (Velkor::UI::Comp::SectionList* list : {m_flowCurves, m_crossCurves}) {
        if (!list)
            continue;
        std::vector<Velkor::UICOMP_section*> sections = list->AskSections();
        for (auto it = sections.rbegin(); it != sections.rend(); ++it)
            if (!(*it)->IsEmpty()) {
                (*it)->SetSetting(FocusedSectionSetting);
                return *it;
            }
    }
    return nullptr;
}

// On a gain, the cue takes the flow list's status text, and rows of other lists change nothing. On
// a loss, the row's state is first taken into its list, and then the section that now has the
// keyboard focus, if there is one, is prepared.
void DPMItp::implement_focus_notify(Velkor::OM::Object* child, bool gained)
{
    if (gained) {
        if (m_flowCurves && m_flowCurves->HoldsRow(child)) {
            // The status string may be null, and the cue is then set to empty text.
            const char* status = OM_ask_string(m_flowCurves, Velkor::UICOMP::statusAttId);
            set_cue(status ? status : "");
        }
        return;
    }
    for (Velkor::UI::Comp::SectionList* list : {m_flowCurves, m_crossCurves})
        if (list && list->HoldsRow(child))
            list->TakeSectionState(child);
    auto* focused =
        ObjectAs<Velkor::UICOMP_section>(Velkor::UIFW::FindInKeyboardFocus(this), Velkor::UICOMP_sectionClassId);
    if (!focused)
        return;
    // Old flags are cleared before the setting is applied; the other way round, the clearing could
    // undo it.
    focused->ClearFocusFlags();
    focused->SetSetting(FocusedSectionSetting);
    // The list's current section is passed on only when it is above 0, and only by the list that
    // holds the focused row.
    for (Velkor::UI::Comp::SectionList* list : {m_flowCurves, m_crossCurves})
        if (list && list->HoldsRow(focused) && list->AskCurrentSection() > 0)
            focused->SetCurrentValue(list->AskCurrentSection());
}

// The builder's edit is left as it was.
void DPMItp::on_cancel()
{
    if (Velkor::CamBuilder::DPMItpBuilder* builder = GetStreamlineBuilder())
        builder->GetEdit()->Revert();
    Param::on_cancel();
}

void DPMItp::set_data_from_customer_default()
{
    for (Velkor::UI::Comp::SectionList* list : {m_flowCurves, m_crossCurves})
        if (list)
            list->SetSetting(CustomerCurveListSetting);
}

// ---- the drive grid ----------------------------------------------------------------------

void FlipSurfaceSides(ITP_sgrid_s* grid)
{
    if (!grid)
        return;
    // The smaller of the stated count and the real vector size, so a count that is too high cannot
    // lead past the end of the surfaces.
    const int count = std::min(grid->count, static_cast<int>(grid->surfaces.size()));
    for (int i = 0; i < count; ++i) {
        int& side = grid->surfaces[static_cast<std::size_t>(i)].side;
        // Indexed by the side itself: 1 gives 2, 2 gives 1, 3 gives 4 and 4 gives 3. Values
        // outside 1 to 4 are left alone, and flipping twice brings back the original sides.
        static constexpr int Flipped[] = {0, 2, 1, 4, 3};
        if (side >= 1 && side <= 4)
            side = Flipped[side];
    }
}

void ShowMaterialSide(ITP_sgrid_s* grid)
{
    if (!grid)
        return;
    const double middle[2] = {0.5 * (grid->upper[0] - grid->lower[0]), 0.5 * (grid->upper[1] - grid->lower[1])};
    int row = 0;
    int column = 0;
    SGRID_map_grid_to_row(grid, middle, &row, &column);
    // Draws for the first surface in the row and column found above and then returns. If no
    // surface lies in that cell, the display is not even refreshed.
    for (const ITP_grid_surface_s& surface : grid->surfaces) {
        if (surface.row != row || surface.column != column)
            continue;
        double uv[2];
        // The position is in grid parameters, while the evaluation needs the surface's own, so it
        // is converted first.
        SGRID_map_grid_param_to_surface(grid, &surface, middle, uv);
        double point[3];
        double normal[3];
        CAMGEOM_eval_surface(surface.surface, uv, point, normal);
        // Sides 2 and 4 use the reversed normal: (0, 0, 1) becomes (0, 0, -1). As FlipSurfaceSides
        // swaps 1 with 2 and 3 with 4, each flip turns the drawn direction around.
        if (surface.side == 2 || surface.side == 4)
            for (double& component : normal)
                component = -component;
        DSS_REFRSH_refresh_display();
        b601(point, normal);
        cg009();
        return;
    }
}

} // namespace Velkor::CamUI
