#include "GeometryFixture.hxx"
#include "JournalLog.hxx"
#include "Probes.hxx"

#include <algorithm>

#include "artisan/BlankBuilders.hxx"
#include "artisan/CutVolumeBuilders.hxx"
#include "artisan/DerivedBlank.hxx"
#include "artisan/DrillBuilders.hxx"
#include "artisan/GeometrySetBuilder.hxx"
#include "artisan/ObjectList.hxx"
#include "featscan/MachiningFeatures.hxx"
#include "blocks/Plane.hxx"
#include "forma/Commands.hxx"
#include "frameset/Session.hxx"
#include "kernos/Control.hxx"
#include "machina/ParamValues.hxx"
#include "navis/GeometryUi.hxx"
#include "toolbelt/Status.hxx"

namespace Velkor::CamUI {

namespace {

using journal_log::journal;

struct RowLook {
    std::string label;
    std::string tooltip;
    std::string icon;
};

RowLook look_of(GeometryItems* row)
{
    return {row->GetGeomLabel()->ask_label(), row->GetGeomSelectButton()->ask_label(),
            row->GetGeomSelectButton()->ask_icon()};
}

bool operator==(const RowLook& a, const RowLook& b)
{
    return a.label == b.label && a.tooltip == b.tooltip && a.icon == b.icon;
}

std::ostream& operator<<(std::ostream& out, const RowLook& look)
{
    return out << "{" << look.label << ", " << look.tooltip << ", " << look.icon << "}";
}

std::size_t calls(const char* name) { return standin::count(name); }

} // namespace

// The rows are the geometry items between the markers, in item-list order,
// leaving out what the item list does not know and what the object does not use.
TEST_F(GeometryBlockTest, RowsAreTheGeometryItemsBetweenTheMarkers)
{
    useOperation("Velkor::PARAM");
    machina::set_param_status(m_param, 3002, 2);
    GeometryCi* geometry = openBlock({4091, 4999, 4092, 4090, 3031});
    ASSERT_EQ(geometry->GetGeomCiCount(), 3);
    EXPECT_EQ(look_of(row(0)), (RowLook{"Specify Blank", "Select or Edit the Blank Geometry", "geom_type_blank"}));
    EXPECT_EQ(look_of(row(1)), (RowLook{"Specify Part", "Select or Edit the Part Geometry", "mill_geom"}));
    EXPECT_EQ(look_of(row(2)), (RowLook{"Specify Cut Volume", "Select or Edit the Cut Volume Geometry", "cut_volume"}));
    for (int index = 0; index < 3; ++index) {
        EXPECT_STREQ(row(index)->GetGeomDisplayButton()->ask_label(), "Display");
        EXPECT_EQ(row(index)->GetGeomDisplayButton()->ask_icon(), "flashlight");
        EXPECT_TRUE(row(index)->GetGeomSelectButton()->ask_option());
    }
    EXPECT_EQ(geometry->GetGeomCiData()->record.colours[0], CP_ask_blank_geom_color());
    EXPECT_STREQ(geometry->GetGeomCiData()->record.names[1], "Part Geometry");
    // The operation shows the whole block at the closing item.
    EXPECT_NE(tree().find("Velkor::UICOMP_button \"Select or Edit the Part Geometry\""), std::string::npos) << tree();
}

TEST_F(GeometryBlockTest, MisplacedMarkersOrTooManyItemsAreRefused)
{
    useOperation("Velkor::PARAM");
    m_items = ItemList{{4089, ""}, {4090, ""}, {4088, ""}};
    open(m_items, "Velkor::CamUI::Operation");
    EXPECT_EQ(block()->GetGeomCiCount(), 0);
    EXPECT_EQ(static_cast<Operation*>(m_session->dialog())->GetComponentCount(4089), 0);
    m_session.reset();

    // Twenty geometry items: the block keeps the first twelve.
    std::vector<int> codes;
    for (int i = 0; i < 20; ++i)
        codes.push_back(i % 2 ? 4090 : 4091);
    EXPECT_EQ(openBlock(codes)->GetGeomCiCount(), 12);
}

// The look of a row depends on the class: face milling has labels of its
// own, turning boundaries their own icons, and an operation that finds its
// walls itself calls its cut area the floor.
TEST_F(GeometryBlockTest, RowLookFollowsTheClass)
{
    struct Case {
        const char* paramClass;
        bool wallsValid;
        std::vector<int> codes;
        std::vector<RowLook> rows;
    };
    const Case cases[] = {
        {"Velkor::PMOP_fc", true, {4097, 4093, 4092},
         {{"Specify Face Boundaries", "Select or Edit the Face Geometry", "boundary_blank"},
          {"Specify Cut Area", "Select or Edit the Cut Area Geometry", "mill_geom_face"},
          {"Specify Check Body", "Select or Edit the Check Geometry", "geom_type_check"}}},
        {"Velkor::TURN_bnd", false, {4096, 4097},
         {{"Specify Part Boundaries", "Select or Edit the Part Boundaries", "geom_turn_featr"},
          {"Specify Blank Boundaries", "Select or Edit the Blank Boundaries", "blank_tube_stock"}}},
        {"Velkor::SCOPR", true, {4093}, {{"Specify Floor", "Select or Edit the Cut Area Geometry", "geom_type_cut_area"}}},
        {"Velkor::SCOPR", false, {4093},
         {{"Specify Cut Area", "Select or Edit the Cut Area Geometry", "geom_type_cut_area"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.paramClass);
        useOperation(c.paramClass);
        navis::set_walls_valid(m_param, c.wallsValid);
        openBlock(c.codes);
        for (std::size_t i = 0; i < c.rows.size(); ++i)
            EXPECT_EQ(look_of(row(static_cast<int>(i))), c.rows[i]);
        m_session.reset();
    }
}

// Pressing a row's select-or-edit icon of a class without host actions runs
// the block's own geometry editor on the row's list and stores what the user
// picked; the row can then be displayed, and a second press edits.
TEST_F(GeometryBlockTest, SelectingPartGeometryStoresThePicksAndTurnsDisplayOn)
{
    useOperation("Velkor::PARAM");
    machina::set_param_doubles(m_param, 109, {0.01, 0.02});
    machina::set_param_doubles(m_param, 269, {3});
    machina::set_param_status(m_param, 268, 2);
    openBlock({4090, 4091});
    EXPECT_TRUE(selectSensitive(0));
    EXPECT_FALSE(displaySensitive(0)) << "nothing to display yet";
    navis::script_picks({"BODY_1", "BODY_2"});
    pressSelect(0);
    ASSERT_EQ(calls("UI_GEOM_edit_with_cust_options"), 1u);
    // Part geometry: kind 0 and class mask 0x8800; the object's tolerances and first value, the second's default.
    EXPECT_EQ(standin::calls("UI_GEOM_edit_with_cust_options")[0].args, "0, 0.01, 0.02, 1, 3, 6, 2, 0, 0, 1, 34816");
    EXPECT_EQ(geometryNames(3000), (std::vector<std::string>{"BODY_1", "BODY_2"}));
    EXPECT_EQ(calls("ParamBuilder::NotifyGeometryChange"), 1u);
    m_session->idle(); // the dialog rebuilds itself with the new geometry
    EXPECT_TRUE(displaySensitive(0));
    EXPECT_FALSE(displaySensitive(1));

    navis::script_picks({"BODY_3"});
    pressSelect(0);
    EXPECT_EQ(block()->GetGeomCiData()->record.mode, 0) << "a row with geometry edits it";
    EXPECT_EQ(geometryNames(3000), (std::vector<std::string>{"BODY_1", "BODY_2", "BODY_3"}));
    pressDisplay(0);
    EXPECT_EQ(calls("CAMGEOM_change_list_color"), 1u);
}

// The dialog's builder is committed without validation before the host's
// selection reads the object; a cancelled selection changes nothing else,
// and validation on commit is as it was.
TEST_F(GeometryBlockTest, CancelledSelectionLeavesBuilderAndValidationAsTheyWere)
{
    useOperation("Velkor::PARAM");
    openBlock({4090, 4091});
    navis::script_picks({"BODY_1"});
    standin::script_answer("geometry selection", -3);
    pressSelect(0);
    EXPECT_EQ(calls("CamBuilder::Commit"), 1u);
    EXPECT_TRUE(geometryNames(3000).empty());
    EXPECT_FALSE(m_operation->GetSkipValidationOnCommit());
    EXPECT_FALSE(m_operation->HasChanged());
    EXPECT_EQ(calls("ParamBuilder::NotifyGeometryChange"), 0u);
    EXPECT_EQ(calls("NCGEOM_write_camgeom_list_of_type"), 1u) << "the list is written back as it was";
    EXPECT_FALSE(displaySensitive(0));

    // The next commit validates again.
    const int validations = m_operation->validations();
    EXPECT_TRUE(m_session->ok());
    EXPECT_EQ(m_operation->validations(), validations + 1);
}

// A validation flag the dialog had switched off stays off after the selection.
TEST_F(GeometryBlockTest, SelectionKeepsASkippedValidation)
{
    useOperation("Velkor::PARAM");
    openBlock({4090, 4091});
    m_operation->SetSkipValidationOnCommit(true);
    pressSelect(1);
    EXPECT_TRUE(m_operation->GetSkipValidationOnCommit());
}

// Each class of operation hands its rows to its own action set.
TEST_F(GeometryBlockTest, SelectRunsTheActionSetOfTheClass)
{
    struct Case {
        const char* paramClass;
        int code;
        const char* call;
    };
    const Case cases[] = {
        {"Velkor::PMOP_cv", 4090, "UI_PMOP_act_on_select"},   {"Velkor::PMOP_fc", 4090, "UI_PMFC__act_on_select"},
        {"Velkor::PMOP_vl", 4090, "UI_PMVL__act_on_select"},  {"Velkor::PMOP_zl", 4090, "UI_PMOP_act_on_select"},
        {"Velkor::SCOPR", 4090, "UI_SCOP__act_on_edit"},      {"Velkor::PMOP_pm", 4090, "UI_PMPM__act_on_edit"},
        {"Velkor::TURN_bnd", 4096, "UI_GM_select_dialog"},    {"Velkor::TURN_bnd", 4097, "UI_PARAM_turn_blank_dialog"},
        {"Velkor::PARAM", 4096, "UI_PARAM_select_bnd_dialog"}, {"Velkor::PARAM", 4106, "UI_PARAM_select_note_geom_dialog"},
        {"Velkor::PARAM", 4104, "UI_GEOM_edit_wall_geom"},    {"Velkor::PARAM", 4093, "UI_PARAM_edit_camgeom_wo_app"},
        {"Velkor::PARAM", 4101, "UI_PARAM_ptpop_geom_select"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.paramClass) + " " + c.call);
        standin::reset();
        machina::set_old_style_geometry_dialogs(true);
        useOperation(c.paramClass);
        openBlock({c.code});
        navis::script_picks({"PICKED"});
        pressSelect(0);
        EXPECT_EQ(calls(c.call), 1u);
        EXPECT_EQ(calls("SEL_push_default_scope"), calls("SEL_pop_default_scope"));
        m_session.reset();
    }
}

// Operations whose geometry lives in geometry objects edit them in the geometry group dialog.
TEST_F(GeometryBlockTest, GeometryObjectsAreEditedInTheGeometryGroupDialog)
{
    useOperation("Velkor::PMOP_cv");
    auto* part = make<CamBuilder::Geometry>("Velkor::CamBuilder::Geometry");
    m_operation->SetGeometry(3000, part);
    openBlock({4090, 4091});
    standin::script_answer("edit command", -3);
    pressSelect(0);
    EXPECT_EQ(journal("CAM.Geometry 1").size(), 1u);
    ASSERT_EQ(calls("UIFW_edit_command"), 1u);
    EXPECT_EQ(standin::calls("UIFW_edit_command")[0].args.rfind("\"Velkor::CamUI::GeometryGroup\"", 0), 0u);
    EXPECT_EQ(calls("UI_PMOP_act_on_select"), 0u);
    EXPECT_EQ(calls("ParamBuilder::NotifyGeometryChange"), 0u) << "cancelled";
    part->SetHasGeometry(true);
    block()->UpdateSensitivity();
    EXPECT_TRUE(displaySensitive(0));
}

// Planar milling edits the part, check and walls of a 3-D curve profile in
// the geometry group dialog, its other rows and every row of another
// profile, or with the older dialogs asked for, in its older edit.
TEST_F(GeometryBlockTest, PlanarMillingOpensTheGeometryGroupDialogOnlyForA3dCurveProfile)
{
    struct Case {
        bool curveProfile;
        bool oldStyle;
        std::vector<int> groupRows;
    };
    const Case cases[] = {{true, false, {0, 2, 4}}, {false, false, {}}, {true, true, {}}};
    const std::vector<int> codes = {4090, 4091, 4092, 4096, 4104};
    const int types[] = {3000, 3001, 3002, 3003, 3017};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.curveProfile ? "3-D curve profile" : "other profile") +
                     (c.oldStyle ? ", older dialogs" : ""));
        standin::reset();
        useOperation("Velkor::PMOP_pm");
        machina::set_3d_curve_profile(m_param, c.curveProfile);
        machina::set_old_style_geometry_dialogs(c.oldStyle);
        for (int type : types)
            m_operation->SetGeometry(type, make<CamBuilder::Geometry>("Velkor::CamBuilder::Geometry"));
        openBlock(codes);
        for (int index = 0; index < static_cast<int>(codes.size()); ++index) {
            SCOPED_TRACE(types[index]);
            const std::size_t dialogs = calls("UIFW_edit_command");
            const std::size_t older = calls("UI_PMPM__act_on_edit");
            pressSelect(index);
            const bool group = std::count(c.groupRows.begin(), c.groupRows.end(), index) > 0;
            EXPECT_EQ(calls("UIFW_edit_command"), dialogs + (group ? 1 : 0));
            EXPECT_EQ(calls("UI_PMPM__act_on_edit"), older + (group ? 0 : 1));
            if (group) {
                EXPECT_EQ(standin::calls("UIFW_edit_command").back().args,
                          standin::args("Velkor::CamUI::GeometryGroup",
                                        static_cast<OM::Object*>(m_operation->GetGeometry(types[index]))));
            }
        }
        m_session.reset();
    }
}

