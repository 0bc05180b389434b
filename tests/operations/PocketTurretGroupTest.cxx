// The tool pocket and turret groups of the machine view: builder creation
// per application, the items they place, the pocket's holding-system rows
// (population, the name an added row takes, a simulated machine, a builder
// the host refuses) and the turret's name label and channel offers.
#include <algorithm>
#include <string>
#include <vector>

#include "JournalLog.hxx"
#include "artisan/HolderSectionBuilder.hxx"
#include "artisan/Inheritable.hxx"
#include "artisan/MachineCarrierBuilders.hxx"
#include "artisan/ObjectList.hxx"
#include "blocks/CoordSystem.hxx"
#include "blocks/List.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/Error.hxx"
#include "framework/CamUI_InheritableInt.hxx"
#include "framework/CamUI_InheritableText.hxx"
#include "geometry/GroupFixture.hxx"
#include "machina/Cutter.hxx"
#include "operations/CamUI_MachinePocketGroup.hxx"
#include "operations/CamUI_MachineTurretGroup.hxx"
#include "scribe/Journal.hxx"
#include "simulo/Simulation.hxx"
#include "tools/CamUI_HoldingSystem.hxx"

namespace Velkor::CamUI {

namespace {

using journal_log::journal;

// Each class string has two uses. The builder strings select the builder in usePocket and
// useTurret and are compared again when a group makes its own builder. The dialog strings select
// the group to open, and they double as trace text in the loops over both groups.
constexpr const char* PocketBuilderClass = "Velkor::CamBuilder::MachinePocketGroupBuilder";
constexpr const char* TurretBuilderClass = "Velkor::CamBuilder::MachineTurretGroupBuilder";
constexpr const char* PocketClass = "Velkor::CamUI::MachinePocketGroup";
constexpr const char* TurretClass = "Velkor::CamUI::MachineTurretGroup";

// Built anew on each call. Tests keep the result in a named local, because the open helpers take a
// non-const reference and so cannot bind to a temporary.
ItemList PocketItems() { return ItemList{{9801, ""}, {9802, ""}, {9803, ""}, {9804, ""}, {4198, ""}}; }
ItemList TurretItems() { return ItemList{{9901, ""}, {9902, ""}, {9903, ""}, {4198, ""}}; }

// Shared steps for both groups around the inherited m_param and m_session. A test first creates
// the builder with usePocket or useTurret, then stores attributes on m_param or values on the
// builder, and opens the dialog last, since the dialog shows at opening what it finds there. Tests
// that loop start each round with standin::reset, set the application or machine flag next, and
// end the round with m_session.reset so that the next dialog starts from a closed one.
class PocketTurretGroupTest : public GroupDialogTest {
protected:
    CamBuilder::MachinePocketGroupBuilder* usePocket()
    {
        return useGroup<CamBuilder::MachinePocketGroupBuilder>(PocketBuilderClass, "Velkor::PARAM", "POCKET_01");
    }
    CamBuilder::MachineTurretGroupBuilder* useTurret()
    {
        return useGroup<CamBuilder::MachineTurretGroupBuilder>(TurretBuilderClass, "Velkor::PARAM", "TURRET");
    }
    MachinePocketGroup* openPocket(ItemList& items) { return openGroup<MachinePocketGroup>(items, PocketClass); }
    MachineTurretGroup* openTurret(ItemList& items) { return openGroup<MachineTurretGroup>(items, TurretClass); }

    // Reads the first column of each filled place, from top to bottom. Places without a component
    // are skipped, so the result can be shorter than place_count, and an empty list gives an empty
    // vector. A filled row without texts makes at(0) throw and fails the test.
    static std::vector<std::string> rowTexts(UICOMP_list* list)
    {
        std::vector<std::string> texts;
        for (int index = 0; index < list->place_count(); ++index)
            if (list->place_component(index))
                texts.push_back(list->row_texts(index).at(0));
        return texts;
    }

