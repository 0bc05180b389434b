/*
 * Opens a test dialog on lists of item codes and compares what the host allocated and shows with
 * what each list should give. The number allocated comes from the dialog's counting and the tree
 * from its placing, so checking both together catches any disagreement between the two. Most tests
 * build a list, open it through the fixture and read the tree as text or as nodes; settings such
 * as preview mode have to be made before the dialog opens. Tests that open several dialogs in turn
 * close one session before starting the next, and clear the host's log where they count its
 * entries.
 */
#include "DialogFixture.hxx"

#include <functional>
#include <random>
#include <set>

#include "framework/CamUI_Cstd.hxx"
#include "framework/CamUI_TestDialog.hxx"
#include "frameset/Containers.hxx"
#include "kernos/Error.hxx"
#include "machina/Preferences.hxx"

using Velkor::CamUI::TestDialog;

namespace {

// The end of the tree text that follows a list's own items. These two top-level entries are
// included in the allocated counts, so a list that shows nothing still allocates 2.
constexpr const char* PreviewAndClosing = "Velkor::CamUI::PreviewBlock \"\" [hidden]\n"
                                          "  Velkor::UICOMP_group \"Preview\" [collapsed]\n"
                                          "    Velkor::UICOMP_button \"Display\"\n"
                                          "    Velkor::UICOMP_toggle \"Preview\"\n"
                                          "Velkor::CamUI::TestDialog \"\" [item type 28]\n";

// The dialog tree without the item types of items that components fill themselves.
std::string WithoutItemTypes(std::string text)
{
    // Item type 28 marks the closing item and is kept, since the expected trees name it. The
    // compared text is 15 characters long including the bracket, so a type that merely starts with
    // 28 does not match. After an erase the position stays put, because the text behind it has
    // moved up; after a kept marker it has to step over it, or the loop would find the same one
    // for ever.
    for (std::size_t at = text.find(" [item type "); at != std::string::npos; at = text.find(" [item type ", at)) {
        if (text.compare(at, 15, " [item type 28]") == 0) {
            at += 15;
            continue;
        }
        text.erase(at, text.find(']', at) - at + 1);
    }
    return text;
}

// One item list with its expected outcome. `allocated` counts top-level entries only, plus the
// preview block and the closing item: a group holding three widgets gives 1 + 2 = 3, while the
// same three widgets at the top level give 3 + 2 = 5. `tree` leaves out that common ending.
struct LayoutCase {
    const char* name;
    std::vector<std::pair<int, const char*>> items;
    int allocated;
    const char* tree;
};

} // namespace

class CstdLayoutTest : public DialogTest {
protected:
    // Opens the dialog on the case's list: the host allocates what the case
    // says and shows its tree, the preview block and the closing item.
    void expectLayout(const LayoutCase& c)
    {
        SCOPED_TRACE(c.name);
        ItemList list{};
        for (const auto& [code, title] : c.items)
            list.add(code, title);
        auto& session = open(list);
        EXPECT_EQ(session.tree().allocated(), c.allocated);
        EXPECT_EQ(WithoutItemTypes(tree()), std::string(c.tree) + PreviewAndClosing);
        // Closes the dialog while the list it was opened on is still in scope, and leaves the
        // fixture free for the next case.
        m_session.reset();
    }
};

