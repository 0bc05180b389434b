// "Drive Geometry" on a stand-in drive geometry: surfaces picked into rows,
// "Start Next Row" and its waiting set, the builder's refusals, which rows
// may go, the reset of the selection, and OK through validation.
#include <memory>
#include <string>
#include <vector>

#include "HostFixture.hxx"
#include "JournalLog.hxx"
#include "Probes.hxx"
#include "artisan/Builder.hxx"
#include "artisan/SurfaceDriveBuilders.hxx"
#include "blocks/List.hxx"
#include "blocks/Selection.hxx"
#include "frameset/Handles.hxx"
#include "frameset/Session.hxx"
#include "frameset/Widgets.hxx"
#include "geometry/CamUI_CustomData.hxx"
#include "geometry/CamUI_GeometryList.hxx"
#include "geometry/CamUI_SurfaceDriveGeometry.hxx"
#include "geometry/CamUI_SurfaceDriveGeometrySet.hxx"
#include "kernos/Registry.hxx"
#include "scribe/Journal.hxx"
#include "standin/Standin.hxx"
#include "vellum/Entities.hxx"

namespace Velkor::CamUI {

namespace {

namespace CB = Velkor::CamBuilder;

class SurfaceDriveGeometryTest : public HostTest {
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        m_builder = host_create<CB::SurfaceDriveGeometry>("Velkor::CamBuilder::SurfaceDriveGeometry");
        const double up[3] = {0.0, 0.0, 1.0};
        for (const char* name : {"S1", "S2", "S3", "S4"})
            m_surfaces.push_back(vellum::make_face(name, 0.0, up));
    }

    void TearDown() override
    {
        m_session.reset();
        OM_delete_object(m_builder);
        HostTest::TearDown();
    }

    SurfaceDriveGeometry* open()
    {
        m_session = std::make_unique<frameset::Session>("Velkor::CamUI::SurfaceDriveGeometry", m_builder);
        return static_cast<SurfaceDriveGeometry*>(m_session->dialog());
    }

    bool pick(SurfaceDriveGeometry* dialog, int surface)
    {
        const bool taken = dialog->GetSelection()->user_pick_object(m_surfaces[static_cast<std::size_t>(surface)]);
        m_session->idle();
        return taken;
    }

    // The rows' column texts, "|"-joined.
    static std::vector<std::string> rows(SurfaceDriveGeometry* dialog)
    {
        std::vector<std::string> texts;
        GeometryList* list = dialog->GetGeometryList();
        for (int place = 0; place < list->place_count(); ++place) {
            if (!list->place_component(place))
                continue;
            const std::vector<std::string>& row = list->row_texts(place);
            texts.push_back(row[0] + "|" + row[1] + "|" + row[2]);
        }
        return texts;
    }

    std::vector<Velkor::OM::tag_t> surfacesOfSets() const
    {
        std::vector<Velkor::OM::tag_t> held;
        for (CB::SurfaceDriveGeometrySet* set : m_builder->GetSets())
            held.push_back(set->GetSurface());
        return held;
    }

