/*
 * Exercises the list of drive chains by adding, filling, moving and deleting rows as a user would.
 * A row pairs a section block, where the curves are picked, with an item builder held in the curve
 * drive's journalled list. The recurring check is that journalled() equals rowBuilders(), meaning
 * that the visible rows and the stored builders agree in content and order. Other tests cover the
 * seed item that new rows copy their settings from, the row limit, refusals by the host and what
 * closing the dialog disposes of. A row must be filled with pick() before the next add(), because
 * Add is off while an empty row waits.
 */
#include "drive/SurfaceContourFixture.hxx"

#include <string>
#include <vector>

#include "Probes.hxx"
#include "artisan/DriveChainBuilders.hxx"
#include "artisan/Inheritable.hxx"
#include "artisan/ObjectList.hxx"
#include "blocks/List.hxx"
#include "blocks/Section.hxx"
#include "drive/CamUI_DriveChainItem.hxx"
#include "drive/CamUI_DriveChainList.hxx"
#include "frameset/Command.hxx"
#include "frameset/Uifw.hxx"
#include "framework/CamUI_InheritableFeed.hxx"

namespace Velkor::CamUI {

// The drive chain of a curve/point drive method (item 4236 of the
// surface-contour dialog): its rows on the curve drive's journalled list.
class DriveChainListTest : public SurfaceContourTest {
protected:
    // The base set-up runs first, since the drive method is then set on members inherited from it.
    // The code goes to both the builder and the parameter object, which have to agree before a
    // test opens the dialog.
    void SetUp() override
    {
        SurfaceContourTest::SetUp();
        m_contour->SetDriveMethodType(20);
        contora::set_drive_method(m_param, 20, true);
    }

    // Looked up through the dialog on each call, so the helpers still work after a test has opened
    // the dialog again.
    DriveChainList* chain() const { return dialog()->GetDriveChainList(); }
    Velkor::UICOMP_list* list() const { return chain()->GetSectionList(); }

    std::vector<DriveChainItem*> rows() const { return chain()->GetItems(nullptr); }

    // What the list shows in its column, row by row.
    std::vector<std::string> shown() const
    {
        std::vector<std::string> texts;
        // A place without a component is skipped, so the result can be shorter than place_count();
        // a test that cares about gaps must check place_count() itself.
        for (int place = 0; place < list()->place_count(); ++place)
            if (list()->place_component(place))
                texts.push_back(list()->row_texts(place).at(0));
        return texts;
    }

    // The item builders the curve drive's list holds, as the rows' builders.
    std::vector<Velkor::OM::tag_t> rowBuilders() const
    {
        std::vector<Velkor::OM::tag_t> tags;
        for (DriveChainItem* row : rows())
            tags.push_back(OM_ask_object_tag(row->GetItemBuilder()));
        return tags;
    }
    // Tags are compared instead of names because rows are renamed as they move, while a builder
    // keeps its tag.
    std::vector<Velkor::OM::tag_t> journalled() const { return m_contour->GetDmCurveBuilder()->GetCurveJaList()->tags(); }

    // The assertion ends this helper only, and the calling test goes on after a failed add.
    void add() { ASSERT_TRUE(list()->user_add()); }

