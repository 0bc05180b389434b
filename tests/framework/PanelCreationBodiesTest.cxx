/*
 * Checks the functions that finish the creation of a panel or list from the builder or parameter
 * object they are given. The functions differ in whether they keep the builder, whether they run
 * init and on which data, and what they do when the builder is null or holds no parameter object.
 * Probe classes registered with the host note what reached them, and the host's call log gives the
 * order of the steps. The fixture supplies a panel and two builders, one with a parameter object
 * and one without.
 */
#include <functional>
#include <string>
#include <vector>

#include "HostFixture.hxx"

#include "artisan/Builder.hxx"
#include "artisan/ToolListBuilder.hxx"
#include "framework/CamUI_CamCiBaseComp.hxx"
#include "framework/CamUI_CreationBodies.hxx"
#include "framework/CamUI_TestDataList.hxx"
#include "kernos/Error.hxx"
#include "machina/Param.hxx"
#include "machina/Turning.hxx"

namespace Velkor::CamUI {

namespace {

// A panel that notes what its creation did: the data its init got and
// whether it built its widgets itself.
class PanelProbe : public CamCiBaseComp {
public:
    PanelProbe(int memoryType, void* owner) : CamCiBaseComp(memoryType, owner) {}
    void init(OM::MethodicObject* data) override
    {
        // The base init runs first, so the probe behaves as a real panel and only adds its notes.
        CamCiBaseComp::init(data);
        initialised = true;
        received = data;
    }
    // Only counts the call and builds nothing, which leaves the creation steps in the log unmixed
    // with widgets.
    void CreateComponents() { ++components; }
    // Kept apart from the received data because init may rightly be given null: a null pointer
    // alone would not show whether init ran.
    bool initialised = false;
    OM::MethodicObject* received = nullptr;
    int components = 0;
};

// A list that notes when it is filled.
class ListProbe : public TestDataList {
public:
    ListProbe(int memoryType, void* owner) : TestDataList(memoryType, owner) {}
    // Records the call instead of filling the list, so the tests can see when in the creation it
    // happens.
    void PopulateList() override { standin::record("ListProbe::PopulateList"); }
};

// Initialising this constant registers the class before the tests run, so create() can make it by
// name. The value itself is not read, hence the attribute. The second name must match the C++ base
// class.
const int panelProbeClass [[maybe_unused]] =
    OM::registry::add_host_class_of<PanelProbe>("Test::PanelProbe", "Velkor::CamUI::CamCiBaseComp");
const int listProbeClass [[maybe_unused]] =
    OM::registry::add_host_class_of<ListProbe>("Test::ListProbe", "Velkor::CamUI::TestDataList");

// The creation steps the host saw, in order.
std::vector<std::string> creation_steps()
{
    std::vector<std::string> steps;
    // Other host calls are left out, so a test can compare the whole result with the exact steps
    // it expects.
    for (const auto& entry : standin::log())
        if (entry.call == "UICOMP::init" || entry.call == "UICOMP::post_init" || entry.call == "ListProbe::PopulateList")
            steps.push_back(entry.call);
    return steps;
}

} // namespace

class PanelCreationBodiesTest : public HostTest {
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        panel = create<PanelProbe>("Test::PanelProbe");
        param = host_create<PARAM>("Velkor::PARAM");
        withParam = host_create<CamBuilder::ParamBuilder>("Velkor::CamBuilder::ParamBuilder");
        // This is the only difference between the two builders; bare never gets a parameter
        // object.
        withParam->SetParamObject(param);
        bare = host_create<CamBuilder::ParamBuilder>("Velkor::CamBuilder::ParamBuilder");
    }
    void TearDown() override
    {
        // The builders are deleted before the parameter object that one of them refers to.
        for (OM::Object* object : std::vector<OM::Object*>{panel, withParam, bare, param})
            OM_delete_object(object);
        HostTest::TearDown();
    }

    PanelProbe* panel = nullptr;
    PARAM* param = nullptr;
    CamBuilder::ParamBuilder* withParam = nullptr;
    CamBuilder::ParamBuilder* bare = nullptr;
};

