/*
 * Tests how the drive geometry row and the projection vector panel follow the operation's drive
 * method and its processor. A test sets the drive method with driveWith(), prepares the projection
 * builder, opens item 7, item 8 or both, and then presses buttons or changes the projection type.
 * A type change goes from the choice to the projection builder, and may then open the line dialog,
 * run the user exit or update the operation's vector. Pressing the select icon commits the
 * operation builder, runs a host dialog and reloads the builder after OK. Host calls are recorded
 * by standin, and the script functions set the next answer or failure in advance.
 */
#include "drive/SurfaceContourFixture.hxx"

#include <optional>
#include <tuple>
#include <string>
#include <vector>

#include "Probes.hxx"
#include "artisan/DriveGeometryBuilders.hxx"
#include "blocks/Selectors.hxx"
#include "contora/DriveProcessor.hxx"
#include "kernos/Error.hxx"
#include "pathcalc/InterpolationDisplay.hxx"
#include "drive/CamUI_DriveGeometryCi.hxx"
#include "drive/CamUI_ProjVecCi.hxx"
#include "drive/CamUI_ProjectVectorLine.hxx"
#include "frameset/Session.hxx"
#include "geometry/CamUI_GeometryItems.hxx"
#include "kernos/Control.hxx"
#include "scribe/Journal.hxx"

namespace Velkor::CamUI {

// The drive geometry row (item 7) and the projection vector (item 8) of the
// surface-contour dialog, on the operation's processor as the host keeps it.
class DriveGeometryTest : public SurfaceContourTest {
protected:
    // The operation drives with `code`, through a processor of the host unless told otherwise.
    Velkor::DPM* driveWith(int code, bool withProcessor = true)
    {
        // Builder and operation are given the same code, as the panels draw on both. With
        // withProcessor false the operation is left without a processor, a state the panels have
        // to cope with.
        m_contour->SetDriveMethodType(code);
        return contora::set_drive_method(m_param, code, withProcessor);
    }
    Velkor::CamBuilder::ProjVecCiBuilder* projection() const { return m_contour->GetProjVecBuilder(); }
    ProjVecCi* vectorPanel() const { return dialog()->GetProjectionVector(); }
    // Fetched through the dialog each time, because a pick rebuilds the dialog and a row kept from
    // before could be stale.
    DriveGeometryCi* geometryRow() const { return dialog()->GetDriveGeometry(); }

    // The projection types a user can choose.
    std::vector<int> offered() const
    {
        // Asks the choice about each type from 0 up to TypeCount, so the result is in rising order
        // and can be compared directly with a table.
        std::vector<int> types;
        for (int type = 0; type < ProjVecCi::TypeCount; ++type)
            if (vectorPanel()->GetTypeComp()->offers(type))
                types.push_back(type);
        return types;
    }

