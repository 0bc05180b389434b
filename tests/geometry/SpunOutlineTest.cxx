#include "GroupFixture.hxx"

#include <memory>

#include "Probes.hxx"
#include "artisan/SpunOutlineBuilders.hxx"
#include "blocks/List.hxx"
#include "blocks/PointConstruct.hxx"
#include "blocks/Selectors.hxx"
#include "frameset/DisplayPlane.hxx"
#include "frameset/Session.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_PreviewBlock.hxx"
#include "geometry/CamUI_FeatureGeom.hxx"
#include "geometry/CamUI_GeometryCi.hxx"
#include "geometry/CamUI_SpunOutline.hxx"
#include "geometry/CamUI_SpunOutlineGeom.hxx"
#include "geometry/CamUI_SpunOutlineSet.hxx"
#include "kernos/Control.hxx"
#include "kernos/Error.hxx"
#include "kernos/Registry.hxx"
#include "register/Undo.hxx"
#include "scribe/Journal.hxx"

namespace Velkor::CamUI {

namespace {

using journal_log::journal;
using journal_log::tag;

// Keeps one group builder with a part and a blank outline builder installed in it. Row tests work
// through the group dialog in m_session, and plane-dialog tests through m_planes, so both kinds
// see the same builders.
class SpunOutlineTest : public GroupDialogTest {
protected:
    // The group builder has to exist before the outline builders, because outlineBuilder installs
    // each new one in m_group straight away.
    void SetUp() override
    {
        GroupDialogTest::SetUp();
        m_group = useGroup<CamBuilder::FeatureGeomBuilder>("Velkor::CamBuilder::FeatureGeomBuilder", "Velkor::PARAM",
                                                           "TURNING_WORKPIECE");
        m_part = outlineBuilder(true);
        m_blank = outlineBuilder(false);
    }

    void TearDown() override
    {
        // Both sessions close before any builder is deleted, because their dialogs work on those
        // builders. The is_live test then skips objects that are already gone, so nothing in
        // m_made is deleted twice.
        m_planes.reset();
        m_session.reset();
        for (OM::Object* builder : m_made)
            if (OM::registry::is_live(builder))
                OM_delete_object(builder);
        GroupDialogTest::TearDown();
    }

    // The part flag is used twice: it marks the builder itself and selects the slot of the group
    // it is put in. The two must agree for the rows to find the right builder.
    CamBuilder::SpunOutlineGeom* outlineBuilder(bool part)
    {
        auto* builder = host_create<CamBuilder::SpunOutlineGeom>("Velkor::CamBuilder::SpunOutlineGeom");
        builder->SetPart(part);
        m_group->HeldGeometryCiBuilder()->SetSpunOutlineGeom(part, builder);
        m_made.push_back(builder);
        return builder;
    }

    // The turning group with its part and blank spun-outline rows (and the boundaries that follow them).
    GeometryCi* openTurningGroup()
    {
        ItemList items{{4088, ""}, {4281, ""}, {4282, ""}, {4096, ""}, {4089, ""}};
        open(items, "Velkor::CamUI::TurnGeom");
        return static_cast<FeatureGeom*>(m_session->dialog())->GetParamGeometry();
    }

    // Index 0 is the part's row and index 1 the blank's. The casts are unchecked, so a group
    // dialog must be open and the index must be one of these two; the first test asserts the class
    // of both rows.
    SpunOutlineGeom* row(int index) const
    {
        return static_cast<SpunOutlineGeom*>(
            static_cast<FeatureGeom*>(m_session->dialog())->GetParamGeometry()->GetGeomItem(index));
    }

    // The user chooses `option` in the row's menu.
    void choose(SpunOutlineGeom* outline, int option)
    {
        // The new value is set before the menu is delivered, so the dialog's handling of the event
        // already finds it. An exception from that handling comes out of this call, which the
        // tests with a raising host rely on.
        outline->GetOptionMenu()->set_value(option);
        m_session->deliver(outline->GetOptionMenu());
    }

    // The section-plane dialog opened by the host on an editor of `type` for `geometry`.
    SpunOutline* openPlanes(CamBuilder::SpunOutlineGeom* geometry, int type)
    {
        // The type is the row option plus one: planes at angles are option 1 and type 2, planes
        // through points option 2 and type 3. The builder's Planes and SetGenerationFails take the
        // type as well, not the option.
        m_editor = CamBuilder::SpunOutlineFactory::Create(geometry, type);
        m_made.push_back(m_editor);
        m_planes = std::make_unique<frameset::Session>("Velkor::CamUI::SpunOutline", m_editor);
        return static_cast<SpunOutline*>(m_planes->dialog());
    }

