// The wire-EDM point panel, motion output and wire status panels: inside the
// wire-EDM operation dialog, which places them under items 4063 to 4068,
// 4255 and 4256 and delivers their events as the host does; and on their own
// builders, where they stay empty without a builder or parameter object.
#include <algorithm>
#include <string>
#include <vector>

#include "turning/WedmOperationFixture.hxx"

#include "artisan/WedmOperationBuilder.hxx"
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
#include "turning/CamUI_WedmOperation.hxx"
#include "turning/CamUI_WedmPointDefinition.hxx"
#include "turning/CamUI_WedmStatusControlCi.hxx"

namespace Velkor::CamUI {

namespace {

// The components a panel places, in item order.
std::vector<Velkor::UICOMP*> WedmPanelItems(Velkor::UICOMP* panel)
{
    // The panel reports its count first, because ask_dialog_items fills an array that the caller
    // must already have sized.
    const int count = panel->ask_num_dialog_items();
    // A count of zero or less gives an empty vector. Cast directly to size_t, a negative count
    // would become a huge size.
    std::vector<MT_item_s> items(static_cast<std::size_t>(count > 0 ? count : 0));
    panel->ask_dialog_items(items.data());
    std::vector<Velkor::UICOMP*> placed;
    // The result keeps the order of the items, so callers can compare it with an expected list by
    // position as well as by content. The pointers are borrowed from the panel.
    for (const MT_item_s& item : items)
        placed.push_back(static_cast<Velkor::UICOMP*>(item.component));
    return placed;
}

} // namespace

// Builds panels directly through their factories, with no dialog around them. The fixture owns the
// parameter object and whatever a test passes to keep(), so tests never delete anything
// themselves.
class WedmPanelsTest : public HostTest {
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        m_param = host_create<Velkor::PARAM>("Velkor::PARAM");
    }

    // Teardown runs against the order of creation: kept panels and builders go first, then the
    // parameter object they were made with, and the base fixture last.
    void TearDown() override
    {
        // The list is newest first, so a panel is deleted before the builder it was created on.
        // The registry is asked before each delete, so an object that has already gone is skipped
        // instead of being deleted twice.
        for (Velkor::OM::Object* object : m_made)
            if (Velkor::OM::registry::is_live(object))
                OM_delete_object(object);
        OM_delete_object(m_param);
        HostTest::TearDown();
    }

    template <class T>
    T* keep(T* object)
    {
        // Inserting at the front gives teardown its order. After pointPanel() the list starts with
        // the panel, followed by its builder. Appending would delete the builder while the panel
        // still refers to it.
        m_made.insert(m_made.begin(), object);
        return object;
    }

    // Makes a builder and a panel on it, and keeps both. The parameter object may be null. A
    // second call in the same test points m_point at the new builder, while the earlier pair stays
    // alive until teardown.
    WedmPointDefinition* pointPanel(int wireAxis, Velkor::PARAM* param)
    {
        m_point = keep(artisan::make_wedm_point_definition_builder(param, wireAxis));
        return keep(WedmPointDefinitionFactory::Create("##14From Point", m_point));
    }

    // The user gives `widget` the text; the host moves it into the builder and tells the panel.
    void userSets(Velkor::UICOMP* widget, const std::string& text)
    {
        std::string problem;
        // A refused text ends this helper before the event is delivered, so the panel never hears
        // of a value that was not set. The assertion leaves only the helper; the calling test
        // carries on with the failure recorded.
        ASSERT_TRUE(frameset::user_sets(widget, text, problem)) << problem;
        Velkor::UIFW_events::Deliver(widget);
    }

    Velkor::PARAM* m_param = nullptr;
    // The builder of the latest pointPanel() call. It is borrowed, since m_made is what deletes
    // it.
    Velkor::CamBuilder::WedmPointDefinitionBuilder* m_point = nullptr;
    std::vector<Velkor::OM::Object*> m_made;
};

