/*
 * Opens operation dialogs on lists of numeric item codes and compares their components with what
 * the operation builder holds. A test first prepares the builder, its sub-builders or the
 * parameter object, then calls open() and looks up the components of a code. Setting a value on a
 * component changes only the component; the builder is expected to follow once the session
 * delivers it. Tests that open several dialogs in turn reset the session in between and look the
 * components up again, because the old pointers belong to the closed dialog.
 */
#include "OperationFixture.hxx"

#include "artisan/GeometryBuilders.hxx"
#include "artisan/Inheritable.hxx"
#include "artisan/PropertyReads.hxx"
#include "framework/CamUI_TestOperation.hxx"
#include "frameset/Widgets.hxx"
#include "geometry/CamUI_GeometryCi.hxx"
#include "framework/CamUI_ToolpathActionsCi.hxx"
#include "kernos/Error.hxx"
#include "kernos/Memory.hxx"
#include "kernos/System.hxx"
#include "machina/ParamValues.hxx"
#include "scribe/Journal.hxx"
#include "standin/Standin.hxx"

using Velkor::CamUI::Operation;

namespace {

// The components GetComponents answers for one item, as a list.
std::vector<Velkor::UICOMP*> components(Operation* dialog, int code)
{
    // GetComponents allocates the array and hands it to the caller. Only the array is freed here,
    // after its pointers have been copied; the components stay with the dialog.
    Velkor::UICOMP** found = nullptr;
    int count = 0;
    dialog->GetComponents(code, 0, &found, &count);
    // When nothing is found, the null pointer and zero count form an empty range, so the result is
    // an empty vector.
    std::vector<Velkor::UICOMP*> result(found, found + count);
    SM_free(found);
    return result;
}

} // namespace

