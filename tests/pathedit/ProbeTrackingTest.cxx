// A probe's tracking point, the row of its "Tracking Points" list: the solid
// tracking row with the stylus axis and the stem's top face, on the builder
// the machining ("CAM.Tool" 3) or inspection ("CAM.InspectionTool" 1)
// interface makes. Opened inside the probe tool dialog; events arrive as the
// host delivers them.
#include <algorithm>
#include <string>
#include <vector>

#include "artisan/ProbeTrackingBuilder.hxx"
#include "artisan/SolidToolBuilders.hxx"
#include "blocks/Directions.hxx"
#include "blocks/Selection.hxx"
#include "blocks/Selectors.hxx"
#include "forma/DialogItem.hxx"
#include "frameset/Session.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "machina/Cutter.hxx"
#include "pathedit/CamUI_ProbeTool.hxx"
#include "pathedit/CamUI_ProbeTracking.hxx"
#include "pathedit/CamUI_ProbeTrackpointList.hxx"
#include "scribe/Journal.hxx"
#include "simulo/Simulation.hxx"
#include "tools/ToolListFixture.hxx"
#include "vellum/Entities.hxx"
#include "vellum/EntityType.hxx"

namespace Velkor::CamUI {

// Fixture for one probe tracking row. The tests give the tool its point with givePoint before they
// open the dialog or make a builder, because the row and its builder stand on that point. openRow
// then opens the dialog and hands back the row, and builderOf and point reach the two objects
// behind it. A test can so compare what the row shows, what the builder holds and what the tool's
// own point holds.
class ProbeTrackingTest : public ToolListTest {
protected:
    void SetUp() override
    {
        // The base set-up runs first, since the lines after it work on the inherited m_tool.
        ToolListTest::SetUp();
        m_tool->SetType(11);
        useToolBuilder<CamBuilder::ProbeToolBuilder>("Velkor::CamBuilder::ProbeToolBuilder");
    }

    // The tool's first tracking point: "TIP", adjust register 3, picked on
    // a sphere face, with a stylus axis and a stem top.
    void givePoint()
    {
        // The stylus axis starts along +Z. The tests that replace it use directions along X or Y,
        // so the old and the new axis differ in direction as well as in tag.
        const double origin[3] = {0.0, 0.0, 0.0};
        const double along[3] = {0.0, 0.0, 1.0};
        m_location = artisan::make_tracking_face("BALL", SOLID_FORM_SPHERE, {});
        m_axis = DIRECTION_create(origin, along);
        // A planar face with one edge of type 3001 is a face the location field refuses and the
        // stem top field takes, as the filter test shows with a face of the same make.
        m_stemTop = artisan::make_tracking_face("STEM_TOP", SOLID_FORM_PLANE, {3001});
        // The tags of the point and its three parts are kept in the members, so that the tests can
        // compare them with what the fields and the builder return.
        m_point = artisan::add_probe_trackpoint(OM_ask_object_tag(m_tool), "TIP", 3, m_location, m_axis, m_stemTop);
    }

    // The probe tool dialog with its "Tracking Points" (item 8118); its first row.
    ProbeTracking* openRow()
    {
        ItemList items{{8118, ""}};
        open(items, "Velkor::CamUI::ProbeTool");
        // This is null when the list shows no row, for example after a refused builder, so a test
        // that may meet that case asserts the pointer before it uses it.
        return row();
    }

    // Walks from the open dialog over its tracking point list to the list widget. The casts are
    // unchecked, so this holds only while the dialog in the session is the probe tool dialog that
    // openRow opened.
    UICOMP_list* rows() const
    {
        return static_cast<ProbeTrackpointList*>(static_cast<ProbeTool*>(dialog())->GetTrackpointList())->GetCamList();
    }
    // The first row the list shows (null: none).
    ProbeTracking* row() const
    {
        // The list is read again at each call, so the answer is the first row shown now and not
        // the one shown when the dialog opened.
        const std::vector<UICOMP*> live = list_rows::liveRows(rows());
        return live.empty() ? nullptr : static_cast<ProbeTracking*>(live.front());
    }
    // The cast is unchecked: it fits only a row whose builder is a probe tracking builder, not the
    // row the test makes by hand on another builder.
    static CamBuilder::ProbeTrackingBuilder* builderOf(ProbeTracking* row)
    {
        return static_cast<CamBuilder::ProbeTrackingBuilder*>(row->GetBuilder());
    }
    // Looks the point up by its tag at each call instead of keeping a pointer.
    TRACKPOINT* point() const { return static_cast<TRACKPOINT*>(OM_ask_object_of_tag(m_point)); }

