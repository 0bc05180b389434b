/*
 * Calls the host's journalled "Builder" interface and checks what each operation does to a live
 * builder: 1 validates and then commits, 2 deletes it. Every such call goes through builder_call,
 * which passes the object's tag instead of its pointer. An outcome comes back as 0, as a nonzero
 * code when the object is no builder, or as an exception when validation fails. Handlers and the
 * pause depth are kept by the host outside the test's objects, and standin::reset puts both back.
 */
#include <string>
#include <vector>

#include "HostFixture.hxx"

#include "artisan/Builder.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/Error.hxx"
#include "scribe/Journal.hxx"

namespace Velkor {

namespace {

// The returned number is that of whichever handler serves the operation, the host's own or one set
// by a test. An exception raised inside passes through to the caller.
int builder_call(int operation, OM::Object* object)
{
    return JAM::ClassInitializer::GetJournalledInterface("Builder")->Call(operation, {OM_ask_object_tag(object)});
}

} // namespace

class JournalTest : public HostTest {};

// The flag is the caller's to switch on again: a commit leaves it as it is.
TEST_F(JournalTest, CommitValidatesUnlessTheSkipFlagIsSetAndLeavesItSet)
{
    // The flag's accessors are called on the concrete classes, not on the common base, so each row
    // brings its own casts. The lambdas capture nothing, which is what lets them convert to plain
    // function pointers.
    struct Case {
        const char* className;
        void (*skip)(JAX_BASE_BUILDER*);
        bool (*pending)(JAX_BASE_BUILDER*);
    };
    const Case cases[] = {
        {"Velkor::CamBuilder::CamBuilder",
         [](JAX_BASE_BUILDER* b) { static_cast<CamBuilder::CamBuilder*>(b)->SetSkipValidationOnCommit(true); },
         [](JAX_BASE_BUILDER* b) { return static_cast<CamBuilder::CamBuilder*>(b)->GetSkipValidationOnCommit(); }},
        {"Velkor::CamBuilder::ParamBuilder",
         [](JAX_BASE_BUILDER* b) { static_cast<CamBuilder::CamBuilder*>(b)->SetSkipValidationOnCommit(true); },
         [](JAX_BASE_BUILDER* b) { return static_cast<CamBuilder::CamBuilder*>(b)->GetSkipValidationOnCommit(); }},
        {"Velkor::CamBuilder::CamBaseBuilder",
         [](JAX_BASE_BUILDER* b) { static_cast<CamBuilder::CamBaseBuilder*>(b)->SetSkipValidationOnCommit(true); },
         [](JAX_BASE_BUILDER* b) {
             return static_cast<CamBuilder::CamBaseBuilder*>(b)->GetSkipValidationOnCommit();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.className);
        auto* builder = host_create<JAX_BASE_BUILDER>(c.className);
        // A fatal assertion, because the lines below dereference the builder; it ends the whole
        // test, not just this round of the loop.
        ASSERT_NE(builder, nullptr);

        EXPECT_EQ(builder_call(1, builder), 0);
        EXPECT_EQ(builder->commits(), 1);
        EXPECT_EQ(builder->validations(), 1);

        // From here the two counts part: commits go on to 2 and 3 while validations stay at 1.
        c.skip(builder);
        EXPECT_EQ(builder_call(1, builder), 0);
        EXPECT_EQ(builder->commits(), 2);
        EXPECT_EQ(builder->validations(), 1);
        EXPECT_TRUE(c.pending(builder));

        // The third call is the real check: if a commit cleared the flag, this one would validate
        // again and the count would reach 2.
        EXPECT_EQ(builder_call(1, builder), 0);
        EXPECT_EQ(builder->commits(), 3);
        EXPECT_EQ(builder->validations(), 1) << "still skipped";
        OM_delete_object(builder);
    }
}

TEST_F(JournalTest, ValidationErrorPropagatesWithItsCodeAndText)
{
    auto* builder = host_create<CamBuilder::CamBuilder>("Velkor::CamBuilder::CamBuilder");
    builder->ScriptValidationError(1990003, "Depth per cut must be positive.");
    try {
        builder_call(1, builder);
        // Reached only when the call returns normally; without it a commit that raises nothing
        // would let the test slip past the catch block unnoticed.
        ADD_FAILURE() << "commit passed validation";
    } catch (const Error::Exception& error) {
        EXPECT_EQ(error.askCode(), 1990003);
        // The base is the code rounded down to its block: 1990003 belongs to 1990000.
        EXPECT_EQ(ERROR_ask_base(error.askCode()), 1990000);
        EXPECT_STREQ(ERROR_ask_fail_message(error.askCode()), "Depth per cut must be positive.");
    }
    // Validation runs before the commit, so a failure leaves the count at 0, yet the call itself
    // is still recorded once.
    EXPECT_EQ(builder->commits(), 0);
    EXPECT_EQ(standin::count("JAM:Builder 1"), 1u);
    OM_delete_object(builder);
}

TEST_F(JournalTest, OperationTwoDeletesTheBuilder)
{
    auto* builder = host_create<CamBuilder::ParamBuilder>("Velkor::CamBuilder::ParamBuilder");
    // The operation has already deleted the builder, so the test must not delete it again; the
    // pointer is used below only to ask whether it is live.
    EXPECT_EQ(builder_call(2, builder), 0);
    EXPECT_FALSE(OM::registry::is_live(builder));
}

TEST_F(JournalTest, BuilderOperationsRefuseWhatIsNoBuilder)
{
    UICOMP_label* label = UICOMP_labelFactory::Create("not a builder", nullptr);
    for (int operation : {1, 2}) {
        SCOPED_TRACE(operation);
        // A refusal is a nonzero return, not an exception, and even the deleting operation leaves
        // the label alive.
        EXPECT_NE(builder_call(operation, label), 0);
        EXPECT_TRUE(OM::registry::is_live(label));
    }
    OM_delete_object(label);
}

TEST_F(JournalTest, TestHandlerOverridesTheHostsUntilReset)
{
    auto* builder = host_create<CamBuilder::CamBuilder>("Velkor::CamBuilder::CamBuilder");
    std::vector<std::string> seen;
    // The handler holds a reference to seen, so seen has to outlive its registration. It receives
    // the builder's tag as the first argument, which reads as decimal text.
    scribe::set_handler("Builder", 1, [&seen](std::vector<JAM::Argument>& arguments) {
        seen.push_back(scribe::argument_text(arguments.at(0)));
        return 7;
    });
    EXPECT_EQ(builder_call(1, builder), 7);
    // The test's handler replaces the host's instead of running before it, so nothing was
    // committed.
    EXPECT_EQ(builder->commits(), 0);
    EXPECT_EQ(seen, std::vector<std::string>{std::to_string(OM_ask_object_tag(builder))});

    // Reset removes the handler but leaves the builder alive: the next call commits it, and seen
    // keeps its single entry.
    standin::reset();
    EXPECT_EQ(builder_call(1, builder), 0);
    EXPECT_EQ(builder->commits(), 1);
    EXPECT_EQ(seen.size(), 1u);
    OM_delete_object(builder);
}

TEST_F(JournalTest, PauserCountsPausesAndNeverGoesBelowZero)
{
    JAM::JournalPauser pauser;
    pauser.AddPause();
    pauser.AddPause();
    EXPECT_EQ(scribe::pause_depth(), 2);
    pauser.RemovePause();
    EXPECT_EQ(scribe::pause_depth(), 1);
    pauser.RemovePause();
    // One removal more than there were pauses; the depth stays at 0.
    pauser.RemovePause();
    EXPECT_EQ(scribe::pause_depth(), 0);
    // The surplus removal is not remembered as a debt, so a single pause counts at once and gives
    // 1, not 0.
    pauser.AddPause();
    EXPECT_EQ(scribe::pause_depth(), 1);
    standin::reset();
    EXPECT_EQ(scribe::pause_depth(), 0);
}

} // namespace Velkor
