// "Create Move": the pages of the offered move types, the type list, the
// type chosen last across dialogs, OK and Apply with and without a new
// sub-operation, the display refresh callback and the dialog's failures.
#include "JournalLog.hxx"
#include "MovePageFixture.hxx"
#include "Probes.hxx"

#include <array>
#include <map>
#include <string>
#include <vector>

#include "artisan/MoveBuilder.hxx"
#include "artisan/MovePageBuilders.hxx"
#include "artisan/SubopRootContainer.hxx"
#include "artisan/UdeMoveBuilders.hxx"
#include "frameset/TypeBlock.hxx"
#include "kernos/Error.hxx"
#include "kernos/Memory.hxx"
#include "machina/ToolPath.hxx"
#include "navis/DisplayRefresh.hxx"
#include "navis/SubopProc.hxx"
#include "pathedit/CamUI_CreateSubopMove.hxx"
#include "scribe/Journal.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamUI {

namespace {

// The fixture's open and the directly made frameset session both name the dialog by this string,
// so it has to match the class name the dialog is registered under.
constexpr const char* CreateMoveClass = "Velkor::CamUI::CreateSubopMove";

// Null gives "none" rather than a crash, so a page that was not made shows up as a readable
// mismatch in the comparison.
std::string ClassOf(const Velkor::OM::Object* object)
{
    return object ? OM_ask_class_name(object->GetClassId()) : "none";
}

} // namespace

// The tests open the dialog through open_dialog and read it back through the helpers below, which
// turn types, pages and outlines into strings, so that one comparison covers content and order and
// a failure prints both sides.
class CreateSubopMoveTest : public MovePageTestBase {
protected:
    void SetUp() override
    {
        MovePageTestBase::SetUp();
        // The type chosen last outlives the dialog that set it, and one test expects it to be 0
        // before any dialog has opened. What the process keeps must therefore not carry over from
        // one test to the next.
        ResetProcessWideValues();
        // Every page builder can generate its move: a line to (30, 5, 0).
        artisan::declare_move_builders([](Velkor::CamBuilder::MoveBuilder* made) {
            Velkor::Cam::NCPos target;
            target.point[0] = 30.0;
            target.point[1] = 5.0;
            target.axis[2] = 1.0;
            made->SetTarget(target);
        });
    }

    // Opens "Create Move" on the move command, the container offering `codes`,
    // the item list holding every code.
    CreateSubopMove* open_dialog(const std::vector<int>& codes)
    {
        // The earlier dialog goes before the container's types change, so a test can open several
        // dialogs in a row and the second meets only what outlives the first, such as the type
        // chosen last.
        m_session.reset();
        m_container->SetMoveTypes(codes);
        // The list starts empty for each opening, otherwise the codes of an earlier dialog in the
        // same test would still be offered as items. A code given twice in `codes` is added twice.
        m_items = ItemList{};
        for (int code : codes)
            m_items.add(code);
        open(m_items, CreateMoveClass);
        return dialog();
    }

    // The session must exist: calling this after m_session.reset() would go through a null
    // pointer. A dialog of another class comes back as null.
    CreateSubopMove* dialog() const { return dynamic_cast<CreateSubopMove*>(m_session->dialog()); }

    // The titles of the type list, in order.
    std::vector<std::string> type_titles() const
    {
        // The caller owns the three arrays and sizes them by ask_num_types. The answer of
        // ask_types has to be that same number, as the loop below reads that many entries.
        const int count = dialog()->ask_num_types();
        std::vector<Velkor::UICOMP*> components(static_cast<std::size_t>(count));
        std::vector<const char*> titles(static_cast<std::size_t>(count));
        std::vector<const char*> icons(static_cast<std::size_t>(count));
        EXPECT_EQ(dialog()->ask_types(0, components.data(), titles.data(), icons.data()), count);
        std::vector<std::string> shown;
        for (int i = 0; i < count; ++i) {
            // The component listed for a type is the dialog itself, not the page of that type. The
            // pages are reached through MapIdToComponent instead.
            EXPECT_EQ(components[static_cast<std::size_t>(i)], dialog());
            shown.emplace_back(titles[static_cast<std::size_t>(i)]);
        }
        return shown;
    }