    // Goes from the row at a place to the builder behind it. The static casts check nothing, so
    // the index must be that of a filled place and the list must hold HoldingSystem rows. The
    // index counts places from 0, unlike the builder's own GetIndex, which counts from 1.
    static CamBuilder::HoldingSystemBuilder* rowBuilder(UICOMP_list* list, int index)
    {
        auto* row = static_cast<HoldingSystem*>(list->place_component(index));
        return static_cast<CamBuilder::HoldingSystemBuilder*>(static_cast<OM::Object*>(row->GetBuilder()));
    }
};

} // namespace

// Pocket and turret ask their own collection operation; in the inspection
// application only the turret changes collection.
TEST_F(PocketTurretGroupTest, EachGroupMakesItsBuilderThroughItsCollection)
{
    struct Case {
        const char* dialog;
        bool inspection;
        // The expected text is a prefix that ends in a blank, so the operation number is matched
        // whole: "9 " would not accept an operation 90.
        const char* expected;
        const char* builderClass;
    };
    const Case cases[] = {
        {PocketClass, false, "CAM.NCGroupCollection 41 ", PocketBuilderClass},
        {PocketClass, true, "CAM.NCGroupCollection 41 ", PocketBuilderClass},
        {TurretClass, false, "CAM.NCGroupCollection 40 ", TurretBuilderClass},
        {TurretClass, true, "CAM.InspectionGroupCollection 9 ", TurretBuilderClass},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(std::string(entry.dialog) + (entry.inspection ? " inspection" : ""));
        standin::reset();
        simulo::set_inspection_application(entry.inspection);
        // The pocket serves the turret cases as well. Its builder is dropped in the next step, and
        // the builder class checked at the end has to come from the group's own request to the
        // collection.
        usePocket();
        withoutBuilder();
        ItemList items{{4198, ""}};
        open(items, entry.dialog);
        // The calls of both collections go into one vector, so a size of 1 shows two things at
        // once: the right collection was asked once, and the other not at all. For the turret in
        // the inspection application the first journal adds nothing and the second adds the call
        // with operation 9.
        std::vector<std::string> asked = journal("CAM.NCGroupCollection");
        for (const std::string& call : journal("CAM.InspectionGroupCollection"))
            asked.push_back(call);
        ASSERT_EQ(asked.size(), 1u);
        // rfind with a start position of 0 can match at the beginning alone, which makes it a
        // starts-with test. The arguments after the operation number are left open.
        EXPECT_EQ(asked[0].rfind(entry.expected, 0), 0u) << asked[0];
        EXPECT_TRUE(OM::registry::is_a(m_session->dialog()->GetBuilder(), entry.builderClass));
        m_session.reset();
    }
}

TEST_F(PocketTurretGroupTest, ARefusedCollectionLeavesTheGroupUnopened)
{
    for (const char* dialog : {PocketClass, TurretClass}) {
        SCOPED_TRACE(dialog);
        standin::reset();
        usePocket();
        withoutBuilder();
        // The answer has to be scripted after the fixture is set up and before the opening, which
        // is when the group asks for its collection. The error that comes out is the group's own
        // code 3775001, not the scripted 5.
        standin::script_answer("group collection", 5);
        ItemList items{{4198, ""}};
        EXPECT_EQ(openingError(items, dialog), 3775001);
    }
}

TEST_F(PocketTurretGroupTest, EveryItemPlacesWhatItCounts)
{
    usePocket();
    ItemList pocketItems = PocketItems();
    MachinePocketGroup* pocket = openPocket(pocketItems);
    // Each pocket item counts one component, whereas the turret's item 9903 counts three, which is
    // why the turret below needs a table of pairs.
    for (int code : {9801, 9802, 9803, 9804, 4198})
        EXPECT_EQ(pocket->GetComponentCount(code), 1) << code;
    for (const char* text : {"\"Pocket ID\"", "\"##06ID\"", "\"##01Numbers\"", "\"Holding Systems\"", "\"Channel\""})
        EXPECT_TRUE(shows(text)) << text << "\n" << tree();
    // The pocket dialog is closed before the turret's builder is set up, as both use the same
    // m_session.
    m_session.reset();

    useTurret();
    ItemList turretItems = TurretItems();
    MachineTurretGroup* turret = openTurret(turretItems);
    const int counts[][2] = {{9901, 1}, {9902, 1}, {9903, 3}, {4198, 1}};
    for (const auto& [code, count] : counts)
        EXPECT_EQ(turret->GetComponentCount(code), count) << code;
    for (const char* text : {"\"Description\"", "\"Use Plane\"", "\"Save Work Plane\"", "\"Channel\""})
        EXPECT_TRUE(shows(text)) << text << "\n" << tree();
}

// A mode of 0 shows "Same as Pocket ID" without the field; "Specify"
// writes the mode and shows it.
TEST_F(PocketTurretGroupTest, TheRegisterFieldShowsExactlyWhileSpecified)
{
    auto* builder = usePocket();
    // The two registers start in different modes, so one opening covers both outcomes: adjust
    // stays at 0 with its field hidden, cutcom opens at 1 with its field shown.
    builder->SetCutcomMode(1);
    ItemList items = PocketItems();
    MachinePocketGroup* dialog = openPocket(items);
    EXPECT_EQ(dialog->GetAdjustIdEnum()->ask_value(), 0);
    EXPECT_FALSE(dialog->GetAdjustId()->is_visible());
    EXPECT_EQ(dialog->GetCutcomIdEnum()->ask_value(), 1);
    EXPECT_TRUE(dialog->GetCutcomId()->is_visible());
    // The field must edit the pocket's own adjust builder. With a separate one, what the user
    // types would not reach the pocket.
    EXPECT_EQ(dialog->GetAdjustId()->GetCompBuilder(), builder->GetAdjustIdBuilder());

    // A user's choice takes two steps here: set_value changes the widget, and deliver then lets
    // the dialog respond. The builder is checked after the second step.
    dialog->GetAdjustIdEnum()->set_value(1);
    m_session->deliver(dialog->GetAdjustIdEnum());
    EXPECT_EQ(builder->AdjustMode(), 1);
    EXPECT_TRUE(dialog->GetAdjustId()->is_visible());

    // A refused mode shows what the builder holds.
    scribe::refuse("CAM.MachinePocketGroupBuilder", 6, 7);
    // Cutcom is at 1, the user picks 0 and the host refuses. Builder and choice must both be at 1
    // afterwards and the field still visible, so the dialog has to read the mode back and not keep
    // the picked 0.
    dialog->GetCutcomIdEnum()->set_value(0);
    m_session->deliver(dialog->GetCutcomIdEnum());
    EXPECT_EQ(builder->CutcomMode(), 1);
    EXPECT_EQ(dialog->GetCutcomIdEnum()->ask_value(), 1);
    EXPECT_TRUE(dialog->GetCutcomId()->is_visible());
}

TEST_F(PocketTurretGroupTest, ThePocketListsTheHoldingSystemsItStores)
{
    auto* builder = usePocket();
    // Stored before the opening, because the list is filled from these names when the dialog
    // opens.
    artisan::set_string_list(m_param, MachinePocketGroup::HoldingSystemNamesIndex, {"HSK63", "CAT40"});
    ItemList items = PocketItems();
    MachinePocketGroup* dialog = openPocket(items);
    UICOMP_list* list = dialog->GetHoldingSystemsList();
    EXPECT_EQ(rowTexts(list), (std::vector<std::string>{"HSK63", "CAT40"}));
    EXPECT_EQ(list->selected_index(), -1);
    // Places count from 0 and holding systems from 1, so "HSK63" at place 0 carries index 1 and
    // "CAT40" at place 1 carries index 2.
    EXPECT_EQ(rowBuilder(list, 0)->GetIndex(), 1);
    EXPECT_EQ(rowBuilder(list, 1)->GetIndex(), 2);
    // The widget works on the pocket builder's own list object, not on a copy. That is why later
    // tests can check an added row in either of them.
    EXPECT_EQ(list->get_ja_list(), builder->GetHoldingSystemsList());
    EXPECT_TRUE(list->add_button_visible());
    EXPECT_FALSE(list->shows_move_buttons());
    EXPECT_TRUE(list->row_is_deletable(0));
    // The seed row (index 1, "##18New") and one per stored name.
    const std::vector<std::string> made = journal("CAM.MachinePocketGroupBuilder 8");
    // Two stored names give three calls: made[0] belongs to the seed, and the stored rows follow
    // in their order. The assertion stops the test before made[1] and made[2] are read out of
    // range.
    ASSERT_EQ(made.size(), 3u);
    EXPECT_NE(made[1].find("1, \"HSK63\""), std::string::npos) << made[1];
    EXPECT_NE(made[2].find("2, \"CAT40\""), std::string::npos) << made[2];
    // The builder is still read after this, so it has to outlive the dialog that showed it.
    m_session.reset();
    // Closing detaches the builder's list before the rows go.
    EXPECT_EQ(builder->GetHoldingSystemsList()->Size(), 2);
}

// A row that takes the focus is selected and scrolled to; losing the focus,
// or the focus going elsewhere, leaves the selection.
TEST_F(PocketTurretGroupTest, ARowTakingTheFocusIsSelectedAndMadeVisible)
{
    usePocket();
    artisan::set_string_list(m_param, MachinePocketGroup::HoldingSystemNamesIndex, {"HSK63", "CAT40"});
    ItemList items = PocketItems();
    MachinePocketGroup* dialog = openPocket(items);
    UICOMP_list* list = dialog->GetHoldingSystemsList();
    UICOMP* second = list->place_component(1);
    dialog->focus_notify(second, true);
    EXPECT_EQ(list->selected_index(), 1);
    // An assertion rather than an expectation, because back() on an empty vector is undefined.
    ASSERT_FALSE(standin::calls("UICOMP_list::EnsureVisible").empty());
    EXPECT_EQ(standin::calls("UICOMP_list::EnsureVisible").back().args,
              standin::describe(list) + ", " + standin::describe(second));
    // The count is taken after the first scroll. The two notices that follow, a row losing the
    // focus and the list itself gaining it, must leave both this count and the selected place 1
    // unchanged.
    const std::size_t scrolled = standin::count("UICOMP_list::EnsureVisible");
    dialog->focus_notify(list->place_component(0), false);
    dialog->focus_notify(dialog->GetHoldingSystemsList(), true);
    EXPECT_EQ(list->selected_index(), 1);
    EXPECT_EQ(standin::count("UICOMP_list::EnsureVisible"), scrolled);
}

// "##19New" with the next index only with rows, one of them selected; else
// the seed row's typed name.
TEST_F(PocketTurretGroupTest, AnAddedRowTakesItsNameFromSelectionAndRows)
{
    struct Case {
        std::vector<std::string> stored;
        // A value of -1 means that the test selects no row before the add.
        int select;
        const char* name;
        int index;
    };
    // The second and third cases separate the two conditions: having rows is not enough for
    // "##19New", one must also be selected. In the third, two rows are stored and place 0 is
    // selected, so the new row lands at place 1 but gets index 3. The index follows the number of
    // rows, not the place.
    const Case cases[] = {
        {{}, -1, "BT30", 1},
        {{"HSK63"}, -1, "BT30", 2},
        {{"HSK63", "CAT40"}, 0, "##19New", 3},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.stored.size());
        standin::reset();
        auto* builder = usePocket();
        artisan::set_string_list(m_param, MachinePocketGroup::HoldingSystemNamesIndex, entry.stored);
        ItemList items = PocketItems();
        MachinePocketGroup* dialog = openPocket(items);
        UICOMP_list* list = dialog->GetHoldingSystemsList();
        // Typed into the seed in every case, also where "##19New" is expected. That case therefore
        // shows that the seed's name is passed over, not that it was missing.
        static_cast<HoldingSystem*>(list->ask_seed())->GetNameField()->set_value("BT30");
        if (entry.select >= 0)
            list->set_selected_comp(list->place_component(entry.select), false);
        ASSERT_TRUE(list->user_add());
        ASSERT_EQ(rowTexts(list).size(), entry.stored.size() + 1);
        // The new row is selected, after the one that was.
        const int at = list->selected_index();
        // With a selection the new row goes directly below it; without one it goes to the end,
        // whose place equals the number of rows stored before.
        EXPECT_EQ(at, entry.select >= 0 ? entry.select + 1 : static_cast<int>(entry.stored.size()));
        EXPECT_EQ(list->row_texts(at).at(0), entry.name);
        // The builder made last must be the one behind the new row, and its tag must sit at the
        // same place in the builder's list. This ties the widget row, the holding-system builder
        // and the stored list to one another.
        CamBuilder::HoldingSystemBuilder* added = builder->HoldingSystemsMade().back();
        EXPECT_EQ(rowBuilder(list, at), added);
        EXPECT_EQ(added->GetIndex(), entry.index);
        EXPECT_STREQ(added->GetName(), entry.name);
        EXPECT_EQ(builder->GetHoldingSystemsList()->At(at), OM_ask_object_tag(added));
        m_session.reset();
    }
}

