/*
 * Checks the helpers that start up a component: what data reaches init, that post_init follows it,
 * and who deletes the data object wrapped around a builder. The probe keeps the pointer its init
 * received, while the host's log, filtered down to the two start-up calls, gives their order.
 * Teardown deletes the fixture's probe and builder, so a test that deletes the probe itself must
 * put a new one in its place.
 */
#include <string>
#include <vector>

#include "HostFixture.hxx"

#include "artisan/Builder.hxx"
#include "frameset/UICOMP.hxx"
#include "framework/CamUI_CreationBodies.hxx"
#include "navis/DataObject.hxx"
#include "operations/CamUI_DisplayTool.hxx"

namespace Velkor::CamUI {

namespace {

// A component that keeps the data its init was given and, as a class made by
// InitCreateOnBuilderData must, releases the data object made for it.
class Probe : public UICOMP {
public:
    Probe(int memoryType, void* owner) : UICOMP(memoryType, owner) {}
    void init(OM::MethodicObject* data) override
    {
        UICOMP::init(data);
        received = data;
    }
    void cascade_destroy() override
    {
        ReleaseBuilderData(this);
        UICOMP::cascade_destroy();
    }
    // Kept for comparison only: the probe does not own it, and it dangles once the data object is
    // deleted.
    OM::MethodicObject* received = nullptr;
};

// Registers the class during static initialisation, so that create can find it by name before the
// first test runs. The constant itself is not read.
const int probeClass [[maybe_unused]] = OM::registry::add_host_class_of<Probe>("Test::Probe", "Velkor::UICOMP");

// The host's init and post_init calls, in order, as "call(args)".
std::vector<std::string> life()
{
    std::vector<std::string> calls;
    for (const auto& entry : standin::log())
        if (entry.call == "UICOMP::init" || entry.call == "UICOMP::post_init")
            calls.push_back(entry.call + "(" + entry.args + ")");
    return calls;
}

} // namespace

class CreationBodiesTest : public HostTest {
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        probe = create<Probe>("Test::Probe");
        builder = host_create<CamBuilder::ParamBuilder>("Velkor::CamBuilder::ParamBuilder");
        me = standin::describe(probe);
    }
    void TearDown() override
    {
        OM_delete_object(probe);
        OM_delete_object(builder);
        HostTest::TearDown();
    }

    Probe* probe = nullptr;
    CamBuilder::ParamBuilder* builder = nullptr;
    std::string me;
};

TEST_F(CreationBodiesTest, EachBodyRunsInitThenPostInit)
{
    InitCreateOnBuilder(probe, builder);
    EXPECT_EQ(probe->received, builder);
    EXPECT_EQ(life(), (std::vector<std::string>{"UICOMP::init(" + me + ", " + standin::describe(builder) + ")",
                                                "UICOMP::post_init(" + me + ")"}));

    // Clearing the log leaves only the next helper's calls for life() to return.
    standin::reset();
    InitCreateWithoutBuilder(probe);
    EXPECT_EQ(probe->received, nullptr);
    EXPECT_EQ(life(), (std::vector<std::string>{"UICOMP::init(" + me + ", null)", "UICOMP::post_init(" + me + ")"}));

    standin::reset();
    CallPostInit(probe);
    EXPECT_EQ(life(), std::vector<std::string>{"UICOMP::post_init(" + me + ")"});
}

TEST_F(CreationBodiesTest, BuilderDataWrapsTheBuilderBeforeInit)
{
    InitCreateOnBuilderData(probe, builder);

    auto* data = dynamic_cast<CstdBuilderDataObject*>(probe->received);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->GetBuilder(), builder);
    const std::string wrapped = standin::describe(data);
    EXPECT_EQ(life(),
              (std::vector<std::string>{"UICOMP::init(" + me + ", " + wrapped + ")", "UICOMP::post_init(" + me + ")"}));
    auto made = standin::calls("CstdBuilderDataObjectFactory::Create");
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0].result, wrapped);
}

TEST_F(CreationBodiesTest, TheComponentReleasesOnlyTheDataObjectMadeForIt)
{
    InitCreateOnBuilderData(probe, builder);
    OM::MethodicObject* made = probe->received;
    auto* handedIn = CstdBuilderDataObjectFactory::Create(builder);
    auto* other = create<Probe>("Test::Probe");
    InitCreateOnBuilder(other, builder);
    // The second init makes `received` point at a data object that InitCreateOnBuilderData did not
    // make for this probe, so deleting the probe must leave that object alive.
    other->init(handedIn);

    OM_delete_object(other);
    EXPECT_TRUE(OM::registry::is_live(handedIn)) << "a data object it did not make stays";
    EXPECT_TRUE(OM::registry::is_live(made));

    OM_delete_object(probe);
    probe = create<Probe>("Test::Probe");
    EXPECT_FALSE(OM::registry::is_live(made));
    EXPECT_TRUE(OM::registry::is_live(builder)) << "the builder stays with its owner";
    OM_delete_object(handedIn);
}

TEST_F(CreationBodiesTest, ADataObjectDeletedElsewhereIsNotDeletedAgain)
{
    InitCreateOnBuilderData(probe, builder);
    OM_delete_object(probe->received);
    OM_delete_object(probe);
    probe = create<Probe>("Test::Probe");
    // The two deletions are the test's own, one of the data object and one of the probe. A release
    // that deleted the dead data object again would make three.
    EXPECT_EQ(standin::count("OM_delete_object"), 2u);
}

TEST_F(CreationBodiesTest, DisplayToolBodyWithoutDataLeavesTheComponentUntouched)
{
    // Null data must stop the body before init and post_init. The last part runs the same body
    // with a builder and sees both calls, which shows that the null made the difference.
    DisplayTool::InitCreate(probe, nullptr);
    EXPECT_TRUE(life().empty());
    EXPECT_EQ(probe->received, nullptr);

    auto* panel = create<DisplayTool>("Velkor::CamUI::DisplayTool");
    DisplayTool::InitCreate(panel, nullptr);
    EXPECT_TRUE(life().empty());
    EXPECT_EQ(panel->ask_num_dialog_items(), 0) << "no widgets";
    EXPECT_EQ(standin::count("UICOMP_enumFactory::Create"), 0u);
    OM_delete_object(panel);

    DisplayTool::InitCreate(probe, builder);
    EXPECT_EQ(life(), (std::vector<std::string>{"UICOMP::init(" + me + ", " + standin::describe(builder) + ")",
                                                "UICOMP::post_init(" + me + ")"}));
}

} // namespace Velkor::CamUI
