// The split and tilt tool-path dialogs, opened by class name on a data object
// that holds the command's builder, as the host opens them.
#include <algorithm>
#include <iomanip>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "DialogFixture.hxx"
#include "HostFixture.hxx"
#include "JournalLog.hxx"
#include "artisan/Inheritable.hxx"
#include "artisan/ToolPathSplitBuilder.hxx"
#include "artisan/ToolPathTiltBuilder.hxx"
#include "frameset/Session.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/Control.hxx"
#include "machina/PlanarQueries.hxx"
#include "navis/DataObject.hxx"
#include "numera/Tolerance.hxx"
#include "pathedit/CamUI_ToolPathSplit.hxx"
#include "pathedit/CamUI_ToolPathTilt.hxx"
#include "scribe/Journal.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamUI {

namespace {

using Velkor::CamBuilder::InheritableToolDepBuilder;
using Velkor::CamBuilder::ToolPathSplitBuilder;
using Velkor::CamBuilder::ToolPathTiltBuilder;

// The variable that lets the split dialog divide by holder. Its value is read once and kept, so a
// test has to set or unset it before the first split dialog opens.
constexpr const char* SplitTiltHolderVariable = "VQII_CAM_DIVIDE_BY_HOLDER";

// Writes a number as typed text without losing any of it: 17 significant digits bring a double
// back exactly. The stream's default of six could turn 180.0 + tol into plain 180 and blur the
// limits being tested.
std::string SplitTiltNumber(double value)
{
    std::ostringstream text;
    text << std::setprecision(17) << value;
    return text.str();
}

// Fixture for both dialogs. A test first makes a builder, then opens a dialog on it, then types
// into fields and reads errors and values back. Making the next builder closes the dialog before
// it, so loops need no clean-up of their own.
class ToolPathSplitTiltTest : public HostTest {
protected:
    void TearDown() override
    {
        // The dialog and its objects go while the host is still up, before the base takes it down.
        close();
        HostTest::TearDown();
    }

    // Replaces the current builder by a new one of the given class. The type B must fit the class
    // name. The pointer is good until the next make or close, which deletes the builder.
    template <class B>
    B* make(const char* builderClass)
    {
        close();
        auto* builder = host_create<B>(builderClass);
        m_builder = builder;
        return builder;
    }

    ToolPathTiltBuilder* makeTilt() { return make<ToolPathTiltBuilder>("Velkor::CamBuilder::ToolPathTiltBuilder"); }
    ToolPathSplitBuilder* makeSplit() { return make<ToolPathSplitBuilder>("Velkor::CamBuilder::ToolPathSplitBuilder"); }

    // Needs a builder from make. The data object is stored in m_data, which holds just one, so
    // each builder is opened once before close. The returned session is owned by the fixture.
    frameset::Session& open(const char* className, const char* title)
    {
        m_data = CstdBuilderDataObjectFactory::Create(m_builder);
        m_data->SetTitle(title);
        m_session = std::make_unique<frameset::Session>(className, m_data);
        return *m_session;
    }

    frameset::Session& openTilt() { return open("Velkor::CamUI::ToolPathTilt", "Tilt"); }
    frameset::Session& openSplit() { return open("Velkor::CamUI::ToolPathSplit", "Split"); }

    void close()
    {
        // The order runs from user to used: the session works on the data object, and the data
        // object refers to the builder. Clearing both pointers at the end lets close run again
        // without harm, as happens when make follows close or TearDown comes last.
        m_session.reset();
        if (m_data)
            OM_delete_object(m_data);
        if (m_builder)
            OM_delete_object(m_builder);
        m_data = nullptr;
        m_builder = nullptr;
    }

    // Gives null when the tree offers no such field, which the tests take to mean that it is not
    // shown.
    UICOMP* reachable(const std::string& label) const { return find_reachable(m_session->tree().tree(), label); }

    // The user types `value` into the field labelled `label` and presses Enter.
    void type(const std::string& label, const std::string& value)
    {
        UICOMP* field = reachable(label);
        // A failing assertion here leaves this helper but not the calling test, which goes on to
        // its own checks.
        ASSERT_NE(field, nullptr) << label;
        std::string problem;
        // Entering the value changes the field; delivering it on the next line is what makes the
        // dialog check the value and take or refuse it.
        ASSERT_TRUE(frameset::user_sets(field, value, problem)) << label << ": " << problem;
        m_session->deliver(field);
    }

