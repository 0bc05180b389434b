// The wire-EDM point panel, motion output and wire status panels on their
// builders: what they show per option, what reaches the builder, and how
// they stay empty without a builder or parameter object.
#include <algorithm>
#include <string>
#include <vector>

#include "HostFixture.hxx"

#include "artisan/WedmPanelBuilders.hxx"
#include "blocks/PointConstruct.hxx"
#include "blocks/Selectors.hxx"
#include "forma/DialogItem.hxx"
#include "frameset/Handles.hxx"
#include "frameset/Uifw.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/Memory.hxx"
#include "machina/Param.hxx"
#include "operations/CamUI_DisplayLabel.hxx"
#include "turning/CamUI_WedmArcOutputTypeCi.hxx"
#include "turning/CamUI_WedmPointDefinition.hxx"
#include "turning/CamUI_WedmStatusControlCi.hxx"

namespace Velkor::CamUI {

namespace {

// The components a panel places, in item order.
std::vector<Velkor::UICOMP*> WedmPanelItems(Velkor::UICOMP* panel)
{
    const int count = panel->ask_num_dialog_items();
    std::vector<MT_item_s> items(static_cast<std::size_t>(count > 0 ? count : 0));
    panel->ask_dialog_items(items.data());
    std::vector<Velkor::UICOMP*> placed;
    for (const MT_item_s& item : items)
        placed.push_back(static_cast<Velkor::UICOMP*>(item.component));
    return placed;
}

} // namespace

class WedmPanelsTest : public HostTest {
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        m_param = host_create<Velkor::PARAM>("Velkor::PARAM");
    }

    void TearDown() override
    {
        for (Velkor::OM::Object* object : m_made)
            if (Velkor::OM::registry::is_live(object))
                OM_delete_object(object);
        OM_delete_object(m_param);
        HostTest::TearDown();
    }

    template <class T>
    T* keep(T* object)
    {
        m_made.insert(m_made.begin(), object);
        return object;
    }

    WedmPointDefinition* pointPanel(int wireAxis, Velkor::PARAM* param)
    {
        m_point = keep(artisan::make_wedm_point_definition_builder(param, wireAxis));
        return keep(WedmPointDefinitionFactory::Create("##14From Point", m_point));
    }

    // The user gives `widget` the text; the host moves it into the builder and tells the panel.
    void userSets(Velkor::UICOMP* widget, const std::string& text)
    {
        std::string problem;
        ASSERT_TRUE(frameset::user_sets(widget, text, problem)) << problem;
        Velkor::UIFW_events::Deliver(widget);
    }

    Velkor::PARAM* m_param = nullptr;
    Velkor::CamBuilder::WedmPointDefinitionBuilder* m_point = nullptr;
    std::vector<Velkor::OM::Object*> m_made;
};

TEST_F(WedmPanelsTest, ThePointPanelShowsWhatEachOptionAsks)
{
    WedmPointDefinition* panel = pointPanel(1, m_param);
    panel->SetName("##05From");
    const struct {
        const char* option;
        const char* axisOption; // null: leave it
        bool point, wireAxisOption, axis, label;
        int heldOption, heldAxisOption;
    } cases[] = {
        {"None", nullptr, false, false, false, false, 0, 0},
        {"Specify", nullptr, true, true, false, true, 1, 0},
        {"Specify", "Specify Vector", true, true, true, true, 1, 1},
        {"None", nullptr, false, false, false, false, 0, 1},
        {"Specify", nullptr, true, true, true, true, 1, 1},
        {"Specify", "+ZM", true, true, false, true, 1, 0},
    };
    // Before any point is given the option alone decides.
    EXPECT_FALSE(panel->GetPointComp()->is_visible());
    EXPECT_FALSE(panel->GetWireAxisOptionComp()->is_visible());
    EXPECT_FALSE(panel->GetWireAxisComp()->is_visible());
    userSets(panel->GetPointOptionComp(), "Specify");
    userSets(panel->GetPointComp(), "1 2 3");
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.option) + (c.axisOption ? std::string(", ") + c.axisOption : ""));
        userSets(panel->GetPointOptionComp(), c.option);
        if (c.axisOption)
            userSets(panel->GetWireAxisOptionComp(), c.axisOption);
        EXPECT_EQ(panel->GetPointComp()->is_visible(), c.point);
        EXPECT_EQ(panel->GetWireAxisOptionComp()->is_visible(), c.wireAxisOption);
        EXPECT_EQ(panel->GetWireAxisComp()->is_visible(), c.axis);
        EXPECT_EQ(panel->GetLabel()->GetLabelDialog()->is_visible(), c.label);
        EXPECT_EQ(m_point->GetPointOption(), c.heldOption);
        EXPECT_EQ(m_point->GetAxisOption(), c.heldAxisOption);
    }
}