// The host's refusal is told to the user; the list and the builder's list stay as they were.
TEST_F(PocketTurretGroupTest, ARefusedHoldingSystemBuilderAddsNoRow)
{
    auto* builder = usePocket();
    artisan::set_string_list(m_param, MachinePocketGroup::HoldingSystemNamesIndex, {"HSK63"});
    ItemList items = PocketItems();
    MachinePocketGroup* dialog = openPocket(items);
    UICOMP_list* list = dialog->GetHoldingSystemsList();
    const int listed = builder->GetHoldingSystemsList()->Size();
    // Set after the opening, because operation 8 also makes the builders of the seed and of the
    // stored rows. Refused earlier, it would hit the opening and not the add.
    scribe::refuse("CAM.MachinePocketGroupBuilder", 8, 1250004, 1);
    const std::size_t reported = standin::count("UIFW::error");
    // A refusal that the host answers is handled inside the add and ends in one error report. A
    // raised error behaves differently and leaves the add as an exception, as the last test of
    // this file shows.
    EXPECT_NO_THROW(list->user_add());
    EXPECT_EQ(rowTexts(list), (std::vector<std::string>{"HSK63"}));
    EXPECT_EQ(builder->GetHoldingSystemsList()->Size(), listed);
    EXPECT_EQ(standin::count("UIFW::error"), reported + 1);
}