    // A missing field, or one that holds no double, gives -1.0e9. That is far from every value the
    // tests expect, so the comparison fails instead of passing by accident.
    double shown(const std::string& label) const
    {
        auto* field = dynamic_cast<UICOMP_double*>(reachable(label));
        return field ? field->ask_value() : -1.0e9;
    }

    // The texts of the errors shown since the last call.
    std::vector<std::string> errorsShown()
    {
        std::vector<std::string> texts;
        const auto calls = standin::calls("UIFW::ShowError");
        // The log keeps growing through a test, so reading starts after the errors already handed
        // out. The mark then moves to the end, and a second call with no new error in between
        // returns an empty list.
        for (std::size_t i = m_errorsSeen; i < calls.size(); ++i)
            texts.push_back(calls[i].args);
        m_errorsSeen = calls.size();
        return texts;
    }

    // Takes the top level of the tree only, in its order, so comparing the result also checks the
    // order of the groups.
    std::vector<std::string> groupTitles() const
    {
        std::vector<std::string> titles;
        for (const frameset::Node& node : m_session->tree().tree())
            titles.push_back(node.component->ask_label());
        return titles;
    }

    JAX_BUILDER* m_builder = nullptr;
    CstdBuilderDataObject* m_data = nullptr;
    std::unique_ptr<frameset::Session> m_session;
    std::size_t m_errorsSeen = 0;
};

// The error text as the log records it, with the quotation marks around a string argument: code 7
// gives "Error 7" with the quotes included.
std::string SplitTiltError(int code) { return "\"Error " + std::to_string(code) + "\""; }

// ---- tilt -----------------------------------------------------------------------

TEST_F(ToolPathSplitTiltTest, TiltPlacesItsFourGroupsOnTheCommandsBuilder)
{
    makeTilt();
    frameset::Session& session = openTilt();
    auto* tilt = dynamic_cast<ToolPathTilt*>(session.dialog());
    ASSERT_NE(tilt, nullptr);
    EXPECT_STREQ(tilt->ask_title(), "Tilt");
    EXPECT_EQ(tilt->GetBuilder(), m_builder);
    // The builder belongs to the fixture, which deletes it in close. If the dialog deleted it too,
    // it would be deleted twice.
    EXPECT_FALSE(tilt->deletes_builder());
    EXPECT_EQ(groupTitles(), (std::vector<std::string>{"Tilt before Collisions", "Maximum Tilt at Collisions",
                                                       "Maximum Tool Axis Change", "Clearance"}));
    // Nothing has set these angles on the builder, so 90 and 10 are the values it starts with.
    EXPECT_DOUBLE_EQ(shown("Degrees from +ZM"), 90.0);
    EXPECT_DOUBLE_EQ(shown("Degrees per Step"), 10.0);
    // The group titles pass through the host's translation.
    std::vector<std::string> translated;
    // The logged texts carry quotation marks, so the titles get them as well before the search.
    for (const auto& call : standin::calls("nat110"))
        translated.push_back(call.args);
    for (const char* title :
         {"Tilt before Collisions", "Maximum Tilt at Collisions", "Maximum Tool Axis Change", "Clearance"})
        EXPECT_NE(std::find(translated.begin(), translated.end(), std::string("\"") + title + "\""), translated.end())
            << title;
}

TEST_F(ToolPathSplitTiltTest, TiltAnglesAreTakenFromTheToleranceToHalfATurnBeyondIt)
{
    // The limits are taken from the library's tolerance, so the cases stay right at the edge
    // whatever its value is.
    const double tol = numera::DefaultLengthTolerance;
    // One row for each angle: the label to type into, the logged name of the setter, the error
    // expected on refusal, and the getter that shows what the builder holds.
    struct Field {
        const char* label;
        const char* setter;
        int error;
        double (ToolPathTiltBuilder::*held)();
    };
    const Field fields[] = {
        {"Degrees from +ZM", "ToolPathTiltBuilder::SetMaxTiltAngle", ToolPathTilt::MaxTiltAngleError,
         &ToolPathTiltBuilder::GetMaxTiltAngle},
        {"Degrees per Step", "ToolPathTiltBuilder::SetMaxToolAxisChange", ToolPathTilt::MaxToolAxisChangeError,
         &ToolPathTiltBuilder::GetMaxToolAxisChange},
    };
    // The accepted range is closed at both ends, from tol to 180 + tol. So tol passes and tol / 2
    // does not; 180 + tol passes and 180 + 2 * tol does not. Zero and negative angles are refused
    // as well.
    const struct {
        double value;
        bool accepted;
    } cases[] = {{0.0, false},        {tol / 2, false},         {tol, true},    {180.0, true},
                 {180.0 + tol, true}, {180.0 + 2 * tol, false}, {180.5, false}, {-30.0, false}};
    for (const Field& field : fields) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(field.label) + " " + SplitTiltNumber(c.value));
            ToolPathTiltBuilder* builder = makeTilt();
            openTilt();
            // Typing 30 first gives the refusal a value to fall back to that differs from the
            // starting values 90 and 10. Typing 180.5 must then bring back 30, not the value from
            // opening.
            type(field.label, "30");
            ASSERT_TRUE(errorsShown().empty());
            // Counted after the 30 has been taken, so the difference below belongs to the tested
            // value alone.
            const std::size_t sets = standin::count(field.setter);
            type(field.label, SplitTiltNumber(c.value));
            const double expected = c.accepted ? c.value : 30.0;
            EXPECT_DOUBLE_EQ((builder->*field.held)(), expected);
            EXPECT_DOUBLE_EQ(shown(field.label), expected);
            // A refused angle never reaches the builder: the setter is not called, neither with
            // the bad value nor to put the old one back.
            EXPECT_EQ(standin::count(field.setter), sets + (c.accepted ? 1 : 0));
            EXPECT_EQ(errorsShown(),
                      c.accepted ? std::vector<std::string>{} : std::vector<std::string>{SplitTiltError(field.error)});
        }
    }
}

