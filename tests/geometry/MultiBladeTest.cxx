/*
 * Drives the multi-blade group dialog, its member panels and the splitters panel, and compares
 * their widgets with what the builders hold. The group dialog runs in m_session and a panel opened
 * directly runs in m_panel, while the builders share the inherited parameter object. A test fills
 * its builder first and then opens the dialog. User changes pass from the selection or list
 * through the journal to the builder, and OK commits it. Refusals are staged by journal handlers
 * that return 5.
 */
#include "GroupFixture.hxx"

#include <algorithm>
#include <memory>

#include "artisan/Inheritable.hxx"
#include "artisan/MultiBladeBuilders.hxx"
#include "blocks/List.hxx"
#include "blocks/SelectObject.hxx"
#include "blocks/Selectors.hxx"
#include "frameset/Session.hxx"
#include "framework/CamUI_InheritableInt.hxx"
#include "geometry/CamUI_GeometryCi.hxx"
#include "geometry/CamUI_GeometryItems.hxx"
#include "geometry/CamUI_MultiBladeBaseGeometry.hxx"
#include "geometry/CamUI_MultiBladeGeom.hxx"
#include "geometry/CamUI_MultiBladeSplittersGeometry.hxx"
#include "geometry/CamUI_Splitter.hxx"
#include "geometry/CamUI_SplitterList.hxx"
#include "scribe/Journal.hxx"
#include "vellum/Entities.hxx"

namespace Velkor::CamUI {

namespace {

using journal_log::journal;

// The faces differ in name alone, since position and direction are the same for all, so tests tell
// them apart by tag.
OM::tag_t MultiBladeFace(const char* name)
{
    constexpr double up[3] = {0, 0, 1};
    return vellum::make_face(name, 0.0, up);
}

// Gives an empty string when the call was never made, because back() on an empty vector is
// undefined. A comparison with real arguments then fails in the ordinary way.
std::string LastArgs(std::string_view call)
{
    const std::vector<standin::LogEntry> made = standin::calls(call);
    return made.empty() ? std::string() : made.back().args;
}

// Searches the whole log, so the call may be followed by others of the same name. The argument
// text must match completely.
bool CalledWith(std::string_view call, const std::string& arguments)
{
    for (const standin::LogEntry& entry : standin::calls(call))
        if (entry.args == arguments)
            return true;
    return false;
}

// Member builders are created through the host and held here as raw pointers, so a builder that is
// not put in m_members is not deleted by this fixture.
class MultiBladeGeomTest : public GroupDialogTest {
protected:
    void SetUp() override
    {
        GroupDialogTest::SetUp();
        m_group = useGroup<CamBuilder::MultiBladeGeomBuilder>("Velkor::CamBuilder::MultiBladeGeomBuilder",
                                                              "Velkor::PARAM", "MULTI_BLADE_GEOM");
    }

    // A member builder of `kind` (0 hub ... 3 blade blend) on the group's parameter object.
    CamBuilder::MultiBladeBaseGeometry* member(int kind)
    {
        // The parameter object is set before the builder goes into the slot chosen by kind.
        // Calling this again with the same kind gives the slot to the new builder, while the
        // earlier one stays in m_members until teardown.
        auto* builder = host_create<CamBuilder::MultiBladeBaseGeometry>("Velkor::CamBuilder::MultiBladeBaseGeometry");
        builder->SetParamObject(m_param);
        m_group->HeldGeometryCiBuilder()->SetMultiBladeBuilder(kind, builder);
        m_members.push_back(builder);
        return builder;
    }

    void TearDown() override
    {
        // The panel is closed while its builder still exists. The is_live test then skips builders
        // that are already gone, which would otherwise be deleted twice.
        m_panel.reset();
        for (OM::Object* builder : m_members)
            if (OM::registry::is_live(builder))
                OM_delete_object(builder);
        GroupDialogTest::TearDown();
    }

    MultiBladeGeom* openGroupDialog(ItemList& items) { return openGroup<MultiBladeGeom>(items, "Velkor::CamUI::MultiBladeGeom"); }

    // The member panel of `className` opened by the host on `builder`.
    MultiBladeBaseGeometry* openPanel(const char* className, CamBuilder::MultiBladeBaseGeometry* builder)
    {
        // The new session is built before the assignment destroys the old one. Tests that open
        // several panels in turn therefore cancel the earlier panel first, so that two are not
        // open together.
        m_panel = std::make_unique<frameset::Session>(className, builder);
        return static_cast<MultiBladeBaseGeometry*>(m_panel->dialog());
    }