TEST_F(OperationTest, ItemTableAnswersTheSharedComponents)
{
    ItemList list{{2001, ""}, {2002, ""}, {2016, ""}, {2021, ""}, {2022, ""}, {2023, ""}, {2025, ""}, {2027, ""},
                  {2032, ""}, {2036, ""}, {3021, ""}, {4127, ""}, {4132, ""}, {4133, ""}, {4134, ""}, {4135, ""},
                  {4149, ""}, {4158, ""}, {4164, ""}, {4165, ""}, {4167, ""}};
    Operation* op = open(list);
    ASSERT_TRUE(op->IsInitialized());
    struct Case {
        int code;
        const char* label;
    };
    // 53 and 95 are not in the item list above, yet they must answer a component with the label of
    // 2032, the listed code that shares it.
    const Case cases[] = {
        {2001, "Feeds and Speeds"}, {2002, "Machine Control"},     {2016, "Avoidance Geometry"},
        {2021, "Edit Display"},     {2022, "Other Options"},       {2023, "Tool Path"},
        {2027, "Set Machining Data"}, {53, "Non Cutting Moves"},   {95, "Non Cutting Moves"},
        {2032, "Non Cutting Moves"}, {2036, "Tool Display"},       {4132, "Resequence"},
        {4133, "Method"},           {4134, "Based On"},            {4135, "Distance Method"},
        {4149, "In Process Workpiece"}, {4164, "Hole Axis Type"},  {4165, "Hole Depth Type"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(op->GetComponentCount(c.code), 1);
        auto found = components(op, c.code);
        // Stops the test before found[0] is read from an empty vector.
        ASSERT_EQ(found.size(), 1u);
        EXPECT_STREQ(found[0]->ask_label(), c.label);
    }
    // The hole axis is the one code checked here that answers three components. Their order is I,
    // J, K, and other tests index the vector by it.
    auto axis = components(op, 4167);
    ASSERT_EQ(op->GetComponentCount(4167), 3);
    ASSERT_EQ(axis.size(), 3u);
    EXPECT_STREQ(axis[0]->ask_label(), "I");
    EXPECT_STREQ(axis[1]->ask_label(), "J");
    EXPECT_STREQ(axis[2]->ask_label(), "K");
    auto block = components(op, 4127);
    ASSERT_EQ(block.size(), 1u);
    // Compares pointers, not labels: the item must answer the very component that the dialog's own
    // getter returns.
    EXPECT_EQ(block[0], op->GetPathActionComponent());
    EXPECT_EQ(op->GetComponentCount(4130), 0) << "no Class and Query buttons without their item";
}

TEST_F(OperationTest, AbsentPanelsAndEmptyGeometryCountNothing)
{
    auto* geometry = make<Velkor::CamBuilder::GeometryCiBuilder>("Velkor::CamBuilder::GeometryCiBuilder");
    // Set before the dialogs are opened, as the list of items alone is not the only input of the
    // geometry block.
    m_operationBuilder->SetGeometryCiBuilder(geometry);
    // The rows are the geometry items between the markers (4091 blank, 4093 cut area).
    struct Case {
        std::vector<int> items;
        bool block;
        int endItem;
        int count;
    };
    // The count is asked of the closing item, 4089 after 4088 or 4095 after 4094. In the first row
    // two items between the markers still count 1. In the second the empty pair has a block but
    // counts 0. In the third there is no opening marker, so there is no block at all and the
    // closing item counts 0.
    const Case cases[] = {
        {{4088, 4091, 4093, 4089}, true, 4089, 1},
        {{4088, 4089}, true, 4089, 0},
        {{4091, 4089}, false, 4089, 0},
        {{4094, 4091, 4095}, true, 4095, 1},
    };
    for (const Case& c : cases) {
        ItemList list{};
        for (int item : c.items)
            list.add(item);
        Operation* op = open(list);
        EXPECT_EQ(op->GetParamGeometry() != nullptr, c.block);
        EXPECT_EQ(op->GetComponentCount(c.endItem), c.count);
        if (op->GetParamGeometry()) {
            // The block must work on the operation's own builder and have the dialog as its parent
            // component.
            EXPECT_EQ(op->GetParamGeometry()->GetParentBuilder(), m_operationBuilder);
            EXPECT_EQ(op->GetParamGeometry()->GetParentComp(), op);
        }
        // None of the lists names these codes, so each must answer 0 whether or not the geometry
        // block exists.
        for (int code : {2028, 2029, 2030, 2031})
            EXPECT_EQ(op->GetComponentCount(code), 0) << code;
        m_session.reset();
    }
}

// Cut feed, added retract, depth and retract distance exist only with a
// derived class or a builder that offers them; without, nothing is placed.
TEST_F(OperationTest, ItemsWithoutTheirComponentsTakeNoItem)
{
    ItemList list{{2011, ""}, {4161, ""}, {4168, ""}, {4169, ""}, {2001, ""}};
    open(list);
    // Five items are listed, but only 2001 has a component at this point; the 3 includes two tree
    // entries besides its button.
    EXPECT_EQ(m_session->tree().allocated(), 3);
    // rfind with position 0 can match only at the start of the text. The button must therefore
    // come first in the tree although its item is last in the list: the four items before it leave
    // nothing behind.
    EXPECT_EQ(tree().rfind("Velkor::UICOMP_button \"Feeds and Speeds\"\n", 0), 0u) << tree();
    m_session.reset();

    // Each call makes a new builder, so the three settings below do not share one. make() also
    // notes it for deletion in TearDown.
    auto inheritable = [this] {
        return make<Velkor::CamBuilder::InheritableDoubleBuilder>("Velkor::CamBuilder::InheritableDoubleBuilder");
    };
    m_operationBuilder->SetRetractOnToolAxisChangeBuilder(inheritable());
    m_operationBuilder->SetMaxDepthBuilder(inheritable());
    m_operationBuilder->SetRetractDistanceBuilder(inheritable());
    open(list);
    // Three builders add three entries, 3 + 3 = 6. Item 2011 still places nothing, since no
    // builder set here offers its component.
    EXPECT_EQ(m_session->tree().allocated(), 6);
    const std::string text = tree();
    const std::size_t added = text.find("\"Added Retract on Tool Axis Change\"");
    const std::size_t depth = text.find("\"Depth\"");
    const std::size_t retract = text.find("\"Retract Distance\"");
    // npos is the largest value of size_t. If the last position is not npos and the other two are
    // smaller, all three labels were found, and in the order of the list.
    EXPECT_TRUE(added < depth && depth < retract && retract != std::string::npos) << text;
}

// A customised list may name a component twice, or by two codes that share
// it: it is placed once; every start events item gets its own row.
TEST_F(OperationTest, RepeatedAndSharingItemsPlaceEachComponentOnce)
{
    // 53, 2032 and 95 share one component, 2001 and 4167 are repeated outright, and 4118 is the
    // code that may repeat.
    ItemList list{{53, ""}, {2032, ""}, {95, ""}, {2001, ""}, {1017, "G"}, {2001, ""}, {1018, ""},
                  {4118, ""}, {4118, "Coolant"}, {4167, ""}, {4167, ""}};
    Operation* op = open(list);
    // The total adds up as the 2 entries seen beside a single button, plus Non Cutting Moves,
    // Feeds and Speeds, group G, two start events rows and three axis fields: 2 + 1 + 1 + 1 + 2 +
    // 3 = 10.
    EXPECT_EQ(m_session->tree().allocated(), 10);
    const std::string text = tree();
    for (const char* label : {"\"Non Cutting Moves\"", "\"Feeds and Speeds\"", "\"I\"", "\"K\""}) {
        const std::size_t first = text.find(label);
        EXPECT_NE(first, std::string::npos) << label;
        // Searching on from first + 1 finds a second placement. If the label is missing
        // altogether, npos + 1 wraps to 0 and this search also finds nothing, so only the check
        // above fails.
        EXPECT_EQ(text.find(label, first + 1), std::string::npos) << label << " twice\n" << text;
    }
    EXPECT_NE(text.find("Velkor::UICOMP_group \"G\"\n"), std::string::npos) << text;
    EXPECT_EQ(op->GetUdeStartGroupCount(), 2);
}

TEST_F(OperationTest, InProcessWorkpieceChoicesFollowTheOperationClass)
{
    struct Case {
        const char* className;
        int held; // the cut parameters' IPW type; -1: no cut parameters
        bool visible[6];
        const char* noneImage;
    };
    // "Thickness" shows only where cut parameters hold it.
    const Case cases[] = {
        {"Velkor::PARAM", -1, {false, true, true, true, false, false}, "cd_ipw_type_0"},
        {"Velkor::PMOP_pm", -1, {false, true, false, false, true, true}, "cd_ipw_type_5"},
        {"Velkor::PARAM", 0, {true, true, true, true, false, false}, "cd_ipw_type_0"},
        {"Velkor::PARAM", 2, {false, true, true, true, false, false}, "cd_ipw_type_0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.className) + " holding " + std::to_string(c.held));
        auto* param = make<Velkor::PARAM>(c.className);
        // The builder and the dialog's data object must name the same parameter object, whose
        // class decides the choices.
        m_operationBuilder->SetParamObject(param);
        m_data->SetParamObject(param);
        Velkor::CamBuilder::CutParameters* cut = nullptr;
        if (c.held >= 0) {
            cut = make<Velkor::CamBuilder::CutParameters>("Velkor::CamBuilder::CutParameters");
            cut->SetProperty("ipw_type", c.held);
        }
        // Called with null too, so that a row without cut parameters states this outright and does
        // not depend on the row before it.
        m_operationBuilder->SetCutParameters(cut);
        ItemList list{{4149, ""}};
        Operation* op = open(list);
        Velkor::UICOMP_enum* ipw = op->GetIpw3dUsageComp();
        EXPECT_EQ(ipw->ask_value(), c.held < 0 ? 0 : c.held);
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(ipw->ask_option_visibility(i), c.visible[i]) << i;
        // The value is set but not delivered, as only the picture lookup is tested. The same
        // option 1 has a different picture for PMOP_pm.
        ipw->set_value(1);
        EXPECT_STREQ(op->AskImageForActiveChild(ipw), c.noneImage);
        // 9 lies outside the six options 0 to 5, which must lead to the fallback picture.
        ipw->set_value(9);
        EXPECT_STREQ(op->AskImageForActiveChild(ipw), "cd_no_picture");
        m_session.reset();
    }
}

TEST_F(OperationTest, ChannelWithoutNamesOffersTranslatedNone)
{
    ItemList list{{4198, ""}};
    Operation* op = open(list);
    auto found = components(op, 4198);
    ASSERT_EQ(found.size(), 1u);
    auto* channel = static_cast<Velkor::UICOMP_enum*>(found[0]);
    // A builder without channel names must still give a choice with one entry, not an empty one.
    ASSERT_EQ(channel->ask_choices().size(), 1u);
    EXPECT_EQ(channel->ask_choices()[0], nat110("##175None"));
    m_session.reset();

    m_operationBuilder->SetChannels({"Channel 1", "Channel 2"}, 0);
    op = open(list);
    // The component is looked up again: the earlier pointer belonged to the session that was just
    // reset.
    channel = static_cast<Velkor::UICOMP_enum*>(components(op, 4198)[0]);
    channel->set_value(1);
    // Delivery is the step that carries the choice to the builder; set_value alone changes only
    // the component.
    m_session->deliver(channel);
    EXPECT_EQ(m_operationBuilder->GetCurrentChannel(), 1);
}

// A hole axis or channel the host refuses or raises on: the fields show what
// the builder holds; a refusal is reported once, a raised error passes on.
TEST_F(OperationTest, AHoleAxisOrChannelTheHostRefusesShowsWhatTheBuilderHolds)
{
    struct Case {
        int item;
        int operation;
        scribe::Refusal how;
    };
    // The second number is the journal operation to be refused: 8 when the hole axis is written,
    // 21 when the channel is.
    const Case cases[] = {
        {4167, 8, scribe::Refusal::Answer},
        {4167, 8, scribe::Refusal::Raise},
        {4198, 21, scribe::Refusal::Raise},
    };
    m_operationBuilder->SetChannels({"Channel 1", "Channel 2"}, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.item) + (c.how == scribe::Refusal::Raise ? " raised" : " refused"));
        ItemList list{{c.item, ""}};
        Operation* op = open(list);
        std::vector<Velkor::UICOMP*> fields = components(op, c.item);
        ASSERT_FALSE(fields.empty());
        // Reset once the dialog is open, so that the error count at the end of the loop covers the
        // delivery alone.
        standin::reset();
        scribe::refuse("CAM.OperationBuilder", c.operation, 77, -1, c.how);
        // The type of the first field tells the two items apart: the channel is a choice, the hole
        // axis consists of number fields.
        if (auto* channel = dynamic_cast<Velkor::UICOMP_enum*>(fields[0]))
            channel->set_value(1);
        else
            static_cast<Velkor::UICOMP_double*>(fields[0])->set_value(0.5);
        // The raised error has to reach the caller of deliver(), whereas an answered refusal has
        // to return normally.
        if (c.how == scribe::Refusal::Raise)
            EXPECT_THROW(m_session->deliver(fields[0]), Velkor::Error::Exception);
        else
            m_session->deliver(fields[0]);
        // Checked after a raised error as well: the field must be put back before the exception
        // leaves the dialog.
        if (auto* channel = dynamic_cast<Velkor::UICOMP_enum*>(fields[0])) {
            EXPECT_EQ(channel->ask_value(), m_operationBuilder->GetCurrentChannel());
        } else {
            double held[3];
            m_operationBuilder->GetHoleAxis(held);
            // All three fields are compared, although only the first was changed, because the axis
            // is written as one vector.
            for (int i = 0; i < 3; ++i)
                EXPECT_EQ(static_cast<Velkor::UICOMP_double*>(fields[static_cast<std::size_t>(i)])->ask_value(), held[i]);
        }
        // A raised error must not also be reported here, or the user would hear of it twice.
        EXPECT_EQ(standin::count("UIFW::error"), c.how == scribe::Refusal::Answer ? 1u : 0u);
        m_session.reset();
    }
}