// Each distance has a builder of its own, reached through the tilt builder. After a refusal both
// that builder and the field must show the last value taken, not the typed one.
TEST_F(ToolPathSplitTiltTest, ARefusedDistanceIsShownAndItsBuilderGetsTheLastTakenValueBack)
{
    const double tol = numera::DefaultLengthTolerance;
    struct Field {
        const char* label;
        InheritableToolDepBuilder* (ToolPathTiltBuilder::*builder)();
        int error;
    };
    const Field fields[] = {
        {"Fan Distance", &ToolPathTiltBuilder::GetFanDistanceBuilder, ToolPathTilt::FanDistanceError},
        {"Holder Clearance", &ToolPathTiltBuilder::GetMinHolderClearanceBuilder, ToolPathTilt::HolderClearanceError},
        {"Shank Clearance", &ToolPathTiltBuilder::GetMinShankClearanceBuilder, ToolPathTilt::ShankClearanceError},
        {"Neck Clearance", &ToolPathTiltBuilder::GetMinNeckClearanceBuilder, ToolPathTilt::NeckClearanceError},
    };
    for (const Field& field : fields) {
        SCOPED_TRACE(field.label);
        // Shank and neck clearance exist in the dialog only with this answer, so it has to be
        // given before opening.
        machina::set_planar_answer("CAM_env_shank_neck_clearance", true);
        ToolPathTiltBuilder* tilt = makeTilt();
        InheritableToolDepBuilder* distance = (tilt->*field.builder)();
        // Set before opening, so the dialog starts with 2.5 as the value a refusal brings back:
        // typing -0.5 ends at 2.5 again.
        distance->SetValue(2.5);
        openTilt();
        type(field.label, "-0.5");
        EXPECT_EQ(errorsShown(), std::vector<std::string>{SplitTiltError(field.error)});
        EXPECT_DOUBLE_EQ(distance->GetValue(), 2.5);
        EXPECT_DOUBLE_EQ(shown(field.label), 2.5);
        // Down to minus the tolerance is taken, and becomes what a refusal restores.
        type(field.label, SplitTiltNumber(-tol));
        EXPECT_TRUE(errorsShown().empty());
        EXPECT_DOUBLE_EQ(distance->GetValue(), -tol);
        // This refusal must lead back to -tol. Ending at 2.5 would mean that the dialog remembers
        // only the value from opening.
        type(field.label, "-1");
        EXPECT_EQ(errorsShown(), std::vector<std::string>{SplitTiltError(field.error)});
        EXPECT_DOUBLE_EQ(distance->GetValue(), -tol);
        EXPECT_DOUBLE_EQ(shown(field.label), -tol);
    }
}

