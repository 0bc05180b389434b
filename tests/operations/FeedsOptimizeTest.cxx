/*
 * Tests the dialog that sets the feed rate optimisation of one operation. Each test opens it in a
 * session on a new parameter object, types into its widgets as a user would, and delivers the
 * event so that the dialog writes to its optimisation data. The checks then compare the widget
 * with the data, which must agree whether the host takes the setting, refuses it or raises. Limits
 * come in two ranges, percentage and constant, and the range type decides which pair is shown and
 * checked.
 */
#include <memory>
#include <string>
#include <vector>

#include "HostFixture.hxx"
#include "JournalLog.hxx"
#include "artisan/FeedsBuilder.hxx"
#include "frameset/Session.hxx"
#include "frameset/Widgets.hxx"
#include "machina/Operation.hxx"
#include "operations/CamUI_FeedsOptimize.hxx"
#include "scribe/Journal.hxx"
#include "vellum/Part.hxx"

namespace Velkor::CamUI {

namespace {

// Holds one parameter object and the session opened on it. The session works on that object, so
// wherever both are released the session goes first.
class FeedsOptimizeTest : public HostTest {
protected:
    void TearDown() override
    {
        m_session.reset();
        OM_delete_object(m_param);
        HostTest::TearDown();
    }

    // Can be called repeatedly within a test: each call closes the last session, deletes its
    // object and starts on a new one, so no setting carries over. Pointers from an earlier call
    // are then no longer valid. The class name decides whether the dialog gets an operation or
    // some other parameter object.
    FeedsOptimize* open(const char* paramClass = "Velkor::PMOP")
    {
        m_session.reset();
        if (m_param)
            OM_delete_object(m_param);
        m_param = host_create<Velkor::PARAM>(paramClass);
        m_param->SetName("CAVITY_MILL_1");
        m_session = std::make_unique<frameset::Session>("Velkor::CamUI::FeedsOptimize", m_param);
        return static_cast<FeedsOptimize*>(m_session->dialog());
    }

    // Searches the direct members of the settings group by label. The result is nullptr when there
    // is no dialog, when no label matches, or when the member found is not a double widget.
    Velkor::UICOMP_double* field(const std::string& label) const
    {
        for (Velkor::UICOMP* member : m_session->dialog() ? dialog()->GetSettings()->ask_members()
                                                          : std::vector<Velkor::UICOMP*>{})
            if (label == member->ask_label())
                return dynamic_cast<Velkor::UICOMP_double*>(member);
        return nullptr;
    }

    FeedsOptimize* dialog() const { return static_cast<FeedsOptimize*>(m_session->dialog()); }

    void set(Velkor::UICOMP* target, const std::string& text)
    {
        ASSERT_NE(target, nullptr);
        std::string problem;
        ASSERT_TRUE(frameset::user_sets(target, text, problem)) << problem;
        m_session->deliver(target);
    }

    // The range choice is taken by its position, third in the settings group, so adding a member
    // before it would break this helper.
    Velkor::UICOMP_enum* range() const
    {
        return dynamic_cast<Velkor::UICOMP_enum*>(dialog()->GetSettings()->ask_members()[2]);
    }

