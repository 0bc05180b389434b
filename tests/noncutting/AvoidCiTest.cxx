// The older avoidance point panels in a test dialog: the toggle switches the
// point on and off and never the builder; a picked point goes into the
// builder; each wrapping panel shows only its inner panel. Panels the host
// made bare by class name hold nothing and must not reach for it.
#include <string>
#include <vector>

#include "DialogFixture.hxx"
#include "artisan/AvoidCiBuilder.hxx"
#include "blocks/PointConstruct.hxx"
#include "blocks/Selectors.hxx"
#include "forma/DialogItem.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "noncutting/CamUI_AvoidCi.hxx"
#include "testsupport/CamUI_AvoidCiTestDialog.hxx"

namespace Velkor::CamUI {

// Each test opens the dialog on one shared builder seeded with a known point, acts as the user
// would, and then compares the widgets, the builder's point and the number of logged writes.
class AvoidCiTest : public DialogTest {
protected:
    // A tag the tests can recognise: finding it still in the builder means that no pick has
    // replaced it.
    static constexpr Velkor::OM::tag_t HeldPoint = 4242;

    void SetUp() override
    {
        DialogTest::SetUp();
        m_avoidBuilder = host_create<Velkor::CamBuilder::AvoidCiBuilder>("Velkor::CamBuilder::AvoidCiBuilder");
        m_avoidBuilder->SeedPointTag(HeldPoint);
        // The dialog class gets its builder through this static call, so it has to be made before
        // openPanels creates a dialog.
        AvoidCiTestDialog::UseBuilder(m_avoidBuilder);
    }

    // The order matters: the dialog class lets go of the builder and the session closes its panels
    // before the builder they point to is deleted.
    void TearDown() override
    {
        AvoidCiTestDialog::UseBuilder(nullptr);
        m_session.reset();
        OM_delete_object(m_avoidBuilder);
        DialogTest::TearDown();
    }

    // Opens a new dialog with one item for each code, in the order given. The returned pointer is
    // good only until the next openPanels call or TearDown, because both end the session that
    // holds the dialog.
    AvoidCiTestDialog* openPanels(std::initializer_list<int> codes)
    {
        // The old session was opened on the item list replaced in the next statement, so it has to
        // end first.
        m_session.reset();
        m_items = std::make_unique<ItemList>(std::initializer_list<std::pair<int, const char*>>{});
        for (int code : codes)
            m_items->add(code);
        open(*m_items, "Velkor::CamUI::AvoidCiTestDialog");
        return static_cast<AvoidCiTestDialog*>(m_session->dialog());
    }

    // Changes the widget as a user would and then delivers the event, which is when the panel
    // reacts. A failed assertion leaves only this helper, not the test that called it.
    void userToggles(Velkor::UICOMP_toggle* toggle, bool on)
    {
        std::string problem;
        ASSERT_TRUE(frameset::user_sets(toggle, on ? "1" : "0", problem)) << problem;
        m_session->deliver(toggle);
    }

    // Makes a new point, puts it into the widget and delivers the event. The tag is returned so
    // that a test can look for that very point in the builder.
    Velkor::OM::tag_t userPicks(Velkor::UICOMP_point* point)
    {
        const double at[3] = {10.0, 0.0, 25.0};
        const Velkor::OM::tag_t tag = blocks::make_point(at, 3, true);
        point->user_set_point(at, tag);
        m_session->deliver(point);
        return tag;
    }

    // Counts the logged calls by name. Seeding the builder does not count as a write, so the
    // number is still 0 after SetUp.
    std::size_t pointWrites() const { return standin::count("AvoidCiBuilder::SetPointTag"); }

    // Looks the component up in the tree of the open session; tests check the result for null
    // before they read its children.
    const frameset::Node* shown(const Velkor::UICOMP* component) const
    {
        return node_showing(m_session->tree().tree(), component);
    }

