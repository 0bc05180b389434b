// The solid and generic tool dialogs opened by the host on a tool defined by
// a solid (type 11): the mounting junction, the items the two dialogs
// answer, and the generic tool's builder and tracking points.
#include <string>
#include <vector>

#include "JournalLog.hxx"
#include "ToolFixture.hxx"

#include "artisan/SolidToolBuilders.hxx"
#include "blocks/CoordSystem.hxx"
#include "framework/CamUI_InheritableInt.hxx"
#include "kernos/Error.hxx"
#include "kernos/Memory.hxx"
#include "machina/Setup.hxx"
#include "scribe/Journal.hxx"
#include "tools/CamUI_GenericTool.hxx"
#include "tools/CamUI_GenericTrackpointList.hxx"
#include "tools/CamUI_SolidTool.hxx"
#include "vellum/Condemned.hxx"

namespace Velkor::CamUI {

namespace {

constexpr int AllOtherItem = 1014;
constexpr int JunctionItem = 8117;
constexpr int TrackpointsItem = 8119;
// Two different tags, so a test can tell the junction the builder started with (7001) from one
// written by a pick (7002).
constexpr OM::tag_t SolidToolJunction = 7001;
constexpr OM::tag_t PickedJunction = 7002;

// What the dialog places for `code`.
std::vector<UICOMP*> SolidToolPlaced(Cstd* dialog, int code)
{
    // The pointer starts null and the count at zero, so an answer that leaves both untouched gives
    // an empty vector.
    UICOMP** components = nullptr;
    int count = 0;
    dialog->GetComponents(code, 0, &components, &count);
    std::vector<UICOMP*> placed(components, components + count);
    // The array is the caller's to free, but the components in it are not. The pointers are
    // therefore copied into the vector first, and only the array is released.
    SM_free(components);
    return placed;
}

} // namespace

// Each test first puts a solid or generic tool builder in place with useSolidBuilder, then opens a
// dialog on it. A test that opens a dialog without that step gets the builder the base fixture
// made.
class SolidToolTest : public ToolTest {
protected:
    void SetUp() override
    {
        ToolTest::SetUp();
        m_tool->SetName("SOLID_1");
        m_tool->SetTypeName("SOLID");
        m_tool->SetType(11);
    }

    // The dialogs' own builder in place of the milling tool's, holding `junction`.
    CamBuilder::SolidToolBuilder* useSolidBuilder(const char* builderClass, OM::tag_t junction = SolidToolJunction)
    {
        // The data object was made on the old builder, so it goes first. m_toolBuilder is cleared
        // as well, because the milling tool's builder it stood for is being replaced.
        OM_delete_object(m_data);
        OM_delete_object(m_builder);
        m_toolBuilder = nullptr;
        m_solid = host_create<CamBuilder::SolidToolBuilder>(builderClass);
        m_solid->SetParamObject(m_tool);
        // The junction is set before any dialog opens, so the dialog finds it at init. It also
        // falls before a test's mark(), which keeps this call out of the countSince totals.
        m_solid->SetTLMountingJunction(junction);
        m_builder = m_solid;
        // The title and the parameter object went with the old data object and have to be set
        // again on the new one.
        m_data = CstdBuilderDataObjectFactory::Create(m_builder);
        m_data->SetTitle("Solid Tool");
        m_data->SetParamObject(m_tool);
        return m_solid;
    }

    SolidTool* openSolid(const char* className)
    {
        return static_cast<SolidTool*>(open(m_items, className));
    }

    SolidTool* openOnBuilder(const char* className, OM::tag_t junction = SolidToolJunction)
    {
        // The class name is compared as a std::string, since comparing the two const char pointers
        // would compare addresses. Any name other than the generic tool's gets the plain solid
        // tool builder.
        useSolidBuilder(std::string(className) == "Velkor::CamUI::GenericTool" ? "Velkor::CamBuilder::GenericToolBuilder"
                                                                               : "Velkor::CamBuilder::SolidToolBuilder",
                        junction);
        return openSolid(className);
    }