    // The user presses the row's select-or-edit icon.
    void selectDriveGeometry() { click(geometryRow()->GetGeometryRow()->GetGeomSelectButton()); }
};

TEST_F(DriveGeometryTest, TheDriveMethodDecidesWhichProjectionTypesAreOffered)
{
    const struct {
        int driveMethod;
        // No value means that the processor has no tool axis data. For method 30 the value
        // matters: 12 offers type 8, and 5 does not.
        std::optional<int> toolAxisData;
        bool fixedToolAxis;
        // Overrides the filtering by drive method. Method 40 offers types 0 to 5, but all ten, 0
        // to 9, when this is set.
        bool keepAll;
        std::vector<int> offered;
    } cases[] = {
        {30, 12, true, false, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
        {30, 5, true, false, {0, 1, 2, 3, 4, 5, 6, 7}},
        {35, std::nullopt, true, false, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
        {40, std::nullopt, true, false, {0, 1, 2, 3, 4, 5}},
        {70, std::nullopt, true, false, {0, 1}},
        {70, std::nullopt, false, false, {0}},
        {90, std::nullopt, true, false, {0, 1, 2, 3, 4, 5, 9}},
        {40, std::nullopt, true, true, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
    };
    for (const auto& c : cases) {
        Velkor::DPM* processor = driveWith(c.driveMethod);
        pathcalc::set_tool_axis_data(processor, c.toolAxisData);
        contora::set_fixed_tool_axis(m_param, c.fixedToolAxis);
        projection()->SetKeepAllTypes(c.keepAll);
        // Type 0 is in every offered list of the table, so the current type never has to give way
        // while the choices are being compared.
        projection()->SetType(0);
        open({8});
        EXPECT_EQ(offered(), c.offered) << c.driveMethod << " keep all " << c.keepAll;
        // The panel stays visible even for method 70 without a fixed tool axis, where a single
        // type is left to choose.
        EXPECT_TRUE(vectorPanel()->is_visible()) << c.driveMethod;
    }
}

TEST_F(DriveGeometryTest, ATypeNoLongerOfferedFallsBackToToolAxisWhereTheBuilderAllows)
{
    const struct {
        int type;
        // A type can fall back because of this code as well as the drive method: AwayFromPoint is
        // kept with 0 but replaced with 4.
        int axisCode;
        // Permission for the panel to replace the type. Without it an unoffered SwarfRuling stays
        // in the builder and no warning appears.
        bool autoChange;
        int held;
        bool told;
    } cases[] = {
        {ProjVecCi::SwarfRuling, 0, true, ProjVecCi::ToolAxis, true},
        {ProjVecCi::SwarfRuling, 0, false, ProjVecCi::SwarfRuling, false},
        {ProjVecCi::AwayFromPoint, 0, true, ProjVecCi::AwayFromPoint, false},
        {ProjVecCi::AwayFromPoint, 4, true, ProjVecCi::ToolAxis, true},
        {ProjVecCi::AwayFromPoint, 10, false, ProjVecCi::AwayFromPoint, false},
    };
    // Type, axis code and permission are all set before open(), because the fallback is made while
    // the dialog opens.
    for (const auto& c : cases) {
        driveWith(40);
        projection()->SetType(c.type);
        projection()->SetAxisCode(c.axisCode);
        projection()->SetAllowAutoChange(c.autoChange);
        const std::size_t warnings = standin::count("UIFW::ShowWarning");
        open({8});
        EXPECT_EQ(projection()->GetType(), c.held) << c.type << " axis " << c.axisCode;
        // The visible choice must agree with the builder after the fallback, or the user would see
        // a type the operation does not have.
        EXPECT_EQ(vectorPanel()->GetTypeComp()->ask_value(), c.held) << c.type;
        EXPECT_EQ(standin::count("UIFW::ShowWarning"), warnings + (c.told ? 1u : 0u)) << c.type;
        if (c.told) {
            EXPECT_EQ(standin::calls("UIFW::ShowWarning").back().args,
                      "\"The Project Vector type is changed to Tool Axis.\"");
        }
    }
}

TEST_F(DriveGeometryTest, LeavingSurfaceAreaWhileSwarfRulingIsChosenTakesToolAxis)
{
    // Method 30 with tool axis data 12 makes SwarfRuling a valid start, so opening the dialog
    // leaves it alone.
    pathcalc::set_tool_axis_data(driveWith(30), 12);
    projection()->SetType(ProjVecCi::SwarfRuling);
    open({8});
    ASSERT_EQ(projection()->GetType(), ProjVecCi::SwarfRuling);
    driveWith(40);
    // Changing the drive method under an open dialog does not touch the panel by itself; the
    // update filters the types again and triggers the fallback.
    dialog()->UpdateDialog();
    EXPECT_EQ(projection()->GetType(), ProjVecCi::ToolAxis);
    EXPECT_FALSE(vectorPanel()->GetTypeComp()->offers(ProjVecCi::SwarfRuling));
    // One journalled call and one warning: the change is stored once and told once, even though
    // the whole dialog was refreshed.
    EXPECT_EQ(standin::count("JAM:CAM.ProjVecCiBuilder 1"), 1u);
    EXPECT_EQ(standin::count("UIFW::ShowWarning"), 1u);
}

TEST_F(DriveGeometryTest, EachTypeShowsItsFieldsAndTheFocusFollowsTheChoice)
{
    driveWith(90);
    open({8});
    // The table is built after open(), since it holds pointers to components of the open panel. A
    // null focus means that the choice must leave the focus where it is.
    const struct {
        const char* choice;
        bool point, vector, edit;
        Velkor::UICOMP* focus;
    } cases[] = {
        {"Specify Vector", false, true, true, vectorPanel()->GetVectorComp()},
        {"Away from Point", true, false, true, vectorPanel()->GetPointComp()},
        {"Toward Point", true, false, true, vectorPanel()->GetPointComp()},
        {"Tool Axis", false, false, false, nullptr},
        {"User Defined", false, false, true, nullptr},
    };
    for (const auto& c : cases) {
        // Counted just before the choice, so a type without a field can be shown to have moved no
        // focus, whatever earlier cases did.
        const std::size_t focusMoves = standin::count("UIFW::SetFocus");
        user_sets(vectorPanel()->GetTypeComp(), c.choice);
        EXPECT_EQ(vectorPanel()->GetPointComp()->is_visible(), c.point) << c.choice;
        EXPECT_EQ(vectorPanel()->GetVectorComp()->is_visible(), c.vector) << c.choice;
        // The edit button goes by whether the type has something to edit. User Defined shows
        // neither point nor vector but can still be edited, while Tool Axis cannot.
        EXPECT_EQ(vectorPanel()->GetEditButton()->is_sensitive(), c.edit) << c.choice;
        EXPECT_EQ(projection()->GetType(), vectorPanel()->GetTypeComp()->ask_value()) << c.choice;
        if (c.focus) {
            EXPECT_EQ(standin::calls("UIFW::SetFocus").back().args, standin::describe(c.focus)) << c.choice;
        } else {
            EXPECT_EQ(standin::count("UIFW::SetFocus"), focusMoves) << c.choice;
        }
    }
    EXPECT_EQ(vectorPanel()->GetPointComp()->bound_property(), "point");
    EXPECT_EQ(vectorPanel()->GetVectorComp()->bound_property(), "vector");
}

// Refused or raised, the type write leaves the builder's type: the choice
// shows it again; a refusal is reported once, a raised error goes on.
TEST_F(DriveGeometryTest, ATypeTheHostRefusesOrRaisesOnShowsTheBuildersType)
{
    for (const scribe::Refusal how : {scribe::Refusal::Answer, scribe::Refusal::Raise}) {
        SCOPED_TRACE(how == scribe::Refusal::Raise ? "raised" : "refused");
        driveWith(90);
        projection()->SetType(ProjVecCi::ToolAxis);
        open({8});
        const std::size_t reports = standin::count("UIFW::error");
        // Set up after open(), so that the refusal meets the user's type change and not a call
        // made while opening.
        scribe::refuse("CAM.ProjVecCiBuilder", 1, 77, 1, how);
        std::string problem;
        // Setting the value and delivering the event are separate steps here, so that an exception
        // can be pinned to the delivery.
        ASSERT_TRUE(frameset::user_sets(vectorPanel()->GetTypeComp(), "Specify Vector", problem)) << problem;
        if (how == scribe::Refusal::Raise)
            EXPECT_THROW(m_session->deliver(vectorPanel()->GetTypeComp()), Velkor::Error::Exception);
        else
            m_session->deliver(vectorPanel()->GetTypeComp());
        EXPECT_EQ(projection()->GetType(), ProjVecCi::ToolAxis);
        EXPECT_EQ(vectorPanel()->GetTypeComp()->ask_value(), ProjVecCi::ToolAxis);
        // A refusal adds one report. A raised error adds none here, because the exception itself
        // carries it on to the caller.
        EXPECT_EQ(standin::count("UIFW::error"), reports + (how == scribe::Refusal::Answer ? 1 : 0));
        // Ends this session so that the second pass starts with a dialog of its own.
        m_session.reset();
    }
}

TEST_F(DriveGeometryTest, WithoutAProcessorNoFieldIsShownAndNothingRuns)
{
    driveWith(30, false);
    open({8});
    // A line type would normally open its own dialog; without a processor no command is created,
    // but the builder still takes the type.
    user_sets(vectorPanel()->GetTypeComp(), "Away from Line");
    EXPECT_FALSE(vectorPanel()->GetEditButton()->is_sensitive());
    EXPECT_FALSE(vectorPanel()->GetPointComp()->is_visible());
    EXPECT_EQ(standin::count("UIFW_create_command"), 0u);
    EXPECT_EQ(projection()->GetType(), ProjVecCi::AwayFromLine) << "the choice is still stored";
}

TEST_F(DriveGeometryTest, ALineTypeOpensTheLineDialogTitledByItsDirection)
{
    driveWith(30);
    open({8});
    std::string title;
    // Registered before the type is chosen, since the line dialog opens and finishes within that
    // choice. The title is copied out because it is checked after the dialog has closed.
    frameset::drive_next_dialog([&](frameset::Session& line) {
        auto* dialog = static_cast<ProjectVectorLine*>(line.dialog());
        title = dialog->ask_title();
        EXPECT_EQ(dialog->GetCompBuilder(), projection());
        EXPECT_EQ(dialog->GetGroup()->ask_label(), std::string("Project Vector"));
        // The line passes through where its vector starts.
        double origin[3] = {1, 2, 3};
        dialog->GetDirectionComp()->set_origin(origin);
        const double direction[3] = {0, 1, 0};
        // The direction carries tag 77, which is looked for again in the projection builder once
        // the dialog is done.
        dialog->GetDirectionComp()->user_set_direction(direction, 77);
        line.deliver(dialog->GetDirectionComp());
        double point[3];
        dialog->GetPointComp()->ask_point(point);
        // The origin 1, 2, 3 was set on the direction, so a z of 3 shows that the delivery copied
        // it to the line's point.
        EXPECT_EQ(point[2], 3.0);
    });
    user_sets(vectorPanel()->GetTypeComp(), "Away from Line");
    EXPECT_EQ(title, "Away from Line");
    EXPECT_EQ(standin::calls("UIFW_create_command").back().args,
              "\"Velkor::CamUI::ProjectVectorLine\", " + standin::describe(projection()));
    EXPECT_EQ(projection()->GetVector(), 77u) << "the binding moved the vector into the builder";

    // The answer -3 applies to the next line dialog. TowardLine stays in the builder all the same,
    // so the type is stored independently of how that dialog ends.
    standin::script_answer("create command", -3);
    user_sets(vectorPanel()->GetTypeComp(), "Toward Line");
    EXPECT_EQ(standin::count("UIFW_create_command"), 2u);
    EXPECT_EQ(projection()->GetType(), ProjVecCi::TowardLine);
    click(vectorPanel()->GetEditButton());
    EXPECT_EQ(standin::count("UIFW_create_command"), 3u) << "Edit parameters opens it again";
}

TEST_F(DriveGeometryTest, ToolAxisChosenOrLeftUpdatesTheOperationsProjectionVector)
{
    driveWith(30);
    projection()->SetType(ProjVecCi::SpecifyVector);
    open({8});
    // The numbers are running totals. Going from Specify Vector to Away from Point adds nothing,
    // entering Tool Axis makes 1, leaving it makes 2, and Toward Point leaves the total at 2.
    const struct {
        const char* choice;
        std::size_t updates;
    } steps[] = {{"Away from Point", 0}, {"Tool Axis", 1}, {"Specify Vector", 2}, {"Toward Point", 2}};
    for (const auto& step : steps) {
        user_sets(vectorPanel()->GetTypeComp(), step.choice);
        EXPECT_EQ(standin::count("UI_SCOP__update_proj_vec"), step.updates) << step.choice;
    }
}

TEST_F(DriveGeometryTest, AUserDefinedProjectionRunsTheUserExitAndReportsItsFailures)
{
    driveWith(90);
    open({8});
    user_sets(vectorPanel()->GetTypeComp(), "User Defined");
    // Choosing the type runs the exit at once, and with the variable missing the user gets this
    // one dialog.
    const auto undefined = standin::calls("mtErrorDialog");
    ASSERT_EQ(undefined.size(), 1u);
    EXPECT_EQ(undefined[0].args, "\"User Defined Drive Method\", \"The environment variable \n\n"
                                 "VQII_CAM_USER_EXIT_PROJ_VECTOR\n\n is not defined.\", 1, 1");

    kernos::set_env("VQII_CAM_USER_EXIT_PROJ_VECTOR", "exit.so");
    click(vectorPanel()->GetEditButton());
    // The second call comes from the button. The first was made by the choice itself, before the
    // variable was defined.
    EXPECT_EQ(standin::count("DPMUD_user_exit_proj_vec"), 2u);
    EXPECT_EQ(standin::count("mtErrorDialog"), 1u);

    // Any other failure of the user exit reaches the user too.
    contora::script_user_exit_error(1350099);
    click(vectorPanel()->GetEditButton());
    const auto reported = standin::calls("UIFW::error");
    ASSERT_EQ(reported.size(), 1u);
    // Failures other than the missing variable go through the general error report with their
    // code, and the special dialog is not shown again.
    EXPECT_EQ(shown_error(reported[0]), "1350099, null, 0");
    EXPECT_EQ(standin::count("mtErrorDialog"), 1u);
}

TEST_F(DriveGeometryTest, KeptUserDefinedOutsideAUserDefinedDriveMethodStoresTheTypeAndRunsNothing)
{
    driveWith(40);
    // Method 40 does not normally offer User Defined; keeping all types makes it selectable here.
    projection()->SetKeepAllTypes(true);
    open({8});
    user_sets(vectorPanel()->GetTypeComp(), "User Defined");
    EXPECT_EQ(projection()->GetType(), ProjVecCi::UserDefined);
    EXPECT_EQ(standin::count("DPMUD_user_exit_proj_vec"), 0u);
}

TEST_F(DriveGeometryTest, AreaMillingFlowCutAndTheMultiBladeMethodsHideTheProjectionVector)
{
    for (const auto& [code, index, shown] : {std::tuple{100, -1, false}, {40, 10, false}, {150, -1, false},
                                             {40, -1, true}, {30, -1, true}}) {
        driveWith(code);
        // The index can hide the panel where the code alone would not: method 40 shows it with -1
        // and hides it with 10.
        m_contour->SetDriveMethodIndex(index);
        open({8});
        EXPECT_EQ(vectorPanel()->is_visible(), shown) << code << " " << index;
    }
}

TEST_F(DriveGeometryTest, TheRowFollowsTheProcessorAndItsDriveGeometry)
{
    // Select needs a processor, and Display needs drive geometry on it as well. The three cases
    // add these one at a time.
    const struct {
        bool processor;
        bool geometry;
        bool select, display;
    } cases[] = {{false, false, false, false}, {true, false, true, false}, {true, true, true, true}};
    for (const auto& c : cases) {
        Velkor::DPM* processor = driveWith(40, c.processor);
        contora::set_drive_geometry(processor, c.geometry);
        open({7});
        GeometryItems* row = geometryRow()->GetGeometryRow();
        EXPECT_EQ(row->GetGeomSelectButton()->is_sensitive(), c.select) << c.processor << c.geometry;
        EXPECT_EQ(row->GetGeomDisplayButton()->is_sensitive(), c.display) << c.processor << c.geometry;
        EXPECT_EQ(row->GetGeomSelectButton()->ask_icon(), "mill_bnd");
    }
    // The icon depends on the drive method, so it changes from the boundary icon of method 40 to
    // the surface icon here.
    driveWith(30);
    open({7});
    EXPECT_EQ(geometryRow()->GetGeometryRow()->GetGeomSelectButton()->ask_icon(), "surface_general");
}

// The pick commits the builder without validation and leaves validation on
// again; after OK in the host's dialog the builder is reloaded with what that
// dialog stored, and the rebuilt dialog commits it on OK, validated.
TEST_F(DriveGeometryTest, APickedDriveGeometryReloadsTheBuilderAndTheRebuiltDialogCommitsOnOk)
{
    driveWith(30);
    open({7, 8});
    // The operation holds no drive geometry yet, so the press goes to the host's reselect dialog
    // and not to its edit dialog.
    selectDriveGeometry();
    EXPECT_EQ(standin::count("ui_scop__reselect_drive_geom"), 1u);
    EXPECT_EQ(standin::calls("JAM:Builder 1").size(), 1u);
    EXPECT_EQ(m_contour->reloads(), 1);
    EXPECT_EQ(standin::count("UI_SCOP__cutdir_mside_vectors"), 1u);
    EXPECT_FALSE(m_contour->GetSkipValidationOnCommit()) << "validation on commit is back on";
    EXPECT_TRUE(m_data->GetCommitBuilderOnApply());
    EXPECT_EQ(standin::count("UIFW_framework::RebuildDialog"), 1u);
    // The operation now holds drive geometry: the next press edits it.
    EXPECT_TRUE(geometryRow()->GetGeometryRow()->GetGeomDisplayButton()->is_sensitive());
    selectDriveGeometry();
    EXPECT_EQ(standin::count("ui_scop__edit_drive_geom"), 1u);

    // Both counts are taken after the two presses and before OK, so the one validation and one
    // commit that follow belong to OK alone.
    const int validations = m_contour->validations();
    const int commits = standin::calls("JAM:Builder 1").size();
    // The edit press reloads the builder just as the first pick did, which makes two.
    EXPECT_EQ(m_contour->reloads(), 2);
    EXPECT_TRUE(m_session->ok());
    EXPECT_EQ(m_contour->validations(), validations + 1);
    EXPECT_EQ(static_cast<int>(standin::calls("JAM:Builder 1").size()), commits + 1) << "OK commits";
}

TEST_F(DriveGeometryTest, ACancelledPickChangesNothingAndKeepsCommitOnApply)
{
    driveWith(30);
    open({7});
    standin::script_answer("modal", -3);
    selectDriveGeometry();
    // Without an OK there is nothing new to read back, so neither a reload nor a rebuild follows,
    // but validation on commit must still be on again.
    EXPECT_EQ(m_contour->reloads(), 0);
    EXPECT_TRUE(m_data->GetCommitBuilderOnApply());
    EXPECT_FALSE(m_contour->GetSkipValidationOnCommit());
    EXPECT_EQ(standin::count("UIFW_framework::RebuildDialog"), 0u);
}

TEST_F(DriveGeometryTest, TheNewStyleSelectionCommitsItsBuilderOnlyAfterOk)
{
    driveWith(40);
    m_contour->OfferDriveGeometryBuilder(true);
    open({7});
    selectDriveGeometry();
    EXPECT_EQ(standin::calls("UIFW_edit_command").back().args,
              "\"Velkor::CamUI::SurfaceDriveGeometry\", " + standin::describe(m_contour->GetDriveGeometryBuilder()));
    const auto commits = standin::calls("JAM:Builder 1");
    // The operation builder is committed first, before the selection dialog runs. The second
    // commit, at index 1, is the drive geometry builder's and follows the OK.
    ASSERT_EQ(commits.size(), 2u);
    EXPECT_EQ(commits[1].args, std::to_string(OM_ask_object_tag(m_contour->GetDriveGeometryBuilder())));
    EXPECT_EQ(m_contour->reloads(), 1);
    EXPECT_EQ(standin::count("ui_scop__reselect_drive_geom"), 0u);

    // A host without the dialog: only the operation builder is committed.
    frameset::withhold_dialog("Velkor::CamUI::SurfaceDriveGeometry");
    selectDriveGeometry();
    // The total goes from 2 to 3, and the reload count stays at 1 because no dialog returned an
    // OK.
    EXPECT_EQ(standin::calls("JAM:Builder 1").size(), 3u) << "only the operation builder: no such dialog ran";
    EXPECT_EQ(m_contour->reloads(), 1);
}

TEST_F(DriveGeometryTest, DisplayShowsTheDriveGeometryWithoutRefreshingTheDialog)
{
    // Drive geometry is put in place before opening, as the display button is off without it.
    contora::set_drive_geometry(driveWith(35), true);
    open({7});
    click(geometryRow()->GetGeometryRow()->GetGeomDisplayButton());
    EXPECT_EQ(standin::count("DPM_display_drive_geometry"), 1u);
    EXPECT_EQ(standin::count("UI_SCOP__cutdir_mside_vectors"), 1u);
    // Unlike a pick, displaying does not commit the operation builder, so pending edits in the
    // dialog are left as they are.
    EXPECT_EQ(standin::count("JAM:Builder 1"), 0u);
}

} // namespace Velkor::CamUI