// Without the reference no input is taken, good or bad. The first three values would otherwise be
// within their limits.
TEST_F(ToolPathSplitTiltTest, WithoutItsToolReferenceTiltRefusesEveryEventAndKeepsWhatTheBuilderHeld)
{
    ToolPathTiltBuilder* tilt = makeTilt();
    tilt->GetFanDistanceBuilder()->SetValue(4.0);
    // The reference is withheld before opening, so the dialog works without it from its first
    // event on.
    tilt->WithholdTiltReference();
    openTilt();
    type("Degrees from +ZM", "45");
    type("Degrees per Step", "5");
    type("Fan Distance", "1");
    // A clearance of -3 is out of range too, yet the expected error is the missing reference and
    // not the one for the holder clearance. The reference is thus checked before the value.
    type("Holder Clearance", "-3");
    const std::string missing = SplitTiltError(ToolPathTilt::MissingReferenceError);
    EXPECT_EQ(errorsShown(), (std::vector<std::string>{missing, missing, missing, missing}));
    EXPECT_DOUBLE_EQ(tilt->GetMaxTiltAngle(), 90.0);
    EXPECT_DOUBLE_EQ(tilt->GetMaxToolAxisChange(), 10.0);
    EXPECT_DOUBLE_EQ(tilt->GetFanDistanceBuilder()->GetValue(), 4.0);
    // Nothing set this clearance, so 0 is the value the builder started with and -3 has left no
    // trace.
    EXPECT_DOUBLE_EQ(tilt->GetMinHolderClearanceBuilder()->GetValue(), 0.0);
    EXPECT_DOUBLE_EQ(shown("Degrees from +ZM"), 90.0);
    EXPECT_DOUBLE_EQ(shown("Fan Distance"), 4.0);
    // The counts show that the angles were never written at all, not written and then put back.
    EXPECT_EQ(standin::count("ToolPathTiltBuilder::SetMaxTiltAngle"), 0u);
    EXPECT_EQ(standin::count("ToolPathTiltBuilder::SetMaxToolAxisChange"), 0u);
}

// The holder clearance is there in both rounds; shank and neck clearance come and go together with
// the host's answer.
TEST_F(ToolPathSplitTiltTest, TheClearanceGroupHoldsShankAndNeckOnlyWhereTheHostUsesThem)
{
    for (bool used : {false, true}) {
        SCOPED_TRACE(used);
        // The answer is given before the dialog is built. Making the next tilt builder closes the
        // dialog of the round before.
        machina::set_planar_answer("CAM_env_shank_neck_clearance", used);
        makeTilt();
        openTilt();
        EXPECT_NE(reachable("Holder Clearance"), nullptr);
        EXPECT_EQ(reachable("Shank Clearance") != nullptr, used);
        EXPECT_EQ(reachable("Neck Clearance") != nullptr, used);
    }
}

// ---- split ----------------------------------------------------------------------

TEST_F(ToolPathSplitTiltTest, WithoutDividingByHolderSplitOffersTransferAloneAndTheBuilderSplitsAtTransfers)
{
    // Unset before the dialog opens, since the first reading of the variable is the one that
    // counts.
    kernos::unset_env(SplitTiltHolderVariable);
    ToolPathSplitBuilder* split = makeSplit();
    // The builder starts with splitting at collisions, a choice this dialog does not offer. The
    // assertion makes sure that finding transfers after opening is a real change made by the
    // dialog.
    ASSERT_EQ(split->GetSplitType(), ToolPathSplitBuilder::SplitAtCollisions);
    frameset::Session& session = openSplit();
    EXPECT_STREQ(session.dialog()->ask_title(), "Split");
    EXPECT_EQ(groupTitles(), std::vector<std::string>{"Divide by Holder"});
    auto* divideAt = dynamic_cast<UICOMP_enum*>(reachable("Divide at"));
    ASSERT_NE(divideAt, nullptr);
    EXPECT_EQ(divideAt->ask_choices(), std::vector<std::string>{"Transfer"});
    // The value is the place in the offered list, not the builder's split type. Here 0 means
    // "Transfer" because it is the only entry; with both entries 0 is "Collision" and "Transfer"
    // is 1.
    EXPECT_EQ(divideAt->ask_value(), 0);
    EXPECT_EQ(split->GetSplitType(), ToolPathSplitBuilder::SplitAtTransfers);
    EXPECT_EQ(reachable("Transfer using"), nullptr);
    EXPECT_EQ(reachable("Transfer at"), nullptr);
    EXPECT_EQ(reachable("Height"), nullptr);
    // Choosing the only entry again, then OK: the command splits at transfers.
    std::string problem;
    // Choosing the entry again must not be mistaken for collisions, which is what 0 stands for in
    // the longer list.
    ASSERT_TRUE(frameset::user_sets(divideAt, "0", problem)) << problem;
    session.deliver(divideAt);
    EXPECT_TRUE(session.ok());
    EXPECT_EQ(split->GetSplitType(), ToolPathSplitBuilder::SplitAtTransfers);
    EXPECT_EQ(split->commits(), 1);
}

