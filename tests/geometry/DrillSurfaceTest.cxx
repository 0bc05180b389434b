/*
 * Runs the drill surface block in a scripted dialog session and checks what its widgets show and
 * what reaches the builder and the journal. The fixture makes an operation, a builder and a data
 * object, and open() starts a session on that data object. A test then changes a widget, delivers
 * it to the session so that the block reacts, and reads the builder back. The data object has to
 * be set up before open(), because the block decides on opening whether it uses the given builder
 * or makes its own.
 */
#include "DialogFixture.hxx"
#include "JournalLog.hxx"

#include <memory>
#include <vector>

#include "artisan/DrillBuilders.hxx"
#include "blocks/FaceSelect.hxx"
#include "blocks/Plane.hxx"
#include "frameset/Session.hxx"
#include "frameset/Uifw.hxx"
#include "frameset/Widgets.hxx"
#include "geometry/CamUI_CamPlane.hxx"
#include "geometry/CamUI_DrillSurface.hxx"
#include "kernos/Control.hxx"
#include "kernos/Error.hxx"
#include "navis/DrillSurfaceData.hxx"
#include "numera/WorkCsys.hxx"
#include "scribe/Journal.hxx"
#include "toolbelt/ListingWindow.hxx"

namespace Velkor::CamUI {

namespace {

using journal_log::journal;

class DrillSurfaceTest : public HostTest {
protected:
    // The order follows the dependencies: the factory takes the operation, and the data object
    // takes the builder. Tests therefore start with a top surface whose builder comes from outside
    // the block; withoutBuilder() switches to the other arrangement.
    void SetUp() override
    {
        HostTest::SetUp();
        m_operation = host_create<PARAM>("Velkor::PARAM");
        m_operation->SetName("DRILLING_1");
        m_surface = CamBuilder::DrillSurfaceBuilderFactory::Create(m_operation, CamBuilder::DrillSurfaceBuilder::TopSurface);
        m_data = host_create<DrillSurfaceDataObject>("Velkor::CamUI::DrillSurfaceDataObject");
        m_data->SetDrillSurfaceBuilder(m_surface);
    }

    // The session goes first because its dialog still works on the objects deleted after it.
    // Resetting is harmless when a test never called open(), as the pointer is then empty.
    void TearDown() override
    {
        m_session.reset();
        OM_delete_object(m_data);
        OM_delete_object(m_surface);
        OM_delete_object(m_operation);
        HostTest::TearDown();
    }

    // The returned block belongs to the session, so the pointer is good only until m_session is
    // reset or replaced. The cast is unchecked and relies on the class name given to the session.
    DrillSurface* open()
    {
        m_session = std::make_unique<frameset::Session>("Velkor::CamUI::DrillSurface", m_data);
        return static_cast<DrillSurface*>(m_session->dialog());
    }

    // The block makes its own builder of the surface type.
    void withoutBuilder(int surfaceType)
    {
        // Only the data object lets go of the builder. m_surface itself stays alive and is still
        // deleted in TearDown.
        m_data->SetDrillSurfaceBuilder(nullptr);
        m_data->SetCreationValues(m_operation, surfaceType);
    }

    // Setting the value only changes the widget; delivering it is what lets the block act on the
    // new option.
    void chooseOption(DrillSurface* block, int option)
    {
        block->GetSurfaceOption()->set_value(option);
        m_session->deliver(block->GetSurfaceOption());
    }

    std::string tree() const { return m_session->tree().text(); }

    // The user picks a plane at ZC 12 made by `method` in the plane block; answers it.
    Velkor::OM::tag_t pickPlane(DrillSurface* block, int method)
    {
        const double point[3] = {0, 0, 12};
        const double normal[3] = {0, 0, 1};
        const Velkor::OM::tag_t plane = blocks::make_plane(point, normal, method);
        // The pick is made in, and delivered for, the inner plane block, not the CamPlane around
        // it. The returned tag is what callers compare with the builder's surface.
        block->GetPlane()->GetPlaneBlock()->user_picks(plane);
        m_session->deliver(block->GetPlane()->GetPlaneBlock());
        return plane;
    }