TEST_F(OperationTest, OpenedWithoutBuilderCreatesAndDeletesItsOwn)
{
    // The null builder makes the dialog obtain one itself, and the comparison below shows that it
    // does not take the fixture's.
    auto* data = Velkor::CamUI::CstdDataObjectFactory::Create(m_param, nullptr, "Cavity Mill");
    ItemList list{{2001, ""}};
    data->SetItemList(list.get());
    {
        frameset::Session session("Velkor::CamUI::Operation", data);
        auto* op = static_cast<Operation*>(session.dialog());
        ASSERT_NE(op->GetBuilder(), nullptr);
        EXPECT_NE(op->GetBuilder(), m_operationBuilder);
        EXPECT_EQ(standin::count("OperationBuilderFactory::Create"), 1u);
    }
    OM_delete_object(data);
}

TEST_F(OperationTest, BuilderFromTheOperationCollection)
{
    struct Case {
        int answer;
        bool opens;
    };
    // The scripted answer decides the outcome: 0 lets the dialog open, 7 makes opening fail with
    // code 3775001.
    for (const Case& c : {Case{0, true}, Case{7, false}}) {
        SCOPED_TRACE(c.answer);
        standin::reset();
        standin::script_answer("operation collection", c.answer);
        auto* data = Velkor::CamUI::CstdDataObjectFactory::Create(m_param, nullptr, "Cavity Mill");
        ItemList list{{2001, ""}};
        data->SetItemList(list.get());
        try {
            frameset::Session session("Velkor::CamUI::TestOperation", data);
            // Guards both directions: this line fails if a refused dialog opens after all, and the
            // check in the catch fails if an accepted one raises.
            EXPECT_TRUE(c.opens);
            auto* op = static_cast<Operation*>(session.dialog());
            ASSERT_NE(op->GetBuilder(), nullptr);
            // The builder must be the one for the parameter object in the data, not merely some
            // builder.
            EXPECT_EQ(static_cast<Velkor::CamBuilder::ParamBuilder*>(op->GetBuilder())->GetParamObject(), m_param);
        } catch (const Velkor::Error::Exception& error) {
            EXPECT_FALSE(c.opens);
            EXPECT_EQ(error.askCode(), 3775001);
        }
        // Stops the test before element 0 of the calls is read. It also shows that the collection
        // is asked exactly once, even when it refuses.
        ASSERT_EQ(standin::count("JAM:CAM.OperationCollection 6"), 1u);
        EXPECT_EQ(standin::calls("JAM:CAM.OperationCollection 6")[0].result, std::to_string(c.answer));
        OM_delete_object(data);
    }
}