    // What the dialog answers for an item code: count, then the class of each component.
    std::string item_answer(int code) const
    {
        // The start values show an answer that fills nothing in: with the count left at -1 the
        // loop below adds no class. The text joins two separate answers, the number from
        // GetComponentCount and the classes from GetComponents, so "1: Velkor::CamUI::DeltaMove"
        // needs both to agree.
        Velkor::UICOMP** components = nullptr;
        int count = -1;
        dialog()->GetComponents(code, 0, &components, &count);
        std::string text = std::to_string(dialog()->GetComponentCount(code)) + ":";
        for (int i = 0; i < count; ++i)
            text += " " + ClassOf(components[i]);
        // The array belongs to the caller and is released with SM_free; the components in it stay
        // with the dialog.
        SM_free(components);
        return text;
    }

    // The classes of the pages shown to the user.
    std::vector<std::string> shown_pages() const
    {
        // The walk goes over the offered codes, not over the distinct pages, so a visible page
        // whose code is offered twice is listed twice. Codes without a page are skipped.
        std::vector<std::string> shown;
        for (int code : dialog()->OfferedMoveTypes())
            if (Velkor::UICOMP* page = dialog()->MapIdToComponent(code); page && page->is_visible())
                shown.push_back(ClassOf(page));
        return shown;
    }

    // The choice is made by title, as the user makes it in the type list. Where two places share
    // one title, a test calls type_changed with the index instead.
    bool chooses(const std::string& title) { return frameset::user_chooses_type(dialog(), title); }

    Velkor::CamUI::ISubopProc* processor() const
    {
        return dynamic_cast<Velkor::CamUI::ISubopProc*>(m_command->GetProcessor());
    }

    std::vector<std::string> outline() const { return m_container->outline(); }

    ItemList m_items{};
};

// ---- the pages of the offered move types ------------------------------------------