// Counting and placement must agree: the host allocates what the count says.
TEST_F(CstdLayoutTest, CountsWhatItPlaces)
{
    // Codes 1017 and 1019 open a group, the latter collapsed, and 1018 closes it; 1010 and 1011
    // begin and end a page. Item 502 places two components, Count and Depth, which is why the
    // first case shows three widgets for two items. Two pages in a row share one tab control and
    // so add one entry (1 + 2 = 3), whereas a separator between them gives tabs, separator, tabs
    // (3 + 2 = 5).
    const LayoutCase cases[] = {
        {"group of two items", {{1017, "Depth"}, {501, ""}, {502, ""}, {1018, ""}}, 3,
         "Velkor::UICOMP_group \"Depth\"\n"
         "  Velkor::UICOMP_toggle \"Toggle\"\n"
         "  Velkor::UICOMP_integer \"Count\"\n"
         "  Velkor::UICOMP_double \"Depth\"\n"},
        {"top-level items", {{501, ""}, {502, ""}, {503, ""}}, 5,
         "Velkor::UICOMP_toggle \"Toggle\"\n"
         "Velkor::UICOMP_integer \"Count\"\n"
         "Velkor::UICOMP_double \"Depth\"\n"},
        {"nested groups", {{1017, "Outer"}, {1019, "Inner"}, {501, ""}, {1018, ""}, {1018, ""}}, 3,
         "Velkor::UICOMP_group \"Outer\"\n"
         "  Velkor::UICOMP_group \"Inner\" [collapsed]\n"
         "    Velkor::UICOMP_toggle \"Toggle\"\n"},
        {"consecutive pages make one tab control",
         {{1010, "One"}, {501, ""}, {1011, ""}, {1010, "Two"}, {502, ""}, {1011, ""}}, 3,
         "Velkor::UICOMP_tabs \"\" [active page 0]\n"
         "  Velkor::UICOMP_group \"One\"\n"
         "    Velkor::UICOMP_toggle \"Toggle\"\n"
         "  Velkor::UICOMP_group \"Two\"\n"
         "    Velkor::UICOMP_integer \"Count\"\n"
         "    Velkor::UICOMP_double \"Depth\"\n"},
        {"a page after another item starts a new tab control",
         {{1010, "One"}, {1011, ""}, {1000, ""}, {1010, "Two"}, {1011, ""}}, 5,
         "Velkor::UICOMP_tabs \"\" [active page 0]\n"
         "  Velkor::UICOMP_group \"One\"\n"
         "Velkor::CamUI::SeparatorCi \"\"\n"
         "Velkor::UICOMP_tabs \"\" [active page 0]\n"
         "  Velkor::UICOMP_group \"Two\"\n"},
        {"a tab run inside a group is placed at the top level",
         {{1017, "Group"}, {1010, "Page"}, {501, ""}, {1011, ""}, {1018, ""}}, 4,
         "Velkor::UICOMP_group \"Group\"\n"
         "Velkor::UICOMP_tabs \"\" [active page 0]\n"
         "  Velkor::UICOMP_group \"Page\"\n"
         "    Velkor::UICOMP_toggle \"Toggle\"\n"},
        {"labels, separators, picture labels and the all-other-parameters button",
         {{1000, ""}, {1001, "Cut Levels"}, {1016, "cut_levels_picture"}, {1014, ""}}, 6,
         "Velkor::CamUI::SeparatorCi \"\"\n"
         "Velkor::UICOMP_label \"Cut Levels\"\n"
         "Velkor::UICOMP_label \"\"\n"
         "Velkor::UICOMP_button \"All other Parameters\"\n"},
        {"unclaimed and silent codes take no item", {{9999, ""}, {4090, ""}, {1004, ""}, {1005, ""}}, 2, ""},
    };
    for (const auto& c : cases)
        expectLayout(c);
}

TEST_F(CstdLayoutTest, UnclaimedCodeIsNotedAndSilentCodesAreNot)
{
    // Of the four codes only 9999 and 1012 leave a note; 7 and 4239 are passed over silently. The
    // notes are expected in list order.
    ItemList list{{9999, ""}, {7, ""}, {4239, ""}, {1012, ""}};
    open(list);
    std::vector<std::string> notes;
    for (const auto& entry : standin::calls("ERROR_note"))
        notes.push_back(entry.result);
    EXPECT_EQ(notes, (std::vector<std::string>{"Cstd item 9999 is not handled in this operation",
                                               "Cstd item 1012 is not handled in this operation"}));
}