TEST_F(WedmPanelsTest, TheBuilderHoldsThePointAndTheAxisTheUserGives)
{
    WedmPointDefinition* panel = pointPanel(1, m_param);
    // Each option is chosen before the value that belongs to it, as a user would do it: "Specify"
    // brings up the point field and "Specify Vector" the axis field.
    userSets(panel->GetPointOptionComp(), "Specify");
    userSets(panel->GetPointComp(), "4 5 6");
    userSets(panel->GetWireAxisOptionComp(), "Specify Vector");
    userSets(panel->GetWireAxisComp(), "0 1 0");
    // A tag of 0 means that no point is held. The assertion stops the test here, before the
    // coordinates are asked of a missing object.
    ASSERT_NE(m_point->GetPoint(), 0);
    // Builder and widget must hold the same point object, not merely two points at equal
    // coordinates.
    EXPECT_EQ(m_point->GetPoint(), panel->GetPointComp()->ask_point_tag());
    double held[3] = {0.0, 0.0, 0.0};
    POINT_ask_coordinates(m_point->GetPoint(), held);
    EXPECT_EQ(std::vector<double>(held, held + 3), (std::vector<double>{4.0, 5.0, 6.0}));
    ASSERT_NE(m_point->GetAxis(), 0);
    EXPECT_EQ(m_point->GetAxis(), panel->GetWireAxisComp()->ask_direction_tag());
    // The builder stores the zero-based position of the choice. "Specify" is the second of two
    // point choices and "Specify Vector" the second of two axis choices, so both give 1.
    EXPECT_EQ(m_point->GetPointOption(), 1);
    EXPECT_EQ(m_point->GetAxisOption(), 1);
    // The host log shows each write with what the builder holds.
    std::vector<std::string> writes;
    // Logged arguments start with the builder itself, followed by the property name and the value.
    // Cutting after the first comma and space leaves, for example, "point_option", 1, which can be
    // compared without knowing how the builder is printed.
    for (const auto& write : standin::calls("WedmPointDefinitionBuilder::SetProperty"))
        writes.push_back(write.args.substr(write.args.find(", ") + 2));
    const std::vector<std::string> shown = {"\"point_option\", 1", "\"axis_option\", 1",
                                            "\"point\", " + std::to_string(m_point->GetPoint()),
                                            "\"axis\", " + std::to_string(m_point->GetAxis())};
    // Only the presence of each write is checked. Their order, repeats and further writes by the
    // panel do not matter here.
    for (const std::string& write : shown)
        EXPECT_NE(std::find(writes.begin(), writes.end(), write), writes.end()) << write;
}

// Setting 0 gives a panel without wire axis widgets, and setting 2 gives one with them. Other
// tests here use setting 1, which also gives four items.
TEST_F(WedmPanelsTest, TheWireAxisSettingDecidesBetweenTwoAndFourItems)
{
    WedmPointDefinition* withoutAxis = pointPanel(0, m_param);
    EXPECT_FALSE(withoutAxis->AllowsWireAxis());
    EXPECT_EQ(WedmPanelItems(withoutAxis),
              (std::vector<Velkor::UICOMP*>{withoutAxis->GetPointOptionComp(), withoutAxis->GetPointComp()}));
    // Without the wire axis the widget is not merely hidden, it does not exist. Code that reaches
    // for it must expect null.
    EXPECT_EQ(withoutAxis->GetWireAxisOptionComp(), nullptr);
    WedmPointDefinition* withAxis = pointPanel(2, m_param);
    EXPECT_TRUE(withAxis->AllowsWireAxis());
    EXPECT_EQ(WedmPanelItems(withAxis),
              (std::vector<Velkor::UICOMP*>{withAxis->GetPointOptionComp(), withAxis->GetPointComp(),
                                            withAxis->GetWireAxisOptionComp(), withAxis->GetWireAxisComp()}));
    // The order of the choices fixes the numbers the builder receives, so swapping two entries
    // would change the meaning of held values.
    EXPECT_EQ(withAxis->GetPointOptionComp()->ask_choices(), (std::vector<std::string>{"##265None", "Specify"}));
    EXPECT_EQ(withAxis->GetWireAxisOptionComp()->ask_choices(), (std::vector<std::string>{"+ZM", "Specify Vector"}));
    EXPECT_EQ(withAxis->GetPointComp()->scope(), 3);
    EXPECT_EQ(withAxis->GetWireAxisComp()->option(), 3);
}