    CB::SurfaceDriveGeometry* m_builder = nullptr;
    std::vector<Velkor::OM::tag_t> m_surfaces;
    std::unique_ptr<frameset::Session> m_session;
};

TEST_F(SurfaceDriveGeometryTest, IsConfiguredAsTheDriveGeometryEditor)
{
    SurfaceDriveGeometry* dialog = open();
    EXPECT_STREQ(dialog->ask_title(), "Drive Geometry");
    EXPECT_STREQ(dialog->ask_help_context(), "UI_CAM_DRIVE_GEOM");
    EXPECT_EQ(dialog->GetGeometryGroup()->ask_members(),
              (std::vector<Velkor::UICOMP*>{dialog->GetSelection(), dialog->GetNextRow(), dialog->GetGeometryList()}));
    GeometryList* list = dialog->GetGeometryList();
    EXPECT_EQ(list->column_titles(), (std::vector<std::string>{"Set", "Number Of Items", "Custom Data"}));
    EXPECT_EQ(list->application_id(), "Geometry::geometryList");
    EXPECT_FALSE(list->add_button_visible());
    EXPECT_TRUE(list->multiple_edit());
    EXPECT_EQ(list->get_ja_list(), m_builder->GetGeometryJaList());
    Velkor::UICOMP_selection* selection = dialog->GetSelection();
    EXPECT_FALSE(selection->ask_many());
    EXPECT_EQ(selection->mask(), 4);
    EXPECT_EQ(selection->scope(), 3);
    EXPECT_FALSE(selection->rectangle_select());
    EXPECT_TRUE(selection->ask_filter()->allFaces);
    EXPECT_STREQ(dialog->GetNextRow()->ask_label(), "Start Next Row");
    // Nothing to start a next row from yet; the drive geometry is shown.
    EXPECT_FALSE(dialog->GetNextRow()->is_visible());
    EXPECT_TRUE(m_builder->IsDriveGeometryShown());
}

// Each picked surface makes a set of its own through the journal, and a row
// numbered by its set.
TEST_F(SurfaceDriveGeometryTest, PickedSurfacesMakeSetsAndRows)
{
    SurfaceDriveGeometry* dialog = open();
    ASSERT_TRUE(pick(dialog, 0));
    ASSERT_TRUE(pick(dialog, 1));
    EXPECT_EQ(surfacesOfSets(), (std::vector<Velkor::OM::tag_t>{m_surfaces[0], m_surfaces[1]}));
    EXPECT_EQ(journal_log::journal("CAM.SurfaceDriveGeometry 3").size(), 2u);
    EXPECT_EQ(rows(dialog), (std::vector<std::string>{"1|1|No", "2|1|No"}));
    EXPECT_EQ(dialog->GetSelection()->selected_tags(), (std::vector<Velkor::OM::tag_t>{m_surfaces[1]}));
    auto* current = static_cast<SurfaceDriveGeometrySet*>(dialog->GetGeometryList()->ask_selected_comp());
    EXPECT_EQ(current->GetSurface(), m_surfaces[1]);
    EXPECT_EQ(current->GetGwifPosition()[0], static_cast<double>(m_surfaces[1] & 0xFFu));
    EXPECT_TRUE(dialog->GetNextRow()->is_visible());
    // A surface a set holds already cannot be picked again.
    EXPECT_FALSE(pick(dialog, 0));
}

// Opened without sets, the dialog still shows its graphics-window block for
// a row picked afterwards that holds custom data: the block holds the
// builder's valid words before it copies a row.
TEST_F(SurfaceDriveGeometryTest, TheGraphicsWindowBlockShowsTheCustomDataOfARowMadeAfterOpening)
{
    m_builder->SetValidWords(CustomData::ValidTolerances, 0);
    SurfaceDriveGeometry* dialog = open();
    EXPECT_FALSE(dialog->GetGwifDialog()->is_visible());
    ASSERT_TRUE(pick(dialog, 0));
    EXPECT_FALSE(dialog->GetGwifDialog()->is_visible()) << "the first row holds no custom data";
    // The host makes the next row's set with custom tolerances, as a
    // scenario's builder values make it: the set holds them as it is made.
    const int setClass = OM_ask_class_id("Velkor::CamBuilder::SurfaceDriveGeometrySet");
    artisan::preset_property({setClass, "custom_tolerance", true, "on", ""});
    artisan::preset_property({setClass, "intol", 0.01, "0.01", ""});
    ASSERT_TRUE(pick(dialog, 1));
    CB::SurfaceDriveGeometrySet* set = m_builder->GetSets().at(1);
    EXPECT_EQ(std::get<bool>(set->GetProperty("custom_tolerance")), true);
    EXPECT_EQ(std::get<double>(set->GetProperty("intol")), 0.01);
    ASSERT_TRUE(dialog->GetGeometryList()->user_select(1));
    EXPECT_EQ(attribute_member<int>(dialog->GetCustomGwif(), "m_validItem"), CustomData::ValidTolerances);
    EXPECT_TRUE(dialog->GetCustomGwif()->HasCustomData());
    EXPECT_TRUE(dialog->GetGwifDialog()->is_visible());
}

// "Start Next Row" makes an empty set that waits; the next pick gives it its
// surface instead of adding a row.
TEST_F(SurfaceDriveGeometryTest, TheNextRowsSetTakesThePickedSurface)
{
    SurfaceDriveGeometry* dialog = open();
    ASSERT_TRUE(pick(dialog, 0));
    m_session->deliver(dialog->GetNextRow());
    EXPECT_EQ(journal_log::journal("CAM.SurfaceDriveGeometry 4").size(), 1u);
    EXPECT_FALSE(dialog->IsStartingNextRow());
    EXPECT_EQ(rows(dialog), (std::vector<std::string>{"1|1|No", "New|0|No"}));
    EXPECT_FALSE(dialog->GetNextRow()->is_visible());
    ASSERT_TRUE(pick(dialog, 1));
    EXPECT_EQ(journal_log::journal("CAM.SurfaceDriveGeometrySet 22").size(), 1u);
    EXPECT_EQ(surfacesOfSets(), (std::vector<Velkor::OM::tag_t>{m_surfaces[0], m_surfaces[1]}));
    EXPECT_EQ(rows(dialog), (std::vector<std::string>{"1|1|No", "2|1|No"}));
}

// A waiting set the builder refuses is reported once and makes no row.
TEST_F(SurfaceDriveGeometryTest, ARefusedNextRowIsReportedAndAddsNoRow)
{
    SurfaceDriveGeometry* dialog = open();
    ASSERT_TRUE(pick(dialog, 0));
    const std::vector<std::string> before = rows(dialog);
    scribe::refuse("CAM.SurfaceDriveGeometry", 4, 3776652);
    m_session->deliver(dialog->GetNextRow());
    ASSERT_EQ(standin::count("UIFW::error"), 1u);
    EXPECT_EQ(shown_error(standin::calls("UIFW::error")[0]), "3776652, null, 0");
    EXPECT_EQ(rows(dialog), before);
    EXPECT_FALSE(dialog->IsStartingNextRow());
    EXPECT_EQ(surfacesOfSets(), std::vector<Velkor::OM::tag_t>{m_surfaces[0]});
}

// A surface the builder refuses is reported with its code; the list and
// the sets stay as they were.
TEST_F(SurfaceDriveGeometryTest, RefusedSurfacesLeaveTheListAsItWas)
{
    struct Case {
        const char* name;
        bool waiting;
        int code;
    };
    const Case cases[] = {{"check against the waiting set", true, 3776650}, {"new set", false, 3776651}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SurfaceDriveGeometry* dialog = open();
        ASSERT_TRUE(pick(dialog, 0));
        if (c.waiting) {
            m_session->deliver(dialog->GetNextRow());
            m_builder->ScriptSurfaceCheck(m_surfaces[2], c.code);
        } else {
            m_builder->ScriptCreateError(m_surfaces[2], c.code);
        }
        const std::vector<std::string> before = rows(dialog);
        const std::vector<Velkor::OM::tag_t> held = surfacesOfSets();
        const std::size_t reports = standin::count("UIFW::error");
        pick(dialog, 2);
        ASSERT_EQ(standin::count("UIFW::error"), reports + 1);
        EXPECT_EQ(shown_error(standin::calls("UIFW::error").back()), std::to_string(c.code) + ", null, 0");
        EXPECT_EQ(rows(dialog), before);
        EXPECT_EQ(surfacesOfSets(), held);
        m_session.reset();
        OM_delete_object(m_builder);
        m_builder = host_create<CB::SurfaceDriveGeometry>("Velkor::CamBuilder::SurfaceDriveGeometry");
    }
}

// Sets go from the end one at a time, or all together.
TEST_F(SurfaceDriveGeometryTest, DeletableRowsBySelection)
{
    struct Case {
        const char* name;
        std::vector<int> selected;
        bool singleDeletable;
        std::vector<bool> deletable;
    };
    const Case cases[] = {
        {"last alone", {2}, true, {false, false, true}},
        {"middle alone", {1}, true, {false, false, false}},
        {"first and last", {0, 2}, true, {false, false, false}},
        {"all", {0, 1, 2}, true, {true, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SurfaceDriveGeometry* dialog = open();
        for (int surface = 0; surface < 3; ++surface)
            ASSERT_TRUE(pick(dialog, surface));
        GeometryList* list = dialog->GetGeometryList();
        // Another row first, so that choosing the case's rows is a change.
        list->user_select(c.selected.front() == 0 ? 1 : 0);
        for (int place = 0; place < list->place_count(); ++place)
            list->SetItemDeletable(list->place_component(place), false);
        list->user_select(c.selected.front());
        for (std::size_t more = 1; more < c.selected.size(); ++more)
            list->user_also_select(c.selected[more]);
        m_session->idle();
        for (int place = 0; place < 3; ++place)
            EXPECT_EQ(list->row_is_deletable(place), c.deletable[static_cast<std::size_t>(place)]) << place;
        m_session.reset();
        OM_delete_object(m_builder);
        m_builder = host_create<CB::SurfaceDriveGeometry>("Velkor::CamBuilder::SurfaceDriveGeometry");
    }
    // One set alone goes only when the builder lets it.
    for (const bool can : {true, false}) {
        m_builder->SetCanDeleteSingleSet(can);
        SurfaceDriveGeometry* dialog = open();
        ASSERT_TRUE(pick(dialog, 0));
        EXPECT_EQ(dialog->GetGeometryList()->row_is_deletable(0), can);
        m_session.reset();
        OM_delete_object(m_builder);
        m_builder = host_create<CB::SurfaceDriveGeometry>("Velkor::CamBuilder::SurfaceDriveGeometry");
    }
}

// Deleting the last row deletes its set; the list then offers the row before.
TEST_F(SurfaceDriveGeometryTest, DeletingTheLastRowDeletesItsSet)
{
    SurfaceDriveGeometry* dialog = open();
    ASSERT_TRUE(pick(dialog, 0));
    ASSERT_TRUE(pick(dialog, 1));
    GeometryList* list = dialog->GetGeometryList();
    ASSERT_TRUE(list->user_delete(1));
    m_session->idle();
    EXPECT_EQ(surfacesOfSets().front(), m_surfaces[0]);
    EXPECT_EQ(rows(dialog).front(), "1|1|No");
}

// A reset of the selection empties the list as the user's deletion of each
// row would: the block lets each row's custom data go, and the sets go with
// their rows, so that the dialog and the builder agree.
TEST_F(SurfaceDriveGeometryTest, AResetClearsTheListAndItsSets)
{
    SurfaceDriveGeometry* dialog = open();
    ASSERT_TRUE(pick(dialog, 0));
    ASSERT_TRUE(pick(dialog, 1));
    ASSERT_EQ(surfacesOfSets().size(), 2u);
    ASSERT_NE(dialog->GetCustomGwif()->GetAssociatedComp(), nullptr);
    const std::size_t shows = standin::count("SurfaceDriveGeometry::ShowDriveGeometry");
    ASSERT_TRUE(dialog->GetSelection()->user_gesture(Velkor::SEL_reason_reset));
    m_session->deliver(dialog->GetSelection());
    EXPECT_TRUE(rows(dialog).empty());
    EXPECT_TRUE(surfacesOfSets().empty()) << "the list deletes each row's set";
    EXPECT_EQ(dialog->GetCustomGwif()->GetAssociatedComp(), nullptr) << "the delete callback let the block go";
    const std::vector<standin::LogEntry> calls = standin::calls("SurfaceDriveGeometry::ShowDriveGeometry");
    ASSERT_EQ(calls.size(), shows + 2);
    EXPECT_NE(calls[shows].args.find("false"), std::string::npos);
    EXPECT_NE(calls[shows + 1].args.find("true"), std::string::npos);
    EXPECT_TRUE(m_builder->IsDriveGeometryShown());
}

// OK with an invalid drive geometry shows "Input Validation", keeps the
// dialog open and the geometry shown; a valid OK and Cancel hide it.
TEST_F(SurfaceDriveGeometryTest, OkValidatesAndCancelHidesTheGeometry)
{
    SurfaceDriveGeometry* dialog = open();
    ASSERT_TRUE(pick(dialog, 0));
    m_builder->ScriptValidationError(1990001, "Not valid.");
    EXPECT_FALSE(m_session->ok());
    EXPECT_TRUE(m_session->is_open());
    ASSERT_EQ(standin::count("mtErrorDialog"), 1u);
    EXPECT_NE(standin::calls("mtErrorDialog")[0].args.find("\"Input Validation\""), std::string::npos);
    EXPECT_TRUE(m_builder->IsDriveGeometryShown());
    m_builder->ScriptValidationError(0, "");
    EXPECT_TRUE(m_session->ok());
    EXPECT_FALSE(m_builder->IsDriveGeometryShown());
    open();
    EXPECT_TRUE(m_builder->IsDriveGeometryShown());
    m_session->cancel();
    EXPECT_FALSE(m_builder->IsDriveGeometryShown());
    // The sets made stay for the next opening, one row each.
    SurfaceDriveGeometry* again = open();
    EXPECT_EQ(rows(again), (std::vector<std::string>{"1|1|No"}));
}

} // namespace

} // namespace Velkor::CamUI