    // Joins the option digits of the journalled stores on this builder, in call order. An entry
    // ending in ", 1)" adds "1", the one character after its last space, so this works for
    // one-digit options. The result is empty when no option was stored.
    std::string storedOptions(const CamBuilder::SpunOutlineGeom* builder) const
    {
        std::string stored;
        for (const std::string& call : journal("CAM.SpunOutlineGeom 2 (" + tag(builder) + ","))
            stored += call.substr(call.rfind(' ') + 1, 1);
        return stored;
    }

    CamBuilder::FeatureGeomBuilder* m_group = nullptr;
    CamBuilder::SpunOutlineGeom* m_part = nullptr;
    CamBuilder::SpunOutlineGeom* m_blank = nullptr;
    // The editor of the latest openPlanes call; a further call replaces it, so pointers to the
    // sets of the earlier editor must not be mixed with it.
    CamBuilder::SpunOutline* m_editor = nullptr;
    // Raw pointers that TearDown deletes if they are still live; outline builders and directly
    // opened editors are both entered here.
    std::vector<OM::Object*> m_made;
    // Holds a plane dialog opened directly. One opened through a row's edit button runs inside the
    // event delivery instead and is reached with drive_next_dialog.
    std::unique_ptr<frameset::Session> m_planes;
};

} // namespace

TEST_F(SpunOutlineTest, TheBlockMakesARowPerOutlineThatMirrorsItsBuilder)
{
    m_part->SetOption(SpunOutlineGeom::PlanesThroughPoints);
    m_blank->SetOption(SpunOutlineGeom::SameAsPart);
    GeometryCi* block = openTurningGroup();
    // Counts one more item after the two outline rows. The assertion also guards the row(0) and
    // row(1) lookups below.
    ASSERT_EQ(block->GetGeomCiCount(), 3);
    SpunOutlineGeom* part = row(0);
    SpunOutlineGeom* blank = row(1);
    ASSERT_TRUE(IsA(part, Velkor::CamUI::SpunOutlineGeomClassId));
    ASSERT_TRUE(IsA(blank, Velkor::CamUI::SpunOutlineGeomClassId));
    EXPECT_EQ(part->GetOutlineBuilder(), m_part);
    EXPECT_EQ(blank->GetOutlineBuilder(), m_blank);
    EXPECT_STREQ(part->GetOptionMenu()->ask_label(), "Part Spun Outline");
    EXPECT_STREQ(blank->GetOptionMenu()->ask_label(), "Blank Spun Outline");
    // The position in this list is the option value, 0 for "Automatic" up to 4 for the last entry,
    // so reordering the choices would change what a chosen value means.
    EXPECT_EQ(part->GetOptionMenu()->ask_choices(),
              (std::vector<std::string>{"Automatic", "Planes at Angles", "Planes through Points", "Same as Part", "##218None"}));
    EXPECT_EQ(part->GetOptionMenu()->ask_value(), 2);
    EXPECT_EQ(blank->GetOptionMenu()->ask_value(), 3);
    // The part is never its own part; the blank may be.
    EXPECT_FALSE(part->GetOptionMenu()->offers(3));
    EXPECT_TRUE(blank->GetOptionMenu()->offers(3));
    EXPECT_FALSE(part->GetGeomLabel()->is_visible());
    EXPECT_FALSE(part->GetGeomSelectButton()->is_visible());
    EXPECT_FALSE(part->GetGeomDisplayButton()->is_visible());
    EXPECT_EQ(part->AskButtonActivated(), 0);
    // Two updates for two rows: opening the block must not refresh an outline a second time.
    EXPECT_EQ(standin::count("SpunOutlineGeom::UpdateOutline"), 2u);
    EXPECT_EQ(part->GetEditButton()->ask_icon(), "edit");
}

TEST_F(SpunOutlineTest, EditIsSensitiveOnlyForOptionsMadeOfPlanes)
{
    const struct {
        int option;
        bool editable;
    } cases[] = {{0, false}, {1, true}, {2, true}, {3, false}, {4, false}};
    for (const auto& c : cases) {
        m_blank->SetOption(c.option);
        // The dialog is opened anew for each option because the option is set straight on the
        // builder, with no menu event to refresh a row that is already showing.
        openTurningGroup();
        EXPECT_EQ(row(1)->GetEditButton()->is_sensitive(), c.editable) << "option " << c.option;
    }
}

TEST_F(SpunOutlineTest, APartStoredAsSameAsPartIsShownAsPlanesAtAngles)
{
    m_part->SetOption(SpunOutlineGeom::SameAsPart);
    openTurningGroup();
    // Opening the dialog changes the builder too, not just the menu: the stored 3 becomes 1. Menu
    // and builder would disagree if only the display were corrected.
    EXPECT_EQ(m_part->GetOption(), SpunOutlineGeom::PlanesAtAngles);
    EXPECT_EQ(row(0)->GetOptionMenu()->ask_value(), SpunOutlineGeom::PlanesAtAngles);
    EXPECT_TRUE(row(0)->GetEditButton()->is_sensitive());
}

// ApplyOption over the options, what generation gives and what the user
// answers: a failed generation sets the failure flag unless planes at angles
// made an outline in its place, whatever option stays stored.
TEST_F(SpunOutlineTest, ApplyOptionStoresWhatWasCarriedOutAndAFailedGenerationSetsTheFailureFlag)
{
    // The same two codes serve as scripted answers and as the result of ApplyOption. Unasked is a
    // marker for this table alone and differs from both, so it can stand for a prompt that must
    // not appear.
    constexpr int Ok = -2;
    constexpr int Cancel = -3;
    constexpr int Unasked = 0;
    // In the fourth case, type 1 fails, the user accepts the switch and option 1 is stored, but
    // there are no planes to generate from. The answer is therefore Cancel with the failure flag
    // set, while the option stays at 1 and does not return to 4.
    const struct {
        const char* name;
        int option;
        // Types are options plus one, so {1} makes Automatic fail and {4} makes Same as Part fail.
        // The last case fails all four and still succeeds, because having no outline needs no
        // generation.
        std::vector<int> failing;  // generation types that fail
        bool planesStored;         // the builder keeps planes at angles
        // Matters when Same as Part fails: with 1 the part is automatic and the switch to planes
        // at angles is offered, with 2 the option is given up without a question.
        int reusedType;
        int message;               // the answer to the switch message, Unasked when none may show
        int planesDialog;          // the answer of the section-plane dialog, Unasked when it must not open
        int answer;
        int stored;                // the builder's option afterwards (the option before is 4)
        bool failed;
        int shownOption;           // what the argument holds afterwards
    } cases[] = {
        {"automatic", 0, {}, false, 1, Unasked, Unasked, Ok, 0, false, 0},
        {"automatic fails, switch declined", 0, {1}, false, 1, Cancel, Unasked, Cancel, 4, true, 4},
        {"automatic fails, planes at angles made", 0, {1}, true, 1, Ok, Unasked, Ok, 1, false, 1},
        {"automatic fails, planes at angles fail", 0, {1}, false, 1, Ok, Unasked, Cancel, 1, true, 1},
        {"planes at angles accepted", 1, {}, true, 1, Unasked, Ok, Ok, 1, false, 1},
        {"planes at angles cancelled", 1, {}, true, 1, Unasked, Cancel, Cancel, 4, false, 4},
        {"planes through points accepted", 2, {}, false, 1, Unasked, Ok, Ok, 2, false, 2},
        {"same as part", 3, {}, false, 1, Unasked, Unasked, Ok, 3, false, 3},
        {"same as part fails, part not automatic", 3, {4}, false, 2, Unasked, Unasked, Cancel, 4, true, 4},
        {"same as part fails, part automatic, declined", 3, {4}, false, 1, Cancel, Unasked, Cancel, 4, true, 4},
        {"same as part fails, part automatic, planes made", 3, {4}, true, 1, Ok, Unasked, Ok, 1, false, 1},
        {"none", 4, {1, 2, 3, 4}, false, 1, Unasked, Unasked, Ok, 4, false, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the log first so that the prompt counts at the end of the loop belong to this
        // case alone.
        standin::reset();
        // All cases share one blank builder, so the option, the flag and the failures left by the
        // previous case have to be set back before this one's are applied.
        m_blank->SetOption(SpunOutlineGeom::NoOutline);
        m_blank->SetGeneratedFailure(false);
        for (int type = 1; type <= 4; ++type)
            m_blank->SetGenerationFails(type, false);
        for (int type : c.failing)
            m_blank->SetGenerationFails(type, true);
        m_blank->Planes(2) = c.planesStored ? std::vector<CamBuilder::SpunOutlineGeom::PlaneSet>{{0.0, 90.0, 4, 0}}
                                            : std::vector<CamBuilder::SpunOutlineGeom::PlaneSet>{};
        m_blank->SetReusedOutlineType(c.reusedType);
        openTurningGroup();
        if (c.message != Unasked)
            standin::script_answer("MT_user_controlled_message", c.message);
        if (c.planesDialog != Unasked) {
            standin::script_answer("edit command", c.planesDialog);
            // An accepted dialog generated from planes that make an outline.
            m_blank->Planes(c.option + 1) = {{0.0, 45.0, 2, 0}};
        }
        // ApplyOption takes the option by reference and writes back the one that holds afterwards.
        // The copy keeps the table entry intact for the checks that follow.
        int option = c.option;
        EXPECT_EQ(row(1)->ApplyOption(option), c.answer);
        EXPECT_EQ(option, c.shownOption);
        EXPECT_EQ(m_blank->GetOption(), c.stored);
        EXPECT_EQ(m_blank->IsGeneratedFailure(), c.failed);
        // The counts also catch a prompt that appears where none was scripted, which the returned
        // answer alone might not reveal.
        EXPECT_EQ(standin::count("MT_user_controlled_message"), c.message == Unasked ? 0u : 1u);
        EXPECT_EQ(standin::count("UIFW_edit_command"), c.planesDialog == Unasked ? 0u : 1u);
    }
}

// A "Same as Part" the blank cannot make leaves the menu on what the builder
// holds, and the builder marked as without an outline.
TEST_F(SpunOutlineTest, AFailedSameAsPartShowsTheHeldOptionAndSetsTheFailureFlag)
{
    m_blank->SetOption(SpunOutlineGeom::PlanesAtAngles);
    m_blank->Planes(2) = {{0.0, 90.0, 4, 0}};
    m_blank->SetGenerationFails(4, true);
    // A reused type other than 1 means no switch to planes at angles is offered, so the choice
    // ends without a question even though planes are stored.
    m_blank->SetReusedOutlineType(2);
    openTurningGroup();
    choose(row(1), SpunOutlineGeom::SameAsPart);
    EXPECT_EQ(m_blank->GetOption(), SpunOutlineGeom::PlanesAtAngles);
    EXPECT_EQ(row(1)->GetOptionMenu()->ask_value(), SpunOutlineGeom::PlanesAtAngles);
    EXPECT_TRUE(row(1)->GetEditButton()->is_sensitive());
    EXPECT_TRUE(m_blank->IsGeneratedFailure());
    // Going back to the held option is a matter of the display only; no option store reaches the
    // journal.
    EXPECT_EQ(storedOptions(m_blank), "");
}

// An option the host refuses to store is reported once and not chosen: the
// menu shows the builder's option and its failure flag stays as it was.
TEST_F(SpunOutlineTest, AnOptionTheHostRefusesIsNotChosen)
{
    // The two options made of planes are left out because choosing them opens the plane dialog
    // first; these three are stored directly from the menu.
    for (const int option : {SpunOutlineGeom::Automatic, SpunOutlineGeom::SameAsPart, SpunOutlineGeom::NoOutline}) {
        SCOPED_TRACE(option);
        m_blank->SetOption(SpunOutlineGeom::PlanesAtAngles);
        m_blank->Planes(2) = {{0.0, 90.0, 4, 0}};
        // The flag starts as true so that a refused store which cleared it would be noticed.
        m_blank->SetGeneratedFailure(true);
        openTurningGroup();
        standin::reset();
        // Function 2 of this journal class stores the option, as the entries read by storedOptions
        // show, and 5 is the code the host gives back. The refusal is set up after the dialog is
        // open, so it meets the user's choice.
        scribe::refuse("CAM.SpunOutlineGeom", 2, 5, 1);
        choose(row(1), option);
        EXPECT_EQ(standin::count("UIFW::error"), 1u);
        EXPECT_EQ(m_blank->GetOption(), SpunOutlineGeom::PlanesAtAngles);
        EXPECT_EQ(row(1)->GetOptionMenu()->ask_value(), SpunOutlineGeom::PlanesAtAngles);
        EXPECT_TRUE(row(1)->GetEditButton()->is_sensitive());
        EXPECT_TRUE(m_blank->IsGeneratedFailure());
    }
}

// An option whose store the host raises on: the error goes on, unreported,
// and the menu shows the option the builder kept.
TEST_F(SpunOutlineTest, AnOptionTheHostRaisesOnShowsTheBuildersOption)
{
    for (const int option : {SpunOutlineGeom::Automatic, SpunOutlineGeom::SameAsPart, SpunOutlineGeom::NoOutline}) {
        SCOPED_TRACE(option);
        m_blank->SetOption(SpunOutlineGeom::PlanesAtAngles);
        m_blank->Planes(2) = {{0.0, 90.0, 4, 0}};
        openTurningGroup();
        standin::reset();
        // The same store is hit as in the refusal test, but by an exception instead of a returned
        // code. The menu therefore has to be put right while the error is passing through.
        scribe::refuse("CAM.SpunOutlineGeom", 2, 5, 1, scribe::Refusal::Raise);
        EXPECT_THROW(choose(row(1), option), Error::Exception);
        EXPECT_EQ(standin::count("UIFW::error"), 0u);
        EXPECT_EQ(m_blank->GetOption(), SpunOutlineGeom::PlanesAtAngles);
        EXPECT_EQ(row(1)->GetOptionMenu()->ask_value(), SpunOutlineGeom::PlanesAtAngles);
    }
}

TEST_F(SpunOutlineTest, AutomaticFailureSwitchedToPlanesThatAlsoFailShowsBothMessages)
{
    m_part->SetGenerationFails(1, true);
    openTurningGroup();
    // Accepts the offered switch. The part has no planes at angles stored, so the second attempt
    // fails too and leads to the other message.
    standin::script_answer("MT_user_controlled_message", -2);
    choose(row(0), SpunOutlineGeom::Automatic);
    const std::vector<standin::LogEntry> offered = standin::calls("MT_user_controlled_message");
    ASSERT_EQ(offered.size(), 1u);
    EXPECT_NE(offered[0].args.find("\"Manufacturing_SpunOutline_AutoGenerateChange\", 1, \"Part Spun Outline\", "
                                   "\"Part Boundary cannot be generated using Automatic Spun Outline."),
              std::string::npos)
        << offered[0].args;
    // Only the switch is stored: Automatic would have added a "0" in front.
    EXPECT_EQ(storedOptions(m_part), "1");
    ASSERT_EQ(standin::count("UIFW::ShowError"), 1u);
    EXPECT_NE(standin::calls("UIFW::ShowError")[0].args.find("Use Specify Part Boundaries"), std::string::npos);
    EXPECT_TRUE(m_part->IsGeneratedFailure());
    EXPECT_EQ(row(0)->GetOptionMenu()->ask_value(), SpunOutlineGeom::PlanesAtAngles);
    EXPECT_TRUE(row(0)->GetEditButton()->is_sensitive());
}

TEST_F(SpunOutlineTest, TheBlockCommitsTheChangedOutlineAndABlankThatFollowsThePart)
{
    m_blank->SetOption(SpunOutlineGeom::SameAsPart);
    openTurningGroup();
    standin::reset();
    choose(row(0), SpunOutlineGeom::NoOutline);
    EXPECT_EQ(m_part->GetOption(), SpunOutlineGeom::NoOutline);
    bool partCommitted = false;
    bool blankCommitted = false;
    // Commits may come in any order, so the loop gathers over all entries. The comma after the
    // builder's text makes it match as the whole first argument, not as the beginning of a longer
    // one.
    for (const standin::LogEntry& entry : standin::calls("CamBuilder::Commit")) {
        partCommitted = partCommitted || entry.args.rfind(standin::args(m_part) + ",", 0) == 0;
        blankCommitted = blankCommitted || entry.args.rfind(standin::args(m_blank) + ",", 0) == 0;
    }
    EXPECT_TRUE(partCommitted);
    EXPECT_TRUE(blankCommitted);

    standin::reset();
    // The blank stops following the part while the dialog stays open, and its row gets no event.
    // Whether it is committed along with the part must hence depend on the builder's present
    // option, not on what the row last showed.
    m_blank->SetOption(SpunOutlineGeom::NoOutline);
    choose(row(0), SpunOutlineGeom::Automatic);
    for (const standin::LogEntry& entry : standin::calls("CamBuilder::Commit"))
        EXPECT_NE(entry.args.rfind(standin::args(m_blank) + ",", 0), 0u);
}

TEST_F(SpunOutlineTest, EditOpensThePlanesDialogWhoseOkStoresPlanesThenTheOption)
{
    m_part->SetOption(SpunOutlineGeom::PlanesAtAngles);
    openTurningGroup();
    standin::reset();
    // The steps have to be registered before the button is delivered, because the plane dialog
    // opens and finishes within that delivery. With no answer scripted, it ends in OK.
    frameset::drive_next_dialog([](frameset::Session& planes) {
        auto* dialog = static_cast<SpunOutline*>(planes.dialog());
        UICOMP_list* list = dialog->GetPlaneList();
        ASSERT_EQ(list->ask_row_count(), 1);  // an empty list starts with a row
        std::string problem;
        ASSERT_TRUE(list->user_edit(0, "Increment Angle", "30", problem)) << problem;
        EXPECT_EQ(list->row_texts(0)[1], "30.000000");
    });
    m_session->deliver(row(0)->GetEditButton());
    const std::vector<std::string> planes = journal("CAM.SpunOutlineGeom");
    // Three calls in a fixed order: function 3 stores the planes, 7 generates from them and 2
    // stores the option. The option comes last so that it is recorded only once its outline
    // exists. The first entry carries start 0, the edited increment 30 and 4 planes.
    ASSERT_EQ(planes.size(), 3u);
    EXPECT_EQ(planes[0], "CAM.SpunOutlineGeom 3 (" + tag(m_part) + ", 1, 0, 30, 4)");
    EXPECT_EQ(planes[1].rfind("CAM.SpunOutlineGeom 7 (" + tag(m_part), 0), 0u) << planes[1];
    EXPECT_EQ(planes[2], "CAM.SpunOutlineGeom 2 (" + tag(m_part) + ", 1)");
    EXPECT_FALSE(m_part->IsGeneratedFailure());
    EXPECT_EQ(m_part->GeneratedType(), 2);
    // The editor went back to the host.
    EXPECT_EQ(standin::count("UPDATE_log_object_to_delete"), 1u);
}

TEST_F(SpunOutlineTest, PlanesThatMakeNoOutlineKeepTheDialogOpen)
{
    m_blank->SetGenerationFails(2, true);
    SpunOutline* dialog = openPlanes(m_blank, 2);
    ASSERT_EQ(dialog->GetPlaneList()->ask_row_count(), 1);
    // OK stores the planes before it tries to generate, so one set remains on the builder although
    // the dialog refuses to close. The same dialog can then succeed once generation works.
    EXPECT_FALSE(m_planes->ok());
    EXPECT_TRUE(m_planes->is_open());
    ASSERT_EQ(standin::count("UIFW::ShowError"), 1u);
    EXPECT_NE(standin::calls("UIFW::ShowError")[0].args.find("use Specify Blank Boundaries"), std::string::npos);
    EXPECT_EQ(m_blank->Planes(2).size(), 1u);

    m_blank->SetGenerationFails(2, false);
    EXPECT_TRUE(m_planes->ok());
}

// Planes the outline refuses to store are not generated from: the dialog stays open.
TEST_F(SpunOutlineTest, PlanesTheOutlineRefusesKeepTheDialogOpen)
{
    SpunOutline* dialog = openPlanes(m_blank, 2);
    ASSERT_EQ(dialog->GetPlaneList()->ask_row_count(), 1);
    // Every plane store now answers 5. OK has to stop there: the code is reported once, function 7
    // is not called and the builder gets no planes.
    scribe::set_handler("CAM.SpunOutlineGeom", 3, [](std::vector<JAM::Argument>&) { return 5; });
    EXPECT_FALSE(m_planes->ok());
    EXPECT_TRUE(m_planes->is_open());
    EXPECT_EQ(standin::count("UIFW::error"), 1u);
    EXPECT_TRUE(journal("CAM.SpunOutlineGeom 7").empty());
    EXPECT_TRUE(m_blank->Planes(2).empty());
}

// A generation the host refuses made no outline: its code is reported, once,
// and the dialog stays open on the planes.
TEST_F(SpunOutlineTest, AGenerationTheHostRefusesIsReportedAndKeepsTheDialogOpen)
{
    SpunOutline* dialog = openPlanes(m_blank, 2);
    ASSERT_EQ(dialog->GetPlaneList()->ask_row_count(), 1);
    // Here the generation call itself returns code 6, which goes to the general error report. A
    // generation that runs but makes no outline gets the boundary advice through ShowError
    // instead, so the two counts tell the cases apart.
    scribe::refuse("CAM.SpunOutlineGeom", 7, 6, 1);
    EXPECT_FALSE(m_planes->ok());
    EXPECT_TRUE(m_planes->is_open());
    ASSERT_EQ(standin::count("UIFW::error"), 1u);
    EXPECT_EQ(shown_error(standin::calls("UIFW::error")[0]), "6, \"\", 0");
    EXPECT_EQ(standin::count("UIFW::ShowError"), 0u);
}

// Apply stores the planes, generates from them and stores the option that
// made the outline; Cancel afterwards keeps what Apply made, and the row
// shows it: option, planes and outline agree.
TEST_F(SpunOutlineTest, ApplyThenCancelKeepsThePlanesTheOptionAndTheOutlineTogether)
{
    m_blank->SetOption(SpunOutlineGeom::NoOutline);
    // Starting with the flag set shows that a successful Apply clears it.
    m_blank->SetGeneratedFailure(true);
    openTurningGroup();
    frameset::drive_next_dialog([](frameset::Session& planes) {
        UICOMP_list* list = static_cast<SpunOutline*>(planes.dialog())->GetPlaneList();
        std::string problem;
        ASSERT_TRUE(list->user_edit(0, "Increment Angle", "30", problem)) << problem;
        EXPECT_EQ(planes.apply(), 0);
    });
    // The driven steps apply first and the dialog then ends in Cancel. A cancel without Apply
    // would leave the earlier option in force, but here the option was already stored together
    // with its planes and outline.
    standin::script_answer("edit command", -3);
    choose(row(1), SpunOutlineGeom::PlanesAtAngles);
    EXPECT_EQ(m_blank->Planes(2).size(), 1u);
    EXPECT_EQ(m_blank->GeneratedType(), 2);
    EXPECT_EQ(m_blank->GetOption(), SpunOutlineGeom::PlanesAtAngles);
    EXPECT_FALSE(m_blank->IsGeneratedFailure());
    EXPECT_EQ(row(1)->GetOptionMenu()->ask_value(), SpunOutlineGeom::PlanesAtAngles);
    EXPECT_TRUE(row(1)->GetEditButton()->is_sensitive());
}

// OK whose journalled store raises: the error passes on and leaves nothing
// behind, neither the arrays of the sets nor the temporary outline editor.
TEST_F(SpunOutlineTest, ARaiseInTheStoreOfOkLeavesNothingBehind)
{
    m_blank->SetOption(SpunOutlineGeom::NoOutline);
    openTurningGroup();
    // Both counts are taken once the group dialog is open, so its own memory and objects are in
    // the baseline and any difference comes from the failed choice.
    const std::size_t allocations = kernos::live_allocations();
    const std::size_t objects = OM::registry::live_objects();
    // Raises in the plane store, the first of OK's three calls. By then the temporary editor and
    // the arrays passed to the store exist, while neither generation nor the option store has
    // happened.
    scribe::refuse("CAM.SpunOutlineGeom", 3, 9, 1, scribe::Refusal::Raise);
    EXPECT_THROW(choose(row(1), SpunOutlineGeom::PlanesAtAngles), Error::Exception);
    EXPECT_EQ(kernos::live_allocations(), allocations) << "the arrays of the sets are freed";
    EXPECT_EQ(undo::pending_deletions(), 0);
    EXPECT_EQ(OM::registry::live_objects(), objects) << "the temporary outline editor went back to the host";
    EXPECT_EQ(m_blank->GetOption(), SpunOutlineGeom::NoOutline);
    EXPECT_EQ(row(1)->GetOptionMenu()->ask_value(), SpunOutlineGeom::NoOutline) << "the menu shows the kept option";
}

TEST_F(SpunOutlineTest, PlaneLengthIsTheLargestRadiusAndPlanesBeyondTheAnglesAreHidden)
{
    m_part->Planes(2) = {{0.0, 30.0, 5, 0}};
    SpunOutline* dialog = openPlanes(m_part, 2);
    // The farthest corner counts, not the longest side: second axis -30 and third axis 40 give
    // sqrt(900 + 1600) = 50.
    EXPECT_DOUBLE_EQ(dialog->GetLength(), 50.0);  // the box's second axis -30 to 20, third -5 to 40
    EXPECT_EQ(dialog->GetPlaneList()->column_titles(), (std::vector<std::string>{"##09Start", "Increment", "Number"}));
    EXPECT_EQ(dialog->GetPlaneList()->row_texts(0), (std::vector<std::string>{"0.000000", "30.000000", "5"}));
    dialog->DisplayPlanes(true);
    ASSERT_EQ(dialog->GetDisplayPlaneCount(), 5);
    // The outline now has three planes: the fourth and fifth are hidden.
    m_editor->GetSets()[0]->SetNumber(3);
    dialog->DisplayPlanes(true);
    ASSERT_EQ(dialog->GetDisplayPlaneCount(), 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(dialog->GetDisplayPlane(i)->is_visible(), i < 3) << i;
    // The plane at 90 degrees stands along the third axis, L out from the axis.
    double point[3];
    // Four corners of three coordinates each; elements 3 to 5 are the second corner.
    double rectangle[12];
    dialog->DisplayPlane(1, 90.0);
    dialog->GetDisplayPlane(1)->AskDisplayData(point, rectangle);
    // At 90 degrees the length of 50 falls wholly on the third axis: 50 * cos 90 = 0 and 50 * sin
    // 90 = 50. The tolerance is there because the cosine of a converted 90 degrees is not exactly
    // zero in floating point.
    EXPECT_NEAR(rectangle[3], 100.0, 1e-9);
    EXPECT_NEAR(rectangle[4], 0.0, 1e-9);
    EXPECT_NEAR(rectangle[5], 50.0, 1e-9);
    EXPECT_NEAR(point[0], 100.0, 1e-9);

    dialog->DisplayPlanes(false);
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(dialog->GetDisplayPlane(i)->is_visible()) << i;
}

TEST_F(SpunOutlineTest, ANewRowCopiesTheSelectedSetAndANewPointSetBlocksAddUntilEdited)
{
    m_part->Planes(2) = {{15.0, 20.0, 3, 0}};
    SpunOutline* angles = openPlanes(m_part, 2);
    UICOMP_list* list = angles->GetPlaneList();
    // Selecting the row before adding is what gives the new set its values to copy: start 15,
    // increment 20 and 3 planes.
    list->set_selected_comp(list->place_component(0), false);
    ASSERT_TRUE(list->user_add());
    ASSERT_EQ(m_editor->GetSets().size(), 2u);
    const CamBuilder::SpunOutlineSet* copy = m_editor->GetSets()[1];
    EXPECT_EQ(copy->GetStartAngle(), 15.0);
    EXPECT_EQ(copy->GetIncrement(), 20.0);
    EXPECT_EQ(copy->GetNumber(), 3);
    EXPECT_TRUE(list->ask_add_button_sensitivity());
    m_planes->cancel();
    // The first session is gone before the next editor is made, which also ends the life of its
    // list; the pointer is fetched again from the new dialog below.
    m_planes.reset();

    SpunOutline* points = openPlanes(m_part, 3);
    list = points->GetPlaneList();
    ASSERT_EQ(list->ask_row_count(), 1);  // made at once, from the seed row
    EXPECT_EQ(list->row_texts(0), (std::vector<std::string>{"New", ""}));
    EXPECT_TRUE(m_editor->GetSets()[0]->IsNewBuilder());
    // A point set counts as new until something in it is edited, and Add stays off so that
    // unfinished sets cannot pile up. A copied angle set is complete at once and leaves Add on.
    EXPECT_FALSE(list->ask_add_button_sensitivity());
    auto* row = static_cast<SpunOutlineSet*>(list->ask_row(0));
    EXPECT_FALSE(row->GetStartAngle()->is_visible());
    EXPECT_TRUE(row->GetPoint()->is_visible());
    EXPECT_TRUE(row->GetPoint()->allows_facet_selection());
    EXPECT_EQ(row->GetPoint()->scope(), 3);
    std::string problem;
    list->set_selected_comp(list->place_component(0), false);
    // One edit is enough to turn the new set into an ordinary one, even though no point has been
    // chosen yet.
    ASSERT_TRUE(list->user_edit(0, "Number of Planes", "2", problem)) << problem;
    EXPECT_FALSE(m_editor->GetSets()[0]->IsNewBuilder());
    EXPECT_EQ(m_editor->GetSets()[0]->GetNumber(), 2);
    EXPECT_TRUE(list->ask_add_button_sensitivity());
    EXPECT_EQ(list->row_texts(0)[1], "2");
}

TEST_F(SpunOutlineTest, DeletingARowRemovesItsSetAndWithoutAnEditorNothingIsDeleted)
{
    m_part->Planes(2) = {{0.0, 30.0, 3, 0}, {10.0, 30.0, 2, 0}};
    SpunOutline* dialog = openPlanes(m_part, 2);
    // Deletes the set starting at 0, so the remaining one must be the set starting at 10. A count
    // alone would not show that the right one went.
    ASSERT_TRUE(dialog->GetPlaneList()->user_delete(0));
    ASSERT_EQ(m_editor->GetSets().size(), 1u);
    EXPECT_EQ(m_editor->GetSets()[0]->GetStartAngle(), 10.0);
    m_planes->cancel();
    m_planes.reset();

    // With no editor there is nothing to hold a set, so the list stays empty instead of starting
    // with a row, and deleting answers -1.
    m_planes = std::make_unique<frameset::Session>("Velkor::CamUI::SpunOutline", nullptr);
    auto* empty = static_cast<SpunOutline*>(m_planes->dialog());
    EXPECT_EQ(empty->GetPlaneList()->ask_row_count(), 0);
    EXPECT_EQ(empty->DeletePlaneRow(nullptr), -1);
}

} // namespace Velkor::CamUI
