// The sides of a collision pair picking machine geometry and showing the
// geometry of their choice, inside "Specify Collision Pairs" and on a row's
// own pair builder.
#include "HostFixture.hxx"
#include "Probes.hxx"

#include <cstdio>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "artisan/SimulationOptionsBuilder.hxx"
#include "blocks/CandidateList.hxx"
#include "blocks/List.hxx"
#include "forma/DialogItem.hxx"
#include "frameset/Session.hxx"
#include "frameset/Widgets.hxx"
#include "simulation/CamUI_CollisionPair.hxx"
#include "simulo/MachineModel.hxx"
#include "standin/Standin.hxx"
#include "vellum/Entities.hxx"

namespace Velkor::CamUI {

namespace {

// The machine of these tests, under its root:
//   BASE (_MACHINE_BASE) > SPINDLE > CUTTER (_TOOL) > INSERT; BASE > HEAD (_HEAD)
//   TABLE (_DEVICE) > BLANK (_PART), CLAMP (user class CLAMPS)
//   PLAIN; ODD (user class "_HEAD"); each with one part occurrence NAME.occ.
// CUTTER_BODY lies inside the cutter's occurrence; STRAY is no machine geometry.
void make_collision_test_machine(Velkor::CamBuilder::CollisionOptData& data)
{
    // Each row is name, flags and parent. A parent has to stand above its children, because the
    // loop below builds the components in this order and hands over the parent by name. The flags
    // are what ties a component to a system class, such as 2 for _TOOL and 4 for _DEVICE. SPINDLE,
    // INSERT and PLAIN have flags 0 and no user class, so they belong to no class themselves.
    struct {
        const char* name;
        int flags;
        const char* parent;
    } const components[] = {{"BASE", 1, ""},   {"SPINDLE", 0, "BASE"}, {"CUTTER", 2, "SPINDLE"},
                            {"INSERT", 0, "CUTTER"}, {"HEAD", 16384, "BASE"}, {"TABLE", 4, ""},
                            {"BLANK", 32, "TABLE"}, {"CLAMP", 0, "TABLE"}, {"PLAIN", 0, ""},
                            {"ODD", 0, ""}};
    // The geometry is named after its component, so CUTTER gets CUTTER.occ. The tests look their
    // objects up by these names through entity_named.
    for (const auto& made : components) {
        data.componentNames.emplace_back(made.name);
        simulo::add_machine_geometry(simulo::add_machine_component(made.name, made.flags, made.parent),
                                     std::string(made.name) + ".occ");
    }
    // CLAMP and ODD have flags 0, so a user class is their only class. ODD's has the same name as
    // a system class, which lets the rule cases tell a class held by flag from one held by name.
    simulo::machine_component("CLAMP")->AddUserClass("CLAMPS");
    simulo::machine_component("ODD")->AddUserClass("_HEAD");
    // This has to come after the loop, since the body is hung under the tag of CUTTER.occ. STRAY
    // gets 0 as its parent and so has no machine occurrence above it.
    simulo::add_part_occurrence("CUTTER_BODY", vellum::entity_named("CUTTER.occ"));
    simulo::add_part_occurrence("STRAY", 0);
    // System classes come first and user classes last. With userClasses at 1, CLAMPS is the user
    // class and _HEAD holds the last system place, which the head support cases depend on.
    data.classNames = {"_MACHINE_BASE", "_TOOL", "_DEVICE", "_PART", "_HEAD", "CLAMPS"};
    data.userClasses = 1;
    data.machineRoot = simulo::machine_root();
}

std::set<std::string> selected_names(Velkor::UICOMP_selection* selection)
{
    // A set makes the comparison independent of selection order. It also hides duplicates, so an
    // object selected twice would not fail a test that uses this.
    std::set<std::string> names;
    for (Velkor::OM::tag_t object : selection->selected_tags())
        names.insert(vellum::entity_name(object));
    return names;
}

} // namespace

// Shared base of the tests below. It owns a configuration builder filled with the test machine,
// and open() puts a dialog on it with a single row. Tests act on that row through the helpers and
// then read the result from pair(), the builder behind it.
class CollisionPickTest : public HostTest {
protected:
    using Configuration = Velkor::CamBuilder::CollisionConfigurationBuilder;