    // These three are raw pointers made in SetUp and deleted in TearDown, so a test must not
    // delete them itself.
    PARAM* m_operation = nullptr;
    CamBuilder::DrillSurfaceBuilder* m_surface = nullptr;
    DrillSurfaceDataObject* m_data = nullptr;
    std::unique_ptr<frameset::Session> m_session;
};

} // namespace

TEST_F(DrillSurfaceTest, TopSurfaceBlockShowsItsOptions)
{
    DrillSurface* block = open();
    EXPECT_STREQ(block->GetSurfaceGroup()->ask_label(), "Top Surface");
    EXPECT_STREQ(block->GetSurfaceOption()->ask_label(), "Top Surface Option");
    // The position in the list is the option number that chooseOption() takes: 0 is the face, 1
    // the plane, 2 the ZC constant and 3 no surface. The bitmaps keep the same order.
    EXPECT_EQ(block->GetSurfaceOption()->ask_choices(),
              (std::vector<std::string>{"Face", "Plane", "ZC Constant", "##123None"}));
    EXPECT_EQ(block->GetSurfaceOption()->ask_bitmaps(),
              (std::vector<std::string>{"select_face", "datumplane", "plane_zc_constant", "none"}));
    EXPECT_TRUE(block->GetFace()->ask_filter().allFaces);
    EXPECT_EQ(block->GetInformationButton()->ask_icon(), "information");
    EXPECT_STREQ(block->AskBlockName(), "DrillSurface");
    EXPECT_TRUE(block->IsBuilderCreatedInParent());
    // Option 0 shows the face selection and makes it the active block.
    EXPECT_TRUE(block->GetFace()->is_visible());
    EXPECT_FALSE(block->GetPlane()->is_visible());
    EXPECT_EQ(UIFW_ask_uifw()->focused(), block->GetFace());
}

// Each option shows its own widgets; the choice goes into the builder
// through the journal when the builder came with the data object.
TEST_F(DrillSurfaceTest, EachOptionShowsItsWidgets)
{
    struct Case {
        int option;
        bool face;
        bool plane;
        bool zc;
    };
    // Option 0 comes last because the block already opens with it. Choosing it at the end proves
    // that the face comes back and the other widgets hide again.
    const Case cases[] = {{1, false, true, false}, {2, false, false, true}, {3, false, false, false}, {0, true, false, false}};
    DrillSurface* block = open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option);
        chooseOption(block, c.option);
        EXPECT_EQ(m_surface->GetSurfaceOption(), c.option);
        EXPECT_EQ(block->GetFace()->is_visible(), c.face);
        EXPECT_EQ(block->GetPlane()->is_visible(), c.plane);
        // The casts give pointers to different widget classes one common type, which the braced
        // list needs.
        for (UICOMP* widget : {static_cast<UICOMP*>(block->GetZcConstant()), static_cast<UICOMP*>(block->GetDisplayButton()),
                               static_cast<UICOMP*>(block->GetInformationButton())})
            EXPECT_EQ(widget->is_visible(), c.zc);
        EXPECT_TRUE(block->GetSurfaceOption()->is_visible());
    }
    // Four choices give four entries. A fifth would mean that opening the block had also written
    // the option.
    EXPECT_EQ(journal("CAM.DrillSurfaceBuilder 2").size(), 4u);
}