    static std::vector<const char*> dialogClasses() { return {"Velkor::CamUI::SolidTool", "Velkor::CamUI::GenericTool"}; }

    CamBuilder::SolidToolBuilder* m_solid = nullptr;
    // Both dialogs are opened with the same items, so a count of zero for one of them is that
    // dialog's own answer and not the result of an item left out of the list.
    ItemList m_items{{8002, ""}, {8033, ""}, {AllOtherItem, ""}, {JunctionItem, ""}, {TrackpointsItem, ""}};
};

// ---- items ----------------------------------------------------------------------------

TEST_F(SolidToolTest, BothDialogsPlaceTheJunctionOnTheBuilderAndNoAllOtherParameters)
{
    for (const char* className : dialogClasses()) {
        SCOPED_TRACE(className);
        // The previous pass's dialog must be closed before openOnBuilder deletes the builder and
        // data object it was opened on.
        m_session.reset();
        SolidTool* dialog = openOnBuilder(className);
        EXPECT_EQ(dialog->GetComponentCount(AllOtherItem), 0);
        EXPECT_TRUE(SolidToolPlaced(dialog, AllOtherItem).empty());
        EXPECT_EQ(reachable("All other Parameters"), nullptr);

        UICOMP_coord_system* junction = dialog->GetMountingJunction();
        ASSERT_NE(junction, nullptr);
        EXPECT_EQ(dialog->GetComponentCount(JunctionItem), 1);
        EXPECT_EQ(SolidToolPlaced(dialog, JunctionItem), std::vector<UICOMP*>{junction});
        EXPECT_EQ(reachable("Mounting Junction"), junction);
        EXPECT_EQ(junction->ask_csys_tag(), SolidToolJunction) << "the builder's junction";
        EXPECT_EQ(junction->update_option(), 2);
        EXPECT_EQ(junction->bound_builder(), m_solid);
        EXPECT_EQ(junction->bound_property(), "tl_mounting_junction");
        // The tool-as-part panel's junction options, without its associative switch.
        EXPECT_FALSE(junction->options().allowInferred);
        EXPECT_TRUE(junction->options().dynamicOnly);
        EXPECT_TRUE(junction->options().associative);
    }
}

TEST_F(SolidToolTest, OnABuilderOfAnotherKindThereIsNoJunction)
{
    // Opened without useSolidBuilder, so the dialog sits on the base fixture's builder and m_solid
    // stays null.
    SolidTool* dialog = openSolid("Velkor::CamUI::SolidTool");
    EXPECT_EQ(dialog->GetMountingJunction(), nullptr);
    EXPECT_EQ(dialog->GetComponentCount(JunctionItem), 0);
    EXPECT_TRUE(SolidToolPlaced(dialog, JunctionItem).empty());
    // The junction pointer is null here too, so a null component must not be mistaken for the
    // junction step: the answer is 1, as for other components, and not the junction's 0 or 2.
    EXPECT_EQ(dialog->step_status(nullptr), 1);
}

TEST_F(SolidToolTest, OnlyTheGenericToolPlacesItsTrackingPointList)
{
    SolidTool* solid = openOnBuilder("Velkor::CamUI::SolidTool");
    EXPECT_EQ(solid->GetTrackpointList(), nullptr);
    EXPECT_EQ(solid->GetComponentCount(TrackpointsItem), 0) << "the tool dialog's answer";
    EXPECT_TRUE(SolidToolPlaced(solid, TrackpointsItem).empty());

    m_session.reset();
    SolidTool* generic = openOnBuilder("Velkor::CamUI::GenericTool");
    CamList* list = generic->GetTrackpointList();
    // GetTrackpointList returns the base type CamList, so the registry is asked for the object's
    // real class.
    ASSERT_TRUE(OM::registry::is_a(list, "Velkor::CamUI::GenericTrackpointList")) << "made at init on the builder";
    EXPECT_EQ(generic->GetComponentCount(TrackpointsItem), 1);
    EXPECT_EQ(SolidToolPlaced(generic, TrackpointsItem), std::vector<UICOMP*>{list});
    EXPECT_TRUE(generic->IsInitialized());
}

TEST_F(SolidToolTest, TheJunctionStepIsGivenWhileItHoldsACoordinateSystem)
{
    struct Case {
        OM::tag_t junction;
        int status;
    };
    // Tag 7001 gives status 2 and tag 0 gives status 0. The tool number and a null component stay
    // at 1 in both passes, so the junction's state does not leak into other steps.
    for (const Case& c : {Case{SolidToolJunction, 2}, Case{0, 0}}) {
        SCOPED_TRACE(c.junction);
        m_session.reset();
        SolidTool* dialog = openOnBuilder("Velkor::CamUI::SolidTool", c.junction);
        EXPECT_EQ(dialog->step_status(dialog->GetMountingJunction()), c.status);
        EXPECT_EQ(dialog->step_status(dialog->GetToolNumber()), 1);
        EXPECT_EQ(dialog->step_status(nullptr), 1);
    }
}

// ---- the junction picked -----------------------------------------------------------

TEST_F(SolidToolTest, APickedJunctionGoesToTheBuilderAndACondemnedOneIsRevivedAndShown)
{
    for (const bool condemned : {false, true}) {
        SCOPED_TRACE(condemned);
        m_session.reset();
        SolidTool* dialog = openOnBuilder("Velkor::CamUI::SolidTool");
        if (condemned)
            vellum::condemn_entity(PickedJunction);
        // Marked after opening and condemning, so the counts below cover just what the pick
        // causes.
        const std::size_t from = mark();
        ASSERT_TRUE(dialog->GetMountingJunction()->user_picks(PickedJunction));
        EXPECT_EQ(m_solid->GetTLMountingJunction(), PickedJunction);
        EXPECT_EQ(countSince(from, "SolidToolBuilder::SetTLMountingJunction"), 1u);
        EXPECT_FALSE(vellum::is_condemned(PickedJunction));
        EXPECT_TRUE(vellum::is_visible(PickedJunction));
        // A junction that was not condemned must be left alone: one revive and one visibility call
        // when condemned, none otherwise.
        EXPECT_EQ(countSince(from, "RM_uncondemn_entity"), condemned ? 1u : 0u);
        EXPECT_EQ(countSince(from, "SO_set_visibility_option"), condemned ? 1u : 0u);
        // The counts were read before this delivery, so whatever it logs does not disturb them.
        EXPECT_EQ(UIFW_events::Deliver(dialog->GetMountingJunction()), OM::UpdateHandled);
        ASSERT_TRUE(m_session->ok());
        EXPECT_EQ(m_solid->GetTLMountingJunction(), PickedJunction) << "OK keeps it";
    }
}

TEST_F(SolidToolTest, AnEmptyJunctionIsNotWrittenAndNotHandled)
{
    SolidTool* dialog = openOnBuilder("Velkor::CamUI::SolidTool");
    const std::size_t from = mark();
    // The host accepts the empty pick; it is the dialog's update that answers "not handled". Tag 0
    // must not even be asked for its condemned state.
    ASSERT_TRUE(dialog->GetMountingJunction()->user_picks(0));
    EXPECT_EQ(UIFW_events::Deliver(dialog->GetMountingJunction()), OM::UpdateNotHandled);
    EXPECT_EQ(countSince(from, "SolidToolBuilder::SetTLMountingJunction"), 0u);
    EXPECT_EQ(countSince(from, "RM_ask_condemned_state"), 0u);
}

TEST_F(SolidToolTest, ClearingTheParentBuildersUnbindsTheJunction)
{
    SolidTool* dialog = openOnBuilder("Velkor::CamUI::SolidTool");
    dialog->ClearParentBuilders();
    EXPECT_EQ(dialog->GetMountingJunction()->bound_builder(), nullptr);
    // The host no longer moves the field's value into the builder.
    const std::size_t from = mark();
    // The dialog itself does not write an empty pick, so a change from 7001 to 0 in the builder
    // could come only from a binding still in place.
    dialog->GetMountingJunction()->user_picks(0);
    EXPECT_EQ(m_solid->GetTLMountingJunction(), SolidToolJunction);
    EXPECT_EQ(countSince(from, "SolidToolBuilder::SetTLMountingJunction"), 0u);
}

TEST_F(SolidToolTest, TheDialogUnbindsTheJunctionAsItCloses)
{
    openOnBuilder("Velkor::CamUI::SolidTool");
    const std::size_t from = mark();
    m_session->cancel();
    std::size_t unbound = 0;
    const auto& log = standin::log();
    // Each matching entry adds 1: a set_parent_builder call whose arguments begin with a
    // coordinate system (rfind at position 0 tests the prefix) and contain a null. Starting at the
    // mark leaves out calls made while opening.
    for (std::size_t i = from; i < log.size(); ++i)
        unbound += log[i].call == "UICOMP::set_parent_builder" &&
                   log[i].args.rfind("Velkor::UICOMP_coord_system#", 0) == 0 &&
                   log[i].args.find(", null") != std::string::npos;
    EXPECT_EQ(unbound, 1u) << "the mounting junction, once";
}

// ---- the generic tool's builder ------------------------------------------------------

TEST_F(SolidToolTest, AGenericToolWithoutABuilderMakesOneFromTheGroupCollectionUnlessRefused)
{
    for (const int refusal : {0, 12}) {
        SCOPED_TRACE(refusal);
        m_session.reset();
        useSolidBuilder("Velkor::CamBuilder::GenericToolBuilder");
        // The data object keeps its tool but loses its builder, which forces the dialog to make
        // one of its own.
        m_data->SetBuilder(nullptr);
        if (refusal)
            scribe::refuse("CAM.NCGroupCollection", 66, refusal, 1);
        // The journal may already hold calls from the earlier pass, so the check below is for one
        // more than this count.
        const std::size_t asked = journal_log::journal("CAM.NCGroupCollection 66 ").size();
        try {
            SolidTool* dialog = openSolid("Velkor::CamUI::GenericTool");
            // Reaching this line with refusal 12 means the refused call went unnoticed; the catch
            // block has the mirror check for an unexpected throw at 0.
            EXPECT_EQ(refusal, 0);
            JAX_BUILDER* made = dialog->GetBuilder();
            ASSERT_TRUE(OM::registry::is_a(made, "Velkor::CamBuilder::GenericToolBuilder"));
            EXPECT_EQ(static_cast<CamBuilder::GenericToolBuilder*>(made)->GetParamObject(), m_tool);
            EXPECT_NE(dialog->GetMountingJunction(), nullptr) << "the junction on the builder made";
            EXPECT_NE(dialog->GetTrackpointList(), nullptr);
        } catch (const Error::Exception& error) {
            EXPECT_NE(refusal, 0);
            EXPECT_EQ(error.askCode(), 3775001);
            EXPECT_STREQ(error.what(), "Failed to create a builder object.");
            // The session was reset at the top of the pass, so it is still null if opening threw
            // before a dialog was handed over.
            EXPECT_EQ(m_session, nullptr) << "no dialog opened";
        }
        const std::vector<std::string> calls = journal_log::journal("CAM.NCGroupCollection 66 ");
        // The collection is asked exactly once in either pass, so a refusal is not retried.
        ASSERT_EQ(calls.size(), asked + 1);
        // Just the setup and the tool are compared; the text stops after the second argument, and
        // the check below tests it as a prefix of the journalled call.
        const std::string expected = "CAM.NCGroupCollection 66 (" + journal_log::tag(SETUP_ask_current_setup()) + ", " +
                                     journal_log::tag(m_tool) + ", ";
        EXPECT_EQ(calls.back().rfind(expected, 0), 0u) << calls.back();
    }
}

} // namespace Velkor::CamUI