    Velkor::PARAM* m_param = nullptr;
    std::unique_ptr<frameset::Session> m_session;
};

TEST_F(FeedsOptimizeTest, OpensOnTheOperationsOptimisationBuilder)
{
    FeedsOptimize* optimize = open();
    ASSERT_NE(optimize->GetOptimizationData(), nullptr);
    EXPECT_EQ(optimize->GetOptimizationData()->GetOprObject(), m_param);
    EXPECT_STREQ(optimize->ask_title(), "Feed Rate Optimize");
    EXPECT_EQ(optimize->ask_num_dialog_items(), 1);
    EXPECT_EQ(optimize->GetSettings()->ask_members().size(), 8u);
    EXPECT_EQ(field("Lower Limit %")->ask_value(), 50.0);
    EXPECT_TRUE(field("Lower Limit %")->is_visible());
    // The data opens in the percentage range, so the constant limits exist but stay hidden.
    EXPECT_FALSE(field("Lower Limit (mmpm)")->is_visible());
    EXPECT_EQ(range()->ask_choices(), (std::vector<std::string>{"% Feed Rate", "##21Constant"}));
    EXPECT_EQ(optimize->GetOptimizationData()->GetPrevUpperLimitValue(), 150.0);
}

TEST_F(FeedsOptimizeTest, WithoutAnOperationOrABuilderItHasNoWidgets)
{
    // A method is not an operation, so the dialog does not even ask the setup for an optimisation
    // builder, as the empty journal shows. For the operation below the request is made once and
    // refused, and the dialog ends up just as empty.
    FeedsOptimize* group = open("Velkor::NCMTHD");
    EXPECT_EQ(group->GetSettings(), nullptr);
    EXPECT_EQ(group->ask_num_dialog_items(), 0);
    EXPECT_TRUE(journal_log::journal("CAM.CAMSetup 43").empty());
    standin::script_answer("feeds optimization builder", 1);
    FeedsOptimize* refused = open();
    EXPECT_EQ(journal_log::journal("CAM.CAMSetup 43").size(), 1u);
    EXPECT_EQ(refused->GetSettings(), nullptr);
    EXPECT_EQ(refused->GetOptimizationData(), nullptr);
}

TEST_F(FeedsOptimizeTest, UnitsGiveTheLimitTitlesAndTheIntervalsMinimum)
{
    struct Case {
        int units;
        const char* lower;
        double interval;
    };
    for (const Case& test : {Case{vellum::Metric, "Lower Limit (mmpm)", 0.1}, Case{vellum::Inch, "Lower Limit (ipm)", 0.004}}) {
        SCOPED_TRACE(test.lower);
        vellum::set_work_part_units(test.units);
        open();
        ASSERT_NE(field(test.lower), nullptr);
        std::string problem;
        // The smallest interval is itself allowed, 0.1 in metric and 0.004 in inch parts, whereas
        // a stepover of 0 is not. The six decimals of std::to_string are enough to write 0.004
        // exactly.
        EXPECT_TRUE(frameset::user_sets(field("Length Interval"), std::to_string(test.interval), problem)) << problem;
        EXPECT_FALSE(frameset::user_sets(field("Nominal Stepover"), "0", problem));
    }
}

TEST_F(FeedsOptimizeTest, LimitsAreCheckedPairByPairAndReturnToTheirOwnRangesLast)
{
    FeedsOptimize* optimize = open();
    Velkor::CamBuilder::FeedsOptimizationData* data = optimize->GetOptimizationData();
    set(field("Lower Limit %"), "150");
    EXPECT_EQ(field("Lower Limit %")->ask_value(), 50.0) << "equal to the upper limit is refused";
    EXPECT_EQ(standin::count("UIFW::error"), 1u);
    set(field("Lower Limit %"), "60");
    EXPECT_EQ(data->GetPercentLowerLimit(), 60.0);
    // An accepted limit also becomes the previous one, which a later refusal in the same range
    // falls back on.
    EXPECT_EQ(data->GetPrevLowerLimitValue(), 60.0);
    set(range(), "1");
    EXPECT_EQ(data->GetRangeType(), 1);
    EXPECT_FALSE(field("Lower Limit %")->is_visible());
    set(field("Upper Limit (mmpm)"), "90");
    // The refused 90 gives way to 2000, the constant range's own upper limit, and not to the 150
    // of the percentage range.
    EXPECT_EQ(field("Upper Limit (mmpm)")->ask_value(), 2000.0);
    set(field("Lower Limit (mmpm)"), "200");
    EXPECT_EQ(data->GetConstantLowerLimit(), 200.0);
    set(range(), "0");
    // Switching back brings out the 60 accepted earlier; the 200 entered meanwhile belongs to the
    // constant pair.
    EXPECT_EQ(field("Lower Limit %")->ask_value(), 60.0);
    set(field("Nominal Stepover"), "2.5");
    EXPECT_EQ(data->GetNominalStepover(), 2.5);
}

// A setting the host refuses or raises on is not left in its field: the
// field shows what the data holds, a refusal told once, a raise left to the host.
TEST_F(FeedsOptimizeTest, ARefusedOrRaisedSettingShowsWhatTheDataHolds)
{
    using Data = Velkor::CamBuilder::FeedsOptimizationData;
    // Each row pairs a field with the operation its write uses and the getter that reads it back,
    // so one loop can cover them. The typed values are valid, for instance 60 below the upper
    // limit of 150, so that the write reaches the host and fails there.
    const struct {
        const char* label;
        int operation;
        const char* typed;
        double (Data::*held)() const;
    } settings[] = {{"Nominal Stepover", 2, "2.5", &Data::GetNominalStepover},
                    {"Nominal Depth per Cut", 4, "1.5", &Data::GetNominalDepthPerCut},
                    {"Lower Limit %", 8, "60", &Data::GetPercentLowerLimit},
                    {"Upper Limit %", 10, "140", &Data::GetPercentUpperLimit},
                    {"Length Interval", 16, "3", &Data::GetLengthInterval}};
    for (const auto& setting : settings) {
        for (const scribe::Refusal how : {scribe::Refusal::Answer, scribe::Refusal::Raise}) {
            SCOPED_TRACE(std::string(setting.label) + (how == scribe::Refusal::Raise ? " raised" : " refused"));
            Data* data = open()->GetOptimizationData();
            const double before = (data->*setting.held)();
            // Clears the log that earlier rounds filled, so the error count below can be compared
            // with exactly 0 or 1. It comes before the refusal is set up for this round.
            standin::reset();
            scribe::refuse("CAM.FeedsOptimizationData", setting.operation, 77, 1, how);
            std::string problem;
            ASSERT_TRUE(frameset::user_sets(field(setting.label), setting.typed, problem)) << problem;
            // A raise must pass through the dialog to the caller, and the field must still have
            // been put back on the way out.
            if (how == scribe::Refusal::Raise)
                EXPECT_ANY_THROW(m_session->deliver(field(setting.label)));
            else
                m_session->deliver(field(setting.label));
            EXPECT_EQ(standin::count("UIFW::error"), how == scribe::Refusal::Raise ? 0u : 1u);
            EXPECT_EQ((data->*setting.held)(), before);
            EXPECT_EQ(field(setting.label)->ask_value(), before);
            EXPECT_EQ(data->GetPrevLowerLimitValue(), 50.0) << "a limit not taken is not the previous one";
        }
    }
    // The range is tested apart from the table because its value is an integer and because it also
    // decides visibility: after a failed change to 1, the percentage fields must still be the ones
    // shown.
    for (const scribe::Refusal how : {scribe::Refusal::Answer, scribe::Refusal::Raise}) {
        SCOPED_TRACE(how == scribe::Refusal::Raise ? "range raised" : "range refused");
        Data* data = open()->GetOptimizationData();
        scribe::refuse("CAM.FeedsOptimizationData", 6, 77, 1, how);
        std::string problem;
        ASSERT_TRUE(frameset::user_sets(range(), "1", problem)) << problem;
        if (how == scribe::Refusal::Raise)
            EXPECT_ANY_THROW(m_session->deliver(range()));
        else
            m_session->deliver(range());
        EXPECT_EQ(data->GetRangeType(), 0);
        EXPECT_EQ(range()->ask_value(), 0);
        EXPECT_TRUE(field("Lower Limit %")->is_visible());
    }
}

} // namespace

} // namespace Velkor::CamUI
