/*
 * Opens the dialogs of the drilling tools on prepared builders and checks what they show and which
 * calls reach the builder. A test normally gives the tool a builder, lists the items to show and
 * then opens the dialog by class name. User input is imitated in two steps, a value set on a
 * widget and a delivery by the session, after which widget, builder and journal are compared.
 * Where a builder is to refuse, the recorded calls are cleared first, so that the counts belong to
 * the step under test. Two tests start without a builder and run a session of their own.
 */
#include "tools/ToolListFixture.hxx"

#include <string>
#include <vector>

#include "JournalLog.hxx"
#include "Probes.hxx"
#include "artisan/DrillToolBuilders.hxx"
#include "artisan/MillToolBuilders.hxx"
#include "artisan/StepParamsBuilder.hxx"
#include "blocks/List.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_InheritableDouble.hxx"
#include "kernos/Error.hxx"
#include "kernos/Memory.hxx"
#include "tools/CamUI_DrillStepTool.hxx"
#include "tools/CamUI_DrillTapTool.hxx"
#include "tools/CamUI_DrillThreadMillTool.hxx"
#include "tools/CamUI_DrillTool.hxx"
#include "tools/CamUI_StepParams.hxx"
#include "tools/CamUI_StepParamsList.hxx"

namespace Velkor::CamUI {

namespace {

// A null field gives "(none)", so a dialog that lacks the field fails the label comparison instead
// of stopping the run on a null pointer.
std::string field_label(InheritableDouble* field) { return field ? field->GetDoubleValue()->ask_label() : "(none)"; }

} // namespace

// A drilling tool dialog, opened by the host by its kind's name on the tool
// and a builder of the kind.
class DrillToolTest : public ToolListTest {
protected:
    // B types the returned pointer and has to agree with the class name wherever that pointer is
    // used. A caller that names another kind and leaves B at its default must ignore the result,
    // as the table-driven tests below do.
    template <class B = CamBuilder::DrillToolBuilder>
    B* useDrillBuilder(const char* builderClass)
    {
        return useToolBuilder<B>(builderClass);
    }

    // The cast is unchecked: Dialog must be the class that className names, or a base of it. The
    // default is enough where a test needs nothing beyond DrillTool.
    template <class Dialog = DrillTool>
    Dialog* openKind(const char* className, ItemList& list)
    {
        return static_cast<Dialog*>(ToolTest::open(list, className));
    }
};

TEST_F(DrillToolTest, ThePilotAndTheTipLengthExistOnlyForTheirItems)
{
    // The two optional items are tried in all four combinations, so that neither can depend on the
    // other unnoticed.
    const struct {
        bool pilot;
        bool tip;
    } cases[] = {{true, true}, {false, true}, {true, false}, {false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.pilot) + " " + std::to_string(c.tip));
        // The previous round's dialog is closed before the tool gets its next builder.
        m_session.reset();
        useDrillBuilder("Velkor::CamBuilder::DrillToolBuilder");
        // These two items are in the list in each round, which is why the point angle is expected
        // whatever the other two do.
        ItemList list{{8015, ""}, {8037, ""}};
        if (c.pilot)
            list.add(8043);
        if (c.tip)
            list.add(8038);
        DrillTool* dialog = openKind("Velkor::CamUI::DrillStdTool", list);
        // A listed pilot item answers with two components and a listed tip item with one; an item
        // left out answers 0. The round {true, false} thus expects 2 and 0, with Pilot Length
        // found and Tip Length null.
        EXPECT_EQ(dialog->GetComponentCount(8043), c.pilot ? 2 : 0);
        EXPECT_EQ(dialog->GetComponentCount(8038), c.tip ? 1 : 0);
        EXPECT_EQ(reachable("(PL) Pilot Length") != nullptr, c.pilot);
        EXPECT_EQ(reachable("(TL) Tip Length") != nullptr, c.tip);
        EXPECT_NE(reachable("(PA) Point Angle"), nullptr);
    }
}

TEST_F(DrillToolTest, TheDrillFieldsKeepTheirLabelsAsWritten)
{
    useDrillBuilder("Velkor::CamBuilder::DrillToolBuilder");
    ItemList list{{8043, ""}, {8037, ""}, {8042, ""}};
    // The getters used here are called through DrillTool, so the reamer merely serves as a kind to
    // open.
    DrillTool* dialog = openKind("Velkor::CamUI::DrillReamerTool", list);
    // The comparison is character by character: the first label has no blank after its bracket,
    // and the two after it have one.
    EXPECT_EQ(field_label(dialog->GetTipDiameter()), "(TD)Tip Diameter");
    EXPECT_EQ(field_label(dialog->GetPilotDiameter()), "(PD) Pilot Diameter");
    EXPECT_EQ(field_label(dialog->GetPointAngle()), "(PA) Point Angle");
    EXPECT_STREQ(dialog->GetDesignation()->ask_label(), "Designation");
    EXPECT_EQ(dialog->GetDesignation()->bound_property(), "tl_designation");
}

