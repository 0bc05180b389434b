// The blank blocks and the dialogs that hold them: the bounding block's faces
// and handles, the part-offset modes, the in-process workpiece's texts, the
// geometry group dialog's seven types and the parametric blank's five, with
// events delivered as the host delivers them.
#include <array>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "HostFixture.hxx"
#include "JournalLog.hxx"
#include "Probes.hxx"
#include "artisan/BlankBuilders.hxx"
#include "artisan/BlankIpwBuilder.hxx"
#include "artisan/GeometrySetBuilder.hxx"
#include "blocks/CoordSystem.hxx"
#include "blocks/Selectors.hxx"
#include "framework/CamUI_OffsetWithHandle.hxx"
#include "frameset/Handles.hxx"
#include "frameset/Session.hxx"
#include "frameset/StatusLine.hxx"
#include "frameset/TypeBlock.hxx"
#include "frameset/Widgets.hxx"
#include "geometry/CamUI_AutoBlockOffset.hxx"
#include "geometry/CamUI_AutoBlockPlane.hxx"
#include "geometry/CamUI_BlankIpw.hxx"
#include "geometry/CamUI_BoundingBlockGeometry.hxx"
#include "geometry/CamUI_Geometry.hxx"
#include "geometry/CamUI_GeometryGroup.hxx"
#include "geometry/CamUI_ParametricBlank.hxx"
#include "geometry/CamUI_PartOffsetGeometry.hxx"
#include "kernos/Memory.hxx"
#include "kernos/Registry.hxx"
#include "scribe/Journal.hxx"
#include "standin/Standin.hxx"
#include "vellum/Entities.hxx"

namespace Velkor::CamUI {

namespace {

namespace CB = Velkor::CamBuilder;

// Compares within an absolute tolerance, and with EXPECT, so that all three coordinates are
// reported when several are wrong.
void ExpectPoint(const Velkor::Point3& point, double x, double y, double z)
{
    EXPECT_NEAR(point.x, x, 1e-9);
    EXPECT_NEAR(point.y, y, 1e-9);
    EXPECT_NEAR(point.z, z, 1e-9);
}

void ExpectVector(const Velkor::Vector3& v, double x, double y, double z)
{
    EXPECT_NEAR(v.x, x, 1e-9);
    EXPECT_NEAR(v.y, y, 1e-9);
    EXPECT_NEAR(v.z, z, 1e-9);
}

// Box faces straight from the extents: corners in drawing order and outward normals.
TEST(BlockFacesTest, CornersAndNormalsPerFace)
{
    struct Case {
        const char* name;
        double extent[6];
        // Per face: the normal, then the first and third corners.
        double expected[6][9];
    };
    // The rows give the face numbers used in the tests below: 0 is -Y, 1 is +Y, 2 is +X, 3 is -X,
    // 4 is +Z and 5 is -Z. Face 2 of the first box reads as normal (1, 0, 0), first corner (100,
    // 50, 20) and third corner (100, 0, 0).
    const Case cases[] = {
        {"box 0..100, 0..50, 0..20",
         {0, 100, 0, 50, 0, 20},
         {{0, -1, 0, 100, 0, 20, 0, 0, 0},
          {0, 1, 0, 100, 50, 20, 0, 50, 0},
          {1, 0, 0, 100, 50, 20, 100, 0, 0},
          {-1, 0, 0, 0, 50, 20, 0, 0, 0},
          {0, 0, 1, 100, 50, 20, 0, 0, 20},
          {0, 0, -1, 100, 50, 0, 0, 0, 0}}},
        // All extents equal: no face has area, each points along its axis.
        {"degenerate box at 5",
         {5, 5, 5, 5, 5, 5},
         {{0, -1, 0, 5, 5, 5, 5, 5, 5},
          {0, 1, 0, 5, 5, 5, 5, 5, 5},
          {1, 0, 0, 5, 5, 5, 5, 5, 5},
          {-1, 0, 0, 5, 5, 5, 5, 5, 5},
          {0, 0, 1, 5, 5, 5, 5, 5, 5},
          {0, 0, -1, 5, 5, 5, 5, 5, 5}}},
    };
    // An origin at zero followed by the unit X, Y and Z axes, so the corners come out in the same
    // coordinates as the extents.
    const double identity[12] = {0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::array<BlockFace, 6> faces = BlockFacesOf(identity, c.extent);
        for (int face = 0; face < 6; ++face) {
            SCOPED_TRACE(face);
            const double* e = c.expected[face];
            ExpectVector(faces[face].normal, e[0], e[1], e[2]);
            // The first and third corners lie diagonally opposite, which fixes the rectangle; the
            // two between them are not compared here.
            ExpectPoint(faces[face].corners[0], e[3], e[4], e[5]);
            ExpectPoint(faces[face].corners[2], e[6], e[7], e[8]);
        }
    }
}

class BlankDialogTest : public HostTest {
protected:
    void TearDown() override
    {
        // The dialog works on the builders, so the session has to end before they are deleted. The
        // builders then go newest first.
        m_session.reset();
        for (auto it = m_builders.rbegin(); it != m_builders.rend(); ++it)
            OM_delete_object(*it);
        HostTest::TearDown();
    }

