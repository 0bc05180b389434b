// The create-object page and its data object: what each edit writes into the
// data object, the name check, the subtypes of the template part.
#include <string>
#include <vector>

#include "Probes.hxx"
#include "WizcamFixture.hxx"
#include "features/CamUI_WizcamCreateObject.hxx"
#include "kernos/Error.hxx"
#include "kernos/Memory.hxx"
#include "machina/CamSession.hxx"
#include "machina/Groups.hxx"
#include "machina/Operation.hxx"

namespace Velkor::CamUI {

namespace {

// Edits the create-object page as a user would and checks what reaches its data object, and also
// calls that data object directly. SetUp registers subtypes for operations and for program groups
// under one template part, plus one name already in use. openPage() fills a data object, opens the
// page on it and clears the change flags, so the flags seen later come from the edit alone.
// Subtypes are stored as positions in these lists, so their order is part of what the tests
// expect.
const std::vector<std::string> MillSubtypes = {"PLANAR_MILL", "CAVITY_MILL"};
const std::vector<std::string> ProgramSubtypes = {"PROGRAM", "NC_PROGRAM", "SUB_PROGRAM"};

} // namespace

class WizcamCreateObjectTest : public WizcamTest {
protected:
    void SetUp() override
    {
        WizcamTest::SetUp();
        // The part and the object class together select the list: MILL gives two subtypes for
        // operations and three for program groups.
        navis::add_template_subtypes("MILL", Velkor::OPRClassId, MillSubtypes);
        navis::add_template_subtypes("MILL", Velkor::NCTASKClassId, ProgramSubtypes);
        navis::add_existing_name(Velkor::OPRClassId, "PLANAR_1");
    }

    // Subtype 1 is the default here so that a fall back to 0 after an edit can be seen.
    WizcamCreateObjectData* openPage(int subtype = 1)
    {
        WizcamCreateObjectData* data = createData(0, "OP_1");
        data->SetSubtype(subtype);
        open(stepData("Velkor::CamUI::WizcamCreateObject", data));
        // Must follow open(), so that changes made while setting up or opening do not count as the
        // user's.
        data->ResetChangedStatus();
        return data;
    }

