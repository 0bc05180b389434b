// "Find Features" in Manual Recognition, opened as the host opens it: its
// manual features list makes a row panel on a builder of its own for each
// feature, the user names the feature and picks its floor and wall faces in
// the row, Define Feature makes the feature through the recognition
// builder, editing a defined row rebuilds it, deleting a row deletes it.
#include <memory>
#include <string>
#include <vector>

#include "HostFixture.hxx"
#include "Probes.hxx"
#include "artisan/ObjectList.hxx"
#include "blocks/FaceSelect.hxx"
#include "blocks/List.hxx"
#include "blocks/ScSelection.hxx"
#include "featscan/ManualFeatureBuilders.hxx"
#include "featscan/Recognition.hxx"
#include "featscan/Recognizer.hxx"
#include "features/CamUI_FeatureRecognition.hxx"
#include "features/CamUI_ManualFeature.hxx"
#include "frameset/Session.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/Error.hxx"
#include "kernos/Registry.hxx"
#include "scribe/Journal.hxx"
#include "standin/Standin.hxx"
#include "vellum/Entities.hxx"

namespace Velkor::CamUI {

namespace {

using Velkor::OM::tag_t;

constexpr int ManualRecognitionType = 4;
constexpr const char* RecognitionCalls = "JAM:CAM.FeatureRecognitionBuilder ";

std::size_t journalled(int operation) { return standin::count(RecognitionCalls + std::to_string(operation)); }

} // namespace

class FeatureRecognitionManualTest : public HostTest {
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        makeFaces();
    }

    // Faces of the work part, until the next reset.
    void makeFaces()
    {
        const double up[3] = {0.0, 0.0, 1.0};
        const double side[3] = {1.0, 0.0, 0.0};
        m_floor = vellum::make_face("Floor", 0.0, up);
        m_wall = vellum::make_face("Wall", 0.0, side);
        m_otherWall = vellum::make_face("Wall2", 0.0, side);
    }

    void TearDown() override
    {
        m_session.reset();
        HostTest::TearDown();
    }

    // The dialog in Manual Recognition, chosen by the user: a row is current.
    FeatureRecognition* openManual()
    {
        m_session = std::make_unique<frameset::Session>("Velkor::CamUI::FeatureRecognition", nullptr);
        m_dialog = static_cast<FeatureRecognition*>(m_session->dialog());
        std::string problem;
        EXPECT_TRUE(
            frameset::user_sets(m_dialog->RecognitionTypeWidget(), std::to_string(ManualRecognitionType), problem))
            << problem;
        m_session->deliver(m_dialog->RecognitionTypeWidget());
        return m_dialog;
    }

    Velkor::UICOMP_list* list() const { return m_dialog->ManualFeaturesList(); }

    ManualFeature* row(int place) const { return dynamic_cast<ManualFeature*>(list()->ask_row(place)); }

    void typeName(int place, const std::string& name)
    {
        std::string problem;
        ASSERT_TRUE(list()->user_edit(place, "Feature Type", name, problem)) << problem;
    }

    // A pick makes the selection the active one first, as the host's pick does.
    void pick(Velkor::UICOMP_face_select* selection, tag_t face)
    {
        frameset::user_focuses(selection);
        ASSERT_TRUE(selection->user_pick_object(face));
    }

    // The row at `place` named and given a floor face, then Define Feature.
    void define(int place, const std::string& name, tag_t floor)
    {
        list()->user_select(place);
        typeName(place, name);
        pick(row(place)->FloorFaces(), floor);
        ASSERT_TRUE(list()->ask_add_button_sensitivity());
        ASSERT_TRUE(list()->user_add());
    }

    std::vector<tag_t> features() const { return *m_dialog->ManualFeatures(); }

    static bool live(tag_t tag) { return OM_ask_object_of_tag(tag) != nullptr; }

    tag_t m_floor = 0;
    tag_t m_wall = 0;
    tag_t m_otherWall = 0;
    std::unique_ptr<frameset::Session> m_session;
    FeatureRecognition* m_dialog = nullptr;
};