TEST_F(WedmPanelsTest, TheBuilderHoldsThePointAndTheAxisTheUserGives)
{
    WedmPointDefinition* panel = pointPanel(1, m_param);
    userSets(panel->GetPointOptionComp(), "Specify");
    userSets(panel->GetPointComp(), "4 5 6");
    userSets(panel->GetWireAxisOptionComp(), "Specify Vector");
    userSets(panel->GetWireAxisComp(), "0 1 0");
    ASSERT_NE(m_point->GetPoint(), 0);
    EXPECT_EQ(m_point->GetPoint(), panel->GetPointComp()->ask_point_tag());
    double held[3] = {0.0, 0.0, 0.0};
    POINT_ask_coordinates(m_point->GetPoint(), held);
    EXPECT_EQ(std::vector<double>(held, held + 3), (std::vector<double>{4.0, 5.0, 6.0}));
    ASSERT_NE(m_point->GetAxis(), 0);
    EXPECT_EQ(m_point->GetAxis(), panel->GetWireAxisComp()->ask_direction_tag());
    EXPECT_EQ(m_point->GetPointOption(), 1);
    EXPECT_EQ(m_point->GetAxisOption(), 1);
    // The host log shows each write with what the builder holds.
    std::vector<std::string> writes;
    for (const auto& write : standin::calls("WedmPointDefinitionBuilder::SetProperty"))
        writes.push_back(write.args.substr(write.args.find(", ") + 2));
    const std::vector<std::string> shown = {"\"point_option\", 1", "\"axis_option\", 1",
                                            "\"point\", " + std::to_string(m_point->GetPoint()),
                                            "\"axis\", " + std::to_string(m_point->GetAxis())};
    for (const std::string& write : shown)
        EXPECT_NE(std::find(writes.begin(), writes.end(), write), writes.end()) << write;
}

TEST_F(WedmPanelsTest, TheWireAxisSettingDecidesBetweenTwoAndFourItems)
{
    WedmPointDefinition* withoutAxis = pointPanel(0, m_param);
    EXPECT_FALSE(withoutAxis->AllowsWireAxis());
    EXPECT_EQ(WedmPanelItems(withoutAxis),
              (std::vector<Velkor::UICOMP*>{withoutAxis->GetPointOptionComp(), withoutAxis->GetPointComp()}));
    EXPECT_EQ(withoutAxis->GetWireAxisOptionComp(), nullptr);
    WedmPointDefinition* withAxis = pointPanel(2, m_param);
    EXPECT_TRUE(withAxis->AllowsWireAxis());
    EXPECT_EQ(WedmPanelItems(withAxis),
              (std::vector<Velkor::UICOMP*>{withAxis->GetPointOptionComp(), withAxis->GetPointComp(),
                                            withAxis->GetWireAxisOptionComp(), withAxis->GetWireAxisComp()}));
    EXPECT_EQ(withAxis->GetPointOptionComp()->ask_choices(), (std::vector<std::string>{"##265None", "Specify"}));
    EXPECT_EQ(withAxis->GetWireAxisOptionComp()->ask_choices(), (std::vector<std::string>{"+ZM", "Specify Vector"}));
    EXPECT_EQ(withAxis->GetPointComp()->scope(), 3);
    EXPECT_EQ(withAxis->GetWireAxisComp()->option(), 3);
}