    // One gesture of the user in the panel's selection.
    void gesture(frameset::Session& session, MultiBladeBaseGeometry* panel, std::vector<OM::tag_t> added,
                 std::vector<OM::tag_t> removed)
    {
        // A failed ASSERT returns from this helper only, and the calling test goes on. The idle()
        // call gives the session its turn after the change, before the caller looks at the
        // builder.
        std::string why;
        ASSERT_TRUE(panel->GetSelection()->user_change(added, removed, why)) << why;
        session.idle();
    }

    CamBuilder::MultiBladeGeomBuilder* m_group = nullptr;
    std::vector<OM::Object*> m_members;
    std::unique_ptr<frameset::Session> m_panel;
};

} // namespace

TEST_F(MultiBladeGeomTest, AxisFollowsTheBuildersChoiceAndBladeCountIsInheritable)
{
    // The blades item yields one component. The axis item yields two, the option menu and the
    // group that holds the axis widgets; without that item neither exists.
    ItemList items{{4244, "Blades"}, {4245, "Axis"}};
    MultiBladeGeom* dialog = openGroupDialog(items);
    ASSERT_TRUE(dialog->GetAxisOfRotation());
    EXPECT_EQ(dialog->GetComponentCount(4244), 1);
    EXPECT_EQ(dialog->GetComponentCount(4245), 2);
    EXPECT_EQ(dialog->GetAxisOfRotation()->ask_choices(), (std::vector<std::string>{"+ZM", "Specify"}));
    EXPECT_FALSE(dialog->GetAxisGroup()->is_visible());
    EXPECT_EQ(dialog->GetNumberOfBlades()->GetCompBuilder(), m_group->GetNumberOfBlades());
    EXPECT_TRUE(dialog->IsInitialized());
    EXPECT_EQ(LastArgs("HELP_push_context"), "\"UI_CAM_MULTI_BLADE_GEOMETRY\"");

    // Setting the value changes the widget alone; deliver() is what lets the dialog react. Index 1
    // is "Specify", so the builder must hold 1 and the axis group appear, and index 0, "+ZM",
    // hides it again.
    dialog->GetAxisOfRotation()->set_value(1);
    m_session->deliver(dialog->GetAxisOfRotation());
    EXPECT_EQ(m_group->GetAxisOfRotation(), 1);
    EXPECT_TRUE(dialog->GetAxisGroup()->is_visible());
    EXPECT_TRUE(shows("\"Part Axis Point\"")) << tree();

    dialog->GetAxisOfRotation()->set_value(0);
    m_session->deliver(dialog->GetAxisOfRotation());
    EXPECT_EQ(m_group->GetAxisOfRotation(), 0);
    EXPECT_FALSE(dialog->GetAxisGroup()->is_visible());
}

TEST_F(MultiBladeGeomTest, WithoutTheAxisItemNoAxisWidgetsAndOtherItemsGoToTheBase)
{
    ItemList items{{4244, "Blades"}, {4114, "Material"}};
    MultiBladeGeom* dialog = openGroupDialog(items);
    EXPECT_FALSE(dialog->GetAxisOfRotation());
    EXPECT_FALSE(dialog->GetAxisGroup());
    // Called directly with no axis widgets made, this must return without touching the null menu
    // or group.
    dialog->SetAxisVisibility();
    EXPECT_EQ(dialog->GetComponentCount(4114), 1);
    EXPECT_TRUE(shows("Material: ")) << tree();
}

TEST_F(MultiBladeGeomTest, OpenedWithoutBuilderAsksTheGroupCollection)
{
    // The builder has to be taken away before the dialog opens, because the dialog looks for one
    // while opening. The single journal entry shows that the collection was asked once.
    withoutBuilder();
    ItemList items{{4245, "Axis"}};
    MultiBladeGeom* dialog = openGroupDialog(items);
    EXPECT_EQ(journal("CAM.NCGroupCollection 67").size(), 1u);
    EXPECT_TRUE(OM::registry::is_a(dialog->GetBuilder(), "Velkor::CamBuilder::MultiBladeGeomBuilder"));
    EXPECT_TRUE(dialog->GetAxisOfRotation());
}

// The block's multi-blade row opens its panel for real: the faces the user
// picks there reach the member builder, which OK commits.
TEST_F(MultiBladeGeomTest, BlockRowOpensThePanelWhoseFacesReachTheMemberBuilder)
{
    // The blade builder must be in its slot before the group dialog opens, as the row's button
    // opens the panel on it.
    CamBuilder::MultiBladeBaseGeometry* blades = member(2);
    const OM::tag_t first = MultiBladeFace("BLADE_1");
    const OM::tag_t second = MultiBladeFace("BLADE_2");
    ItemList items{{4088, ""}, {4239, ""}, {4241, ""}, {4089, ""}};
    MultiBladeGeom* dialog = openGroupDialog(items);
    GeometryItems* bladeRow = dialog->GetParamGeometry()->GetGeomItem(1);
    ASSERT_TRUE(bladeRow);
    std::string panelClass;
    // The callback is registered before the button is delivered, because that delivery opens the
    // panel. It works on the nested session it is handed, not on m_panel, and writes to locals by
    // reference, so it has to run before the test ends.
    frameset::drive_next_dialog([&](frameset::Session& panel) {
        panelClass = OM_ask_class_name(panel.dialog()->GetClassId());
        auto* faces = static_cast<MultiBladeBaseGeometry*>(panel.dialog());
        gesture(panel, faces, {first, second}, {});
    });
    m_session->deliver(bladeRow->GetGeomSelectButton());
    EXPECT_EQ(panelClass, "Velkor::CamUI::MultiBladeBladeGeometry");
    // The faces arrive in the order they were picked, and two faces in one gesture still end in
    // one commit.
    EXPECT_EQ(blades->GetObjects(), (std::vector<OM::tag_t>{first, second}));
    EXPECT_EQ(blades->commits(), 1);
}

// The texts one panel class must show, with preselect telling whether its preselect button is
// visible.
struct MemberKind {
    const char* className;
    const char* title;
    const char* cue;
    const char* group;
    const char* icon;
    const char* tooltip;
    const char* help;
    bool preselect;
};

TEST_F(MultiBladeGeomTest, EachPanelShowsItsKindsTextsAndOnlyTheBlendPreselects)
{
    const MemberKind kinds[] = {
        {"Velkor::CamUI::MultiBladeHubGeometry", "Hub Geometry", "Select Hub geometry", "Define Hub", "geom_type_hub",
         "Select or Edit the Hub Geometry", "UI_CAM_MULTI_BLADE_HUB_GEOMETRY", false},
        {"Velkor::CamUI::MultiBladeShroudGeometry", "Shroud Geometry", "Select Shroud geometry", "Define Shroud",
         "geom_type_shroud", "Select or Edit the Shroud Geometry", "UI_CAM_MULTI_BLADE_SHROUD_GEOMETRY", false},
        {"Velkor::CamUI::MultiBladeBladeGeometry", "Blade Geometry", "Select Blade geometry", "Define Blade",
         "geom_type_blade", "Select or Edit the Blade Geometry", "UI_CAM_MULTI_BLADE_BLADE_GEOMETRY", false},
        {"Velkor::CamUI::MultiBladeBladeBlendGeometry", "Blade Blend Geometry", "Select Blade Blend geometry",
         "Define Blade Blend", "geom_type_blade_blend", "Select or Edit the Blade Blend Geometry",
         "UI_CAM_MULTI_BLADE_BLADE_BLEND_GEOMETRY", true},
    };
    for (const MemberKind& kind : kinds) {
        SCOPED_TRACE(kind.className);
        // All four panels open on a hub member, which shows that the texts and the button depend
        // on the panel's class and not on the kind of the builder.
        MultiBladeBaseGeometry* panel = openPanel(kind.className, member(0));
        ASSERT_TRUE(panel->GetSelection());
        // Making one side a std::string compares the characters; two plain character pointers
        // would be compared by address.
        EXPECT_EQ(panel->ask_title(), std::string(kind.title));
        EXPECT_EQ(panel->ask_cue(), std::string(kind.cue));
        EXPECT_EQ(panel->GetGroup()->ask_label(), std::string(kind.group));
        EXPECT_EQ(panel->GetSelection()->icon(), kind.icon);
        EXPECT_EQ(panel->GetSelection()->ask_tooltip(), std::string(kind.tooltip));
        EXPECT_EQ(LastArgs("HELP_push_context"), standin::args(kind.help));
        EXPECT_EQ(panel->GetPreselectButton()->is_visible(), kind.preselect);
        EXPECT_EQ(panel->GetSelection()->scope(), 3);
        EXPECT_TRUE(panel->GetSelection()->ask_many());
        EXPECT_EQ(panel->GetSelection()->face_type_bits(), 16);
        m_panel->cancel();
    }
}

TEST_F(MultiBladeGeomTest, PanelShowsTheBuildersFacesInOrderAndNothingWithoutParameterObject)
{
    CamBuilder::MultiBladeBaseGeometry* hub = member(0);
    // The faces are deliberately out of name order, 3, 1, 2, so a panel that sorted them would
    // fail.
    const std::vector<OM::tag_t> faces = {MultiBladeFace("HUB_3"), MultiBladeFace("HUB_1"), MultiBladeFace("HUB_2")};
    hub->SetObjects(faces);
    MultiBladeBaseGeometry* panel = openPanel("Velkor::CamUI::MultiBladeHubGeometry", hub);
    EXPECT_EQ(panel->GetSelection()->selected_tags(), faces);
    EXPECT_TRUE(CalledWith("UICOMP::create_tree", standin::args(panel, nullptr, true)));
    m_panel->cancel();

    CamBuilder::MultiBladeBaseGeometry* bare = member(1);
    // Undoes what member() set, and must come before the panel opens, since the panel decides then
    // whether to make its widgets.
    bare->SetParamObject(nullptr);
    panel = openPanel("Velkor::CamUI::MultiBladeShroudGeometry", bare);
    EXPECT_FALSE(panel->GetSelection());
    EXPECT_FALSE(panel->GetGroup());
    EXPECT_EQ(panel->ask_num_dialog_items(), 1);
}

// One gesture that picks and unpicks: appends, then removes, each with its own faces.
TEST_F(MultiBladeGeomTest, GestureThatAddsAndRemovesAppendsThenRemoves)
{
    CamBuilder::MultiBladeBaseGeometry* shroud = member(1);
    const OM::tag_t kept = MultiBladeFace("SHROUD_1");
    const OM::tag_t dropped = MultiBladeFace("SHROUD_2");
    const OM::tag_t added = MultiBladeFace("SHROUD_3");
    shroud->SetObjects({kept, dropped});
    MultiBladeBaseGeometry* panel = openPanel("Velkor::CamUI::MultiBladeShroudGeometry", shroud);
    // Starting from SHROUD_1 and SHROUD_2, the gesture appends SHROUD_3 and removes SHROUD_2,
    // leaving SHROUD_1 and SHROUD_3.
    gesture(*m_panel, panel, {added}, {dropped});
    const std::vector<std::string> calls = journal("CAM.MultiBladeBaseGeometry");
    ASSERT_EQ(calls.size(), 2u);
    // With position 0, rfind can match only at the start of the text, so a result of 0 means the
    // entry begins with this operation, builder tag and 1. The rest of the entry is left open.
    EXPECT_EQ(calls[0].rfind("CAM.MultiBladeBaseGeometry 2 (" + journal_log::tag(shroud) + ", 1,", 0), 0u) << calls[0];
    EXPECT_EQ(calls[1].rfind("CAM.MultiBladeBaseGeometry 3 (" + journal_log::tag(shroud) + ", 1,", 0), 0u) << calls[1];
    EXPECT_EQ(shroud->GetObjects(), (std::vector<OM::tag_t>{kept, added}));
    EXPECT_EQ(panel->update(), OM::UpdateNotHandled);
    EXPECT_TRUE(m_panel->ok());
    // The gestures had already changed the builder, but it is committed once, by OK.
    EXPECT_EQ(shroud->commits(), 1);
}

// A gesture the builder refuses, in part or whole, leaves the selection
// showing what the builder holds.
TEST_F(MultiBladeGeomTest, ARefusedGestureIsTakenBackFromTheSelection)
{
    // The numbers in held index the faces K, D and A. The builder starts with K and D, and the
    // gesture adds A and removes D. If the add is refused the removal still happens and K is left;
    // if the removal is refused all three are held; if both are taken, K and A remain.
    const struct {
        const char* name;
        int refused;           // the operation that answers 5: 2 add, 3 remove
        std::vector<int> held; // of kept, dropped, added
    } cases[] = {{"add refused", 2, {0}}, {"remove refused", 3, {0, 1, 2}}, {"both taken", 0, {0, 2}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Errors are counted per case, and the second case needs adding to work although the first
        // one refused it, so nothing may carry over between cases.
        standin::reset();
        CamBuilder::MultiBladeBaseGeometry* shroud = member(1);
        const OM::tag_t faces[] = {MultiBladeFace("SHROUD_K"), MultiBladeFace("SHROUD_D"), MultiBladeFace("SHROUD_A")};
        shroud->SetObjects({faces[0], faces[1]});
        // Operation 0 stands for no refusal, so the last case runs without a handler and must
        // report no error.
        if (c.refused != 0)
            scribe::set_handler("CAM.MultiBladeBaseGeometry", c.refused, [](std::vector<JAM::Argument>&) { return 5; });
        MultiBladeBaseGeometry* panel = openPanel("Velkor::CamUI::MultiBladeShroudGeometry", shroud);
        gesture(*m_panel, panel, {faces[2]}, {faces[1]});
        std::vector<OM::tag_t> held;
        for (int at : c.held)
            held.push_back(faces[at]);
        EXPECT_EQ(shroud->GetObjects(), held);
        std::vector<OM::tag_t> shown = panel->GetSelection()->selected_tags();
        // The builder's own order was checked above. Here both sides are sorted, because the
        // comparison is about which faces are shown and not about their order.
        std::sort(shown.begin(), shown.end());
        std::sort(held.begin(), held.end());
        EXPECT_EQ(shown, held);
        EXPECT_EQ(standin::count("UIFW::error"), c.refused != 0 ? 1u : 0u);
        m_panel->cancel();
    }
}

// proposedHeld counts proposed faces the builder already has, and proposedNew those it lacks. When
// proposes is false the query itself fails, whatever faces were set.
struct PreselectCase {
    const char* name;
    bool proposes;
    int proposedHeld;
    int proposedNew;
    const char* status;
};

TEST_F(MultiBladeGeomTest, BlendPreselectAppendsOnlyFacesNotHeld)
{
    // The first number in the status counts the faces proposed, not those selected: a failed query
    // reports 0 although the selection still shows the held face. The second number counts faces
    // really appended.
    const PreselectCase cases[] = {
        {"all held", true, 2, 0, "2 objects selected, 0 objects appended"},
        {"one new", true, 1, 1, "2 objects selected, 1 objects appended"},
        {"query fails", false, 1, 1, "0 objects selected, 0 objects appended"},
        {"nothing proposed", true, 0, 0, "0 objects selected, 0 objects appended"},
    };
    // Runs on across the cases, so no two faces share a name.
    int faceNumber = 0;
    for (const PreselectCase& c : cases) {
        SCOPED_TRACE(c.name);
        CamBuilder::MultiBladeBaseGeometry* blend = member(3);
        std::vector<OM::tag_t> held;
        std::vector<OM::tag_t> proposed;
        for (int i = 0; i < c.proposedHeld; ++i) {
            // A held face goes into both lists. In the "one new" case the builder holds BLEND_3
            // and the proposal is BLEND_3 and BLEND_4, hence 2 selected and 1 appended.
            held.push_back(MultiBladeFace(("BLEND_" + std::to_string(++faceNumber)).c_str()));
            proposed.push_back(held.back());
        }
        for (int i = 0; i < c.proposedNew; ++i)
            proposed.push_back(MultiBladeFace(("BLEND_" + std::to_string(++faceNumber)).c_str()));
        blend->SetObjects(held);
        blend->SetProposedBlendFaces(proposed, c.proposes);
        MultiBladeBaseGeometry* panel = openPanel("Velkor::CamUI::MultiBladeBladeBlendGeometry", blend);
        // The journal is not reset between the cases, so the entries made by this press are found
        // as a difference.
        const std::size_t journalled = journal("CAM.MultiBladeBaseGeometry 2").size();
        m_panel->deliver(panel->GetPreselectButton());
        EXPECT_EQ(LastArgs("mtStatusAreaImmediate"), standin::args(c.status));
        std::vector<OM::tag_t> shown = held;
        // The proposal lists every held face first and the new ones after, so held faces plus
        // appended ones equal the proposal, order included.
        if (c.proposes)
            shown = proposed;
        EXPECT_EQ(panel->GetSelection()->selected_tags(), shown);
        // What the selection shows, the builder holds, through the journal as a pick.
        EXPECT_EQ(blend->GetObjects(), shown);
        // A press that finds nothing new must not journal an empty append.
        EXPECT_EQ(journal("CAM.MultiBladeBaseGeometry 2").size() - journalled,
                  c.proposes && c.proposedNew > 0 ? 1u : 0u);
        m_panel->cancel();
    }
}

// A proposal the builder refuses appends nothing to the selection either.
TEST_F(MultiBladeGeomTest, ARefusedPreselectionAppendsNothing)
{
    CamBuilder::MultiBladeBaseGeometry* blend = member(3);
    const OM::tag_t held = MultiBladeFace("BLEND_HELD");
    blend->SetObjects({held});
    blend->SetProposedBlendFaces({held, MultiBladeFace("BLEND_NEW")}, true);
    // Refuses the append operation only, so the proposal itself still succeeds with two faces. The
    // status therefore says 2 selected but 0 appended, and one error is reported.
    scribe::set_handler("CAM.MultiBladeBaseGeometry", 2, [](std::vector<JAM::Argument>&) { return 5; });
    MultiBladeBaseGeometry* panel = openPanel("Velkor::CamUI::MultiBladeBladeBlendGeometry", blend);
    m_panel->deliver(panel->GetPreselectButton());
    EXPECT_EQ(LastArgs("mtStatusAreaImmediate"), standin::args("2 objects selected, 0 objects appended"));
    EXPECT_EQ(panel->GetSelection()->selected_tags(), (std::vector<OM::tag_t>{held}));
    EXPECT_EQ(blend->GetObjects(), (std::vector<OM::tag_t>{held}));
    EXPECT_EQ(standin::count("UIFW::error"), 1u);
}

TEST_F(MultiBladeGeomTest, HubPreselectDoesNothing)
{
    MultiBladeBaseGeometry* panel = openPanel("Velkor::CamUI::MultiBladeHubGeometry", member(0));
    const std::size_t before = standin::count("mtStatusAreaImmediate");
    // Called directly because the hub panel hides its preselect button. An unchanged count of
    // status messages shows that the call returned without reporting anything.
    panel->Preselect();
    EXPECT_EQ(standin::count("mtStatusAreaImmediate"), before);
}

TEST_F(MultiBladeGeomTest, AbstractKeywordOfTheBaseRaises)
{
    MultiBladeBaseGeometry* panel = openPanel("Velkor::CamUI::MultiBladeHubGeometry", member(0));
    try {
        // The qualified name bypasses virtual dispatch and runs the base's own body, although the
        // panel is a hub panel with its own title. The error is caught by hand so that both its
        // code and its text can be checked.
        panel->MultiBladeBaseGeometry::AskTitleKeyWords();
        FAIL() << "no error";
    } catch (const Error::Exception& error) {
        EXPECT_EQ(error.askCode(), 580203);
        EXPECT_NE(std::string(error.what()).find("MultiBladeBaseGeometry::AskTitleKeyWords"), std::string::npos);
    }
}

} // namespace Velkor::CamUI

namespace Velkor::CamUI {

namespace {

// Inherits the group fixture so that the splitters builder and its panel are released by the same
// teardown, through m_members and m_panel.
class SplittersTest : public MultiBladeGeomTest {
protected:
    CamBuilder::MultiBladeSplittersGeometry* splitters(int count)
    {
        auto* builder =
            host_create<CamBuilder::MultiBladeSplittersGeometry>("Velkor::CamBuilder::MultiBladeSplittersGeometry");
        builder->SetParamObject(m_param);
        // Each splitter gets one wall face, which makes it a numbered one and not a new one. With
        // a count of 0 the builder stays empty, and the opening panel supplies a new row itself.
        for (int i = 0; i < count; ++i)
            builder->AddSplitter({MultiBladeFace(("WALL_" + std::to_string(i + 1)).c_str())});
        m_members.push_back(builder);
        return builder;
    }