// Part geometry and part boundaries, and the other pairs, never mix.
TEST_F(GeometryBlockTest, MixingGeometryKindsIsRefusedWithAWarning)
{
    useOperation("Velkor::PMOP_cv");
    machina::set_old_style_geometry_dialogs(true);
    machina::set_geometry(m_param, 3003, {machina::geometry_item("OUTLINE")});
    openBlock({4090, 4096});
    pressSelect(0);
    ASSERT_EQ(calls("mtWarningDialog"), 1u);
    EXPECT_EQ(standin::calls("mtWarningDialog")[0].args,
              "\"Geometry Warning\", \"CAVITY_MILL_1 can not mix Part Geometry with Part Boundaries. | "
              "To select Part Geometry, remove Part Boundaries.\", 2, 1");
    EXPECT_EQ(calls("UI_PMOP_act_on_select"), 0u);
    EXPECT_EQ(calls("CamBuilder::Commit"), 0u);
    m_session.reset();

    // A block of one row has nothing to mix with.
    openBlock({4090});
    pressSelect(0);
    EXPECT_EQ(calls("mtWarningDialog"), 1u);
    EXPECT_EQ(calls("UI_PMOP_act_on_select"), 1u);
}

// A rule asks whether the other type has geometry of its own, whichever row
// the user pressed: the block's own actions read a row's list, so part
// geometry beside an empty boundary row is edited, while boundaries that
// hold items refuse part geometry.
TEST_F(GeometryBlockTest, MixingRulesAskTheOtherTypesOwnGeometry)
{
    struct Case {
        std::vector<int> codes;
        int filled;
        int pressed;
        const char* warning;
    };
    const Case cases[] = {
        {{4090, 4096}, 3000, 0, nullptr},
        {{4090, 4096}, 3003, 0, "To select Part Geometry, remove Part Boundaries."},
        {{4096, 4090}, 3003, 1, "To select Part Geometry, remove Part Boundaries."},
        {{4096, 4090}, 3000, 0, "To select Part Boundaries, remove Part Geometry."},
        {{4104, 4096}, 3003, 0, "To select Wall Geometry, remove Part Boundaries."},
        {{4104, 4096}, 3017, 1, "To select Part Boundaries, remove Wall Geometry."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.filled) + " row " + std::to_string(c.pressed));
        standin::reset();
        useOperation("Velkor::PARAM");
        machina::set_geometry(m_param, c.filled, {machina::geometry_item("FILLED")});
        openBlock(c.codes);
        pressSelect(c.pressed);
        const auto warnings = standin::calls("mtWarningDialog");
        if (!c.warning) {
            EXPECT_TRUE(warnings.empty());
            EXPECT_EQ(calls("CamBuilder::Commit"), 1u) << "the selection goes on";
        } else {
            ASSERT_EQ(warnings.size(), 1u);
            EXPECT_NE(warnings[0].args.find(c.warning), std::string::npos) << warnings[0].args;
            EXPECT_EQ(calls("CamBuilder::Commit"), 0u);
        }
        m_session.reset();
    }
}