TEST_F(DrillToolTest, EachKindShowsItsPictureAndTheKindsWithoutItemsAnswerNothingForTheirItem)
{
    // ownItems marks the kinds left out of the check on an unknown item at the end of the loop;
    // their picture and initialization are still checked.
    const struct {
        const char* dialog;
        const char* builder;
        const char* picture;
        bool ownItems;
    } kinds[] = {
        {"Velkor::CamUI::DrillStdTool", "Velkor::CamBuilder::DrillToolBuilder", "drillingtool_diagram", false},
        {"Velkor::CamUI::DrillCenterBellTool", "Velkor::CamBuilder::DrillCenterBellToolBuilder", "center3_drill_schema",
         true},
        {"Velkor::CamUI::DrillCounterboreTool", "Velkor::CamBuilder::DrillToolBuilder", "counter_bor2_schema", false},
        {"Velkor::CamUI::DrillCtskTool", "Velkor::CamBuilder::DrillToolBuilder", "counter_sink2_schema", false},
        {"Velkor::CamUI::DrillReamerTool", "Velkor::CamBuilder::DrillToolBuilder", "machine_reamer2_schema", false},
        {"Velkor::CamUI::DrillSpotdrillTool", "Velkor::CamBuilder::DrillToolBuilder", "spot2_drill_schema", false},
        {"Velkor::CamUI::DrillSpotfaceTool", "Velkor::CamBuilder::DrillToolBuilder", "spot_face_schema.bmp", false},
        {"Velkor::CamUI::DrillStepTool", "Velkor::CamBuilder::DrillStepToolBuilder", "step2_drill_schema", true},
        {"Velkor::CamUI::DrillTapTool", "Velkor::CamBuilder::DrillTapToolBuilder", "tapping2_schema", true},
        {"Velkor::CamUI::DrillThreadMillTool", "Velkor::CamBuilder::DrillThreadMillToolBuilder", "thread2_mill_schema",
         true},
        {"Velkor::CamUI::DrillBurnishingTool", "Velkor::CamBuilder::DrillToolBuilder", "drillingtool_diagram", false},
        {"Velkor::CamUI::DrillBackSpotfacingTool", "Velkor::CamBuilder::DrillToolBuilder", "drillingtool_diagram",
         false},
        {"Velkor::CamUI::DrillBoreTool", "Velkor::CamBuilder::DrillToolBuilder", "boring_tool", false},
    };
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.dialog);
        m_session.reset();
        useDrillBuilder(kind.builder);
        // The same two items serve for each kind, so a difference in the result comes from the
        // dialog class and its builder.
        ItemList list{{8002, ""}, {8015, ""}};
        DrillTool* dialog = openKind(kind.dialog, list);
        EXPECT_EQ(dialog->GetPixmap()->ask_image(), kind.picture);
        EXPECT_TRUE(dialog->IsInitialized());
        if (kind.ownItems)
            continue;
        UICOMP** components = nullptr;
        // Starting at -1 proves that the call itself writes the 0; a count left untouched would
        // fail.
        int count = -1;
        dialog->GetComponents(-4711, 0, &components, &count);
        EXPECT_EQ(count, 0);
        // The component array is the caller's to release, even when the count is 0.
        SM_free(components);
    }
}

TEST_F(DrillToolTest, TheCentreDrillsBellFieldsAreShown)
{
    useDrillBuilder("Velkor::CamBuilder::DrillCenterBellToolBuilder");
    ItemList bell{{8040, ""}, {8041, ""}};
    openKind("Velkor::CamUI::DrillCenterBellTool", bell);
    EXPECT_NE(reachable("(BA) Bell Angle"), nullptr);
    EXPECT_NE(reachable("(BD)Bell Diameter"), nullptr);
}