TEST_F(OperationTest, RebuildKeepsTheUnloadMark)
{
    for (bool unload : {true, false}) {
        SCOPED_TRACE(unload);
        m_operationBuilder->SetUnloadOnDestroy(unload);
        ItemList list{{2001, ""}};
        Operation* op = open(list);
        // This only starts the rebuild; the new dialog is expected after the idle call below.
        op->RebuildDialog();
        // Between the two instances the builder must not unload the operation.
        EXPECT_FALSE(m_operationBuilder->GetUnloadOnDestroy());
        // Meanwhile the data object carries the mark: 1 for set, 2 for not set. Having 2 for not
        // set keeps it apart from 0, which means that nothing is being carried.
        EXPECT_EQ(m_data->GetUnloadStatus(), unload ? 1 : 2);
        m_session->idle();
        // Asks the session again instead of using op, which points to the instance before the
        // rebuild.
        EXPECT_NE(dialog(), nullptr);
        // The mark is back on the builder with its first value, and the data object is cleared to
        // 0, so a later rebuild starts afresh.
        EXPECT_EQ(m_operationBuilder->GetUnloadOnDestroy(), unload);
        EXPECT_EQ(m_data->GetUnloadStatus(), 0);
        m_session.reset();
    }
}

// Method, Based On and Distance Method open with the builder's values and
// write the user's choice to their own property, both choices of each.
TEST_F(OperationTest, TheResequenceChoicesAreBoundToTheirProperties)
{
    struct Case {
        int code;
        const char* property;
        const char* choices[2];
    };
    const Case cases[] = {{4133, "optimization_level", {"Standard", "##30Advanced"}},
                          {4134, "optimization_based_on", {"Distance", "Tool Axis"}},
                          {4135, "optimization_distance_method", {"Direct", "With Transition"}}};
    // Each run starts from one value and picks the other. With held 0, Method opens on "Standard",
    // the user picks "Advanced" and the property must become 1; with held 1 it goes the other way.
    for (int held : {0, 1}) {
        // All three properties are set before opening, since the dialog is expected to open with
        // the builder's values.
        for (const Case& c : cases)
            m_operationBuilder->SetProperty(c.property, held);
        ItemList list{{4133, ""}, {4134, ""}, {4135, ""}};
        Operation* op = open(list);
        for (const Case& c : cases) {
            SCOPED_TRACE(::testing::Message() << c.code << " held " << held);
            auto found = components(op, c.code);
            ASSERT_EQ(found.size(), 1u);
            auto* choice = static_cast<Velkor::UICOMP_enum*>(found[0]);
            EXPECT_EQ(choice->ask_value(), held);
            EXPECT_EQ(choice->bound_property(), c.property);
            std::string why;
            // Picks the entry by its text, as a user would; if it cannot be picked, the reason is
            // printed.
            ASSERT_TRUE(frameset::user_sets(choice, c.choices[1 - held], why)) << why;
            m_session->deliver(choice);
            // The -1 passed here equals neither expected value, so it cannot be mistaken for a
            // written choice.
            EXPECT_EQ(Velkor::CamBuilder::IntProperty(*m_operationBuilder, c.property, -1), 1 - held);
        }
        m_session.reset();
    }
}