TEST_F(WedmPanelsTest, APointFieldWithoutAPointNeitherMovesNorMakesTheLabel)
{
    WedmPointDefinition* panel = pointPanel(0, m_param);
    // The field's own title is taken before the panel gets a name, because a label that finds a
    // point puts that name on the field as well.
    const std::string title = panel->GetPointComp()->ask_title();
    panel->SetName("Gohome");
    userSets(panel->GetPointOptionComp(), "Specify");
    const Velkor::UIFW_gwif_dialog* label = panel->GetLabel()->GetLabelDialog();
    // The label object exists from the start, but with no point it stays unnamed and hidden even
    // though the option now says "Specify".
    EXPECT_STREQ(label->item_name(), "");
    EXPECT_FALSE(label->is_visible());
    EXPECT_EQ(std::string(panel->GetPointComp()->ask_title()), title);
    // Without a label none is made while there is no point ...
    panel->set_m_label(nullptr);
    // The update is called directly, with no event, so that only the label logic can be
    // responsible for the result.
    panel->UpdateLabel();
    EXPECT_EQ(panel->GetLabel(), nullptr);
    // ... and one is made at the point once there is one.
    userSets(panel->GetPointComp(), "1 1 0");
    // Setting the point delivers an event, and handling it creates the label anew. It takes the
    // name given by SetName earlier, before this label existed.
    ASSERT_NE(panel->GetLabel(), nullptr);
    EXPECT_STREQ(panel->GetLabel()->GetLabelDialog()->item_name(), "Gohome");
    EXPECT_TRUE(panel->GetLabel()->GetLabelDialog()->is_visible());
}

// The parameter object is optional for this panel: all four items appear and a choice still
// reaches the builder. The option panels differ, as they stay empty when their builder has none.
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
    // Clearing the log drops the calls made during creation, so the zero counts below speak only
    // for the event and the two updates.
    standin::reset();
    // With no widgets of its own the panel reports the event as not handled. The two updates
    // called next must also return without touching a widget.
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
    // The value is set before the panel is created, so the panel has to read it from the builder
    // while it builds its widget. The check for 1 further down relies on this order.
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
        // The held number is the position of the choice in the list: "Linear Only" is 0 and
        // "Circular" is 1. Going to 1 and then back to 0 shows that a return to the first choice
        // is written too.
        int held;
    } outputs[] = {{"Circular", 1}, {"Linear Only", 0}};
    for (const auto& c : outputs) {
        userSets(outputPanel->GetOutputTypeComp(), c.choice);
        EXPECT_EQ(output->GetOutputType(), c.held) << c.choice;
    }
    const struct {
        const char* choice;
        // The builder starts at 1, and the rows go 3, 2, 1, 0. Each row therefore differs from the
        // value before it, and none can pass on a value left over from the previous step.
        int held;
    } controls[] = {{"Approach and Departure", 3}, {"Departure Only", 2}, {"Approach Only", 1}, {"None", 0}};
    for (const auto& c : controls) {
        userSets(statusPanel->GetStatusControlComp(), c.choice);
        EXPECT_EQ(status->GetStatusControl(), c.held) << c.choice;
    }
    // The last logged write belongs to the final row, "None", hence the 0. Reordering the rows
    // above means changing this line as well.
    EXPECT_EQ(standin::calls("WedmStatusControlCiBuilder::SetProperty").back().args,
              standin::args(status) + ", \"status_control\", 0");
}

TEST_F(WedmPanelsTest, WithoutBuilderOrParameterObjectTheOptionPanelsAreEmpty)
{
    auto* output = keep(artisan::make_wedm_arc_output_type_ci_builder(nullptr));
    auto* status = keep(artisan::make_wedm_status_control_ci_builder(nullptr));
    // The first two panels have a builder without a parameter object, the last two have no builder
    // at all. The positions matter, because entries 0 and 1 are cast back to their own types
    // below.
    const std::vector<CamCiBaseComp*> panels = {
        keep(WedmArcOutputTypeCiFactory::Create(output)), keep(WedmStatusControlCiFactory::Create(status)),
        keep(WedmArcOutputTypeCiFactory::Create(nullptr)), keep(WedmStatusControlCiFactory::Create(nullptr))};
    for (CamCiBaseComp* panel : panels) {
        EXPECT_EQ(panel->ask_num_dialog_items(), 0);
        // An empty panel leaves the event to others, whichever of the two reasons made it empty.
        EXPECT_EQ(Velkor::UIFW_events::Deliver(panel), Velkor::OM::UpdateNotHandled);
    }
    EXPECT_EQ(static_cast<WedmArcOutputTypeCi*>(panels[0])->GetOutputTypeComp(), nullptr);
    EXPECT_EQ(static_cast<WedmStatusControlCi*>(panels[1])->GetStatusControlComp(), nullptr);
    // The builder is kept all the same, for its owner to read.
    EXPECT_EQ(panels[0]->GetCompBuilder(), output);
}