TEST_F(CreateSubopMoveTest, EachOfferedListMakesThePagesOfTheTypesItKnowsAndTheTypeListShowsEveryCode)
{
    // Titles are given for 1801 and 1998, the two codes at the inner ends of the user-defined
    // range. Their neighbours 1800 and 1999 get none, and the bounds case expects them to have an
    // empty title and no page.
    artisan::set_user_move_type_title(1801, "Probe Cycle");
    artisan::set_user_move_type_title(1998, "Last Cycle");
    struct Case {
        const char* name;
        std::vector<int> offered;
        std::map<int, std::string> pages; // code -> page class
        std::vector<std::string> titles;
        std::vector<int> userTypes;
    };
    // The titles follow the offered list place by place, while pages and user types go by distinct
    // code. Offering 113, 110, 113 gives three titles but two pages, and offering 1801 twice gives
    // two titles, one page and one user type.
    const std::vector<Case> cases = {
        {"none", {}, {}, {}, {}},
        {"duplicates",
         {113, 110, 113},
         {{113, "Velkor::CamUI::DeltaMove"}, {110, "Velkor::CamUI::VectorDistanceMove"}},
         {"Delta Move", "Distance along Vector", "Delta Move"},
         {}},
        {"unknown 116", {116, 131}, {{131, "Velkor::CamUI::MoveToPoint"}}, {"", "Move to a Point"}, {}},
        {"user-defined bounds",
         {1800, 1801, 1998, 1999},
         {{1801, "Velkor::CamUI::UserDefinedMove"}, {1998, "Velkor::CamUI::UserDefinedMove"}},
         {"", "Probe Cycle", "Last Cycle", ""},
         {1801, 1998}},
        {"user-defined twice",
         {1801, 1801},
         {{1801, "Velkor::CamUI::UserDefinedMove"}},
         {"Probe Cycle", "Probe Cycle"},
         {1801}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CreateSubopMove* created = open_dialog(c.offered);
        ASSERT_NE(created, nullptr);
        EXPECT_EQ(type_titles(), c.titles);
        // Keyed by code, so a code offered twice leaves one entry. Codes for which the dialog
        // returns null are left out, which is how the missing page of 116 is checked.
        std::map<int, std::string> pages;
        for (int code : c.offered)
            if (Velkor::UICOMP* page = created->MapIdToComponent(code))
                pages[code] = ClassOf(page);
        EXPECT_EQ(pages, c.pages);
        for (int code : c.offered) {
            // Without a page the customisable dialog answers.
            const std::string expected = c.pages.count(code)
                                             ? "1: " + c.pages.at(code)
                                             : std::to_string(created->Cstd::GetComponentCount(code)) + ":";
            EXPECT_EQ(item_answer(code), expected) << code;
        }
        const auto userTypes = attribute_member<Velkor::OM::VariableArray<int>>(created, "m_userDefinedMoveTypes");
        EXPECT_EQ(std::vector<int>(userTypes.data, userTypes.data + userTypes.length), c.userTypes);
        // The current type is an index into the offered list, not a code, and -1 stands for no
        // choice. Index 0 is right in each filled case because none of them offers the type that
        // the case before left as the last chosen one.
        EXPECT_EQ(created->CurrentMoveType(), c.offered.empty() ? -1 : 0);
        EXPECT_EQ(attribute_member<int>(created, "m_moveTypeCount"), static_cast<int>(c.offered.size()));
    }
}

// Delta Move is chosen first so that there is a remembered type, 113, which the empty dialog could
// spoil.
TEST_F(CreateSubopMoveTest, NoOfferedTypeLeavesTheLastTypeAloneAndNeitherOkNorApplyMakesAMove)
{
    open_dialog({110, 113});
    ASSERT_TRUE(chooses("Delta Move"));
    CreateSubopMove* created = open_dialog({});
    EXPECT_EQ(LastChosenMoveType(), 113);
    EXPECT_EQ(created->ask_num_types(), 0);
    EXPECT_EQ(Velkor::UIFW_type_block::Of(created)->ask_label(), "Move Type");
    EXPECT_FALSE(created->okay());
    // The count is taken before Apply and compared after it, because Apply answers 0 here too: the
    // return value alone would not tell a commit from doing nothing.
    const std::size_t commits = journal_log::journal("Builder 1 ").size();
    EXPECT_EQ(created->on_apply(), 0);
    EXPECT_EQ(journal_log::journal("Builder 1 ").size(), commits) << "nothing to commit";
    EXPECT_EQ(m_container->outline(), (std::vector<std::string>{"FIRST", "SECOND"}));
}

TEST_F(CreateSubopMoveTest, EveryMoveTypeOfTheTableMakesItsPageAndTheToolDisplayOfMostIsCleared)
{
    // The map is ordered by code, so the codes are offered in ascending order and 110 stands
    // first. With no type remembered it becomes the chosen one, which is why its page is the
    // visible one below.
    const std::map<int, std::string> table = {{110, "VectorDistanceMove"},
                                              {111, "AlongToolAxisMove"},
                                              {112, "NormalToToolAxisMove"},
                                              {113, "DeltaMove"},
                                              {114, "AlongMcsAxisMove"},
                                              {115, "AlongMachineAxisMove"},
                                              {131, "MoveToPoint"},
                                              {201, "TeachmodeLinearMove"},
                                              {810, "RotaryPointMove"},
                                              {811, "RotaryPolarMove"},
                                              {812, "RotaryToolAxisMove"},
                                              {813, "RotaryMachineMove"},
                                              {814, "CircularAboutAxisMove"},
                                              {821, "FollowCurveMove"},
                                              {822, "FollowPartMove"},
                                              {901, "Ude"},
                                              {902, "ToolTrackingPoint"},
                                              {903, "RotateToolMove"},
                                              {904, "TeachmodeEngageSettings"},
                                              {905, "TeachmodeRetractSettings"},
                                              {950, "ProbeCalibrateLengthMove"},
                                              {951, "ProbeCalibrateStylusMove"},
                                              {952, "ProbeCalibrateSphereMove"},
                                              {953, "ProbeInspectPointMove"},
                                              {954, "ProbeInspectSurfacePointMove"},
                                              {955, "ProbeInspectBorebossMove"},
                                              {956, "ProbeClearanceMove"},
                                              {1000, "TeachmodeProfileMove"}};
    std::vector<int> codes;
    for (const auto& [code, page] : table)
        codes.push_back(code);
    CreateSubopMove* created = open_dialog(codes);
    for (const auto& [code, page] : table) {
        Velkor::UICOMP* made = created->MapIdToComponent(code);
        EXPECT_EQ(ClassOf(made), "Velkor::CamUI::" + page) << code;
        // The null test comes first so that a page that was not made is reported as a failed
        // expectation instead of ending the run.
        EXPECT_EQ(made && made->is_visible(), code == 110) << code << ": only the chosen page shows";
        EXPECT_NE(type_titles()[0], "");
    }
    // No code of the table lies in the range 1801 to 1998, so the member for a user-defined page
    // stays null.
    EXPECT_EQ(attribute_member<Velkor::UICOMP*>(created, "m_userDefinedMove"), nullptr);
}

TEST_F(CreateSubopMoveTest, AListLongerThanTheRegisteredTableKeepsEveryTypeChoosable)
{
    // Two built-in types and the forty codes 1801 to 1840 make 42 entries, twelve more than the
    // registered array of 30 can hold.
    std::vector<int> codes = {110, 113};
    for (int code = 1801; code <= 1840; ++code) {
        codes.push_back(code);
        artisan::set_user_move_type_title(code, "Cycle " + std::to_string(code));
    }
    CreateSubopMove* created = open_dialog(codes);
    EXPECT_EQ(created->ask_num_types(), 42);
    EXPECT_EQ(type_titles().back(), "Cycle 1840");
    EXPECT_EQ(attribute_member<int>(created, "m_moveTypeCount"), 30) << "the registered table mirrors the first 30";
    const auto mirrored = attribute_member<std::array<int, 30>>(created, "m_moveTypeIdArray");
    EXPECT_EQ(mirrored[0], 110);
    // Places 0 and 1 hold 110 and 113, so place n holds 1801 + (n - 2). The last mirrored place,
    // 29, is therefore 1828.
    EXPECT_EQ(mirrored[29], 1828);
    const auto userPages = attribute_member<Velkor::OM::VariableArray<Velkor::UICOMP*>>(created, "m_userDefinedMoves");
    // The list of user pages has a variable length and is not cut at 30: it holds one page for
    // each of the forty codes.
    EXPECT_EQ(userPages.length, 40);

    // This type lies at index 41, outside the mirrored 30. Choosing it by title shows that the
    // choice, its page and the remembered code do not depend on the registered array.
    ASSERT_TRUE(chooses("Cycle 1840"));
    EXPECT_EQ(created->CurrentMoveType(), 41);
    EXPECT_EQ(LastChosenMoveType(), 1840);
    EXPECT_EQ(shown_pages(), (std::vector<std::string>{"Velkor::CamUI::UserDefinedMove"}));
    EXPECT_EQ(created->MapIdToComponent(1840)->is_visible(), true);
    EXPECT_EQ(item_answer(1840), "1: Velkor::CamUI::UserDefinedMove");
}

// ---- the type chosen last --------------------------------------------------------------

TEST_F(CreateSubopMoveTest, TheTypeChosenLastIsPreselectedInTheNextDialogWhenItIsOffered)
{
    EXPECT_EQ(LastChosenMoveType(), 0);
    CreateSubopMove* created = open_dialog({110, 113});
    EXPECT_EQ(LastChosenMoveType(), 110) << "the first dialog takes the first type";
    ASSERT_TRUE(chooses("Delta Move"));
    EXPECT_EQ(shown_pages(), (std::vector<std::string>{"Velkor::CamUI::DeltaMove"}));
    EXPECT_EQ(LastChosenMoveType(), 113);

    // The remembered value is the code 113, not its old place: it was at index 1 in the first
    // dialog and is found at index 2 in this one.
    created = open_dialog({131, 110, 113});
    EXPECT_EQ(created->CurrentMoveType(), 2);
    EXPECT_EQ(frameset::chosen_type_title(created), "Delta Move");
    EXPECT_EQ(shown_pages(), (std::vector<std::string>{"Velkor::CamUI::DeltaMove"}));

    // 113 is not offered here, so the dialog falls back to index 0. Opening alone is enough to
    // replace the remembered type with 131, without any choice by the user.
    created = open_dialog({131, 110});
    EXPECT_EQ(created->CurrentMoveType(), 0) << "not offered: the first type";
    EXPECT_EQ(LastChosenMoveType(), 131);
}

TEST_F(CreateSubopMoveTest, ACodeOfferedTwiceShowsItsPageWhicheverPlaceIsChosen)
{
    CreateSubopMove* created = open_dialog({113, 110, 113});
    // The index is passed directly because places 0 and 2 have the same title, "Delta Move", so
    // the title could not say which one is meant.
    created->type_changed(2);
    EXPECT_EQ(shown_pages(), (std::vector<std::string>{"Velkor::CamUI::DeltaMove", "Velkor::CamUI::DeltaMove"}))
        << "the one page, listed at both places";
    created->type_changed(1);
    EXPECT_EQ(shown_pages(), (std::vector<std::string>{"Velkor::CamUI::VectorDistanceMove"}));
}

// ---- OK and Apply -------------------------------------------------------------------------

TEST_F(CreateSubopMoveTest, WhatTheUserTypesInTheShownPageReachesThatPagesBuilder)
{
    open_dialog({110, 113});
    ASSERT_TRUE(chooses("Delta Move"));
    // The field is looked up by its label among what the user can reach, so this also proves that
    // the page of the chosen type is open to input.
    auto* deltaX = dynamic_cast<Velkor::UICOMP_double*>(reachable("Delta XC"));
    ASSERT_NE(deltaX, nullptr);
    // The value goes in as user input and is then read from the builder of the page for 113, so
    // the whole way from widget through page to builder is covered.
    user_sets(deltaX, 12.5);
    auto* builder = dynamic_cast<Velkor::CamBuilder::DeltaMoveBuilder*>(dialog()->MapIdToComponent(113)->GetBuilder());
    ASSERT_NE(builder, nullptr);
    EXPECT_DOUBLE_EQ(builder->GetDelta(0), 12.5);
    EXPECT_EQ(reachable("Vector"), nullptr) << "the hidden page is out of reach";
}

TEST_F(CreateSubopMoveTest, ApplyCommitsTheChosenPageAndHandsTheNewMoveToTheMoveCommandWhichPutsItIn)
{
    CreateSubopMove* created = open_dialog({110, 113});
    ASSERT_TRUE(chooses("Delta Move"));
    Velkor::JAX_BUILDER* pageBuilder = created->MapIdToComponent(113)->GetBuilder();
    ASSERT_NE(pageBuilder, nullptr);
    // The callback belongs to a dialog with a chosen type: it is there after opening, gone after
    // Apply, and back once a type is chosen again.
    EXPECT_EQ(navis::refresh_callbacks(), 1);
    EXPECT_EQ(m_session->apply(), 0);

    // The space after the 1 is part of the search text and keeps out other operations whose number
    // merely begins with 1.
    const std::vector<std::string> commits = journal_log::journal("Builder 1 ");
    ASSERT_EQ(commits.size(), 1u);
    EXPECT_EQ(commits[0], "Builder 1 (" + journal_log::tag(pageBuilder) + ", out)");
    EXPECT_EQ(outline(), (std::vector<std::string>{"FIRST", "SECOND", "MOVE_1"}));
    ASSERT_EQ(standin::calls("SubopMoveBuilder::SetNewSubop").size(), 1u);
    // Apply makes two commits. The page's builder commits first, seen in the journal, and makes
    // the move; the move command then takes it through SetNewSubop and commits in its turn, which
    // puts it into the container.
    EXPECT_EQ(standin::calls("CamBuilder::Commit").size(), 1u) << "the move command's own commit";
    EXPECT_EQ(m_command->commits(), 1);
    Velkor::Cam::Subop* made = m_container->subops().back();
    EXPECT_EQ(processor()->GetCurrentSubop(), made);
    EXPECT_EQ(standin::count("IMotionGenerator::Generate"), 1u) << "the page regenerates the new move";
    EXPECT_EQ(made->events().size(), 1u);
    EXPECT_EQ(m_container->unaccounted_holds(), 0);

    // After Apply no type is chosen until the user chooses one again.
    EXPECT_EQ(created->CurrentMoveType(), -1);
    EXPECT_EQ(navis::refresh_callbacks(), 0);
    EXPECT_FALSE(created->okay());
    ASSERT_TRUE(chooses("Delta Move"));
    EXPECT_TRUE(created->IsRefreshCallbackRegistered());
    EXPECT_EQ(navis::refresh_callbacks(), 1);
    EXPECT_TRUE(m_session->ok());
    EXPECT_EQ(outline(), (std::vector<std::string>{"FIRST", "SECOND", "MOVE_1", "MOVE_2"}));
    // Apply and OK each left one move with the command, and both are handed out together here.
    EXPECT_EQ(m_command->TakeCommittedSubops().size(), 2u);
}

TEST_F(CreateSubopMoveTest, ACommitThatMakesNoMoveIsToldAndKeepsTheDialogOpenOnTheChosenType)
{
    CreateSubopMove* created = open_dialog({113});
    // The scripted answer holds for one commit. That is why the second OK at the end of this test
    // succeeds with nothing reset in between.
    standin::script_answer("move commit", 1);
    const std::size_t shown = standin::count("mtErrorDialog");
    EXPECT_FALSE(m_session->ok()) << "OK does not pass for a move never made";
    ASSERT_EQ(standin::count("mtErrorDialog"), shown + 1);
    EXPECT_NE(standin::calls("mtErrorDialog").back().args.find("\"Create Move\""), std::string::npos);
    // With no new move there is nothing to hand over, so the move command neither receives one nor
    // commits, and the outline keeps its two moves.
    EXPECT_TRUE(standin::calls("SubopMoveBuilder::SetNewSubop").empty());
    EXPECT_EQ(m_command->commits(), 0);
    EXPECT_EQ(outline(), (std::vector<std::string>{"FIRST", "SECOND"}));
    // Unlike after a successful Apply, which leaves the index at -1, the chosen type and the
    // refresh callback stay, so the user can try again at once.
    EXPECT_EQ(created->CurrentMoveType(), 0);
    EXPECT_TRUE(created->IsRefreshCallbackRegistered());
    // The next commit makes one.
    EXPECT_TRUE(m_session->ok());
    EXPECT_EQ(outline(), (std::vector<std::string>{"FIRST", "SECOND", "MOVE_1"}));
}

TEST_F(CreateSubopMoveTest, ARefusedCommitIsReportedAndCommitsNothingElse)
{
    CreateSubopMove* created = open_dialog({113});
    // Operation 1 of the Builder is the commit that the other tests find in the journal. It is
    // refused once with 1990007, and Apply has to return that very code and report it a single
    // time.
    scribe::refuse("Builder", 1, 1990007, 1);
    EXPECT_EQ(m_session->apply(), 1990007);
    EXPECT_EQ(reported_errors().size(), 1u);
    EXPECT_EQ(m_command->commits(), 0);
    EXPECT_EQ(created->CurrentMoveType(), 0);
    EXPECT_EQ(outline(), (std::vector<std::string>{"FIRST", "SECOND"}));
}

TEST_F(CreateSubopMoveTest, OkRefusesWhileThePagesBuilderFailsValidation)
{
    CreateSubopMove* created = open_dialog({113});
    EXPECT_TRUE(okRefusedByValidation(created->MapIdToComponent(113)->GetBuilder()));
    EXPECT_EQ(outline(), (std::vector<std::string>{"FIRST", "SECOND"}));
    // The same dialog passes OK once the validation no longer fails, so the refusal leaves nothing
    // behind that blocks it.
    EXPECT_TRUE(m_session->ok());
}

TEST_F(CreateSubopMoveTest, OkIsRefusedForATypeThatCanMakeNoMove)
{
    // A code without a page, and a page whose builder the collection refused.
    CreateSubopMove* created = open_dialog({116, 113});
    // 116 stands first and is preselected although it has no page. That 113 could make a move does
    // not help while it is not the chosen type.
    EXPECT_FALSE(created->okay());
    // The next page is still made, but its builder is null. OK has to stop before the commit, so
    // the journal must hold no commit at all.
    standin::script_answer("move collection", 1);
    created = open_dialog({113});
    EXPECT_EQ(created->MapIdToComponent(113)->GetBuilder(), nullptr);
    EXPECT_FALSE(m_session->ok());
    EXPECT_TRUE(journal_log::journal("Builder 1 ").empty());
}

TEST_F(CreateSubopMoveTest, TheMoveCommandsCommitValidatesAndLeavesItsSkipFlagAsItWas)
{
    open_dialog({113});
    // The flag is set to skip beforehand, so the validation counted below can happen only if the
    // dialog lifts the flag for its commit, and the flag reads true afterwards only if the dialog
    // puts it back.
    m_command->SetSkipValidationOnCommit(true);
    const std::size_t validated = m_command->validations();
    EXPECT_EQ(m_session->apply(), 0);
    EXPECT_EQ(m_command->validations(), validated + 1);
    EXPECT_TRUE(m_command->GetSkipValidationOnCommit());

    // A validation error of the move command: shown, the flag back all the same.
    dialog()->type_changed(0);
    m_command->ScriptValidationError(1990001, "Not valid.");
    EXPECT_EQ(m_session->apply(), 1990001);
    EXPECT_TRUE(m_command->GetSkipValidationOnCommit());
    // The scripted error is taken back so that it does not meet any later validation of the same
    // command.
    m_command->ScriptValidationError(0, "");
}

// ---- the refresh callback and the dialog's end ------------------------------------------

TEST_F(CreateSubopMoveTest, TheRefreshCallbackRedrawsTheProcessorsGraphicsUntilTheDialogGoes)
{
    CreateSubopMove* created = open_dialog({113});
    EXPECT_TRUE(created->IsRefreshCallbackRegistered());
    created->RegisterDisplayRefreshCB();
    EXPECT_EQ(navis::refresh_callbacks(), 1) << "registering twice does nothing";
    // Opening the dialog may log display calls of its own, so the position is noted and only what
    // the callback adds is looked at.
    const std::size_t before = standin::log().size();
    navis::run_refresh_callbacks();
    std::vector<std::string> drawn;
    for (std::size_t i = before; i < standin::log().size(); ++i)
        if (standin::log()[i].call.rfind("SubopProcessor::Display", 0) == 0)
            drawn.push_back(standin::log()[i].call);
    // The order counts as well as the calls: path, then tool, then labels.
    EXPECT_EQ(drawn, (std::vector<std::string>{"SubopProcessor::DisplayPath", "SubopProcessor::DisplayTool",
                                               "SubopProcessor::DisplayLabels"}));
    // The callback receives a plain object and has to check its class itself. The container is no
    // processor, so the count of path drawings stays at the one from above.
    CreateMoveRefreshCallback(m_container);
    EXPECT_EQ(standin::count("SubopProcessor::DisplayPath"), 1u) << "not a processor: nothing drawn";

    // Cancelling takes the callback away and refreshes the display once more, which is why the
    // count is taken just before it.
    const std::size_t refreshes = standin::count("DSS_refresh_display");
    m_session->cancel();
    EXPECT_EQ(navis::refresh_callbacks(), 0);
    EXPECT_EQ(standin::count("DSS_refresh_display"), refreshes + 1);
}

TEST_F(CreateSubopMoveTest, InitMarksUndoOnceRunsTheCustomisableInitOnceAndSetsTheProcessorsCurrentMove)
{
    open_dialog({113});
    // The comparison is with a list of one entry, so a second undo mark would fail it as much as a
    // missing one.
    EXPECT_EQ(journal_log::journal("Session 1 "), (std::vector<std::string>{"Session 1 (0, \"Create Move\", out)"}));
    EXPECT_EQ(standin::count("MB_ask_main_menubar"), 1u);
    EXPECT_EQ(standin::calls("SubopProcessor::SetCurrentSubop").size(), 1u);
    // The command makes a new move and has none of its own yet, so the processor is set to the
    // second move, the last one in the container.
    EXPECT_EQ(m_container->GetCurrentSubop(), m_moves[1]) << "a new move: the one it goes after";
}

TEST_F(CreateSubopMoveTest, AWrongDataObjectBuilderOrProcessorIsAnInternalError)
{
    struct Case {
        const char* message;
        std::function<void()> prepare;
    };
    // Both builders are kept outside the cases because the data object goes on referring to them
    // after `prepare` returns. They are deleted at the end, once the data object has its own
    // command back.
    Velkor::CamBuilder::CamBuilder* other = nullptr;
    Velkor::CamBuilder::SubopMoveBuilder* bare = nullptr;
    const std::vector<Case> cases = {
        {"Bad SubopMoveBuilder Object",
         [&] {
             other = host_create<Velkor::CamBuilder::CamBuilder>("Velkor::CamBuilder::CamBuilder");
             m_data->SetBuilder(other);
         }},
        {"Bad Subop Processor",
         [&] {
             // This builder has the right class, so it passes the first check, but it was given no
             // processor and fails at the next one.
             bare = host_create<Velkor::CamBuilder::SubopMoveBuilder>("Velkor::CamBuilder::SubopMoveBuilder");
             m_data->SetBuilder(bare);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        c.prepare();
        ItemList list{};
        try {
            open(list, CreateMoveClass);
            ADD_FAILURE() << "opened";
        } catch (const std::exception& raised) {
            EXPECT_STREQ(raised.what(), c.message);
        }
        // Should the dialog have opened against expectation, it is closed here before the next
        // case changes the builder under it.
        m_session.reset();
    }
    // The data object gets its command back before the two builders are deleted, so it is not left
    // pointing at a deleted object.
    m_data->SetBuilder(m_command);
    OM_delete_object(other);
    OM_delete_object(bare);

    auto* plain = Velkor::CamUI::CstdDataObjectFactory::Create(nullptr, nullptr, "Create Move");
    try {
        // The session is made directly so that it can be given this data object, which is of a
        // class that the dialog does not accept.
        m_session = std::make_unique<frameset::Session>(CreateMoveClass, plain);
        ADD_FAILURE() << "opened";
    } catch (const std::exception& raised) {
        EXPECT_STREQ(raised.what(), "Bad Data Object");
    }
    m_session.reset();
    OM_delete_object(plain);
}

} // namespace Velkor::CamUI