    template <class T>
    T* make(const char* className)
    {
        T* builder = host_create<T>(className);
        // Registered for TearDown, so a test must not delete the builder itself.
        m_builders.push_back(builder);
        return builder;
    }

    CB::GeometryGroup* groupBuilder(int type)
    {
        auto* group = make<CB::GeometryGroup>("Velkor::CamBuilder::GeometryGroup");
        // Without this option the dialog offers no type list and shows the geometry editor alone.
        group->GetOptions()->blankTypes = true;
        // The type is in place before the dialog opens, so the dialog starts on it.
        group->HoldType(type);
        return group;
    }

    template <class T>
    T* open(const char* className, Velkor::OM::MethodicObject* data)
    {
        // The new session is built before the assignment destroys the old one. Loops therefore
        // reset m_session at the end of a round, so that two dialogs are not open together.
        m_session = std::make_unique<frameset::Session>(className, data);
        // The cast is not checked: className must name the class given as T.
        return static_cast<T*>(m_session->dialog());
    }

    void set(Velkor::UICOMP* widget, const std::string& value)
    {
        std::string problem;
        // An ASSERT in a helper leaves the helper alone, so after a refused value the event is not
        // delivered but the test goes on.
        ASSERT_TRUE(frameset::user_sets(widget, value, problem)) << problem;
        // The widget already holds the new value when the event arrives, so the handlers read what
        // was typed.
        m_session->deliver(widget);
    }

    // How many times `call` was logged since the mark.
    std::size_t since(const char* call) const { return standin::count(call) - m_marks.at(call); }
    // Replaces the earlier marks. A call that is not listed here makes since() throw, because it
    // looks the name up with at().
    void mark(std::initializer_list<const char*> calls)
    {
        m_marks.clear();
        for (const char* call : calls)
            m_marks[call] = standin::count(call);
    }