// ---- inside the wire-EDM operation dialog ---------------------------------

namespace {

using Velkor::CamBuilder::WedmOperationBuilder;
using Velkor::CamBuilder::WedmPointDefinitionBuilder;

} // namespace

// Works through an open dialog, which creates the panels itself. Builder settings that shape a
// panel, such as the wire axis setting, therefore have to be made before openItems().
class WedmPanelsDialogTest : public WedmOperationTest {
protected:
    void openItems(std::initializer_list<int> codes)
    {
        open(std::vector<int>(codes));
        // A failed open ends only this helper. The test that called it goes on to its next line.
        ASSERT_TRUE(m_session->is_open());
    }

    // The one component the dialog places for `code`.
    Velkor::UICOMP* placedFor(int code) const
    {
        // The array comes from the dialog but is the caller's to free. The component is read out
        // before SM_free, and the array is freed for any count. No component, or more than one,
        // gives null.
        Velkor::UICOMP** found = nullptr;
        int count = 0;
        dialog()->GetComponents(code, 0, &found, &count);
        Velkor::UICOMP* component = count == 1 ? found[0] : nullptr;
        SM_free(found);
        return component;
    }

    void userSets(Velkor::UICOMP* widget, const std::string& text) { user_sets(widget, text); }
};

TEST_F(WedmPanelsDialogTest, EachPointItemPlacesItsPanelOnItsBuilderWithItsName)
{
    // Retract and Lead In get the wire axis before the dialog opens. They are the two rows below
    // that expect four items, while the others expect two.
    m_wedm->GetRetractPointBuilder()->SetWireAxisSetting(1);
    m_wedm->GetLeadInPointBuilder()->SetWireAxisSetting(1);
    openItems({4063, 4064, 4065, 4066, 4067, 4068});
    const struct {
        // Each row ties an item code to the builder its panel must sit on. From and Go Home come
        // from the nested builder, the other four from the operation builder itself.
        int code;
        WedmPointDefinitionBuilder* builder;
        const char* title;
        const char* name;
        int items;
    } points[] = {
        {4063, m_wedm->GetNcmWedmBuilder()->GetFromPointBuilder(), "##14From Point", "##05From", 2},
        {4064, m_wedm->GetThreadHolePointBuilder(), "Thread Hole Point", "Thread", 2},
        {4065, m_wedm->GetLeadInPointBuilder(), "Lead In Point", "Lead In", 4},
        {4066, m_wedm->GetLeadOutPointBuilder(), "Lead Out Point", "Lead Out", 2},
        {4067, m_wedm->GetRetractPointBuilder(), "Retract Point", "Retract", 4},
        {4068, m_wedm->GetNcmWedmBuilder()->GetGoHomePointBuilder(), "Go Home Point", "Gohome", 2},
    };
    for (const auto& p : points) {
        SCOPED_TRACE(p.code);
        auto* panel = ObjectAs<WedmPointDefinition>(placedFor(p.code), Velkor::CamUI::WedmPointDefinitionClassId);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->GetCompBuilder(), p.builder);
        EXPECT_STREQ(panel->ask_title(), p.title);
        EXPECT_STREQ(panel->GetName(), p.name);
        // What the host shows under the item: the panel with its widgets, one item each.
        const frameset::Node* node = node_showing(m_session->tree().tree(), panel);
        ASSERT_NE(node, nullptr);
        std::vector<Velkor::UICOMP*> shown;
        for (const frameset::Node& child : node->children)
            shown.push_back(child.component);
        // The host's tree must show the same components in the same order as the panel reports, so
        // a widget that is placed but not shown would fail here.
        EXPECT_EQ(shown, WedmPanelItems(panel));
        EXPECT_EQ(static_cast<int>(shown.size()), p.items);
    }
}

