/*
 * Drives the stepover panel through flag masks, customisation properties and user input, and
 * checks which methods it offers, which fields it shows and what its builder ends up holding. The
 * StepoverTest cases use a bare panel on its own builder: the earlier method goes into the
 * builder, the panel is refreshed, and the mask then decides whether that method can stay. The
 * CuttingTest cases make the choices as a user does, inside a dialog. Several flags can be
 * variants of one method, so flags and method indices are not interchangeable.
 */
#include "cutting/CuttingFixture.hxx"

#include <string>
#include <vector>

#include "artisan/Inheritable.hxx"
#include "cutting/CamUI_MultipleStepoverList.hxx"
#include "cutting/CamUI_Stepover.hxx"
#include "cutting/CamUI_StockPerPassList.hxx"
#include "framework/CamUI_InheritableDouble.hxx"
#include "framework/CamUI_InheritableToolDep.hxx"
#include "frameset/Property.hxx"
#include "frameset/Widgets.hxx"

namespace Velkor::CamUI {

namespace {

// What a user sees of a field: its value's title, or a list's group title.
std::string field_title(UICOMP* field)
{
    // The inheritable wrappers are asked for the title of the value inside them and lists for that
    // of their group. A widget of another kind falls through to its own label.
    if (auto* toolDep = dynamic_cast<InheritableToolDep*>(field))
        return toolDep->GetDoubleValue()->ask_label();
    if (auto* inheritable = dynamic_cast<InheritableDouble*>(field))
        return inheritable->GetDoubleValue()->ask_label();
    if (auto* list = dynamic_cast<CamDataList*>(field))
        return list->GetListGroup()->ask_label();
    return field->ask_label();
}

// The titles of the value fields shown below the method list.
std::vector<std::string> shown_fields(const Stepover* panel)
{
    std::vector<std::string> shown;
    // Titles come out in the order of the group's members, so the expected vectors also fix the
    // order of the fields, such as Maximum before Minimum. The method list belongs to the same
    // group and has to be left out.
    for (UICOMP* member : panel->GetGroup()->ask_members())
        if (member != panel->GetStepoverTypeComp() && member->is_visible())
            shown.push_back(field_title(member));
    return shown;
}

// Returns the indices in ascending order. It asks for the visibility of each option, not of the
// list widget, so the result does not tell whether the list itself is shown.
std::vector<int> offered_methods(const Stepover* panel)
{
    std::vector<int> offered;
    for (int method = 0; method < STEPOVER_MAX_TYPES; ++method)
        if (panel->GetStepoverTypeComp()->ask_option_visibility(method))
            offered.push_back(method);
    return offered;
}

// Gives -1 when the property holds no int, as after a reset to an empty PropertyValue. The tests
// expect no negative method, so -1 cannot pass for a real one.
int held_method(JAX_BASE_BUILDER* builder)
{
    const auto held = builder->GetProperty("stepover_type");
    return std::holds_alternative<int>(held) ? std::get<int>(held) : -1;
}

// The panel takes a pointer; the reference lets a test pass a temporary, which lives until the
// whole calling expression is done.
void set_property(Stepover* panel, const Property::Value& value) { panel->set_property(&value); }

} // namespace

// A stepover panel as a creator makes it, on its own stepover builder.
class StepoverTest : public HostTest {
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        builder = host_create<CamBuilder::StepoverBuilder>("Velkor::CamBuilder::StepoverBuilder");
        panel = StepoverFactory::Create(builder);
    }
    void TearDown() override
    {
        // Reverse order of SetUp: the panel goes while its builder still exists, and both go
        // before the base is torn down.
        OM_delete_object(panel);
        OM_delete_object(builder);
        HostTest::TearDown();
    }
    // The creator declares the methods, with `method` chosen before (held by the builder).
    void offer(int mask, int method)
    {
        // The builder must hold the earlier method before the refresh, and UpdateSensitivity must
        // follow the mask so that choice and fields fit the new methods. With mask 0x22 and method
        // 2 the panel ends on method 1, because 2 is not offered.
        builder->SetProperty("stepover_type", method);
        panel->refresh_dialog();
        panel->SetStepoverTypes(mask);
        panel->UpdateSensitivity();
    }

    CamBuilder::StepoverBuilder* builder = nullptr;
    Stepover* panel = nullptr;
};

