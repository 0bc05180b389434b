// The NC-feature geometry groups: the plain group dialog with item -4711
// placing nothing, marked initialised as each class decides, and, opened
// without a builder, a builder made through the host's journaling C
// interface, or the no-builder error when that call fails.
#include <string>
#include <vector>

#include "geometry/GroupFixture.hxx"
#include "kernos/Memory.hxx"
#include "legacy/CamUI_NCFeatureGeom.hxx"
#include "machina/Setup.hxx"
#include "scriptapi/ScriptApi.hxx"

namespace Velkor::CamUI {

namespace {

// The first class is the common base of the other two. It is missing from the call table below
// because it makes no builder when opened without one.
constexpr const char* NcFeatureGroups[] = {"Velkor::CamUI::NCFeatureGeom", "Velkor::CamUI::NCFeatureUdaGeom",
                                           "Velkor::CamUI::NCFeatureUdfGeom"};

// Ties a dialog class to the C function it calls when it has no builder, and to the group class
// its parameter object must have for that test.
struct NcFeatureBuilderCall {
    const char* className;
    const char* call;
    const char* groupClass;
};

constexpr NcFeatureBuilderCall NcFeatureBuilderCalls[] = {
    {"Velkor::CamUI::NCFeatureUdaGeom", "JA_CAM_GROUP_create_ncfeature_uda_geom_builder",
     scriptapi::NcFeatureUdaGroupClass},
    {"Velkor::CamUI::NCFeatureUdfGeom", "JA_CAM_GROUP_create_ncfeature_udf_geom_builder",
     scriptapi::NcFeatureUdfGroupClass},
};

class NCFeatureGeomTest : public GroupDialogTest {
protected:
    void SetUp() override
    {
        GroupDialogTest::SetUp();
        m_group = useGroup<CamBuilder::FeatureGeomBuilder>("Velkor::CamBuilder::FeatureGeomBuilder",
                                                           scriptapi::NcFeatureUdaGroupClass, "FEATURES");
    }

    // The host's item list of an NC-feature group, with or without its -4711.
    static ItemList hostItems(bool placeholder)
    {
        // Filters the host's own list, so the two variants differ in the placeholder item and
        // nothing else, and the order of the remaining items stays the same.
        ItemList items{};
        for (const CAM_item_id_s& item : scriptapi::ncfeature_group_items())
            if (placeholder || item.code != FeatureGeom::PlaceholderItem)
                items.add(item.code, item.title);
        return items;
    }

    // The calls of a journaling C function, each as "arguments -> answer".
    static std::vector<std::string> cInterfaceCalls(const char* call)
    {
        // Journaled calls are recorded under the function's name with "JAM:" in front. A
        // successful creation reads "<setup tag>, <group tag>, out -> 0", where "out" marks the
        // output argument.
        std::vector<std::string> calls;
        for (const auto& entry : standin::calls(std::string("JAM:") + call))
            calls.push_back(entry.args + " -> " + entry.result);
        return calls;
    }