    MultiBladeSplittersGeometry* openSplitters(CamBuilder::MultiBladeSplittersGeometry* builder)
    {
        m_panel = std::make_unique<frameset::Session>("Velkor::CamUI::MultiBladeSplittersGeometry", builder);
        return static_cast<MultiBladeSplittersGeometry*>(m_panel->dialog());
    }

    static UICOMP_list* list(MultiBladeSplittersGeometry* panel) { return panel->GetSplitterList()->GetCamList(); }

    // The first column of every row the list shows.
    static std::vector<std::string> numbers(MultiBladeSplittersGeometry* panel)
    {
        std::vector<std::string> shown;
        for (int place = 0; place < list(panel)->ask_row_count(); ++place)
            if (list(panel)->ask_row(place))
                shown.push_back(list(panel)->row_texts(place).at(0));
        return shown;
    }

    static Splitter* row(MultiBladeSplittersGeometry* panel, int place)
    {
        // An empty place gives null, which the cast keeps, so callers can test the result.
        return static_cast<Splitter*>(list(panel)->ask_row(place));
    }

    void walls(Splitter* splitter, std::vector<OM::tag_t> added, std::vector<OM::tag_t> removed)
    {
        std::string why;
        // Works like gesture(), but on the wall faces of one row. The panel must be open, since
        // the idle turn is given to m_panel.
        ASSERT_TRUE(splitter->GetWallFaces()->user_change(added, removed, why)) << why;
        m_panel->idle();
    }
};

} // namespace

TEST_F(SplittersTest, RowsAndTheAddButtonFollowTheSplittersHeld)
{
    // Add needs fewer than five splitters and no new row. It is therefore insensitive with none
    // held, where the single row is a new one, and again with five.
    const struct {
        int splitters;
        std::vector<std::string> numbers;
        bool add;
    } cases[] = {
        {0, {"##27New"}, false},
        {3, {"1", "2", "3"}, true},
        {4, {"1", "2", "3", "4"}, true},
        {5, {"1", "2", "3", "4", "5"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.splitters);
        MultiBladeSplittersGeometry* panel = openSplitters(splitters(c.splitters));
        EXPECT_EQ(numbers(panel), c.numbers);
        EXPECT_EQ(list(panel)->ask_add_button_sensitivity(), c.add);
        if (c.splitters > 0) {
            EXPECT_EQ(list(panel)->row_texts(0).at(1), "Splitter");
        }
        m_panel->cancel();
    }
}

// With five splitters, deleting one leaves four: Add may make a fifth again.
TEST_F(SplittersTest, DeletingOneOfFiveSplittersMakesAddSensitive)
{
    CamBuilder::MultiBladeSplittersGeometry* builder = splitters(5);
    MultiBladeSplittersGeometry* panel = openSplitters(builder);
    ASSERT_FALSE(list(panel)->ask_add_button_sensitivity());
    // Place 1 is the second splitter. The rows after it move up and are numbered again, so the
    // numbers run from 1 to 4 without a gap.
    ASSERT_TRUE(list(panel)->user_delete(1));
    EXPECT_TRUE(list(panel)->ask_add_button_sensitivity());
    EXPECT_EQ(builder->Splitters().size(), 4u);
    EXPECT_EQ(numbers(panel), (std::vector<std::string>{"1", "2", "3", "4"}));
    EXPECT_EQ(panel->GetSplitterList()->GetUpdateType(), SplitterList::RowDeleted);
}

// The rows stand for the builder's list of splitters after each change or
// refusal, and Add stays insensitive while a new row exists.
TEST_F(SplittersTest, RowsAndTheBuildersListStayInStepAndANewRowBlocksAdd)
{
    enum Action { Add, AddRefused, DeleteNumberedBesideNew, DeleteNewBesideNumbered, DeleteOnlyNew };
    // held is the number of splitters before the panel opens, and reported the number of errors
    // the action must raise. With two held, adding gives 1, 2 and a new row; deleting place 0 then
    // turns the former 2 into 1, while deleting place 2 removes the new row and frees Add.
    const struct {
        const char* name;
        int held;
        Action action;
        std::vector<std::string> numbers;
        bool add;
        std::size_t reported;
    } cases[] = {
        {"add", 2, Add, {"1", "2", "##27New"}, false, 0},
        {"add refused by the list", 2, AddRefused, {"1", "2"}, true, 1},
        {"numbered row deleted beside a new one", 2, DeleteNumberedBesideNew, {"1", "##27New"}, false, 0},
        {"new row deleted beside numbered ones", 2, DeleteNewBesideNumbered, {"1", "2"}, true, 0},
        {"the only new row", 0, DeleteOnlyNew, {"##27New"}, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Errors are counted per case, and the refusal set for one case must not reach the adds of
        // the later ones.
        standin::reset();
        CamBuilder::MultiBladeSplittersGeometry* builder = splitters(c.held);
        // Set after splitters() has filled the builder, so the refusal is aimed at the row the
        // user adds and not at the preparation.
        if (c.action == AddRefused)
            scribe::set_handler("ObjectList", 1, [](std::vector<JAM::Argument>&) { return 5; });
        MultiBladeSplittersGeometry* panel = openSplitters(builder);
        UICOMP_list* rows = list(panel);
        switch (c.action) {
        case Add:
        case AddRefused:
            // The result is not checked here because the two cases differ in it; the rows, the
            // button and the error count below tell them apart.
            rows->user_add();
            break;
        case DeleteNumberedBesideNew:
            ASSERT_TRUE(rows->user_add());
            ASSERT_TRUE(rows->user_delete(0));
            // The first new row still exists after the numbered one was deleted, so another add
            // must be turned down.
            EXPECT_FALSE(rows->user_add()) << "a second new row";
            break;
        case DeleteNewBesideNumbered:
            ASSERT_TRUE(rows->user_add());
            ASSERT_TRUE(rows->user_delete(2));
            break;
        case DeleteOnlyNew:
            rows->user_delete(0);
            break;
        }
        EXPECT_EQ(numbers(panel), c.numbers);
        EXPECT_EQ(rows->ask_add_button_sensitivity(), c.add);
        // Collects the builders behind the rows, passing over places without a row, and compares
        // pointers in order. Equal counts or equal numbers alone would not show that a row stands
        // for the right splitter.
        std::vector<CamBuilder::Splitter*> shown;
        for (int place = 0; place < rows->place_count(); ++place)
            if (Splitter* splitter = row(panel, place))
                shown.push_back(splitter->GetSplitterBuilder());
        EXPECT_EQ(shown, builder->Splitters());
        EXPECT_EQ(standin::count("UIFW::error"), c.reported);
        m_panel->cancel();
    }
}

TEST_F(SplittersTest, TheOnlyNewSplitterIsNotDeleted)
{
    CamBuilder::MultiBladeSplittersGeometry* builder = splitters(0);
    MultiBladeSplittersGeometry* panel = openSplitters(builder);
    list(panel)->user_delete(0);
    EXPECT_TRUE(row(panel, 0));
    // The builder began empty, so the one splitter is the new one made for the opening panel, and
    // it must survive the delete.
    EXPECT_EQ(builder->Splitters().size(), 1u);
}

// A new row becomes a numbered splitter with its first wall face, and new
// again without any; Add follows, and the rows are renumbered without it.
TEST_F(SplittersTest, WallFacesMakeANewRowASplitterAndTheirRemovalMakesItNewAgain)
{
    CamBuilder::MultiBladeSplittersGeometry* builder = splitters(2);
    MultiBladeSplittersGeometry* panel = openSplitters(builder);
    ASSERT_TRUE(list(panel)->user_add());
    Splitter* added = row(panel, 2);
    ASSERT_TRUE(added);
    EXPECT_TRUE(added->IsNewComponentStatus());
    // The new status is kept by the row and by its builder, and the splitter is already in the
    // builder's list, as its third entry, before it has a face.
    EXPECT_TRUE(added->GetSplitterBuilder()->IsNewCreated());
    EXPECT_FALSE(list(panel)->ask_add_button_sensitivity());
    EXPECT_EQ(builder->Splitters().size(), 3u);

    const OM::tag_t wall = MultiBladeFace("WALL_NEW");
    walls(added, {wall}, {});
    EXPECT_EQ(added->GetSplitterBuilder()->GetWallFaces(), (std::vector<OM::tag_t>{wall}));
    EXPECT_FALSE(added->IsNewComponentStatus());
    // Three numbered splitters and no new row satisfy both conditions for Add, the limit being
    // five.
    EXPECT_TRUE(list(panel)->ask_add_button_sensitivity());
    EXPECT_EQ(numbers(panel), (std::vector<std::string>{"1", "2", "3"}));

    ASSERT_TRUE(list(panel)->user_select(0));
    Splitter* first = row(panel, 0);
    // The faces to remove are passed by value, so the list stays whole while the builder's own
    // faces are being taken away.
    walls(first, {}, first->GetSplitterBuilder()->GetWallFaces());
    EXPECT_TRUE(first->IsNewComponentStatus());
    EXPECT_FALSE(list(panel)->ask_add_button_sensitivity());
    EXPECT_EQ(list(panel)->row_texts(0), (std::vector<std::string>{"##26New", ""}));
    EXPECT_EQ(numbers(panel), (std::vector<std::string>{"##26New", "1", "2"}));
    // A row that is new again does not stop OK, and the builder is committed once for all the
    // changes.
    EXPECT_TRUE(m_panel->ok());
    EXPECT_EQ(builder->commits(), 1);
}

TEST_F(SplittersTest, PreselectProposesBlendsOfTheSelectedSplitterOnly)
{
    CamBuilder::MultiBladeSplittersGeometry* builder = splitters(1);
    const OM::tag_t held = MultiBladeFace("BLEND_H");
    const OM::tag_t proposed = MultiBladeFace("BLEND_P");
    builder->Splitters().at(0)->SetBlendFaces({held});
    // One of the two proposed faces is already held, so a preselection can append just BLEND_P.
    builder->Splitters().at(0)->SetProposedBlendFaces({held, proposed});
    MultiBladeSplittersGeometry* panel = openSplitters(builder);
    const std::size_t before = standin::count("mtStatusAreaImmediate");
    // No row is selected yet, so the press has no splitter to ask about and must not even write a
    // status.
    m_panel->deliver(panel->GetPreselectButton());
    EXPECT_EQ(standin::count("mtStatusAreaImmediate"), before);

    ASSERT_TRUE(list(panel)->user_select(0));
    m_panel->deliver(panel->GetPreselectButton());
    EXPECT_EQ(LastArgs("mtStatusAreaImmediate"), standin::args("2 objects selected, 1 objects appended"));
    EXPECT_EQ(row(panel, 0)->GetBlendFaces()->selected_tags(), (std::vector<OM::tag_t>{held, proposed}));
    EXPECT_EQ(builder->Splitters().at(0)->GetBlendFaces(), (std::vector<OM::tag_t>{held, proposed}));
    // The single entry belongs to the second press; the first, without a selected row, journalled
    // no append.
    EXPECT_EQ(journal("CAM.Splitter 5").size(), 1u);
}

} // namespace Velkor::CamUI