// Mask 0x2 offers method 1, 0x20 method 3, and both 0x40 and 0x80 method 4. Where variants of one
// method come together, the lower flag wins: 0xC0 shows only List, while 0x80 alone adds
// Additional Passes. Flag 0x100 adds Stepover Applied to methods 1 and 3 but not to 4. A lone 0x2
// or 0x4 hides the method list, and for 0x2 the field is then titled ##05Stepover. An empty mask
// keeps the held method 6.
TEST_F(StepoverTest, TheMasksDecideTheMethodsOfferedAndTheFieldsShown)
{
    const struct {
        int mask;
        int chosenBefore;
        bool listShown;
        std::vector<int> offered;
        int chosen;
        std::vector<std::string> fields;
    } cases[] = {
        {0x22, 2, true, {1, 3}, 1, {"Maximum Distance"}},
        {0x22, 3, true, {1, 3}, 3, {"Percent of Flat Diameter"}},
        {0x2, 5, false, {}, 1, {"##05Stepover"}},
        {0x4, 5, false, {}, 1, {"Maximum", "Minimum"}},
        {0x40, 0, true, {4}, 4, {"List"}},
        {0xC0, 0, true, {4}, 4, {"List"}},
        {0x80, 0, true, {4}, 4, {"List", "Additional Passes"}},
        {0x10 | 0x8, 0, true, {2}, 2, {"Maximum Scallop Height"}},
        {0x10, 0, true, {2}, 2, {"Maximum Scallop Height", "Vertical Limit", "Horizontal Limit"}},
        {0xE000, 0, true, {8}, 8, {"Maximum", "Minimum"}},
        {0xC000, 0, true, {8}, 8, {"Maximum"}},
        {0x200000, 0, true, {13}, 13, {"Stock Per Pass"}},
        {0x40000, 0, true, {10}, 10, {}},
        {0x2 | 0x100, 0, true, {1}, 1, {"Maximum Distance", "Stepover Applied"}},
        {0x20 | 0x100, 0, true, {3}, 3, {"Percent of Flat Diameter", "Stepover Applied"}},
        {0x40 | 0x100, 0, true, {4}, 4, {"List"}},
        {0x0, 6, true, {}, 6, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("mask " + std::to_string(c.mask) + ", method " + std::to_string(c.chosenBefore));
        // Each case gets a new panel so that nothing of the previous mask stays, while the builder
        // is reused with its property emptied. The last panel made here is the one TearDown
        // deletes.
        OM_delete_object(panel);
        builder->SetProperty("stepover_type", JAX_BASE_BUILDER::PropertyValue{});
        panel = StepoverFactory::Create(builder);
        offer(c.mask, c.chosenBefore);
        EXPECT_EQ(panel->GetStepoverTypeComp()->is_visible(), c.listShown);
        // For a hidden list both sides are c.offered, so the options are compared only in the
        // cases that show the list.
        EXPECT_EQ(c.listShown ? offered_methods(panel) : c.offered, c.offered);
        EXPECT_EQ(panel->GetStepoverTypeComp()->ask_value(), c.chosen);
        EXPECT_EQ(shown_fields(panel), c.fields);
        EXPECT_EQ(held_method(builder), c.chosen) << "a method the panel chose is written";
    }
}

// With only the "Stepover Applied" flag no method is offered: the panel
// neither shows nor writes the hidden "##219None" in place of the choice.
TEST_F(StepoverTest, WithOnlyTheAppliedFlagNoHiddenMethodIsChosenOrWritten)
{
    offer(0x100, 2);
    EXPECT_TRUE(offered_methods(panel).empty());
    EXPECT_EQ(panel->GetStepoverTypeComp()->ask_value(), 2);
    EXPECT_EQ(held_method(builder), 2);
    EXPECT_EQ(standin::count("Property::Framework::SetInteger"), 0u);
}

// The default follows a preference, not the size of the index. In 0x3C45A6A the 0x2 bit gives
// method 1 although 0x40000 is set too; 0x40000 gives 10 ahead of 3, and 0x8 gives 2 ahead of 4. A
// mask that offers no method gives 0.
TEST_F(StepoverTest, TheDefaultMethodFollowsItsOrder)
{
    const struct {
        int mask;
        int method;
    } cases[] = {{0x3C45A6A, 1}, {0x40000 | 0x20, 10}, {0x20 | 0x200, 3}, {0x8 | 0x40, 2}, {0x100, 0}, {0, 0}};
    for (const auto& c : cases) {
        panel->SetStepoverTypes(c.mask);
        EXPECT_EQ(panel->AskDefaultType(), c.method) << "mask " << c.mask;
    }
}

TEST_F(StepoverTest, FieldLabelsNeedTheirFlagsCount)
{
    offer(0x4, 1);
    const char* labels[] = {"Upper", "Lower", "Extra"};
    // Mask 0x4 has two fields, so a single label is refused as a whole instead of renaming the
    // first field. With a count of 2 both are renamed, and the third array entry is not used.
    panel->SetTypeFieldLabels(0x4, labels, 1);
    EXPECT_EQ(shown_fields(panel), (std::vector<std::string>{"Maximum", "Minimum"}));
    panel->SetTypeFieldLabels(0x4, labels, 2);
    EXPECT_EQ(shown_fields(panel), (std::vector<std::string>{"Upper", "Lower"}));
    panel->SetTypeFieldLabels(0x40000, labels, 1);
    panel->SetTypeFieldLabels(0x4, nullptr, 2);
    EXPECT_EQ(shown_fields(panel), (std::vector<std::string>{"Upper", "Lower"}));
}

TEST_F(StepoverTest, AMethodLabelIsKeptAsGivenAndShown)
{
    offer(0x22, 1);
    EXPECT_FALSE(panel->SetTypeLabel(0x200, "Passes")) << "not a valid flag";
    EXPECT_FALSE(panel->SetTypeLabel(0x100 | 0x40000000, "Nothing"));
    // Flag 0x20 belongs to method 3, so the text lands in choice 3, with its ## prefix unchanged.
    EXPECT_TRUE(panel->SetTypeLabel(0x20, "##12Flat"));
    EXPECT_EQ(panel->GetStepoverTypeComp()->ask_choices()[3], "##12Flat");
    EXPECT_STREQ(panel->GetTypeLabel(3), "##12Flat");
    EXPECT_STREQ(panel->GetTypeLabel(2), "Scallop") << "the configuration's labels, through nat110";
}

TEST_F(StepoverTest, ModeOptionsSwitchAMethodsVariant)
{
    offer(0x8 | 0x200 | 0x2, 2);
    EXPECT_EQ(shown_fields(panel), std::vector<std::string>{"Maximum Scallop Height"});
    // Option 1 swaps 0x8 for 0x10 and leaves the other bits alone: 0x20A becomes 0x212. The limit
    // fields appear without another UpdateSensitivity from the test.
    set_property(panel, Property::Value::Enum("ScallopOption", 1, {}));
    EXPECT_EQ(shown_fields(panel), (std::vector<std::string>{"Maximum Scallop Height", "Vertical Limit", "Horizontal Limit"}));
    EXPECT_EQ(panel->GetValidTypes(), 0x10 | 0x200 | 0x2);

    // Not offered: ignored.
    const int valid = panel->GetValidTypes();
    set_property(panel, Property::Value::Enum("VariableAverageOption", 2, {}));
    EXPECT_EQ(panel->GetValidTypes(), valid);
    set_property(panel, Property::Value::Logical("StepoverMethodAvailable", true));
    EXPECT_EQ(panel->GetAvailableTypes() & 0x100, 0x100);
}

TEST_F(StepoverTest, TheCustomisationModesDeclareTheirMethods)
{
    set_property(panel, Property::Value::Enum("StepoverMode", 1, {}));
    // Seven bits give the seven methods listed below, among them 0x2 for 1, 0x40 for 4 and 0x4000
    // for 8.
    EXPECT_EQ(panel->GetValidTypes(), 0x94243);
    EXPECT_STREQ(panel->GetStepoverTypeComp()->ask_label(), "Cut Depth");
    EXPECT_EQ(offered_methods(panel), (std::vector<int>{0, 1, 4, 5, 8, 9, 11}));
    set_property(panel, Property::Value::Enum("StepoverMode", 2, {}));
    EXPECT_EQ(offered_methods(panel), (std::vector<int>{1, 4, 12, 13}));
    set_property(panel, Property::Value::Enum("StepoverMode", 7, {}));
    EXPECT_EQ(panel->GetValidTypes(), 0);
    // Hiding a method's fields withdraws its first variant only; Scallop has two in milling.
    set_property(panel, Property::Value::Enum("StepoverMode", 0, {}));
    set_property(panel, Property::Value::Logical("Scallop", false));
    EXPECT_EQ(offered_methods(panel), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 10, 14, 15}));
    // The repeat is needed: the first call took one variant and method 2 stayed through the other,
    // and only this one removes 2 from the list.
    set_property(panel, Property::Value::Logical("Scallop", false));
    EXPECT_EQ(offered_methods(panel), (std::vector<int>{1, 3, 4, 5, 6, 7, 8, 10, 14, 15}));
    set_property(panel, Property::Value::Logical("UseDepthOfCut", false));
    EXPECT_EQ(offered_methods(panel), (std::vector<int>{1, 3, 4, 5, 6, 7, 8, 10, 14, 15})) << "no fields, no change";
}

