/*
 * Offers four operation actions as buttons and runs the one pressed. set_default_configuration
 * labels them from a table and sets their visibility; update finds the button with an event, calls
 * its Run method and keeps in m_rebuildDialog whether the result was an acceptance. Verify,
 * Customize and Analysis first go through Prepare, which commits the builder, so that they act on
 * what it currently holds; Edit Display opens without a commit.
 */
#include "operations/CamUI_PathOptions.hxx"

#include "artisan/AnalyzeTool.hxx"
#include "artisan/OperationBuilder.hxx"
#include "forma/Commands.hxx"
#include "forma/DialogItem.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_DialogCodes.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "framework/CamUI_IsOneOf.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "framework/CamUI_NestedDialog.hxx"
#include "framework/CamUI_ValidationSkipped.hxx"
#include "machina/Operation.hxx"
#include "machina/ParamValues.hxx"
#include "navis/DataObject.hxx"
#include "navis/OperationUi.hxx"
#include "navis/Wizard.hxx"

namespace Velkor::CamUI {

namespace {

// The result that makes update ask for a rebuild of the operation dialog.
constexpr int Accepted = -2;
// The host framework's nested-dialog preparation value for a dialog opened by class name.

Velkor::CamBuilder::OperationBuilder* AsOperationBuilder(Velkor::OM::Object* object)
{
    // The class is tested first because the static cast itself checks nothing.
    return IsA(object, Velkor::CamBuilder::OperationBuilderClassId)
               ? static_cast<Velkor::CamBuilder::OperationBuilder*>(object)
               : nullptr;
}

struct OptionButton {
    const char* label;
    const char* icon;
};

// Matched by position with the array from Buttons(), so a change of order or number has to be made
// in both.
constexpr OptionButton Settings[] = {
    {"Verify Predrill Points", "pointset"},
    {"Edit Display", "path_editdisplay"},
    {"Customize Dialog", "styler_dialog"},
    {"Analysis Tools", "analyze_area"},
};

bool HasPredrillType(int type) { return IsOneOf(type, {110, 260, 265}); }

} // namespace

void PathOptions::implement_init(Velkor::OM::MethodicObject* data)
{
    Velkor::CamBuilder::OperationBuilder* builder = AsOperationBuilder(data);
    if (builder) {
        // The builder was handed in from outside, so destroying the panel does not delete it.
        set_delete_builder_on_destroy(false);
        SetBuilder(builder);
    }
    create_tree(data, data != nullptr);
}

Velkor::CamBuilder::OperationBuilder* PathOptions::GetOperationBuilder() const { return AsOperationBuilder(GetBuilder()); }

std::array<Velkor::UICOMP_button*, 4> PathOptions::Buttons() const
{
    return {m_verifyPredrillPoints, m_operPathParamEditDisplay, m_customizeDialog, m_analysisTools};
}

void PathOptions::set_default_configuration()
{
    set_cue("Specify other operation parameters");
    set_title("Other Parameters");
    std::array<Velkor::UICOMP_button*, 4> buttons = Buttons();
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        if (!buttons[i])
            continue;
        buttons[i]->set_label(Settings[i].label);
        buttons[i]->set_icon(Settings[i].icon);
    }
    UpdateVisibility();
    // Edit Display starts hidden and waits for a call of SetEditDisplayVisibility with true.
    SetEditDisplayVisibility(false);
    set_m_rebuildDialog(false);
}

void PathOptions::UpdateVisibility()
{
    Velkor::CamBuilder::OperationBuilder* builder = GetOperationBuilder();
    Velkor::PARAM* operation = builder ? builder->GetParamObject() : nullptr;
    // The short circuit keeps OPR_ask_type from being asked about a null operation when there is
    // no builder.
    if (m_verifyPredrillPoints)
        m_verifyPredrillPoints->set_visibility(builder && builder->GetPredrillPointsFlag() &&
                                               HasPredrillType(OPR_ask_type(operation)));
    if (m_customizeDialog)
        m_customizeDialog->set_visibility(!CAM_shops_is_active());
    if (m_analysisTools)
        m_analysisTools->set_visibility(Velkor::CamBuilder::AnalyzeToolBuilder::IsAnaylzeDataAvailable(operation));
}

void PathOptions::SetEditDisplayVisibility(bool visible)
{
    if (m_operPathParamEditDisplay)
        m_operPathParamEditDisplay->set_visibility(visible);
}