TEST_F(PocketTurretGroupTest, ASimulatedMachineKeepsTheRowsAsTheyAre)
{
    // The flag is set before the dialog opens, since the add button and the row's name field are
    // already checked in the state the opening gives them.
    simulo::set_machine_for_isv(true);
    usePocket();
    artisan::set_string_list(m_param, MachinePocketGroup::HoldingSystemNamesIndex, {"HSK63"});
    ItemList items = PocketItems();
    MachinePocketGroup* dialog = openPocket(items);
    UICOMP_list* list = dialog->GetHoldingSystemsList();
    EXPECT_FALSE(list->add_button_visible());
    // Beyond the hidden button, the add and the delete themselves must turn the request down,
    // which they report by returning false.
    EXPECT_FALSE(list->user_add());
    EXPECT_FALSE(list->user_delete(0));
    EXPECT_FALSE(static_cast<HoldingSystem*>(list->place_component(0))->GetNameField()->is_visible());
}

TEST_F(PocketTurretGroupTest, ARenamedRowShowsAndWritesItsName)
{
    usePocket();
    artisan::set_string_list(m_param, MachinePocketGroup::HoldingSystemNamesIndex, {"HSK63"});
    ItemList items = PocketItems();
    MachinePocketGroup* dialog = openPocket(items);
    UICOMP_list* list = dialog->GetHoldingSystemsList();
    std::string problem;
    ASSERT_TRUE(list->user_edit(0, "Holding System Name", "HSK100", problem)) << problem;
    EXPECT_EQ(rowTexts(list), (std::vector<std::string>{"HSK100"}));
    EXPECT_STREQ(rowBuilder(list, 0)->GetName(), "HSK100");
    // A refused name leaves row and field on the name the builder holds.
    scribe::refuse("CAM.HoldingSystemBuilder", 2, 9, 1);
    // The edit returns true even though the host refuses the name, so the return value does not
    // tell whether the name was taken. The checks below do: the builder still holds "HSK100", and
    // both the row text and the name field have gone back from "BT40" to it.
    ASSERT_TRUE(list->user_edit(0, "Holding System Name", "BT40", problem)) << problem;
    EXPECT_STREQ(rowBuilder(list, 0)->GetName(), "HSK100");
    EXPECT_EQ(rowTexts(list), (std::vector<std::string>{"HSK100"}));
    EXPECT_STREQ(static_cast<HoldingSystem*>(list->place_component(0))->GetNameField()->ask_value(), "HSK100");
}

