// The parent-group page: the menus it offers per object type, where each
// starts, and what choosing a parent writes into the data object.
#include <string>
#include <vector>

#include "WizcamFixture.hxx"
#include "features/CamUI_WizcamCreateParent.hxx"
#include "kernos/Error.hxx"
#include "machina/Operation.hxx"

namespace Velkor::CamUI {

// Type 1 gets five valid parents, type 2 two, and types 3 and 4 none, so one setup gives a long
// menu, a short one and empty ones.
class WizcamCreateParentTest : public WizcamTest {
protected:
    void SetUp() override
    {
        WizcamTest::SetUp();
        navis::add_template_subtypes("MILL", Velkor::OPRClassId, {"PLANAR_MILL"});
        // Registered out of order on purpose, with a lower-case name and one name that is a prefix
        // of another, so that the menu's own sorting shows.
        for (const char* name : {"PROGRAM_B", "a_lower", "PROGRAM_A1", "NONE", "PROGRAM_A"})
            validParent(1, name);
        for (const char* name : {"T2", "T1"})
            validParent(2, name);
    }

    // The cast is unchecked: call this only after openPage, when the step's member is this page.
    WizcamCreateParent* page() const { return static_cast<WizcamCreateParent*>(member()); }

    WizcamCreateObjectData* openPage(WizcamCreateObjectData* data)
    {
        open(stepData("Velkor::CamUI::WizcamCreateParent", data));
        return data;
    }