// Goes from collisions to transfers and back within one open dialog. Each change must reach the
// builder and show or hide the transfer settings, which apply to collisions alone.
TEST_F(ToolPathSplitTiltTest, DividingByHolderOffersCollisionsWithTheTransferSettingsShownForThem)
{
    // Has to come before openSplit, because the list of choices is built from it on opening.
    kernos::set_env(SplitTiltHolderVariable, "");
    ToolPathSplitBuilder* split = makeSplit();
    frameset::Session& session = openSplit();
    auto* divideAt = dynamic_cast<UICOMP_enum*>(reachable("Divide at"));
    ASSERT_NE(divideAt, nullptr);
    EXPECT_EQ(divideAt->ask_choices(), (std::vector<std::string>{"Collision", "Transfer"}));
    EXPECT_EQ(divideAt->ask_value(), 0);
    EXPECT_NE(reachable("Transfer using"), nullptr);
    EXPECT_NE(reachable("Transfer at"), nullptr);
    EXPECT_NE(reachable("Height"), nullptr);

    std::string problem;
    ASSERT_TRUE(frameset::user_sets(divideAt, "Transfer", problem)) << problem;
    session.deliver(divideAt);
    EXPECT_EQ(split->GetSplitType(), ToolPathSplitBuilder::SplitAtTransfers);
    EXPECT_EQ(reachable("Transfer using"), nullptr);
    EXPECT_EQ(reachable("Height"), nullptr);
    ASSERT_TRUE(frameset::user_sets(divideAt, "Collision", problem)) << problem;
    session.deliver(divideAt);
    EXPECT_EQ(split->GetSplitType(), ToolPathSplitBuilder::SplitAtCollisions);
    EXPECT_NE(reachable("Transfer using"), nullptr);

    // Looked up after the return to collisions: while the split is at transfers this field cannot
    // be reached and the lookup would give null.
    auto* transferAt = reachable("Transfer at");
    ASSERT_TRUE(frameset::user_sets(transferAt, "Lowest Safe Z", problem)) << problem;
    session.deliver(transferAt);
    auto* using_ = reachable("Transfer using");
    ASSERT_TRUE(frameset::user_sets(using_, "Lift and Plunge", problem)) << problem;
    session.deliver(using_);
    // The entries were chosen by their texts, and the builder must receive the matching numbers: 2
    // for "Lowest Safe Z" and 2 for "Lift and Plunge".
    EXPECT_EQ(split->GetTransferType(), 2);
    EXPECT_EQ(split->GetTransferUsingMethod(), 2);
}

// The first call finds the variable unset and keeps that answer. Setting it afterwards changes
// nothing, and the single translation call shows that the second query did not look again.
TEST_F(ToolPathSplitTiltTest, TheHolderVariableIsReadOnceForTheLibrarysLife)
{
    kernos::unset_env(SplitTiltHolderVariable);
    EXPECT_FALSE(ToolPathDivideByHolder());
    kernos::set_env(SplitTiltHolderVariable, "1");
    EXPECT_FALSE(ToolPathDivideByHolder());
    EXPECT_EQ(standin::count("ENV_translate_variable"), 1u);
}

TEST_F(ToolPathSplitTiltTest, ASplitAtTransfersOpensWithTheTransferSettingsHidden)
{
    kernos::set_env(SplitTiltHolderVariable, "1");
    ToolPathSplitBuilder* split = makeSplit();
    // Set before opening, so the settings must be hidden by the opening itself, with no change of
    // the list delivered.
    split->SetSplitType(ToolPathSplitBuilder::SplitAtTransfers);
    openSplit();
    auto* divideAt = dynamic_cast<UICOMP_enum*>(reachable("Divide at"));
    ASSERT_NE(divideAt, nullptr);
    // With both entries offered, "Transfer" is the second one and has the value 1.
    EXPECT_EQ(divideAt->ask_value(), 1);
    EXPECT_EQ(reachable("Transfer using"), nullptr);
    EXPECT_EQ(reachable("Transfer at"), nullptr);
}

// ---- Apply ----------------------------------------------------------------------