TEST_F(GeometryBlockTest, SensitivityFollowsInheritanceBlockingAndRowKind)
{
    useOperation("Velkor::PMOP_cv");
    machina::set_old_style_geometry_dialogs(true);
    machina::set_geometry(m_param, 3001, {machina::geometry_item("STOCK")});
    machina::set_geometry_inherited(m_param, 3001, true);
    machina::set_geometry(m_param, 3002, {machina::geometry_item("CLAMP")});
    machina::set_geometry_inherited(m_param, 3002, true);
    openBlock({4105, 4091, 4090});
    EXPECT_FALSE(selectSensitive(0)) << "the previous IPW is only shown";
    EXPECT_TRUE(displaySensitive(0));
    EXPECT_TRUE(selectSensitive(1)) << "an inherited blank may be replaced by one of the object's own";
    EXPECT_TRUE(displaySensitive(1));
    m_session.reset();

    // Inherited geometry that the object holds nothing of itself may be selected; a blocked operation selects nothing.
    machina::set_geometry(m_param, 3001, {});
    machina::set_operation_blocked(m_param, true);
    openBlock({4091, 4090});
    EXPECT_FALSE(selectSensitive(0));
    EXPECT_FALSE(selectSensitive(1));
}

// A blank defined as an automatic block is previewed as the derived body in
// the blank colour; with a part offset the display action runs.
TEST_F(GeometryBlockTest, DisplayOfAnAutomaticBlockBlankPreviewsIt)
{
    useOperation("Velkor::PARAM");
    machina::set_param_int(m_param, 380, 3);
    openBlock({4090, 4091});
    pressDisplay(1);
    ASSERT_EQ(calls("UIFW_run_preview"), 1u);
    EXPECT_EQ(standin::calls("UIFW_run_preview")[0].args.substr(standin::calls("UIFW_run_preview")[0].args.rfind(", ") + 2),
              std::to_string(CP_ask_blank_geom_color()));
    EXPECT_EQ(calls("NCGEOM_display_auto_block"), 0u);
    machina::set_param_int(m_param, 380, 4);
    pressDisplay(1);
    EXPECT_EQ(calls("UIFW_run_preview"), 1u);
    EXPECT_EQ(block()->GetGeomCiData()->record.mode, 2);
}