TEST_F(OperationTest, SafeClearanceFollowsCollisionChecking)
{
    auto* clearance = make<Velkor::CamBuilder::InheritableDoubleBuilder>("Velkor::CamBuilder::InheritableDoubleBuilder");
    auto* cut = make<Velkor::CamBuilder::CutParameters>("Velkor::CamBuilder::CutParameters");
    m_operationBuilder->SetSafeClearanceBuilder(clearance);
    m_operationBuilder->SetCutParameters(cut);
    struct Case {
        bool check;
        int mode;
        bool sensitive;
    };
    // The field is sensitive when collision checking is on or when parameter 5550 is 2. With
    // checking off, mode 0 leaves it insensitive and mode 2 makes it sensitive.
    const Case cases[] = {{true, 0, true}, {false, 0, false}, {false, 2, true}};
    for (const Case& c : cases) {
        cut->SetCheckIpwCollisions(c.check);
        machina::set_param_int(m_param, 5550, c.mode);
        ItemList list{{4233, ""}};
        Operation* op = open(list);
        // Sensitivity is asked for explicitly here, after the check flag and the mode have been
        // set.
        op->SetItemSensitivity(4233);
        auto found = components(op, 4233);
        ASSERT_EQ(found.size(), 1u);
        EXPECT_EQ(found[0]->is_sensitive(), c.sensitive) << c.check << " " << c.mode;
        m_session.reset();
    }
}

