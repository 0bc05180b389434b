/*
 * Drives the boundary panels the way a user does and compares widgets with builders. Most tests
 * choose an operation with usePlanar, set the builder, open a dialog with the item codes they
 * need, then change a widget through userSets, which also delivers its event. The outcome is read
 * from the builder, the journal or the recorded host calls. The order matters: builder values come
 * before open, and refusals are installed after the setup writes. The last test makes two panels
 * without a dialog, so it initialises and deletes them itself.
 */
#include "operations/PlanarFamilyFixture.hxx"

#include <set>
#include <string>
#include <vector>

#include "JournalLog.hxx"
#include "Probes.hxx"
#include "artisan/CutPattern.hxx"
#include "artisan/MillCutParts.hxx"
#include "artisan/MillingPanelBuilders.hxx"
#include "artisan/PlanarOperationBuilder.hxx"
#include "artisan/PropertyReads.hxx"
#include "cutting/CamUI_BndApproxCi.hxx"
#include "cutting/CamUI_BndCutDirCi.hxx"
#include "cutting/CamUI_BndIslandCleanCi.hxx"
#include "cutting/CamUI_BndProfilePassCi.hxx"
#include "cutting/CamUI_BndRegionCon.hxx"
#include "cutting/CamUI_BndWallCleanCi.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/Error.hxx"
#include "machina/FeatureMillingQueries.hxx"
#include "machina/Geometry.hxx"
#include "operations/CamUI_PlanarOperation.hxx"
#include "scribe/Journal.hxx"

namespace Velkor::CamUI {

// The boundary panels inside the planar operation dialogs, on the
// operation builder and its cut parameters' cut-direction builder.
class BoundaryPanelsTest : public PlanarFamilyTest {
protected:
    CamBuilder::PlanarOperationBuilder* usePlanar(const char* paramClass,
                                                  const char* builderClass = "Velkor::CamBuilder::PlanarOperationBuilder")
    {
        // The session of the operation in use is dropped before another one takes its place.
        // Panels taken from an earlier dialog must not be used after this call.
        m_session.reset();
        return m_planar = useOperation<CamBuilder::PlanarOperationBuilder>(paramClass, builderClass);
    }

    PlanarOperation* open(std::initializer_list<int> codes, const char* dialogClass = "Velkor::CamUI::PlanarOperation")
    {
        // The list starts empty and takes the codes in the order given. It is a member, so it is
        // still there after this function returns.
        m_items = std::make_unique<ItemList>(std::initializer_list<std::pair<int, const char*>>{});
        for (int code : codes)
            m_items->add(code);
        return openAs<PlanarOperation>(*m_items, dialogClass);
    }

    void userSets(UICOMP* widget, const std::string& text)
    {
        std::string problem;
        // Setting the widget and delivering its event are separate steps, and the panel reacts to
        // the second. A failed ASSERT leaves this helper alone; the calling test goes on.
        ASSERT_TRUE(frameset::user_sets(widget, text, problem)) << problem;
        m_session->deliver(widget);
    }

    // The choices `choices` offers a user.
    static std::set<int> offered(const UICOMP_enum* choices)
    {
        // Collects indices, not labels. The list of choices also holds entries that are not
        // offered, so its size says nothing about what a user can pick: Z-level milling gives {0,
        // 1, 4}, with 2 and 3 left out.
        std::set<int> shown;
        for (int i = 0; i < static_cast<int>(choices->ask_choices().size()); ++i)
            if (choices->offers(i))
                shown.insert(i);
        return shown;
    }

    // Looked up through m_planar on each call, so it follows the operation chosen last by
    // usePlanar.
    CamBuilder::BndCutDirCiBuilder* direction() const { return m_planar->GetMillCutParameters()->GetCutDirection(); }

