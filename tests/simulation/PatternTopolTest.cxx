// The developers' pattern viewer opened as the host opens it on a pattern's
// debugging object: what it offers for what the pattern holds, the two
// topology navigators, and what its toggles and buttons ask of the pattern.
#include "HostFixture.hxx"
#include "Probes.hxx"

#include <memory>
#include <string>
#include <vector>

#include "artisan/PatternDebug.hxx"
#include "artisan/TPTopol.hxx"
#include "forma/DialogItem.hxx"
#include "frameset/RegionListPreviewPlanes.hxx"
#include "frameset/Session.hxx"
#include "frameset/TreeList.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/Registry.hxx"
#include "simulation/CamUI_PatternTopol.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamUI::Debug {

class PatternTopolTest : public HostTest {
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        m_debugging = host_create<Velkor::Cam::PatternDebug>("Velkor::Cam::PatternDebug");
    }

    // The session is closed before the debugging object is deleted, so the viewer does not outlive
    // the object it was opened on. A test may have closed its session already, since resetting an
    // empty pointer does nothing.
    void TearDown() override
    {
        m_session.reset();
        OM_delete_object(m_debugging);
        HostTest::TearDown();
    }

    // LOOP (a container: CUT_1, CUT_2), then EXIT.
    static Velkor::Cam::PatternTopology* topology(const std::string& name)
    {
        // The fixture does not delete this topology: the tests pass the pointer straight to the
        // debugging object and keep no copy.
        auto* made = new Velkor::Cam::PatternTopology(name);
        // add_node answers a number that the two cuts then name as their parent. For the name RAW
        // this gives RAW_LOOP holding CUT_1 and CUT_2, followed by RAW_EXIT, which is given no
        // parent.
        const int loop = made->add_node(name + "_LOOP", true);
        made->add_node("CUT_1", false, loop);
        made->add_node("CUT_2", false, loop);
        made->add_node(name + "_EXIT", false);
        return made;
    }

    PatternTopol* open()
    {
        // The new session is built before the assignment destroys the old one, so a test that
        // opens the viewer repeatedly has to reset m_session in between, or two viewers would be
        // open at once.
        m_session = std::make_unique<frameset::Session>("Velkor::CamUI::Debug::PatternTopol", m_debugging);
        return static_cast<PatternTopol*>(m_session->dialog());
    }

    // The components the viewer places, in order.
    static std::vector<Velkor::UICOMP*> placed(PatternTopol* viewer)
    {
        // ask_dialog_items fills the array through a bare pointer, so the vector must already have
        // its full length; reserving capacity would not do.
        std::vector<MT_item_s> items(static_cast<std::size_t>(viewer->ask_num_dialog_items()));
        viewer->ask_dialog_items(items.data());
        std::vector<Velkor::UICOMP*> components;
        for (const MT_item_s& item : items)
            components.push_back(static_cast<Velkor::UICOMP*>(item.component));
        return components;
    }

    // A null component is listed as "?", so a mismatch shows up as a readable list instead of a
    // crash. A component with an empty label is named by its title.
    static std::vector<std::string> labels(const std::vector<Velkor::UICOMP*>& components)
    {
        std::vector<std::string> found;
        for (Velkor::UICOMP* component : components)
            found.push_back(!component ? "?" : *component->ask_label() ? component->ask_label() : component->ask_title());
        return found;
    }

    // The rows of a navigator's tree, indented two spaces a level.
    static std::vector<std::string> rows(TPTopol* navigator)
    {
        std::vector<std::string> found;
        auto* tree = attribute_member<Velkor::UICOMP_tree_control*>(navigator->GetNavigator(), "m_tree");
        const Velkor::EASYTL_app* app = tree->ask_app();
        // Walks the rows in the order the tree control hands them out, until it answers a zero
        // node.
        for (Velkor::EASYTL_node_t row = app->AskFirstNode(); row; row = app->AskNextNode(row)) {
            int depth = 0;
            // The depth is the number of parents above the row. The root has none and gets no
            // indent, RAW_LOOP has one and gets two spaces, CUT_1 has two and gets four.
            for (Velkor::EASYTL_node_t up = app->AskParent(row); up; up = app->AskParent(up))
                ++depth;
            found.push_back(std::string(static_cast<std::size_t>(2 * depth), ' ') + app->AskText(row));
        }
        return found;
    }

    Velkor::Cam::PatternDebug* m_debugging = nullptr;
    std::unique_ptr<frameset::Session> m_session;
};