TEST_F(PanelCreationBodiesTest, EachBodyKeepsTheBuilderAndInitialisesOnWhatItNeeds)
{
    using Body = std::function<void(PanelProbe*, CamBuilder::ParamBuilder*)>;
    // NoInit means that init must not run at all; NullData means that it runs and is given null.
    enum Data { NoInit, NullData, BuilderData, ParamData };
    // The rows show how the functions part ways. With a bare builder, OnCompBuilder keeps it and
    // initialises on it, KeepingBuilder keeps it without init, and OnBuilderParam does neither.
    // With a null builder, WithAnyCompBuilder still runs init, on null. In the last two rows the
    // parameter object decides: without one a full builder is not even kept, and with one init
    // runs although there is no builder.
    const struct {
        const char* body;
        Body create;
        int builder; // 0 none, 1 one without a parameter object, 2 one with
        bool kept;
        Data data;
    } cases[] = {
        {"WithCompBuilder", [](PanelProbe* p, CamBuilder::ParamBuilder* b) { InitCreateWithCompBuilder(p, b); }, 0, false, NoInit},
        {"WithCompBuilder", [](PanelProbe* p, CamBuilder::ParamBuilder* b) { InitCreateWithCompBuilder(p, b); }, 1, true, NullData},
        {"WithAnyCompBuilder", [](PanelProbe* p, CamBuilder::ParamBuilder* b) { InitCreateWithAnyCompBuilder(p, b); }, 0, false, NullData},
        {"OnCompBuilder", [](PanelProbe* p, CamBuilder::ParamBuilder* b) { InitCreateOnCompBuilder(p, b); }, 0, false, NoInit},
        {"OnCompBuilder", [](PanelProbe* p, CamBuilder::ParamBuilder* b) { InitCreateOnCompBuilder(p, b); }, 1, true, BuilderData},
        {"OnBuilderParam", [](PanelProbe* p, CamBuilder::ParamBuilder* b) { InitCreateOnBuilderParam(p, b); }, 0, false, NoInit},
        {"OnBuilderParam", [](PanelProbe* p, CamBuilder::ParamBuilder* b) { InitCreateOnBuilderParam(p, b); }, 1, false, NoInit},
        {"OnBuilderParam", [](PanelProbe* p, CamBuilder::ParamBuilder* b) { InitCreateOnBuilderParam(p, b); }, 2, true, ParamData},
        {"OnRequiredBuilderParam", [](PanelProbe* p, CamBuilder::ParamBuilder* b) { InitCreateOnRequiredBuilderParam(p, b); }, 1, false, NoInit},
        {"OnRequiredBuilderParam", [](PanelProbe* p, CamBuilder::ParamBuilder* b) { InitCreateOnRequiredBuilderParam(p, b); }, 2, true, ParamData},
        {"KeepingBuilder", [](PanelProbe* p, CamBuilder::ParamBuilder* b) { InitCreateKeepingBuilder(p, b); }, 0, false, NoInit},
        {"KeepingBuilder", [](PanelProbe* p, CamBuilder::ParamBuilder* b) { InitCreateKeepingBuilder(p, b); }, 1, true, NoInit},
        {"KeepingBuilder", [](PanelProbe* p, CamBuilder::ParamBuilder* b) { InitCreateKeepingBuilder(p, b); }, 2, true, ParamData},
        {"OnParam without one", [](PanelProbe* p, CamBuilder::ParamBuilder* b) { InitCreateOnParam(p, nullptr, b); }, 2, false, NoInit},
        {"OnParam", [this](PanelProbe* p, CamBuilder::ParamBuilder*) { InitCreateOnParam(p, param, nullptr); }, 0, false, ParamData},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.body) + " with builder kind " + std::to_string(c.builder));
        // Each row needs a new panel, or a builder or flag left from the row before could satisfy
        // the checks. TearDown deletes the last one.
        OM_delete_object(panel);
        panel = create<PanelProbe>("Test::PanelProbe");
        // Comes after the panel is created, so the log holds only what the tested function does.
        standin::reset();
        CamBuilder::ParamBuilder* builder = c.builder == 0 ? nullptr : c.builder == 1 ? bare : withParam;
        c.create(panel, builder);
        EXPECT_EQ(panel->GetCompBuilder(), c.kept ? builder : nullptr);
        EXPECT_EQ(panel->initialised, c.data != NoInit);
        // The casts give the three outcomes one common pointer type. For NoInit rows null is right
        // too, as it is the probe's starting value.
        const OM::MethodicObject* expected = c.data == BuilderData ? static_cast<OM::MethodicObject*>(builder)
                                             : c.data == ParamData ? static_cast<OM::MethodicObject*>(param)
                                                                   : nullptr;
        EXPECT_EQ(panel->received, expected);
        const std::vector<std::string> initialised = {"UICOMP::init", "UICOMP::post_init"};
        EXPECT_EQ(creation_steps(), c.data == NoInit ? std::vector<std::string>() : initialised);
        // None of the functions in the table may build the widgets directly; that is left to the
        // one tested further down.
        EXPECT_EQ(panel->components, 0);
    }
}

