/*
 * Works the milling dialogs as a user would, choosing subtypes and typing a diameter, and checks
 * the builder, labels, pictures, warnings and errors that follow. A change of subtype rebuilds the
 * dialog, so tests ask shown() for the current one instead of keeping the pointer from openMill.
 * SetUp gives the tool a MillToolBuilder; the tests of the other kinds replace or clear it before
 * they open a dialog.
 */
#include <string>
#include <vector>

#include "JournalLog.hxx"
#include "ToolListFixture.hxx"
#include "artisan/Inheritable.hxx"
#include "artisan/MillToolBuilders.hxx"
#include "artisan/UdtSectionBuilder.hxx"
#include "framework/CamUI_InheritableDouble.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/Error.hxx"
#include "kernos/Memory.hxx"
#include "tools/CamUI_BarrelTool.hxx"
#include "tools/CamUI_FluteLength.hxx"
#include "tools/CamUI_MillFormTool.hxx"
#include "tools/CamUI_MillTool.hxx"
#include "tools/CamUI_TTool.hxx"
#include "tools/CamUI_UdtSectionList.hxx"
#include "vellum/Records.hxx"

namespace Velkor::CamUI {

class MillToolTest : public ToolListTest {
protected:
    void SetUp() override
    {
        ToolListTest::SetUp();
        m_mill = useToolBuilder<CamBuilder::MillToolBuilder>("Velkor::CamBuilder::MillToolBuilder");
    }

    MillTool* openMill()
    {
        static ItemList list{{8002, ""}, {8001, ""}, {8003, ""}, {8006, ""}, {8008, ""}, {8016, ""}, {8004, ""}};
        return static_cast<MillTool*>(open(list, "Velkor::CamUI::MillTool"));
    }

    MillTool* shown() const { return static_cast<MillTool*>(m_session->dialog()); }

    // The user chooses the subtype of that index; the rebuilt dialog stands after.
    void chooseSubtype(int index)
    {
        // The index counts from 0 and the builder's subtypes from 1, so index 2 writes subtype 3.
        // The choice is handled on delivery, and idle then gives the session its turn to rebuild
        // the dialog.
        std::string problem;
        ASSERT_TRUE(frameset::user_sets(shown()->GetCutterSubtype(), std::to_string(index), problem)) << problem;
        m_session->deliver(shown()->GetCutterSubtype());
        m_session->idle();
    }

    // This record is what makes the dialog warn before a change of subtype. It has to be on the
    // tool before the subtype is chosen.
    void customise() { ::vellum::add_record(OM_ask_object_tag(m_tool), RM__record_type_codes[855]); }

    CamBuilder::MillToolBuilder* m_mill = nullptr;
};

// Each subtype's picture, relabelled field and dialog title.
TEST_F(MillToolTest, TheSubtypeChoosesThePictureTheLabelsAndTheTitle)
{
    struct Case {
        int subtype;
        const char* picture;
        const char* diameter;
        const char* taper;
        const char* title;
    };
    // Labels are compared exactly, so the blank at the end of "(B) Taper Angle " has to stay.
    const Case cases[] = {
        {1, "n5parammillingtool", "(D) Diameter", "(B) Taper Angle ", "Milling Tool-5 Parameters"},
        {2, "n7parammillingtool", "(D) Diameter", "(B) Taper Angle ", "Milling Tool-7 Parameters"},
        {3, "n10parammillingtool", "(D) Diameter", "(B) Taper Angle ", "Milling Tool-10 Parameters"},
        {4, "ballmillingtool.bmp", "(D) Ball Diameter", "(B) Taper Angle ", "Milling Tool-Ball Parameters"},
        {5, "chamfermillingtool.bmp", "(D) Diameter", "(B) Chamfer Angle", "Chamfer Mill"},
        {6, "sphericalmillingtool.bmp", "(D) Diameter", "(B) Taper Angle ", "Milling Tool-Spherical Mill"},
    };
    openMill();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.subtype);
        chooseSubtype(c.subtype - 1);
        EXPECT_EQ(m_mill->GetSubtype(), c.subtype);
        EXPECT_EQ(shown()->GetPixmap()->ask_image(), c.picture);
        EXPECT_EQ(std::string(shown()->GetDiameter()->GetDoubleValue()->ask_label()), c.diameter);
        EXPECT_EQ(std::string(shown()->GetTaperAngle()->GetDoubleValue()->ask_label()), c.taper);
        EXPECT_EQ(std::string(m_data->GetTitle()), c.title);
    }
    // Counts from the start of the log and so covers all six choices.
    EXPECT_EQ(countSince(0, "mtWarningDialog"), 0u) << "a tool without customisation changes without a warning";
}

