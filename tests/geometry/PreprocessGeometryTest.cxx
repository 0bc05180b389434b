// "CAM Faceting" on the CAM setup's preprocessing builder, opened as the
// host opens it: the rows of the representations and their statuses through
// creating, changing, updating and resetting them; the selection filter;
// refused tolerances and tool axes; deleting rows; the listing; and the
// builder the setup keeps.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "HostFixture.hxx"
#include "artisan/PreprocessGeometryBuilder.hxx"
#include "blocks/Directions.hxx"
#include "blocks/List.hxx"
#include "blocks/Selection.hxx"
#include "blocks/Selectors.hxx"
#include "frameset/Session.hxx"
#include "frameset/Widgets.hxx"
#include "geometry/CamUI_PreprocessGeometry.hxx"
#include "geometry/CamUI_PreprocessGeometrySeed.hxx"
#include "kernos/Registry.hxx"
#include "scribe/Journal.hxx"
#include "standin/Standin.hxx"
#include "toolbelt/ListingWindow.hxx"
#include "vellum/Entities.hxx"

namespace Velkor::CamUI {

namespace {

namespace CB = Velkor::CamBuilder;
using Velkor::OM::tag_t;

// Fixture that makes three named sources and the setup's facet defaults, then lets a test add
// representations with represent() and start the dialog with open(). The pointer open() returns
// comes from m_session, so use it only while that session is held. Tests act through the list, the
// selector or m_session->deliver(), then compare the rows with what the builder holds.
class PreprocessGeometryTest : public HostTest {
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        // The second argument decides the Object text of a row: Housing and Boss, made with 0,
        // list as "Body", and Floor, made with 2, lists as "Face".
        m_housing = artisan::make_facet_source("Housing", 0, true);
        m_boss = artisan::make_facet_source("Boss", 0, false);
        m_floor = artisan::make_facet_source("Floor", 2, false);
        const double up[3] = {0.0, 0.0, 1.0};
        // No test types or represents 0.02 itself, so a row or field that shows 0.020000 can only
        // have taken it from these defaults.
        artisan::set_facet_defaults(0.02, up);
    }

    void TearDown() override
    {
        // The session goes before the host is torn down. Left to the fixture's destructor, the
        // dialog would outlive the host state that HostTest::TearDown() ends.
        m_session.reset();
        HostTest::TearDown();
    }

    // The source is given by name and must match one made in SetUp(), or be empty for a
    // representation without a source object. Call it before open() when the test expects the row
    // from the start.
    void represent(const std::string& source, double tolerance, int subtype = 0)
    {
        artisan::FacetRepresentation representation;
        representation.source = source;
        representation.tolerance = tolerance;
        representation.axis[2] = 1.0;
        representation.subtype = subtype;
        artisan::add_facet_representation(representation);
    }

    PreprocessGeometry* open()
    {
        // The null object makes the dialog find the setup's own builder. The new session is built
        // before the assignment destroys the one held until then, so reset m_session first where
        // two must not overlap.
        m_session = std::make_unique<frameset::Session>("Velkor::CamUI::PreprocessGeometry", nullptr);
        return static_cast<PreprocessGeometry*>(m_session->dialog());
    }

    // True means that the list took the edit, not that the row accepted the value: typing "0"
    // returns true although the row keeps its old tolerance. Check the row or the error calls to
    // learn of a refusal.
    bool editTolerance(PreprocessGeometry* dialog, int row, const std::string& value)
    {
        std::string problem;
        return dialog->GetList()->user_edit(row, "Triangle Tolerance", value, problem);
    }