TEST_F(CstdLayoutTest, PictureGroupShowsPictureBesideItsItemsAndForbidsDocking)
{
    ItemList list{{1020, "Pictured"}, {501, ""}, {1015, ""}};
    auto& session = open(list);
    EXPECT_EQ(session.tree().allocated(), 3);
    // The picture's item type is read back from the tree itself, so the test does not depend on
    // its value. The other expected text is fixed.
    EXPECT_EQ(tree(), std::string("Velkor::UICOMP_group \"Outer Group\"\n"
                                  "  Velkor::CamUI::PictureCi \"\" [item type ") +
                          std::to_string(session.tree().tree()[0].children[0].item->type) +
                          "]\n"
                          "  Velkor::UICOMP_group \"Inner Group\"\n"
                          "    Velkor::UICOMP_toggle \"Toggle\"\n" +
                          PreviewAndClosing);
    EXPECT_FALSE(session.options().may_dock());
    auto* dialog = static_cast<Velkor::CamUI::Cstd*>(session.dialog());
    EXPECT_TRUE(dialog->IsPicturePresent());
    // Inner group hangs right of the picture, 6 apart.
    auto* inner = dialog->GetStoredComponent(0);
    // Stored component 0 is the inner group and 1 is the picture, although the picture comes first
    // in the tree.
    const auto& right = inner->ask_dialog_layout().Ask(Velkor::Side::Right);
    EXPECT_EQ(right.target, dialog->GetStoredComponent(1));
    EXPECT_EQ(right.offset, 6);
}

TEST_F(CstdLayoutTest, ScrolledAreaHeightFallsBackWhenPreferenceIsBelowOne)
{
    // 0 and -3 lie below one and give the fallback height of 20, while 7 is used as it stands. The
    // preference is set before the dialog opens, because the window takes its height as it is
    // built.
    for (int preference : {0, -3, 7}) {
        machina::set_visible_scrollable_items(preference);
        ItemList list{{1002, ""}, {501, ""}, {1003, ""}};
        auto& session = open(list);
        auto* dialog = static_cast<Velkor::CamUI::Cstd*>(session.dialog());
        auto* window = static_cast<Velkor::UI::Comp::ScrolledWindow*>(dialog->GetStoredComponent(0));
        EXPECT_EQ(window->ask_height(), preference < 1 ? 20 : preference);
        EXPECT_EQ(window->ask_members().size(), 1u);
        m_session.reset();
    }
}

TEST_F(CstdLayoutTest, PreviewModeMakesEveryPlacedComponentInsensitive)
{
    m_data->SetInPreviewMode(true);
    ItemList list{{501, ""}, {1017, "Group"}, {502, ""}, {1018, ""}, {1010, "Page"}, {1011, ""}};
    auto& session = open(list);
    std::string text = tree();
    // The leading spaces in two of the lines matter: they show that the mode also reaches a widget
    // inside a group and a page inside a tab control, not just top-level entries. The preview
    // block is covered too, although it is hidden.
    for (const char* line : {"Velkor::UICOMP_toggle \"Toggle\" [insensitive]", "Velkor::UICOMP_group \"Group\" [insensitive]",
                             "  Velkor::UICOMP_integer \"Count\" [insensitive]", "  Velkor::UICOMP_group \"Page\" [insensitive]",
                             "Velkor::CamUI::PreviewBlock \"\" [insensitive] [hidden]"})
        EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
    EXPECT_TRUE(session.options().preview_mode());
}

// Every page of every tab run, the second one's too, follows preview mode;
// outside it every page stays sensitive.
TEST_F(CstdLayoutTest, PreviewModeReachesEveryPageOfEveryTabRun)
{
    for (bool preview : {false, true}) {
        SCOPED_TRACE(preview);
        m_data->SetInPreviewMode(preview);
        // The separator splits the pages into two runs, A1 and A2 in the first tab control and B1
        // to B3 in the second. Some pages hold a widget and others are empty.
        ItemList list{{1010, "A1"}, {501, ""},  {1011, ""}, {1010, "A2"}, {1011, ""}, {1000, ""},  {1010, "B1"},
                      {502, ""},    {1011, ""}, {1010, "B2"}, {1011, ""}, {1010, "B3"}, {503, ""}, {1011, ""}};
        open(list);
        const std::string text = tree();
        for (const char* page : {"A1", "A2", "B1", "B2", "B3"}) {
            const std::string line = std::string("Velkor::UICOMP_group \"") + page + "\"";
            const std::size_t at = text.find(line);
            ASSERT_NE(at, std::string::npos) << page << "\n" << text;
            // Cuts out the page's own line, so that a marker on a widget inside the page cannot be
            // taken for the page's.
            const std::string shown = text.substr(at, text.find('\n', at) - at);
            EXPECT_EQ(shown.find("[insensitive]") != std::string::npos, preview) << shown;
        }
        m_session.reset();
    }
}