// Only the exact type string "HEAD" names a head.
TEST_F(PocketTurretGroupTest, TheTurretNameLabelFollowsTheTypeString)
{
    // "HEADSTOCK" rules out a comparison by prefix and "head" one that ignores case.
    const std::pair<const char*, const char*> cases[] = {
        {"HEAD", "Head Name"}, {"HEADSTOCK", "Carrier Name"}, {"head", "Carrier Name"}, {"", "Carrier Name"}};
    for (const auto& [type, label] : cases) {
        SCOPED_TRACE(type);
        standin::reset();
        useTurret();
        // Written before the opening, because the label is looked for right after it, with no
        // further event in between.
        PARAM_set_string(m_param, MachineTurretGroup::CarrierTypeIndex, type);
        ItemList items = TurretItems();
        openTurret(items);
        EXPECT_TRUE(shows(std::string("\"") + label + "\"")) << tree();
        m_session.reset();
    }
}

TEST_F(PocketTurretGroupTest, TheTurretOffersChannelsOnlyWithASimulatedMachine)
{
    // The builder is on the second channel: a single offer shows itself.
    struct Case {
        std::vector<std::string> channels;
        bool simulated;
        std::vector<std::string> offered;
        // The value the choice shows, which is a position within offered. With both channels on
        // offer it is 1, the builder's own channel; where one entry is offered it is 0, although
        // the builder was given 1.
        int shown;
    };
    const Case cases[] = {
        {{"CH1", "CH2"}, true, {"CH1", "CH2"}, 1},
        {{"CH1", "CH2"}, false, {"Same as Carrier"}, 0},
        {{}, true, {"##154None"}, 0},
        {{}, false, {"##154None"}, 0},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(std::to_string(entry.channels.size()) + (entry.simulated ? " simulated" : ""));
        standin::reset();
        simulo::set_machine_for_isv(entry.simulated);
        auto* builder = useTurret();
        builder->SetChannels(entry.channels, 1);
        ItemList items = TurretItems();
        MachineTurretGroup* dialog = openTurret(items);
        EXPECT_EQ(dialog->GetChannelEnum()->ask_choices(), entry.offered);
        EXPECT_EQ(dialog->GetChannelEnum()->ask_value(), entry.shown);
        // Channel names are data taken from the machine, so the choice must show them as they are
        // and not pass them through translation.
        EXPECT_FALSE(dialog->GetChannelEnum()->IsTranslated());
        m_session.reset();
    }
}