    CamBuilder::PlanarOperationBuilder* m_planar = nullptr;
    std::unique_ptr<ItemList> m_items;
};

TEST_F(BoundaryPanelsTest, EachOperationKindIsOfferedItsBoundaryChoices)
{
    struct Case {
        const char* why;
        const char* paramClass;
        int profile; // 2 a 2D single profile, 3 a 3D curve profile
        std::set<int> directions;
        std::size_t wallCleanups;
    };
    // The directions are indices into the choice list. Index 4 is the mixed cut and is missing for
    // planar and cavity milling; 2 and 3 appear for planar milling alone. The two profile rows use
    // the same parameter class and differ by the profile set in the loop.
    const Case cases[] = {
        {"planar milling follows or reverses the boundary", "Velkor::PMOP_pm", 0, {0, 1, 2, 3}, 4},
        {"Z-level milling mixes", "Velkor::PMOP_zl", 0, {0, 1, 4}, 4},
        {"variable-axis Z-level milling mixes, and is a planar operation", "Velkor::PMOP_vazl", 0, {0, 1, 4}, 4},
        {"a 2D single profile mixes", "Velkor::PMOP", 2, {0, 1, 4}, 4},
        {"a 3D curve profile mixes", "Velkor::PMOP", 3, {0, 1, 4}, 4},
        {"cavity milling climbs or cuts conventionally", "Velkor::PMOP_cv", 0, {0, 1}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        usePlanar(c.paramClass);
        // The profile is stored on the parameters after usePlanar has chosen the operation and
        // before the dialog opens, because the panel decides its choices from them.
        if (c.profile == 2)
            machina::set_planar_profile(m_param, 2);
        if (c.profile == 3)
            machina::set_3d_curve_profile(m_param, true);
        PlanarOperation* planar = open({3004, 3012});
        EXPECT_EQ(offered(planar->GetBndCutDir()->GetCutDirectionComp()), c.directions);
        EXPECT_STREQ(planar->GetBndCutDir()->GetCutDirectionComp()->ask_label(), "Cut Direction");
        const UICOMP_enum* cleanup = planar->GetBndWallClean()->GetWallCleanupComp();
        EXPECT_EQ(cleanup->ask_choices().size(), c.wallCleanups);
        EXPECT_EQ(cleanup->ask_choices()[0], "##110None");
    }
}

TEST_F(BoundaryPanelsTest, ACutDirectionIsJournalledOnce)
{
    // Z-level milling is used because it offers the mixed cut, which planar milling does not.
    usePlanar("Velkor::PMOP_zl");
    PlanarOperation* planar = open({3004});
    userSets(planar->GetBndCutDir()->GetCutDirectionComp(), "##09Mixed");
    const auto written = journal_log::journal("CAM.CutDirection 1");
    ASSERT_EQ(written.size(), 1u);
    // The journal entry names the cut-direction builder by its tag, followed by the new value 4.
    // Exactly one entry means the panel does not write again when it refreshes.
    EXPECT_EQ(written[0], "CAM.CutDirection 1 (" + journal_log::tag(direction()) + ", 4)");
    EXPECT_EQ(direction()->GetValue(), 4);
}

// The builder keeps its direction: the user is told why and sees it again.
TEST_F(BoundaryPanelsTest, ARefusedCutDirectionIsShownAndTheChoiceGoesBack)
{
    usePlanar("Velkor::PMOP_pm");
    // Set before the handler is installed, since this write goes to the same builder and has to
    // succeed. It gives the choice a value to return to.
    direction()->SetValue(1);
    PlanarOperation* planar = open({3004, 17});
    // A non-zero answer stands for a refusal, and the same number must come first in the error
    // shown to the user.
    scribe::set_handler("CAM.CutDirection", 1, [](std::vector<JAM::Argument>&) { return 3520011; });
    UICOMP_enum* choice = planar->GetBndCutDir()->GetCutDirectionComp();
    userSets(choice, "Follow Boundary");
    EXPECT_EQ(direction()->GetValue(), 1);
    EXPECT_EQ(choice->ask_value(), 1) << "the choice shows the builder's direction";
    const auto reported = standin::calls("UIFW::error");
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(shown_error(reported[0]), "3520011, \"\", 0");
}

// Raised as refused, the builder keeps its direction and the choice shows it
// again; a raised error goes on to the host, a refusal is reported once.
TEST_F(BoundaryPanelsTest, ACutDirectionTheHostRefusesOrRaisesOnShowsTheBuildersDirection)
{
    // Both ways of failing start from a fresh operation holding 1 and end with 1 in the builder
    // and in the choice. They differ in how the failure gets out: as a report or as an exception.
    for (const scribe::Refusal how : {scribe::Refusal::Answer, scribe::Refusal::Raise}) {
        SCOPED_TRACE(how == scribe::Refusal::Raise ? "raised" : "refused");
        usePlanar("Velkor::PMOP_zl");
        direction()->SetValue(1);
        PlanarOperation* planar = open({3004});
        UICOMP_enum* choice = planar->GetBndCutDir()->GetCutDirectionComp();
        // Reports of an earlier round may still be counted, so the check below uses the
        // difference: one more for a refusal, none for a raised error.
        const std::size_t reports = standin::count("UIFW::error");
        scribe::refuse("CAM.CutDirection", 1, 77, 1, how);
        std::string problem;
        // The widget is set directly and not through userSets, because delivery is the step that
        // may throw and needs its own check.
        ASSERT_TRUE(frameset::user_sets(choice, "Climb Cut", problem)) << problem;
        if (how == scribe::Refusal::Raise)
            EXPECT_THROW(m_session->deliver(choice), Velkor::Error::Exception);
        else
            m_session->deliver(choice);
        EXPECT_EQ(direction()->GetValue(), 1);
        EXPECT_EQ(choice->ask_value(), 1) << "the choice shows the builder's direction";
        EXPECT_EQ(standin::count("UIFW::error"), reports + (how == scribe::Refusal::Answer ? 1 : 0));
    }
}

// The finish pass and its stock open on what the operation builder holds.
TEST_F(BoundaryPanelsTest, TheFinishPassAndStockOpenOnTheHeldValues)
{
    // The same builder class is opened in both dialog classes, so the held values must show
    // whichever dialog hosts the panel.
    for (const char* dialogClass : {"Velkor::CamUI::PlanarMilling", "Velkor::CamUI::PlanarOperation"}) {
        SCOPED_TRACE(dialogClass);
        usePlanar("Velkor::PMOP_pm", "Velkor::CamBuilder::PlanarMillingBuilder");
        m_planar->SetProperty("bnd_profile_pass", true);
        m_planar->SetProperty("bnd_profile_pass_stock", 1.25);
        BndProfilePassCi* pass = open({3014}, dialogClass)->GetBndProfilePass();
        EXPECT_TRUE(pass->GetFinishPassComp()->ask_value());
        EXPECT_EQ(pass->GetFinishStockComp()->ask_value(), 1.25);
        // Opening must only read. If making the panel wrote a default, the held true and 1.25
        // would be gone here.
        EXPECT_EQ(m_planar->GetProperty("bnd_profile_pass"), JAX_BASE_BUILDER::PropertyValue(true));
        EXPECT_EQ(m_planar->GetProperty("bnd_profile_pass_stock"), JAX_BASE_BUILDER::PropertyValue(1.25));
    }
}

TEST_F(BoundaryPanelsTest, TheCutDirectionReadsTheBuilderAgainAfterAHijack)
{
    usePlanar("Velkor::PMOP_pm");
    PlanarOperation* planar = open({3004});
    // Written straight to the builder while the dialog is open, so the choice still shows the
    // earlier value until on_hijack makes the panel read again.
    direction()->SetValue(3);
    planar->GetBndCutDir()->on_hijack();
    EXPECT_EQ(planar->GetBndCutDir()->GetCutDirectionComp()->ask_value(), 3);
}

// Neither is bound: each reads the operation builder and writes it through its setter.
TEST_F(BoundaryPanelsTest, IslandAndWallCleanupWriteTheirOperationBuilder)
{
    usePlanar("Velkor::PMOP_pm");
    // Both values are set before the dialog opens, to show that the widgets start from the
    // builder: island cleanup on, wall cleanup 2.
    m_planar->SetCutIslandCleanup(true);
    m_planar->SetCutWallCleanupStatus(2);
    PlanarOperation* planar = open({3012, 3013});
    UICOMP_toggle* island = planar->GetBndIslandClean()->GetIslandCleanupComp();
    UICOMP_enum* wall = planar->GetBndWallClean()->GetWallCleanupComp();
    EXPECT_TRUE(island->ask_value());
    EXPECT_EQ(wall->ask_value(), 2);
    EXPECT_TRUE(island->bound_property().empty());
    EXPECT_TRUE(wall->bound_property().empty());
    userSets(island, "0");
    userSets(wall, "Automatic");
    EXPECT_FALSE(m_planar->GetCutIslandCleanup());
    // "Automatic" is choice 3, and the builder receives that index unchanged.
    EXPECT_EQ(m_planar->GetCutWallCleanupStatus(), 3);
    // Shows that the write went through the builder's setter: the last recorded call carries this
    // builder and false.
    EXPECT_EQ(standin::calls("PlanarOperationBuilder::SetCutIslandCleanup").back().args,
              standin::describe(m_planar) + ", false");
}

// Only planar milling's builder decides whether the finish stock shows.
TEST_F(BoundaryPanelsTest, TheFinishStockFollowsThePassOnlyInPlanarMilling)
{
    usePlanar("Velkor::PMOP_pm", "Velkor::CamBuilder::PlanarMillingBuilder");
    m_planar->GetCutPatternBuilder()->SetCutPattern(2);
    BndProfilePassCi* pass = open({3014}, "Velkor::CamUI::PlanarMilling")->GetBndProfilePass();
    EXPECT_FALSE(pass->GetFinishStockComp()->is_visible());
    userSets(pass->GetFinishPassComp(), "1");
    // The cast holds because usePlanar was given the planar milling builder class at the top of
    // this test.
    EXPECT_TRUE(static_cast<CamBuilder::PlanarMillingBuilder*>(m_planar)->GetFinishPassFlag());
    EXPECT_TRUE(pass->GetFinishStockComp()->is_visible());
    userSets(pass->GetFinishStockComp(), "0.5");
    EXPECT_EQ(m_planar->GetProperty("bnd_profile_pass_stock"), JAX_BASE_BUILDER::PropertyValue(0.5));
    userSets(pass->GetFinishPassComp(), "0");
    EXPECT_FALSE(pass->GetFinishStockComp()->is_visible());

    usePlanar("Velkor::PMOP_cv");
    // The earlier panel belonged to the dialog that usePlanar closed, so the pointer is fetched
    // again from the new one.
    pass = open({3014})->GetBndProfilePass();
    // What counts is that visibility stays the same, not which way it starts. The pass is switched
    // on, off and on again, and the stock must keep the state it had on opening.
    const bool shown = pass->GetFinishStockComp()->is_visible();
    for (const char* value : {"1", "0", "1"}) {
        userSets(pass->GetFinishPassComp(), value);
        EXPECT_EQ(pass->GetFinishStockComp()->is_visible(), shown) << value;
    }
}

// Made by no dialog of the library (the boundary drive's panels derive from
// them), they are made here as those panels make them: on a builder, then init.
TEST_F(BoundaryPanelsTest, ApproximationAndRegionConnectionBindTheirBuilder)
{
    usePlanar("Velkor::PMOP_pm");
    // No dialog owns these panels, so the test does, and deletes them at its end.
    auto* approximation = create<BndApproxCi>("Velkor::CamUI::BndApproxCi");
    auto* connection = create<BndRegionCon>("Velkor::CamUI::BndRegionCon");
    for (CamCiBaseComp* panel : {static_cast<CamCiBaseComp*>(approximation), static_cast<CamCiBaseComp*>(connection)}) {
        // The builder has to be given before init, because init makes the toggle from it. The bare
        // panel further down shows the other case.
        panel->SetCompBuilder(m_planar);
        panel->init(m_param);
        panel->post_init();
    }
    EXPECT_EQ(approximation->GetApproximationComp()->bound_property(), "bnd_approx_toggle");
    EXPECT_STREQ(approximation->GetApproximationComp()->ask_label(), "Boundary Approximation");
    EXPECT_EQ(connection->GetRegionConnectionComp()->bound_property(), "region_connection");

    // The approximation answers handled for any event, as its derived panel relies on.
    EXPECT_EQ(approximation->update(), OM::UpdateHandled);
    // Called without an event, the region connection answers not handled, unlike the
    // approximation. It answers handled when the event comes from its own toggle, as the delivery
    // below shows.
    EXPECT_EQ(connection->update(), OM::UpdateNotHandled);
    std::string problem;
    ASSERT_TRUE(frameset::user_sets(connection->GetRegionConnectionComp(), "1", problem)) << problem;
    EXPECT_EQ(UIFW_events::Deliver(connection->GetRegionConnectionComp()), OM::UpdateHandled);
    EXPECT_TRUE(CamBuilder::FlagProperty(*m_planar, "region_connection", false));

    // Without a builder neither makes its toggle.
    auto* bare = create<BndApproxCi>("Velkor::CamUI::BndApproxCi");
    // Initialising without a builder is allowed: the panel exists, but its accessor returns null,
    // so a caller must check before using the toggle.
    bare->init(m_param);
    EXPECT_EQ(bare->GetApproximationComp(), nullptr);
    for (UICOMP* panel : {static_cast<UICOMP*>(approximation), static_cast<UICOMP*>(connection),
                          static_cast<UICOMP*>(bare)})
        OM_delete_object(panel);
}

} // namespace Velkor::CamUI