    Velkor::CamBuilder::AvoidCiBuilder* m_avoidBuilder = nullptr;
    std::unique_ptr<ItemList> m_items;
};

TEST_F(AvoidCiTest, StartsWithTheToggleOffAndTheBuildersPointNotPickable)
{
    AvoidCiTestDialog* dialog = openPanels({AvoidCiTestDialog::PointItem, AvoidCiTestDialog::UnlabelledItem});
    AvoidCi* panel = dialog->GetPointPanel();
    EXPECT_EQ(panel->GetBuilder(), m_avoidBuilder);
    EXPECT_STREQ(panel->GetToggle()->ask_label(), AvoidCiTestDialog::PointLabel);
    EXPECT_FALSE(panel->GetToggle()->ask_value());
    EXPECT_FALSE(panel->GetPoint()->ask_sensitivity());
    // The widget shows the builder's point even while it is insensitive; being switched off does
    // not empty it.
    EXPECT_EQ(panel->GetPoint()->ask_point_tag(), HeldPoint);
    // A panel that owns its toggle and point has no inner panel; the wrapping panels are the other
    // way round.
    EXPECT_EQ(panel->GetAvoidCi(), nullptr);
    // Without a label from the dialog the toggle falls back to "Point".
    EXPECT_STREQ(dialog->GetUnlabelledPanel()->GetToggle()->ask_label(), "Point");
    EXPECT_STREQ(panel->GetPoint()->ask_label(), "Select");
    EXPECT_EQ(pointWrites(), 0u);

    // The toggle and the point share one row.
    const Velkor::UIFW_dialog_layout& toggle = panel->GetToggle()->ask_dialog_layout();
    const Velkor::UIFW_dialog_layout& point = panel->GetPoint()->ask_dialog_layout();
    // For one row, the toggle gives up its left attachment and the point its top and right ones,
    // while the point's left keeps the default.
    EXPECT_EQ(toggle.Ask(Velkor::Side::Left).mode, Velkor::Attachment::Cleared);
    EXPECT_EQ(point.Ask(Velkor::Side::Top).mode, Velkor::Attachment::Cleared);
    EXPECT_EQ(point.Ask(Velkor::Side::Right).mode, Velkor::Attachment::Cleared);
    EXPECT_EQ(point.Ask(Velkor::Side::Left).mode, Velkor::Attachment::Default);

    const frameset::Node* node = shown(panel);
    ASSERT_NE(node, nullptr);
    ASSERT_EQ(node->children.size(), 2u);
    EXPECT_EQ(node->children[0].component, panel->GetToggle());
    EXPECT_EQ(node->children[1].component, panel->GetPoint());
    EXPECT_EQ(node->children[0].item->type, MT_ask_component_type(ComponentTypeGuid));
}

TEST_F(AvoidCiTest, TheToggleSwitchesThePointAndNeverTheBuilder)
{
    AvoidCi* panel = openPanels({AvoidCiTestDialog::PointItem})->GetPointPanel();
    userToggles(panel->GetToggle(), true);
    EXPECT_TRUE(panel->GetPoint()->ask_sensitivity());
    userToggles(panel->GetToggle(), false);
    EXPECT_FALSE(panel->GetPoint()->ask_sensitivity());
    EXPECT_EQ(pointWrites(), 0u);
    EXPECT_EQ(m_avoidBuilder->GetPointTag(), HeldPoint);
}

TEST_F(AvoidCiTest, APickedPointGoesIntoTheBuilderAndStaysWhenSwitchedOff)
{
    AvoidCi* panel = openPanels({AvoidCiTestDialog::PointItem})->GetPointPanel();
    userToggles(panel->GetToggle(), true);
    const Velkor::OM::tag_t picked = userPicks(panel->GetPoint());
    // Guards the checks below: if both tags were equal, a missing write would go unnoticed.
    ASSERT_NE(picked, HeldPoint);
    EXPECT_EQ(pointWrites(), 1u);
    EXPECT_EQ(m_avoidBuilder->GetPointTag(), picked);
    userToggles(panel->GetToggle(), false);
    // Still one write: switching off changes only the sensitivity and neither restores the old
    // point nor clears the new one.
    EXPECT_EQ(pointWrites(), 1u);
    EXPECT_EQ(m_avoidBuilder->GetPointTag(), picked);
}

TEST_F(AvoidCiTest, EachWrappingPanelShowsOnlyItsInnerPanelWhichHandlesItsWidgets)
{
    struct Case {
        int code;
        const char* label;
    };
    const Case cases[] = {{AvoidCiTestDialog::FromItem, "From Point"},
                          {AvoidCiTestDialog::StartItem, "Start Point"},
                          {AvoidCiTestDialog::ReturnItem, "Return Point"},
                          {AvoidCiTestDialog::GoHomeItem, "Gohome Point"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The case before left its picked point in the builder, so the held point is put back
        // before the next dialog reads it.
        m_avoidBuilder->SeedPointTag(HeldPoint);
        AvoidCi* panel = openPanels({c.code})->GetWrappingPanel(c.code);
        ASSERT_NE(panel, nullptr);
        AvoidCi* inner = panel->GetAvoidCi();
        ASSERT_NE(inner, nullptr);
        EXPECT_EQ(panel->GetToggle(), nullptr);
        EXPECT_EQ(panel->GetPoint(), nullptr);
        EXPECT_EQ(inner->GetBuilder(), m_avoidBuilder);
        EXPECT_STREQ(inner->GetToggle()->ask_label(), c.label);
        EXPECT_EQ(inner->GetPoint()->ask_point_tag(), HeldPoint);

        // The wrapping panel has a single item, its inner panel; the toggle and the point appear
        // one level further down, as the inner panel's two children.
        ASSERT_EQ(panel->ask_num_dialog_items(), 1);
        const frameset::Node* node = shown(panel);
        ASSERT_NE(node, nullptr);
        ASSERT_EQ(node->children.size(), 1u);
        EXPECT_EQ(node->children[0].component, inner);
        ASSERT_NE(node->children[0].item, nullptr);
        EXPECT_EQ(node->children[0].item->type, MT_ask_component_type(ComponentTypeGuid));
        EXPECT_EQ(node->children[0].children.size(), 2u);

        // The log runs on through the loop, so each case measures from its own start: the first
        // goes from 0 to 1, the second from 1 to 2.
        const std::size_t before = pointWrites();
        userToggles(inner->GetToggle(), true);
        EXPECT_TRUE(inner->GetPoint()->ask_sensitivity());
        EXPECT_EQ(pointWrites(), before);
        const Velkor::OM::tag_t picked = userPicks(inner->GetPoint());
        EXPECT_EQ(pointWrites(), before + 1) << "the pick is written once, by the inner panel";
        EXPECT_EQ(m_avoidBuilder->GetPointTag(), picked);
    }
}

TEST_F(AvoidCiTest, PanelsMadeByClassNameShowNothingAndTouchNothing)
{
    AvoidCiTestDialog* dialog = openPanels({AvoidCiTestDialog::BareAvoidItem, AvoidCiTestDialog::BareFromItem});
    AvoidCi* bare = dialog->GetBareAvoidPanel();
    AvoidCi* bareFrom = dialog->GetBareFromPanel();
    ASSERT_NE(bare, nullptr);
    ASSERT_NE(bareFrom, nullptr);
    for (AvoidCi* panel : {bare, bareFrom}) {
        EXPECT_EQ(panel->GetBuilder(), nullptr);
        EXPECT_EQ(panel->ask_num_dialog_items(), 0);
        // A null array is acceptable here because the panel has just reported zero items, so there
        // is nothing to fill in.
        panel->ask_dialog_items(nullptr);
        panel->SetAttachments();
        EXPECT_EQ(panel->update(), Velkor::OM::UpdateNotHandled);
    }
    ASSERT_NE(shown(bare), nullptr);
    EXPECT_TRUE(shown(bare)->children.empty());

    // Widgets handed to a bare panel without a builder: the toggle still
    // switches the point, a pick is handled and written nowhere.
    bare->SetToggle(Velkor::UICOMP_toggleFactory::Create("Point", false));
    // At this moment the panel has a toggle but no point, and the event must still count as
    // handled.
    EXPECT_EQ(Velkor::UIFW_events::Deliver(bare->GetToggle()), Velkor::OM::UpdateHandled);
    bare->SetPoint(Velkor::UICOMP_pointFactory::Create("Select", 0, 2, false));
    // Turned on before the delivery, so that the handler has to make the point sensitive, which
    // the check below looks for.
    bare->GetToggle()->set_value(true);
    EXPECT_EQ(Velkor::UIFW_events::Deliver(bare->GetToggle()), Velkor::OM::UpdateHandled);
    EXPECT_TRUE(bare->GetPoint()->ask_sensitivity());
    userPicks(bare->GetPoint());
    EXPECT_EQ(pointWrites(), 0u);
    EXPECT_EQ(m_avoidBuilder->GetPointTag(), HeldPoint);
    // The item count follows the widgets the panel holds: 0 before they were handed over, 2 now.
    EXPECT_EQ(bare->ask_num_dialog_items(), 2);
}

} // namespace Velkor::CamUI