TEST_F(PocketTurretGroupTest, TheTurretWritesPlaneTypeChannelAndNameAndSavesThePlane)
{
    // Without a simulated machine the choice would offer "Same as Carrier" alone, and there would
    // be no second channel to pick.
    simulo::set_machine_for_isv(true);
    auto* builder = useTurret();
    builder->SetChannels({"CH1", "CH2"}, 0);
    // The parameter object's tag serves as the work plane. Some plane has to be set, or neither
    // the display nor the save further down would have an object to work on.
    builder->SetMctTurrentWplTag(OM_ask_object_tag(m_param));
    ItemList items = TurretItems();
    MachineTurretGroup* dialog = openTurret(items);
    EXPECT_STREQ(dialog->GetWorkPlane()->text(), "Specify Work Plane");

    dialog->GetWorkPlaneType()->set_value(1);
    m_session->deliver(dialog->GetWorkPlaneType());
    EXPECT_EQ(builder->GetWorkPlaneType(), 1);
    EXPECT_EQ(standin::count("TOPR__display_wpl"), 1u);

    dialog->GetChannelEnum()->set_value(1);
    m_session->deliver(dialog->GetChannelEnum());
    // The choice works with positions but the builder is given a name: position 1 is written as
    // "CH2".
    EXPECT_EQ(builder->ChannelNameWritten(), "CH2");
    // A refused channel shows the builder's again.
    scribe::refuse("CAM.MachineTurretGroupBuilder", 9, 9, 1);
    dialog->GetChannelEnum()->set_value(0);
    // The pick of position 0 is refused, so "CH2" remains the last name written and the choice has
    // to return from 0 to 1.
    m_session->deliver(dialog->GetChannelEnum());
    EXPECT_EQ(builder->ChannelNameWritten(), "CH2");
    EXPECT_EQ(dialog->GetChannelEnum()->ask_value(), 1);

    UICOMP_string* name = dialog->GetCarrierName()->GetTextComp();
    name->set_value("T1");
    m_session->deliver(name);
    EXPECT_STREQ(builder->GetCarrierNameBuilder()->GetValue(), "T1");
    // A refused name is reported once and taken back from the field and the name's builder.
    scribe::refuse("CAM.MachineTurretGroupBuilder", 2, 9, 1);
    const std::size_t reported = standin::count("UIFW::error");
    name->set_value("T2");
    m_session->deliver(name);
    EXPECT_EQ(standin::count("UIFW::error"), reported + 1);
    EXPECT_STREQ(builder->GetCarrierNameBuilder()->GetValue(), "T1");
    EXPECT_STREQ(name->ask_value(), "T1");
    // The last journal entry is a write of "T1", which shows that the old name was restored
    // through the text builder's own operation 2 and not just redrawn in the field.
    EXPECT_EQ(journal_log::journal("CAM.InheritableTextBuilder 2").back(),
              journal_log::call("CAM.InheritableTextBuilder", 2, builder->GetCarrierNameBuilder(), "\"T1\""));

    ASSERT_TRUE(press("Save Work Plane"));
    EXPECT_EQ(standin::count("DSS_REGEN_regen_object"), 1u);
}

