// The non-cutting move bases in a dialog the host opens on a planar
// operation's non-cutting builder: pages filled when first shown, handles of
// the current page only, the picture following the focus, the memory token
// and apply.
#include <string>
#include <vector>

#include "NcmFixture.hxx"
#include "framework/CamUI_InheritableToolDep.hxx"

namespace Velkor::CamUI {

namespace {

// A panel that keeps every default of the base.
class PlainNcmPanel : public NcmComp {
public:
    PlainNcmPanel(int memoryType, void* owner) : NcmComp(memoryType, owner) {}
};

// An owner that hears the focus notifications of what it holds.
class FocusListener : public Velkor::UICOMP {
public:
    FocusListener(int memoryType, void* owner) : Velkor::UICOMP(memoryType, owner) {}
    // Records the call and passes it no further, so a chain of owners ends at this object.
    void keyboard_focus_notify(Velkor::OM::Object* child, bool gained) override
    {
        heard.emplace_back(child, gained);
    }
    std::vector<std::pair<Velkor::OM::Object*, bool>> heard;
};

// The host creates classes by name, so the registration has to run during static initialisation,
// before a test asks for the class. The constant exists just to carry that call.
const int plainNcmPanelClass [[maybe_unused]] =
    Velkor::OM::registry::add_host_class_of<PlainNcmPanel>("Test::PlainNcmPanel", "Velkor::CamUI::NcmComp");
const int focusListenerClass [[maybe_unused]] =
    Velkor::OM::registry::add_host_class_of<FocusListener>("Test::FocusListener", "Velkor::UICOMP");

// Zero means that the page has not been filled yet; a filled page holds two members, the
// parameters and then the picture.
std::size_t page_members(const NcmTabPage& page) { return page.page->ask_members().size(); }

} // namespace

class NcmBasesTest : public NcmDialogTest {};

TEST_F(NcmBasesTest, OnlyTheCurrentPageIsFilledWhenTheDialogOpens)
{
    open();
    NcmPlanar* ncm = dialog();
    EXPECT_STREQ(ncm->ask_title(), "Non Cutting Moves");
    const std::vector<NcmTabPage> pages = ncm->Pages();
    ASSERT_EQ(ncm->GetTabsComponent()->ask_pages().size(), 6u);
    EXPECT_EQ(page_members(pages[0]), 2u);
    EXPECT_EQ(pages[0].page->ask_members()[0], pages[0].parameters);
    EXPECT_EQ(pages[0].page->ask_members()[1], static_cast<Velkor::UICOMP*>(pages[0].picture));
    for (std::size_t page = 1; page < pages.size(); ++page)
        EXPECT_EQ(page_members(pages[page]), 0u) << page;
    EXPECT_TRUE(reachable(ncm->GetEngageClosedArea()->GetEngRetType()));
    // The clearance panel can be asked for although its page is still empty. What is missing is a
    // usable path to its widget in the dialog tree.
    EXPECT_FALSE(reachable(ncm->GetClearance()->GetClearanceType())) << "an empty page shows nothing";
    EXPECT_EQ(picture(0), "ncm_no_picture");
    // Opening fills page 0 without constructing the dialog again, so a later count of 1 comes from
    // a page turn.
    EXPECT_EQ(standin::count("UIFW_framework::ReconstructDialog"), 0u);
}

TEST_F(NcmBasesTest, AFirstVisitFillsThePageAndConstructsTheDialogAgainOnce)
{
    open();
    NcmPlanar* ncm = dialog();
    // Turning a page sets the tab control to the page number, here 3, and delivers the event, as a
    // click on the tab does.
    ASSERT_TRUE(turnTo(TransferPage));
    EXPECT_EQ(page_members(ncm->Pages()[TransferPage]), 2u);
    EXPECT_EQ(standin::count("UIFW_framework::ReconstructDialog"), 1u);
    EXPECT_EQ(standin::count("UIFW_dialog::Reconstruct"), 1u);
    // The pointer taken before the page turn stays valid, because the reconstruction keeps the
    // dialog object.
    EXPECT_EQ(dialog(), ncm) << "the dialog itself stays";
    EXPECT_TRUE(reachable(ncm->GetClearance()->GetClearanceType()));

    ASSERT_TRUE(turnTo(0));
    ASSERT_TRUE(turnTo(TransferPage));
    EXPECT_EQ(standin::count("UIFW_framework::ReconstructDialog"), 1u) << "a page is filled once";
    // Page 1 was passed over on the way from 0 to 3 and stays empty: a visit fills a page, not its
    // position.
    EXPECT_EQ(page_members(ncm->Pages()[1]), 0u);
}

TEST_F(NcmBasesTest, OnlyTheHandlesOfTheCurrentPageAreActive)
{
    // Builder code 4 is the point option, so the point widget is shown and the axis widget is
    // hidden. It is set before opening, so the panel starts with it.
    clearanceBuilder()->SetClearanceType(4);
    open();
    NcmPlanar* ncm = dialog();
    ASSERT_TRUE(turnTo(TransferPage));
    Velkor::UICOMP_point* point = ncm->GetClearance()->GetPoint();
    ASSERT_TRUE(point->is_visible());
    EXPECT_TRUE(point->handles_visible());
    EXPECT_TRUE(point->handles_active());
    EXPECT_FALSE(ncm->GetClearance()->GetAxis()->handles_visible()) << "a hidden widget's handles are not told";

    // Leaving the page deactivates the handles but does not hide them, which is why the two states
    // are checked apart.
    ASSERT_TRUE(turnTo(1));
    EXPECT_TRUE(point->handles_visible());
    EXPECT_FALSE(point->handles_active());
}

TEST_F(NcmBasesTest, TheMemoryTokenNamesTheOperation)
{
    struct Case {
        const char* name; // null: the builder holds no parameter object
        std::string token;
    };
    // With the suffix the text is 306 characters long. Cut to 255 it consists of the letter A
    // alone, so a long name pushes the suffix out of the token.
    const std::string longName(300, 'A');
    const Case cases[] = {
        {"PLANAR_MILL", "PLANAR_MILL - NCM"},
        {nullptr, "NCM"},
        {longName.c_str(), (longName + " - NCM").substr(0, 255)},
    };
    for (const Case& c : cases) {
        m_builder->SetParamObject(c.name ? m_param : nullptr);
        if (c.name)
            m_param->SetName(c.name);
        open();
        EXPECT_EQ(dialog()->ask_memory_token(), c.token);
        // The fixture builds the new session before its assignment destroys the old one. Without
        // this reset two dialogs would be open on the same builder at once.
        m_session.reset();
    }
}

TEST_F(NcmBasesTest, ApplyOnlyValidatesTheBuilder)
{
    frameset::Session& session = open();
    EXPECT_EQ(session.apply(), 0);
    // From here on validation answers this code, and apply must hand it back unchanged.
    m_builder->ScriptValidationCode(1234567);
    EXPECT_EQ(session.apply(), 1234567);
    EXPECT_FALSE(session.ok()) << "OK keeps a dialog whose builder fails validation open";
    EXPECT_EQ(m_builder->commits(), 0);
    EXPECT_EQ(standin::count("UICOMP::on_apply"), 0u) << "the host's default apply does not run";
    // Two applies and one OK make three validations, so OK validates again instead of relying on
    // the last apply.
    EXPECT_EQ(standin::count("NcmSubopBuilder::Validate"), 3u);
}

TEST_F(NcmBasesTest, ThePictureFollowsTheFocusedWidget)
{
    open();
    NcmPlanar* ncm = dialog();
    NcmPlanarEngRet* closed = ncm->GetEngageClosedArea();
    userFocuses(closed->GetEngRetType());
    EXPECT_EQ(picture(0), "ncm_planar_engage_closed_area_type_none");
    // A widget inside a field of the panel shows the field's picture.
    userFocuses(closed->GetHeight()->GetDoubleValue());
    EXPECT_EQ(picture(0), "ncm_planar_engage_closed_area_height_from_current_level");

    m_session->focus(ncm->GetTabsComponent());
    m_session->focus(ncm->Pages()[0].page);
    // Sent straight to the panel with the gained flag false. If the flag were ignored, the picture
    // would go back to that of the engage type.
    closed->keyboard_focus_notify(closed->GetEngRetType(), false);
    EXPECT_EQ(picture(0), "ncm_planar_engage_closed_area_height_from_current_level")
        << "the tab control, a page and a lost focus change nothing";

    ASSERT_TRUE(turnTo(TransferPage));
    userFocuses(ncm->GetClearance()->GetClearanceType());
    EXPECT_EQ(picture(TransferPage), "ncm_clearance_type_inherited");
    EXPECT_EQ(picture(0), "ncm_planar_engage_closed_area_height_from_current_level") << "only the current page's";
}

TEST_F(NcmBasesTest, ThePanelBaseAnswersNoPictureAndTellsItsOwner)
{
    auto* owner = create<FocusListener>("Test::FocusListener");
    auto* panel = create<PlainNcmPanel>("Test::PlainNcmPanel");
    panel->init(m_builder);
    EXPECT_EQ(panel->GetCompBuilder(), m_builder);
    EXPECT_STREQ(panel->AskImageForActiveChild(owner), "ncm_no_picture");
    // The panel has no owner yet. The listener is passed merely as the child that got the focus,
    // and must not be mistaken for somebody to tell.
    panel->keyboard_focus_notify(owner, true);
    EXPECT_TRUE(owner->heard.empty()) << "a panel without an owner tells nobody";

    auto* inner = create<PlainNcmPanel>("Test::PlainNcmPanel");
    Velkor::OM::detail::RegistryAccess::SetOwner(*panel, owner);
    Velkor::OM::detail::RegistryAccess::SetOwner(*inner, panel);
    // The builder stands in as the focused child. It belongs to neither panel, so finding it at
    // the top proves that the child is passed on as it came and not replaced by the panel that
    // relays it.
    inner->keyboard_focus_notify(m_builder, true);
    ASSERT_EQ(owner->heard.size(), 1u) << "a nested panel's notification travels up";
    EXPECT_EQ(owner->heard[0].first, m_builder);
    EXPECT_TRUE(owner->heard[0].second);
    // The links are undone before the deletes, so that each of the three objects is deleted on its
    // own.
    Velkor::OM::detail::RegistryAccess::SetOwner(*inner, nullptr);
    Velkor::OM::detail::RegistryAccess::SetOwner(*panel, nullptr);
    OM_delete_object(inner);
    OM_delete_object(panel);
    OM_delete_object(owner);
}

TEST_F(NcmBasesTest, APanelKnowsWhichOfItsComponentsHasTheFocus)
{
    open();
    NcmPlanar* ncm = dialog();
    NcmPlanarEngRet* closed = ncm->GetEngageClosedArea();
    EXPECT_EQ(closed->AskInFocus(), nullptr);
    Velkor::UICOMP* value = closed->GetHeight()->GetDoubleValue();
    userFocuses(value);
    // The answer is the inner value widget itself, not the height field around it, whereas the
    // picture is chosen by the field.
    EXPECT_EQ(closed->AskInFocus(), value);
    // The other engage panel answers null, since the focus lies outside its own components.
    EXPECT_EQ(ncm->GetEngageOpenArea()->AskInFocus(), nullptr);
}

} // namespace Velkor::CamUI
