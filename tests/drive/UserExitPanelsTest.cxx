#include "drive/SurfaceContourFixture.hxx"

#include "Probes.hxx"
#include "artisan/UserExitBuilders.hxx"
#include "contora/DriveProcessor.hxx"
#include "drive/CamUI_DmUserExitCi.hxx"
#include "drive/CamUI_DmUserParmsCi.hxx"
#include "frameset/Session.hxx"
#include "kernos/Control.hxx"

namespace Velkor::CamUI {

// The user-defined drive method's "CAM Exit Name" (item 80) and "User
// Parameters" (item 81) in the surface-contour dialog.
class UserExitPanelsTest : public SurfaceContourTest {
protected:
    void driveWith(int code)
    {
        // The code goes to the dialog's builder and to the processor's parameters alike, so that
        // both agree on the drive method.
        m_contour->SetDriveMethodType(code);
        contora::set_drive_method(m_param, code, true);
    }
    void pressUserParameters() { click(dialog()->GetUserParms()->GetParmsButton()); }
};

TEST_F(UserExitPanelsTest, TheDialogPlacesTheExitNameFromItsBuilderAndTheParametersButton)
{
    driveWith(90);
    m_contour->GetDmUserExitCiBuilder()->SetDpmudEnvVarName("MY_DRIVE");
    open({80, 81});
    for (int code : {80, 81})
        EXPECT_EQ(dialog()->GetComponentCount(code), 1) << code;
    Velkor::UICOMP* name = reachable("CAM Exit Name");
    ASSERT_EQ(name, dialog()->GetUserExit()->GetNameComp());
    EXPECT_STREQ(dialog()->GetUserExit()->GetNameComp()->ask_value(), "MY_DRIVE");
    EXPECT_EQ(dialog()->GetUserExit()->GetCompBuilder(), m_contour->GetDmUserExitCiBuilder());
    EXPECT_EQ(reachable("User Parameters"), dialog()->GetUserParms()->GetParmsButton());
}

TEST_F(UserExitPanelsTest, UserParametersRunsTheUserExitAndReportsEveryFailure)
{
    driveWith(90);
    open({80, 81});
    pressUserParameters();
    const auto undefined = standin::calls("mtErrorDialog");
    ASSERT_EQ(undefined.size(), 1u);
    EXPECT_EQ(undefined[0].args, "\"User Defined Drive Method\", \"The environment variable \n\n"
                                 "VQII_CAM_USER_EXIT_PROJ_VECTOR\n\n is not defined.\", 1, 1");

    kernos::set_env("VQII_CAM_USER_EXIT_PROJ_VECTOR", "exit.so");
    pressUserParameters();
    // Two calls for two presses: the exit routine was also entered the first time, when the
    // variable was undefined. The single mtErrorDialog is still the one from that press.
    EXPECT_EQ(standin::count("DPMUD_user_exit_parms"), 2u);
    EXPECT_EQ(standin::count("mtErrorDialog"), 1u);
    EXPECT_EQ(standin::count("UIFW::error"), 0u);

    // A failure other than the undefined variable reaches the user by its code.
    contora::script_user_exit_error(1350099);
    // The variable is still set, so this failure takes the other way out and the mtErrorDialog
    // count stays at 1.
    pressUserParameters();
    const auto reported = standin::calls("UIFW::error");
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(shown_error(reported[0]), "1350099, null, 0");
    EXPECT_EQ(standin::count("mtErrorDialog"), 1u);
}

TEST_F(UserExitPanelsTest, OutsideAUserDefinedDriveMethodUserParametersRunsNothing)
{
    driveWith(40);
    open({81});
    // The button is there and can be clicked under code 40, yet the press neither calls the exit
    // nor reports anything.
    pressUserParameters();
    EXPECT_EQ(standin::count("DPMUD_user_exit_parms"), 0u);
    EXPECT_EQ(standin::count("mtErrorDialog"), 0u);
}

} // namespace Velkor::CamUI
