/*
 * Drives the surface contour dialog as a user would and checks what comes out at the other end.
 * The first four tests open it on a short list of item numbers, fetch a panel, change or query it,
 * and read the operation's builders or the recorded calls afterwards. A panel exists just for an
 * item in that list, so a test has to open with the number of the panel it asks for. The last test
 * needs no dialog and looks the panel classes up in the registry.
 */
#include "drive/SurfaceContourFixture.hxx"

#include <string>
#include <vector>

#include "artisan/Inheritable.hxx"
#include "artisan/MillingPanelBuilders.hxx"
#include "contora/SurfaceContourCalls.hxx"
#include "cutting/CamUI_InOutTolerance.hxx"
#include "cutting/CamUI_MultiplePasses.hxx"
#include "drive/CamUI_DmAmCutPatternCenterCi.hxx"
#include "drive/CamUI_DmAmCutRegionStartCi.hxx"
#include "drive/CamUI_DmAmPocketDirCi.hxx"
#include "drive/CamUI_DmAmSteepContainCi.hxx"
#include "framework/CamUI_Inheritable2dLength.hxx"
#include "kernos/Registry.hxx"

namespace Velkor::CamUI {

TEST_F(SurfaceContourTest, TheDialogMakesAPanelOnlyForTheItemsItsListHolds)
{
    millAreas(11);
    SurfaceContour* shown = open({110, 4037});
    EXPECT_NE(shown->GetAreaSteepContainment(), nullptr);
    EXPECT_NE(shown->GetTolerances(), nullptr);
    EXPECT_EQ(shown->GetAreaPatternCenter(), nullptr);
    EXPECT_EQ(shown->GetAreaPocketDirection(), nullptr);
    EXPECT_EQ(shown->GetAreaCutRegionStart(), nullptr);
    EXPECT_EQ(shown->GetMultiplePasses(), nullptr);
    EXPECT_EQ(shown->GetComponentCount(114), 0);
    EXPECT_EQ(shown->GetComponentCount(110), 1);
    // Taken after opening, so that the comparison sees just the calls of the two lines that
    // follow. Neither 114 nor 4238 is in the list of 110 and 4037.
    const std::size_t calls = standin::log().size();
    shown->SetItemSensitivity(114);
    shown->SetItemSensitivity(4238);
    EXPECT_EQ(standin::log().size(), calls) << "nothing is asked for an item the list does not hold";
}

TEST_F(SurfaceContourTest, TheTolerancesShowTheirPicturesInTheDialog)
{
    InOutTolerance* panel = open({4037})->GetTolerances();
    ASSERT_NE(panel, nullptr);
    EXPECT_STREQ(panel->GetIntolImageName(), "cd_intol");
    // Focus picks the picture: the panel starts on cd_intol, and once the second value has the
    // focus the dialog must answer cd_outol.
    frameset::user_focuses(panel->GetTolerances()->GetDoubleValue1());
    EXPECT_STREQ(dialog()->AskImageForActiveChild(panel), "cd_outol");
    std::string problem;
    ASSERT_TRUE(frameset::user_sets(panel->GetTolerances()->GetDoubleValue0(), "0.02", problem)) << problem;
    // The widget first accepts the entry and the session then delivers it; the builder is read
    // after both steps.
    m_session->deliver(panel->GetTolerances()->GetDoubleValue0());
    EXPECT_DOUBLE_EQ(m_cut->GetTolerances()->GetValue(0), 0.02);
}

// A new tolerance asks the loaded part list to be prepared again; an
// operation whose part geometry is not loaded has no list to stamp.
TEST_F(SurfaceContourTest, ANewToleranceStampsThePartListOnlyWhenThePartIsLoaded)
{
    for (bool loaded : {true, false}) {
        SCOPED_TRACE(loaded);
        standin::reset();
        contora::set_part_geometry_loaded(loaded);
        InOutTolerance* panel = open({4037})->GetTolerances();
        ASSERT_NE(panel, nullptr);
        // Stamps made while the dialog opened are not the subject, so the count is taken now and
        // subtracted below: one more when loaded, none otherwise.
        const std::size_t before = standin::count("CAMGEOM_new_list_time_stamp");
        user_sets(panel->GetTolerances()->GetDoubleValue1(), "0.03");
        EXPECT_DOUBLE_EQ(m_cut->GetTolerances()->GetValue(1), 0.03);
        const std::vector<standin::LogEntry> stamped = standin::calls("CAMGEOM_new_list_time_stamp");
        ASSERT_EQ(stamped.size() - before, loaded ? 1u : 0u);
        if (loaded) {
            EXPECT_EQ(stamped.back().args, standin::args(true)) << "the operation's own part list";
        }
        // The dialog is closed before the next pass resets the log and opens another one.
        m_session.reset();
    }
    contora::set_part_geometry_loaded(false);
}

TEST_F(SurfaceContourTest, TheContourProfilesMultipleDepthsCarryTheAuxiliaryFloor)
{
    // The builder behind the panel, held here so that the test can see what the toggles wrote and
    // can change the linking without going through the dialog.
    CamBuilder::DmCmMultiplePassesCiBuilder* passes = m_contour->GetDmCmBuilder()->GetMultiplePassesBuilder();
    MultiplePasses* panel = open({4238})->GetMultiplePasses();
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->GetAuxiliaryFloorComp(), nullptr);
    EXPECT_EQ(panel->GetDepthPassesGroup()->ask_members().size(), 6u);
    EXPECT_EQ(panel->GetDepthPassesComp()->bound_property(), "floor_passes");
    EXPECT_FALSE(panel->GetAuxiliaryFloorComp()->is_visible());

