/*
 * Checks the floor milling and floor-and-wall milling dialogs: which items they place, how the
 * blank type steers those items, and how the preview of the cut regions is made, drawn, handed on
 * and deleted. A test fills the builder and the switches first, because the dialog takes them up
 * when it opens, then opens it on chosen item codes, acts as the user, and compares widgets,
 * builder values and counts of host calls. The session, the operation and the dialog data come
 * from the base fixture and are shared by the cases of a loop, so each case closes its session
 * before the next one changes the builder.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "FaceFamilyFixture.hxx"

#include "artisan/CutPattern.hxx"
#include "artisan/FaceMillingBuilder.hxx"
#include "artisan/Inheritable.hxx"
#include "artisan/MillCutParts.hxx"
#include "cutting/CamUI_CutPattern.hxx"
#include "framework/CamUI_InheritableDouble.hxx"
#include "framework/CamUI_PreviewBlock.hxx"
#include "frameset/RegionListPreviewPlanes.hxx"
#include "frameset/Session.hxx"
#include "kernos/Control.hxx"
#include "kernos/Error.hxx"
#include "kernos/Registry.hxx"
#include "machenv/FloorMillingSwitches.hxx"
#include "machina/FeatureMillingQueries.hxx"
#include "machina/PlanarQueries.hxx"
#include "machina/RegionListPreview.hxx"
#include "navis/DisplayRefresh.hxx"
#include "navis/ItemList.hxx"
#include "operations/CamUI_FloorWallMilling.hxx"
#include "register/Undo.hxx"
#include "scribe/Journal.hxx"
#include "topica/RegionListPreviewBodies.hxx"

namespace Velkor::CamUI {

using Velkor::CamBuilder::FloorMillingBuilder;
using Velkor::CamBuilder::FloorWallMillingBuilder;

// Both kinds of dialog are driven through the floor milling types, so the floor-and-wall classes
// have to derive from them for the assignments and casts here to hold.
class FloorMillingTest : public FaceFamilyTest {
protected:
    // The one pattern that use() hands to the builder's pattern query; the test of the longest
    // cutting list then selects the same one.
    static constexpr int RunOnPattern = 1;

    // Floor milling is the default. A test of floor-and-wall milling calls use() again, which
    // replaces the operation and the builder until the end of that test.
    void SetUp() override
    {
        FaceFamilyTest::SetUp();
        use<FloorMillingBuilder>("Velkor::CamBuilder::FloorMillingBuilder", "FLOOR_MILLING");
    }

    // Later dialogs open on a floor milling operation with a builder of `builderClass`, in preview mode.
    template <class B>
    B* use(const char* builderClass, const char* name)
    {
        // The class of the operation is the same for both dialogs; only the builder class and the
        // name differ.
        B* made = useOperation<B>("Velkor::PMOP_fc", builderClass, name);
        builder = made;
        builder->SetQueryAPatterns({RunOnPattern});
        // Mode 1 lets the dialog make its preview. Tests of the preview depend on it, and with
        // mode 0 GetPreview() gives null.
        m_data->SetDialogMode(1);
        return made;
    }

    // Hides the base fixture's function of the same name and takes its arguments the other way
    // round, so the class can default to floor milling. The builder from use() has to fit the
    // class named.
    FloorMilling* open(std::initializer_list<int> codes, const char* className = "Velkor::CamUI::FloorMilling")
    {
        return static_cast<FloorMilling*>(FaceFamilyTest::open(className, codes));
    }

    // Asks the session each time, because a rebuild may put another dialog in place of the one a
    // test has seen.
    FloorMilling* dialog() const { return static_cast<FloorMilling*>(m_session->dialog()); }

    // The operation's computation finds one region and a blank body.
    OM::tag_t computeOneRegionWithBlank()
    {
        // The one region set here accounts for the single preview body and the single temporary
        // plane that later tests count. standin::reset() drops this set-up, so a loop that resets
        // has to call this function again.
        machina::set_cut_regions(m_param, {{"edge1", "edge2"}}, {{0, {{0.0, 0.0, 5.0}}}}, {0.0, 0.0, 1.0});
        const OM::tag_t blank = topica::make_solid_body(12, 0, true);
        machina::set_geometry_bodies(m_param, 3001, {blank});
        return blank;
    }

    // Finds the first group among the children of the preview block, or gives null if it has none.
    // The dialog must have a preview block.
    Velkor::UICOMP_group* previewGroup() const
    {
        for (OM::Object* child : OM::registry::owned_children(dialog()->GetCamPreviewBlock()))
            if (OM::registry::is_a(child, "Velkor::UICOMP_group"))
                return static_cast<Velkor::UICOMP_group*>(child);
        return nullptr;
    }

    // Points at the builder of the latest use(), whichever of the two classes it is. Pointers from
    // before that call should not be used again.
    FloorMillingBuilder* builder = nullptr;
};

// What floor and floor-and-wall milling place for items of their own and
// for items their bases also answer.
TEST_F(FloorMillingTest, PlacesItsOwnItemsOverThoseOfFaceMilling)
{
    // The floor-and-wall rows stand last because use() replaces the builder and nothing in the
    // loop brings the floor milling one back. An empty list means that no label is placed for that
    // code.
    const struct {
        const char* className;
        int code;
        std::vector<std::string> labels;
    } items[] = {
        {"Velkor::CamUI::FloorMilling", 4235, {"Extend Floor To"}},
        {"Velkor::CamUI::FloorMilling", 4287, {"Extend Walls"}},
        {"Velkor::CamUI::FloorMilling", 58, {}},
        {"Velkor::CamUI::FloorMilling", 57, {}},
        {"Velkor::CamUI::FloorMilling", 22, {"Floor Blank Thickness"}},
        {"Velkor::CamUI::FloorWallMilling", 57, {"Wall Blank Thickness"}},
        {"Velkor::CamUI::FloorWallMilling", 4235, {"Extend Floor To"}},
    };
    for (const auto& item : items) {
        SCOPED_TRACE(std::string(item.className) + " " + std::to_string(item.code));
        if (std::string(item.className) == "Velkor::CamUI::FloorWallMilling")
            use<FloorWallMillingBuilder>("Velkor::CamBuilder::FloorWallMillingBuilder", "FLOOR_WALL");
        // All five codes are opened in every case, so each item is judged with the others beside
        // it.
        open({57, 58, 22, 4235, 4287}, item.className);
        EXPECT_EQ(placed(item.code), item.labels);
        m_session.reset();
    }
}

TEST_F(FloorMillingTest, FloorMillingHidesTheProfilePatternAndFloorAndWallMillingShowsIt)
{
    const struct {
        const char* className;
        bool profile;
    } cases[] = {{"Velkor::CamUI::FloorMilling", false}, {"Velkor::CamUI::FloorWallMilling", true}};
    // Pattern 7 is checked for visibility and not for presence: the choice is asked about in both
    // dialogs and only shown in one.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.className);
        if (c.profile)
            use<FloorWallMillingBuilder>("Velkor::CamBuilder::FloorWallMillingBuilder", "FLOOR_WALL");
        open({0}, c.className);
        EXPECT_EQ(dialog()->GetCutPattern()->GetCutPatternComp()->ask_option_visibility(7), c.profile);
        m_session.reset();
    }
}

TEST_F(FloorMillingTest, RelabelsTheBlankAndSimplifyShapeItemsOfItsBases)
{
    open({22, 4149, 4227});
    Velkor::UICOMP_enum* blank = dialog()->GetIpw3dUsageComp();
    ASSERT_NE(blank, nullptr);
    EXPECT_STREQ(blank->ask_label(), "Blank");
    EXPECT_EQ(blank->ask_choices(), (std::vector<std::string>{"Thickness", "Blank Geometry", "3D IPW",
                                                              "Level Based IPW", "Use 2D IPW", "Use Reference Tool"}));
    // Counting from 0, options 4 and 5 are "Use 2D IPW" and "Use Reference Tool". They stay in the
    // list of choices, so the numbers of the others hold, and are merely hidden.
    EXPECT_FALSE(blank->ask_option_visibility(4));
    EXPECT_FALSE(blank->ask_option_visibility(5));
    auto* simplify = static_cast<Velkor::UICOMP_enum*>(reachable("Simplify Shapes"));
    ASSERT_NE(simplify, nullptr);
    EXPECT_EQ(simplify->ask_choices(), (std::vector<std::string>{"Outline", "Convex Hull", "Minimum Box"}));
}

// Types 1 and 2 bring "Minimum Material Removed", type 5 brings "Floor Blank Thickness" and takes
// the blank outline away, and type 0 brings neither field.
TEST_F(FloorMillingTest, TheBlankTypeDecidesTheBlankItemsAndTheBlankOutline)
{
    const struct {
        int type;
        bool minimumMaterial;
        bool floorThickness;
        bool blankOutline;
    } cases[] = {{0, false, false, true}, {1, true, false, true}, {2, true, false, true}, {5, false, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        builder->GetMillCutParameters()->SetProperty("ipw_type", c.type);
        builder->GetMillCutParameters()->SetProperty("ipw_geometry_usage", 1);
        // Starts every case on the blank outline, so that type 5 has a value to fall back from:
        // the 2 set here has to become 0, while the other types keep it.
        builder->GetMillCutParameters()->SetProperty("extend_floor_to", 2);
        open({4149, 4171, 22, 4235});
        // The dependent items are read only after the sensitivity of the blank item has been set.
        dialog()->SetItemSensitivity(4149);
        EXPECT_EQ(reachable("Minimum Material Removed") != nullptr, c.minimumMaterial);
        EXPECT_EQ(reachable("Floor Blank Thickness") != nullptr, c.floorThickness);
        EXPECT_EQ(dialog()->GetExtendFloorTo()->ask_option_visibility(2), c.blankOutline);
        // Without the blank outline "Extend Floor To" falls back to "None", in the builder too.
        EXPECT_EQ(dialog()->GetExtendFloorTo()->ask_value(), c.blankOutline ? 2 : 0);
        EXPECT_EQ(builder->GetMillCutParameters()->GetProperty("extend_floor_to"),
                  JAX_BASE_BUILDER::PropertyValue(c.blankOutline ? 2 : 0));
        m_session.reset();
    }
}

// The block itself is visible while the group inside it is folded, so the two are checked
// separately.
TEST_F(FloorMillingTest, ItemFiftyEightShowsTheCollapsedPreviewBlock)
{
    open({58});
    ASSERT_NE(previewGroup(), nullptr);
    EXPECT_TRUE(dialog()->GetCamPreviewBlock()->is_visible());
    EXPECT_FALSE(previewGroup()->ask_expanded());
}

TEST_F(FloorMillingTest, ThePreviewIsMadeOnlyWhereTheDialogMayPreview)
{
    // Both conditions are needed: dialog mode 1 and a preview that is not disabled. Each of the
    // last two rows breaks one of them.
    const struct {
        int dialogMode;
        bool disabled;
        bool made;
    } cases[] = {{1, false, true}, {0, false, false}, {1, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.dialogMode) + (c.disabled ? " disabled" : ""));
        m_data->SetDialogMode(c.dialogMode);
        machenv::set_simp_mill_preview_disabled(c.disabled);
        open({4235});
        EXPECT_EQ(dialog()->GetPreview() != nullptr, c.made);
        if (c.made) {
            // A new preview starts out of date, so its first drawing is a full one.
            EXPECT_TRUE(dialog()->GetPreview()->IsOutOfDate());
        }
        m_session.reset();
        // Closing must leave no preview with the builder, which would otherwise point to a deleted
        // object. This is checked too where none was made.
        EXPECT_EQ(builder->GetPreviewDisplayFtor(), nullptr);
    }
}

TEST_F(FloorMillingTest, AChangeRedrawsTheRegionsWhileThePreviewIsOnAndClearsThemOtherwise)
{
    const OM::tag_t blank = computeOneRegionWithBlank();
    // This switch decides whether the preview is on at opening, so it has to be set before open().
    machenv::set_floor_wall_initial_preview(true);
    open({4287, 4235});
    EXPECT_TRUE(builder->GetPreviewStatus());

    // One change leads to one drawing of the regions, with one body and one plane, and the blank
    // body becomes visible.
    user_sets(reachable("Extend Walls"), "1");
    EXPECT_EQ(standin::count("PMOP_fc_display_cut_regions"), 1u);
    EXPECT_EQ(topica::preview_bodies(), 1);
    EXPECT_FALSE(topica::body_look(blank).blanked);
    EXPECT_EQ(frameset::temporary_planes().size(), 1u);
    EXPECT_TRUE(dialog()->IsPreviewSkipped());

    // With the preview off, the next change draws nothing, so the count stays at 1, and the blank
    // body is hidden again.
    user_sets(reachable("Preview"), "0");
    EXPECT_FALSE(builder->GetPreviewStatus());
    user_sets(reachable("Extend Walls"), "0");
    EXPECT_EQ(standin::count("PMOP_fc_display_cut_regions"), 1u);
    EXPECT_TRUE(topica::body_look(blank).blanked);
}

TEST_F(FloorMillingTest, ASlowPreviewTurnedOffByTheUserStaysOff)
{
    // The answer -2 turns the preview off and -3 leaves it on.
    const struct {
        int answer;
        bool stillOn;
    } cases[] = {{-2, false}, {-3, true}};
    computeOneRegionWithBlank();
    machenv::set_floor_wall_initial_preview(true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        open({4287});
        // Set after opening, so the question comes with the user's next change. The answer is
        // scripted before that change is made.
        builder->SetPerformanceHit(true);
        standin::script_answer("MT_user_controlled_message", c.answer);
        user_sets(reachable("Extend Walls"), "1");
        ASSERT_EQ(standin::calls("MT_user_controlled_message").size(), 1u);
        EXPECT_EQ(standin::calls("MT_user_controlled_message")[0].args,
                  "\"CamUI_FloorMilling_Preview\", 2, \"Preview\", \"The preview will be slow. Do you want preview to "
                  "be turned off?\", 1, 1");
        // The flag is cleared after either answer, so one slow computation leads to one question.
        EXPECT_FALSE(builder->GetPerformanceHit());
        EXPECT_EQ(builder->GetPreviewStatus(), c.stillOn);
        // The toggle in the preview block has to agree with the builder's status, also when the
        // question and not the user's click turned it off.
        EXPECT_EQ(dialog()->GetCamPreviewBlock()->AskDynamicValue(), c.stillOn);
        EXPECT_EQ(topica::preview_bodies(), c.stillOn ? 1 : 0);
        m_session.reset();
        // Clears the recorded calls, so the next case again counts a single question. The region,
        // the blank and the switch are then set up anew, and this happens after the session is
        // closed.
        standin::reset();
        computeOneRegionWithBlank();
        machenv::set_floor_wall_initial_preview(true);
    }
}

// The preview passes to the rebuilt dialog; closing the dialog deletes it
// and gives the blank bodies back their own look.
TEST_F(FloorMillingTest, ARebuildKeepsThePreviewAndTheFinalCloseDeletesIt)
{
    const OM::tag_t blank = computeOneRegionWithBlank();
    // Taken before the dialog opens, since the preview changes how the blank body looks.
    const topica::BodyLook before = topica::body_look(blank);
    machenv::set_floor_wall_initial_preview(true);
    open({4287});
    user_sets(reachable("Extend Walls"), "1");
    Cam::IPreviewRegionDisplayFtor* preview = dialog()->GetPreview();
    ASSERT_NE(preview, nullptr);
    ASSERT_EQ(topica::preview_bodies(), 1);

    builder->SetParameterChanged(true);
    dialog()->RebuildDialog();
    // The checks come after idle(), and dialog() is asked again because the dialog may now be
    // another object.
    m_session->idle();
    // The same address shows that the preview was handed over and not made a second time. It is
    // marked out of date, so the next drawing starts afresh, and the data object no longer holds
    // it.
    EXPECT_EQ(dialog()->GetPreview(), preview);
    EXPECT_TRUE(preview->IsOutOfDate());
    EXPECT_EQ(m_data->GetCustomData(), nullptr);

    m_session.reset();
    EXPECT_EQ(builder->GetPreviewDisplayFtor(), nullptr);
    EXPECT_EQ(m_data->GetCustomData(), nullptr);
    EXPECT_EQ(topica::preview_bodies(), 0);
    // The solids made for the preview are gone from the kernel too, not only from the display.
    EXPECT_EQ(topica::kernel_solids(), 0);
    EXPECT_EQ(topica::body_look(blank), before);
}

TEST_F(FloorMillingTest, TheDisplayRefreshRedrawsPlanesOrTheWholePreviewWhileTheDialogIsActive)
{
    computeOneRegionWithBlank();
    machenv::set_floor_wall_initial_preview(true);
    open({4287});
    dialog()->reactivate();
    ASSERT_TRUE(dialog()->IsRedrawRegistered());
    ASSERT_EQ(navis::refresh_callbacks(), 1);
    // Counted after the activation, so only the drawings caused by the refresh calls below are
    // measured.
    const std::size_t drawn = standin::count("PMOP_fc_display_cut_regions");

    // A preview that is up to date needs its planes put back and nothing more, so the regions are
    // not drawn again.
    dialog()->GetPreview()->SetOutOfDate(false);
    navis::run_refresh_callbacks();
    EXPECT_EQ(standin::count("PMOP_fc_display_cut_regions"), drawn);
    EXPECT_EQ(frameset::temporary_planes().size(), 1u);

    // Out of date, the same callback draws the whole preview, which adds one to the count.
    dialog()->GetPreview()->SetOutOfDate(true);
    navis::run_refresh_callbacks();
    EXPECT_EQ(standin::count("PMOP_fc_display_cut_regions"), drawn + 1);
    EXPECT_TRUE(dialog()->IsPreviewSkipped());

    // Deactivating removes the callback and also clears the skip mark that the full redraw left.
    dialog()->deactivate();
    EXPECT_FALSE(dialog()->IsRedrawRegistered());
    EXPECT_EQ(navis::refresh_callbacks(), 0);
    EXPECT_FALSE(dialog()->IsPreviewSkipped());
}

// Here the dialog is closed while still active, without deactivate(). The callback has to go all
// the same, or a later refresh would call into a deleted dialog.
TEST_F(FloorMillingTest, ClosingTheDialogUnregistersItsRedraw)
{
    open({4287});
    dialog()->reactivate();
    ASSERT_EQ(navis::refresh_callbacks(), 1);
    m_session.reset();
    EXPECT_EQ(navis::refresh_callbacks(), 0);
}

// An undo that brings the dialog back as it was leaves no redraw behind, and
// the next activation registers one again.
TEST_F(FloorMillingTest, AnUndoThatBringsTheDialogBackUnregistersItsRedraw)
{
    open({4287});
    dialog()->reactivate();
    ASSERT_EQ(navis::refresh_callbacks(), 1);
    // Brings the dialog back the way an undo does. The count below shows that the base class still
    // gets its own turn, once.
    undo::reallocate(dialog());
    EXPECT_FALSE(dialog()->IsRedrawRegistered());
    EXPECT_EQ(navis::refresh_callbacks(), 0);
    EXPECT_EQ(standin::count("OM::Object::on_undo_allocate"), 1u);
    dialog()->reactivate();
    EXPECT_EQ(navis::refresh_callbacks(), 1);
}

TEST_F(FloorMillingTest, TheStaticPreviewShowsPlanesOnlyWithThePreviewOn)
{
    // "Display" draws the body in both cases; only the plane depends on the preview being on.
    const struct {
        bool previewOn;
        std::size_t planes;
    } cases[] = {{true, 1}, {false, 0}};
    computeOneRegionWithBlank();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.previewOn);
        machenv::set_floor_wall_initial_preview(c.previewOn);
        open({4287, 58});
        ASSERT_TRUE(press("Display"));
        EXPECT_EQ(frameset::temporary_planes().size(), c.planes);
        EXPECT_EQ(topica::preview_bodies(), 1);
        // The static drawing leaves plane mode 0 and an out-of-date preview behind, so the next
        // redraw is a full one.
        EXPECT_EQ(dialog()->GetPreview()->GetPlaneMode(), 0);
        EXPECT_TRUE(dialog()->GetPreview()->IsOutOfDate());
        m_session.reset();
    }
}

// With every option that lengthens it on, the list holds more than 100
// records; the sub-dialog gets all of them.
TEST_F(FloorMillingTest, TheCuttingListAtItsLongestReachesTheSubDialogWhole)
{
    const struct {
        const char* className;
        std::size_t records;
    } cases[] = {{"Velkor::CamUI::FloorMilling", 106}, {"Velkor::CamUI::FloorWallMilling", 104}};
    // Set once for both cases and removed after the loop, because the environment belongs to the
    // whole process and would lengthen lists in other tests.
    kernos::set_env("VQII_CAM_ZIGZAG_OPTIMIZE_STEPOVER", "1");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.className);
        if (std::string(c.className) == "Velkor::CamUI::FloorWallMilling")
            use<FloorWallMillingBuilder>("Velkor::CamBuilder::FloorWallMillingBuilder", "FLOOR_WALL");
        // Together with the environment variable, this answer and the cut method and pattern below
        // bring in the extra records.
        machina::set_planar_answer("CAM_env_shank_neck_clearance", true);
        builder->GetCutPatternBuilder()->SetCutMethod(0);
        builder->GetCutPatternBuilder()->SetCutPattern(RunOnPattern);
        open({16}, c.className);
        std::vector<int> codes;
        // Has to be in place before CuttingDialog() is called, because it acts on the next dialog
        // to open. The codes are copied out while the sub-dialog's session still exists.
        frameset::drive_next_dialog([&codes](frameset::Session& session) {
            CAM_items_list_s* list = static_cast<Cstd*>(session.dialog())->GetItemList();
            codes.assign(list->items ? list->count : 0, 0);
            for (int i = 0; i < list->count; ++i)
                codes[static_cast<std::size_t>(i)] = list->items[i].code;
        });
        dialog()->CuttingDialog();
        // Stops on a wrong length, which also keeps the step back by five from the end within the
        // list.
        ASSERT_EQ(codes.size(), c.records);
        // The last five codes show that the end of the list arrived and was not cut off near 100.
        // Code 1010 stands in it six times, so codes in this list are not unique.
        EXPECT_EQ(std::vector<int>(codes.end() - 5, codes.end()), (std::vector<int>{1017, 4021, 1018, 1015, 1011}));
        EXPECT_EQ(std::count(codes.begin(), codes.end(), 1010), 6);
        m_session.reset();
    }
    kernos::unset_env("VQII_CAM_ZIGZAG_OPTIMIZE_STEPOVER");
}

TEST_F(FloorMillingTest, ACancelledCuttingDialogMakesThePreviewOutOfDate)
{
    open({16});
    // The mark is cleared first so that setting it again can be seen. Cancelling returns -3 and
    // still makes the preview out of date.
    dialog()->GetPreview()->SetOutOfDate(false);
    frameset::drive_next_dialog([](frameset::Session& session) { session.cancel(); });
    EXPECT_EQ(dialog()->CuttingDialog(), -3);
    EXPECT_TRUE(dialog()->GetPreview()->IsOutOfDate());
}

// OK in the sub-dialog validates the builder, which raises: the error passes
// on, and what the sub-dialog's run made (its data object, its item list's
// pool) goes with it; the fixture checks at its end.
TEST_F(FloorMillingTest, AHostErrorInTheCuttingDialogLeavesNothingBehind)
{
    open({16});
    // Set after opening, so the error meets the validation on OK. It is taken back below, before
    // the fixture closes the dialog.
    builder->ScriptValidationError(5, "Display");
    EXPECT_THROW(press("Cutting Parameters"), Error::Exception);
    builder->ScriptValidationError(0, "");
    // The sub-dialog did run, so the exception came out of that run and did not stop the button
    // before it.
    EXPECT_EQ(standin::count("UI_CAM_run_component_dialog"), 1u);
}

// The query of the blank's use raises while the dialog opens: "Extend Floor
// To" is the dialog's already and goes with it, as every widget it made.
TEST_F(FloorMillingTest, ARaiseWhileItOpensLeavesNoWidgetBehind)
{
    // Once opened and closed, the builder holds every part it makes.
    open({4235, 4287});
    m_session.reset();
    // The baseline is taken after a complete opening and closing, so parts that the builder makes
    // on first use are not mistaken for widgets left behind.
    const std::size_t objects = OM::registry::live_objects();
    scribe::refuse("CAM.CutParameters", 5, 4104, 1, scribe::Refusal::Raise);
    EXPECT_THROW(open({4235, 4287}), Error::Exception);
    // Drops any session that is still held after the failed opening, so that only real leftovers
    // count.
    m_session.reset();
    EXPECT_EQ(OM::registry::live_objects(), objects);
}

TEST_F(FloorMillingTest, ANegativeFloorOrWallBlankThicknessIsReportedAndKept)
{
    const struct {
        const char* className;
        const char* field;
        int code;
    } cases[] = {{"Velkor::CamUI::FloorMilling", "Floor Blank Thickness", 22},
                 {"Velkor::CamUI::FloorWallMilling", "Wall Blank Thickness", 57}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        // The floor-and-wall row stands second, so the builder can be replaced for good.
        if (c.code == 57)
            use<FloorWallMillingBuilder>("Velkor::CamBuilder::FloorWallMillingBuilder", "FLOOR_WALL");
        builder->GetMillCutParameters()->SetProperty("ipw_type", 5);
        open({c.code}, c.className);
        dialog()->UpdateItemSensitivity(c.code, false);
        // Nothing resets the counts between the two cases, so the difference is compared and not
        // the total.
        const std::size_t before = standin::count("UIFW::ShowError");
        user_sets(reachable(c.field), "-1");
        EXPECT_EQ(standin::count("UIFW::ShowError") - before, 1u);
        // The error only informs: the field keeps -1 and does not go back to its former value.
        EXPECT_EQ(static_cast<Velkor::UICOMP_double*>(reachable(c.field))->ask_value(), -1.0);
        m_session.reset();
    }
}

TEST_F(FloorMillingTest, TheFocusedWidgetPicksThePicture)
{
    // The rows run in order on one open dialog, each starting from the values the row before it
    // left. The same widget gives different pictures, so the picture depends on its current value:
    // "Extend Walls" at 1 gives "cd_extend_walls_1", at 0 "cd_extend_walls_0".
    const struct {
        const char* label;
        const char* value;
        const char* picture;
    } cases[] = {
        {"Extend Walls", "1", "cd_extend_walls_1"},
        {"Extend Walls", "0", "cd_extend_walls_0"},
        {"Extend Floor To", "Part Outline", "cd_extend_to_part_1"},
        {"Extend Floor To", "Blank Outline", "cd_extend_to_blank"},
        {"Extend Floor To", "None", "cd_extend_to_part_0"},
    };
    builder->GetMillCutParameters()->SetProperty("ipw_geometry_usage", 1);
    open({4235, 4287});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picture);
        user_sets(reachable(c.label), c.value);
        EXPECT_STREQ(dialog()->AskImageForActiveChild(reachable(c.label)), c.picture);
    }
}

// With the reference tool as the blank there is no blank body to show.
TEST_F(FloorMillingTest, TheBlankBodiesShowUnlessTheReferenceToolIsTheBlank)
{
    const struct {
        int blankType;
        bool shown;
    } cases[] = {{0, true}, {5, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.blankType);
        // Made again in each case, because the reset at the end of the loop drops the region, the
        // blank and the switch.
        const OM::tag_t blank = computeOneRegionWithBlank();
        machenv::set_floor_wall_initial_preview(true);
        builder->GetMillCutParameters()->SetProperty("ipw_type", c.blankType);
        open({4287});
        user_sets(reachable("Extend Walls"), "1");
        // Type 0 leaves the blank visible and type 5 leaves it hidden. The preview body is drawn
        // for both, so only the blank makes the difference.
        EXPECT_EQ(topica::body_look(blank).blanked, !c.shown);
        EXPECT_EQ(topica::preview_bodies(), 1);
        m_session.reset();
        standin::reset();
    }
}

} // namespace Velkor::CamUI