    // Components are found by label, and the casts on the result are unchecked. A label must
    // therefore belong to the kind of component the caller expects.
    Velkor::UICOMP* shown(const char* label) { return find_reachable(m_session->tree().tree(), label); }
    Velkor::UICOMP_enum* subtypeMenu() { return static_cast<Velkor::UICOMP_enum*>(shown("Subtype")); }
};

TEST_F(WizcamCreateObjectTest, OpensOnTheDataObjectsValues)
{
    openPage();
    ASSERT_NE(shown("Type"), nullptr);
    auto* type = static_cast<Velkor::UICOMP_enum*>(shown("Type"));
    // A choice's position is the type number stored in the data object: Operation is 0 and Program
    // Group is 1.
    EXPECT_EQ(type->ask_choices(),
              (std::vector<std::string>{"Operation", "Program Group", "##15Tool", "Geometry", "Method"}));
    EXPECT_EQ(type->ask_value(), 0);
    EXPECT_EQ(subtypeMenu()->ask_choices(), MillSubtypes);
    EXPECT_EQ(subtypeMenu()->ask_value(), 1);
    EXPECT_STREQ(static_cast<Velkor::UICOMP_string*>(shown("Name"))->ask_value(), "OP_1");
    EXPECT_STREQ(member()->ask_title(), "Create Object");
}

// The user's edit, followed by the full state expected afterwards. Fields the edit does not touch
// are listed too, so side effects show.
struct EditCase {
    const char* field;
    const char* value;
    int type;
    int subtype;
    const char* name;
    bool changed;
    bool nameChanged;
    int reported; // the code shown to the user, 0 none
};

class WizcamCreateObjectEditTest : public WizcamCreateObjectTest, public ::testing::WithParamInterface<EditCase> {};

TEST_P(WizcamCreateObjectEditTest, EachEditWritesTheDataObjectAndItsChangeFlags)
{
    const EditCase& c = GetParam();
    WizcamCreateObjectData* data = openPage();
    userSets(shown(c.field), c.value);
    EXPECT_EQ(data->GetType(), c.type);
    EXPECT_EQ(data->GetSubtype(), c.subtype);
    EXPECT_STREQ(data->GetName(), c.name);
    EXPECT_EQ(data->HasChanged(), c.changed);
    EXPECT_EQ(data->HasNameChanged(), c.nameChanged);
    // None of these edits concerns a parent, so that flag stays clear in each case.
    EXPECT_FALSE(data->HasParentChanged());
    std::vector<standin::LogEntry> reports = standin::calls("UIFW::error");
    if (c.reported) {
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(shown_error(reports[0]), std::to_string(c.reported) + ", null, 0");
    } else {
        EXPECT_TRUE(reports.empty());
    }
}

// Starting from type 0, subtype 1 and OP_1, choosing Program Group sets the type to 1 and takes
// the subtype back to 0. Entering the same name again counts as no change. PLANAR_1 is already in
// use: the user gets a message, yet the name is stored and flagged.
INSTANTIATE_TEST_SUITE_P(Edits, WizcamCreateObjectEditTest,
                         ::testing::Values(EditCase{"Type", "Program Group", 1, 0, "OP_1", true, false, 0},
                                           EditCase{"Subtype", "PLANAR_MILL", 0, 0, "OP_1", true, false, 0},
                                           EditCase{"Name", "OP_1", 0, 1, "OP_1", false, false, 0},
                                           EditCase{"Name", "OP_2", 0, 1, "OP_2", true, true, 0},
                                           EditCase{"Name", "PLANAR_1", 0, 1, "PLANAR_1", true, true, 3575006}));

TEST_F(WizcamCreateObjectTest, TypeChangeOffersTheSubtypesOfTheNewTypeFromTheFirst)
{
    openPage();
    userSets(shown("Type"), "Program Group");
    EXPECT_EQ(subtypeMenu()->ask_choices(), ProgramSubtypes);
    // Position 1 would also exist in the new list, but the menu must start at the first entry and
    // not keep the old position.
    EXPECT_EQ(subtypeMenu()->ask_value(), 0);
}

struct NameCase {
    const char* name;
    bool invalid;
    int code;
};

class WizcamCreateObjectNameTest : public WizcamCreateObjectTest, public ::testing::WithParamInterface<NameCase> {};

TEST_P(WizcamCreateObjectNameTest, CheckNameAnswersExistingBeforeInvalid)
{
    const NameCase& c = GetParam();
    WizcamCreateObjectData* data = createData(0, c.name);
    if (c.invalid)
        standin::script_answer("name validate", 3);
    EXPECT_EQ(data->CheckName(c.name), c.code);
    // Scripted anew for the second check, since the first may have used up the answer.
    if (c.invalid)
        standin::script_answer("name validate", 3);
    // No name checks the one the data object holds.
    EXPECT_EQ(data->CheckName(nullptr), c.code);
}

// The last case is both in use and invalid and must give 3575006, the code of the existing name,
// not the 3575005 that an invalid name gets alone.
INSTANTIATE_TEST_SUITE_P(Names, WizcamCreateObjectNameTest,
                         ::testing::Values(NameCase{"OP_2", false, 0}, NameCase{"OP 2", true, 3575005},
                                           NameCase{"PLANAR_1", false, 3575006}, NameCase{"PLANAR_1", true, 3575006}));

struct NoSubtypesCase {
    const char* situation;
    int answer;
};

class WizcamCreateObjectNoSubtypesTest : public WizcamCreateObjectTest,
                                         public ::testing::WithParamInterface<NoSubtypesCase> {};

TEST_P(WizcamCreateObjectNoSubtypesTest, EmptySubtypeMenu)
{
    const std::string situation = GetParam().situation;
    // Subtypes are registered for MILL only, so a data object on DRILL asks for a part that is not
    // offered.
    WizcamCreateObjectData* data = createData(0, "OP_1", situation == "part not offered" ? "DRILL" : "MILL");
    if (situation == "no session")
        machina::set_no_session();
    if (situation == "no templates")
        navis::set_no_session_templates();
    // Scripted ten times because the two direct calls and the opening page each ask for subtypes,
    // and every one of those queries has to fail.
    if (situation == "failed query")
        for (int i = 0; i < 10; ++i)
            standin::script_answer("Cam::SessionTemplates::AskSubtypes", 0);
    // Both outputs start with values that cannot be a result, so the checks prove that they are
    // written even on failure. The false pointer is never followed.
    int count = -1;
    char** names = reinterpret_cast<char**>(this);
    EXPECT_EQ(data->GetAvailableSubtypes(&count, &names), GetParam().answer);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(names, nullptr);
    EXPECT_EQ(data->GetSubtypeName(), "");
    open(stepData("Velkor::CamUI::WizcamCreateObject", data));
    EXPECT_TRUE(subtypeMenu()->ask_choices().empty());
}

// A part that is not offered answers 0, a valid query with no entries. The other three could not
// be queried and answer -1. The menu is empty either way.
INSTANTIATE_TEST_SUITE_P(Situations, WizcamCreateObjectNoSubtypesTest,
                         ::testing::Values(NoSubtypesCase{"no session", -1}, NoSubtypesCase{"no templates", -1},
                                           NoSubtypesCase{"part not offered", 0}, NoSubtypesCase{"failed query", -1}));

TEST_F(WizcamCreateObjectTest, SubtypeNamesOutsideTheListAreEmpty)
{
    WizcamCreateObjectData* data = createData(0, "OP_1");
    // The list has two entries, so 1 is the last valid position and 2 the first beyond it.
    // Negative and far larger numbers must give an empty name as well.
    const std::pair<int, const char*> cases[] = {{1, "CAVITY_MILL"}, {2, ""}, {-1, ""}, {1000, ""}};
    for (const auto& [subtype, name] : cases) {
        data->SetSubtype(subtype);
        EXPECT_EQ(data->GetSubtypeName(), name) << subtype;
    }
}

TEST_F(WizcamCreateObjectTest, SetSubtypeByNameTakesTheFirstForANameNotOffered)
{
    WizcamCreateObjectData* data = createData(0, "OP_1");
    // Moves to position 1 first; otherwise the fall back to 0 for the unknown name could not be
    // told from no effect.
    data->SetSubtype("CAVITY_MILL");
    EXPECT_EQ(data->GetSubtype(), 1);
    data->SetSubtype("NO_SUCH_MILL");
    EXPECT_EQ(data->GetSubtype(), 0);
    // Setting a subtype by name leaves the change flag clear, unlike choosing one in the menu.
    EXPECT_FALSE(data->HasChanged());
}

TEST_F(WizcamCreateObjectTest, NoNameChangesNothing)
{
    WizcamCreateObjectData* data = createData(0, "OP_1");
    data->SetNameChanged(static_cast<const char*>(nullptr));
    EXPECT_STREQ(data->GetName(), "OP_1");
    EXPECT_FALSE(data->HasChanged());
    EXPECT_FALSE(data->HasNameChanged());
}

TEST_F(WizcamCreateObjectTest, DefaultNameReplacesAnExistingOne)
{
    WizcamCreateObjectData* data = createData(0, "PLANAR_1");
    data->SetNewNameIfExisting();
    // PLANAR_1 is in use, so a number is appended and gives PLANAR_1_1. The name flag stays clear
    // because the user did not enter it.
    EXPECT_STREQ(data->GetName(), "PLANAR_1_1");
    EXPECT_FALSE(data->HasNameChanged());
}

TEST_F(WizcamCreateObjectTest, ParentAccessorsRefuseAKindOutsideTheFour)
{
    WizcamCreateObjectData* data = createData(0, "OP_1");
    // Kind 3 is the last valid one. Its value is read again at the end to show that the refused
    // writes did not spill into it.
    data->SetParentName(3, "METHOD_A");
    for (int kind : {-1, 4}) {
        try {
            data->SetParentName(kind, "X");
            // Reached only if the call above did not throw, which would otherwise pass unnoticed.
            ADD_FAILURE() << kind;
        } catch (const Velkor::Error::Exception& error) {
            EXPECT_EQ(error.askCode(), Velkor::OM::IndexOutOfRangeCode);
        }
        EXPECT_THROW(data->GetParentVisibility(kind), Velkor::Error::Exception);
    }
    EXPECT_STREQ(data->GetParentName(3), "METHOD_A");
}

TEST_F(WizcamCreateObjectTest, ParentsAreWrittenWithoutTheUndoLog)
{
    WizcamCreateObjectData* data = createData(0, "OP_1");
    const int logged = Velkor::OM::registry::undo_logs(data);
    data->SetParentName(0, "PROGRAM_A");
    data->SetParentLabel(0, "Program");
    // Neither the name nor the label adds an entry, while the sensitivity set next does.
    EXPECT_EQ(Velkor::OM::registry::undo_logs(data), logged);
    data->SetParentSensitivity(0, false);
    EXPECT_GT(Velkor::OM::registry::undo_logs(data), logged);
    EXPECT_FALSE(data->GetParentSensitivity(0));
    // Sensitivity is held for each kind on its own: switching off kind 0 leaves kind 1 on.
    EXPECT_TRUE(data->GetParentSensitivity(1));
}

TEST_F(WizcamCreateObjectTest, PageOnAnotherDataObjectWritesNothing)
{
    WizcamAutoGeomData* other = keep(WizcamAutoGeomDataFactory::Create());
    const int logged = Velkor::OM::registry::undo_logs(other);
    EXPECT_THROW(open(stepData("Velkor::CamUI::WizcamCreateObject", other)), Velkor::Error::InternalFault);
    EXPECT_EQ(standin::calls("ERROR_internal").back().result, "No dataObject given.");
    // An unchanged count shows that the page refused the foreign object before writing any logged
    // value into it.
    EXPECT_EQ(Velkor::OM::registry::undo_logs(other), logged);
}

} // namespace Velkor::CamUI