TEST_F(FeatureRecognitionManualTest, SetsUpTheListAndStartsARow)
{
    openManual();
    EXPECT_EQ(list()->column_titles(), (std::vector<std::string>{"Feature Name", "Nr. Floor Faces", "Nr. Wall Faces"}));
    EXPECT_EQ(list()->application_id(), "Manual Features List");
    EXPECT_FALSE(list()->shows_move_buttons());
    ASSERT_NE(dynamic_cast<ManualFeature*>(list()->ask_seed()), nullptr);
    // The current row: the program's own, selected, not deletable, Add not offered.
    ASSERT_EQ(list()->ask_comps().size(), 1u);
    ManualFeature* panel = row(0);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(list()->selected_index(), 0);
    EXPECT_FALSE(list()->row_is_deletable(0));
    EXPECT_FALSE(list()->ask_add_button_sensitivity());
    EXPECT_FALSE(panel->IsAddable());
    EXPECT_FALSE(panel->IsAdded());
    EXPECT_EQ(panel->NameField()->ask_label(), std::string("Feature Type"));
    EXPECT_EQ(panel->FloorFaces()->ask_label(), std::string("Select Floor Face"));
    EXPECT_EQ(panel->WallFaces()->ask_label(), std::string("Select Wall Face"));
    EXPECT_TRUE(panel->FloorFaces()->GetInferInterpartSCSelection());
    EXPECT_TRUE(panel->WallFaces()->has_collector_filter());
    // Each row on a builder of its own, listed by the recognition builder.
    auto* rows = static_cast<CamBuilder::FeatureRecognitionBuilder*>(m_dialog->GetBuilder())->GetLstManualFeatures();
    EXPECT_EQ(rows->tags(), (std::vector<tag_t>{OM_ask_object_tag(panel->Builder())}));
    EXPECT_NE(panel->Builder(), dynamic_cast<ManualFeature*>(list()->ask_seed())->Builder());
}

// Complete: a name and a face of either kind; the builder holds what the row shows.
TEST_F(FeatureRecognitionManualTest, ARowIsCompleteWithANameAndAnyFace)
{
    struct Case {
        const char* name;
        bool floor;
        bool wall;
        bool complete;
    };
    const Case cases[] = {
        {"POCKET", true, false, true},   {"POCKET", false, true, true}, {"POCKET", true, true, true},
        {"POCKET", false, false, false}, {"", true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.floor ? " floor" : "") + (c.wall ? " wall" : ""));
        openManual();
        ManualFeature* panel = row(0);
        if (c.floor)
            pick(panel->FloorFaces(), m_floor);
        if (c.wall)
            pick(panel->WallFaces(), m_wall);
        typeName(0, c.name);
        EXPECT_EQ(panel->okay(), c.complete);
        EXPECT_EQ(panel->IsAddable(), c.complete);
        EXPECT_EQ(list()->ask_add_button_sensitivity(), c.complete);
        EXPECT_EQ(m_dialog->step_status(list()), c.complete ? 2 : 1);
        CamBuilder::ManualFeatureBuilder* builder = panel->Builder();
        EXPECT_EQ(builder->AskName(), c.name);
        EXPECT_EQ(builder->AskFloorFaces() ? builder->AskFloorFaces()->members() : std::vector<tag_t>{},
                  c.floor ? std::vector<tag_t>{m_floor} : std::vector<tag_t>{});
        EXPECT_EQ(builder->AskWallFaces() ? builder->AskWallFaces()->members() : std::vector<tag_t>{},
                  c.wall ? std::vector<tag_t>{m_wall} : std::vector<tag_t>{});
        EXPECT_EQ(list()->row_texts(0)[1], c.floor ? " 1  " : " 0  ");
        EXPECT_EQ(list()->row_texts(0)[2], c.wall ? " 1  " : " 0  ");
        m_session.reset();
        standin::reset();
        makeFaces();
    }
}

TEST_F(FeatureRecognitionManualTest, ClearingTheNameOfACompleteRowMakesItNotAddable)
{
    openManual();
    typeName(0, "POCKET");
    pick(row(0)->FloorFaces(), m_floor);
    ASSERT_TRUE(row(0)->IsAddable());
    typeName(0, "");
    EXPECT_FALSE(row(0)->IsAddable());
    EXPECT_FALSE(list()->ask_add_button_sensitivity());
    EXPECT_EQ(row(0)->Builder()->AskName(), "");
}

// A name the panel's builder refuses is reported once; the field shows the
// builder's name again, so a later pick does not send it anew.
TEST_F(FeatureRecognitionManualTest, ARefusedNameShowsTheBuildersNameAgain)
{
    openManual();
    typeName(0, "POCKET");
    scribe::refuse("CAM.ManualFeatureBuilder", 2, 4719, 1);
    const std::size_t reports = standin::count("UIFW::error");
    const std::size_t writes = standin::count("JAM:CAM.ManualFeatureBuilder 2");
    typeName(0, "SLOT");
    EXPECT_EQ(standin::count("UIFW::error") - reports, 1u);
    EXPECT_EQ(row(0)->Builder()->AskName(), "POCKET");
    EXPECT_STREQ(row(0)->NameField()->ask_value(), "POCKET");
    pick(row(0)->FloorFaces(), m_floor);
    EXPECT_EQ(standin::count("JAM:CAM.ManualFeatureBuilder 2") - writes, 1u);
    EXPECT_EQ(standin::count("UIFW::error") - reports, 1u);
    EXPECT_TRUE(row(0)->IsAddable());
}

