#include "DialogFixture.hxx"

#include "framework/CamUI_Cstd.hxx"
#include "framework/CamUI_TestDialog.hxx"
#include "frameset/Containers.hxx"
#include "kernos/Error.hxx"
#include "machina/Preferences.hxx"

using Velkor::CamUI::TestDialog;

namespace {

constexpr const char* PreviewAndClosing = "Velkor::CamUI::PreviewBlock \"\" [hidden]\n"
                                          "  Velkor::UICOMP_group \"Preview\" [collapsed]\n"
                                          "    Velkor::UICOMP_button \"Display\"\n"
                                          "    Velkor::UICOMP_toggle \"Preview\"\n"
                                          "Velkor::CamUI::TestDialog \"\" [item type 28]\n";

struct LayoutCase {
    const char* name;
    std::vector<std::pair<int, const char*>> items;
    int allocated;
    const char* tree;
};

} // namespace

class CstdLayoutTest : public DialogTest {};

// Counting and placement must agree: the host allocates what the count says.
TEST_F(CstdLayoutTest, CountsWhatItPlaces)
{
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
         "Velkor::CamUI::SeparatorCi \"\" [item type 6]\n"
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
         "Velkor::CamUI::SeparatorCi \"\" [item type 6]\n"
         "Velkor::UICOMP_label \"Cut Levels\"\n"
         "Velkor::UICOMP_label \"\"\n"
         "Velkor::UICOMP_button \"All other Parameters\"\n"},
        {"unclaimed and silent codes take no item", {{9999, ""}, {4090, ""}, {1004, ""}, {1005, ""}}, 2, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ItemList list{};
        for (const auto& [code, title] : c.items)
            list.add(code, title);
        auto& session = open(list);
        EXPECT_EQ(session.tree().allocated(), c.allocated);
        EXPECT_EQ(tree(), std::string(c.tree) + PreviewAndClosing);
        m_session.reset();
    }
}

TEST_F(CstdLayoutTest, UnclaimedCodeIsNotedAndSilentCodesAreNot)
{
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
    const auto& right = inner->ask_dialog_layout().Ask(Velkor::Side::Right);
    EXPECT_EQ(right.target, dialog->GetStoredComponent(1));
    EXPECT_EQ(right.offset, 6);
}

TEST_F(CstdLayoutTest, ScrolledAreaHeightFallsBackWhenPreferenceIsBelowOne)
{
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
    for (const char* line : {"Velkor::UICOMP_toggle \"Toggle\" [insensitive]", "Velkor::UICOMP_group \"Group\" [insensitive]",
                             "  Velkor::UICOMP_integer \"Count\" [insensitive]", "  Velkor::UICOMP_group \"Page\" [insensitive]",
                             "Velkor::CamUI::PreviewBlock \"\" [insensitive] [hidden]"})
        EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
    EXPECT_TRUE(session.options().preview_mode());
}

TEST_F(CstdLayoutTest, GroupKeepsAtMost175Members)
{
    MACH__checking_level = 1;
    ItemList list{{1017, "Many"}};
    for (int i = 0; i < 180; ++i)
        list.add(1000);
    list.add(1018);
    auto& session = open(list);
    auto* dialog = static_cast<Velkor::CamUI::Cstd*>(session.dialog());
    auto* group = static_cast<Velkor::UICOMP_group*>(dialog->GetStoredComponent(0));
    EXPECT_EQ(group->ask_members().size(), 175u);
    EXPECT_EQ(standin::count("ERROR_assertion_failed"), 5u);
}

TEST_F(CstdLayoutTest, GroupVisibilityByTitle)
{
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
    standin::reset();
    session.focus(dialog->Toggle());
    auto reads = standin::calls("TIF_vq_read_image_buffer");
    ASSERT_FALSE(reads.empty());
    EXPECT_NE(reads[0].args.find("toggle_picture.tif"), std::string::npos);
}

// Item lists come from customised dialogs and may be malformed.
TEST_F(CstdLayoutTest, MalformedListsNeverOverrunTheItems)
{
    const std::vector<std::vector<std::pair<int, const char*>>> lists = {
        {{1018, ""}, {1003, ""}, {501, ""}},                        // closes what was never opened
        {{1017, "Open"}, {501, ""}},                                // never closes
        {{1011, ""}, {501, ""}},                                    // ends a page that never began
        {{1010, "Page"}, {501, ""}},                                // a page that never ends
        {{1010, "Page"}, {1018, ""}, {501, ""}, {1011, ""}},        // page closed early
        {{1010, "Page"}, {1017, "In"}, {501, ""}, {1011, ""}},      // group left open in a page
        {{1015, ""}, {1020, "P"}, {502, ""}},                       // picture group unbalanced
    };
    for (const auto& items : lists) {
        ItemList list{};
        for (const auto& [code, title] : items)
            list.add(code, title);
        auto& session = open(list);
        EXPECT_EQ(standin::count("ERROR_note"), 0u) << tree();
        EXPECT_GE(session.tree().allocated(), 2);
        m_session.reset();
        standin::reset();
    }
}

TEST_F(CstdLayoutTest, UnterminatedTitleIsCutAndBadCountsShowNothing)
{
    ItemList list{{1001, ""}};
    std::memset(list.items()[0].title, 'x', sizeof(list.items()[0].title));
    auto& session = open(list);
    auto* dialog = static_cast<Velkor::CamUI::Cstd*>(session.dialog());
    EXPECT_EQ(std::string(dialog->GetStoredTitle(0)), std::string(131, 'x'));
    m_session.reset();

    for (std::int32_t count : {-1, -100000}) {
        CAM_items_list_s bad{list.items().data(), count};
        m_data->SetItemList(&bad);
        m_session = std::make_unique<frameset::Session>("Velkor::CamUI::TestDialog", m_data);
        EXPECT_EQ(m_session->tree().allocated(), 2);
        m_session.reset();
    }
}