TEST_F(CstdLayoutTest, GroupKeepsAtMost175Members)
{
    MACH__checking_level = 1;
    ItemList list{{1017, "Many"}};
    // The group is offered 180 separators and keeps 175; each of the other five raises one
    // assertion failure.
    for (int i = 0; i < 180; ++i)
        list.add(1000);
    list.add(1018);
    auto& session = open(list);
    auto* dialog = static_cast<Velkor::CamUI::Cstd*>(session.dialog());
    auto* group = static_cast<Velkor::UICOMP_group*>(dialog->GetStoredComponent(0));
    EXPECT_EQ(group->ask_members().size(), 175u);
    EXPECT_EQ(standin::count("ERROR_assertion_failed"), 5u);
}

// One tab control takes 175 pages; a page beyond them is noted as the
// dialog notes other faults of its item list.
TEST_F(CstdLayoutTest, PagesBeyondTheTabControlsLimitAreNoted)
{
    std::vector<std::string> titles;
    for (int page = 1; page <= 177; ++page)
        titles.push_back("P" + std::to_string(page));
    ItemList list{};
    for (const std::string& title : titles) {
        list.add(1010, title.c_str());
        list.add(1011);
    }
    open(list);
    std::vector<std::string> noted;
    for (const auto& note : standin::calls("ERROR_note"))
        if (note.result.rfind("Cstd tab page", 0) == 0)
            noted.push_back(note.result);
    EXPECT_EQ(noted, (std::vector<std::string>{
                         "Cstd tab page \"P176\" is beyond the 175 of one tab control: no tab shows it",
                         "Cstd tab page \"P177\" is beyond the 175 of one tab control: no tab shows it"}));
}

TEST_F(CstdLayoutTest, GroupVisibilityByTitle)
{
    // One title is the beginning of the other, so a comparison by prefix would hide the wrong
    // group. Hiding "Toolpath" must leave "Tool" visible, and "Tool " with its trailing space
    // matches neither group, which makes the call return false.
    ItemList list{{1017, "Tool"}, {1018, ""}, {1019, "Toolpath"}, {1018, ""}};
    auto& session = open(list);
    auto* dialog = static_cast<Velkor::CamUI::Cstd*>(session.dialog());
    EXPECT_TRUE(dialog->SetGroupVisibility("Toolpath", false));
    EXPECT_FALSE(dialog->GetStoredComponent(1)->is_visible());
    EXPECT_TRUE(dialog->GetStoredComponent(0)->is_visible());
    EXPECT_FALSE(dialog->SetGroupVisibility("Tool ", false));
}

TEST_F(CstdLayoutTest, FocusOnAWidgetShowsItsPictureInTheTabPage)
{
    kernos::set_env("VQII_CAM_AUXILIARY_DIR", "/nonexistent");
    ItemList list{{1010, "Page"}, {1020, "Pictured"}, {501, ""}, {1015, ""}, {1011, ""}};
    auto& session = open(list);
    auto* dialog = static_cast<TestDialog*>(session.dialog());
    // Clears reads made while the dialog opened, so that the first one left comes from the focus
    // change. The directory does not exist, so the test looks at the file name asked for and not
    // at a loaded picture.
    standin::reset();
    session.focus(dialog->Toggle());
    auto reads = standin::calls("TIF_vq_read_image_buffer");
    ASSERT_FALSE(reads.empty());
    EXPECT_NE(reads[0].args.find("toggle_picture.tif"), std::string::npos);
}