// A register mode the host raises on shows what the builder holds, and the
// register field stays as that mode shows it.
TEST_F(PocketTurretGroupTest, ARaisedRegisterModeShowsWhatTheBuilderHolds)
{
    auto* builder = usePocket();
    ItemList items = PocketItems();
    MachinePocketGroup* dialog = openPocket(items);
    // One row per register, so that a single loop covers both. The held member is a pointer to the
    // builder's getter, which lets each row read back its own mode.
    const struct {
        const char* what;
        int operation;
        UICOMP_enum* choice;
        UICOMP* field;
        int (CamBuilder::MachinePocketGroupBuilder::*held)() const;
    } registers[] = {
        {"adjust", 3, dialog->GetAdjustIdEnum(), dialog->GetAdjustId(), &CamBuilder::MachinePocketGroupBuilder::AdjustMode},
        {"cutcom", 6, dialog->GetCutcomIdEnum(), dialog->GetCutcomId(), &CamBuilder::MachinePocketGroupBuilder::CutcomMode},
    };
    for (const auto& entry : registers) {
        SCOPED_TRACE(entry.what);
        // Raise makes the call throw where a plain refusal returns a code. The error has to reach
        // the caller of deliver, yet the choice must be back at 0 by then, so the dialog restores
        // it before it lets the error go on.
        scribe::refuse("CAM.MachinePocketGroupBuilder", entry.operation, 7, 1, scribe::Refusal::Raise);
        entry.choice->set_value(1);
        EXPECT_ANY_THROW(m_session->deliver(entry.choice));
        EXPECT_EQ((builder->*entry.held)(), 0);
        EXPECT_EQ(entry.choice->ask_value(), 0);
        EXPECT_FALSE(entry.field->is_visible());
    }
}

// A channel the host refuses or raises on shows the channel the builder is
// on, in the pocket and the turret alike; a refusal is reported once.
TEST_F(PocketTurretGroupTest, ARefusedOrRaisedChannelShowsTheBuildersChannel)
{
    struct Case {
        bool pocket;
        int operation;
        scribe::Refusal how;
    };
    const Case cases[] = {
        {true, 11, scribe::Refusal::Answer},
        {true, 11, scribe::Refusal::Raise},
        {false, 9, scribe::Refusal::Answer},
        {false, 9, scribe::Refusal::Raise},
    };
    for (const Case& entry : cases) {
        const bool pocket = entry.pocket;
        SCOPED_TRACE(std::string(pocket ? "pocket" : "turret") +
                     (entry.how == scribe::Refusal::Raise ? " raised" : " refused"));
        standin::reset();
        simulo::set_machine_for_isv(true);
        // Both builders are cast to the base they share, which gives the two arms of the
        // conditional one type and lets the rest of the round ignore which group it tests.
        CamBuilder::CarrierChannels* channels = pocket ? static_cast<CamBuilder::CarrierChannels*>(usePocket())
                                                       : static_cast<CamBuilder::CarrierChannels*>(useTurret());
        channels->SetChannels({"CH1", "CH2"}, 1);
        ItemList items = pocket ? PocketItems() : TurretItems();
        UICOMP_enum* choice = pocket ? openPocket(items)->GetChannelEnum() : openTurret(items)->GetChannelEnum();
        // The choice must start at 1. Otherwise the final check for 1, after 0 was picked, would
        // not show that the builder's channel came back.
        ASSERT_EQ(choice->ask_value(), 1);
        scribe::refuse(pocket ? "CAM.MachinePocketGroupBuilder" : "CAM.MachineTurretGroupBuilder", entry.operation, 77,
                       1, entry.how);
        choice->set_value(0);
        // The two kinds of failure are told apart by who reports them. A raised error goes on to
        // the caller and is not reported here; a refusal stays inside the dialog and is reported
        // once. The counts are absolute because each round begins with a reset.
        if (entry.how == scribe::Refusal::Raise) {
            EXPECT_ANY_THROW(m_session->deliver(choice));
            EXPECT_EQ(standin::count("UIFW::error"), 0u);
        } else {
            m_session->deliver(choice);
            EXPECT_EQ(standin::count("UIFW::error"), 1u);
        }
        EXPECT_EQ(channels->GetCurrentChannelIndex(), 1);
        EXPECT_EQ(choice->ask_value(), 1);
        m_session.reset();
    }
}