    // The user picks `curves` into the section of row `row`.
    void pick(int row, const std::string& curves)
    {
        // The edit is addressed by the section's current label, read at the time of the call,
        // because labels are renumbered when rows change. A row number out of range throws from
        // at().
        DriveChainItem* item = rows().at(static_cast<std::size_t>(row));
        std::string problem;
        ASSERT_TRUE(list()->user_edit(list()->find_index(item), item->GetSection()->ask_label(), curves, problem))
            << problem;
    }
};

TEST_F(DriveChainListTest, RowsAreNamedInListOrderAfterEveryAddDeleteAndMove)
{
    open({4236});
    EXPECT_TRUE(list()->ask_add_button_sensitivity());
    add();
    // A row without curves shows this text; it gets its numbered name once curves are picked.
    EXPECT_EQ(shown(), (std::vector<std::string>{"##12New"}));
    EXPECT_FALSE(list()->ask_add_button_sensitivity()) << "an empty row waits for its curves";
    pick(0, "CURVE_A");
    EXPECT_TRUE(list()->ask_add_button_sensitivity());
    add();
    pick(1, "CURVE_B CURVE_C");
    add();
    pick(2, "CURVE_D");
    EXPECT_EQ(shown(), (std::vector<std::string>{"Drive Set  1", "Drive Set  2", "Drive Set  3"}));
    EXPECT_EQ(journalled(), rowBuilders());
    // The two names in one pick, parted by a blank, went into the same row, so three picks made
    // three rows and not four.
    EXPECT_EQ(rows()[1]->GetItemBuilder()->GetScSection()->AskCurves().size(), 2u);

    // Remembers the third row by its builder's tag, since its name is about to change from 3 to 2
    // by the deletion and then to 1 by the move.
    const Velkor::OM::tag_t last = OM_ask_object_tag(rows()[2]->GetItemBuilder());
    ASSERT_TRUE(list()->user_delete(list()->find_index(rows()[1])));
    EXPECT_EQ(shown(), (std::vector<std::string>{"Drive Set  1", "Drive Set  2"}));
    // Renumbering has to reach the section's label as well as the list's text, as edits find the
    // section by that label.
    EXPECT_EQ(std::string(rows()[1]->GetSection()->ask_label()), "Drive Set  2");
    EXPECT_EQ(journalled(), rowBuilders());

    ASSERT_TRUE(list()->user_move(list()->find_index(rows()[1]), list()->find_index(rows()[0])));
    EXPECT_EQ(shown(), (std::vector<std::string>{"Drive Set  1", "Drive Set  2"}));
    // The names read the same as before the move, so the tag and the curve are what prove that the
    // rows changed places.
    EXPECT_EQ(OM_ask_object_tag(rows()[0]->GetItemBuilder()), last);
    EXPECT_EQ(blocks::section_curve_names(rows()[0]->GetSection()), "CURVE_D");
    EXPECT_EQ(journalled(), rowBuilders());
    EXPECT_EQ(chain()->step_status(), 2);
}

TEST_F(DriveChainListTest, ADeletedRowLeavesNoEmptyPlaceAndItsBuilderLeavesTheJournalledList)
{
    open({4236});
    add();
    pick(0, "CURVE_A");
    add();
    pick(1, "CURVE_B");
    // Both rows are in place first, so the count of 1 below comes from the deletion. Row 0 then
    // holds CURVE_B and takes over the first name.
    ASSERT_EQ(list()->place_count(), 2);
    ASSERT_TRUE(list()->user_delete(0));
    EXPECT_EQ(list()->place_count(), 1) << "the row is taken out by its place";
    EXPECT_EQ(blocks::section_curve_names(rows().at(0)->GetSection()), "CURVE_B");
    EXPECT_EQ(journalled(), rowBuilders());
    EXPECT_EQ(shown(), (std::vector<std::string>{"Drive Set  1"}));
}

TEST_F(DriveChainListTest, StartingAPickInTheGraphicsWindowLetsTheRowsGoAndHoldsAddBack)
{
    open({4236});
    add();
    pick(0, "CURVE_A");
    ASSERT_TRUE(list()->user_select(0));
    // Add is on before the pick starts, which makes the pick itself the cause of its being off
    // afterwards.
    ASSERT_TRUE(list()->ask_add_button_sensitivity());
    ASSERT_TRUE(list()->user_starts_selection());
    EXPECT_EQ(list()->selected_index(), -1);
    EXPECT_FALSE(list()->ask_add_button_sensitivity());
    EXPECT_EQ(UIFW_ask_uifw()->focused(), list());
    EXPECT_EQ(journalled(), rowBuilders()) << "the rows stay";
}

TEST_F(DriveChainListTest, NewRowsTakeTheSeedRowsSelectionSettings)
{
    open({4236});
    DriveChainItem* seed = chain()->GetSeedItem();
    ASSERT_NE(seed, nullptr);
    // Counted before any row is added, so the one call belongs to the seed made when the dialog
    // opened.
    EXPECT_EQ(standin::count("RM_entity::SetNoJournal"), 1u) << "the seed's section is no journalled one";
    // 1 before init; 13 from the row, the item, the list and the dialog.
    EXPECT_EQ(seed->GetSection()->settings(), (std::vector<int>{1, 13, 13, 13, 13}));
    EXPECT_TRUE(seed->GetSection()->AskByteSetting(2));
    EXPECT_EQ(seed->GetSection()->AskWireframeMethod(), 4);
    EXPECT_EQ(chain()->GetLastWireframeMethod(), 4);
    EXPECT_EQ(std::string(chain()->GetItemTitle()), "Drive Set ");
    EXPECT_EQ(chain()->GetMaxItems(), -1);
    EXPECT_EQ(std::string(chain()->AskBlockName()), "DriveChainListBuilder");
    EXPECT_EQ(chain()->bound_property(), "dpmcv_drive_curves");

    add();
    Velkor::UICOMP_section* section = rows()[0]->GetSection();
    EXPECT_EQ(section->AskWireframeMethod(), 4) << "copied from the seed";
    EXPECT_TRUE(section->shows_direction());
    EXPECT_EQ(section->text_setting(), "select_curve");
    EXPECT_EQ(section->bound_property(), "curve_item");
    // The block edits the very section of the row's item builder, so picked curves need no copying
    // back.
    EXPECT_EQ(section->AskSection(), rows()[0]->GetItemBuilder()->GetScSection());
}

TEST_F(DriveChainListTest, TheSectionsTakeTheRunningCommandsTolerancesOrTheHostsOwn)
{
    frameset::set_command_tolerances(0.2, 0.0, 0.7);
    open({4236});
    add();
    const auto made = standin::calls("JAM:SectionCollection 1");
    // Opening the dialog and adding one row gives one call here, so the seed's section is not made
    // by this call.
    ASSERT_EQ(made.size(), 1u);
    // The first argument is cut off at the comma. Of the command's 0.2, 0.0 and 0.7 the zero
    // counts as not set and the host's 0.0095 takes its place, while the other two pass through.
    EXPECT_EQ(made[0].args.substr(made[0].args.find(',')), ", 0.0095, 0.2, 0.7, out");
}

TEST_F(DriveChainListTest, AFullListMakesNoFurtherRow)
{
    open({4236});
    chain()->SetMaxItems(2);
    add();
    pick(0, "CURVE_A");
    add();
    pick(1, "CURVE_B");
    EXPECT_FALSE(list()->ask_add_button_sensitivity()) << "the last row of a full list is the one to fill";
    int count = 0;
    char** labels = nullptr;
    // Called directly, past the switched-off button, to show that the limit also holds in the
    // creation itself. No third section is made for the refused row.
    EXPECT_EQ(chain()->CreateItem(nullptr, &count, &labels), nullptr);
    EXPECT_EQ(standin::count("JAM:SectionCollection 1"), 2u);
    chain()->SetMaxItems(-1);
    // The full list had switched Add off, so the test turns it on by hand after lifting the limit
    // with -1.
    list()->set_add_button_sensitivity(true);
    add();
    EXPECT_EQ(rows().size(), 3u) << "no limit";
}

TEST_F(DriveChainListTest, ARefusedSectionOrItemBuilderAddsNoRowAndTellsTheUser)
{
    const struct {
        const char* refuser;
        int code;
        std::size_t itemBuilders;
        std::size_t sectionsDisposed;
    } cases[] = {{"SectionCollection", 7, 0, 0}, {"CAM.DmCurveBuilder", 9, 1, 1}};
    for (const auto& c : cases) {
        open({4236});
        // Both counts are taken after open(), which keeps the calls made while opening out of the
        // differences below.
        const std::size_t asked = standin::count("JAM:CAM.DmCurveBuilder 1");
        const std::size_t disposed = standin::count("UPDATE_log_entity_to_delete");
        standin::script_answer(c.refuser, c.code);
        list()->user_add();
        EXPECT_TRUE(rows().empty()) << c.refuser;
        EXPECT_TRUE(journalled().empty()) << c.refuser;
        EXPECT_EQ(shown_error(standin::calls("UIFW::error").back()), std::to_string(c.code) + ", \"\", 0");
        EXPECT_EQ(standin::count("JAM:CAM.DmCurveBuilder 1") - asked, c.itemBuilders) << c.refuser;
        EXPECT_EQ(standin::count("UPDATE_log_entity_to_delete") - disposed, c.sectionsDisposed)
            << c.refuser << ": the section of a refused row stays behind";
        EXPECT_TRUE(list()->ask_add_button_sensitivity()) << "the user may try again";
    }
}

TEST_F(DriveChainListTest, ACustomCutFeedShowsItsFeedAndIsWrittenToTheRowsBuilder)
{
    open({4236});
    add();
    DriveChainItem* row = rows()[0];
    EXPECT_FALSE(row->GetFeedCut()->is_visible());
    std::string problem;
    // Switching the option on sets the flag in this row's own item builder, and the feed field
    // appears as a result.
    ASSERT_TRUE(list()->user_edit(0, "Custom Cut Feed Rate", "1", problem)) << problem;
    EXPECT_TRUE(row->GetItemBuilder()->GetFeedRateFlag());
    EXPECT_TRUE(row->GetFeedCut()->is_visible());
    EXPECT_EQ(row->GetItemBuilder()->GetFeedCutBuilder()->GetParamIndex(), 69);
}

TEST_F(DriveChainListTest, ClosingTheDialogDisposesOfTheChainsOwnBuilders)
{
    open({4236});
    add();
    pick(0, "CURVE_A");
    add();
    // The builders and the tag are collected before cancel(), because chain() and rows() go
    // through the dialog. Afterwards the pointers are just looked up in the registry and not
    // followed.
    Velkor::CamBuilder::DriveChainListBuilder* listBuilder = chain()->GetListBuilder();
    const Velkor::OM::tag_t empty = OM_ask_object_tag(rows()[1]->GetItemBuilder()->GetScSection());
    Velkor::CamBuilder::DriveChainItemBuilder* seed = chain()->GetSeedItem()->GetItemBuilder();
    m_session->cancel();
    EXPECT_FALSE(Velkor::OM::registry::is_live(listBuilder));
    EXPECT_FALSE(Velkor::OM::registry::is_live(seed));
    // The second row was never given curves, so its section is logged for deletion, although its
    // item builder stays in the list as one of the two.
    EXPECT_EQ(standin::calls("UPDATE_log_entity_to_delete").back().args, std::to_string(empty));
    EXPECT_EQ(journalled().size(), 2u) << "the rows' builders stay with the curve drive";
}

} // namespace Velkor::CamUI