// A new subtype is written without validation; OK validates the tool again.
TEST_F(MillToolTest, OkAfterASubtypeChangeValidatesTheTool)
{
    for (bool skippedBefore : {false, true}) {
        SCOPED_TRACE(skippedBefore);
        m_data->SetCommitBuilderOnApply(true);
        openMill();
        // Set after opening and before the choice. The write of the subtype skips validation for
        // its own duration and must then put back whichever value it found.
        m_mill->SetSkipValidationOnCommit(skippedBefore);
        chooseSubtype(2);
        EXPECT_EQ(m_mill->GetSubtype(), 3);
        EXPECT_EQ(m_mill->GetSkipValidationOnCommit(), skippedBefore);
        // If validation was already off before the change, OK has nothing to refuse, so only the
        // other round checks it.
        if (!skippedBefore) {
            EXPECT_TRUE(okRefusedByValidation(m_mill));
        }
        // Ends this round's session, so that the next round opens its dialog in a new one.
        m_session.reset();
    }
}

TEST_F(MillToolTest, ACustomisedToolWarnsBeforeItsSubtypeChanges)
{
    customise();
    openMill();
    // Index 0 is subtype 1, which the tool already has.
    chooseSubtype(0);
    EXPECT_EQ(countSince(0, "mtWarningDialog"), 0u) << "the subtype held asks nothing";
    // The scripted answer declines and serves one question only. The second chooseSubtype(3) meets
    // the default answer, which accepts.
    standin::script_answer("modal", -3);
    chooseSubtype(3);
    EXPECT_EQ(countSince(0, "mtWarningDialog"), 1u);
    EXPECT_EQ(m_mill->GetSubtype(), 1) << "declined: the former subtype is written again";
    EXPECT_EQ(shown()->GetCutterSubtype()->ask_value(), 0);
    // rm221 removes the customisation, so a declined change must not call it.
    EXPECT_EQ(countSince(0, "rm221"), 0u);
    chooseSubtype(3);
    EXPECT_EQ(m_mill->GetSubtype(), 4);
    EXPECT_EQ(countSince(0, "rm221"), 1u) << "accepted: the customisation goes";
    // rm503 takes the tag by address, hence the local variable.
    Velkor::OM::tag_t tool = OM_ask_object_tag(m_tool);
    EXPECT_FALSE(rm503(&tool, RM__record_type_codes[855]));
}

TEST_F(MillToolTest, ARefusedSubtypeIsShown)
{
    openMill();
    ::scribe::set_handler("CAM.MillToolBuilder", 2, [](std::vector<JAM::Argument>&) { return 8; });
    // The handler answers 8 to the write of the subtype, and that code leads the reported error.
    chooseSubtype(2);
    EXPECT_EQ(reportedErrors(), (std::vector<std::string>{"8, \"\", 0"}));
}

// A new diameter of a spherical mill makes the host work out its neck
// diameter and flute length again, and the dialog shows them; the other
// shapes' neck and flute are the user's own, which the host leaves alone.
TEST_F(MillToolTest, ASphericalMillFollowsItsBuilder)
{
    for (int subtype : {6, 1}) {
        SCOPED_TRACE(subtype);
        // Set on the builder before opening, so the dialog starts with the shape under test and
        // needs no rebuild.
        m_mill->SetSubtype(subtype);
        MillTool* dialog = openMill();
        const bool spherical = subtype == 6;
        Velkor::UICOMP_double* diameter = dialog->GetDiameter()->GetDoubleValue();
        std::string problem;
        ASSERT_TRUE(frameset::user_sets(diameter, "8", problem)) << problem;
        // What the host's builder does with the diameter it is given.
        if (spherical) {
            // The new values have to be in the builder before the event is delivered, because the
            // dialog reads them while it handles the diameter.
            m_mill->GetTLShankDiaBuilder()->SetValue(3.5);
            m_mill->GetTLFluteLNBuilder()->SetValue(22);
        }
        // Marked in both rounds, so the two differ only in the subtype and the values set above.
        m_mill->MarkChanged();
        m_session->deliver(diameter);
        EXPECT_EQ(dialog->GetNeckDiameter()->GetDoubleValue()->ask_value(), spherical ? 3.5 : 0.0);
        EXPECT_EQ(dialog->GetFluteLength()->GetField()->GetDoubleValue()->ask_value(), spherical ? 22.0 : 0.0);
        // Both rounds share the builder. Without these zeros the second would find 3.5 and 22
        // where it expects 0.
        m_mill->GetTLShankDiaBuilder()->SetValue(0);
        m_mill->GetTLFluteLNBuilder()->SetValue(0);
    }
}