    void SetUp() override
    {
        // The base goes first so that the host is set up before the builder is created in it. The
        // machine comes last because it is written into the builder's own option data.
        HostTest::SetUp();
        m_builder = host_create<Configuration>("Velkor::CamBuilder::CollisionConfigurationBuilder");
        make_collision_test_machine(m_builder->GetCollisionOptData());
    }

    void TearDown() override
    {
        // The session was opened on the builder, so it has to end before the builder is deleted.
        // The base is torn down last.
        m_session.reset();
        OM_delete_object(m_builder);
        HostTest::TearDown();
    }

    // The dialog with one stored pair.
    CollisionPair* open(int firstKind, const char* first, int secondKind, const char* second)
    {
        // Kinds are the Filter numbers: 0 for a component, 1 for a class, 2 for a component
        // parent. The name "None" stands for a side that names nothing. snprintf cuts a name that
        // is too long for the record and still terminates it.
        Velkor::CamBuilder::CollisionPairRecord stored;
        std::snprintf(stored.firstName, sizeof stored.firstName, "%s", first);
        stored.firstKind = firstKind;
        std::snprintf(stored.secondName, sizeof stored.secondName, "%s", second);
        stored.secondKind = secondKind;
        stored.clearance = 0.5;
        // The assignment replaces all stored pairs, so the list has one row and pair() can take
        // index 0. It has to happen before the session opens the dialog on the builder.
        m_builder->GetCollisionOptData().pairs = {stored};
        m_session = std::make_unique<frameset::Session>("Velkor::CamUI::CollisionConfiguration", m_builder);
        // The list is found by its member name as text, so renaming the member in the dialog
        // breaks this at run time and not at compile time.
        auto* list = attribute_member<Velkor::UICOMP_list*>(m_session->dialog(), "m_collisionObjectsList");
        return static_cast<CollisionPair*>(list->ask_row(0));
    }

    Velkor::CamBuilder::CollisionPairBuilder* pair() { return m_builder->GetPairs().at(0); }

    static Velkor::UICOMP_selection* selection(CollisionPair* row, bool first)
    {
        return attribute_member<Velkor::UICOMP_selection*>(row, first ? "m_selectFirstObject" : "m_selectSecondObject");
    }
    static Velkor::UICOMP_enum* enum_of(CollisionPair* row, const char* attribute)
    {
        return attribute_member<Velkor::UICOMP_enum*>(row, attribute);
    }

    void user_sets(Velkor::UICOMP* field, const std::string& value)
    {
        // ASSERT_TRUE leaves only this helper when the value is refused. The failure is recorded,
        // but the calling test runs on, and the event is not delivered to the dialog.
        std::string why;
        ASSERT_TRUE(frameset::user_sets(field, value, why)) << why;
        m_session->deliver(field);
    }