TEST_F(StepoverTest, CustomisationListsTheModesOptions)
{
    set_property(panel, Property::Value::Enum("StepoverMode", 0, {}));
    Property::List list;
    panel->ask_properties(&list);
    std::vector<std::string> names;
    for (const auto& entry : list.Entries()) {
        names.push_back(entry.value.GetPrivateName());
        EXPECT_EQ(entry.source, 1);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Label", "StepoverMode", "Constant", "Scallop", "PercentOfToolFlat",
                                               "Multiple", "NumberOfStepovers", "MaximumStepover", "Angular",
                                               "VariableAverage", "UseDepthOfCut", "%ThreadLength", "Exact",
                                               "ScallopOption", "NumberOption", "StepoverMethodAvailable",
                                               "MultipleOption", "VariableAverageOption"}));
    // These indices follow the name list above: 2 is Constant, 13 is ScallopOption and 17 is
    // VariableAverageOption. A property added before them shifts the numbers.
    EXPECT_EQ(list.Entries()[2].grouping, "Individual option visibility");
    EXPECT_EQ(list.Entries()[13].grouping, "Mode specific");
    EXPECT_EQ(list.Entries()[17].value.AskChoices().size(), 3u);
}

// Every method with fields or a list of its own, "Stock per Pass" too, which
// no dialog of the library offers yet: in the cutting test dialog.
TEST_F(CuttingTest, ChoosingAMethodShowsItsFieldsAndTheListsItTakes)
{
    Stepover* panel = openTestDialog({3006})->GetStepover();
    EXPECT_EQ(offered_methods(panel), (std::vector<int>{1, 2, 3, 4, 5, 8, 13, 15}));
    EXPECT_EQ(panel->GetStepoverTypeComp()->ask_choices()[5], "Passes");
    const struct {
        const char* method;
        std::vector<std::string> fields;
    } choices[] = {
        {"Multiple", {"List"}},
        {"Passes", {"Number of Passes"}},
        {"Stock per Pass", {"Stock Per Pass"}},
        {"Variable Average", {"Maximum", "Minimum"}},
        {"##26Constant", {"Maximum Distance"}},
    };
    for (const auto& c : choices) {
        user_sets(panel->GetStepoverTypeComp(), c.method);
        EXPECT_EQ(shown_fields(panel), c.fields) << c.method;
    }
    // The loop ends on ##26Constant, so the builder must hold index 1. Reordering the choices
    // changes this expectation.
    EXPECT_EQ(stepoverBuilder()->GetStepoverType(), 1);
}