// Opened without a builder, each kind makes its own through its operation.
TEST_F(MillToolTest, EachKindMakesItsBuilderWhenTheDataObjectBringsNone)
{
    struct Case {
        const char* dialog;
        int operation;
        const char* builder;
    };
    const Case cases[] = {{"Velkor::CamUI::MillTool", 43, "Velkor::CamBuilder::MillToolBuilder"},
                          {"Velkor::CamUI::MillFormTool", 46, "Velkor::CamBuilder::MillFormToolBuilder"},
                          {"Velkor::CamUI::TTool", 47, "Velkor::CamBuilder::MillingToolBuilder"},
                          {"Velkor::CamUI::BarrelTool", 50, "Velkor::CamBuilder::BarrelToolBuilder"}};
    // Takes away the builder that SetUp supplied, so each dialog has to make its own.
    m_data->SetBuilder(nullptr);
    ItemList list{{8002, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dialog);
        open(list, c.dialog);
        JAX_BUILDER* made = m_session->dialog()->GetBuilder();
        ASSERT_NE(made, nullptr);
        EXPECT_STREQ(OM_ask_class_name(made->GetClassId()), c.builder);
        // The blank after the number keeps a longer number with the same first digits from
        // matching.
        EXPECT_EQ(journal_log::journal("CAM.NCGroupCollection " + std::to_string(c.operation) + " ").size(), 1u);
    }
    CamBuilder::refuse_tool_builder_operation(43, 4);
    try {
        open(list, "Velkor::CamUI::MillTool");
        FAIL() << "opened";
    } catch (const Error::Exception& error) {
        // The dialog does not pass on the refusal code 4; opening fails with an error code of its
        // own.
        EXPECT_EQ(error.askCode(), 3775001);
    }
}

TEST_F(MillToolTest, TheOtherKindsPlaceTheirOwnItems)
{
    ItemList list{{8002, ""}, {8019, ""}, {8020, ""}, {8116, ""}};
    useToolBuilder<CamBuilder::BarrelToolBuilder>("Velkor::CamBuilder::BarrelToolBuilder");
    auto* barrel = static_cast<BarrelTool*>(open(list, "Velkor::CamUI::BarrelTool"));
    EXPECT_EQ(barrel->GetPixmap()->ask_image(), "barrelcutter_dims");
    EXPECT_NE(reachable("(R) Barrel Radius"), nullptr);
    EXPECT_NE(reachable("(Y) Y Center"), nullptr);
    auto* form = useToolBuilder<CamBuilder::MillFormToolBuilder>("Velkor::CamBuilder::MillFormToolBuilder");
    // Added before the dialog opens, so the section list starts with one row.
    form->GetUdtSectionBuilder()->AddSection(1, 2, 3, 4);
    auto* formTool = static_cast<MillFormTool*>(open(list, "Velkor::CamUI::MillFormTool"));
    EXPECT_EQ(formTool->GetPixmap()->ask_image(), "mill_user_defined_schema.bmp");
    EXPECT_EQ(formTool->GetComponentCount(8116), 1);
    EXPECT_EQ(formTool->GetSectionList()->GetCamList()->ask_row_count(), 1);
    useToolBuilder<CamBuilder::MillingToolBuilder>("Velkor::CamBuilder::MillingToolBuilder");
    auto* cutter = static_cast<TTool*>(open(list, "Velkor::CamUI::TTool"));
    EXPECT_EQ(cutter->GetPixmap()->ask_image(), "tcutter_diagram");
    EXPECT_EQ(cutter->GetComponentCount(-4711), 0);
    UICOMP** components = nullptr;
    // Starts at -1, so the 0 checked below must have been written by GetComponents.
    int count = -1;
    cutter->GetComponents(-4711, 0, &components, &count);
    EXPECT_EQ(count, 0);
    // The caller frees the array it was given, also when the count is 0.
    SM_free(components);
    EXPECT_EQ(cutter->GetComponentCount(8002), 1) << "every real id goes to the milling tool";
}

} // namespace Velkor::CamUI