    CamBuilder::FeatureGeomBuilder* m_group = nullptr;
};

} // namespace

TEST_F(NCFeatureGeomTest, ThePlaceholderPlacesNothingAndEveryOtherItemIsThePlainGroups)
{
    // Makes sure the host's list really holds one placeholder. Without it both lists would be
    // equal and the tree comparison below would prove nothing.
    ASSERT_TRUE(hostItems(true).items().size() == hostItems(false).items().size() + 1);
    for (const char* className : NcFeatureGroups) {
        SCOPED_TRACE(className);
        ItemList plain = hostItems(false);
        open(plain, className);
        // This tree, from the list without the placeholder, is the reference for the second
        // opening. The session is closed before the other list is opened with the same class.
        const std::string plainTree = tree();
        EXPECT_TRUE(shows("\"Material: \"")) << plainTree;
        EXPECT_TRUE(shows("\"Part Offset\"")) << plainTree;
        m_session.reset();

        ItemList withPlaceholder = hostItems(true);
        auto* dialog = openGroup<FeatureGeom>(withPlaceholder, className);
        EXPECT_EQ(tree(), plainTree);
        EXPECT_EQ(dialog->GetComponentCount(FeatureGeom::PlaceholderItem), 0);
        Velkor::UICOMP** components = nullptr;
        // Starts at -1, so a zero afterwards shows that the dialog wrote the count instead of
        // leaving it untouched.
        int count = -1;
        dialog->GetComponents(FeatureGeom::PlaceholderItem, 0, &components, &count);
        EXPECT_EQ(count, 0);
        // The array belongs to the caller and is freed here even though the count is zero.
        SM_free(components);
        EXPECT_EQ(dialog->GetComponentCount(FeatureGeom::OffsetsItem), 4);
        m_session.reset();
    }
}

TEST_F(NCFeatureGeomTest, WithoutBuilderEachGroupMakesOneThroughItsCFunction)
{
    for (const NcFeatureBuilderCall& c : NcFeatureBuilderCalls) {
        SCOPED_TRACE(c.className);
        // The group is made again in each round because its class has to match the dialog under
        // test; withoutBuilder then takes the builder away before the dialog opens.
        m_group = useGroup<CamBuilder::FeatureGeomBuilder>("Velkor::CamBuilder::FeatureGeomBuilder", c.groupClass,
                                                           "FEATURES");
        withoutBuilder();
        ItemList items = hostItems(true);
        auto* dialog = openGroup<FeatureGeom>(items, c.className);
        const std::string setup = std::to_string(OM_ask_object_tag(SETUP_ask_current_setup()));
        EXPECT_EQ(cInterfaceCalls(c.call),
                  std::vector<std::string>{setup + ", " + journal_log::tag(m_param) + ", out -> 0"});
        auto* made = dynamic_cast<CamBuilder::FeatureGeomBuilder*>(dialog->GetBuilder());
        ASSERT_NE(made, nullptr);
        // The dialog must hold a newly made builder, not the fixture's, yet one that edits the
        // same group object.
        EXPECT_NE(made, m_group);
        EXPECT_EQ(made->GetParamObject(), m_param);
        EXPECT_TRUE(dialog->IsInitialized());
        EXPECT_TRUE(shows("\"Material: \"")) << tree();
        m_session.reset();
    }
}

TEST_F(NCFeatureGeomTest, AFailedCFunctionEndsInTheNoBuilderError)
{
    for (const NcFeatureBuilderCall& c : NcFeatureBuilderCalls) {
        SCOPED_TRACE(c.className);
        // Clears the calls of the previous round, so the single call expected below is the one
        // made in this round.
        standin::reset();
        withoutBuilder();
        // Any nonzero answer stands for failure here. The 7 itself does not surface: opening
        // reports 3775001 with its own message.
        standin::script_answer(c.call, 7);
        ItemList items = hostItems(true);
        std::string message;
        EXPECT_EQ(openingError(items, c.className, &message), 3775001);
        EXPECT_EQ(message, "Failed to create a builder object.");
        EXPECT_EQ(cInterfaceCalls(c.call).size(), 1u);
        EXPECT_FALSE(m_session && m_session->is_open());
        m_session.reset();
    }
    // The common base makes no builder of its own.
    ItemList items = hostItems(true);
    // The loop's last withoutBuilder is still in effect, so this opening has no builder either.
    EXPECT_EQ(openingError(items, "Velkor::CamUI::NCFeatureGeom"), 3775001);
}

TEST_F(NCFeatureGeomTest, EachClassMarksItselfInitialisedAsItDecides)
{
    // The two middle flags say what the dialog is given, a builder and a parameter object; the
    // last is the expected answer of IsInitialized.
    struct Case {
        const char* className;
        bool builder;
        bool param;
        bool initialized;
    };
    // The common base is initialised only when there is a parameter object, while the two derived
    // classes are in each combination listed. The base has no row without a builder, because it
    // cannot open that way.
    const Case cases[] = {
        {"Velkor::CamUI::NCFeatureGeom", true, true, true},     {"Velkor::CamUI::NCFeatureGeom", true, false, false},
        {"Velkor::CamUI::NCFeatureUdaGeom", true, true, true},  {"Velkor::CamUI::NCFeatureUdaGeom", true, false, true},
        {"Velkor::CamUI::NCFeatureUdaGeom", false, true, true}, {"Velkor::CamUI::NCFeatureUdaGeom", false, false, true},
        {"Velkor::CamUI::NCFeatureUdfGeom", true, false, true}, {"Velkor::CamUI::NCFeatureUdfGeom", false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.className) + (c.builder ? " builder" : " no builder") +
                     (c.param ? " param" : " no param"));
        m_group = useGroup<CamBuilder::FeatureGeomBuilder>("Velkor::CamBuilder::FeatureGeomBuilder");
        if (!c.builder)
            withoutBuilder();
        if (!c.param) {
            // Both the builder and the data object hold the parameter object, so both are cleared;
            // otherwise the dialog could still find it through the other one.
            m_group->SetParamObject(nullptr);
            m_data->SetParamObject(nullptr);
        }
        ItemList items{{4114, ""}, {-4711, ""}};
        auto* dialog = openGroup<FeatureGeom>(items, c.className);
        EXPECT_EQ(dialog->IsInitialized(), c.initialized);
        m_session.reset();
    }
}

} // namespace Velkor::CamUI