TEST_F(DrillToolTest, AThreadMillShowsTheFormNameOnlyForAUserDefinedForm)
{
    auto* builder =
        useDrillBuilder<CamBuilder::DrillThreadMillToolBuilder>("Velkor::CamBuilder::DrillThreadMillToolBuilder");
    // The form is chosen before the dialog opens, so the name field has to be right at opening,
    // not just after a change. With 18 choices counted from 0, 17 is the last one.
    builder->SetFormType(17);
    ItemList list{{8048, ""}, {8124, ""}};
    auto* dialog = openKind<DrillThreadMillTool>("Velkor::CamUI::DrillThreadMillTool", list);
    EXPECT_EQ(dialog->GetFormType()->ask_choices().size(), 18u);
    EXPECT_NE(reachable("Form Name"), nullptr);
    dialog->GetFormType()->set_value(8);
    // Setting the widget is not enough to reach the builder; the delivery makes the dialog pass
    // the choice on. The journal must then hold exactly one call, with the builder's tag and 8.
    m_session->deliver(dialog->GetFormType());
    EXPECT_EQ(journal_log::journal("CAM.DrillThreadMillToolBuilder"),
              std::vector<std::string>{"CAM.DrillThreadMillToolBuilder 2 (" + journal_log::tag(builder) + ", 8)"});
    EXPECT_EQ(builder->GetFormType(), 8);
    EXPECT_EQ(reachable("Form Name"), nullptr) << "NPT has no name of its own";
}

TEST_F(DrillToolTest, ATapsChoicesGoToItsBuilderAndARefusedOneIsReportedAndTakenBack)
{
    auto* builder = useDrillBuilder<CamBuilder::DrillTapToolBuilder>("Velkor::CamBuilder::DrillTapToolBuilder");
    // Holding 1 rather than the first choice, 0, shows that the dialog reads the builder's value
    // when it opens.
    builder->SetHolderType(1);
    ItemList list{{8049, ""}, {8094, ""}};
    auto* dialog = openKind<DrillTapTool>("Velkor::CamUI::DrillTapTool", list);
    EXPECT_EQ(dialog->GetHolderType()->ask_choices(), (std::vector<std::string>{"Rigid", "##01Floating"}));
    EXPECT_EQ(dialog->GetHolderType()->ask_value(), 1);
    dialog->GetThreadFormMethod()->set_value(1);
    m_session->deliver(dialog->GetThreadFormMethod());
    EXPECT_EQ(builder->GetThreadFormMethod(), 1);

    standin::reset();
    // From here operation 4 answers 13 and leaves the builder as it is. The user's 0 is therefore
    // refused, reported once with code 13, and replaced in the widget by the builder's 1.
    scribe::set_handler("CAM.DrillTapToolBuilder", 4, [](std::vector<JAM::Argument>&) { return 13; });
    dialog->GetHolderType()->set_value(0);
    m_session->deliver(dialog->GetHolderType());
    // An assertion rather than an expectation, because the next line indexes the first recorded
    // error.
    ASSERT_EQ(standin::calls("UIFW::error").size(), 1u);
    EXPECT_EQ(shown_error(standin::calls("UIFW::error")[0]), "13, \"\", 0");
    EXPECT_EQ(dialog->GetHolderType()->ask_value(), 1) << "the choice shows what the builder holds";
    EXPECT_EQ(builder->GetHolderType(), 1);
}

// A choice the host raises on is the host's to report; the choice shows what
// the builder holds again.
TEST_F(DrillToolTest, AKindsChoiceTheHostRaisesOnShowsTheBuildersChoice)
{
    // One row for each choice tested: the operation that sends it, the item and title that find
    // its widget, and the value the user picks.
    const struct {
        const char* dialogClass;
        const char* builderClass;
        const char* interfaceName;
        int operation;
        int item;
        const char* title;
        int chosen;
    } choices[] = {
        {"Velkor::CamUI::DrillTapTool", "Velkor::CamBuilder::DrillTapToolBuilder", "CAM.DrillTapToolBuilder", 2, 8049,
         "Thread Form Method", 1},
        {"Velkor::CamUI::DrillTapTool", "Velkor::CamBuilder::DrillTapToolBuilder", "CAM.DrillTapToolBuilder", 4, 8094,
         "Holder Type", 1},
        {"Velkor::CamUI::DrillThreadMillTool", "Velkor::CamBuilder::DrillThreadMillToolBuilder",
         "CAM.DrillThreadMillToolBuilder", 2, 8048, "Form Type", 17},
    };
    for (const auto& c : choices) {
        SCOPED_TRACE(std::string(c.interfaceName) + " " + std::to_string(c.operation));
        useDrillBuilder(c.builderClass);
        ItemList list{{c.item, ""}};
        openKind(c.dialogClass, list);
        auto* choice = dynamic_cast<UICOMP_enum*>(reachable(c.title));
        ASSERT_NE(choice, nullptr);
        // The value is read from the opened widget, not assumed, so the last check compares with
        // what was shown before the pick.
        const int held = choice->ask_value();
        standin::reset();
        scribe::refuse(c.interfaceName, c.operation, 41, 1, scribe::Refusal::Raise);
        choice->set_value(c.chosen);
        // Unlike an answered error code, a raised one has to pass out through the delivery, and
        // the dialog must not report it a second time.
        EXPECT_ANY_THROW(m_session->deliver(choice));
        EXPECT_TRUE(standin::calls("UIFW::error").empty());
        EXPECT_EQ(choice->ask_value(), held) << "the choice shows what the builder holds";
        // Exactly one call: putting the old value back in the widget must not be sent to the
        // builder as another choice.
        EXPECT_EQ(journal_log::journal(c.interfaceName).size(), 1u);
    }
}

