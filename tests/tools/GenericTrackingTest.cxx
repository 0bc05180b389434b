// The tracking points of a generic tool (a tool defined by a solid), opened
// inside a tool dialog that keeps the "Tracking Points" list as the generic
// tool dialog does: one row per tracking point of the tool, each on the
// builder "CAM.Tool" 2 makes for it, picked on the tool's solid.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "Probes.hxx"
#include "ToolListFixture.hxx"
#include "artisan/TrackingBuilders.hxx"
#include "blocks/Selection.hxx"
#include "forma/DialogItem.hxx"
#include "kernos/Memory.hxx"
#include "frameset/Session.hxx"
#include "frameset/Widgets.hxx"
#include "machina/Cutter.hxx"
#include "kernos/Error.hxx"
#include "scribe/Journal.hxx"
#include "testsupport/CamUI_GenericTrackingTestDialog.hxx"
#include "tools/CamUI_GenericTracking.hxx"
#include "tools/CamUI_GenericTrackpointList.hxx"
#include "vellum/Entities.hxx"
#include "vellum/EntityType.hxx"

namespace Velkor::CamUI {

class GenericTrackingTest : public ToolListTest {
protected:
    void SetUp() override
    {
        ToolListTest::SetUp();
        m_tool->SetType(11);
    }

    // Gives the tool tracking points named `names`, adjust register i + 1 and
    // cutcom register 10 * (i + 1).
    void givePoints(const std::vector<std::string>& names)
    {
        std::vector<OM::tag_t> tags;
        for (std::size_t i = 0; i < names.size(); ++i) {
            TRACKPOINT* point = machina::make_trackpoint(names[i].c_str(), 0.0, 0.0);
            point->solid().adjust = static_cast<int>(i) + 1;
            point->solid().cutcom = 10 * (static_cast<int>(i) + 1);
            tags.push_back(OM_ask_object_tag(point));
        }
        PARAM_set_tag_list(m_tool, 1060, static_cast<int>(tags.size()), tags.data());
    }

    GenericTrackpointList* openList()
    {
        ItemList items{{8119, ""}};
        open(items, "Velkor::CamUI::GenericTrackingTestDialog");
        return list();
    }