TEST_F(DrillSurfaceTest, AnOwnBuilderIsWrittenDirectlyAndGoesWithTheBlock)
{
    withoutBuilder(CamBuilder::DrillSurfaceBuilder::BottomSurface);
    DrillSurface* block = open();
    EXPECT_FALSE(block->IsBuilderCreatedInParent());
    EXPECT_STREQ(block->GetSurfaceGroup()->ask_label(), "Bottom Surface");
    ASSERT_NE(block->GetSurfaceBuilder(), nullptr);
    EXPECT_EQ(block->GetSurfaceBuilder()->GetParamObject(), m_operation);
    chooseOption(block, 2);
    EXPECT_EQ(block->GetSurfaceBuilder()->GetSurfaceOption(), 2);
    // Asked without an operation number, so a journalled call of this builder under another number
    // would fail the check too.
    EXPECT_TRUE(journal("CAM.DrillSurfaceBuilder").empty());
    // The fixture finds nothing left alive once the block is gone.
}

TEST_F(DrillSurfaceTest, TheLastPickedFaceIsTheSurface)
{
    DrillSurface* block = open();
    ASSERT_TRUE(block->GetFace()->user_pick_object(4711));
    EXPECT_EQ(m_surface->GetSurfaceEntity(), 4711u);
    ASSERT_TRUE(block->GetFace()->user_pick_object(4712));
    EXPECT_EQ(m_surface->GetSurfaceEntity(), 4712u);
    // A pick reaches the builder without a deliver, but clearing the selection needs one. The
    // empty selection is then stored as tag 0.
    block->GetFace()->remove_all();
    m_session->deliver(block->GetFace());
    EXPECT_EQ(m_surface->GetSurfaceEntity(), 0u);
}

TEST_F(DrillSurfaceTest, APickedPlaneIsTheSurface)
{
    DrillSurface* block = open();
    chooseOption(block, 1);
    const Velkor::OM::tag_t plane = pickPlane(block, 1);
    EXPECT_EQ(m_surface->GetSurfaceEntity(), plane);
}

// A face or plane the host refuses is reported once and not kept: the block
// shows the surface the builder holds, also when the host raises.
TEST_F(DrillSurfaceTest, ARefusedFaceOrPlaneShowsTheBuildersSurfaceAgain)
{
    DrillSurface* block = open();
    ASSERT_TRUE(block->GetFace()->user_pick_object(4711));
    // Set up only after 4711 is stored, so the refusal meets the pick of 4712. That pick itself
    // still succeeds; it is the storing that is refused.
    scribe::refuse("CAM.DrillSurfaceBuilder", 4, 6, 1);
    ASSERT_TRUE(block->GetFace()->user_pick_object(4712));
    EXPECT_EQ(standin::count("UIFW::error"), 1u);
    EXPECT_EQ(m_surface->GetSurfaceEntity(), 4711u);
    // One entry is required, so the refused face may neither stay beside the old one nor leave the
    // list empty.
    ASSERT_EQ(block->GetFace()->ask_selection_list().size(), 1u);
    EXPECT_EQ(block->GetFace()->ask_selection_list()[0].tag, 4711u);

    chooseOption(block, 1);
    const Velkor::OM::tag_t first = pickPlane(block, 1);
    ASSERT_EQ(m_surface->GetSurfaceEntity(), first);
    scribe::refuse("CAM.DrillSurfaceBuilder", 4, 6, 1);
    pickPlane(block, 2);
    // The count runs on through the test: one error from the face, one from this plane. It must
    // still be 2 after the raised refusal below.
    EXPECT_EQ(standin::count("UIFW::error"), 2u);
    EXPECT_EQ(m_surface->GetSurfaceEntity(), first);
    EXPECT_EQ(block->GetPlane()->AskPlaneTag(), first);
    // Raised, the host reports it; the block shows the builder's plane all the same.
    scribe::refuse("CAM.DrillSurfaceBuilder", 4, 6, 1, scribe::Refusal::Raise);
    // The exception passes through deliver() to the caller, so the block has to restore its plane
    // on the way out.
    EXPECT_ANY_THROW(pickPlane(block, 3));
    EXPECT_EQ(standin::count("UIFW::error"), 2u);
    EXPECT_EQ(m_surface->GetSurfaceEntity(), first);
    EXPECT_EQ(block->GetPlane()->AskPlaneTag(), first);
}