TEST_F(DrillToolTest, AKindOpenedWithoutABuilderMakesItsOwn)
{
    // An answer of 0 plants no refusal, and 6 makes the collection refuse to create the builder.
    const struct {
        int answer;
        bool opens;
    } cases[] = {{0, true}, {6, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        standin::reset();
        if (c.answer)
            CamBuilder::refuse_tool_builder_operation(58, c.answer);
        auto* data = CstdDataObjectFactory::Create(m_tool, nullptr, "Step Drill");
        ItemList list{{8052, ""}};
        data->SetItemList(list.get());
        try {
            // The session lives inside the try block, so the dialog is closed before the data
            // object is deleted below.
            frameset::Session session("Velkor::CamUI::DrillStepTool", data);
            // Together with its counterpart in the handler, this fails a round that opens despite
            // the refusal or throws without one.
            EXPECT_TRUE(c.opens);
            auto* dialog = static_cast<DrillStepTool*>(session.dialog());
            ASSERT_TRUE(IsA(dialog->GetBuilder(), Velkor::CamBuilder::DrillStepToolBuilderClassId));
            EXPECT_NE(dialog->GetStepParamsList()->GetCamList(), nullptr);
        } catch (const Error::Exception& error) {
            EXPECT_FALSE(c.opens);
            EXPECT_EQ(error.askCode(), 3775001);
        }
        // One creation call is expected in both rounds, so a refusal must not lead to a second
        // attempt.
        ASSERT_EQ(standin::count("JAM:CAM.NCGroupCollection 58"), 1u);
        OM_delete_object(data);
    }
}

TEST_F(DrillToolTest, TheDrillBaseHasNoBuilderOfItsOwnToMake)
{
    auto* data = CstdDataObjectFactory::Create(m_tool, nullptr, "Drill");
    ItemList list{{8015, ""}};
    data->SetItemList(list.get());
    try {
        frameset::Session session("Velkor::CamUI::DrillTool", data);
        ADD_FAILURE() << "opened without a builder";
    } catch (const Error::Exception& error) {
        EXPECT_EQ(error.askCode(), 3775001);
    }
    // The error code is the same as for a refused creation, so the count tells the cases apart:
    // here no creation is even tried.
    EXPECT_EQ(standin::count("JAM:CAM.NCGroupCollection 44"), 0u);
    OM_delete_object(data);
}

TEST_F(DrillToolTest, AStepAddedAndEditedInTheStepDrillReachesItsBuilder)
{
    auto* builder = useDrillBuilder<CamBuilder::DrillStepToolBuilder>("Velkor::CamBuilder::DrillStepToolBuilder");
    // The row exists before the dialog opens, so the list starts with one row, and that row is
    // selected. Add copies it to {10, 20, 118, 0}, and the edit turns the copy into {6, 20, 118,
    // 0} while the first row stays.
    builder->GetStepParamsBuilder()->AddRow({10, 20, 118, 0});
    ItemList list{{8053, ""}, {8052, ""}};
    auto* dialog = openKind<DrillStepTool>("Velkor::CamUI::DrillStepTool", list);
    EXPECT_NE(reachable("(SD) Shoulder Distance"), nullptr);
    UICOMP_list* rows = dialog->GetStepParamsList()->GetCamList();
    ASSERT_EQ(rows->selected_index(), 0);
    ASSERT_TRUE(rows->user_add());
    std::string problem;
    ASSERT_TRUE(rows->user_edit(1, "(SD) Diameter", "6", problem)) << problem;
    EXPECT_EQ(builder->GetStepParamsBuilder()->rows(),
              (std::vector<std::vector<double>>{{10, 20, 118, 0}, {6, 20, 118, 0}}));
    // Row indices count from 0 but the first column counts from 1, so row 1 reads "2".
    EXPECT_EQ(rows->row_texts(1)[0], "2");
}

} // namespace Velkor::CamUI