    // The menu's value is an index into its choices. With an empty menu no index is in range, so
    // the result is "?" instead of a read past the end.
    std::string shownOption(int kind) const
    {
        Velkor::UICOMP_enum* menu = page()->MenuOfKind(kind);
        const int value = menu->ask_value();
        const auto& choices = menu->ask_choices();
        return value >= 0 && value < static_cast<int>(choices.size()) ? choices[static_cast<std::size_t>(value)] : "?";
    }
};

TEST_F(WizcamCreateParentTest, OffersTheValidParentsOfTheSubtypesTemplateObjectSortedByBytes)
{
    openPage(createData(0, "OP_1"));
    // Byte order puts 'N' before 'P' and both before any lower-case letter, so a_lower comes last.
    // PROGRAM_A precedes PROGRAM_A1 because it is its prefix.
    EXPECT_EQ(page()->MenuOfKind(1)->ask_choices(),
              (std::vector<std::string>{"NONE", "PROGRAM_A", "PROGRAM_A1", "PROGRAM_B", "a_lower"}));
    EXPECT_EQ(page()->MenuOfKind(2)->ask_choices(), (std::vector<std::string>{"T1", "T2"}));
    // No parent of type 3 was registered: the menu exists but has no entries.
    EXPECT_TRUE(page()->MenuOfKind(3)->ask_choices().empty());
    // Fatal when empty, because the next line reads the first call.
    ASSERT_FALSE(standin::calls("Cam::SessionTemplates::AskObject").empty());
    EXPECT_EQ(standin::calls("Cam::SessionTemplates::AskObject")[0].args, "\"MILL\", \"PLANAR_MILL\", \"Velkor::OPR\"");
    EXPECT_STREQ(member()->ask_title(), "##28Location");
}

// One starting state and its result. shown and held are separate because the menu can display an
// entry that the data object does not hold.
struct SelectCase {
    int kind;
    const char* parentName;
    const char* applicationGroup; // null: no wizard application
    const char* shown;
    const char* held; // the data object's parent name afterwards
    bool changed;
};

class WizcamCreateParentSelectTest : public WizcamCreateParentTest, public ::testing::WithParamInterface<SelectCase> {};

TEST_P(WizcamCreateParentSelectTest, StartsOnTheNamedParentElseTheApplicationsGroupElseNone)
{
    const SelectCase& c = GetParam();
    WizcamCreateObjectData* data = createData(0, "OP_1");
    // The program menu falls back too when nothing is named: name one it offers.
    if (c.kind != 1)
        data->SetParentName(0, "PROGRAM_B");
    // Kinds count from 1, the data object's parent slots from 0: kind 2 is slot 1.
    data->SetParentName(c.kind - 1, c.parentName);
    if (c.applicationGroup) {
        auto* application = keep(host_create<Velkor::WIZCAM_app>("Velkor::WIZCAM_app"));
        // SetGroup takes the kind itself, not the slot index. The class is the operation class
        // whatever the kind, which suits the table: every row with an application group has kind
        // 1.
        application->SetGroup(c.kind, machina::make_object(OM_ask_class_name(Velkor::OPRClassId), c.applicationGroup));
        data->SetWizcamApplication(application);
    }
    openPage(data);
    EXPECT_EQ(shownOption(c.kind), c.shown);
    EXPECT_STREQ(data->GetParentName(c.kind - 1), c.held);
    EXPECT_EQ(data->HasParentChanged(), c.changed);
    EXPECT_FALSE(data->HasChanged());
}

// A name matches regardless of case and is then left as written: program_a shows PROGRAM_A and
// stays unchanged. PROGRAM_X is not offered, so the application's PROGRAM_A1 is taken, or NONE
// when that group is PROGRAM_Q, also not offered. Kind 2 has no NONE entry: its menu shows the
// first choice, T1, while the data object keeps "" or T9 and no change is flagged.
INSTANTIATE_TEST_SUITE_P(Fallbacks, WizcamCreateParentSelectTest,
                         ::testing::Values(SelectCase{1, "program_a", nullptr, "PROGRAM_A", "program_a", false},
                                           SelectCase{1, "PROGRAM_B", "PROGRAM_A", "PROGRAM_B", "PROGRAM_B", false},
                                           SelectCase{1, "PROGRAM_X", "PROGRAM_A1", "PROGRAM_A1", "PROGRAM_A1", true},
                                           SelectCase{1, "PROGRAM_X", "PROGRAM_Q", "NONE", "NONE", true},
                                           SelectCase{1, "PROGRAM_X", nullptr, "NONE", "NONE", true},
                                           SelectCase{1, "", "PROGRAM_A1", "PROGRAM_A1", "PROGRAM_A1", true},
                                           SelectCase{1, "", nullptr, "NONE", "NONE", true},
                                           SelectCase{2, "", nullptr, "T1", "", false},
                                           SelectCase{2, "T9", nullptr, "T1", "T9", false}));

TEST_F(WizcamCreateParentTest, AnotherKindThanTheFourSelectsNothing)
{
    openPage(createData(0, "OP_1"));
    // The assertion is expected with checking at level 1; it is recorded and the call returns, so
    // the menu can still be examined.
    MACH__checking_level = 1;
    page()->SelectParent(5, "PROGRAM_B");
    EXPECT_EQ(standin::count("ERROR_assertion_failed"), 1u);
    // NONE is the fallback from opening with no parent named. PROGRAM_B is on offer, so it would
    // show here had kind 5 reached this menu.
    EXPECT_EQ(shownOption(1), "NONE");
}

struct VisibleCase {
    int type;
    int hiddenKind; // a menu whose visibility flag is off, 0 none
    bool visible[4];
};

class WizcamCreateParentVisibleTest : public WizcamCreateParentTest,
                                      public ::testing::WithParamInterface<VisibleCase> {};

TEST_P(WizcamCreateParentVisibleTest, GroupShowsOnlyTheMenuOfItsKindAnOperationAllFour)
{
    const VisibleCase& c = GetParam();
    WizcamCreateObjectData* data = createData(c.type, "OBJ");
    // createData has switched all four menus on, so 0 leaves them that way.
    if (c.hiddenKind)
        data->SetParentVisibility(c.hiddenKind - 1, false);
    openPage(data);
    for (int kind = 1; kind <= 4; ++kind)
        EXPECT_EQ(page()->MenuOfKind(kind)->is_visible(), c.visible[kind - 1]) << kind;
}

// A menu shows only if both the type and its flag allow it: type 1 admits just menu 1, so hiding
// kind 1 leaves none visible.
INSTANTIATE_TEST_SUITE_P(
    Types, WizcamCreateParentVisibleTest,
    ::testing::Values(VisibleCase{0, 0, {true, true, true, true}}, VisibleCase{0, 2, {true, false, true, true}},
                      VisibleCase{1, 0, {true, false, false, false}}, VisibleCase{2, 0, {false, true, false, false}},
                      VisibleCase{3, 0, {false, false, true, false}}, VisibleCase{4, 0, {false, false, false, true}},
                      VisibleCase{1, 1, {false, false, false, false}}));

TEST_F(WizcamCreateParentTest, ChoosingAParentWritesItOnlyWhenItDiffers)
{
    WizcamCreateObjectData* data = createData(0, "OP_1");
    // Naming an offered parent keeps the opening fallback from setting the changed flag before the
    // user acts.
    data->SetParentName(0, "PROGRAM_B");
    openPage(data);
    userSets(page()->MenuOfKind(1), "PROGRAM_B");
    EXPECT_FALSE(data->HasParentChanged());
    userSets(page()->MenuOfKind(1), "PROGRAM_A");
    EXPECT_TRUE(data->HasParentChanged());
    EXPECT_STREQ(data->GetParentName(0), "PROGRAM_A");
    // A new parent raises only the parent flag; the general one stays down.
    EXPECT_FALSE(data->HasChanged());
}

TEST_F(WizcamCreateParentTest, PageOnAnotherDataObjectIsRefused)
{
    EXPECT_THROW(open(stepData("Velkor::CamUI::WizcamCreateParent", keep(WizcamAutoGeomDataFactory::Create()))),
                 Velkor::Error::InternalFault);
    EXPECT_EQ(standin::calls("ERROR_internal").back().result, "No dataObject given.");
    // The refusal comes before the page asks for any valid parents.
    EXPECT_EQ(standin::count("UI_PARAM_get_valid_parents"), 0u);
}

} // namespace Velkor::CamUI