Velkor::OM::UpdateResult PathOptions::update()
{
    bool handled = false;
    // Edit Display does not count: its dialog stores into the display builder only.
    int counted = Cancelled;
    if (m_verifyPredrillPoints && m_verifyPredrillPoints->ask_event()) {
        counted = RunVerifyPredrillPoints();
        handled = true;
    }
    if (m_operPathParamEditDisplay && m_operPathParamEditDisplay->ask_event()) {
        RunEditDisplay();
        handled = true;
    }
    if (m_customizeDialog && m_customizeDialog->ask_event()) {
        counted = RunCustomizeDialog();
        handled = true;
    }
    if (m_analysisTools && m_analysisTools->ask_event()) {
        counted = RunAnalysisTools();
        handled = true;
    }
    // Set on every update, so the flag describes the latest one alone: an accepted action gives -2
    // and true, while an update without events leaves Cancelled and gives false. If several
    // counted buttons report an event, the last result decides.
    set_m_rebuildDialog(counted == Accepted);
    return handled ? Velkor::OM::UpdateHandled : Velkor::UICOMP::update();
}

bool PathOptions::Prepare()
{
    // Filled by the commit but not read here; the answer alone decides.
    int committed = 0;
    return AcceptedOrReported(this, CommitWithoutValidation(GetOperationBuilder(), &committed));
}

int PathOptions::RunAnalysisTools()
{
    Velkor::CamBuilder::OperationBuilder* builder = GetOperationBuilder();
    if (!builder)
        return Cancelled;
    Velkor::CamBuilder::AnalyzeToolBuilder* analysis = builder->GetAnalyzeToolBuilder();
    Velkor::PARAM* operation = builder->GetParamObject();
    int state = 0;
    // CheckState is asked of an analysis builder that already exists; one made here keeps state 0
    // and passes. For other operation classes nothing is created, and an existing builder is used
    // without the check.
    if (operation && operation->IsOfClass(Velkor::PMOPClassId) && !operation->IsOfClass(Velkor::PMOP_fbClassId)) {
        if (analysis) {
            state = analysis->CheckState();
        } else {
            // Without display options nothing is created, analysis stays null and the test below
            // answers Cancelled.
            if (Velkor::CamBuilder::DisplayOptionBuilder* display = builder->GetDisplayOptionBuilder())
                analysis = Velkor::CamBuilder::AnalyzeToolBuilderFactory::Create(display);
            builder->SetAnalyzeToolBuilder(analysis);
        }
    }
    // Prepare stands last so that the commit happens only when there is an analysis builder in
    // state 0 to open.
    if (!analysis || state != 0 || !Prepare())
        return Cancelled;
    analysis->PrepareEdit();
    const int result = EditNamedDialog(this, "Velkor::CamUI::AnalyzeTool", analysis);
    // A dialog the host could not open was not accepted either.
    return DialogShown(result) ? result : Cancelled;
}

int PathOptions::RunCustomizeDialog()
{
    Velkor::CamBuilder::OperationBuilder* builder = GetOperationBuilder();
    if (!Prepare())
        return Cancelled;
    // The legacy call takes a UI object rather than a builder, so one is made for the operation
    // after the commit.
    UI_PARAM_s* ui = UI_CAM_create_ui_obj(builder ? builder->GetParamObject() : nullptr, nullptr);
    return UI_OPER_select_custom_items(ui);
}

int PathOptions::RunVerifyPredrillPoints()
{
    if (!Prepare())
        return Cancelled;
    return UI_OPER_verify_predrill_points();
}

int PathOptions::RunEditDisplay()
{
    Velkor::CamBuilder::OperationBuilder* builder = GetOperationBuilder();
    Velkor::JAX_BUILDER* display = builder ? builder->GetDisplayOptionBuilder() : nullptr;
    return CreateNamedDialog(this, "Velkor::CamUI::OperationDisplayOptions", display);
}

// One item per button, so that the panel can stand in any group.
int PathOptions::ask_num_dialog_items()
{
    // Counts by the same test that ask_dialog_items fills by, so the two must change together: the
    // array passed there needs this many entries.
    int present = 0;
    for (Velkor::UICOMP_button* button : Buttons())
        present += button ? 1 : 0;
    return present;
}

void PathOptions::ask_dialog_items(MT_item_s* items)
{
    if (!items)
        return;
    // Advances only for buttons that exist, leaving no gaps: with the second of four missing, the
    // others fill items 0, 1 and 2.
    int next = 0;
    for (Velkor::UICOMP_button* button : Buttons())
        if (button)
            FillSingleChildItem(&items[next++], button);
}

} // namespace Velkor::CamUI