// Item lists come from customised dialogs and may be malformed: an end never
// closes past the page it stands in, a page's end closes what was opened in
// it, and what is placed is what was counted.
TEST_F(CstdLayoutTest, MalformedListsShowWhatTheyCount)
{
    // In the case of the group around a page, G opens, P begins, and the 1018 inside P closes
    // nothing because G was opened outside that page. After 1011 ends P, group G is still open and
    // takes the toggle, and the last 1018 closes it. The host then has G and the tab control, 2 +
    // 2 = 4 entries.
    const LayoutCase cases[] = {
        {"closes what was never opened", {{1018, ""}, {1003, ""}, {501, ""}}, 3,
         "Velkor::UICOMP_toggle \"Toggle\"\n"},
        {"never closes", {{1017, "Open"}, {501, ""}}, 3,
         "Velkor::UICOMP_group \"Open\"\n"
         "  Velkor::UICOMP_toggle \"Toggle\"\n"},
        {"ends a page that never began", {{1011, ""}, {501, ""}}, 3, "Velkor::UICOMP_toggle \"Toggle\"\n"},
        {"a page that never ends", {{1010, "Page"}, {501, ""}}, 3,
         "Velkor::UICOMP_tabs \"\" [active page 0]\n"
         "  Velkor::UICOMP_group \"Page\"\n"
         "    Velkor::UICOMP_toggle \"Toggle\"\n"},
        {"a group end inside a page keeps the page open", {{1010, "Page"}, {1018, ""}, {501, ""}, {1011, ""}}, 3,
         "Velkor::UICOMP_tabs \"\" [active page 0]\n"
         "  Velkor::UICOMP_group \"Page\"\n"
         "    Velkor::UICOMP_toggle \"Toggle\"\n"},
        {"a picture group after a stray end inside a page",
         {{1010, "Page"}, {1018, ""}, {1020, "P"}, {501, ""}, {1015, ""}, {1011, ""}}, 3,
         "Velkor::UICOMP_tabs \"\" [active page 0]\n"
         "  Velkor::UICOMP_group \"Page\"\n"
         "    Velkor::UICOMP_group \"Outer Group\"\n"
         "      Velkor::CamUI::PictureCi \"\"\n"
         "      Velkor::UICOMP_group \"Inner Group\"\n"
         "        Velkor::UICOMP_toggle \"Toggle\"\n"},
        {"a group left open in a page closes with the page",
         {{1010, "Page"}, {1017, "In"}, {501, ""}, {1011, ""}, {502, ""}}, 5,
         "Velkor::UICOMP_tabs \"\" [active page 0]\n"
         "  Velkor::UICOMP_group \"Page\"\n"
         "    Velkor::UICOMP_group \"In\"\n"
         "      Velkor::UICOMP_toggle \"Toggle\"\n"
         "Velkor::UICOMP_integer \"Count\"\n"
         "Velkor::UICOMP_double \"Depth\"\n"},
        {"a group around a page that a stray end tried to close",
         {{1017, "G"}, {1010, "P"}, {1018, ""}, {1011, ""}, {501, ""}, {1018, ""}}, 4,
         "Velkor::UICOMP_group \"G\"\n"
         "  Velkor::UICOMP_toggle \"Toggle\"\n"
         "Velkor::UICOMP_tabs \"\" [active page 0]\n"
         "  Velkor::UICOMP_group \"P\"\n"},
        {"a page begun inside a page ends that one", {{1010, "A"}, {501, ""}, {1010, "B"}, {502, ""}, {1011, ""}}, 3,
         "Velkor::UICOMP_tabs \"\" [active page 0]\n"
         "  Velkor::UICOMP_group \"A\"\n"
         "    Velkor::UICOMP_toggle \"Toggle\"\n"
         "  Velkor::UICOMP_group \"B\"\n"
         "    Velkor::UICOMP_integer \"Count\"\n"
         "    Velkor::UICOMP_double \"Depth\"\n"},
        {"picture group unbalanced", {{1015, ""}, {1020, "P"}, {502, ""}}, 3,
         "Velkor::UICOMP_group \"Outer Group\"\n"
         "  Velkor::CamUI::PictureCi \"\"\n"
         "  Velkor::UICOMP_group \"Inner Group\"\n"
         "    Velkor::UICOMP_integer \"Count\"\n"
         "    Velkor::UICOMP_double \"Depth\"\n"},
    };
    for (const auto& c : cases) {
        expectLayout(c);
        // A malformed list is repaired without any note. The log is cleared after each case, so
        // that a note counts against the case that caused it.
        EXPECT_EQ(standin::count("ERROR_note"), 0u) << c.name;
        standin::reset();
    }
}