    // Unlinked, the two toggles are the user's own.
    user_sets(panel->GetDepthPassesComp(), "1");
    // Turning the depths on reveals the auxiliary toggle without switching it on: it becomes
    // visible while its value in the builder stays false.
    EXPECT_TRUE(panel->GetAuxiliaryFloorComp()->is_visible());
    EXPECT_FALSE(passes->GetAuxFloor());
    EXPECT_EQ(passes->GetOrder(), 1);

    // Linked, the auxiliary floor follows the multiple depths and they it.
    passes->SetLinkingFlags(false, true);
    // The flags were set on the builder directly, so the dialog has to be updated before the
    // toggles show the linked state.
    dialog()->UpdateDialog();
    EXPECT_TRUE(panel->GetAuxiliaryFloorComp()->ask_value());
    EXPECT_TRUE(passes->GetAuxFloor());
    user_sets(panel->GetAuxiliaryFloorComp(), "0");
    EXPECT_FALSE(panel->GetDepthPassesComp()->ask_value());
    EXPECT_FALSE(passes->GetDepthPasses());
    EXPECT_STREQ(panel->GetActiveImage(), "cd_aux_floor_multi_passes_cut_flag_0");
}

TEST_F(SurfaceContourTest, EveryClassRegistersUnderItsNameParentAndSchema)
{
    // A row of two strings leaves schema at its null default. SCDriveMethodCi is the one row that
    // names a schema, which lacks the Ci ending of the class.
    const struct {
        const char* name;
        const char* parent;
        const char* schema = nullptr; // null: the class's own name
    } cases[] = {
        {"Velkor::CamUI::InOutTolerance", "Velkor::CamUI::CamCiBaseComp"},
        {"Velkor::CamUI::AdditionalPassesCi", "Velkor::CamUI::CamCiBaseComp"},
        {"Velkor::CamUI::FinishPasses", "Velkor::CamUI::CamCiBaseComp"},
        {"Velkor::CamUI::MultiplePasses", "Velkor::CamUI::CamCiBaseComp"},
        {"Velkor::CamUI::StepUp", "Velkor::CamUI::CamCiBaseComp"},
        {"Velkor::CamUI::PocketDirectionCi", "Velkor::CamUI::CamCiBaseComp"},
        {"Velkor::CamUI::SmallArea", "Velkor::CamUI::CamCiBaseComp"},
        {"Velkor::CamUI::ZAxisSmoothing", "Velkor::CamUI::CamCiBaseComp"},
        {"Velkor::CamUI::VerticalPosition", "Velkor::CamUI::CamCiBaseComp"},
        {"Velkor::CamUI::FeatureResequencingCi", "Velkor::UICOMP"},
        {"Velkor::CamUI::FeatureResequencingGroupCi", "Velkor::UICOMP"},
        {"Velkor::CamUI::SCDriveMethodCi", "Velkor::CamUI::CamCiBaseComp", "Velkor::CamUI::SCDriveMethod"},
        {"Velkor::CamUI::DmAmCutPatternCenterCi", "Velkor::CamUI::SCDriveMethodCi"},
        {"Velkor::CamUI::DmAmPocketDirCi", "Velkor::CamUI::PocketDirectionCi"},
        {"Velkor::CamUI::DmAmAddPassesCi", "Velkor::CamUI::AdditionalPassesCi"},
        {"Velkor::CamUI::DmAmMoreParmsCi", "Velkor::CamUI::SCDriveMethodCi"},
        {"Velkor::CamUI::DmAmCutRegionParmsCi", "Velkor::CamUI::SCDriveMethodCi"},
        {"Velkor::CamUI::DmAmCutRegionStartCi", "Velkor::CamUI::SCDriveMethodCi"},
        {"Velkor::CamUI::DmAmSteepContainCi", "Velkor::CamUI::SCDriveMethodCi"},
        {"Velkor::CamUI::DmAmRegionConCi", "Velkor::CamUI::SCDriveMethodCi"},
        {"Velkor::CamUI::DmAmProfilePassCi", "Velkor::CamUI::SCDriveMethodCi"},
        {"Velkor::CamUI::DmAmCornerCtrlCi", "Velkor::CamUI::SCDriveMethodCi"},
    };
    for (const auto& c : cases) {
        const OM::ClassRecord* record = OM::registry::find(std::string(c.name));
        // A missing class ends the test here, because the next lines read through the record.
        ASSERT_NE(record, nullptr) << c.name;
        EXPECT_EQ(record->parentName, c.parent) << c.name;
        EXPECT_EQ(record->schemaName, c.schema ? c.schema : c.name) << c.name;
    }
}

} // namespace Velkor::CamUI