TEST_F(WedmPanelsTest, TheLabelStandsAtThePointWithTheName)
{
    WedmPointDefinition* panel = pointPanel(0, m_param);
    panel->SetName("##05From");
    EXPECT_STREQ(panel->GetName(), "##05From");
    userSets(panel->GetPointOptionComp(), "Specify");
    userSets(panel->GetPointComp(), "7 8 9");
    const Velkor::UIFW_gwif_dialog* label = panel->GetLabel()->GetLabelDialog();
    EXPECT_STREQ(label->item_name(), "##05From");
    EXPECT_EQ(label->position().x, 7.0);
    EXPECT_EQ(label->position().y, 8.0);
    EXPECT_EQ(label->position().z, 9.0);
    EXPECT_TRUE(label->is_visible());
    EXPECT_STREQ(panel->GetPointComp()->ask_title(), "##05From");
}

TEST_F(WedmPanelsTest, APointFieldWithoutAPointNeitherMovesNorMakesTheLabel)
{
    WedmPointDefinition* panel = pointPanel(0, m_param);
    const std::string title = panel->GetPointComp()->ask_title();
    panel->SetName("Gohome");
    userSets(panel->GetPointOptionComp(), "Specify");
    const Velkor::UIFW_gwif_dialog* label = panel->GetLabel()->GetLabelDialog();
    EXPECT_STREQ(label->item_name(), "");
    EXPECT_FALSE(label->is_visible());
    EXPECT_EQ(std::string(panel->GetPointComp()->ask_title()), title);
    // Without a label none is made while there is no point ...
    panel->set_m_label(nullptr);
    panel->UpdateLabel();
    EXPECT_EQ(panel->GetLabel(), nullptr);
    // ... and one is made at the point once there is one.
    userSets(panel->GetPointComp(), "1 1 0");
    ASSERT_NE(panel->GetLabel(), nullptr);
    EXPECT_STREQ(panel->GetLabel()->GetLabelDialog()->item_name(), "Gohome");
    EXPECT_TRUE(panel->GetLabel()->GetLabelDialog()->is_visible());
}

TEST_F(WedmPanelsTest, TheFocusMovesToTheFieldTheOptionAsksFor)
{
    WedmPointDefinition* panel = pointPanel(1, m_param);
    Velkor::UIFW* framework = UIFW_ask_uifw();
    userSets(panel->GetPointOptionComp(), "Specify");
    EXPECT_EQ(framework->focused(), panel->GetPointComp());
    userSets(panel->GetWireAxisOptionComp(), "Specify Vector");
    EXPECT_EQ(framework->focused(), panel->GetWireAxisComp());
    userSets(panel->GetWireAxisOptionComp(), "+ZM");
    EXPECT_EQ(framework->focused(), panel->GetPointComp());
    framework->SetFocus(nullptr);
    userSets(panel->GetPointOptionComp(), "None");
    EXPECT_EQ(framework->focused(), nullptr);
}

TEST_F(WedmPanelsTest, ThePointPanelNeedsNoParameterObject)
{
    WedmPointDefinition* panel = pointPanel(1, nullptr);
    EXPECT_EQ(panel->ask_num_dialog_items(), 4);
    userSets(panel->GetPointOptionComp(), "Specify");
    EXPECT_EQ(m_point->GetPointOption(), 1);
}