// The derived blank's facets come from the part's bodies; a computation
// that fails deletes the preview and reports the error.
TEST_F(GeometryBlockTest, DerivedBlankPreviewComputesFacetsOrReportsTheFailure)
{
    struct Case {
        int definition;
        bool fails;
        const char* computation;
        const char* preview;
    };
    const Case cases[] = {
        {3, false, "DerivedBlank::ComputeBlock", "24 facets"},
        {7, false, "DerivedBlank::ComputeDefinition", "24 facets"},
        {8, true, "DerivedBlank::ComputeDefinition", "0 facets"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.definition);
        standin::reset();
        useOperation("Velkor::PARAM");
        machina::set_param_int(m_param, 380, c.definition);
        machina::set_geometry(m_param, 3000, {machina::geometry_item("BODY_1"), machina::geometry_item("BODY_2")});
        artisan::script_derived_blank_failure(c.fails);
        openBlock({4090, 4091});
        pressDisplay(1);
        EXPECT_EQ(standin::count(c.computation), 1u);
        ASSERT_EQ(standin::count("UIFW_run_preview"), 1u);
        EXPECT_EQ(standin::calls("UIFW_run_preview")[0].result, c.preview);
        ASSERT_EQ(standin::count("UIFW::error"), c.fails ? 1u : 0u);
        if (c.fails) {
            EXPECT_EQ(shown_error(standin::calls("UIFW::error")[0]), "3776608, null, 0");
            EXPECT_EQ(shown_on(standin::calls("UIFW::error")[0]), standin::describe(block())) << "shown on the block";
        }
        EXPECT_EQ(standin::count("UPDATE_log_object_to_delete"), 1u);
        m_session.reset();
    }
}