TEST_F(WedmPanelsDialogTest, ThePointFollowsItsOptionsAndTheBuilderHoldsThem)
{
    m_wedm->GetNcmWedmBuilder()->GetFromPointBuilder()->SetWireAxisSetting(1);
    // Go Home is opened beside From so that the end of the test can show that events on one point
    // panel do not reach the other.
    openItems({4063, 4068});
    WedmPointDefinition* from = dialog()->GetFromPoint();
    ASSERT_NE(from, nullptr);
    WedmPointDefinitionBuilder* held = m_wedm->GetNcmWedmBuilder()->GetFromPointBuilder();
    // The rows build on each other and cannot be reordered. The point from the second row is never
    // entered again, yet the last row expects its label back, so choosing "None" must hide the
    // point without losing it. In the fourth row the axis option still says "Specify Vector", but
    // the axis is hidden, because it needs the point option as well.
    const struct {
        const char* option;
        const char* axisOption; // null: leave it
        const char* point;      // null: leave it
        bool pointShown, axisOptionShown, axisShown, labelShown;
    } cases[] = {
        {"None", nullptr, nullptr, false, false, false, false},
        {"Specify", nullptr, "10 20 0", true, true, false, true},
        {"Specify", "Specify Vector", nullptr, true, true, true, true},
        {"None", nullptr, nullptr, false, false, false, false},
        {"Specify", "+ZM", nullptr, true, true, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.option) + (c.axisOption ? std::string(", ") + c.axisOption : ""));
        userSets(from->GetPointOptionComp(), c.option);
        if (c.point)
            userSets(from->GetPointComp(), c.point);
        // The axis option comes after the point option, since it is shown only while the point is
        // specified.
        if (c.axisOption)
            userSets(from->GetWireAxisOptionComp(), c.axisOption);
        EXPECT_EQ(from->GetPointComp()->is_visible(), c.pointShown);
        EXPECT_EQ(from->GetWireAxisOptionComp()->is_visible(), c.axisOptionShown);
        EXPECT_EQ(from->GetWireAxisComp()->is_visible(), c.axisShown);
        EXPECT_EQ(from->GetLabel()->GetLabelDialog()->is_visible(), c.labelShown);
        // Compared in every row, including those where the axis option is hidden: the builder
        // keeps following the widget's value whether or not it can be seen.
        EXPECT_EQ(held->GetPointOption(), from->GetPointOptionComp()->ask_value());
        EXPECT_EQ(held->GetAxisOption(), from->GetWireAxisOptionComp()->ask_value());
    }
    EXPECT_EQ(held->GetPoint(), from->GetPointComp()->ask_point_tag());
    EXPECT_STREQ(from->GetLabel()->GetLabelDialog()->item_name(), "##05From");
    // The coordinates are those of "10 20 0" from the second row, so the label stayed at its point
    // through the hiding and showing that followed.
    EXPECT_EQ(from->GetLabel()->GetLabelDialog()->position().x, 10.0);
    EXPECT_EQ(from->GetLabel()->GetLabelDialog()->position().y, 20.0);
    // The go-home point heard none of it.
    EXPECT_EQ(m_wedm->GetNcmWedmBuilder()->GetGoHomePointBuilder()->GetPointOption(), 0);
    EXPECT_FALSE(dialog()->GetGoHomePoint()->GetLabel()->GetLabelDialog()->is_visible());
}