TEST_F(DrillSurfaceTest, ZcConstantIsStoredAndItsPlaneShownInTheWorkCoordinates)
{
    const double origin[3] = {1.0, 2.0, 3.0};
    const double axes[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    numera::set_wcs(origin, axes);
    DrillSurface* block = open();
    chooseOption(block, 2);
    block->GetZcConstant()->set_value(10.0);
    m_session->deliver(block->GetZcConstant());
    EXPECT_EQ(m_surface->GetZcConstant(), 10.0);
    ASSERT_EQ(standin::calls("DSS_TEMP_display_plane").size(), 1u);
    // The display is given absolute coordinates. With the origin at 1, 2, 3 and unrotated axes, ZC
    // 10 lies at 3 + 10 = 13, which gives the point 1, 2, 13.
    EXPECT_EQ(standin::calls("DSS_TEMP_display_plane")[0].args.rfind("-3, 3, 1, 2, 13, ", 0), 0u)
        << standin::calls("DSS_TEMP_display_plane")[0].args;
    // The button draws the same plane again without a new value, so both the display and the
    // refresh count go from 1 to 2.
    m_session->deliver(block->GetDisplayButton());
    EXPECT_EQ(standin::count("DSS_TEMP_display_plane"), 2u);
    EXPECT_EQ(standin::count("base_Display_Refresh"), 2u);
}

TEST_F(DrillSurfaceTest, InformationListsTheSurfacePlane)
{
    withoutBuilder(CamBuilder::DrillSurfaceBuilder::BottomSurface);
    DrillSurface* block = open();
    chooseOption(block, 2);
    block->GetZcConstant()->set_value(-4.0);
    m_session->deliver(block->GetZcConstant());
    m_session->deliver(block->GetInformationButton());
    const std::string& listing = toolbelt::listing_text();
    // Searching backwards from position 0 can match only at the start, so the title has to be the
    // first line. The two finds below look for the point at ZC -4 and the direction along ZC.
    EXPECT_EQ(listing.rfind("Bottom Surface Plane\n", 0), 0u) << listing;
    EXPECT_NE(listing.find("= 0, 0, -4"), std::string::npos) << listing;
    EXPECT_NE(listing.find("= 0, 0, 1"), std::string::npos) << listing;
}

TEST_F(DrillSurfaceTest, AnInputValidationFailureKeepsTheBlockOpen)
{
    DrillSurface* block = open();
    kernos::set_fail_message(1990007, "The surface is not defined.");
    // The block tells two kinds of failure apart: 1990007 is returned and shown in one error
    // dialog, while 3500001 further down leaves on_apply() as an exception.
    m_surface->ScriptValidationError(1990007, "not defined");
    EXPECT_EQ(block->on_apply(), 1990007);
    EXPECT_EQ(standin::count("mtErrorDialog"), 1u);

    m_surface->ScriptValidationError(0, "");
    EXPECT_EQ(block->on_apply(), 0);
    // Exactly one commit after two applies shows that the failed one did not commit.
    EXPECT_EQ(m_surface->commits(), 1);

    m_surface->ScriptValidationError(3500001, "broken");
    EXPECT_THROW(block->on_apply(), Velkor::Error::Exception);
}

TEST_F(DrillSurfaceTest, ADataObjectOfAnotherClassLeavesTheBlockEmpty)
{
    // The session can still be opened on this object, but the block then has neither a builder nor
    // widgets, so callers must expect null from its getters.
    auto* other = CstdBuilderDataObjectFactory::Create(nullptr);
    auto session = std::make_unique<frameset::Session>("Velkor::CamUI::DrillSurface", other);
    auto* block = static_cast<DrillSurface*>(session->dialog());
    EXPECT_EQ(block->GetSurfaceBuilder(), nullptr);
    EXPECT_EQ(block->GetSurfaceOption(), nullptr);
    // The session is reset before the data object it was opened on is deleted, in the same order
    // as in TearDown.
    session.reset();
    OM_delete_object(other);
}

} // namespace Velkor::CamUI