// A code named twice shows its components once; the layout codes that make a
// component for each item show one for each.
TEST_F(CstdLayoutTest, RepeatedItemsPlaceEachComponentOnce)
{
    // The first place wins. In the second case the toggle stays in G and the later 501 adds
    // nothing, while 502 named twice gives one Count and one Depth: G, Count and Depth plus the
    // usual two make 5. Labels and separators are made anew for each item, so four items there
    // give 4 + 2 = 6.
    const LayoutCase cases[] = {
        {"all other parameters twice", {{1014, ""}, {1014, ""}}, 3,
         "Velkor::UICOMP_button \"All other Parameters\"\n"},
        {"an item inside a group and again outside", {{1017, "G"}, {501, ""}, {1018, ""}, {501, ""}, {502, ""}, {502, ""}},
         5,
         "Velkor::UICOMP_group \"G\"\n"
         "  Velkor::UICOMP_toggle \"Toggle\"\n"
         "Velkor::UICOMP_integer \"Count\"\n"
         "Velkor::UICOMP_double \"Depth\"\n"},
        {"labels and separators", {{1001, "Same"}, {1001, "Same"}, {1000, ""}, {1000, ""}}, 6,
         "Velkor::UICOMP_label \"Same\"\n"
         "Velkor::UICOMP_label \"Same\"\n"
         "Velkor::CamUI::SeparatorCi \"\"\n"
         "Velkor::CamUI::SeparatorCi \"\"\n"},
    };
    for (const auto& c : cases)
        expectLayout(c);
}

TEST_F(CstdLayoutTest, TheAllOtherParametersButtonShownIsTheDialogs)
{
    ItemList list{{1014, ""}, {1017, "G"}, {1014, ""}, {1018, ""}};
    auto& session = open(list);
    auto* dialog = static_cast<Velkor::CamUI::Cstd*>(session.dialog());
    ASSERT_NE(dialog->GetAllOtherParametersButton(), nullptr);
    // The button stands at the top level, where the first 1014 put it. Group G is still shown, but
    // empty, because the 1014 inside it finds the button already placed.
    EXPECT_EQ(session.tree().tree()[0].component, dialog->GetAllOtherParametersButton());
    EXPECT_TRUE(session.tree().tree()[1].children.empty()) << "the group holds no second button";
}