    tag_t m_housing = 0;
    tag_t m_boss = 0;
    tag_t m_floor = 0;
    std::unique_ptr<frameset::Session> m_session;
};

TEST_F(PreprocessGeometryTest, ListsTheRepresentationsOfTheSetupsBuilder)
{
    represent("Housing", 0.01);
    represent("Floor", 0.03);
    represent("", 0.0);
    PreprocessGeometry* dialog = open();
    ASSERT_NE(dialog->GetPreprocessBuilder(), nullptr);
    EXPECT_STREQ(dialog->ask_title(), "CAM Faceting");
    EXPECT_STREQ(dialog->ask_help_context(), "UI_CAM_PREPGEOM_PREPRO");
    UICOMP_list* list = dialog->GetList();
    EXPECT_EQ(list->column_titles(), (std::vector<std::string>{"Object", "Tolerance", "Status"}));
    EXPECT_EQ(list->application_id(), "PreprocessList::PreprocessList");
    EXPECT_EQ(list->row_texts(0), (std::vector<std::string>{"Body", "0.010000", "##03Current"}));
    EXPECT_EQ(list->row_texts(1), (std::vector<std::string>{"Face", "0.030000", "##03Current"}));
    EXPECT_EQ(list->row_texts(2), (std::vector<std::string>{"Facet Body", "0.000000", "##03Current"}));
    EXPECT_EQ(dialog->ObjectStatus(), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(list->selected_index(), 0);
    // Opening selects row 0 without any user action, and the builder's selected solid has to
    // follow that selection.
    EXPECT_EQ(dialog->GetPreprocessBuilder()->GetSelectedSolid(), m_housing);
    EXPECT_DOUBLE_EQ(dialog->GetDefaultTolerance()->ask_value(), 0.02);
    // All three rows are current, so there is nothing to update yet.
    EXPECT_FALSE(dialog->GetUpdate()->is_sensitive());
}

TEST_F(PreprocessGeometryTest, TheSetupKeepsItsBuilderAcrossOpenings)
{
    represent("Housing", 0.01);
    PreprocessGeometry* dialog = open();
    CB::PreprocessGeometryBuilder* builder = dialog->GetPreprocessBuilder();
    m_session->cancel();
    EXPECT_TRUE(Velkor::OM::registry::is_live(builder)) << "the dialog does not delete the setup's builder";
    EXPECT_EQ(open()->GetPreprocessBuilder(), builder) << "the next opening gets the same one";
    // A count of one shows that the second opening did not make another builder beside the first.
    EXPECT_EQ(artisan::live_preprocess_builders().size(), 1U);
}

// Takes one new row through its whole life: created by a pick, made out of date by an edit,
// regenerated, then reset. The text in the list, ObjectStatus() and the sensitivity of Update
// Facets must agree after each step.
TEST_F(PreprocessGeometryTest, RepresentationStatusesFollowCreateChangeUpdateAndReset)
{
    represent("Housing", 0.01);
    PreprocessGeometry* dialog = open();
    UICOMP_list* list = dialog->GetList();
    auto* housing = static_cast<PreprocessGeometrySeed*>(list->ask_row(0));
    // 0.005 differs from the representation's 0.01 and the default 0.02, so the check after the
    // pick can tell where the new representation got its tolerance.
    housing->GetToleranceField()->set_value(0.005);
    ASSERT_TRUE(dialog->GetSelector()->user_pick_object(m_boss));
    CB::PreprocessGeometryBuilder* builder = dialog->GetPreprocessBuilder();
    ASSERT_EQ(builder->GetSourceObjects(), (std::vector<tag_t>{m_housing, m_boss}));
    double tolerance = 0.0;
    tag_t vector = 0;
    ASSERT_EQ(builder->AskParameters(m_boss, &tolerance, &vector), 0);
    EXPECT_DOUBLE_EQ(tolerance, 0.005) << "the selected row's tolerance";
    EXPECT_EQ(list->row_texts(1), (std::vector<std::string>{"Body", "0.005000", "##05Current"}));
    EXPECT_EQ(dialog->ObjectStatus(), (std::vector<bool>{true, true}));

    struct Step {
        const char* what;
        std::function<void()> act;
        const char* status;
        bool current;
        bool updateSensitive;
    };
    // The order matters, as each step starts from the state the one before left. The edit to 0.004
    // makes the row out of date, the update regenerates with 0.004, and the reset puts 0.02 in the
    // row, which makes it out of date again.
    const Step steps[] = {
        {"change", [&] { ASSERT_TRUE(editTolerance(dialog, 1, "0.004")); }, "Out of Date", false, true},
        {"update", [&] { m_session->deliver(dialog->GetUpdate()); }, "##04Current", true, false},
        {"reset", [&] { m_session->deliver(dialog->GetResetToDefault()); }, "Out of Date", false, true},
    };
    // The update and reset deliveries name no row, so row 1 has to be selected for them to act on
    // the boss.
    ASSERT_TRUE(list->user_select(1));
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        // A failed ASSERT inside a step leaves only its lambda, so the checks below still run and
        // report under the step's trace.
        step.act();
        EXPECT_EQ(list->row_texts(1)[2], step.status);
        EXPECT_EQ(dialog->ObjectStatus()[1], step.current);
        EXPECT_EQ(dialog->GetUpdate()->is_sensitive(), step.updateSensitive);
    }
    // The reset changes the row but regenerates nothing: the facets still stem from 0.004 while
    // the row already shows 0.020000.
    EXPECT_DOUBLE_EQ(builder->regenerated_tolerance(m_boss), 0.004) << "Update Facets used the row's tolerance";
    EXPECT_EQ(list->row_texts(1)[1], "0.020000") << "reset to the default";
}

TEST_F(PreprocessGeometryTest, DisplayFacetsShowsTheSelectedRowsFacets)
{
    represent("Housing", 0.01);
    represent("Floor", 0.03);
    PreprocessGeometry* dialog = open();
    const std::vector<tag_t> bodies = dialog->GetPreprocessBuilder()->GetFacetedBodies();
    ASSERT_EQ(bodies.size(), 2U);
    // Row 0 is selected on opening, so starting with row 1 forces a real change of selection, and
    // going back to 0 shows that the display follows again.
    for (int row : {1, 0}) {
        SCOPED_TRACE(row);
        ASSERT_TRUE(dialog->GetList()->user_select(row));
        m_session->deliver(dialog->GetDisplayFacets());
        // Stops here if nothing was displayed, because back() on an empty vector is undefined.
        ASSERT_FALSE(standin::calls("FACET_temporary_display").empty());
        EXPECT_EQ(standin::calls("FACET_temporary_display").back().args,
                  std::to_string(bodies[static_cast<std::size_t>(row)]));
    }
}

TEST_F(PreprocessGeometryTest, OnlySolidObjectsWithoutARepresentationArePicked)
{
    represent("Housing", 0.01);
    PreprocessGeometry* dialog = open();
    const tag_t curve = vellum::make_entity("Curve", 3, 0);
    EXPECT_FALSE(dialog->GetSelector()->user_pick_object(m_housing)) << "it has a representation";
    EXPECT_FALSE(dialog->GetSelector()->user_pick_object(curve));
    EXPECT_TRUE(dialog->GetSelector()->user_pick_object(m_floor));
    EXPECT_EQ(dialog->GetList()->row_texts(1)[0], "Face");
}

TEST_F(PreprocessGeometryTest, ARowRefusesATinyToleranceAndKeepsItsOwn)
{
    represent("Housing", 0.01);
    PreprocessGeometry* dialog = open();
    auto* row = static_cast<PreprocessGeometrySeed*>(dialog->GetList()->ask_row(0));
    // The cases run in order on the same row. 1e-10 is the smallest value tried that is accepted,
    // and once it is, the refused "0" must leave 1e-10 and not the first 0.01.
    const struct {
        const char* typed;
        double kept;
        bool refused;
    } cases[] = {{"1e-11", 0.01, true}, {"1e-10", 1e-10, false}, {"0", 1e-10, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Error calls add up over the cases, so each one compares the count before and after its
        // own edit.
        const std::size_t before = standin::calls("UIFW::ShowError").size();
        ASSERT_TRUE(editTolerance(dialog, 0, c.typed));
        EXPECT_DOUBLE_EQ(row->GetTolerance(), c.kept);
        EXPECT_EQ(standin::calls("UIFW::ShowError").size() - before, c.refused ? 1U : 0U);
    }
    ASSERT_TRUE(dialog->GetList()->user_select(0));
    m_session->deliver(dialog->GetUpdate());
    EXPECT_DOUBLE_EQ(dialog->GetPreprocessBuilder()->regenerated_tolerance(m_housing), 1e-10)
        << "Update Facets never sees a refused tolerance";
}

TEST_F(PreprocessGeometryTest, RefusedDefaultsStayOutOfTheBuilder)
{
    PreprocessGeometry* dialog = open();
    CB::PreprocessGeometryBuilder* builder = dialog->GetPreprocessBuilder();
    // Kept to compare tags later: a refused axis must leave this same direction in the builder,
    // not merely an equal one.
    const tag_t axis = builder->GetVectorTag();
    dialog->GetDefaultTolerance()->set_value(1e-11);
    // set_value() changes the field alone; the delivery is what makes the dialog check the value
    // and pass it to the builder.
    m_session->deliver(dialog->GetDefaultTolerance());
    EXPECT_DOUBLE_EQ(builder->GetDefaultTolerance(), 0.02);
    dialog->GetDefaultTolerance()->set_value(0.05);
    m_session->deliver(dialog->GetDefaultTolerance());
    EXPECT_DOUBLE_EQ(builder->GetDefaultTolerance(), 0.05);
    const double origin[3] = {0.0, 0.0, 0.0};
    const double zero[3] = {0.0, 0.0, 0.0};
    dialog->GetDefaultVector()->set_direction_tag(DIRECTION_create(origin, zero));
    m_session->deliver(dialog->GetDefaultVector());
    EXPECT_EQ(builder->GetVectorTag(), axis);
    EXPECT_EQ(dialog->GetDefaultVector()->ask_direction_tag(), axis) << "the axis the builder keeps shows again";
    // One error is for 1e-11 and one for the zero axis; the accepted 0.05 in between reports none.
    ASSERT_EQ(standin::calls("UIFW::ShowError").size(), 2U);
    EXPECT_NE(standin::calls("UIFW::ShowError").back().args.find("Tool Axis vector must not be zero length."),
              std::string::npos);
    const double across[3] = {1.0, 0.0, 0.0};
    // The axis along X is not zero length, so it passes the dialog's own check and reaches the
    // builder, where the call is set to raise.
    scribe::refuse("CAM.PreprocessGeometryBuilder", 4, 77, 1, scribe::Refusal::Raise);
    dialog->GetDefaultVector()->set_direction_tag(DIRECTION_create(origin, across));
    EXPECT_ANY_THROW(m_session->deliver(dialog->GetDefaultVector()));
    EXPECT_EQ(builder->GetVectorTag(), axis);
    EXPECT_EQ(dialog->GetDefaultVector()->ask_direction_tag(), axis) << "raised, the same";
}

// A default tolerance refused by the dialog or by the builder, or raised on,
// goes back to the one the builder keeps.
TEST_F(PreprocessGeometryTest, ARefusedDefaultToleranceShowsTheBuildersAgain)
{
    const struct {
        const char* name;
        double typed;
        int builderAnswer; // what "CAM.PreprocessGeometryBuilder" 2 answers (0: its own handler)
        const char* reported;
    } cases[] = {{"too small", 1e-11, 0, "UIFW::ShowError"},
                 {"builder refuses", 0.05, 4, "UIFW::error"},
                 {"builder raises", 0.05, -1, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        standin::reset();
        const double up[3] = {0.0, 0.0, 1.0};
        artisan::set_facet_defaults(0.02, up);
        if (c.builderAnswer > 0)
            scribe::set_handler("CAM.PreprocessGeometryBuilder", 2,
                                [code = c.builderAnswer](std::vector<JAM::Argument>&) { return code; });
        PreprocessGeometry* dialog = open();
        // Armed after open(), so the raise can only hit calls made from here on, not those of the
        // opening.
        if (c.builderAnswer < 0)
            scribe::refuse("CAM.PreprocessGeometryBuilder", 2, 77, 1, scribe::Refusal::Raise);
        dialog->GetDefaultTolerance()->set_value(c.typed);
        if (c.builderAnswer < 0) {
            EXPECT_ANY_THROW(m_session->deliver(dialog->GetDefaultTolerance()));
        } else {
            m_session->deliver(dialog->GetDefaultTolerance());
        }
        EXPECT_DOUBLE_EQ(dialog->GetPreprocessBuilder()->GetDefaultTolerance(), 0.02);
        // The field must return to 0.02 as well; otherwise it would show a tolerance that the
        // builder does not hold.
        EXPECT_DOUBLE_EQ(dialog->GetDefaultTolerance()->ask_value(), 0.02);
        if (c.reported) {
            EXPECT_EQ(standin::count(c.reported), 1U);
        }
        m_session.reset();
    }
}

// A refused row tolerance changes nothing: the row stays current and
// "Update Facets" as it was.
TEST_F(PreprocessGeometryTest, ARefusedRowToleranceLeavesTheRowCurrent)
{
    represent("Housing", 0.01);
    PreprocessGeometry* dialog = open();
    UICOMP_list* list = dialog->GetList();
    ASSERT_TRUE(list->user_select(0));
    // Taken before the edit so that the refusal is judged against the row's own earlier state,
    // whatever the exact status text is.
    const std::string status = list->row_texts(0)[2];
    const bool updateSensitive = dialog->GetUpdate()->is_sensitive();
    const std::vector<bool> current = dialog->ObjectStatus();
    ASSERT_TRUE(editTolerance(dialog, 0, "0"));
    EXPECT_EQ(list->row_texts(0)[1], "0.010000");
    EXPECT_EQ(list->row_texts(0)[2], status);
    EXPECT_EQ(dialog->GetUpdate()->is_sensitive(), updateSensitive);
    EXPECT_EQ(dialog->ObjectStatus(), current);
    // An accepted one after it is out of date as ever.
    ASSERT_TRUE(editTolerance(dialog, 0, "0.004"));
    EXPECT_EQ(list->row_texts(0)[2], "Out of Date");
    EXPECT_TRUE(dialog->GetUpdate()->is_sensitive());
}

// A source the builder will not represent gets no row.
TEST_F(PreprocessGeometryTest, ASourceTheBuilderRefusesGetsNoRow)
{
    represent("Housing", 0.01);
    // Set before open(), this makes the builder answer 3 when asked to represent a source, which
    // the dialog must report once.
    scribe::set_handler("CAM.PreprocessGeometryBuilder", 5, [](std::vector<JAM::Argument>&) { return 3; });
    PreprocessGeometry* dialog = open();
    dialog->GetSelector()->user_pick_object(m_boss);
    EXPECT_EQ(dialog->GetPreprocessBuilder()->GetSourceObjects(), (std::vector<tag_t>{m_housing}));
    EXPECT_EQ(dialog->GetList()->ask_row_count(), 1);
    EXPECT_EQ(dialog->ObjectStatus().size(), 1u);
    // The refused source must also leave the selector, or it would stay picked without a row to
    // stand for it.
    EXPECT_TRUE(dialog->GetSelector()->selected_tags().empty());
    EXPECT_EQ(standin::count("UIFW::error"), 1u);
}

TEST_F(PreprocessGeometryTest, DeletingTheLastRowLeavesTheDefaults)
{
    represent("Housing", 0.01);
    PreprocessGeometry* dialog = open();
    ASSERT_TRUE(dialog->GetList()->user_delete(0));
    EXPECT_TRUE(dialog->GetPreprocessBuilder()->GetSourceObjects().empty());
    EXPECT_TRUE(dialog->ObjectStatus().empty());
    EXPECT_FALSE(dialog->GetInformation()->is_sensitive());
    EXPECT_FALSE(dialog->GetDisplayFacets()->is_sensitive());
    // With no row left, the seed has to fall back to the default 0.02 and not keep the deleted
    // row's 0.01.
    auto* seed = static_cast<PreprocessGeometrySeed*>(dialog->GetList()->ask_seed());
    EXPECT_DOUBLE_EQ(seed->GetTolerance(), 0.02);
    EXPECT_EQ(dialog->GetPreprocessBuilder()->GetSelectedSolid(), 0U);
}

TEST_F(PreprocessGeometryTest, ARepresentationTheBuilderCannotDeleteKeepsItsRow)
{
    represent("", 0.0);
    PreprocessGeometry* dialog = open();
    // The list takes the delete request and returns true even though the builder refuses, so the
    // row and the reported error are what tell the outcome.
    ASSERT_TRUE(dialog->GetList()->user_delete(0));
    EXPECT_NE(dialog->GetList()->ask_row(0), nullptr);
    ASSERT_EQ(standin::calls("UIFW::ShowError").size(), 1U);
    EXPECT_NE(standin::calls("UIFW::ShowError").front().args.find("invalid object."), std::string::npos);
}

TEST_F(PreprocessGeometryTest, InformationListsTheToolAxisAndCamReferences)
{
    represent("Housing", 0.01);
    PreprocessGeometry* dialog = open();
    m_session->deliver(dialog->GetInformation());
    const std::string listed = toolbelt::listing_text();
    EXPECT_NE(listed.find("Tool Axis"), std::string::npos);
    // The third component of the tool axis (0, 0, 1).
    EXPECT_NE(listed.find("K = 1"), std::string::npos);
    EXPECT_NE(listed.find("CAM operations are being referenced"), std::string::npos);
    EXPECT_FALSE(toolbelt::listing_open());
    dialog->GetList()->unselect_all();
    m_session->deliver(dialog->GetInformation());
    // The listing text grows from one delivery to the next, so cutting off the length of the first
    // leaves just what the second one wrote.
    EXPECT_EQ(toolbelt::listing_text().substr(listed.size()), "----------------------------------------\n")
        << "only the opening separator without a selected row";
}

TEST_F(PreprocessGeometryTest, InformationWritesNothingToAListingWindowThatDidNotOpen)
{
    represent("Housing", 0.01);
    PreprocessGeometry* dialog = open();
    // With 0 as the answer the window counts as not opened, so the dialog must neither print, ask
    // for facet information nor close a device it never opened.
    standin::script_answer("BASE_LISTWIN_open_device", 0);
    m_session->deliver(dialog->GetInformation());
    EXPECT_EQ(standin::count("base_ListWin_OutputPrintf"), 0u);
    EXPECT_EQ(standin::count("REPR_facet_info"), 0u);
    EXPECT_EQ(standin::count("BASE_LISTWIN_close_device"), 0u);
}

} // namespace

} // namespace Velkor::CamUI