// The floor row shows its plane's position along the work axis it is normal to.
TEST_F(GeometryBlockTest, FloorDisplayReportsThePositionOnTheNormalAxis)
{
    struct Case {
        double normal[3];
        const char* status;
    };
    const Case cases[] = {{{0, 0, 1}, "ZC = 5.000000"}, {{-1, 0, 0}, "XC = 2.000000"}, {{0, 0.6, 0.8}, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        useOperation("Velkor::PARAM");
        const double point[3] = {2, 3, 5};
        m_geometry->SetFloorPlane(blocks::make_plane(point, c.normal, 1));
        openBlock({4100});
        mtClearStatusArea();
        pressDisplay(0);
        EXPECT_EQ(calls("CAM_GEOMETRY_TYPE_display"), 1u);
        EXPECT_STREQ(toolbelt::status_text(), c.status);
        m_session.reset();
        standin::reset();
    }
}

// The floor row opens the plane dialog on the floor plane; the plane the
// user accepted becomes the floor, a cancelled dialog keeps the old one.
TEST_F(GeometryBlockTest, FloorPlaneDialogStoresThePlaneTheUserAccepted)
{
    useOperation("Velkor::PARAM");
    const double point[3] = {0, 0, 1};
    const double up[3] = {0, 0, 1};
    const OM::tag_t old = blocks::make_plane(point, up, 1);
    const OM::tag_t picked = blocks::make_plane(up, up, 1);
    m_geometry->SetFloorPlane(old);
    openBlock({4100});
    EXPECT_TRUE(displaySensitive(0));

    blocks::script_plane_pick(picked);
    standin::script_answer("edit command", -3);
    pressSelect(0);
    EXPECT_EQ(m_geometry->GetFloorPlane(), old);
    EXPECT_TRUE(journal("CAM.GeometryCiBuilder 9").empty());

    blocks::script_plane_pick(picked);
    pressSelect(0);
    EXPECT_EQ(m_geometry->GetFloorPlane(), picked);
    EXPECT_EQ(journal("CAM.GeometryCiBuilder 9").size(), 1u);
    const auto inits = standin::calls("UICOMP_plane_dialog::init");
    ASSERT_EQ(inits.size(), 2u);
    EXPECT_EQ(calls("UIFW::PrepareNestedDialog"), 2u);
}

// "Specify Hole or Boss" opens "Hole or Boss Geometry" on the block's
// hole/boss builder; what its blocks change shows when it closes.
TEST_F(GeometryBlockTest, HoleBossOpensTheHoleBossDialogOnTheBlocksBuilder)
{
    useOperation("Velkor::Cam::ThreadMilling");
    auto* holes = make<CamBuilder::HoleBossGeom>("Velkor::CamBuilder::HoleBossGeom");
    holes->SetOwner(m_param);
    m_geometry->SetHoleBossGeom(holes);
    openBlock({7});
    pressSelect(0);
    std::size_t opened = 0;
    for (const auto& call : standin::calls("UIFW_dialog::Open"))
        opened += call.args == "\"Velkor::CamUI::HoleBossGeom\", " + standin::describe(holes) ? 1 : 0;
    EXPECT_EQ(opened, 1u);
    // Its type block ran on the builder: thread milling machines threaded holes.
    EXPECT_EQ(holes->GetType(), CamBuilder::HoleBossKind::ThreadedHole);
    EXPECT_EQ(journal("CAM.HoleBossGeom 2").size(), 1u);
    EXPECT_EQ(calls("UIFW_dialog::NotOpened"), 0u);
    EXPECT_EQ(calls("UIFW_framework::RebuildDialog"), 1u);
}

// Hole/boss and cut-volume geometry are edited in their own dialogs on the builders the block's builder gives.
TEST_F(GeometryBlockTest, HoleBossAndCutVolumeOpenTheirDialogs)
{
    useOperation("Velkor::PARAM");
    auto* holes = make<CamBuilder::HoleBossGeom>("Velkor::CamBuilder::HoleBossGeom");
    auto* volume = make<CamBuilder::CutVolumeGeom>("Velkor::CamBuilder::CutVolumeGeom");
    m_geometry->SetHoleBossGeom(holes);
    m_geometry->SetCutVolumeGeom(volume);
    openBlock({7, 3031});
    EXPECT_FALSE(displaySensitive(0)) << "no hole or boss set yet";
    pressSelect(0);
    ASSERT_GE(calls("UIFW_edit_command"), 1u);
    EXPECT_EQ(standin::calls("UIFW_edit_command")[0].args.rfind("\"Velkor::CamUI::HoleBossGeom\"", 0), 0u);
    m_session->idle();
    holes->SetSetCount(2);
    volume->GetGeometry()->Append(OM_ask_object_tag(CamBuilder::CutVolumeFactory::Create()));
    block()->UpdateSensitivity();
    EXPECT_TRUE(displaySensitive(0));
    pressDisplay(0);
    EXPECT_EQ(calls("HoleBossGeom::Display"), 1u);

    pressSelect(1);
    EXPECT_EQ(standin::calls("UIFW_edit_command").back().args.rfind("\"Velkor::CamUI::CutVolumeGeom\"", 0), 0u);
    EXPECT_EQ(calls("UI_MFN_refresh"), 1u);
    EXPECT_EQ(calls("ParamBuilder::NotifyGeometryChange"), 1u);
    m_session->idle();
    pressDisplay(1);
    EXPECT_EQ(calls("CutVolumeGeom::Display"), 1u);
}

// While the hole/boss builder holds no set, "Display" shows the object's
// cylindrical geometry, and its icon is sensitive for it.
TEST_F(GeometryBlockTest, HoleBossDisplayFallsBackToCylindricalGeometry)
{
    useOperation("Velkor::PARAM");
    auto* holes = make<CamBuilder::HoleBossGeom>("Velkor::CamBuilder::HoleBossGeom");
    m_geometry->SetHoleBossGeom(holes);
    auto* cylinder = make<Velkor::Cam::CylindricalGeometry>("Velkor::Cam::CylindricalGeometry");
    PARAM_set_tag(cylinder, 7239, featscan::make_feature_set({featscan::make_machining_feature("HOLE_1", "HOLE", {})}));
    machina::add_geometry_object(m_param, cylinder);
    openBlock({7});
    EXPECT_TRUE(displaySensitive(0));
    pressDisplay(0);
    ASSERT_EQ(calls("UICAM_display_cylindrical_geometry"), 1u);
    EXPECT_EQ(standin::calls("UICAM_display_cylindrical_geometry")[0].args,
              standin::args(static_cast<OM::Object*>(cylinder), 2));
    EXPECT_EQ(calls("HoleBossGeom::Display"), 0u);

    holes->SetSetCount(1);
    pressDisplay(0);
    EXPECT_EQ(calls("HoleBossGeom::Display"), 1u);
    EXPECT_EQ(calls("UICAM_display_cylindrical_geometry"), 1u);
}

// Of the object's geometry objects, the first cylindrical geometry whose
// hole/boss tag names a feature set decides, by whether the set holds a feature.
TEST_F(GeometryBlockTest, TheFirstCylindricalGeometryWithAFeatureSetDecides)
{
    struct Case {
        const char* what;
        std::vector<int> sets; // per cylindrical geometry: -1 no feature set, else its feature count
        int shown;             // index of the geometry displayed, -1 none
    };
    const Case cases[] = {
        {"none", {}, -1},
        {"one without a set", {-1}, -1},
        {"one with an empty set", {0}, -1},
        {"a set after one without", {-1, 1}, 1},
        {"an empty set before a full one", {0, 2}, -1},
        {"a full set before an empty one", {1, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        useOperation("Velkor::PARAM");
        m_geometry->SetHoleBossGeom(make<CamBuilder::HoleBossGeom>("Velkor::CamBuilder::HoleBossGeom"));
        // Geometry of another class, even with a set, is passed over.
        auto* other = make<Velkor::PARAM>("Velkor::PARAM");
        PARAM_set_tag(other, 7239, featscan::make_feature_set({featscan::make_machining_feature("H", "HOLE", {})}));
        machina::add_geometry_object(m_param, other);
        std::vector<OM::Object*> cylinders;
        for (int count : c.sets) {
            auto* cylinder = make<Velkor::Cam::CylindricalGeometry>("Velkor::Cam::CylindricalGeometry");
            std::vector<OM::tag_t> features;
            for (int i = 0; i < count; ++i)
                features.push_back(featscan::make_machining_feature("H", "HOLE", {}));
            if (count >= 0)
                PARAM_set_tag(cylinder, 7239, featscan::make_feature_set(features));
            machina::add_geometry_object(m_param, cylinder);
            cylinders.push_back(cylinder);
        }
        openBlock({7});
        EXPECT_EQ(displaySensitive(0), c.shown >= 0);
        const std::size_t before = calls("UICAM_display_cylindrical_geometry");
        pressDisplay(0);
        const auto shown = standin::calls("UICAM_display_cylindrical_geometry");
        ASSERT_EQ(shown.size(), before + (c.shown >= 0 ? 1u : 0u));
        if (c.shown >= 0) {
            EXPECT_EQ(shown.back().args, standin::args(cylinders[static_cast<std::size_t>(c.shown)], 2));
        }
        m_session.reset();
        standin::reset();
    }
}

// Leaving the dialog deletes the preview; with the cut-volume preview
// enabled it also shows the volume of every feature of the cut-volume sets
// of the object and its members, then refreshes the feature navigator.
TEST_F(GeometryBlockTest, LeavingShowsTheFeatureVolumesOnlyWhenThePreviewIsEnabled)
{
    for (const bool enabled : {false, true}) {
        SCOPED_TRACE(enabled);
        GeometryCi::ForgetCutVolumePreview();
        if (enabled)
            kernos::set_env("VQII_CAM_CUT_VOLUME_PREVIEW", "1");
        useOperation("Velkor::PARAM");
        const OM::tag_t volumeA = featscan::make_machining_feature("VOLUME_A", "VOLUME", {});
        const OM::tag_t volumeB = featscan::make_machining_feature("VOLUME_B", "VOLUME", {});
        const OM::tag_t withA = featscan::make_machining_feature("POCKET_A", "POCKET", {});
        const OM::tag_t without = featscan::make_machining_feature("POCKET_0", "POCKET", {});
        const OM::tag_t withB = featscan::make_machining_feature("POCKET_B", "POCKET", {});
        dynamic_cast<Velkor::Cam::Feature*>(OM_ask_object_of_tag(withA))->SetVolume(volumeA);
        dynamic_cast<Velkor::Cam::Feature*>(OM_ask_object_of_tag(withB))->SetVolume(volumeB);
        PARAM_set_tag(m_param, 7362, featscan::make_feature_set({withA, without}));
        // A member parameter object with a set counts; a member that is no parameter object does not.
        auto* member = make<Velkor::PARAM>("Velkor::PARAM");
        PARAM_set_tag(member, 7362, featscan::make_feature_set({withB}));
        machina::add_member_object(m_param, make<CamBuilder::HoleBossGeom>("Velkor::CamBuilder::HoleBossGeom"));
        machina::add_member_object(m_param, member);
        openBlock({4});
        const std::size_t log = standin::log().size();
        block()->deactivate();
        std::vector<std::string> seen;
        for (std::size_t at = log; at < standin::log().size(); ++at) {
            const standin::LogEntry& entry = standin::log()[at];
            if (entry.call == "UICOMP::delete_preview" || entry.call == "UI_MFN_refresh")
                seen.push_back(entry.call);
            else if (entry.call.rfind("JAM:Features.Feature", 0) == 0)
                seen.push_back(entry.call + " " + entry.args);
        }
        const std::vector<std::string> expected =
            enabled ? std::vector<std::string>{"UICOMP::delete_preview",
                                               "JAM:Features.Feature 13 " + std::to_string(volumeA),
                                               "JAM:Features.Feature 13 " + std::to_string(volumeB), "UI_MFN_refresh"}
                    : std::vector<std::string>{"UICOMP::delete_preview"};
        EXPECT_EQ(seen, expected);
        m_session.reset();
        kernos::unset_env("VQII_CAM_CUT_VOLUME_PREVIEW");
        standin::reset();
    }
    GeometryCi::ForgetCutVolumePreview();
}

// A dialog the host cannot open changed nothing: the block neither shows
// its rows again nor has the holding dialog rebuilt.
TEST_F(GeometryBlockTest, DialogsTheHostCannotOpenChangeNothing)
{
    useOperation("Velkor::PARAM");
    m_geometry->SetHoleBossGeom(make<CamBuilder::HoleBossGeom>("Velkor::CamBuilder::HoleBossGeom"));
    openBlock({7, 4239});
    for (int index : {0, 1}) {
        SCOPED_TRACE(index);
        standin::reset();
        frameset::withhold_dialog("Velkor::CamUI::HoleBossGeom");
        // The library has the hub panel; a host without it opens none.
        frameset::withhold_dialog("Velkor::CamUI::MultiBladeHubGeometry");
        pressSelect(index);
        EXPECT_EQ(calls("UIFW_dialog::NotOpened"), 1u);
        EXPECT_EQ(calls("UICOMP::refresh_dialog"), 0u);
        EXPECT_EQ(calls("UIFW_dialog::Close"), 0u) << "no rebuild";
        EXPECT_EQ(calls("NCGEOM_is_inherited_geom_type"), 0u) << "no sensitivity update";
    }

    // The dialog the host has is rebuilt after it.
    standin::reset();
    pressSelect(0);
    EXPECT_EQ(calls("UIFW_dialog::Open"), 2u) << "the hole/boss dialog, then the holding dialog again";
}

// The hole-making rows answer what the user did in the host's dialog: the
// holes and a point-to-point operation's surfaces, on its own surface builders.
TEST_F(GeometryBlockTest, HoleMakingRowsAnswerWhatTheUserDid)
{
    useOperation("Velkor::PARAM", "Velkor::CamBuilder::PointToPointBuilder");
    auto* drilling = static_cast<CamBuilder::PointToPointBuilder*>(m_operation);
    openBlock({4101, 4103});
    standin::script_answer("geometry selection", -3);
    pressSelect(0);
    EXPECT_EQ(calls("UI_PARAM_ptpop_geom_select"), 1u);
    EXPECT_EQ(calls("ParamBuilder::NotifyGeometryChange"), 0u);
    EXPECT_EQ(calls("UIFW_framework::RebuildDialog"), 0u);

    pressSelect(1);
    ASSERT_EQ(calls("UI_PARAM_ptpop_surface_select"), 1u);
    EXPECT_EQ(standin::calls("UI_PARAM_ptpop_surface_select")[0].args,
              standin::args(m_param, static_cast<OM::Object*>(drilling->GetBottomSurfaceBuilder()), 857, 3012));
    EXPECT_EQ(drilling->GetBottomSurfaceBuilder()->commits(), 1);
    EXPECT_EQ(calls("ParamBuilder::NotifyGeometryChange"), 1u);
    EXPECT_EQ(calls("UIFW_framework::RebuildDialog"), 1u);
}

TEST_F(GeometryBlockTest, RowsOfATypeAreLabelledAndHiddenTogether)
{
    useOperation("Velkor::PARAM");
    GeometryCi* geometry = openBlock({4090, 4091, 4090});
    geometry->SetItemLabel(3000, "Specify Workpiece");
    geometry->SetItemVisibility(3000, false);
    for (int index : {0, 2}) {
        EXPECT_STREQ(row(index)->GetGeomLabel()->ask_label(), "Specify Workpiece");
        EXPECT_FALSE(row(index)->GetGeomSelectButton()->is_visible());
        EXPECT_FALSE(row(index)->GetGeomDisplayButton()->is_visible());
    }
    EXPECT_STREQ(row(1)->GetGeomLabel()->ask_label(), "Specify Blank");
    EXPECT_TRUE(row(1)->GetGeomLabel()->is_visible());
}

// Multi-blade rows create their geometry in the dialog of their kind and display it from the object.
TEST_F(GeometryBlockTest, MultiBladeRowsOpenTheirDialogAndDisplayTheirParts)
{
    useOperation("Velkor::PARAM");
    openBlock({4239, 4243});
    standin::script_answer("create command", -3);
    pressSelect(0);
    EXPECT_EQ(journal("CAM.GeometryCiBuilder 3").size(), 1u);
    ASSERT_EQ(standin::count("UIFW_create_command"), 1u);
    EXPECT_EQ(standin::calls("UIFW_create_command")[0].args.rfind("\"Velkor::CamUI::MultiBladeHubGeometry\"", 0), 0u);
    pressDisplay(1);
    EXPECT_EQ(standin::count("NCGEOM_display_camgeom_fr_dbase"), 10u) << "the splitters and each of their parts";
}

// Switching "Automatic Walls" on while walls are selected asks first:
// declining keeps the walls and the toggle off, accepting removes them.
TEST_F(GeometryBlockTest, AutomaticWallsAsksBeforeRemovingSelectedWalls)
{
    useOperation("Velkor::PARAM");
    openBlock({4090, 4104});
    EXPECT_EQ(block()->GetAutoWalls(), nullptr) << "no wall-valid action without host actions";
    m_session.reset();

    useOperation("Velkor::PMOP_fc");
    machina::set_old_style_geometry_dialogs(true);
    navis::set_walls_valid(m_param, true);
    machina::set_geometry(m_param, 3017, {machina::geometry_item("WALL")});
    openBlock({4090, 4104});
    UICOMP_toggle* walls = block()->GetAutoWalls();
    ASSERT_NE(walls, nullptr);
    EXPECT_EQ(block()->GetGeomCiCount(), 3);
    EXPECT_TRUE(selectSensitive(1));

    standin::script_answer("message box", -3);
    walls->set_value(true);
    m_session->deliver(walls);
    EXPECT_FALSE(walls->ask_value());
    EXPECT_EQ(geometryNames(3017), (std::vector<std::string>{"WALL"}));
    EXPECT_TRUE(selectSensitive(1));

    walls->set_value(true);
    m_session->deliver(walls);
    EXPECT_TRUE(walls->ask_value());
    EXPECT_TRUE(geometryNames(3017).empty());
    EXPECT_EQ(calls("UI_PMFC__act_on_reselect"), 1u);
    EXPECT_FALSE(selectSensitive(1)) << "the operation finds its walls itself";
}

} // namespace Velkor::CamUI

namespace Velkor::CamUI {

namespace {

// A geometry object that is a geometry group with blank types opens the
// group dialog itself: the dialog draws the group's bounding block and OK
// applies the group's geometry.
TEST_F(GeometryBlockTest, AGeometryGroupOpensTheGroupDialogOnItsBlank)
{
    useOperation("Velkor::PMOP_cv");
    auto* group = make<CamBuilder::GeometryGroup>("Velkor::CamBuilder::GeometryGroup");
    group->GetOptions()->blankTypes = true;
    group->HoldType(2);
    m_operation->SetGeometry(3000, group);
    openBlock({4090, 4091});
    pressSelect(0);
    ASSERT_EQ(calls("UIFW_edit_command"), 1u);
    EXPECT_EQ(calls("BoundingBlockGeometry::AskBox"), 1u);
    EXPECT_EQ(calls("UIFW_type_block::select"), 1u);
    EXPECT_EQ(calls("Geometry::Apply"), 1u);
    EXPECT_EQ(group->GetType(), 2) << "opened and closed on its own type";
    m_session.reset();
}

} // namespace

} // namespace Velkor::CamUI