// Many generated lists, most of them malformed: every item the host
// allocated shows something, the closing item comes last, and no component
// is shown twice.
TEST_F(CstdLayoutTest, EveryGeneratedListPlacesWhatItCounts)
{
    const int alphabet[] = {1000, 1001, 1002, 1003, 1004, 1006, 1010, 1011, 1014, 1015, 1016,
                            1017, 1018, 1019, 1020, 501,  502,  503,  4090, 9999};
    // The fixed seed repeats the same lists on every run with the same standard library. Lengths
    // run from 0 to 12, so the empty list can occur as well, and the codes are kept as trace text
    // to reproduce a failing round.
    std::mt19937 random(1102);
    std::uniform_int_distribution<int> length(0, 12);
    std::uniform_int_distribution<std::size_t> pick(0, std::size(alphabet) - 1);
    for (int round = 0; round < 400; ++round) {
        ItemList list{};
        std::string codes;
        for (int n = length(random); n > 0; --n) {
            const int code = alphabet[pick(random)];
            list.add(code, "T");
            codes += std::to_string(code) + " ";
        }
        SCOPED_TRACE(codes);
        auto& session = open(list);
        const auto& items = session.tree().tree();
        ASSERT_EQ(static_cast<int>(items.size()), session.tree().allocated());
        // An allocated entry that nothing has filled still refers to the dialog itself. The last
        // entry is left out of the loop because there the dialog is expected, as the closing item.
        for (std::size_t i = 0; i + 1 < items.size(); ++i)
            EXPECT_NE(items[i].component, session.dialog()) << "item " << i << " left empty\n" << tree();
        EXPECT_EQ(items.back().item->type, 28) << tree();
        std::set<Velkor::UICOMP*> shown;
        // Walks the whole tree with one set for all levels, so a component shown both inside a
        // group and at the top level is caught as well. It is a std::function because the lambda
        // has to call itself by name.
        std::function<void(const std::vector<frameset::Node>&)> visit = [&](const std::vector<frameset::Node>& nodes) {
            for (const frameset::Node& node : nodes) {
                if (node.component != session.dialog()) {
                    EXPECT_TRUE(shown.insert(node.component).second) << "shown twice\n" << tree();
                }
                visit(node.children);
            }
        };
        visit(items);
        // Notes as such are allowed here, since 9999 is among the codes and leaves one; only a
        // note containing "places" fails the round.
        for (const auto& note : standin::calls("ERROR_note"))
            EXPECT_EQ(note.result.find("places"), std::string::npos) << note.result;
        m_session.reset();
        standin::reset();
    }
}

TEST_F(CstdLayoutTest, UnterminatedTitleIsCutAndBadCountsShowNothing)
{
    ItemList list{{1001, ""}};
    // Overwrites every byte of the title, the terminating zero included, so reading it must stop
    // at a limit of its own. What the dialog stores is 131 characters long.
    std::memset(list.items()[0].title, 'x', sizeof(list.items()[0].title));
    auto& session = open(list);
    auto* dialog = static_cast<Velkor::CamUI::Cstd*>(session.dialog());
    EXPECT_EQ(std::string(dialog->GetStoredTitle(0)), std::string(131, 'x'));
    m_session.reset();

    for (std::int32_t count : {-1, -100000}) {
        // The item pointer is valid and only the count is negative, so the dialog has to reject
        // the count before reading any item. What remains is the preview block and the closing
        // item, hence 2.
        CAM_items_list_s bad{list.items().data(), count};
        m_data->SetItemList(&bad);
        m_session = std::make_unique<frameset::Session>("Velkor::CamUI::TestDialog", m_data);
        EXPECT_EQ(m_session->tree().allocated(), 2);
        m_session.reset();
    }
}

// The dialog asks which codes its list names at every item: the answer holds
// for the items at both ends of a long list, not for a code it never names,
// and not for any code of a list whose count is malformed.
TEST_F(CstdLayoutTest, ItemPresenceCoversTheWholeListOnly)
{
    // Builds 2002 items with the pair first and the toggle last, so a search that skips either end
    // or gives up part of the way through fails. Finding the toggle widget shows that the last
    // item is also placed, not just reported.
    ItemList list{{TestDialog::PairItem, ""}};
    for (int i = 0; i < 2000; ++i)
        list.add(TestDialog::EmptyItem);
    list.add(TestDialog::ToggleItem);
    auto& session = open(list);
    auto* dialog = static_cast<TestDialog*>(session.dialog());
    for (int code : {TestDialog::PairItem, TestDialog::EmptyItem, TestDialog::ToggleItem})
        EXPECT_TRUE(dialog->IsItemPresent(code)) << code;
    EXPECT_FALSE(dialog->IsItemPresent(1001));
    EXPECT_NE(reachable("Toggle"), nullptr);
    m_session.reset();

    // The first item in this memory is still the pair, yet a count of -1 must make the dialog
    // report it as absent.
    CAM_items_list_s bad{list.items().data(), -1};
    m_data->SetItemList(&bad);
    m_session = std::make_unique<frameset::Session>("Velkor::CamUI::TestDialog", m_data);
    EXPECT_FALSE(static_cast<TestDialog*>(m_session->dialog())->IsItemPresent(TestDialog::PairItem));
}