TEST_F(OperationTest, HoleAxisIsWrittenThroughTheJournal)
{
    ItemList list{{4167, ""}};
    Operation* op = open(list);
    auto axis = components(op, 4167);
    ASSERT_EQ(axis.size(), 3u);
    static_cast<Velkor::UICOMP_double*>(axis[0])->set_value(1.0);
    static_cast<Velkor::UICOMP_double*>(axis[2])->set_value(0.0);
    m_session->deliver(axis[0]);
    double written[3];
    m_operationBuilder->GetHoleAxis(written);
    EXPECT_EQ(written[0], 1.0);
    EXPECT_EQ(written[1], 0.0);
    EXPECT_EQ(written[2], 0.0);
}

// The channel goes through the journal; one the host refuses is reported and
// the choice shows the channel the builder kept.
TEST_F(OperationTest, ARefusedChannelShowsTheChannelTheBuilderKept)
{
    m_operationBuilder->SetChannels({"ONE", "TWO"}, 0);
    // The item's own text becomes the label, which is how reachable() finds the choice below.
    ItemList list{{4198, "Channel"}};
    open(list);
    auto* channel = dynamic_cast<Velkor::UICOMP_enum*>(reachable("Channel"));
    ASSERT_NE(channel, nullptr);
    // The table test above covers the channel only with a raised error; this one covers a refusal
    // that is reported and does not throw.
    scribe::refuse("CAM.OperationBuilder", 21, 77, 1);
    channel->set_value(1);
    m_session->deliver(channel);
    EXPECT_EQ(standin::count("UIFW::error"), 1u);
    EXPECT_EQ(m_operationBuilder->GetCurrentChannel(), 0);
    // The choice stood at 1 before delivery and must return to 0, the channel the builder still
    // has.
    EXPECT_EQ(channel->ask_value(), 0);
}
