// What the stand-in lists and allocates when a number asks for more than it
// makes: a count where a count is all that is asked, a host error where it
// would have to list, never a null block.
#include <cstddef>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "HostFixture.hxx"

#include "artisan/CutLevel.hxx"
#include "artisan/SpunOutlineBuilders.hxx"
#include "kernos/Control.hxx"
#include "kernos/Error.hxx"
#include "kernos/Limits.hxx"
#include "kernos/Memory.hxx"

namespace {

namespace CB = Velkor::CamBuilder;

class HostListingTest : public HostTest {
protected:
    void TearDown() override
    {
        for (Velkor::OM::Object* object : m_made)
            OM_delete_object(object);
        HostTest::TearDown();
    }

    // A cut-level builder with a top at ZC 50 and a range at each (depth, depth per cut).
    CB::CutLevel* levels(const std::vector<std::pair<double, double>>& ranges)
    {
        auto* builder = host_create<CB::CutLevel>("Velkor::CamBuilder::CutLevel");
        m_made.push_back(builder);
        builder->SetPartTopZc(50.0);
        for (const auto& [depth, perCut] : ranges)
            builder->AddRange(depth, perCut);
        builder->SetRangeTypeDirectly(CB::CutLevel::UserDefined);
        return builder;
    }

    std::vector<Velkor::OM::Object*> m_made;
};

int raised_code(const std::function<void()>& call)
{
    try {
        call();
    } catch (const Velkor::Error::Exception& error) {
        return error.askCode();
    }
    return 0;
}

constexpr int Most = CB::CutLevel::MostCutLevels;

// A range list asks each row for its numbers: they are counted, however many
// levels; the levels themselves are listed only within the bound.
TEST_F(HostListingTest, CutLevelsAreCountedAlwaysAndListedWithinTheBound)
{
    struct Case {
        const char* what;
        std::vector<std::pair<double, double>> ranges;
        bool listed;
        bool counted;
        int count, last; // of the last range
    };
    const Case cases[] = {
        {"as many as the bound", {{5.0, 1.0}, {Most, 1.0}}, true, true, Most - 5, Most},
        {"one more", {{5.0, 1.0}, {Most + 1.0, 1.0}}, false, true, Most - 4, Most + 1},
        {"more than an int numbers", {{5.0, 1.0}, {2147483648.0, 1.0}}, false, false, 0, 0},
        {"a depth beyond any count", {{5.0, 1.0}, {1e300, 1e-2}}, false, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CB::CutLevel* builder = levels(c.ranges);
        int number = 0, count = 0, last = 0;
        ASSERT_TRUE(builder->AskLevelNumbers(builder->GetRange(0), &number, &count, &last));
        EXPECT_EQ(number, 1);
        EXPECT_EQ(count, 5);
        EXPECT_EQ(last, 5);
        EXPECT_EQ(builder->AskLevelNumbers(builder->GetRange(1), &number, &count, &last), c.counted);
        if (c.counted) {
            EXPECT_EQ(number, 2);
            EXPECT_EQ(count, c.count);
            EXPECT_EQ(last, c.last);
        }
        if (c.listed) {
            EXPECT_EQ(builder->GetCutLevelData()->levels.size(), static_cast<std::size_t>(Most));
        } else {
            EXPECT_EQ(raised_code([&] { builder->GetCutLevelData(); }), kernos::BeyondListingBound);
        }
    }
}

// The section planes' angles are listed within the bound; past it the host
// says it cannot, before it allocates anything.
TEST_F(HostListingTest, SectionPlanesAreListedWithinTheBound)
{
    constexpr int MostPlanes = CB::SpunOutline::MostPlanes;
    for (const int second : {1, 2, std::numeric_limits<int>::max()}) {
        SCOPED_TRACE("a second set of " + std::to_string(second));
        auto* outline = host_create<CB::SpunOutline>("Velkor::CamBuilder::SpunOutline");
        m_made.push_back(outline);
        outline->AddSet(CB::SpunOutlineSetFactory::Create(outline, 0.0, 0.1, MostPlanes - 1, 0));
        outline->AddSet(CB::SpunOutlineSetFactory::Create(outline, 180.0, 1.0, second, 0));
        int count = 0;
        double* angles = nullptr;
        if (second == 1) {
            outline->AskPlaneAngles(&count, &angles);
            ASSERT_EQ(count, MostPlanes);
            ASSERT_NE(angles, nullptr);
            EXPECT_DOUBLE_EQ(angles[count - 1], 180.0);
            SM_free(angles);
        } else {
            const std::size_t blocks = kernos::live_allocations();
            EXPECT_EQ(raised_code([&] { outline->AskPlaneAngles(&count, &angles); }), kernos::BeyondListingBound);
            EXPECT_EQ(kernos::live_allocations(), blocks);
        }
    }
}

// Host memory that cannot be had is a host error, never a null block: also
// where the size asked for wraps round to a few bytes.
TEST_F(HostListingTest, MemoryThatCannotBeHadIsAHostError)
{
    EXPECT_EQ(raised_code([] { SM_calloc(std::numeric_limits<std::size_t>::max() / 4 + 2, 4); }), kernos::NoMemoryError);
    void* block = SM_calloc(4, 8);
    ASSERT_NE(block, nullptr);
    SM_free(block);
}

} // namespace
