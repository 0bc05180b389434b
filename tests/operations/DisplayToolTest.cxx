/*
 * Checks the tool display panel, which pairs a display type choice with a frequency field, against
 * a builder the fixture makes for each test. A test creates the panel, wraps it in a dialog and
 * reaches the two widgets by position: index 0 is the type and index 1 the frequency. Changes are
 * made on a widget and then delivered as events, after which visibility and builder properties are
 * read back. The dialog lives in an inner scope so that it is gone before the panel is deleted,
 * and the builder outlives both.
 */
#include <string>
#include <variant>
#include <vector>

#include "HostFixture.hxx"

#include "artisan/Builder.hxx"
#include "frameset/Dialog.hxx"
#include "frameset/Widgets.hxx"
#include "navis/DataObject.hxx"
#include "operations/CamUI_DisplayTool.hxx"

namespace Velkor::CamUI {

class DisplayToolTest : public HostTest {
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        builder = host_create<JAX_BUILDER>("Velkor::JAX_BUILDER");
    }
    void TearDown() override
    {
        // The builder is deleted before the host is torn down, the reverse of the order in SetUp.
        OM_delete_object(builder);
        HostTest::TearDown();
    }

    JAX_BUILDER* builder = nullptr;
};

TEST_F(DisplayToolTest, FactoryBuildsTheWidgetsOnTheBuilder)
{
    DisplayTool* panel = DisplayToolFactory::Create(builder);
    EXPECT_EQ(panel->GetCompBuilder(), builder);
    // The panel's own init and post_init (its widgets have theirs in between).
    std::vector<std::string> order;
    // The log also holds the widgets' own init calls, so an entry counts only if its arguments
    // begin with the panel's description. What is left must be one init followed by one post_init.
    for (const auto& entry : standin::log())
        if ((entry.call == "UICOMP::init" || entry.call == "UICOMP::post_init") &&
            entry.args.rfind(standin::describe(panel), 0) == 0)
            order.push_back(entry.call);
    EXPECT_EQ(order, (std::vector<std::string>{"UICOMP::init", "UICOMP::post_init"}));
    {
        frameset::Dialog dialog(panel);
        ASSERT_EQ(dialog.tree().size(), 2u);
        UICOMP* frequency = dialog.tree()[1].component;
        EXPECT_STREQ(frequency->ask_label(), "Frequency");
        EXPECT_FALSE(frequency->is_visible()) << "no tool display yet";
        auto* type = static_cast<UICOMP_enum*>(dialog.tree()[0].component);
        EXPECT_STREQ(type->ask_label(), "Tool Display");
        EXPECT_EQ(type->ask_choices(), (std::vector<std::string>{"##118None", "2D", "3D", "Axis"}));
    }
    OM_delete_object(panel);
    // Deleting the panel must not take the builder with it, since the fixture deletes the builder
    // later.
    EXPECT_TRUE(OM::registry::is_live(builder));
}

TEST_F(DisplayToolTest, FrequencyIsShownExactlyWhenTheToolIsDisplayed)
{
    DisplayTool* panel = DisplayToolFactory::Create(builder);
    {
        frameset::Dialog dialog(panel);
        auto* type = static_cast<UICOMP_enum*>(dialog.tree()[0].component);
        UICOMP* frequency = dialog.tree()[1].component;
        // The sequence covers showing, hiding and showing again, and the step from 2 to 3 checks
        // that the field stays visible between two nonzero types.
        for (int value : {1, 0, 2, 3, 0}) {
            SCOPED_TRACE(value);
            type->set_value(value);
            EXPECT_EQ(UIFW_events::Deliver(type), OM::UpdateHandled);
            EXPECT_EQ(frequency->is_visible(), value != 0);
        }
        // The panel reacts to the type widget alone; a change of frequency has nothing to update
        // and is passed on as not handled.
        EXPECT_EQ(UIFW_events::Deliver(frequency), OM::UpdateNotHandled);
    }
    OM_delete_object(panel);
}

TEST_F(DisplayToolTest, TheWidgetsShowAndWriteTheDisplayToolBuilder)
{
    // The properties are set before the panel exists, so the values 2 and 5 seen below must have
    // been read from the builder.
    builder->SetProperty("tool_display_type", 2);
    builder->SetProperty("tool_display_frequency", 5);
    DisplayTool* panel = DisplayToolFactory::Create(builder);
    {
        frameset::Dialog dialog(panel);
        auto* type = static_cast<UICOMP_enum*>(dialog.tree()[0].component);
        auto* frequency = static_cast<UICOMP_integer*>(dialog.tree()[1].component);
        EXPECT_EQ(type->ask_value(), 2);
        EXPECT_EQ(frequency->ask_value(), 5);
        EXPECT_TRUE(frequency->is_visible());
        std::string problem;
        ASSERT_TRUE(frameset::user_sets(type, "0", problem)) << problem;
        EXPECT_EQ(UIFW_events::Deliver(type), OM::UpdateHandled);
        EXPECT_EQ(std::get<int>(builder->GetProperty("tool_display_type")), 0);
        EXPECT_FALSE(frequency->is_visible());
    }
    OM_delete_object(panel);
}

TEST_F(DisplayToolTest, SetOptionVisibilityHidesOneChoice)
{
    DisplayTool* panel = DisplayToolFactory::Create(builder);
    // Choice 3 stays hidden while choice 2 is hidden and restored, which shows that the calls act
    // on single choices and can be undone. These calls come before the dialog is built, and the
    // setting has to survive that.
    panel->SetOptionVisibility(3, false);
    panel->SetOptionVisibility(2, false);
    panel->SetOptionVisibility(2, true);
    {
        frameset::Dialog dialog(panel);
        auto* type = static_cast<UICOMP_enum*>(dialog.tree()[0].component);
        EXPECT_TRUE(type->ask_option_visibility(0));
        EXPECT_TRUE(type->ask_option_visibility(2));
        EXPECT_FALSE(type->ask_option_visibility(3));
        EXPECT_FALSE(type->ask_option_visibility(4)) << "no such choice";
    }
    OM_delete_object(panel);
}

TEST_F(DisplayToolTest, DataThatIsNotABuilderIsNotTakenAsTheBuilder)
{
    // A plain data object carries no builder, so the panel must end up with a null one and yet
    // still create its two items.
    auto* data = CstdDataObjectFactory::Create(nullptr, nullptr, "Display");
    auto* panel = create<DisplayTool>("Velkor::CamUI::DisplayTool");
    DisplayTool::InitCreate(panel, data);
    EXPECT_EQ(panel->GetCompBuilder(), nullptr);
    EXPECT_EQ(panel->ask_num_dialog_items(), 2);
    OM_delete_object(panel);
    OM_delete_object(data);
}

} // namespace Velkor::CamUI