    std::vector<Velkor::OM::Object*> m_builders;
    std::unique_ptr<frameset::Session> m_session;
    std::map<std::string, std::size_t> m_marks;
};

// Typing +X 5 moves the +X face by 5 and the four faces beside it stretch to
// meet it; the -X face stays. The bound field writes the group's property.
TEST_F(BlankDialogTest, NeighboursFollowAFaceThatMoves)
{
    CB::GeometryGroup* group = groupBuilder(2);
    auto* dialog = open<GeometryGroup>("Velkor::CamUI::GeometryGroup", group);
    BoundingBlockGeometry* block = dialog->GetBoundingBlock();
    ASSERT_NE(block, nullptr);
    AutoBlockOffset* plusX = block->GetFaceOffset(2);
    Velkor::Vector3 normal;
    Velkor::Point3 corners[4];
    plusX->AskFace(&normal, corners);
    // Shows the box before the change: its +X face lies at x = 100.
    ExpectPoint(corners[0], 100, 50, 20);
    set(plusX->GetOffsetField(), "5");
    EXPECT_DOUBLE_EQ(group->GetBoundingBlock()->GetAutoBlockOffsetPositiveX(), 5.0);
    plusX->AskFace(&normal, corners);
    ExpectVector(normal, 1, 0, 0);
    for (const Velkor::Point3& corner : corners)
        EXPECT_NEAR(corner.x, 105.0, 1e-9);
    // Each neighbour's corners on the +X side moved with it.
    for (int neighbour : {1, 5, 0, 4}) {
        SCOPED_TRACE(neighbour);
        block->GetFaceOffset(neighbour)->AskFace(&normal, corners);
        // A neighbour shares one edge with the +X face, so two of its four corners have to follow
        // from 100 to 105 and the other two stay.
        int moved = 0;
        for (const Velkor::Point3& corner : corners)
            moved += corner.x == 105.0 ? 1 : 0;
        EXPECT_EQ(moved, 2);
    }
    // Face 3 is the -X side, opposite the one that moved.
    block->GetFaceOffset(3)->AskFace(&normal, corners);
    for (const Velkor::Point3& corner : corners)
        EXPECT_NEAR(corner.x, 0.0, 1e-9);
}

// Offsets at or below the tolerance, negative ones too, leave the side at the part.
TEST_F(BlankDialogTest, NegativeOffsetsLeaveTheSideAtThePart)
{
    CB::GeometryGroup* group = groupBuilder(2);
    // Both offsets are set before the dialog opens, so the first computation of the box already
    // has to deal with them.
    group->SetProperty("auto_block_offset_negative_z", -3.0);
    group->SetProperty("auto_block_offset_positive_z", 2.0);
    auto* dialog = open<GeometryGroup>("Velkor::CamUI::GeometryGroup", group);
    Velkor::Vector3 normal;
    Velkor::Point3 corners[4];
    dialog->GetBoundingBlock()->GetFaceOffset(5)->AskFace(&normal, corners);
    // The part's lower side is at z = 0. An offset of -3 taken literally would move the face away
    // from it.
    EXPECT_NEAR(corners[0].z, 0.0, 1e-9);
    dialog->GetBoundingBlock()->GetFaceOffset(4)->AskFace(&normal, corners);
    // The positive offset counts as usual: 20 + 2 = 22.
    EXPECT_NEAR(corners[0].z, 22.0, 1e-9);
}

TEST_F(BlankDialogTest, OrientationRenamesTheOffsetsAndShowsTheCoordinateSystem)
{
    CB::GeometryGroup* group = groupBuilder(2);
    BoundingBlockGeometry* block = open<GeometryGroup>("Velkor::CamUI::GeometryGroup", group)->GetBoundingBlock();
    // The initial orientation puts an M into the titles; choosing a coordinate system drops it,
    // and going back to MCS brings it back.
    EXPECT_STREQ(block->GetFaceOffset(2)->GetOffset()->GetOffsetField()->ask_title(), "XM+");
    EXPECT_FALSE(block->GetCsys()->is_visible());
    set(block->GetOrientationType(), "Specify CSYS");
    EXPECT_EQ(group->GetBoundingBlock()->GetOrientationType(), 1);
    EXPECT_EQ(standin::count("BoundingBlockGeometry::SetOrientationType"), 0u)
        << "the bound block leaves it to the binding";
    // One change of the orientation must cost one computation of the box, not one per face.
    EXPECT_EQ(standin::count("BoundingBlockGeometry::Recompute"), 1u);
    EXPECT_STREQ(block->GetFaceOffset(2)->GetOffset()->GetOffsetField()->ask_title(), "X+");
    EXPECT_STREQ(block->GetFaceOffset(0)->GetOffset()->GetOffsetField()->ask_title(), "Y-");
    EXPECT_TRUE(block->GetCsys()->is_visible());
    set(block->GetOrientationType(), "MCS");
    EXPECT_STREQ(block->GetFaceOffset(5)->GetOffset()->GetOffsetField()->ask_title(), "ZM-");
    EXPECT_FALSE(block->GetCsys()->is_visible());
}

// The planes the faces are made on go with the block; six per block.
TEST_F(BlankDialogTest, TheFacesTemporaryPlanesGoWithTheBlock)
{
    auto* block = BoundingBlockGeometryFactory::Create(nullptr);
    std::vector<Velkor::PLANE*> planes;
    // The planes are collected while the block lives, since the faces that hand them out go with
    // it.
    for (int face = 0; face < 6; ++face)
        planes.push_back(block->GetFaceOffset(face)->GetTempPlane());
    for (Velkor::PLANE* plane : planes)
        ASSERT_TRUE(plane && Velkor::OM::registry::is_live(plane));
    OM_delete_object(block);
    // The pointers are dangling by now: they serve as keys for the registry and must not be
    // dereferenced.
    for (Velkor::PLANE* plane : planes)
        EXPECT_FALSE(Velkor::OM::registry::is_live(plane));
}

// The type list's seven entries and the group builder's type each writes.
TEST_F(BlankDialogTest, GroupTypesWriteTheirBuilderTypes)
{
    struct Case {
        int index;
        const char* title;
        int builderType;
        bool preview;
    };
    // List position and builder type agree for the first three rows only. The IPW stands last in
    // the list but is type 3, so cylinder, outline and hull are shifted by one: index 3 writes 4,
    // 4 writes 5 and 5 writes 6.
    const Case cases[] = {{0, "Geometry", 0, false},
                          {1, "Offset from Part", 1, false},
                          {2, "Bounding Block", 2, true},
                          {3, "Bounding Cylinder", 4, true},
                          {4, "Part Outline", 5, true},
                          {5, "Part Convex Hull", 6, true},
                          {6, "IPW - In Process Workpiece", 3, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // From a type other than the case's own, so that each change writes.
        CB::GeometryGroup* group = groupBuilder(c.builderType == 2 ? 1 : 2);
        auto* dialog = open<GeometryGroup>("Velkor::CamUI::GeometryGroup", group);
        // Marked after opening, so that what the dialog does on its first display is not counted.
        mark({"UIFW_run_preview", "UICOMP::delete_preview"});
        ASSERT_TRUE(frameset::user_chooses_type(dialog, c.title));
        EXPECT_EQ(group->GetType(), c.builderType);
        // The write must go through the journal as well, with the builder's number and not the
        // list index.
        EXPECT_EQ(journal_log::journal("CAM.GeometryGroup 2").back(),
                  "CAM.GeometryGroup 2 (" + journal_log::tag(group) + ", " + std::to_string(c.builderType) + ")");
        EXPECT_EQ(GeometryGroupBuilderType(c.index), c.builderType);
        // The two mappings have to undo each other, since a dialog that opens goes from the
        // builder type to the list and a choice goes back.
        EXPECT_EQ(GeometryGroupTypeIndex(c.builderType), c.index);
        // A type either runs one preview or removes the one that may still be shown from the
        // previous type.
        EXPECT_EQ(since("UIFW_run_preview"), c.preview ? 1u : 0u);
        EXPECT_EQ(since("UICOMP::delete_preview"), c.preview ? 0u : 1u);
        EXPECT_EQ(dialog->GetSolidGeometry()->is_visible(), c.index == 0);
        EXPECT_EQ(dialog->GetBlankIpw()->is_visible(), c.index == 6);
        EXPECT_FALSE(dialog->GetSettingGroup()->is_visible());
        // The same type again writes nothing.
        const std::size_t written = journal_log::journal("CAM.GeometryGroup 2").size();
        ASSERT_TRUE(frameset::user_chooses_type(dialog, c.title));
        EXPECT_EQ(journal_log::journal("CAM.GeometryGroup 2").size(), written);
        m_session.reset();
    }
}

// A type the host refuses, answered or raised, is not chosen: the list and
// the blocks show the type the builder keeps.
TEST_F(BlankDialogTest, ATypeTheHostRefusesIsNotChosen)
{
    for (const scribe::Refusal how : {scribe::Refusal::Answer, scribe::Refusal::Raise}) {
        SCOPED_TRACE(how == scribe::Refusal::Raise ? "raised" : "answered");
        // Starts on Part Outline, which is neither the first entry of the list nor the type asked
        // for, so a fallback to either would be noticed.
        CB::GeometryGroup* group = groupBuilder(5);
        auto* dialog = open<GeometryGroup>("Velkor::CamUI::GeometryGroup", group);
        mark({"UIFW::error"});
        // Set after the dialog is open, so that the refusal meets the user's choice.
        scribe::refuse("CAM.GeometryGroup", 2, 7, 1, how);
        if (how == scribe::Refusal::Answer)
            ASSERT_TRUE(frameset::user_chooses_type(dialog, "Bounding Block"));
        else
            EXPECT_ANY_THROW(frameset::user_chooses_type(dialog, "Bounding Block"));
        EXPECT_EQ(since("UIFW::error"), how == scribe::Refusal::Answer ? 1u : 0u);
        EXPECT_EQ(group->GetType(), 5);
        EXPECT_EQ(frameset::chosen_type_title(dialog), "Part Outline");
        // Title and blocks are checked separately: the list could be set back while the blocks of
        // the refused type remained visible.
        EXPECT_TRUE(dialog->GetDerivedBlank()->GetLimitsGroup()->is_visible());
        EXPECT_FALSE(dialog->GetBoundingBlock()->GetDimensionGroup()->is_visible());
        m_session.reset();
    }
}

TEST_F(BlankDialogTest, AGroupOpensOnItsBuildersType)
{
    CB::GeometryGroup* group = groupBuilder(5);
    auto* dialog = open<GeometryGroup>("Velkor::CamUI::GeometryGroup", group);
    EXPECT_EQ(frameset::chosen_type_title(dialog), "Part Outline");
    EXPECT_FALSE(dialog->GetSolidGeometry()->is_visible());
    EXPECT_TRUE(dialog->GetDerivedBlank()->GetLimitsGroup()->is_visible());
    EXPECT_FALSE(dialog->GetBoundingBlock()->GetDimensionGroup()->is_visible());
    // No type list without blank types: only the geometry editor.
    m_session.reset();
    // Made directly rather than with groupBuilder, so the option for blank types stays off.
    auto* plain = make<CB::GeometryGroup>("Velkor::CamBuilder::GeometryGroup");
    dialog = open<GeometryGroup>("Velkor::CamUI::GeometryGroup", plain);
    EXPECT_EQ(dialog->ask_num_types(), 0);
    EXPECT_FALSE(frameset::user_chooses_type(dialog, "Bounding Block"));
    EXPECT_TRUE(dialog->GetSolidGeometry()->is_visible());
    for (UICOMP* block : {static_cast<UICOMP*>(dialog->GetBoundingBlock()), static_cast<UICOMP*>(dialog->GetDerivedBlank()),
                          static_cast<UICOMP*>(dialog->GetBlankIpw())})
        EXPECT_TRUE(block && !block->is_visible());
}

// A preview the group builder refuses is taken away and its code shown.
TEST_F(BlankDialogTest, APreviewErrorIsShownAndThePreviewRemoved)
{
    // Starts on Offset from Part, a type without a preview, so choosing the bounding block is a
    // change that runs one.
    CB::GeometryGroup* group = groupBuilder(1);
    auto* dialog = open<GeometryGroup>("Velkor::CamUI::GeometryGroup", group);
    standin::script_answer("group preview", 3775123);
    mark({"UICOMP::delete_preview", "UIFW::error"});
    ASSERT_TRUE(frameset::user_chooses_type(dialog, "Bounding Block"));
    // When the preview succeeds, this choice removes nothing, so the one removal here comes from
    // the error.
    EXPECT_EQ(since("UICOMP::delete_preview"), 1u);
    ASSERT_EQ(since("UIFW::error"), 1u);
    // Tests for a prefix: the code has to stand first in the message, and the rest is left open.
    EXPECT_EQ(shown_error(standin::calls("UIFW::error")[0]).rfind("3775123", 0), 0u);
}

// An error of a blank block sits on the component it belongs to: the
// bounding block's box on the block, the group's preview on the dialog, the
// parametric blank's bodies on the parametric blank.
TEST_F(BlankDialogTest, EachBlankErrorIsShownOnTheComponentItBelongsTo)
{
    struct Case {
        const char* name;
        int code;
        // Opens the dialog and makes the error; answers where it belongs.
        std::function<UICOMP*()> provoke;
    };
    const Case cases[] = {
        {"bounding block box", 7,
         [this] {
             CB::GeometryGroup* group = groupBuilder(2);
             auto* dialog = open<GeometryGroup>("Velkor::CamUI::GeometryGroup", group);
             // Set after opening, so the error first appears when the change of orientation
             // computes the box again.
             group->GetBoundingBlock()->SetBoxError(7);
             set(dialog->GetBoundingBlock()->GetOrientationType(), "Specify CSYS");
             return static_cast<UICOMP*>(dialog->GetBoundingBlock());
         }},
        {"group preview", 3775123,
         [this] {
             auto* dialog = open<GeometryGroup>("Velkor::CamUI::GeometryGroup", groupBuilder(1));
             standin::script_answer("group preview", 3775123);
             EXPECT_TRUE(frameset::user_chooses_type(dialog, "Bounding Block"));
             return static_cast<UICOMP*>(dialog);
         }},
        {"parametric blank bodies", 9,
         [this] {
             auto* builder = make<CB::ParametricBlank>("Velkor::CamBuilder::ParametricBlank");
             auto* dialog = open<ParametricBlank>("Velkor::CamUI::ParametricBlank", builder);
             standin::script_answer("block bodies", 9);
             set(dialog->GetBoundingBlock()->GetFaceOffset(2)->GetOffsetField(), "5");
             return static_cast<UICOMP*>(dialog);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The log keeps the errors of the earlier cases, so the number up to here is the index of
        // the first new one.
        const std::size_t before = standin::count("UIFW::error");
        UICOMP* belongs = c.provoke();
        const std::vector<standin::LogEntry> errors = standin::calls("UIFW::error");
        // Without this the loop below would have nothing to go through, and a case that shows no
        // error would pass.
        ASSERT_GT(errors.size(), before);
        // Goes through the new errors one by one, so a second message on a wrong component would
        // also be found.
        for (std::size_t index = before; index < errors.size(); ++index) {
            EXPECT_EQ(shown_error(errors[index]), std::to_string(c.code) + ", null, 0");
            EXPECT_EQ(shown_on(errors[index]), standin::describe(belongs));
        }
        m_session.reset();
    }
}

TEST_F(BlankDialogTest, PartOffsetModesTitleTheGroupsAndShowTheHandles)
{
    struct Case {
        const char* title;
        int mode;
        const char* direction;
        const char* offset;
    };
    // Mode 0 offsets the part itself and needs no direction. The other three are extruded, which
    // brings in the direction, the limits and the offset handle. The cylinder alone uses its own
    // titles, Axis and Radius.
    const Case cases[] = {{"Offset from Part", 0, "Direction", "Offset"},
                          {"Bounding Cylinder", 1, "Axis", "Radius"},
                          {"Part Outline", 2, "Direction", "Offset"},
                          {"Part Convex Hull", 3, "Direction", "Offset"}};
    // Starts on Bounding Block, so the first row is already a change of type.
    CB::GeometryGroup* group = groupBuilder(2);
    auto* dialog = open<GeometryGroup>("Velkor::CamUI::GeometryGroup", group);
    PartOffsetGeometry* blank = dialog->GetDerivedBlank();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        ASSERT_TRUE(frameset::user_chooses_type(dialog, c.title));
        const bool extruded = c.mode != 0;
        EXPECT_STREQ(blank->GetDirectionGroup()->ask_label(), c.direction);
        EXPECT_STREQ(blank->GetOffsetGroup()->ask_label(), c.offset);
        EXPECT_EQ(blank->GetDirectionGroup()->is_visible(), extruded);
        EXPECT_EQ(blank->GetLimitsGroup()->is_visible(), extruded);
        EXPECT_TRUE(blank->GetOffsetGroup()->is_visible());
        EXPECT_EQ(blank->GetOffset()->GetOffsetHandle()->is_shown(), extruded);
    }
    set(blank->GetDirectionType(), "Specify Vector");
    EXPECT_EQ(group->GetDerivedBlank()->GetDirectionType(), 1);
    // With a free vector the limits are no longer measured along ZM, so their titles change to
    // heights; choosing +ZM puts the old titles back.
    EXPECT_STREQ(blank->GetLowerLimit()->GetOffsetField()->ask_title(), "Height-");
    EXPECT_STREQ(blank->GetUpperLimit()->GetOffsetField()->ask_title(), "Height+");
    EXPECT_TRUE(blank->GetVector()->is_visible());
    set(blank->GetDirectionType(), "+ZM");
    EXPECT_STREQ(blank->GetLowerLimit()->GetOffsetField()->ask_title(), "ZM-");
    EXPECT_FALSE(blank->GetVector()->is_visible());
}

// With the blank direction along the view direction the offset's handle
// points along the view's horizontal axis; else across both.
TEST_F(BlankDialogTest, TheOffsetHandleLiesAcrossTheBlankDirection)
{
    CB::GeometryGroup* group = groupBuilder(5);
    auto* dialog = open<GeometryGroup>("Velkor::CamUI::GeometryGroup", group);
    PartOffsetGeometry* blank = dialog->GetDerivedBlank();
    const Velkor::Vector3 along = blank->GetOffsetDirection();
    ExpectVector(along, 1, 0, 0);
    // Put into the builder before the direction type changes, so the computation that follows the
    // choice already uses it.
    group->GetDerivedBlank()->SetVectorDirection({1.0, 0.0, 0.0});
    set(blank->GetDirectionType(), "Specify Vector");
    // The result is at right angles to the chosen vector: it equals the cross product of (1, 0, 0)
    // and (0, 0, 1).
    ExpectVector(blank->GetOffsetDirection(), 0, -1, 0);
}

TEST_F(BlankDialogTest, IpwTextsFollowTheBuildersState)
{
    struct Case {
        int state;
        const char* status;
    };
    // State 8 has a text of its own, while a number outside the known ones, such as 42, leaves the
    // bare prefix.
    const Case cases[] = {{1, "Status: Up to Date"}, {2, "Status: Out of Date"},  {5, "Status: Unable to Update"},
                          {0, "Status: None"},       {8, "Status: Unknown"},      {42, "Status: "}};
    auto* builder = make<CB::BlankIpwBuilder>("Velkor::CamBuilder::BlankIpwBuilder");
    builder->SetSource("/parts/source.prt", "MILL_ROUGH");
    // Made without a dialog, so no session deletes it; the test does so itself, before TearDown
    // deletes the builder.
    BlankIpw* panel = BlankIpwFactory::Create(builder);
    EXPECT_STREQ(panel->GetSourcePart()->ask_label(), "Source Part: /parts/source.prt");
    EXPECT_STREQ(panel->GetIpwSource()->ask_label(), "Geometry Group: MILL_ROUGH");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        builder->SetState(c.state);
        // The panel is told to read the builder again, since the test changes the state behind its
        // back.
        panel->UpdateSourceInfo();
        EXPECT_STREQ(panel->GetLocalStatus()->ask_label(), c.status);
    }
    OM_delete_object(panel);
}

// Updating the local copy: a failed update names the source in its message.
TEST_F(BlankDialogTest, AFailedLocalUpdateIsShownWithTheSource)
{
    CB::GeometryGroup* group = groupBuilder(3);
    group->GetBlankIpw()->SetSource("source.prt", "WORKPIECE");
    // Has to be set before the dialog opens, together with the source, so that the panel starts
    // with an update it can offer.
    group->GetBlankIpw()->SetCanUpdateLocal(true);
    auto* dialog = open<GeometryGroup>("Velkor::CamUI::GeometryGroup", group);
    EXPECT_EQ(frameset::chosen_type_title(dialog), "IPW - In Process Workpiece");
    // Lets the update itself run and end with 5, the number that the table of states shows as
    // Unable to Update.
    standin::script_answer("update local ipw", 5);
    m_session->deliver(dialog->GetBlankIpw()->GetLocalUpdate());
    EXPECT_EQ(journal_log::journal("CAM.BlankIpw 4").size(), 1u);
    ASSERT_EQ(standin::count("UIFW::error"), 1u);
    // Looks for the text anywhere in the message, since the error code comes before it. Source
    // part and geometry group follow on lines of their own.
    EXPECT_NE(shown_error(standin::calls("UIFW::error")[0])
                  .find("The source for the IPW cannot be found. \n\nsource.prt\nWORKPIECE"),
              std::string::npos)
        << shown_error(standin::calls("UIFW::error")[0]);
    EXPECT_STREQ(dialog->GetBlankIpw()->GetLocalStatus()->ask_label(), "Status: Unable to Update");
}

// A local update the host refuses is reported as its refusal: the state the
// builder held before does not read as the update's outcome (state 1 would
// show the IPW as updated).
TEST_F(BlankDialogTest, ARefusedLocalUpdateIsReportedAndNotTakenForItsOutcome)
{
    // State 1 would read as a successful update and state 5 as a failed one with the message about
    // the source. Neither may appear, because the update did not run.
    for (const int state : {1, 5}) {
        SCOPED_TRACE(state);
        CB::GeometryGroup* group = groupBuilder(3);
        group->GetBlankIpw()->SetSource("source.prt", "WORKPIECE");
        group->GetBlankIpw()->SetCanUpdateLocal(true);
        // Gives the builder a facet body, so a wrong success would have something to highlight and
        // would show in the log.
        group->GetBlankIpw()->SetFacetBody(4242);
        group->GetBlankIpw()->SetState(state);
        auto* dialog = open<GeometryGroup>("Velkor::CamUI::GeometryGroup", group);
        mark({"IpwFlowUtils::HighlightFacet", "UIFW::error"});
        scribe::refuse("CAM.BlankIpw", 4, 77);
        m_session->deliver(dialog->GetBlankIpw()->GetLocalUpdate());
        EXPECT_EQ(since("IpwFlowUtils::HighlightFacet"), 0u) << "nothing shown as updated";
        ASSERT_EQ(since("UIFW::error"), 1u);
        // The code of the refusal has to stand first, not the message that belongs to the old
        // state.
        EXPECT_EQ(shown_error(standin::calls("UIFW::error").back()).rfind("77", 0), 0u)
            << standin::calls("UIFW::error").back().args;
        EXPECT_EQ(group->GetBlankIpw()->GetState(), state);
        m_session.reset();
    }
}

// The offset fields bound to a builder show what it holds: the one they
// were made on may hold other values.
TEST_F(BlankDialogTest, PartOffsetFieldsShowWhatTheBuilderTheyAreBoundToHolds)
{
    // The two builders differ in all three values, so a field that still shows the first one
    // cannot pass by chance.
    auto* made = make<CB::PartOffsetGeometry>("Velkor::CamBuilder::PartOffsetGeometry");
    made->SetOffsetNegativeZ(1);
    made->SetOffsetPositiveZ(2);
    made->SetOffsetFromPart(3);
    auto* bound = make<CB::PartOffsetGeometry>("Velkor::CamBuilder::PartOffsetGeometry");
    bound->SetOffsetNegativeZ(-4);
    bound->SetOffsetPositiveZ(5);
    bound->SetOffsetFromPart(6);
    PartOffsetGeometry* blank = PartOffsetGeometryFactory::Create(made);
    EXPECT_EQ(blank->GetOffset()->GetOffsetField()->ask_value(), 3);
    // Rebinds the existing fields; from here they must show the second builder, including the
    // negative lower limit.
    blank->SetBlankBuilder(bound);
    EXPECT_EQ(blank->GetLowerLimit()->GetOffsetField()->ask_value(), -4);
    EXPECT_EQ(blank->GetUpperLimit()->GetOffsetField()->ask_value(), 5);
    EXPECT_EQ(blank->GetOffset()->GetOffsetField()->ask_value(), 6);
    // Checks the other direction too: a field must not write the value it showed before into the
    // builder it is bound to next, nor the new value into the old one.
    EXPECT_EQ(made->GetOffsetFromPart(), 3) << "binding moves nothing into either builder";
    EXPECT_EQ(bound->GetOffsetFromPart(), 6);
    // Deleted here, while both builders still exist; TearDown deletes those.
    OM_delete_object(blank);
}

// The parametric blank's five types and the definition type each writes.
TEST_F(BlankDialogTest, ParametricBlankTypesWriteTheirDefinitions)
{
    struct Case {
        const char* title;
        int definition;
        bool block;
        const char* prompt;
    };
    const char* plain = "Choose blank type and specify parameters";
    // The definitions leave out 3, so list position and definition differ from the third row on:
    // position 2 writes 4.
    const Case cases[] = {{"Offset from Part", 1, false, plain},
                          {"Bounding Block", 2, true, "Choose blank type and specify parameters or drag block sides"},
                          {"Bounding Cylinder", 4, false, plain},
                          {"Part Outline", 5, false, plain},
                          {"Part Convex Hull", 6, false, plain}};
    auto* builder = make<CB::ParametricBlank>("Velkor::CamBuilder::ParametricBlank");
    // One dialog serves all rows. It opens on Bounding Block, so the first row is a change of
    // type, and the second has to bring the block back.
    auto* dialog = open<ParametricBlank>("Velkor::CamUI::ParametricBlank", builder);
    EXPECT_EQ(frameset::chosen_type_title(dialog), "Bounding Block");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        ASSERT_TRUE(frameset::user_chooses_type(dialog, c.title));
        EXPECT_EQ(builder->GetBlankDefinitionType(), c.definition);
        // Goes from the definition to the list position and back, which must end at the same
        // number.
        EXPECT_EQ(ParametricBlankDefinition(ParametricBlankTypeIndex(c.definition)), c.definition);
        EXPECT_EQ(dialog->GetBoundingBlock()->GetDimensionGroup()->is_visible(), c.block);
        EXPECT_EQ(dialog->GetDerivedBlank()->GetOffsetGroup()->is_visible(), !c.block);
        EXPECT_EQ(frameset::prompt_text(), c.prompt);
    }
    // Typing an offset of the block while it shows previews the block again.
    ASSERT_TRUE(frameset::user_chooses_type(dialog, "Bounding Block"));
    // Marked after the block is shown again, so the bodies asked for by that choice do not count.
    mark({"BoundingBlockGeometry::AskBodies", "ParametricBlank::SetBlankDefinitionType"});
    set(dialog->GetBoundingBlock()->GetFaceOffset(2)->GetOffsetField(), "5");
    EXPECT_DOUBLE_EQ(builder->GetBoundingBlock()->GetAutoBlockOffsetPositiveX(), 5.0);
    EXPECT_EQ(since("BoundingBlockGeometry::AskBodies"), 1u);
    // Choosing the type shown again writes nothing.
    ASSERT_TRUE(frameset::user_chooses_type(dialog, "Bounding Block"));
    // The mark dates from before the typing, so this also shows that entering an offset does not
    // write the type.
    EXPECT_EQ(since("ParametricBlank::SetBlankDefinitionType"), 0u);
}

} // namespace

} // namespace Velkor::CamUI