    GenericTrackpointList* list() const { return static_cast<GenericTrackpointList*>(dialog()->GetTrackpointList()); }
    UICOMP_list* rows() const { return list()->GetCamList(); }
    int rowCount() const
    {
        int count = 0;
        for (UICOMP* row : rows()->ask_comps())
            count += row ? 1 : 0;
        return count;
    }
    GenericTracking* row(int index) const
    {
        return static_cast<GenericTracking*>(rows()->place_component(placeOf(rows(), index)));
    }
    static CamBuilder::GenericTrackingBuilder* builderOf(UICOMP* row)
    {
        return static_cast<CamBuilder::GenericTrackingBuilder*>(row->GetBuilder());
    }
    // Whether every live row may be deleted (`deletable`) or none may.
    bool rowsDeletable(bool deletable) const
    {
        for (int place = 0; place < rows()->place_count(); ++place)
            if (rows()->place_component(place) && rows()->row_is_deletable(place) != deletable)
                return false;
        return true;
    }
    std::vector<OM::tag_t> toolPoints() const
    {
        OM::tag_t tags[8] = {};
        const int count = PARAM_ask_tag_list(m_tool, 1060, 8, tags);
        return std::vector<OM::tag_t>(tags, tags + count);
    }
};

// ---- the pick rule ----------------------------------------------------------------------

TEST_F(GenericTrackingTest, TheTrackingPointIsPickedOnPointsArcsAndFacesThatGiveOne)
{
    openList();
    GenericTracking* tracking = row(0);
    const OM::tag_t point = artisan::make_tracking_point_entity("P1");
    const OM::tag_t arc = vellum::make_entity("ARC", OBJ_ARC_TYPE, 0);
    vellum::set_entity_type(arc, OBJ_ARC_TYPE);
    const OM::tag_t line = vellum::make_entity("LINE", 3, 0);
    vellum::set_entity_type(line, 3);
    const struct {
        const char* what;
        OM::tag_t entity;
        int acceptAny;
        bool allowPoints;
        bool valid;
    } cases[] = {
        {"no entity", 0, 0, true, false},
        {"no entity, anything accepted", 0, 1, true, false},
        {"point", point, 0, true, true},
        {"point, points not allowed", point, 0, false, false},
        {"arc", arc, 0, false, true},
        {"face of form 3", artisan::make_tracking_face("F3", SOLID_FORM_SPHERE, {}), 0, true, true},
        {"face of form 24", artisan::make_tracking_face("F24", SOLID_FORM_TORUS, {1, 2}), 0, true, true},
        {"form 21, one circular edge", artisan::make_tracking_face("F21", SOLID_FORM_PLANE, {EDGE_TYPE_CIRCLE}), 0,
         true, true},
        {"form 21, one other edge", artisan::make_tracking_face("F21L", SOLID_FORM_PLANE, {3001}), 0, true, false},
        {"form 21, two circular edges",
         artisan::make_tracking_face("F21C", SOLID_FORM_PLANE, {EDGE_TYPE_CIRCLE, EDGE_TYPE_CIRCLE}), 0, true, false},
        {"form 21, no edge", artisan::make_tracking_face("F21N", SOLID_FORM_PLANE, {}), 0, true, false},
        {"face of another form", artisan::make_tracking_face("F16", 16, {EDGE_TYPE_CIRCLE}), 0, true, false},
        {"another entity type", line, 0, true, false},
        {"another entity type, anything accepted", line, 1, false, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(tracking->IsSelectionValid(c.entity, c.acceptAny, c.allowPoints), c.valid) << c.what;
}

TEST_F(GenericTrackingTest, APickTheRuleRefusesNeverReachesTheBuilder)
{
    openList();
    GenericTracking* tracking = row(0);
    CamBuilder::GenericTrackingBuilder* builder = builderOf(tracking);
    UICOMP_selection* location = tracking->GetLocation();
    const OM::tag_t twoEdges = artisan::make_tracking_face("TWO", SOLID_FORM_PLANE, {EDGE_TYPE_CIRCLE, 3001});
    const OM::tag_t circle = artisan::make_tracking_face("CIRCLE", SOLID_FORM_PLANE, {EDGE_TYPE_CIRCLE});

    EXPECT_FALSE(location->user_pick_object(twoEdges)) << "the row's filter refuses it";
    EXPECT_EQ(location->ask_count(), 0);
    EXPECT_EQ(standin::count("SolidTrackingBuilder::SetTPLocationTag"), 0u);

    ASSERT_TRUE(location->user_pick_object(circle));
    EXPECT_EQ(builder->GetTPLocationTag(), circle);
    EXPECT_EQ(location->selected_tags(), std::vector<OM::tag_t>{circle});
    for (const std::string& call : journal("CAM.SolidTrackingBuilder"))
        EXPECT_NE(call.find(", out)"), std::string::npos) << call << ": the location is written directly";
}

// The rule holds again when the pick arrives: an entity that no longer gives
// a point (here the host answers another form by then) leaves the selection
// and the builder keeps its location.
TEST_F(GenericTrackingTest, APickRefusedOnArrivalLeavesTheSelectionAndTheBuilderAsTheyWere)
{
    openList();
    GenericTracking* tracking = row(0);
    CamBuilder::GenericTrackingBuilder* builder = builderOf(tracking);
    const OM::tag_t sphere = artisan::make_tracking_face("SPHERE", SOLID_FORM_SPHERE, {});
    const OM::tag_t point = artisan::make_tracking_point_entity("P1");
    ASSERT_TRUE(tracking->GetLocation()->user_pick_object(point));
    standin::script_answer("OBJ_ask_solid_form", SOLID_FORM_SPHERE);
    standin::script_answer("OBJ_ask_solid_form", 16);
    ASSERT_TRUE(tracking->GetLocation()->user_pick_object(sphere));
    EXPECT_EQ(builder->GetTPLocationTag(), point);
    EXPECT_EQ(tracking->GetLocation()->selected_tags(), std::vector<OM::tag_t>{point})
        << "the refused entity is taken out; the row shows the builder's location";
    EXPECT_EQ(standin::count("SolidTrackingBuilder::SetTPLocationTag"), 1u);
}

TEST_F(GenericTrackingTest, TheLocationSelectionPicksFacesPointsAndArcsButNoEdges)
{
    openList();
    UICOMP_selection* location = row(0)->GetLocation();
    EXPECT_STREQ(location->ask_label(), "Select Tracking Point");
    EXPECT_STREQ(location->ask_cue(), "Select Tracking Point Geometry");
    EXPECT_EQ(location->block_id(), "select_point");
    EXPECT_FALSE(location->ask_many());
    EXPECT_EQ(location->mask(), 4);
    EXPECT_TRUE(location->ask_filter()->allFaces);
    EXPECT_FALSE(location->ask_filter()->allEdges);
    EXPECT_EQ(location->ask_filter()->types, (std::set<int>{OBJ_POINT_TYPE, OBJ_ARC_TYPE}));
}

// ---- rows and buttons ---------------------------------------------------------------------

TEST_F(GenericTrackingTest, AToolWithoutTrackingPointsGetsOneNewRowAppliedAndCurrent)
{
    openList();
    ASSERT_EQ(rowCount(), 1);
    GenericTracking* only = row(0);
    EXPECT_EQ(list()->GetCurrentSelection(), only);
    EXPECT_TRUE(standin::args(only) == standin::calls("UICOMP::on_apply").front().args) << "applied at once";
    EXPECT_NE(builderOf(only)->GetTrackpoint(), nullptr) << "a new tracking point";
    EXPECT_TRUE(rowsDeletable(false));
    EXPECT_FALSE(rows()->shows_move_buttons());
    EXPECT_TRUE(rows()->ask_add_button_sensitivity());
    EXPECT_EQ(rows()->selected_index(), 0);
    EXPECT_EQ(rows()->column_titles(), (std::vector<std::string>{"Name", "Adjust Register", "Cutcom Register"}));
    EXPECT_TRUE(rows()->has_column_titles());
    EXPECT_EQ(rows()->width(), 210);
    EXPECT_EQ(rows()->height(), 100);
    EXPECT_EQ(rows()->first_column_width(), 50);
    EXPECT_EQ(rows()->default_column_width(), 100);
    EXPECT_STREQ(list()->GetListGroup()->ask_label(), "Tracking Point");
}

TEST_F(GenericTrackingTest, DeletingAndMovingAreOfferedWhileThereIsMoreThanOneRow)
{
    openList();
    ASSERT_TRUE(rows()->user_add());
    ASSERT_EQ(rowCount(), 2);
    EXPECT_TRUE(rowsDeletable(true));
    EXPECT_TRUE(rows()->shows_move_buttons());
    const std::string added = "" + standin::args(builderOf(row(1)));

    ASSERT_TRUE(rows()->user_delete(placeOf(rows(), 1)));
    ASSERT_EQ(rowCount(), 1);
    EXPECT_TRUE(rowsDeletable(false));
    EXPECT_FALSE(rows()->shows_move_buttons());
    ASSERT_EQ(standin::count("TrackpointBuilder::DiscardTrackpoint"), 1u);
    EXPECT_EQ(standin::calls("TrackpointBuilder::DiscardTrackpoint")[0].args, added)
        << "the deleted row's tracking point is given up";
    EXPECT_EQ(list()->GetCurrentSelection(), nullptr);
}

TEST_F(GenericTrackingTest, EveryTrackingPointOfTheToolIsARowWithItsColumns)
{
    givePoints({"TIP", "SIDE"});
    openList();
    ASSERT_EQ(rowCount(), 2);
    EXPECT_EQ(rows()->row_texts(0), (std::vector<std::string>{"TIP", "1", "10"}));
    EXPECT_EQ(rows()->row_texts(1), (std::vector<std::string>{"SIDE", "2", "20"}));
    EXPECT_TRUE(rowsDeletable(true));
    EXPECT_TRUE(rows()->shows_move_buttons());
    EXPECT_EQ(builderOf(row(1))->GetTrackpoint(), OM_ask_object_of_tag(toolPoints()[1]));
    auto* seed = static_cast<GenericTracking*>(rows()->ask_seed());
    ASSERT_NE(seed, nullptr);
    EXPECT_STREQ(seed->GetName()->ask_value(), "TIP") << "the seed shows the tool's first point";
    EXPECT_EQ(list()->GetCurrentSelection(), row(0)) << "the first row is selected";
}

// ---- edits ----------------------------------------------------------------------------------

TEST_F(GenericTrackingTest, EditsGoThroughTheJournalAndTheColumnsFollow)
{
    givePoints({"TIP"});
    openList();
    CamBuilder::GenericTrackingBuilder* builder = builderOf(row(0));
    const std::string tag = journal_log::tag(builder);
    edit(rows(), 0, "Adjust Register", "7");
    edit(rows(), 0, "Name", "NOSE");
    edit(rows(), 0, "Offsets/Z Offset", "2.5");
    std::vector<std::string> writes;
    for (const std::string& call : journal("CAM.TrackpointBuilder"))
        if (call.find(", out)") == std::string::npos)
            writes.push_back(call);
    EXPECT_EQ(writes, (std::vector<std::string>{"CAM.TrackpointBuilder 4 (" + tag + ", 7)",
                                        "CAM.TrackpointBuilder 2 (" + tag + ", \"NOSE\")"}));
    EXPECT_EQ(builder->GetAdjustRegister(), 7);
    EXPECT_STREQ(builder->GetTrackingName(), "NOSE");
    EXPECT_EQ(builder->GetZOffset(), 2.5);
    EXPECT_EQ(rows()->row_texts(0), (std::vector<std::string>{"NOSE", "7", "10"}));

    dialog()->CutterCommitTrackpoints();
    ASSERT_EQ(toolPoints().size(), 1u);
    auto* point = static_cast<TRACKPOINT*>(OM_ask_object_of_tag(toolPoints()[0]));
    EXPECT_STREQ(point->AskName(), "NOSE");
    EXPECT_EQ(point->solid().adjust, 7);
}

// A write the builder refuses is reported; the row keeps its place and shows
// what the builder holds, and so do the list's columns.
TEST_F(GenericTrackingTest, ARefusedOrRaisedWriteShowsTheBuildersValue)
{
    givePoints({"TIP", "SIDE"});
    openList();
    // The row edited is not the selected one, which the list shows afresh anyway.
    ASSERT_EQ(rows()->selected_index(), 0);
    CamBuilder::GenericTrackingBuilder* builder = builderOf(row(1));
    builder->SetOffset(0, 1.5);
    const struct {
        const char* field;
        const char* interfaceName;
        int operation;
        const char* typed;
    } writes[] = {{"Name", "CAM.TrackpointBuilder", 2, "NOSE"},
                  {"Adjust Register", "CAM.TrackpointBuilder", 4, "7"},
                  {"Cutcom Register", "CAM.TrackpointBuilder", 6, "8"},
                  {"Offsets/X Offset", "CAM.SolidTrackingBuilder", 2, "3"},
                  {"Offsets/Y Offset", "CAM.SolidTrackingBuilder", 4, "3"},
                  {"Offsets/Z Offset", "CAM.SolidTrackingBuilder", 6, "3"}};
    // Raised, the same, and the error goes on to the host, which reports it.
    for (const scribe::Refusal how : {scribe::Refusal::Answer, scribe::Refusal::Raise})
        for (const auto& write : writes) {
            SCOPED_TRACE(std::string(write.field) + (how == scribe::Refusal::Raise ? " raised" : " refused"));
            const std::size_t reported = standin::count("UIFW::error");
            scribe::refuse(write.interfaceName, write.operation, 41, 1, how);
            if (how == scribe::Refusal::Raise) {
                std::string problem;
                EXPECT_THROW(rows()->user_edit(list_rows::placeOf(rows(), 1), write.field, write.typed, problem),
                             Velkor::Error::Exception);
            } else {
                edit(rows(), 1, write.field, write.typed);
            }
            EXPECT_EQ(standin::count("UIFW::error"), reported + (how == scribe::Refusal::Answer ? 1 : 0));
            EXPECT_EQ(rowCount(), 2);
        }
    ASSERT_EQ(rows()->selected_index(), 0);
    GenericTracking* tracking = row(1);
    EXPECT_STREQ(tracking->GetName()->ask_value(), "SIDE");
    EXPECT_EQ(tracking->GetTlAdjReg()->ask_value(), 2);
    EXPECT_EQ(tracking->GetTlCutcomReg()->ask_value(), 20);
    EXPECT_EQ(tracking->GetTrackingXOff()->ask_value(), 1.5);
    EXPECT_EQ(tracking->GetTrackingYOff()->ask_value(), 0.0);
    EXPECT_EQ(tracking->GetTrackingZOff()->ask_value(), 0.0);
    EXPECT_STREQ(builder->GetTrackingName(), "SIDE");
    EXPECT_EQ(builder->GetAdjustRegister(), 2);
    EXPECT_EQ(builder->GetCutcomRegister(), 20);
    EXPECT_EQ(builder->GetXOffset(), 1.5);
    EXPECT_EQ(builder->GetYOffset(), 0.0);
    EXPECT_EQ(rows()->row_texts(1), (std::vector<std::string>{"SIDE", "2", "20"}));
}

// A refused write whose read-back the host refuses or raises on too: the
// field still shows what the builder holds, not the refused value.
TEST_F(GenericTrackingTest, ARefusedWriteShowsTheBuildersValueWhateverItsReadAnswers)
{
    givePoints({"TIP", "SIDE"});
    openList();
    CamBuilder::GenericTrackingBuilder* builder = builderOf(row(1));
    const struct {
        const char* field;
        int write;
        const char* typed;
    } writes[] = {{"Name", 2, "NOSE"}, {"Adjust Register", 4, "7"}, {"Cutcom Register", 6, "8"}};
    for (const scribe::Refusal how : {scribe::Refusal::Answer, scribe::Refusal::Raise})
        for (const auto& write : writes) {
            SCOPED_TRACE(std::string(write.field) + (how == scribe::Refusal::Raise ? " read raised" : " read refused"));
            scribe::refuse("CAM.TrackpointBuilder", write.write, 41, 1);
            scribe::refuse("CAM.TrackpointBuilder", write.write - 1, 77, 1, how);
            std::string problem;
            try {
                rows()->user_edit(list_rows::placeOf(rows(), 1), write.field, write.typed, problem);
            } catch (const Velkor::Error::Exception&) {
                // The read the list makes of its selected row may meet the raise.
            }
        }
    GenericTracking* tracking = row(1);
    EXPECT_STREQ(tracking->GetName()->ask_value(), "SIDE");
    EXPECT_EQ(tracking->GetTlAdjReg()->ask_value(), 2);
    EXPECT_EQ(tracking->GetTlCutcomReg()->ask_value(), 20);
    EXPECT_STREQ(builder->GetTrackingName(), "SIDE");
    EXPECT_EQ(builder->GetAdjustRegister(), 2);
    EXPECT_EQ(builder->GetCutcomRegister(), 20);
}

// ---- refusals of the row's builder ----------------------------------------------------------

TEST_F(GenericTrackingTest, ARowTheHostMakesNoBuilderForIsNoRowAndTheUserIsTold)
{
    scribe::refuse("CAM.Tool", 2, 23);
    openList();
    EXPECT_EQ(rowCount(), 0) << "an empty tool whose new row is refused shows none";
    EXPECT_EQ(rows()->ask_seed(), nullptr);
    EXPECT_FALSE(reportedErrors().empty());
    for (const std::string& shown : reportedErrors())
        EXPECT_EQ(shown.rfind("23,", 0), 0u) << shown;
    EXPECT_EQ(GenericTrackingFactory::Create(nullptr, OM_ask_object_tag(m_tool)), nullptr);
}

TEST_F(GenericTrackingTest, AnAddTheHostRefusesAddsNoRow)
{
    givePoints({"TIP"});
    openList();
    scribe::refuse("CAM.Tool", 2, 23, 1);
    const std::size_t reported = standin::count("UIFW::error");
    ASSERT_TRUE(rows()->user_add());
    EXPECT_EQ(rowCount(), 1);
    EXPECT_EQ(standin::count("UIFW::error"), reported + 1);
    EXPECT_TRUE(rowsDeletable(false)) << "still the only row";
    EXPECT_FALSE(rows()->shows_move_buttons());
    EXPECT_EQ(builderOf(row(0))->discards(), 0);
}

TEST_F(GenericTrackingTest, AToolPointTheHostRefusesIsLeftOut)
{
    givePoints({"TIP", "SIDE"});
    scribe::refuse("CAM.Tool", 2, 23, 2); // the seed and the first row
    openList();
    ASSERT_EQ(rowCount(), 1);
    EXPECT_EQ(rows()->row_texts(0), (std::vector<std::string>{"SIDE", "2", "20"}));
    EXPECT_TRUE(rowsDeletable(false));
}

// ---- the row --------------------------------------------------------------------------------

TEST_F(GenericTrackingTest, TheRowShowsFiveItemsWithItsOffsetsInACollapsedGroup)
{
    openList();
    GenericTracking* tracking = row(0);
    ASSERT_EQ(tracking->ask_num_dialog_items(), 5);
    MT_item_s items[5] = {};
    tracking->ask_dialog_items(items);
    std::vector<void*> shown;
    for (const MT_item_s& item : items)
        shown.push_back(item.component);
    EXPECT_EQ(shown, (std::vector<void*>{tracking->GetName(), tracking->GetLocation(), tracking->GetTlAdjReg(),
                                           tracking->GetTlCutcomReg(), tracking->GetOffsetGroup()}));
    UICOMP_group* offsets = tracking->GetOffsetGroup();
    EXPECT_STREQ(offsets->ask_label(), "Offsets");
    EXPECT_FALSE(offsets->ask_expanded());
    EXPECT_EQ(offsets->ask_members(), (std::vector<UICOMP*>{tracking->GetTrackingXOff(), tracking->GetTrackingYOff(),
                                                            tracking->GetTrackingZOff()}));
    EXPECT_EQ(tracking->GetDisTracPoint(), nullptr) << "declared, never made";
    EXPECT_EQ(tracking->AskNullObject(), nullptr);
}

// A row's offsets open on what the builder holds, read through its journalled
// reads; a read the builder refuses is reported and its field opens on 0.
// The list opens its seed row (a new point) and the point's row.
TEST_F(GenericTrackingTest, OffsetsOpenOnTheJournalledReadsAndARefusedReadOnZero)
{
    givePoints({"TIP"});
    auto* point = static_cast<TRACKPOINT*>(OM_ask_object_of_tag(toolPoints().at(0)));
    const double offsets[3] = {1.5, 2.5, 3.5};
    std::copy(offsets, offsets + 3, point->solid().offsets);
    scribe::refuse("CAM.SolidTrackingBuilder", 3, 3520011);
    const std::size_t from = standin::log().size();
    openList();
    GenericTracking* tracking = row(0);
    EXPECT_EQ(tracking->GetTrackingXOff()->ask_value(), 1.5);
    EXPECT_EQ(tracking->GetTrackingYOff()->ask_value(), 0.0);
    EXPECT_EQ(tracking->GetTrackingZOff()->ask_value(), 3.5);
    std::vector<std::string> reads;
    for (std::size_t i = from; i < standin::log().size(); ++i)
        if (standin::log()[i].call.rfind("JAM:CAM.SolidTrackingBuilder", 0) == 0)
            reads.push_back(standin::log()[i].call.substr(4));
    EXPECT_EQ(reads, (std::vector<std::string>{"CAM.SolidTrackingBuilder 1", "CAM.SolidTrackingBuilder 3",
                                               "CAM.SolidTrackingBuilder 5", "CAM.SolidTrackingBuilder 1",
                                               "CAM.SolidTrackingBuilder 3", "CAM.SolidTrackingBuilder 5"}));
    const std::vector<std::string> errors = reported_errors();
    EXPECT_EQ(errors.size(), 2u);
    for (const std::string& error : errors)
        EXPECT_EQ(error.substr(0, 9), "3520011, ");
}

TEST_F(GenericTrackingTest, DisplayTPShowsWhatTheBuilderHolds)
{
    givePoints({"TIP"});
    openList();
    GenericTracking* tracking = row(0);
    CamBuilder::GenericTrackingBuilder* builder = builderOf(tracking);
    const OM::tag_t point = artisan::make_tracking_point_entity("P1");
    builder->SetTrackingName("NOSE");
    builder->SetAdjustRegister(4);
    builder->SetCutcomRegister(5);
    builder->SetOffset(0, 1.0);
    builder->SetOffset(1, 2.0);
    builder->SetOffset(2, 3.0);
    builder->SetTPLocationTag(point);
    const std::size_t from = standin::log().size();
    tracking->DisplayTP();
    EXPECT_STREQ(tracking->GetName()->ask_value(), "NOSE");
    EXPECT_EQ(tracking->GetTlAdjReg()->ask_value(), 4);
    EXPECT_EQ(tracking->GetTlCutcomReg()->ask_value(), 5);
    EXPECT_EQ(tracking->GetTrackingXOff()->ask_value(), 1.0);
    EXPECT_EQ(tracking->GetTrackingYOff()->ask_value(), 2.0);
    EXPECT_EQ(tracking->GetTrackingZOff()->ask_value(), 3.0);
    EXPECT_EQ(tracking->GetLocation()->selected_tags(), std::vector<OM::tag_t>{point});
    std::vector<std::string> reads;
    for (std::size_t i = from; i < standin::log().size(); ++i)
        if (standin::log()[i].call.rfind("JAM:CAM.", 0) == 0)
            reads.push_back(standin::log()[i].call.substr(4));
    EXPECT_EQ(reads, (std::vector<std::string>{"CAM.SolidTrackingBuilder 7", "CAM.SolidTrackingBuilder 1",
                                               "CAM.SolidTrackingBuilder 3", "CAM.SolidTrackingBuilder 5",
                                               "CAM.TrackpointBuilder 1", "CAM.TrackpointBuilder 3",
                                               "CAM.TrackpointBuilder 5"}));
}

TEST_F(GenericTrackingTest, ClosingTheDialogUnbindsEveryFieldOfEveryRow)
{
    givePoints({"TIP", "SIDE"});
    openList();
    std::vector<std::string> fields;
    for (int i = 0; i < 2; ++i) {
        GenericTracking* tracking = row(i);
        for (UICOMP* field : {static_cast<UICOMP*>(tracking->GetName()), static_cast<UICOMP*>(tracking->GetTlAdjReg()),
                              static_cast<UICOMP*>(tracking->GetTlCutcomReg()),
                              static_cast<UICOMP*>(tracking->GetLocation()),
                              static_cast<UICOMP*>(tracking->GetTrackingXOff()),
                              static_cast<UICOMP*>(tracking->GetTrackingYOff()),
                              static_cast<UICOMP*>(tracking->GetTrackingZOff())})
            fields.push_back("" + standin::args(field, nullptr, nullptr));
    }
    const std::size_t from = standin::log().size();
    m_session.reset();
    std::vector<std::string> unbound;
    for (std::size_t i = from; i < standin::log().size(); ++i)
        if (standin::log()[i].call == "UICOMP::set_parent_builder")
            unbound.push_back(standin::log()[i].args);
    for (const std::string& field : fields)
        EXPECT_NE(std::find(unbound.begin(), unbound.end(), field), unbound.end()) << field;
}

// ---- in the tool dialog ---------------------------------------------------------------------

TEST_F(GenericTrackingTest, ApplyCommitsTheRowsPointsIntoTheTool)
{
    givePoints({"TIP"});
    openList();
    ASSERT_TRUE(rows()->user_add());
    edit(rows(), 1, "Name", "SIDE");
    const OM::tag_t added = OM_ask_object_tag(builderOf(row(1))->GetTrackpoint());
    ASSERT_TRUE(rows()->user_delete(placeOf(rows(), 0)));
    EXPECT_EQ(m_session->apply(), 0);
    EXPECT_EQ(toolPoints(), std::vector<OM::tag_t>{added}) << "the deleted row's point is no longer the tool's";
    EXPECT_EQ(CUTTER_ask_current_tracking_point(m_tool), added);
}

// The dialog stays open after Apply: the list goes on adding, deleting and
// committing rows of the same tool.
TEST_F(GenericTrackingTest, TheListGoesOnWorkingAfterASuccessfulApply)
{
    givePoints({"TIP"});
    openList();
    ASSERT_EQ(m_session->apply(), 0);
    const std::size_t reported = reportedErrors().size();
    ASSERT_TRUE(rows()->user_add());
    ASSERT_EQ(rowCount(), 2);
    const OM::tag_t added = OM_ask_object_tag(builderOf(row(1))->GetTrackpoint());
    EXPECT_EQ(journal_log::journal("CAM.Tool 2 ").back().rfind("CAM.Tool 2 (" + journal_log::tag(m_tool) + ",", 0), 0u)
        << "the new row's builder is made on the tool";
    ASSERT_TRUE(rows()->user_delete(placeOf(rows(), 0)));
    EXPECT_EQ(reportedErrors().size(), reported);
    ASSERT_EQ(m_session->apply(), 0);
    EXPECT_EQ(toolPoints(), std::vector<OM::tag_t>{added});
}

// A point the host makes no row for at opening is not the user's to lose:
// Apply keeps it in the tool, after the rows' points.
TEST_F(GenericTrackingTest, APointLeftOutAtOpeningStaysTheTools)
{
    givePoints({"TIP", "SIDE"});
    const std::vector<OM::tag_t> before = toolPoints();
    scribe::refuse("CAM.Tool", 2, 23, 2); // the seed and the first row
    openList();
    ASSERT_EQ(rowCount(), 1);
    ASSERT_EQ(m_session->apply(), 0);
    EXPECT_EQ(toolPoints(), (std::vector<OM::tag_t>{before[1], before[0]}));
    EXPECT_EQ(CUTTER_ask_current_tracking_point(m_tool), before[1]);
}

TEST_F(GenericTrackingTest, TheDialogPlacesTheListForItsTrackingPointsItem)
{
    openList();
    UICOMP** components = nullptr;
    int count = 0;
    dialog()->GetComponents(8119, 0, &components, &count);
    ASSERT_EQ(count, 1);
    EXPECT_EQ(components[0], list());
    SM_free(components);
    ASSERT_EQ(list()->ask_num_dialog_items(), 1);
    MT_item_s item = {};
    list()->ask_dialog_items(&item);
    EXPECT_EQ(item.component, static_cast<void*>(list()->GetListGroup()));
    EXPECT_NE(tree().find("  Velkor::UICOMP_group \"Tracking Point\"\n    Velkor::UICOMP_list \"Tracking Points\""),
              std::string::npos)
        << tree();
}

TEST_F(GenericTrackingTest, WithoutAParameterObjectTheListStaysEmpty)
{
    GenericTrackpointList* empty = GenericTrackpointListFactory::Create(nullptr);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->GetCamList(), nullptr);
    EXPECT_EQ(empty->GetBuilder(), nullptr);
    EXPECT_EQ(standin::count("UICOMP::post_init"), 0u);
    OM_delete_object(empty);
}

} // namespace Velkor::CamUI