// A body whose builder must never be null refuses one rather than reading it.
TEST_F(PanelCreationBodiesTest, ARequiredBuilderThatIsMissingIsRefused)
{
    try {
        // The cast gives the null pointer the builder type. The call must throw, so the line after
        // it is reached only on failure.
        InitCreateOnRequiredBuilderParam(panel, static_cast<CamBuilder::ParamBuilder*>(nullptr));
        FAIL() << "a null builder was taken";
    } catch (const Error::Exception& error) {
        EXPECT_EQ(error.askCode(), 3775002);
        // The message names the registered class of the panel, not the function that refused.
        EXPECT_STREQ(error.what(), "Test::PanelProbe class received no builder object.");
    }
    EXPECT_FALSE(panel->initialised);
}

TEST_F(PanelCreationBodiesTest, ThePassesAndDirectionBodyBuildsTheWidgetsWithoutInit)
{
    // A null builder must leave the panel untouched, which is why the same panel can be used for
    // the second call.
    InitCreateWithComponents(panel, nullptr);
    EXPECT_EQ(panel->components, 0);
    EXPECT_TRUE(creation_steps().empty());
    InitCreateWithComponents(panel, bare);
    EXPECT_EQ(panel->GetCompBuilder(), bare);
    EXPECT_EQ(panel->components, 1);
    EXPECT_FALSE(panel->initialised);
    // post_init runs although init does not: here the widgets come from CreateComponents.
    EXPECT_EQ(creation_steps(), std::vector<std::string>{"UICOMP::post_init"});
}

TEST_F(PanelCreationBodiesTest, TheListBodyFillsOnlyAListWhoseBuilderHoldsItsParameterObject)
{
    auto* list = create<ListProbe>("Test::ListProbe");
    // The bare builder is not even kept, so the list is still unused when the second call gets the
    // full one.
    InitCreateList(list, bare);
    EXPECT_EQ(list->GetCompBuilder(), nullptr);
    EXPECT_TRUE(creation_steps().empty());
    InitCreateList(list, withParam);
    EXPECT_EQ(list->GetCompBuilder(), withParam);
    // The list is filled between init and post_init, so post_init already finds its entries in
    // place.
    EXPECT_EQ(creation_steps(), (std::vector<std::string>{"UICOMP::init", "ListProbe::PopulateList", "UICOMP::post_init"}));
    OM_delete_object(list);
}

TEST_F(PanelCreationBodiesTest, TheListBuilderBodyListsOnlyABuilderOfATool)
{
    auto* list = create<ListProbe>("Test::ListProbe");
    auto* tool = host_create<CUTTER>("Velkor::CUTTER");
    auto* sections = host_create<CamBuilder::ToolListBuilder>("Velkor::CamBuilder::ToolListBuilder");
    // A builder without a tool and a null builder must be treated alike: nothing is kept and no
    // step runs.
    InitCreateOnListBuilder(list, sections);
    InitCreateOnListBuilder(list, static_cast<CamBuilder::ToolListBuilder*>(nullptr));
    EXPECT_EQ(list->GetCompBuilder(), nullptr);
    EXPECT_EQ(list->GetCamList(), nullptr);
    EXPECT_TRUE(creation_steps().empty());
    // The tool is all that was lacking; the same list and builder now go through the full
    // creation.
    sections->SetTool(tool);
    InitCreateOnListBuilder(list, sections);
    // Both sides are cast to the common base, as the getter and the variable have different
    // pointer types.
    EXPECT_EQ(static_cast<OM::Object*>(list->GetCompBuilder()), static_cast<OM::Object*>(sections));
    EXPECT_EQ(creation_steps(), (std::vector<std::string>{"UICOMP::init", "ListProbe::PopulateList", "UICOMP::post_init"}));
    // Deleted from the user to the used: the list, then the builder it kept, then the tool that
    // the builder holds.
    for (OM::Object* object : std::vector<OM::Object*>{list, sections, tool})
        OM_delete_object(object);
}

} // namespace Velkor::CamUI
