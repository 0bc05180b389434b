// A commit that skips the builder's validation: the flag is back as it was
// when the commit ends, also when the host raises on the way.
#include <string>

#include "HostFixture.hxx"
#include "kernos/Registry.hxx"

#include "artisan/Builder.hxx"
#include "framework/CamUI_ValidationSkipped.hxx"
#include "kernos/Error.hxx"

namespace Velkor::CamUI {

class ValidationSkippedTest : public HostTest {
protected:
    // hasFlag tells whether the class offers the skip flag; the last row below has none.
    struct Kind {
        const char* className;
        bool hasFlag;
    };
    static constexpr Kind Kinds[] = {{"Velkor::CamBuilder::CamBuilder", true},
                                     {"Velkor::CamBuilder::ParamBuilder", true},
                                     {"Velkor::CamBuilder::CamBaseBuilder", true},
                                     {"Velkor::JAX_BUILDER", false}};

    // The flag is reached through two classes, and the static type of the pointer tells nothing
    // about the real one, so the registry decides before each cast. A builder of neither class is
    // left as it is.
    static void setFlag(JAX_BASE_BUILDER* builder, bool skip)
    {
        if (Velkor::OM::registry::is_a(builder, "Velkor::CamBuilder::CamBaseBuilder"))
            static_cast<CamBuilder::CamBaseBuilder*>(builder)->SetSkipValidationOnCommit(skip);
        else if (Velkor::OM::registry::is_a(builder, "Velkor::CamBuilder::CamBuilder"))
            static_cast<CamBuilder::CamBuilder*>(builder)->SetSkipValidationOnCommit(skip);
    }
};

TEST_F(ValidationSkippedTest, ACommitWithoutValidationLeavesTheFlagAsItFoundIt)
{
    for (const Kind& kind : Kinds)
        for (bool before : {false, true}) {
            SCOPED_TRACE(std::string(kind.className) + (before ? ", skipped before" : ""));
            auto* builder = host_create<JAX_BASE_BUILDER>(kind.className);
            setFlag(builder, before);
            // Makes validation fail, so a commit that answers 0 must have skipped it.
            builder->ScriptValidationError(1990001, "Not valid.");
            if (kind.hasFlag) {
                EXPECT_EQ(CommitWithoutValidation(builder), 0);
                EXPECT_EQ(builder->commits(), 1);
                EXPECT_EQ(builder->validations(), 0);
            } else {
                EXPECT_THROW(static_cast<void>(CommitWithoutValidation(builder)), Error::Exception) << "nothing to skip";
            }
            // Expects the value from before the commit; for a builder without the flag the answer
            // is false in both rounds.
            EXPECT_EQ(SkipsValidationOnCommit(builder), kind.hasFlag && before);
            OM_delete_object(builder);
        }
}

TEST_F(ValidationSkippedTest, TheGuardPutsTheFlagBackOnceAlsoWhenTheHostRaises)
{
    auto* builder = host_create<CamBuilder::CamBuilder>("Velkor::CamBuilder::CamBuilder");
    try {
        ValidationSkipped skipped(builder);
        EXPECT_TRUE(builder->GetSkipValidationOnCommit());
        // Leaving the try block destroys the guard before the handler runs, so the flag is already
        // back when it is checked.
        throw Error::Exception(3520001, "host error");
    } catch (const Error::Exception&) {
    }
    EXPECT_FALSE(builder->GetSkipValidationOnCommit());

    {
        ValidationSkipped skipped(builder);
        skipped.Restore();
        EXPECT_FALSE(builder->GetSkipValidationOnCommit());
        // The guard remembered false. If its destructor restored again after Restore, this true
        // would be overwritten.
        builder->SetSkipValidationOnCommit(true); // someone else's, later
    }
    EXPECT_TRUE(builder->GetSkipValidationOnCommit()) << "restored once, not again at the end";
    OM_delete_object(builder);

    // Without a builder, construction, Restore and the destructor must all get by with null.
    ValidationSkipped none(nullptr);
    none.Restore();
}

} // namespace Velkor::CamUI