TEST_F(ToolPathSplitTiltTest, ApplyCommitsWithValidationOnAndARefusedCommitKeepsTheDialogOpen)
{
    // Split comes first because the check of the journal expects no commit line at all for it. A
    // tilt commit made earlier would have put one there.
    const struct {
        const char* dialog;
        bool tilt;
    } dialogs[] = {{"Velkor::CamUI::ToolPathSplit", false}, {"Velkor::CamUI::ToolPathTilt", true}};
    for (const auto& d : dialogs) {
        SCOPED_TRACE(d.dialog);
        // Both builders are cast to their common base, since the two branches of a conditional
        // expression need one type and the checks below serve both dialogs.
        auto* builder = d.tilt ? static_cast<CamBuilder::CamBuilder*>(makeTilt())
                               : static_cast<CamBuilder::CamBuilder*>(makeSplit());
        // Switched on first, so finding it off after Apply proves that the dialog did it.
        builder->SetSkipValidationOnCommit(true);
        frameset::Session& session = open(d.dialog, "Command");
        // Both logs run on from one dialog to the next, so each round measures from its own
        // starting counts.
        const std::size_t ownCommits = standin::count("CamBuilder::Commit");
        const std::size_t boxes = standin::count("mtErrorDialog");
        // Apply answers 0 on success and leaves the dialog open, which lets the refusal below be
        // tried in the same session.
        EXPECT_EQ(session.apply(), 0);
        EXPECT_FALSE(builder->GetSkipValidationOnCommit());
        EXPECT_EQ(builder->validations(), 1);
        EXPECT_EQ(builder->commits(), 1);
        // Tilt commits through the journal, split by the builder's own commit.
        EXPECT_EQ(journal_log::journal("Builder 1"),
                  d.tilt ? std::vector<std::string>{"Builder 1 (" + journal_log::tag(builder) + ")"}
                         : std::vector<std::string>{});
        EXPECT_EQ(standin::count("CamBuilder::Commit"), ownCommits + (d.tilt ? 0 : 1));

        // A builder that does not validate: shown, answered, the dialog stays open.
        builder->ScriptValidationError(1990001, "Not valid.");
        // Apply answers with the code of the failed validation, while OK gives only false. Each of
        // the two attempts shows one error box, hence boxes + 2, and the commit count stays at the
        // 1 from the good Apply.
        EXPECT_EQ(session.apply(), 1990001);
        EXPECT_FALSE(session.ok());
        EXPECT_TRUE(session.is_open());
        EXPECT_EQ(builder->commits(), 1);
        EXPECT_EQ(standin::count("mtErrorDialog"), boxes + 2);
        builder->ScriptValidationError(0, "");
        close();
    }
}

// Here the validation is not at fault: the journal refuses the commit itself. Its code must come
// back from Apply, and the builder must count no commit.
TEST_F(ToolPathSplitTiltTest, ARefusedJournalledCommitIsReportedAndAnswered)
{
    ToolPathTiltBuilder* tilt = makeTilt();
    frameset::Session& session = openTilt();
    // Operation 1 of "Builder" is the commit that tilt sends through the journal. The refusal
    // holds for the Apply and the OK below, so two errors are reported.
    scribe::refuse("Builder", 1, 4102);
    EXPECT_EQ(session.apply(), 4102);
    EXPECT_FALSE(session.ok());
    EXPECT_TRUE(session.is_open());
    EXPECT_EQ(tilt->commits(), 0);
    EXPECT_EQ(standin::count("UIFW::error"), 2u);
}

// The plain base builder is neither a split nor a tilt builder. The dialogs still build their
// groups, four for tilt and one for split, but OK has nothing it could commit.
TEST_F(ToolPathSplitTiltTest, OnAnotherBuilderBothDialogsShowButRefuseOkAndCommitNothing)
{
    for (const char* dialog : {"Velkor::CamUI::ToolPathSplit", "Velkor::CamUI::ToolPathTilt"}) {
        SCOPED_TRACE(dialog);
        auto* other = make<CamBuilder::CamBuilder>("Velkor::CamBuilder::CamBuilder");
        frameset::Session& session = open(dialog, "Command");
        EXPECT_EQ(session.tree().tree().size(), std::string(dialog).ends_with("Tilt") ? 4u : 1u);
        EXPECT_FALSE(session.ok());
        EXPECT_TRUE(session.is_open());
        EXPECT_EQ(other->commits(), 0);
    }
}

} // namespace

} // namespace Velkor::CamUI
