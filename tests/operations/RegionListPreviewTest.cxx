/*
 * Checks the preview that draws cut regions as translucent bodies, level planes as temporary
 * planes and blank bodies in a changed look. A test calls open() to make the preview, then
 * display() to hand it one or more of the three inputs, and reads the result from the host's side:
 * the looks of bodies, the counts of solids and the planes on screen. The preview owns the bodies
 * it makes and borrows the blank bodies, so many tests go on to Clear(), a second display or
 * destruction and check what was deleted or given back.
 */
#include <memory>
#include <string>
#include <vector>

#include "HostFixture.hxx"

#include "frameset/RegionListPreviewPlanes.hxx"
#include "kernos/Error.hxx"
#include "kernos/Tag.hxx"
#include "machina/Geometry.hxx"
#include "machina/RegionListPreview.hxx"
#include "operations/CamUI_RegionListPreviewDisplayFtor.hxx"
#include "topica/RegionListPreviewBodies.hxx"

namespace Velkor::CamUI {

using topica::BodyLook;

class RegionListPreviewTest : public HostTest {
protected:
    // The colour and translucency that open() passes to the preview. They differ from the values
    // the tests give their own bodies, so a look that comes from the preview can be told apart.
    static constexpr int CutAreaColour = 211;
    static constexpr int Translucency = 80;

    void TearDown() override
    {
        // The preview goes before the host does, because its destruction still deletes bodies and
        // restores the looks of others, which needs the host.
        preview.reset();
        HostTest::TearDown();
    }

    RegionListPreviewDisplayFtor& open()
    {
        // The new preview is constructed before reset() destroys the old one. In tests that call
        // open() in a loop, the old preview therefore does its cleaning up while the new one
        // already exists.
        preview.reset(new RegionListPreviewDisplayFtor(CutAreaColour, Translucency, 0.01, 0.02));
        return *preview;
    }

    void display(const CAM_region_list_s* regions, const Cam::LevelPlanes* planes, const CAM_body_list_s* bodies)
    {
        // The axis is fixed to +Z here. Tests pass null for the inputs they leave out, and one
        // that needs another axis calls Display() directly.
        const double axis[3] = {0.0, 0.0, 1.0};
        preview->Display(regions, planes, axis, bodies);
    }