TEST_F(WedmPanelsDialogTest, AHeldPointOpensWithItsLabelAndAMissingOneKeepsTheFieldsTitle)
{
    WedmPointDefinitionBuilder* retract = m_wedm->GetRetractPointBuilder();
    const double at[3] = {3.0, 4.0, 5.0};
    // Both builders are filled before the dialog opens, and no user event follows. Whatever the
    // labels show must come from the panels reading their builders on creation.
    retract->SetPointOption(1);
    retract->SetPoint(blocks::make_point(at, 3, true));
    m_wedm->GetThreadHolePointBuilder()->SetPointOption(1);
    openItems({4064, 4067});
    const Velkor::UIFW_gwif_dialog* label = dialog()->GetRetractPoint()->GetLabel()->GetLabelDialog();
    EXPECT_TRUE(label->is_visible());
    EXPECT_STREQ(label->item_name(), "Retract");
    EXPECT_EQ(label->position().z, 5.0);
    // Once a point is held, the panel's name replaces the field's title as well as naming the
    // label.
    EXPECT_STREQ(dialog()->GetRetractPoint()->GetPointComp()->ask_title(), "Retract");
    // Specified without a point: no label, and the field keeps its own title.
    WedmPointDefinition* thread = dialog()->GetThreadHolePoint();
    EXPECT_TRUE(thread->GetPointComp()->is_visible());
    EXPECT_FALSE(thread->GetLabel()->GetLabelDialog()->is_visible());
    EXPECT_STREQ(thread->GetLabel()->GetLabelDialog()->item_name(), "");
    EXPECT_STRNE(thread->GetPointComp()->ask_title(), "Thread");
}

TEST_F(WedmPanelsDialogTest, TheFocusGoesToTheFieldTheOptionAsksFor)
{
    // The wire axis has to be allowed before opening, otherwise the axis widgets used below would
    // be null.
    m_wedm->GetLeadOutPointBuilder()->SetWireAxisSetting(1);
    openItems({4066});
    WedmPointDefinition* leadOut = dialog()->GetLeadOutPoint();
    userSets(leadOut->GetPointOptionComp(), "Specify");
    EXPECT_EQ(UIFW_ask_uifw()->focused(), leadOut->GetPointComp());
    userSets(leadOut->GetWireAxisOptionComp(), "Specify Vector");
    EXPECT_EQ(UIFW_ask_uifw()->focused(), leadOut->GetWireAxisComp());
    // "+ZM" needs no vector, so the axis field has nothing to ask for and the focus returns to the
    // point, which is still specified.
    userSets(leadOut->GetWireAxisOptionComp(), "+ZM");
    EXPECT_EQ(UIFW_ask_uifw()->focused(), leadOut->GetPointComp());
}

TEST_F(WedmPanelsDialogTest, TheOptionPanelsOfItems4255And4256WriteTheirBuilders)
{
    // Set before opening, so that the value 2 read from the widget below proves the panel starts
    // from its builder.
    m_wedm->GetWedmStatusControlCiBuilder()->SetStatusControl(2);
    openItems({4255, 4256});
    auto* output = ObjectAs<WedmArcOutputTypeCi>(placedFor(4255), Velkor::CamUI::WedmArcOutputTypeCiClassId);
    auto* status = ObjectAs<WedmStatusControlCi>(placedFor(4256), Velkor::CamUI::WedmStatusControlCiClassId);
    ASSERT_NE(output, nullptr);
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(output->GetCompBuilder(), m_wedm->GetWedmArcOutputTypeCiBuilder());
    EXPECT_EQ(status->GetCompBuilder(), m_wedm->GetWedmStatusControlCiBuilder());
    EXPECT_EQ(status->GetStatusControlComp()->ask_value(), 2);
    // Looks for the widgets themselves in the host's tree, not just for the panels that contain
    // them.
    ASSERT_NE(node_showing(m_session->tree().tree(), output->GetOutputTypeComp()), nullptr);
    ASSERT_NE(node_showing(m_session->tree().tree(), status->GetStatusControlComp()), nullptr);
    userSets(output->GetOutputTypeComp(), "Circular");
    userSets(status->GetStatusControlComp(), "Approach and Departure");
    EXPECT_EQ(m_wedm->GetWedmArcOutputTypeCiBuilder()->GetOutputType(), 1);
    EXPECT_EQ(m_wedm->GetWedmStatusControlCiBuilder()->GetStatusControl(), 3);
    // The builders are read both before and after OK. The first pair shows that a choice is
    // written at once, the second that closing with OK leaves it unchanged.
    EXPECT_TRUE(m_session->ok());
    EXPECT_EQ(m_wedm->GetWedmArcOutputTypeCiBuilder()->GetOutputType(), 1);
    EXPECT_EQ(m_wedm->GetWedmStatusControlCiBuilder()->GetStatusControl(), 3);
}

} // namespace Velkor::CamUI