TEST_F(PocketTurretGroupTest, ARefusedPlaneTypeIsNotShown)
{
    auto* builder = useTurret();
    ItemList items = TurretItems();
    MachineTurretGroup* dialog = openTurret(items);
    // The plane type is 0 and the user picks 1. After the refusal the choice is back at 0, and the
    // plane is not displayed, so the display depends on the write having succeeded.
    scribe::refuse("CAM.MachineTurretGroupBuilder", 7, 9);
    dialog->GetWorkPlaneType()->set_value(1);
    m_session->deliver(dialog->GetWorkPlaneType());
    EXPECT_EQ(builder->GetWorkPlaneType(), 0);
    EXPECT_EQ(dialog->GetWorkPlaneType()->ask_value(), 0);
    EXPECT_EQ(standin::count("TOPR__display_wpl"), 0u);
    // Without a work plane nothing is saved.
    ASSERT_TRUE(press("Save Work Plane"));
    EXPECT_EQ(standin::count("DSS_REGEN_regen_object"), 0u);
}

} // namespace Velkor::CamUI

namespace Velkor::CamUI {

// Each host call a holding-system row makes while it is made, raised in turn
// at the next Add: the Add passes the error on, no row is added, the
// builder's list stays as it was, and nothing of the row is left (only the
// holding-system builder the host made stays, with the pocket's builder).
// The object model's writes of attributes are left out, as for the point
// block (tests/framework/PointVisualTest.cxx).
TEST_F(PocketTurretGroupTest, ARaiseOfAnyCallOfARowsCreationLeavesNoRow)
{
    auto* builder = usePocket();
    artisan::set_string_list(m_param, MachinePocketGroup::HoldingSystemNamesIndex, {"HSK63"});
    ItemList items = PocketItems();
    UICOMP_list* list = openPocket(items)->GetHoldingSystemsList();
    // Marks the end of the log before a first add that is allowed to succeed. The entries after
    // this mark tell which calls a row's creation makes, so the list of calls to raise need not be
    // kept by hand.
    const std::size_t before = standin::log().size();
    ASSERT_TRUE(list->user_add());
    // The row's making: from its creation until the list takes it.
    std::vector<std::string> calls;
    bool making = false;
    for (std::size_t i = before; i < standin::log().size(); ++i) {
        const standin::LogEntry& entry = standin::log()[i];
        // Once the row's creation has been seen the flag stays set. The first list call after it
        // ends the search, because from there on the row belongs to the list.
        making = making || (entry.call == "OM_create_object" && entry.args == "\"Velkor::CamUI::HoldingSystem\"");
        if (making && (entry.call.rfind("UICOMP_list::", 0) == 0 || entry.call.rfind("UICOMPJA_list::", 0) == 0))
            break;
        const bool attributeWrite = entry.call == "OM::SetReferencedSubObject" ||
                                    entry.call == "OM::SetReferencedObject" || entry.call == "OM_set_pointer";
        // Each call name is kept once, however often it occurs, so the second loop has one round
        // per name. Calls that cannot fail are left out, as raising them would prove nothing.
        if (making && standin::can_fail(entry.call, false) && !attributeWrite &&
            std::find(calls.begin(), calls.end(), entry.call) == calls.end())
            calls.push_back(entry.call);
    }
    // Guards against an empty or very short list, with which the loop below would pass almost
    // without testing.
    ASSERT_GT(calls.size(), 5u) << "the row's making calls the host";
    int raisedOut = 0;
    for (const std::string& call : calls) {
        SCOPED_TRACE(call);
        // All counts are taken anew in each round. The first add has already changed the list, and
        // a raise that is handled inside the add skips the catch block and may leave the list
        // longer for the next round.
        const std::vector<std::string> rows = rowTexts(list);
        const int listed = builder->GetHoldingSystemsList()->Size();
        const std::size_t objects = OM::registry::live_objects();
        const std::size_t systems = builder->HoldingSystemsMade().size();
        const int raised = standin::raised_count(call);
        standin::fail(call, 4104, 1, standin::Failure::Raise);
        try {
            list->user_add();
        } catch (const Error::Exception& error) {
            EXPECT_EQ(error.askCode(), 4104);
            ++raisedOut;
            EXPECT_EQ(rowTexts(list), rows);
            EXPECT_EQ(builder->GetHoldingSystemsList()->Size(), listed);
            // The allowed growth is the number of holding-system builders made during this round.
            // If the raise comes before the host makes one, the object count must be unchanged; if
            // it comes after, exactly one more object may be alive.
            EXPECT_EQ(OM::registry::live_objects(), objects + (builder->HoldingSystemsMade().size() - systems));
        }
        // Exactly one raise per round: none would mean that the call was not reached in this add.
        EXPECT_EQ(standin::raised_count(call), raised + 1) << "the call was made again";
    }
    // The checks in the catch block run only when an error leaves the add, so at least one round
    // has to get there for the test to mean anything.
    EXPECT_GT(raisedOut, 0);
}

} // namespace Velkor::CamUI