// Raised, the name write leaves the builder's name: the field shows it again
// and the error goes on to the host.
TEST_F(FeatureRecognitionManualTest, ARaisedNameShowsTheBuildersNameAgain)
{
    openManual();
    typeName(0, "POCKET");
    scribe::refuse("CAM.ManualFeatureBuilder", 2, 77, 1, scribe::Refusal::Raise);
    const std::size_t reports = standin::count("UIFW::error");
    std::string problem;
    EXPECT_THROW(static_cast<void>(list()->user_edit(0, "Feature Type", "SLOT", problem)), Velkor::Error::Exception);
    EXPECT_EQ(row(0)->Builder()->AskName(), "POCKET");
    EXPECT_STREQ(row(0)->NameField()->ask_value(), "POCKET");
    EXPECT_EQ(standin::count("UIFW::error"), reports);
}

// Define Feature makes the selected row's feature, shows it, and starts the next row.
TEST_F(FeatureRecognitionManualTest, DefiningPassesTheFirstFeatureFlagOnlyOnce)
{
    openManual();
    define(0, "POCKET", m_floor);
    ASSERT_EQ(featscan::manual_features_made().size(), 1u);
    const featscan::ManualFeatureMade first = featscan::manual_features_made()[0];
    EXPECT_EQ(first.name, "POCKET");
    EXPECT_EQ(first.floorFaces, (std::vector<tag_t>{m_floor}));
    EXPECT_TRUE(first.wallFaces.empty());
    EXPECT_TRUE(first.first);
    EXPECT_TRUE(row(0)->IsAdded());
    EXPECT_EQ(row(0)->NameField()->ask_value(), std::string("POCKET"));
    EXPECT_EQ(standin::calls("mtStatusArea").back().args, "\"Feature(s) added: 1\"");
    ASSERT_FALSE(standin::calls("NCFEAT_display").empty());
    EXPECT_EQ(standin::calls("NCFEAT_display").front().args.rfind(std::to_string(first.feature) + ",", 0), 0u);
    // The new row follows, selected, on a builder of its own.
    ASSERT_NE(row(1), nullptr);
    EXPECT_EQ(list()->selected_index(), 1);
    EXPECT_FALSE(list()->ask_add_button_sensitivity());
    EXPECT_TRUE(m_dialog->okay());

    list()->user_select(1);
    typeName(1, "SLOT");
    pick(row(1)->WallFaces(), m_wall);
    ASSERT_TRUE(list()->user_add());
    ASSERT_EQ(featscan::manual_features_made().size(), 2u);
    EXPECT_FALSE(featscan::manual_features_made()[1].first);
    EXPECT_EQ(featscan::manual_features_made()[1].wallFaces, (std::vector<tag_t>{m_wall}));
    EXPECT_EQ(features(), (std::vector<tag_t>{first.feature, featscan::manual_features_made()[1].feature, 0}));
}

// The defined row selected again becomes deletable; a face picked in it
// replaces its feature by a new one of the same name in the same place.
TEST_F(FeatureRecognitionManualTest, EditingADefinedRowRebuildsItsFeature)
{
    openManual();
    define(0, "POCKET", m_floor);
    const tag_t old = features()[0];
    ASSERT_TRUE(list()->user_select(0));
    EXPECT_TRUE(list()->row_is_deletable(0));
    EXPECT_EQ(journalled(33), 0u);
    pick(row(0)->WallFaces(), m_wall);
    EXPECT_EQ(row(0)->Builder()->AskName(), "POCKET");
    EXPECT_EQ(journalled(33), 1u);
    EXPECT_FALSE(live(old));
    ASSERT_EQ(featscan::manual_features_made().size(), 2u);
    const featscan::ManualFeatureMade& rebuilt = featscan::manual_features_made()[1];
    EXPECT_FALSE(rebuilt.first);
    EXPECT_EQ(rebuilt.name, "POCKET");
    EXPECT_EQ(rebuilt.wallFaces, (std::vector<tag_t>{m_wall}));
    EXPECT_EQ(features()[0], rebuilt.feature);
    EXPECT_EQ(list()->selected_index(), 0);
    EXPECT_EQ(list()->row_texts(0)[2], " 1  ");
}