TEST_F(WedmPanelsTest, WithoutABuilderThePointPanelIsEmptyAndIgnoresEvents)
{
    WedmPointDefinition* panel = keep(WedmPointDefinitionFactory::Create("Retract Point", nullptr));
    EXPECT_EQ(panel->GetPointOptionComp(), nullptr);
    EXPECT_EQ(panel->GetLabel(), nullptr);
    EXPECT_EQ(panel->ask_num_dialog_items(), 0);
    standin::reset();
    EXPECT_EQ(Velkor::UIFW_events::Deliver(panel), Velkor::OM::UpdateNotHandled);
    panel->UpdateVisibility();
    panel->UpdateLabel();
    EXPECT_EQ(standin::count("UICOMP::set_visibility"), 0u);
    EXPECT_EQ(standin::count("UIFW::SetFocus"), 0u);
}

TEST_F(WedmPanelsTest, TheOptionPanelsWriteTheChoiceToTheirBuilders)
{
    auto* output = keep(artisan::make_wedm_arc_output_type_ci_builder(m_param));
    auto* status = keep(artisan::make_wedm_status_control_ci_builder(m_param));
    status->SetStatusControl(1);
    WedmArcOutputTypeCi* outputPanel = keep(WedmArcOutputTypeCiFactory::Create(output));
    WedmStatusControlCi* statusPanel = keep(WedmStatusControlCiFactory::Create(status));
    ASSERT_EQ(WedmPanelItems(outputPanel), (std::vector<Velkor::UICOMP*>{outputPanel->GetOutputTypeComp()}));
    ASSERT_EQ(WedmPanelItems(statusPanel), (std::vector<Velkor::UICOMP*>{statusPanel->GetStatusControlComp()}));
    EXPECT_EQ(outputPanel->GetOutputTypeComp()->ask_choices(),
              (std::vector<std::string>{"Linear Only", "##08Circular"}));
    EXPECT_EQ(statusPanel->GetStatusControlComp()->ask_value(), 1);
    const struct {
        const char* choice;
        int held;
    } outputs[] = {{"Circular", 1}, {"Linear Only", 0}};
    for (const auto& c : outputs) {
        userSets(outputPanel->GetOutputTypeComp(), c.choice);
        EXPECT_EQ(output->GetOutputType(), c.held) << c.choice;
    }
    const struct {
        const char* choice;
        int held;
    } controls[] = {{"Approach and Departure", 3}, {"Departure Only", 2}, {"Approach Only", 1}, {"None", 0}};
    for (const auto& c : controls) {
        userSets(statusPanel->GetStatusControlComp(), c.choice);
        EXPECT_EQ(status->GetStatusControl(), c.held) << c.choice;
    }
    EXPECT_EQ(standin::calls("WedmStatusControlCiBuilder::SetProperty").back().args,
              standin::args(status) + ", \"status_control\", 0");
}

TEST_F(WedmPanelsTest, WithoutBuilderOrParameterObjectTheOptionPanelsAreEmpty)
{
    auto* output = keep(artisan::make_wedm_arc_output_type_ci_builder(nullptr));
    auto* status = keep(artisan::make_wedm_status_control_ci_builder(nullptr));
    const std::vector<CamCiBaseComp*> panels = {
        keep(WedmArcOutputTypeCiFactory::Create(output)), keep(WedmStatusControlCiFactory::Create(status)),
        keep(WedmArcOutputTypeCiFactory::Create(nullptr)), keep(WedmStatusControlCiFactory::Create(nullptr))};
    for (CamCiBaseComp* panel : panels) {
        EXPECT_EQ(panel->ask_num_dialog_items(), 0);
        EXPECT_EQ(Velkor::UIFW_events::Deliver(panel), Velkor::OM::UpdateNotHandled);
    }
    EXPECT_EQ(static_cast<WedmArcOutputTypeCi*>(panels[0])->GetOutputTypeComp(), nullptr);
    EXPECT_EQ(static_cast<WedmStatusControlCi*>(panels[1])->GetStatusControlComp(), nullptr);
    // The builder is kept all the same, for its owner to read.
    EXPECT_EQ(panels[0]->GetCompBuilder(), output);
}

} // namespace Velkor::CamUI