TEST_F(PatternTopolTest, TheViewerOffersWhatThePatternHolds)
{
    // These five toggles are expected in every case, ahead of whatever the pattern's contents add.
    const std::vector<std::string> stops = {"Stop at Compose Pattern", "Stop at PreOutput Contour Pass",
                                            "Stop at Output Contour Pass", "Stop at PostOutput Contour Pass",
                                            "Refresh Display"};
    struct Case {
        const char* name;
        bool raw;
        bool trim;
        bool passes;
        std::vector<std::string> after;
    };
    // Raw topology adds three components, trim topology five and traverse passes one. The last
    // case proves that they add up in that order: 5 + 3 + 5 + 1 makes fourteen, with one navigator
    // for each topology.
    const Case cases[] = {
        {"nothing", false, false, false, {}},
        {"raw topology", true, false, false,
         {"Pattern Topology Action Group", "TPTopol Viewer", "Display Raw Pattern Topology"}},
        {"trim topology", false, true, false,
         {"TPTopol Viewer", "Show Parent-Pass Relationship", "Show Children-Pass Relationship",
          "Show Sibling-Pass Relationship", "Display Trim Pattern Topology"}},
        {"traverse passes", false, false, true, {"Traverse Passes Action Group"}},
        {"everything", true, true, true,
         {"Pattern Topology Action Group", "TPTopol Viewer", "Display Raw Pattern Topology", "TPTopol Viewer",
          "Show Parent-Pass Relationship", "Show Children-Pass Relationship", "Show Sibling-Pass Relationship",
          "Display Trim Pattern Topology", "Traverse Passes Action Group"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A null pointer clears what the previous case left, as all cases share one debugging
        // object.
        m_debugging->set_raw_topology(c.raw ? topology("RAW") : nullptr);
        m_debugging->set_trim_topology(c.trim ? topology("TRIM") : nullptr);
        m_debugging->set_traverse_passes(c.passes);
        PatternTopol* viewer = open();
        std::vector<std::string> expected = stops;
        expected.insert(expected.end(), c.after.begin(), c.after.end());
        EXPECT_EQ(labels(placed(viewer)), expected);
        EXPECT_EQ(attribute_member<bool>(viewer, "m_patternTopolAvail"), c.raw);
        EXPECT_EQ(attribute_member<bool>(viewer, "m_trimPatternTopolAvail"), c.trim);
        EXPECT_EQ(attribute_member<bool>(viewer, "m_passGroupActionAvail"), c.passes);
        m_session.reset();
    }
}

// Opens the viewer with both topologies, so that a mix-up between the two navigators would show in
// the RAW and TRIM prefixes.
TEST_F(PatternTopolTest, BothNavigatorsShowTheirTopologyAndTheViewerDeletesTheirContainers)
{
    m_debugging->set_raw_topology(topology("RAW"));
    m_debugging->set_trim_topology(topology("TRIM"));
    PatternTopol* viewer = open();
    EXPECT_STREQ(viewer->ask_title(), "Pattern Topology Debug");
    // Under the navigator's root row; the exit after the loop stands on the loop's row.
    EXPECT_EQ(rows(viewer->GetRawNavigator()), (std::vector<std::string>{"", "  RAW_LOOP", "    CUT_1", "    CUT_2"}));
    EXPECT_EQ(rows(viewer->GetTrimNavigator()), (std::vector<std::string>{"", "  TRIM_LOOP", "    CUT_1", "    CUT_2"}));
    EXPECT_STREQ(viewer->GetRawNavigator()->AskBlockName(), "CamDebugTPTopol");
    // The container pointers are taken while the viewer is open, because the navigators cannot be
    // asked once the session is gone. Afterwards they serve just as keys for the registry lookup
    // and are not dereferenced.
    Velkor::CamBuilder::TPTopolRoot* containers[] = {viewer->GetRawNavigator()->GetContainer(),
                                                     viewer->GetTrimNavigator()->GetContainer()};
    // Both must be live first; otherwise the checks after closing would pass even for containers
    // that never existed.
    ASSERT_TRUE(Velkor::OM::registry::is_live(containers[0]));
    ASSERT_TRUE(Velkor::OM::registry::is_live(containers[1]));
    m_session.reset();
    EXPECT_FALSE(Velkor::OM::registry::is_live(containers[0]));
    EXPECT_FALSE(Velkor::OM::registry::is_live(containers[1]));
}

TEST_F(PatternTopolTest, TogglesStartFromThePatternAndTellItTheirState)
{
    // The three pass relationship toggles are placed with a trim topology, so one is needed to
    // exercise all eight toggles.
    m_debugging->set_trim_topology(topology("TRIM"));
    m_debugging->set_toggle(Velkor::Cam::PatternDebug::RefreshDisplay, true);
    m_debugging->set_toggle(Velkor::Cam::PatternDebug::ShowSiblingPassRel, true);
    PatternTopol* viewer = open();
    EXPECT_TRUE(attribute_member<Velkor::UICOMP_toggle*>(viewer, "m_refreshDisplay")->ask_value());
    EXPECT_TRUE(attribute_member<Velkor::UICOMP_toggle*>(viewer, "m_showSiblingPassRel")->ask_value());
    EXPECT_FALSE(attribute_member<Velkor::UICOMP_toggle*>(viewer, "m_stopAtOutputPass")->ask_value());
    struct Case {
        const char* attribute;
        Velkor::Cam::PatternDebug::Toggle toggle;
    };
    const Case cases[] = {
        {"m_stopAtComposePattern", Velkor::Cam::PatternDebug::StopAtComposePattern},
        {"m_stopAtPreOutputPass", Velkor::Cam::PatternDebug::StopAtPreOutputPass},
        {"m_stopAtOutputPass", Velkor::Cam::PatternDebug::StopAtOutputPass},
        {"m_stopAtPostOutputPass", Velkor::Cam::PatternDebug::StopAtPostOutputPass},
        {"m_refreshDisplay", Velkor::Cam::PatternDebug::RefreshDisplay},
        {"m_showParentPassRel", Velkor::Cam::PatternDebug::ShowParentPassRel},
        {"m_showChildrenPassRel", Velkor::Cam::PatternDebug::ShowChildrenPassRel},
        {"m_showSiblingPassRel", Velkor::Cam::PatternDebug::ShowSiblingPassRel},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attribute);
        auto* toggle = attribute_member<Velkor::UICOMP_toggle*>(viewer, c.attribute);
        // Flipping from the pattern's present state tests both directions: RefreshDisplay was
        // switched on above and goes off, StopAtOutputPass was shown off and goes on.
        const bool before = m_debugging->GetToggle(c.toggle);
        toggle->set_value(!before);
        // set_value changes the component; the delivery is what stands for the user's event and
        // lets the viewer pass the new state to the pattern.
        m_session->deliver(toggle);
        EXPECT_EQ(m_debugging->GetToggle(c.toggle), !before);
    }
}

TEST_F(PatternTopolTest, RegionAndPassButtonsDrawInTheDisplayedPartsColours)
{
    m_debugging->set_raw_topology(topology("RAW"));
    m_debugging->set_trim_topology(topology("TRIM"));
    m_debugging->set_traverse_passes(true);
    // Of the regions that can be missing, just Box2d and Trim are set. That decides which buttons
    // are visible and which draw calls below carry a name instead of null.
    m_debugging->set_region(Velkor::Cam::PatternDebug::Box2d, "");
    m_debugging->set_region(Velkor::Cam::PatternDebug::Trim, "");
    frameset::set_closest_colour(7);
    PatternTopol* viewer = open();
    std::vector<Velkor::UICOMP*> buttons;
    for (Velkor::UICOMP* member : attribute_member<Velkor::UICOMP_group*>(viewer, "m_groupAction")->ask_members())
        buttons.push_back(member);
    ASSERT_EQ(buttons.size(), 8u);
    // Hidden are the buttons at 3 to 6, the same four whose draw calls below get a null region.
    const bool visible[] = {true, true, true, false, false, false, false, true};
    for (std::size_t i = 0; i < buttons.size(); ++i)
        EXPECT_EQ(buttons[i]->ask_visibility(), visible[i]) << i;
    // The hidden buttons are delivered too, which pins down that a missing region is passed on as
    // null and does not stop the handler.
    for (Velkor::UICOMP* button : buttons)
        m_session->deliver(button);
    m_session->deliver(attribute_member<Velkor::UICOMP*>(viewer, "m_displayPatternTopol"));
    m_session->deliver(attribute_member<Velkor::UICOMP*>(viewer, "m_displayTrimPatternTopol"));
    for (Velkor::UICOMP* member : attribute_member<Velkor::UICOMP_group*>(viewer, "m_passGroupAction")->ask_members())
        m_session->deliver(member);
    // Fourteen entries in the order of delivery: eight region buttons, the two topology buttons,
    // then the four pass buttons.
    EXPECT_EQ(m_debugging->drawn(),
              (std::vector<std::string>{"DrawCutRegion 7", "DrawBlankContactRegion", "Draw2dBoxRegion Box2d",
                                        "Draw2dBoxRegion null", "DrawRegion null 7", "DrawRegion null 7",
                                        "DrawRegion null 7", "DrawRegion Trim 7", "DrawTopology RAW 7",
                                        "DrawTopology TRIM 7", "DrawMotionPath", "ListMotionPath",
                                        "DrawCurrentTopolPass 7", "DrawCurrentOutputPass 7"}));
    const std::vector<standin::LogEntry> asked = standin::calls("COLOR_ask_closest_color_in_displayed_part");
    std::vector<std::string> colours;
    for (const standin::LogEntry& entry : asked)
        colours.push_back(entry.args);
    // Nine requests for the nine draw calls that carry a colour, in the same order: 146 goes with
    // the cut region, 39 and 95 with the raw and trim topologies, and the last two with the
    // current passes.
    EXPECT_EQ(colours, (std::vector<std::string>{"146", "127", "78", "39", "148", "39", "95", "146", "127"}));
}

} // namespace Velkor::CamUI::Debug