// A refused definition makes no feature: the next row's feature stays with
// that row, and deleting it deletes its own feature.
TEST_F(FeatureRecognitionManualTest, ARefusedDefinitionKeepsRowsAndFeaturesInStep)
{
    openManual();
    standin::script_answer("manual feature", 3935099);
    define(0, "POCKET", m_floor);
    EXPECT_FALSE(row(0)->IsAdded());
    EXPECT_FALSE(m_dialog->okay());
    define(1, "SLOT", m_otherWall);
    ASSERT_EQ(featscan::manual_features_made().size(), 1u);
    const tag_t slot = featscan::manual_features_made()[0].feature;
    EXPECT_EQ(features(), (std::vector<tag_t>{0, slot, 0}));
    EXPECT_EQ(m_dialog->ManualFeatureOf(row(1)), slot);

    list()->user_select(1);
    ASSERT_TRUE(list()->user_delete(1));
    EXPECT_FALSE(live(slot));
    EXPECT_NE(standin::calls(RecognitionCalls + std::string("33")).back().args.find(std::to_string(slot)),
              std::string::npos);
    EXPECT_EQ(features(), (std::vector<tag_t>{0, 0, 0}));
    EXPECT_FALSE(m_dialog->okay());
}

// A defined row whose rebuild is refused keeps no stale feature, and the row
// goes with its panel and its builder's entry when deleted.
TEST_F(FeatureRecognitionManualTest, ARowWithoutAFeatureIsDeletedWithItsPanel)
{
    openManual();
    define(0, "POCKET", m_floor);
    const tag_t old = features()[0];
    auto* rows = static_cast<CamBuilder::FeatureRecognitionBuilder*>(m_dialog->GetBuilder())->GetLstManualFeatures();
    ASSERT_EQ(rows->Size(), 2);
    ASSERT_TRUE(list()->user_select(0));
    standin::script_answer("manual feature", 3935099);
    pick(row(0)->WallFaces(), m_wall);
    EXPECT_FALSE(live(old));
    EXPECT_EQ(features()[0], 0);
    EXPECT_FALSE(m_dialog->okay());

    ManualFeature* panel = row(0);
    CamBuilder::ManualFeatureBuilder* builder = panel->Builder();
    const std::size_t deletions = journalled(33);
    ASSERT_TRUE(list()->user_delete(0));
    EXPECT_EQ(journalled(33), deletions);
    EXPECT_FALSE(Velkor::OM::registry::is_live(panel));
    EXPECT_EQ(list()->ask_row(0), nullptr);
    EXPECT_EQ(rows->Size(), 1);
    EXPECT_EQ(rows->tags(), (std::vector<tag_t>{OM_ask_object_tag(row(1)->Builder())}));
    // The builder the list keeps no more holds nothing.
    EXPECT_EQ(builder->AskName(), "");
    EXPECT_EQ(builder->AskFloorFaces(), nullptr);
    EXPECT_EQ(builder->AskWallFaces(), nullptr);
}

TEST_F(FeatureRecognitionManualTest, AFeatureTheBuilderWillNotDeleteKeepsItsRow)
{
    openManual();
    define(0, "POCKET", m_floor);
    const tag_t feature = features()[0];
    ASSERT_TRUE(list()->user_select(0));
    const std::size_t nameWrites = standin::count("JAM:CAM.ManualFeatureBuilder 2");
    scribe::refuse("CAM.FeatureRecognitionBuilder", 33, 3935098, 1);
    ASSERT_TRUE(list()->user_delete(0));
    EXPECT_TRUE(live(feature));
    EXPECT_NE(row(0), nullptr);
    EXPECT_EQ(features()[0], feature);
    EXPECT_TRUE(m_dialog->okay());
    EXPECT_EQ(shown_error(standin::calls("UIFW::error").back()).rfind("3935098", 0), 0u);
    EXPECT_EQ(standin::count("JAM:CAM.ManualFeatureBuilder 2"), nameWrites);
}

TEST_F(FeatureRecognitionManualTest, OnlyTheSelectedRowsFeaturesAreShown)
{
    openManual();
    define(0, "POCKET", m_floor);
    define(1, "SLOT", m_wall);
    const tag_t pocket = features()[0];
    const tag_t slot = features()[1];
    ASSERT_TRUE(list()->user_select(0));
    EXPECT_EQ(standin::calls("NCFEAT_remove_display").back().args, std::to_string(slot));
    EXPECT_TRUE(featscan::displayed_features().contains(pocket));
    EXPECT_FALSE(featscan::displayed_features().contains(slot));
}

// Faces picked in a row are screened by the collector filter its unit
// supplies: every face is taken, and the collector learns whether it lies
// in another part than its prototype, once it has a collector.
TEST_F(FeatureRecognitionManualTest, AnyFaceIsTakenAndTheCollectorIsTold)
{
    openManual();
    Velkor::UICOMP_face_select* floor = row(0)->FloorFaces();
    pick(floor, m_floor);
    EXPECT_EQ(standin::count("SC_collector::set_interpart"), 0u);
    ASSERT_NE(floor->ask_sc(), nullptr);
    pick(floor, m_otherWall);
    EXPECT_EQ(standin::count("SC_collector::set_interpart"), 1u);
    EXPECT_FALSE(floor->ask_sc()->ask_interpart());
}

} // namespace Velkor::CamUI