    std::unique_ptr<RegionListPreviewDisplayFtor> preview;
};

// Four nodes go in and two bodies come out. The empty node causes no extrusion call, the region
// without curves causes one that returns 0, and the regions c1 with c2 and c3 each give a solid.
// That makes three calls, two solids and two preview bodies.
TEST_F(RegionListPreviewTest, EveryRegionWithAClosedBoundaryBecomesATranslucentPreviewBody)
{
    topica::set_kernel_scale_factors(1.0, 0.5);
    machina::CutRegionList regions;
    regions.add_region({"c1", "c2"});
    regions.add_empty_node();
    regions.add_region({});
    regions.add_region({"c3"});
    open();

    display(regions.list(), nullptr, nullptr);

    const std::vector<OM::tag_t> bodies = preview->GetPreviewBodies();
    ASSERT_EQ(bodies.size(), 2u);
    for (OM::tag_t body : bodies)
        EXPECT_EQ(topica::body_look(body), (BodyLook{CutAreaColour, Translucency, false}));
    const auto extrusions = standin::calls("CHAIN_CreateExtrudedBody");
    ASSERT_EQ(extrusions.size(), 3u);
    // The 0.5 equals the second scale factor set above, and 0.02 is the last constructor argument
    // in open().
    EXPECT_EQ(extrusions[0].args, "0.5, 0, 0.02");
    EXPECT_EQ(extrusions[1].result, "0");
    EXPECT_EQ(topica::kernel_solids(), 2);
}

TEST_F(RegionListPreviewTest, AKernelSolidThatCannotBecomeAPreviewBodyIsDeletedAtOnce)
{
    machina::CutRegionList regions;
    regions.add_region({"c1"});
    regions.add_region({"c2"});
    // One refusal for two regions: two solids are made, one of them gets no preview body and is
    // deleted. One solid and one preview body remain; a count of 2 solids would mean the refused
    // one was left behind.
    topica::refuse_preview_bodies(1);
    open();

    display(regions.list(), nullptr, nullptr);

    EXPECT_EQ(preview->GetPreviewBodies().size(), 1u);
    EXPECT_EQ(topica::kernel_solids(), 1);
    EXPECT_EQ(topica::preview_bodies(), 1);
}

TEST_F(RegionListPreviewTest, ANewDisplayAndTheEndOfThePreviewDeleteEveryBodyItMade)
{
    machina::CutRegionList regions;
    regions.add_region({"c1"});
    regions.add_region({"c2"});
    open();
    display(regions.list(), nullptr, nullptr);
    const std::vector<OM::tag_t> first = preview->GetPreviewBodies();

    // Displays again without Clear(). The totals stay at 2 instead of growing to 4, so the first
    // set is deleted as part of the second display.
    display(regions.list(), nullptr, nullptr);
    EXPECT_EQ(topica::preview_bodies(), 2);
    EXPECT_EQ(topica::kernel_solids(), 2);
    // The totals alone would not show which set survived. A tag that no longer resolves to an
    // object proves that the first bodies are the ones that went.
    for (OM::tag_t body : first)
        EXPECT_EQ(TAG_ask_pointer_of_tag(body), nullptr);

    preview.reset();
    EXPECT_EQ(topica::preview_bodies(), 0);
    EXPECT_EQ(topica::kernel_solids(), 0);
}

TEST_F(RegionListPreviewTest, LevelPlanesTakeTheSizeAndColourOfTheirKind)
{
    struct Case {
        int kind;
        double size;
        int colour;
    };
    // The blank and part colours are asked from the host, so the test holds for whatever it
    // answers. Kinds 0, 5 and 7 share the fixed colour 148 and differ in size.
    const int BlankColour = CP_ask_blank_geom_color(), PartColour = CP_ask_part_geom_color(), Closest = 148;
    const Case cases[] = {{0, 0.25, Closest}, {1, 0.3, BlankColour}, {3, 0.35, PartColour}, {5, 0.2, Closest},
                          {7, 0.3, Closest}};
    Cam::LevelPlanes planes;
    // The height of each plane is its kind, which lets the check on origin[2] below prove that a
    // size and colour belong to the right plane.
    for (const Case& c : cases)
        planes[c.kind] = {{0.0, 0.0, static_cast<double>(c.kind)}};
    open();

    display(nullptr, &planes, nullptr);

    const std::vector<frameset::TemporaryPlane> shown = frameset::temporary_planes();
    // The planes are compared with the table by position. The count is asserted first because the
    // loop uses the index of a shown plane to read cases.
    ASSERT_EQ(shown.size(), std::size(cases));
    for (std::size_t i = 0; i < shown.size(); ++i) {
        SCOPED_TRACE(cases[i].kind);
        EXPECT_EQ(shown[i].size, cases[i].size);
        EXPECT_EQ(shown[i].colour, cases[i].colour);
        EXPECT_EQ(shown[i].origin[2], cases[i].kind);
        EXPECT_EQ(shown[i].normal[2], 1.0);
        EXPECT_EQ(shown[i].label, preview->GetTemporaryLabel());
    }
}

TEST_F(RegionListPreviewTest, PlanesShowInPlaneModesZeroAndTwoAndGoWithClear)
{
    const Cam::LevelPlanes planes{{0, {{0.0, 0.0, 1.0}, {0.0, 0.0, 2.0}}}};
    const struct {
        int mode;
        std::size_t shown;
    } cases[] = {{0, 2}, {1, 0}, {2, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        // The mode is set on a fresh preview before anything is displayed. Mode 1 draws none of
        // the two planes, and Clear() has to leave label 0 in that case too.
        open().SetPlaneMode(c.mode);
        display(nullptr, &planes, nullptr);
        EXPECT_EQ(frameset::temporary_planes().size(), c.shown);
        preview->Clear();
        EXPECT_TRUE(frameset::temporary_planes().empty());
        EXPECT_EQ(preview->GetTemporaryLabel(), 0);
    }
}

TEST_F(RegionListPreviewTest, NoLevelPlanesOrAnAxisOfNoDirectionDrawNothing)
{
    const Cam::LevelPlanes none, one{{0, {{0.0, 0.0, 1.0}}}};
    const double alongZ[3] = {0.0, 0.0, 1.0}, nowhere[3] = {0.0, 0.0, 0.0};
    const struct {
        const Cam::LevelPlanes* planes;
        const double* axis;
    } cases[] = {{&none, alongZ}, {&one, nowhere}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.planes->size());
        // Clears the recorded calls, so a count of 0 below belongs to this case. It shows that no
        // temporary display is even begun, as opposed to one begun and left empty.
        standin::reset();
        open();
        preview->Display(nullptr, c.planes, c.axis, nullptr);
        EXPECT_EQ(preview->GetTemporaryLabel(), 0);
        EXPECT_EQ(standin::count("DSS_TEMP_begin"), 0u);
        EXPECT_TRUE(frameset::temporary_planes().empty());
    }
}

// The second body starts blanked and with its own translucency, and is shown like the first. After
// that Clear() blanks, and Refresh() shows again or blanks according to SetShowBlankBodies().
TEST_F(RegionListPreviewTest, BlankBodiesShowTranslucentInTheBlankColourWhileThePreviewLasts)
{
    const int blankColour = CP_ask_blank_geom_color();
    const OM::tag_t shown = topica::make_solid_body(5, 0, false);
    const OM::tag_t hidden = topica::make_solid_body(6, 30, true);
    machina::BodyList bodies({shown, hidden});
    open();

    display(nullptr, nullptr, bodies.list());
    EXPECT_EQ(topica::body_look(shown), (BodyLook{blankColour, Translucency, false}));
    EXPECT_EQ(topica::body_look(hidden), (BodyLook{blankColour, Translucency, false}));

    preview->Clear();
    EXPECT_TRUE(topica::body_look(shown).blanked);
    preview->Refresh();
    EXPECT_FALSE(topica::body_look(shown).blanked);

    preview->SetShowBlankBodies(false);
    preview->Refresh();
    EXPECT_TRUE(topica::body_look(shown).blanked);
}

// Whatever the preview did to them, the bodies look as they did before it
// when it ends or takes other bodies: colour, translucency and visibility,
// and a colour it could not read stays as the host has it.
TEST_F(RegionListPreviewTest, EveryBlankBodyGetsBackExactlyWhatThePreviewChanged)
{
    // The -1 entries are values that could not be read, for the colour, for the translucency and
    // for both, mixed with bodies that start visible and blanked.
    const BodyLook looks[] = {{5, 0, false}, {6, 30, true}, {-1, 40, false}, {9, -1, true}, {-1, -1, false}};
    enum class End { Destroyed, OtherBodies };
    for (End end : {End::Destroyed, End::OtherBodies}) {
        SCOPED_TRACE(end == End::Destroyed ? "destroyed" : "other bodies");
        std::vector<OM::tag_t> tags;
        for (const BodyLook& look : looks)
            tags.push_back(topica::make_solid_body(look.colour, look.translucency, look.blanked));
        machina::BodyList bodies(tags);
        open();
        display(nullptr, nullptr, bodies.list());
        // Blanks the bodies first, so the restore has to undo this as well. Body 0 goes from
        // colour 5, translucency 0, visible to the blank colour, 80, blanked, and must come back
        // to 5, 0, visible.
        preview->Clear();

        if (end == End::Destroyed) {
            preview.reset();
        } else {
            machina::BodyList others({topica::make_solid_body(2, 0, false)});
            preview->SetBlankBodies(others.list());
        }

        for (std::size_t i = 0; i < tags.size(); ++i)
            EXPECT_EQ(topica::body_look(tags[i]), looks[i]) << "body " << i;
        // An unread colour must not be written back as if it were one. A body with colour -1 could
        // look right at the end and still have had such a write.
        for (const auto& call : standin::calls("ES_write_color"))
            EXPECT_EQ(call.args.find(", -1"), std::string::npos) << call.args;
    }
}

// The danger is saving the look a second time after the preview has changed it: the second entry
// would then hold the blank colour and 80, and those would be restored instead of 5 and 10.
TEST_F(RegionListPreviewTest, ABodyListedTwiceIsRestoredToItsOwnLook)
{
    const OM::tag_t body = topica::make_solid_body(5, 10, false);
    machina::BodyList bodies({body, body});
    open();
    display(nullptr, nullptr, bodies.list());
    preview.reset();
    EXPECT_EQ(topica::body_look(body), (BodyLook{5, 10, false}));
}

TEST_F(RegionListPreviewTest, TheWalkOfBlankBodiesStopsAtTheListsCountAndSkipsStaleTags)
{
    const OM::tag_t first = topica::make_solid_body(5, 0, false);
    const OM::tag_t stale = topica::make_solid_body(6, 0, false);
    const OM::tag_t beyond = topica::make_solid_body(7, 0, false);
    topica::delete_solid_body(stale);
    machina::BodyList bodies({first, stale, beyond});
    // The list holds three tags but counts two. The deleted one is inside the count and has to be
    // passed over, while the third lies beyond it and keeps its colour 7.
    bodies.set_count(2);
    open();

    display(nullptr, nullptr, bodies.list());

    EXPECT_EQ(topica::body_look(first).colour, CP_ask_blank_geom_color());
    EXPECT_EQ(topica::body_look(beyond).colour, 7);
}

TEST_F(RegionListPreviewTest, ABodyWhoseDisplayCannotChangeDoesNotStopTheOthers)
{
    std::vector<OM::tag_t> tags;
    for (int i = 0; i < 5; ++i)
        tags.push_back(topica::make_solid_body(10 + i, 0, false));
    machina::BodyList bodies(tags);
    open();
    display(nullptr, nullptr, bodies.list());

    // The failure is set for the third of five bodies. Clear() raises nothing: body 2 stays
    // visible and bodies 3 and 4, which come after it, are still blanked.
    topica::fail_next_display_of(tags[2], 630038);
    preview->Clear();

    const bool hidden[] = {true, true, false, true, true};
    for (std::size_t i = 0; i < tags.size(); ++i)
        EXPECT_EQ(topica::body_look(tags[i]).blanked, hidden[i]) << "body " << i;
}

TEST_F(RegionListPreviewTest, AnyOtherDisplayErrorOfABlankBodyIsRaised)
{
    const OM::tag_t body = topica::make_solid_body(10, 0, false);
    machina::BodyList bodies({body});
    open();
    display(nullptr, nullptr, bodies.list());

    // The same call as in the test before, with another code. Error 630038 is tolerated, while 3
    // leaves Clear() as an exception with its code and its locations.
    topica::fail_next_display_of(body, 3);
    try {
        preview->Clear();
        FAIL() << "no error raised";
    } catch (const Error::Exception& error) {
        EXPECT_EQ(error.askCode(), 3);
        EXPECT_FALSE(error.askLocations().empty());
    }
}

// A new preview reports itself out of date until told otherwise. Its tolerance is the third
// constructor argument, 0.01, not the fourth, 0.02.
TEST_F(RegionListPreviewTest, StartsOutOfDateWithTheValuesItWasMadeWith)
{
    RegionListPreviewDisplayFtor& opened = open();
    EXPECT_TRUE(opened.IsOutOfDate());
    EXPECT_EQ(opened.GetPlaneMode(), 0);
    EXPECT_EQ(opened.GetTolerance(), 0.01);
    opened.SetOutOfDate(false);
    EXPECT_FALSE(opened.IsOutOfDate());
}

} // namespace Velkor::CamUI