    // Created in SetUp and deleted in TearDown. The session works on it but does not own it.
    Configuration* m_builder = nullptr;
    std::unique_ptr<frameset::Session> m_session;
};

TEST_F(CollisionPickTest, EachSidePicksMachineGeometryAndShowsItsChoice)
{
    // One side names a component and the other a class, so the same opening covers both ways of
    // finding geometry.
    CollisionPair* row = open(0, "CUTTER", 1, "_PART");
    for (const bool first : {true, false}) {
        Velkor::UICOMP_selection* side = selection(row, first);
        EXPECT_EQ(side->block_id(), first ? "collision_detect_1" : "collision_detect_2");
        EXPECT_FALSE(side->ask_many());
        EXPECT_STREQ(side->ask_cue(), "Select Object");
        EXPECT_EQ(side->mask(), 4);
        EXPECT_EQ(side->scope(), 3);
        EXPECT_EQ(side->ask_filter()->types, (std::set<int>{63}));
    }
    // The log may hold several calls, from either side or from earlier set-up, so only the last
    // one is compared.
    const std::vector<standin::LogEntry> subtypes = standin::calls("SEL_enable_rm_subtypes");
    ASSERT_FALSE(subtypes.empty());
    EXPECT_EQ(subtypes.back().args, "true, 2 71 84");
    // The cutter is a tool: its geometry and that of everything below it.
    EXPECT_EQ(selected_names(selection(row, true)), (std::set<std::string>{"CUTTER.occ", "INSERT.occ"}));
    // _PART is a class, so the side shows the geometry of the components in it. BLANK, with flag
    // 32, is the only one.
    EXPECT_EQ(selected_names(selection(row, false)), (std::set<std::string>{"BLANK.occ"}));
}

// One pick: the side it is made on, the Filter number of that side, the object picked, the name
// the row should choose and the geometry it should show afterwards.
struct CollisionPickCase {
    const char* name;
    bool first;
    int filter;
    const char* picked;
    const char* chosen;
    std::set<std::string> shown;
};

class CollisionPickFilterTest : public CollisionPickTest,
                                public ::testing::WithParamInterface<CollisionPickCase> {};

TEST_P(CollisionPickFilterTest, APickChoosesTheNameByTheSidesFilter)
{
    const CollisionPickCase& c = GetParam();
    // Both sides start with the same filter and no name, so any name found later comes from the
    // pick.
    CollisionPair* row = open(c.filter, "None", c.filter, "None");
    Velkor::UICOMP_selection* side = selection(row, c.first);
    const char* kindOperation = c.first ? "JAM:CAM.CollisionPairBuilder 2" : "JAM:CAM.CollisionPairBuilder 4";
    const char* nameOperation = c.first ? "JAM:CAM.CollisionPairBuilder 6" : "JAM:CAM.CollisionPairBuilder 8";
    // Opening the row may already have logged these operations, so the test counts from here. The
    // pick must then set the kind and the name exactly once each.
    const std::size_t kinds = standin::count(kindOperation);
    const std::size_t names = standin::count(nameOperation);
    ASSERT_TRUE(blocks::user_pick_candidate(side, vellum::entity_named(c.picked)));
    EXPECT_EQ(c.first ? pair()->GetFirstName() : pair()->GetSecondName(), c.chosen);
    EXPECT_EQ(c.first ? pair()->GetFirstKind() : pair()->GetSecondKind(), c.filter);
    EXPECT_EQ(standin::count(kindOperation), kinds + 1);
    EXPECT_EQ(standin::count(nameOperation), names + 1);
    Velkor::UICOMP_enum* name = enum_of(row, c.first ? "m_nameFirstObject" : "m_nameSecondObject");
    // The enum's value is an index into its choices. The test compares the text at that index, and
    // at() throws if the index is out of range.
    EXPECT_EQ(name->ask_choices().at(static_cast<std::size_t>(name->ask_value())), c.chosen);
    EXPECT_EQ(selected_names(side), c.shown);
    // The list shows what the row names.
    const std::vector<std::string> texts = row->ColumnTexts("##23No");
    // Column 0 belongs to the first side and column 1 to the second. The test searches for the
    // name because the column may hold more text around it.
    EXPECT_NE(texts[c.first ? 0 : 1].find(c.chosen), std::string::npos) << texts[c.first ? 0 : 1];
}

// INSERT hangs under the tool CUTTER, so picking INSERT.occ chooses CUTTER and shows both
// occurrences. Picking CUTTER.occ itself shows that one alone. Under filter 2, SPINDLE brings
// everything below it: its own geometry, CUTTER.occ and INSERT.occ.
INSTANTIATE_TEST_SUITE_P(
    Filters, CollisionPickFilterTest,
    ::testing::Values(
        CollisionPickCase{"Component", true, 0, "SPINDLE.occ", "SPINDLE", {"SPINDLE.occ"}},
        CollisionPickCase{"ToolComponent", true, 0, "CUTTER.occ", "CUTTER", {"CUTTER.occ"}},
        CollisionPickCase{"ComponentOfATool", true, 0, "INSERT.occ", "CUTTER", {"CUTTER.occ", "INSERT.occ"}},
        CollisionPickCase{"InsideAnOccurrence", false, 0, "CUTTER_BODY", "CUTTER", {"CUTTER.occ"}},
        CollisionPickCase{"ClassOfAToolsChild", true, 1, "INSERT.occ", "_TOOL", {"CUTTER.occ", "INSERT.occ"}},
        CollisionPickCase{"SystemClass", false, 1, "TABLE.occ", "_DEVICE", {"TABLE.occ"}},
        CollisionPickCase{"UserClass", true, 1, "CLAMP.occ", "CLAMPS", {"CLAMP.occ"}},
        CollisionPickCase{"Parent", false, 2, "SPINDLE.occ", "SPINDLE", {"SPINDLE.occ", "CUTTER.occ", "INSERT.occ"}}),
    [](const ::testing::TestParamInfo<CollisionPickCase>& tested) { return std::string(tested.param.name); });

// The filter is that of the second side, and headSupport is switched before the dialog opens.
struct CollisionClassRuleCase {
    const char* name;
    int filter;
    const char* object;
    bool headSupport;
    bool accepted;
};

class CollisionClassRuleTest : public CollisionPickTest,
                               public ::testing::WithParamInterface<CollisionClassRuleCase> {};

// Only the active side judges a candidate, by its component and its Filter.
TEST_P(CollisionClassRuleTest, TheActiveSideJudgesACandidate)
{
    const CollisionClassRuleCase& c = GetParam();
    simulo::set_head_support(c.headSupport);
    CollisionPair* row = open(0, "None", c.filter, "None");
    Velkor::OM::tag_t candidate = vellum::entity_named(c.object);
    Velkor::UICOMP_selection* second = selection(row, false);
    // The candidate goes in by address. Even one that the case accepts must be refused here, since
    // focus is what makes a side active.
    EXPECT_FALSE(row->filter(second, &candidate)) << "no side is active";
    frameset::user_focuses(second);
    EXPECT_EQ(row->filter(second, &candidate), c.accepted);
}

// ODD shows how the last system place shifts. Without head support _HEAD counts as a user class,
// so ODD is accepted by its class name. With head support it is a system class, which ODD lacks
// because its flags are 0, while HEAD passes by its flag 16384. Without head support HEAD is
// refused under filter 2 as well as under filter 1.
INSTANTIATE_TEST_SUITE_P(
    Rules, CollisionClassRuleTest,
    ::testing::Values(CollisionClassRuleCase{"ToolsChild", 1, "INSERT.occ", false, true},
                      CollisionClassRuleCase{"SystemClassFlag", 1, "TABLE.occ", false, true},
                      CollisionClassRuleCase{"FirstSystemClass", 1, "BASE.occ", false, true},
                      CollisionClassRuleCase{"UserClass", 1, "CLAMP.occ", false, true},
                      CollisionClassRuleCase{"NoClass", 1, "SPINDLE.occ", false, false},
                      CollisionClassRuleCase{"HeadWithoutHeadSupport", 1, "HEAD.occ", false, false},
                      CollisionClassRuleCase{"HeadWithHeadSupport", 1, "HEAD.occ", true, true},
                      CollisionClassRuleCase{"LastSystemPlaceIsAUserClassWithoutHeads", 1, "ODD.occ", false, true},
                      CollisionClassRuleCase{"LastSystemPlaceIsASystemClassWithHeads", 1, "ODD.occ", true, false},
                      CollisionClassRuleCase{"ComponentTakesAny", 0, "SPINDLE.occ", false, true},
                      CollisionClassRuleCase{"HeadRefusedUnderAnyFilter", 2, "HEAD.occ", false, false},
                      CollisionClassRuleCase{"InsideAMachineOccurrence", 0, "CUTTER_BODY", false, true},
                      CollisionClassRuleCase{"NotMachineGeometry", 0, "STRAY", false, false}),
    [](const ::testing::TestParamInfo<CollisionClassRuleCase>& tested) { return std::string(tested.param.name); });

// Here the filter is the text shown in the enum, not its number, because the test sets it the way
// a user would.
struct CollisionNameCase {
    const char* name;
    const char* filter;
    const char* chosen;
    std::set<std::string> shown;
};

class CollisionNameTest : public CollisionPickTest, public ::testing::WithParamInterface<CollisionNameCase> {};

TEST_P(CollisionNameTest, ChoosingANameShowsItsGeometryAndMovesOnToTheOtherSide)
{
    const CollisionNameCase& c = GetParam();
    CollisionPair* row = open(0, "None", 0, "None");
    // The Filter comes before the name because it decides what kind of name can be chosen, such as
    // _TOOL under "Class".
    user_sets(enum_of(row, "m_filterFirstObject"), c.filter);
    EXPECT_TRUE(UICOMP_has_keyboard_focus(selection(row, true))) << "a new Filter goes on to its selection";
    user_sets(enum_of(row, "m_nameFirstObject"), c.chosen);
    EXPECT_EQ(pair()->GetFirstName(), c.chosen);
    EXPECT_EQ(selected_names(selection(row, true)), c.shown);
    EXPECT_TRUE(UICOMP_has_keyboard_focus(selection(row, false))) << "the second side names nothing yet";
    // "None" clears the side and the builder's name.
    user_sets(enum_of(row, "m_nameFirstObject"), "None");
    // Clearing has to reach three places: the name in the builder, the enum, where "None" is
    // choice 0, and the selected geometry.
    EXPECT_EQ(pair()->GetFirstName(), "None");
    EXPECT_EQ(enum_of(row, "m_nameFirstObject")->ask_value(), 0);
    EXPECT_TRUE(selection(row, true)->selected_tags().empty());
}

// A tool chosen by name brings the geometry below it, so CUTTER also shows INSERT.occ, unlike a
// direct pick of CUTTER.occ. SPINDLE is no tool and shows only its own, although CUTTER hangs
// under it. "Component Parent" takes the whole branch, so TABLE adds BLANK.occ and CLAMP.occ.
INSTANTIATE_TEST_SUITE_P(
    Names, CollisionNameTest,
    ::testing::Values(CollisionNameCase{"Component", "Component", "SPINDLE", {"SPINDLE.occ"}},
                      CollisionNameCase{"ToolComponent", "Component", "CUTTER", {"CUTTER.occ", "INSERT.occ"}},
                      CollisionNameCase{"SystemClass", "Class", "_TOOL", {"CUTTER.occ", "INSERT.occ"}},
                      CollisionNameCase{"SystemClassOfFlag", "Class", "_DEVICE", {"TABLE.occ"}},
                      CollisionNameCase{"UserClass", "Class", "CLAMPS", {"CLAMP.occ"}},
                      CollisionNameCase{"Parent", "Component Parent", "TABLE", {"TABLE.occ", "BLANK.occ", "CLAMP.occ"}}),
    [](const ::testing::TestParamInfo<CollisionNameCase>& tested) { return std::string(tested.param.name); });

TEST_F(CollisionPickTest, TheOtherSideKeepsTheFocusWhenItNamesAnObject)
{
    // Same step as in the test above, except that the second side already names BLANK, so the
    // focus has no reason to move there.
    CollisionPair* row = open(0, "None", 0, "BLANK");
    user_sets(enum_of(row, "m_nameFirstObject"), "SPINDLE");
    EXPECT_FALSE(UICOMP_has_keyboard_focus(selection(row, false)));
}

// A parent without children is refused on the row's own builder, where the
// row's answer is the event's.
TEST_F(CollisionPickTest, APickOfAComponentWithoutChildrenIsRefusedUnderTheParentFilter)
{
    // This builder is not one of the configuration's pairs. The test therefore gives it the option
    // data itself, sets the parent filter before the dialog opens, and deletes it at the end.
    auto* builder = Velkor::CamBuilder::CollisionPairBuilderFactory::Create();
    builder->SetCollisionOptData(&m_builder->GetCollisionOptData());
    builder->SetFirstKind(2);
    {
        // The inner block ends the session before the builder it works on is deleted.
        frameset::Session session("Velkor::CamUI::CollisionPair", builder);
        auto* row = static_cast<CollisionPair*>(session.dialog());
        Velkor::UICOMP_selection* side = selection(row, true);
        const Velkor::OM::tag_t plain = vellum::entity_named("PLAIN.occ");
        // True means only that the candidate passed the filter. The refusal comes afterwards, when
        // the row handles the pick, and leaves the selection empty and the name unset.
        ASSERT_TRUE(blocks::user_pick_candidate(side, plain)) << "the filter lets it through";
        EXPECT_TRUE(side->selected_tags().empty());
        EXPECT_EQ(builder->GetFirstName(), "None");
        EXPECT_EQ(standin::count("JAM:CAM.CollisionPairBuilder 6"), 0u);
        // Inserting directly goes past the candidate filter, so Deliver returns the row's own
        // answer to the update. The refused object must be taken out of the selection again.
        side->insert(plain);
        EXPECT_EQ(Velkor::UIFW_events::Deliver(side), Velkor::OM::UpdateNotHandled);
        EXPECT_TRUE(side->selected_tags().empty());
        // A parent is taken.
        ASSERT_TRUE(blocks::user_pick_candidate(side, vellum::entity_named("TABLE.occ")));
        EXPECT_EQ(builder->GetFirstName(), "TABLE");
    }
    OM_delete_object(builder);
}

// The candidates of a pick: the machine occurrence above a picked body in
// place of the body; an object outside the machine goes.
TEST_F(CollisionPickTest, APickOutsideTheMachineIsNoCandidate)
{
    CollisionPair* row = open(0, "None", 0, "None");
    Velkor::UICOMP_selection* side = selection(row, true);
    EXPECT_FALSE(blocks::user_pick_candidate(side, vellum::entity_named("STRAY")));
    EXPECT_TRUE(side->selected_tags().empty());
    EXPECT_EQ(pair()->GetFirstName(), "None");
    ASSERT_TRUE(blocks::user_pick_candidate(side, vellum::entity_named("CUTTER_BODY")));
    const std::vector<standin::LogEntry> candidates = standin::calls("SEL_candidates");
    // There is one logged call for each pick so far. STRAY leaves an empty result, and CUTTER_BODY
    // is replaced by the tag of CUTTER.occ.
    ASSERT_EQ(candidates.size(), 2u);
    EXPECT_EQ(candidates[0].result, "");
    EXPECT_EQ(candidates[1].result, std::to_string(vellum::entity_named("CUTTER.occ")));
    // Without the setup's machine root the body stays and its occurrence does not come.
    simulo::set_setup_machine_root(false);
    ASSERT_TRUE(blocks::user_pick_candidate(side, vellum::entity_named("CUTTER_BODY")));
    EXPECT_EQ(standin::calls("SEL_candidates").back().result, std::to_string(vellum::entity_named("CUTTER_BODY")));
    // The name does not depend on that replacement: CUTTER is still found from the body itself.
    EXPECT_EQ(pair()->GetFirstName(), "CUTTER");
}

TEST_F(CollisionPickTest, AClearanceTypedBelowTheMinimumGivesWayToTheBuilders)
{
    CollisionPair* row = open(0, "SPINDLE", 0, "BLANK");
    auto* clearance = attribute_member<Velkor::UICOMP_double*>(row, "m_collisionClearance");
    Velkor::CamBuilder::CollisionOptData& data = m_builder->GetCollisionOptData();
    // Typing reaches the shared option data at once, while the pair keeps its 0.5 from open()
    // until the value is entered.
    frameset::user_types(clearance, "0.3");
    EXPECT_DOUBLE_EQ(data.clearance, 0.3);
    EXPECT_DOUBLE_EQ(pair()->GetCollisionClearance(), 0.5) << "the builder takes the value when it is entered";
    // The focus moves on: the field shows 0.3, the builder still has 0.5.
    frameset::user_commits(clearance);
    // The fallback is the pair's value and not the last one shown. After 0.3 was typed, -2 ends
    // the typing and puts both the field and the option data back to 0.5.
    frameset::user_types(clearance, "-2");
    EXPECT_FALSE(clearance->is_typing());
    EXPECT_DOUBLE_EQ(clearance->ask_value(), 0.5);
    EXPECT_DOUBLE_EQ(data.clearance, 0.5);
    frameset::user_types(clearance, "0.75");
    // Enter is what hands the value to the pair, so 0.75 now stands in both places.
    frameset::user_enters(clearance);
    EXPECT_DOUBLE_EQ(pair()->GetCollisionClearance(), 0.75);
    EXPECT_DOUBLE_EQ(data.clearance, 0.75);
}

TEST_F(CollisionPickTest, TheRowPlacesItsTwoSidesTheClearanceAndTheCheck)
{
    CollisionPair* row = open(0, "SPINDLE", 0, "BLANK");
    // This has to be an assertion that stops the test: ask_dialog_items gets only a pointer, and
    // the array below has room for exactly four items.
    ASSERT_EQ(row->ask_num_dialog_items(), 4);
    MT_item_s items[4] = {};
    row->ask_dialog_items(items);
    const char* placed[] = {"m_firstObjectGroup", "m_secondObjectGroup", "m_collisionClearance", "m_collisionEnable"};
    for (int i = 0; i < 4; ++i) {
        // Compares addresses, so each place must hold the row's own member, in this order.
        EXPECT_EQ(items[i].component, attribute_member<Velkor::UICOMP*>(row, placed[i])) << placed[i];
        EXPECT_EQ(items[i].type, MT_ask_component_type("{5194F025-6225-4b13-B20B-6BA5046E3438}"));
    }
}

} // namespace Velkor::CamUI