    // The user picks a stylus axis in the row's axis block.
    void pickAxis(ProbeTracking* tracking, OM::tag_t axis)
    {
        // The direction handed over is +X whatever the tag says. With tag 0 the block still gets
        // these numbers but no direction object, and that is the empty pick.
        const double along[3] = {1.0, 0.0, 0.0};
        tracking->GetAxis()->user_set_direction(along, axis);
        // Setting the block's value does not by itself run the row's handling; the delivered event
        // does.
        m_session->deliver(tracking->GetAxis());
    }

    // The tags stay 0, which stands for no object in these tests, until givePoint fills them.
    OM::tag_t m_location = 0;
    OM::tag_t m_axis = 0;
    OM::tag_t m_stemTop = 0;
    OM::tag_t m_point = 0;
};

// ---- the row and its builder ---------------------------------------------------------------

TEST_F(ProbeTrackingTest, TheRowShowsItsStemAndOffsetsFromTheBuilder)
{
    givePoint();
    ProbeTracking* tracking = openRow();
    ASSERT_NE(tracking, nullptr);
    CamBuilder::ProbeTrackingBuilder* builder = builderOf(tracking);
    // Object pointers are compared, so the row's builder has to work on the tool's own tracking
    // point and not on a copy of it.
    EXPECT_EQ(builder->GetTrackpoint(), point());

    UICOMP_vector* axis = tracking->GetAxis();
    EXPECT_STREQ(axis->ask_label(), "Axis");
    EXPECT_EQ(axis->ask_direction_tag(), m_axis);
    EXPECT_EQ(axis->update_option(), 2);
    UICOMP_selection* stemTop = tracking->GetStemTop();
    EXPECT_EQ(stemTop->block_id(), "select_features");
    EXPECT_STREQ(stemTop->ask_label(), "Select Top Face");
    EXPECT_STREQ(stemTop->ask_cue(), "Select Stem Top Face Geometry");
    EXPECT_FALSE(stemTop->ask_many());
    EXPECT_EQ(stemTop->mask(), 4);
    // This agrees with the stem top rule in the filter test: a face is taken whatever its form or
    // its edges.
    EXPECT_TRUE(stemTop->ask_filter()->allFaces);
    EXPECT_EQ(stemTop->selected_tags(), std::vector<OM::tag_t>{m_stemTop});
    EXPECT_EQ(tracking->GetLocation()->selected_tags(), std::vector<OM::tag_t>{m_location});

    EXPECT_STREQ(tracking->GetStemGroup()->ask_label(), "Stem");
    // The comparison is of widget pointers in order, so the axis has to stand before the stem top
    // in the group.
    EXPECT_EQ(tracking->GetStemGroup()->ask_members(), (std::vector<UICOMP*>{axis, stemTop}));
    UICOMP_group* offsets = tracking->GetOffsetGroup();
    EXPECT_STREQ(offsets->ask_label(), "Offsets");
    EXPECT_FALSE(offsets->ask_expanded());
    EXPECT_EQ(offsets->ask_members(), (std::vector<UICOMP*>{tracking->GetTrackingXOff(), tracking->GetTrackingYOff(),
                                                            tracking->GetTrackingZOff()}));

    // An assertion and not an expectation, because the array below has room for five items and is
    // filled by the row itself.
    ASSERT_EQ(tracking->ask_num_dialog_items(), 5);
    MT_item_s items[5] = {};
    tracking->ask_dialog_items(items);
    std::vector<void*> shown;
    for (const MT_item_s& item : items)
        shown.push_back(item.component);
    // The axis, the stem top and the three offsets are missing here on purpose: they reach the
    // dialog through their groups, and the row lists just the groups.
    EXPECT_EQ(shown, (std::vector<void*>{tracking->GetName(), tracking->GetLocation(), tracking->GetStemGroup(),
                                         tracking->GetTlAdjReg(), offsets}));
    // The list shows the adjust register as the text "3", while the field further down holds the
    // number 3.
    EXPECT_EQ(rows()->row_texts(0), (std::vector<std::string>{"TIP", "3"}));
    EXPECT_STREQ(tracking->GetName()->ask_value(), "TIP");
    EXPECT_EQ(tracking->GetTlAdjReg()->ask_value(), 3);
}

// Runs the same opening twice, once for each application, and checks in the journal which
// interface was asked. The application is switched while no dialog is open, since the choice shows
// when the row's builder is made.
TEST_F(ProbeTrackingTest, TheBuilderComesFromTheMachiningOrTheInspectionInterface)
{
    const struct {
        bool inspection;
        const char* made;
        const char* notMade;
    } cases[] = {{false, "CAM.Tool 3", "CAM.InspectionTool 1"}, {true, "CAM.InspectionTool 1", "CAM.Tool 3"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.made);
        // Closes the dialog of the pass before, so that nothing is still bound to its row when the
        // tool's points change. In the first pass there may be nothing to close, and the reset
        // does nothing.
        m_session.reset();
        simulo::set_inspection_application(c.inspection);
        // Tag list 1060 of the tool holds its tracking points. Emptying it leaves the second pass
        // with the one point givePoint adds, and so with one expected tag in the journal.
        PARAM_set_tag_list(m_tool, 1060, 0, nullptr);
        givePoint();
        // The journal keeps the calls of the earlier pass, so the second pass has to compare with
        // the counts taken here and not with zero.
        const std::size_t made = journal_log::journal(c.made).size();
        const std::size_t notMade = journal_log::journal(c.notMade).size();
        ProbeTracking* tracking = openRow();
        ASSERT_NE(tracking, nullptr);
        const std::vector<std::string> calls = journal_log::journal(c.made);
        // Without at least one new call the loop below would check nothing and the test would pass
        // empty.
        ASSERT_GT(calls.size(), made);
        // The text stops after the point's tag, without a closing bracket: a call has to begin
        // with the interface, the operation, the tool and the point, and what follows them is left
        // open.
        const std::string first =
            std::string(c.made) + " (" + journal_log::tag(m_tool) + ", " + std::to_string(m_point);
        // Starts at the old count, so that calls of the earlier pass, which carry another point's
        // tag, are not compared. A result of 0 from rfind with position 0 means that the call
        // begins with the expected text.
        for (std::size_t i = made; i < calls.size(); ++i)
            EXPECT_EQ(calls[i].rfind(first, 0), 0u) << calls[i];
        EXPECT_EQ(journal_log::journal(c.notMade).size(), notMade);
        // Whichever interface made the builder, it has to know the tool it belongs to.
        EXPECT_EQ(builderOf(tracking)->GetToolTag(), OM_ask_object_tag(m_tool));
        EXPECT_NE(tracking->GetStemTop(), nullptr);
    }
}

// The host making no builder leaves no row to show or to read; the user is told.
TEST_F(ProbeTrackingTest, ARefusedBuilderMakesNoRowAndIsReported)
{
    const struct {
        bool inspection;
        const char* interfaceName;
        int operation;
    } cases[] = {{false, "CAM.Tool", 3}, {true, "CAM.InspectionTool", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.interfaceName);
        m_session.reset();
        simulo::set_inspection_application(c.inspection);
        givePoint();
        // The refusal has to be in place before openRow, because opening the dialog is what asks
        // for the builder. The code 23 comes back as the start of the reported text, "23,".
        scribe::refuse(c.interfaceName, c.operation, 23);
        const std::size_t reported = reportedErrors().size();
        // Taken before the opening, so that the check at the end proves that no name was read on
        // the way, neither for a row nor for the list's text.
        const std::size_t named = standin::count("TrackpointBuilder::GetTrackingName");
        openRow();
        EXPECT_EQ(row(), nullptr) << "no row";
        // Stops the pass when nothing new was reported, so that back() below reads this refusal
        // and not an older report.
        ASSERT_GT(reportedErrors().size(), reported);
        EXPECT_EQ(reportedErrors().back().rfind("23,", 0), 0u) << reportedErrors().back();
        EXPECT_EQ(standin::count("TrackpointBuilder::GetTrackingName"), named) << "no row reads a name";
    }
}

// A builder that is no probe's gives the solid tracking row alone.
TEST_F(ProbeTrackingTest, ABuilderThatIsNoProbesGivesTheSolidTrackingWidgetsOnly)
{
    givePoint();
    OM::tag_t made = 0;
    // Operation 2 of the machining interface, not the 3 that the dialog uses for a probe, makes
    // the builder here and returns its tag in the last argument.
    ASSERT_EQ(Journalled("CAM.Tool")->Call(2, {OM_ask_object_tag(m_tool), m_point, &made}), 0);
    auto* builder = static_cast<JAX_BUILDER*>(OM_ask_object_of_tag(made));
    // The row is created by hand because the dialog would ask for a probe builder. The test
    // therefore has to do the dialog's work: bind the builder, run init with it, and delete the
    // row at the end.
    auto* tracking = static_cast<ProbeTracking*>(OM::ObjectFactory::CreateObject(ProbeTrackingClassId, 1, nullptr));
    tracking->SetBuilder(builder);
    tracking->init(builder);
    EXPECT_NE(tracking->GetLocation(), nullptr);
    EXPECT_NE(tracking->GetTrackingXOff(), nullptr);
    // Code that works on a row has to allow for null here: the four stem and offset getters give a
    // widget only when init found a probe builder.
    EXPECT_EQ(tracking->GetAxis(), nullptr);
    EXPECT_EQ(tracking->GetStemTop(), nullptr);
    EXPECT_EQ(tracking->GetStemGroup(), nullptr);
    EXPECT_EQ(tracking->GetOffsetGroup(), nullptr);
    // Two fewer than the five of a probe row, which matches the missing stem group and offset
    // group.
    EXPECT_EQ(tracking->ask_num_dialog_items(), 3);
    // The fields let go of the builder first, while the row still exists; then the row, which no
    // dialog owns, is deleted.
    tracking->ClearParentBuilders();
    OM_delete_object(tracking);
}

// ---- picks ------------------------------------------------------------------------------------

// The axis and the stem top go to the builder directly, as the solid
// tracking location does: the host offers no journalled write of them.
TEST_F(ProbeTrackingTest, AnAxisPickReachesTheBuilderAndAnEmptyOneDoesNot)
{
    givePoint();
    ProbeTracking* tracking = openRow();
    CamBuilder::ProbeTrackingBuilder* builder = builderOf(tracking);
    const double origin[3] = {1.0, 2.0, 3.0};
    const double along[3] = {1.0, 0.0, 0.0};
    const OM::tag_t picked = DIRECTION_create(origin, along);
    pickAxis(tracking, picked);
    EXPECT_EQ(builder->GetTPAxisTag(), picked);
    // The tool's own point has the new axis at once: a pick is written through the builder without
    // waiting for OK.
    EXPECT_EQ(point()->solid().axis, picked);
    // The count takes in the opening of the dialog too, so it also proves that showing the row
    // writes no axis back.
    EXPECT_EQ(standin::count("ProbeTrackingBuilder::SetTPAxisTag"), 1u);

    pickAxis(tracking, 0);
    EXPECT_EQ(builder->GetTPAxisTag(), picked) << "no direction, no write";
    EXPECT_EQ(standin::count("ProbeTrackingBuilder::SetTPAxisTag"), 1u);
    // A read ends its journal entry with an out argument. An entry without one would be a
    // journalled write, which is what must not appear.
    for (const std::string& call : journal_log::journal("CAM.ProbeTrackingBuilder"))
        EXPECT_NE(call.find(", out)"), std::string::npos) << call << ": the axis is written directly";
}

TEST_F(ProbeTrackingTest, AStemTopPickReachesTheBuilderAndEmptyingItChangesNothing)
{
    givePoint();
    ProbeTracking* tracking = openRow();
    CamBuilder::ProbeTrackingBuilder* builder = builderOf(tracking);
    // Form 16 with two edges is a face the location rule refuses, so taking it shows that the stem
    // top asks for no certain form or edge count.
    const OM::tag_t face = artisan::make_tracking_face("NEW_TOP", 16, {3001, 3001});
    ASSERT_TRUE(tracking->GetStemTop()->user_pick_object(face)) << "any face is a stem top";
    EXPECT_EQ(builder->GetTPStemTopTag(), face);
    EXPECT_EQ(point()->solid().stemTop, face);

    ASSERT_TRUE(tracking->GetStemTop()->user_unpick_object(face));
    EXPECT_EQ(builder->GetTPStemTopTag(), face) << "an emptied selection keeps the builder's face";
    EXPECT_EQ(tracking->GetStemTop()->selected_tags(), std::vector<OM::tag_t>{face})
        << "the list shows the row's tracking point again: the builder's face";
    // One write for two events: neither the unpick nor showing the face again went to the builder.
    EXPECT_EQ(standin::count("ProbeTrackingBuilder::SetTPStemTopTag"), 1u);
    for (const std::string& call : journal_log::journal("CAM.ProbeTrackingBuilder"))
        EXPECT_NE(call.find(", out)"), std::string::npos) << call << ": the stem top is written directly";
    // Both fields are face selections on the same row, so a pick routed to the wrong one would
    // show up here.
    EXPECT_EQ(builder->GetTPLocationTag(), m_location);
}

// The location takes what a tracking point is picked on; the stem top any
// object, never none.
TEST_F(ProbeTrackingTest, TheLocationAndStemTopFiltersFollowTheSolidTrackingRule)
{
    givePoint();
    ProbeTracking* tracking = openRow();
    const OM::tag_t point = artisan::make_tracking_point_entity("P1");
    const OM::tag_t arc = vellum::make_entity("ARC", OBJ_ARC_TYPE, 0);
    vellum::set_entity_type(arc, OBJ_ARC_TYPE);
    const OM::tag_t line = vellum::make_entity("LINE", 3, 0);
    vellum::set_entity_type(line, 3);
    // The location takes points, arcs, spherical and toroidal faces, and a plane with exactly one
    // circular edge. A plane with two circular edges fails, and so does form 16 even with a single
    // one. The stem top column is false only where there is no object.
    const struct {
        const char* what;
        OM::tag_t entity;
        bool location;
        bool stemTop;
    } cases[] = {
        {"no object", 0, false, false},
        {"point", point, true, true},
        {"arc", arc, true, true},
        {"face of form 3", artisan::make_tracking_face("F3", SOLID_FORM_SPHERE, {}), true, true},
        {"face of form 24", artisan::make_tracking_face("F24", SOLID_FORM_TORUS, {1}), true, true},
        {"form 21, one circular edge", artisan::make_tracking_face("F21", SOLID_FORM_PLANE, {EDGE_TYPE_CIRCLE}), true,
         true},
        {"form 21, one other edge", artisan::make_tracking_face("F21L", SOLID_FORM_PLANE, {3001}), false, true},
        {"form 21, two circular edges",
         artisan::make_tracking_face("F21C", SOLID_FORM_PLANE, {EDGE_TYPE_CIRCLE, EDGE_TYPE_CIRCLE}), false, true},
        {"face of another form", artisan::make_tracking_face("F16", 16, {EDGE_TYPE_CIRCLE}), false, true},
        {"another entity type", line, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The filter gets the address of the tag and could change it, so a fresh copy is made
        // before the second call.
        OM::tag_t candidate = c.entity;
        EXPECT_EQ(tracking->filter(tracking->GetLocation(), &candidate), c.location);
        candidate = c.entity;
        EXPECT_EQ(tracking->filter(tracking->GetStemTop(), &candidate), c.stemTop);
        // The row's general check follows the wider stem top rule: it says yes to the plain line
        // that the location filter refuses.
        EXPECT_EQ(tracking->IsSelectionValid(c.entity, 1, false), c.stemTop);
    }
    // The line is refused for the location, so a yes for the register field shows that the filter
    // lets through whatever belongs to neither selection.
    OM::tag_t other = line;
    EXPECT_TRUE(tracking->filter(tracking->GetTlAdjReg(), &other)) << "other fields are not the rule's";
}

// ---- showing the builder ----------------------------------------------------------------------

TEST_F(ProbeTrackingTest, DisplayTPReloadsTheStemThenTheSolidTrackingFields)
{
    givePoint();
    ProbeTracking* tracking = openRow();
    CamBuilder::ProbeTrackingBuilder* builder = builderOf(tracking);
    const double origin[3] = {0.0, 0.0, 0.0};
    const double along[3] = {0.0, 1.0, 0.0};
    const OM::tag_t axis = DIRECTION_create(origin, along);
    // The four writes go straight to the builder, so the row still shows its old values until
    // DisplayTP runs.
    builder->SetTPAxisTag(axis);
    builder->SetTPStemTopTag(0);
    // Index 2 is the Z offset: the 4.5 set here is what the Z field shows after the reload.
    builder->SetOffset(2, 4.5);
    builder->SetTrackingName("NOSE");
    // The log position before the reload, so that reads made while the dialog opened stay out of
    // the comparison.
    const std::size_t from = mark();
    tracking->DisplayTP();
    EXPECT_EQ(tracking->GetAxis()->ask_direction_tag(), axis);
    EXPECT_EQ(tracking->GetStemTop()->ask_count(), 0) << "emptied, and the builder holds no face";
    EXPECT_EQ(tracking->GetTrackingZOff()->ask_value(), 4.5);
    EXPECT_STREQ(tracking->GetName()->ask_value(), "NOSE");
    // Keeps the journalled reads and drops their four leading characters:
    // "JAM:CAM.ProbeTrackingBuilder 1" becomes "CAM.ProbeTrackingBuilder 1".
    std::vector<std::string> reads;
    for (std::size_t i = from; i < standin::log().size(); ++i)
        if (standin::log()[i].call.rfind("JAM:CAM.", 0) == 0)
            reads.push_back(standin::log()[i].call.substr(4));
    // Nine reads in a fixed order: two for the stem, four for the solid tracking fields and three
    // for the plain tracking point. A change to the order or a second read of the same value fails
    // here.
    EXPECT_EQ(reads, (std::vector<std::string>{
                         "CAM.ProbeTrackingBuilder 1", "CAM.ProbeTrackingBuilder 3", "CAM.SolidTrackingBuilder 7",
                         "CAM.SolidTrackingBuilder 1", "CAM.SolidTrackingBuilder 3", "CAM.SolidTrackingBuilder 5",
                         "CAM.TrackpointBuilder 1", "CAM.TrackpointBuilder 3", "CAM.TrackpointBuilder 5"}));

    // The field is empty at this point, so the second reload proves that a face is filled in again
    // and not just taken away.
    const OM::tag_t face = artisan::make_tracking_face("TOP2", SOLID_FORM_PLANE, {});
    builder->SetTPStemTopTag(face);
    tracking->DisplayTP();
    EXPECT_EQ(tracking->GetStemTop()->selected_tags(), std::vector<OM::tag_t>{face});
}

TEST_F(ProbeTrackingTest, ARefusedStemReadLeavesTheFieldsAndIsReported)
{
    givePoint();
    ProbeTracking* tracking = openRow();
    // The builder now holds no face while the field still shows one. If a refused read were taken
    // for an empty answer, the field would be cleared and the last check would fail.
    builderOf(tracking)->SetTPStemTopTag(0);
    // Operation 3 is refused once with code 41. It is the second of the two stem reads in the
    // order the reload test sets down.
    scribe::refuse("CAM.ProbeTrackingBuilder", 3, 41, 1);
    const std::size_t reported = reportedErrors().size();
    tracking->DisplayTP();
    EXPECT_EQ(reportedErrors().size(), reported + 1);
    EXPECT_EQ(tracking->GetStemTop()->selected_tags(), std::vector<OM::tag_t>{m_stemTop});
}

// Closing the dialog lets every row's axis and stem top go of their builder
// too, after the solid tracking fields.
TEST_F(ProbeTrackingTest, ClosingTheDialogUnbindsTheStemFields)
{
    givePoint();
    ProbeTracking* tracking = openRow();
    // The texts are made before the dialog closes, because the widgets are gone afterwards. Each
    // is the argument text of a call on that field with a null builder, the form in which the log
    // keeps the unbinding.
    const std::string location = "" + standin::args(tracking->GetLocation(), nullptr, nullptr);
    const std::string stemTop = "" + standin::args(tracking->GetStemTop(), nullptr, nullptr);
    const std::string axis = "" + standin::args(tracking->GetAxis(), nullptr, nullptr);
    const std::size_t from = standin::log().size();
    // Ending the session closes the dialog, and this is what unbinds the fields.
    m_session.reset();
    std::vector<std::string> unbound;
    for (std::size_t i = from; i < standin::log().size(); ++i)
        if (standin::log()[i].call == "UICOMP::set_parent_builder")
            unbound.push_back(standin::log()[i].args);
    // Gives the place of a field among the unbound ones, or the size of the list when it is
    // missing. That is why the two stem fields are first checked against the size. A missing
    // location needs no such check, since its place would then be the size and the comparison with
    // the stem top would fail.
    const auto at = [&unbound](const std::string& field) {
        return std::find(unbound.begin(), unbound.end(), field) - unbound.begin();
    };
    ASSERT_LT(at(stemTop), static_cast<long>(unbound.size()));
    ASSERT_LT(at(axis), static_cast<long>(unbound.size()));
    EXPECT_LT(at(location), at(stemTop)) << "the base's fields first";
    EXPECT_LT(at(stemTop), at(axis));
}

// ---- the stand-in's delete ----------------------------------------------------------------------

// The row builder's delete takes its tracking point off the tool; refused, the
// tool keeps it.
TEST_F(ProbeTrackingTest, TheRowBuildersDeleteTakesItsPointOffTheToolUnlessRefused)
{
    givePoint();
    ProbeTracking* tracking = openRow();
    CamBuilder::ProbeTrackingBuilder* builder = builderOf(tracking);
    const OM::tag_t tag = OM_ask_object_tag(builder);
    // Refuses the delete once: the first call returns 31 and the second goes through, so both
    // outcomes are seen on the same builder.
    scribe::refuse("CAM.ProbeTrackingBuilder", 5, 31, 1);
    EXPECT_EQ(Journalled("CAM.ProbeTrackingBuilder")->Call(5, {tag}), 31);
    EXPECT_EQ(PARAM_ask_tag_list(m_tool, 1060, 0, nullptr), 1);
    // A refused delete must leave no half-done state: the tool still counts one point and the
    // builder is not discarded.
    EXPECT_EQ(builder->discards(), 0);
    EXPECT_EQ(Journalled("CAM.ProbeTrackingBuilder")->Call(5, {tag}), 0);
    EXPECT_EQ(PARAM_ask_tag_list(m_tool, 1060, 0, nullptr), 0);
    EXPECT_EQ(builder->discards(), 1);
    // The builder object can still be asked after its delete but has no point any more, so a
    // caller has to expect null.
    EXPECT_EQ(builder->GetTrackpoint(), nullptr);
}

} // namespace Velkor::CamUI