TEST_F(CuttingTest, TheConstantAndExactDistancesShowEachOthersValue)
{
    Stepover* panel = open({3006})->GetBoundaryStepover();
    panel->SetStepoverTypes(0x2 | 0x2000000);
    panel->UpdateSensitivity();
    // The title finds the inner value widget; the InheritableToolDep is its parent.
    auto* distance = dynamic_cast<InheritableToolDep*>(reachable("Maximum Distance")->ask_parent());
    ASSERT_NE(distance, nullptr);
    user_sets(distance->GetDoubleValue(), "4.5");
    EXPECT_DOUBLE_EQ(stepoverBuilder()->GetDistanceBuilder()->GetValue(), 4.5);
    // The 4.5 entered under Constant must already show in the Exact field, and 2.25 entered there
    // must come back through `distance`, a pointer taken before the method changed.
    user_sets(panel->GetStepoverTypeComp(), "Exact");
    auto* exact = dynamic_cast<InheritableToolDep*>(reachable("Distance")->ask_parent());
    ASSERT_NE(exact, nullptr);
    EXPECT_DOUBLE_EQ(exact->GetDoubleValue()->ask_value(), 4.5);
    user_sets(exact->GetDoubleValue(), "2.25");
    EXPECT_DOUBLE_EQ(distance->GetDoubleValue()->ask_value(), 2.25);
}

} // namespace Velkor::CamUI
