/*
 * These tests open the small milling panels inside a dialog, let a simulated user change a field,
 * and compare the builder, the visible fields and the picture shown. The fixture swaps the base
 * fixture's builder for a planar one, and a test may swap it again for plunge or planar milling. A
 * test first prepares the builder, then opens the dialog on item codes and fetches the panel from
 * it, since the dialog makes its panels from what the builder holds at that moment. A few panels
 * are also made directly by their factories, to pin down what they do without a builder.
 */
#include "cutting/CuttingFixture.hxx"

#include <functional>
#include <string>
#include <vector>

#include "artisan/Inheritable.hxx"
#include "artisan/MillingPanelBuilders.hxx"
#include "cutting/CamUI_FeatureResequencingCi.hxx"
#include "cutting/CamUI_FeatureResequencingGroupCi.hxx"
#include "cutting/CamUI_FinishPasses.hxx"
#include "cutting/CamUI_InOutTolerance.hxx"
#include "cutting/CamUI_MultiplePasses.hxx"
#include "cutting/CamUI_SmallArea.hxx"
#include "cutting/CamUI_StepUp.hxx"
#include "cutting/CamUI_VerticalPosition.hxx"
#include "cutting/CamUI_ZAxisSmoothing.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_Inheritable2dLength.hxx"
#include "framework/CamUI_InheritableDouble.hxx"
#include "framework/CamUI_InheritableInt.hxx"
#include "framework/CamUI_InheritableToolDep.hxx"
#include "kernos/Error.hxx"
#include "machina/Operation.hxx"
#include "operations/CamUI_PlanarMilling.hxx"
#include "operations/CamUI_PlanarOperation.hxx"
#include "operations/CamUI_PlungeMilling.hxx"

namespace Velkor::CamUI {

// The small milling panels inside the dialogs that place them, on a planar
// operation builder (or one of plunge or planar milling) and its cut
// parameters: the planar operation dialog cutting Follow Periphery, plunge
// and planar milling; the offsets and the resequencing group, which no
// dialog of the library places yet, in the cutting test dialog.
class MillingPanelsTest : public CuttingTest {
protected:
    // The base class has already installed a floor-and-wall builder. It is replaced here, so
    // m_planar and the helpers that read it refer to the planar operation builder from now on.
    void SetUp() override
    {
        CuttingTest::SetUp();
        useBuilder<CamBuilder::PlanarOperationBuilder>("Velkor::CamBuilder::PlanarOperationBuilder", "Velkor::PMOP_pm");
    }

    // Read from m_planar at each call, so after useBuilder it gives the cut parameters of the new
    // builder. A pointer kept from before the swap belongs to the old one.
    CamBuilder::MillCutParameters* cut() const { return m_planar->GetMillCutParameters(); }

    // Later dialogs open on a builder of `className` for an operation of `paramClass`.
    template <class B>
    B* useBuilder(const char* className, const char* paramClass)
    {
        // Closes the open dialog first, as its panels work on the builder that is about to be
        // replaced. Panel pointers taken from that dialog are no longer valid afterwards.
        m_session.reset();
        auto* builder = useParameterObject<B>(className, "PLANAR_1", "PLANAR_MILL", "Planar Milling", paramClass);
        m_planar = builder;
        // Follow Periphery: the planar dialogs show the finish passes for it.
        m_planar->GetCutPatternBuilder()->SetCutPattern(2);
        return builder;
    }

    // Opens the dialog of `className` on an item list of `codes`.
    template <class D = PlanarOperation>
    D* openDialog(std::initializer_list<int> codes, const char* className = "Velkor::CamUI::PlanarOperation")
    {
        // Repeats the steps of the base class's openItems, which is private there, with the dialog
        // type as a parameter. The item list is kept in a member so that it outlives this call, as
        // the dialog is opened on it.
        m_items = std::make_unique<ItemList>(std::initializer_list<std::pair<int, const char*>>{});
        for (int code : codes)
            m_items->add(code);
        DialogTest::open(*m_items, className);
        // The cast is not checked at run time: D must be the class named by className, or a base
        // of it. Passing one without the other gives a wrong pointer.
        return static_cast<D*>(m_session->dialog());
    }

    // Valid only while the open dialog is the cutting test dialog, that is after openTestDialog.
    // The cast does not check it.
    CuttingTestDialog* testDialog() const { return static_cast<CuttingTestDialog*>(m_session->dialog()); }

    // The cut parameters the dialog's builder holds, with offsets (cylinder or thread milling).
    CamBuilder::OffsetCutParameters* useOffsets(const char* className)
    {
        // The fixture owns the new object; the planar builder is just given the pointer. Call this
        // before opening the dialog, so that the offset panels find their builders.
        m_offsets = host_create<CamBuilder::OffsetCutParameters>(className);
        m_planar->SetCutParameters(m_offsets);
        return m_offsets;
    }

    void TearDown() override
    {
        // The dialog goes first, because its offset panels work on builders inside m_offsets. The
        // base TearDown comes last, while the host is still needed for the deletion before it.
        m_session.reset();
        OM_delete_object(m_offsets);
        CuttingTest::TearDown();
    }

    // The user clicks into `widget`; the panel's picture is what the dialog shows for it.
    const char* focusPicture(UICOMP* widget, CamCiBaseComp* panel)
    {
        // The focus has to come first, since the picture the dialog returns depends on which field
        // of the panel is active.
        frameset::user_focuses(widget);
        return static_cast<Cstd*>(m_session->dialog())->AskImageForActiveChild(panel);
    }

    // Holds one object at a time. A test that calls useOffsets twice must delete the first object
    // itself before the second call overwrites this pointer.
    CamBuilder::OffsetCutParameters* m_offsets = nullptr;
};

// Field 1 is the outer tolerance and field 0 the inner one. Typing 0.05 into field 1 must arrive
// at index 1 of the builder, and each field has its own picture, so a mix-up of the two would show
// in either check.
TEST_F(MillingPanelsTest, TheTolerancesWriteTheirBuilderAndShowThePictureOfTheFocusedField)
{
    InOutTolerance* panel = openDialog({PlanarOperation::TolerancesItem})->GetTolerances();
    ASSERT_NE(panel, nullptr);
    Inheritable2dLength* field = panel->GetTolerances();
    user_sets(field->GetDoubleValue1(), "0.05");
    EXPECT_DOUBLE_EQ(cut()->GetTolerances()->GetValue(1), 0.05);
    EXPECT_STREQ(focusPicture(field->GetDoubleValue1(), panel), "cd_outol_pm");
    EXPECT_STREQ(focusPicture(field->GetDoubleValue0(), panel), "cd_intol_pm");
}

TEST_F(MillingPanelsTest, ATolerancePanelWithoutPictureKeysShowsNone)
{
    // No dialog takes these two panels, so the test deletes them itself. Null picture keys are
    // read back as empty strings, not as null pointers.
    InOutTolerance* panel = InOutToleranceFactory::Create(cut()->GetTolerances(), nullptr, nullptr);
    EXPECT_STREQ(panel->GetIntolImageName(), "");
    EXPECT_STREQ(panel->GetOuttolImageName(), "");
    InOutTolerance* empty = InOutToleranceFactory::Create(nullptr, "cd_intol", "cd_outol");
    EXPECT_EQ(empty->GetTolerances(), nullptr);
    EXPECT_STREQ(empty->GetIntolImageName(), "") << "without a builder the panel takes nothing";
    OM_delete_object(panel);
    OM_delete_object(empty);
}

TEST_F(MillingPanelsTest, AddFinishPassesSetsTheCountTheStepoverShowsWithIt)
{
    // The three flags choose which panel builders the cut parameters hold. Across these tests the
    // first goes with the finish passes, the second with the small area and the third with the
    // smoothing. It is called before the dialog opens, which needs the builder to make the panel.
    cut()->HoldPanelBuilders(true, false, false);
    FinishPasses* panel = openDialog({4230})->GetFinishPasses();
    ASSERT_NE(panel, nullptr);
    CamBuilder::FinishPassesBuilder* builder = cut()->GetFinishPasses();
    EXPECT_FALSE(panel->GetAddFinishPasses()->ask_value());
    EXPECT_FALSE(panel->GetNumberOfPasses()->is_visible());
    EXPECT_FALSE(panel->GetFinishStepover()->is_visible());

    // Switching on with a count of 0 raises it to 1, in the field and in the builder. Switching
    // off below writes 0 back and hides the count and the stepover again, so the builder's count
    // alone carries the on and off state.
    user_sets(panel->GetAddFinishPasses(), "1");
    EXPECT_EQ(panel->GetNumberOfPasses()->ask_value(), 1);
    EXPECT_EQ(builder->GetNumberOfFinishPasses(), 1) << "the builder takes the count the panel shows";
    EXPECT_TRUE(panel->GetNumberOfPasses()->is_visible());
    EXPECT_TRUE(panel->GetFinishStepover()->is_visible());
    EXPECT_STREQ(panel->GetActiveImage(), "cd_finish_passes_1");

    user_sets(panel->GetAddFinishPasses(), "0");
    EXPECT_EQ(builder->GetNumberOfFinishPasses(), 0);
    EXPECT_FALSE(panel->GetNumberOfPasses()->is_visible());
    EXPECT_STREQ(panel->GetActiveImage(), "cd_finish_passes_0");
}

TEST_F(MillingPanelsTest, ACountAlreadyThereStaysAndTheToggleFollowsTheBuilderWhenTheDialogIsTakenBack)
{
    cut()->HoldPanelBuilders(true, false, false);
    FinishPasses* panel = openDialog({4230})->GetFinishPasses();
    CamBuilder::FinishPassesBuilder* builder = cut()->GetFinishPasses();
    // Set on the builder, not by the user, and followed by a refresh so that the panel sees it.
    // Switching on must then keep 3; the starting count of 1 is meant for a builder that has none.
    builder->SetProperty("number_of_finish_passes", 3);
    m_session->dialog()->refresh_dialog();
    user_sets(panel->GetAddFinishPasses(), "1");
    EXPECT_EQ(builder->GetNumberOfFinishPasses(), 3);

    // The count drops to 0 while the panel still shows its toggle on. on_hijack derives the toggle
    // from the builder again, so it must go off.
    builder->SetProperty("number_of_finish_passes", 0);
    panel->on_hijack();
    EXPECT_FALSE(panel->GetAddFinishPasses()->ask_value());
    EXPECT_STREQ(focusPicture(panel->GetFinishStepover()->GetDoubleValue(), panel), "cd_finish_stepover");
}

TEST_F(MillingPanelsTest, APanelWhoseDialogOnlyMakesItOnABuilderRefusesNone)
{
    // The creation is wrapped in a function for each row because the four factories take different
    // arguments. What they share is the null builder in first place.
    const struct {
        const char* className;
        std::function<void()> create;
    } cases[] = {
        {"Velkor::CamUI::FinishPasses", [] { FinishPassesFactory::Create(nullptr, 0, 0); }},
        {"Velkor::CamUI::SmallArea", [] { SmallAreaFactory::Create(nullptr, 0, 0); }},
        {"Velkor::CamUI::ZAxisSmoothing", [] { ZAxisSmoothingFactory::Create(nullptr, nullptr, false); }},
        {"Velkor::CamUI::StepUp", [] { StepUpFactory::Create(nullptr, 0, 0); }},
    };
    for (const auto& c : cases) {
        // A try block and not EXPECT_THROW, because the code and the text of the exception are
        // compared too. The failure line is reached only if the factory returns. The text begins
        // with the full class name, so a panel reporting under another name is noticed.
        try {
            c.create();
            ADD_FAILURE() << c.className << " took no builder";
        } catch (const Error::Exception& error) {
            EXPECT_EQ(error.askCode(), 3775002) << c.className;
            EXPECT_EQ(std::string(error.what()), std::string(c.className) + " class received no builder object.");
        }
    }
}

TEST_F(MillingPanelsTest, StepUpIsThePlungeBuildersDistance)
{
    // The same item code on a plain planar operation yields no component, which shows that the
    // panel depends on the builder's class. useBuilder then closes this dialog before the plunge
    // milling one is opened.
    EXPECT_EQ(openDialog({4232})->GetComponentCount(4232), 0) << "a planar operation has no step up";
    auto* plunge = useBuilder<CamBuilder::PlungeMillingBuilder>("Velkor::CamBuilder::PlungeMillingBuilder",
                                                                "Velkor::PMOP_pl");
    StepUp* panel = openDialog<PlungeMilling>({4232}, "Velkor::CamUI::PlungeMilling")->GetStepUp();
    ASSERT_NE(panel, nullptr);
    user_sets(panel->GetStepUpDistance()->GetDoubleValue(), "2.5");
    EXPECT_DOUBLE_EQ(plunge->GetStepUpBuilder()->GetStepUpDistanceBuilder()->GetValue(), 2.5);
}

// Goes through both states. Ignore stores 1 and shows the size; going back to cutting hides it.
// The panel's own picture ends in the status, 1 or 0, while the focused size field has a picture
// of its own.
TEST_F(MillingPanelsTest, IgnoringSmallAreasShowsTheirSize)
{
    cut()->HoldPanelBuilders(false, true, false);
    SmallArea* panel = openDialog({4231})->GetSmallArea();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->GetAreaSize()->is_visible());
    user_sets(panel->GetStatusComp(), "Ignore");
    EXPECT_EQ(cut()->GetSmallAreaAvoidance()->GetSmallAreaStatus(), 1);
    EXPECT_TRUE(panel->GetAreaSize()->is_visible());
    EXPECT_STREQ(panel->GetActiveImage(), "cd_small_area_1");
    EXPECT_STREQ(focusPicture(panel->GetAreaSize()->GetDoubleValue(), panel), "cd_small_area_size");
    user_sets(panel->GetStatusComp(), "##61Cut");
    EXPECT_FALSE(panel->GetAreaSize()->is_visible());
    EXPECT_STREQ(panel->GetActiveImage(), "cd_small_area_0");
}

TEST_F(MillingPanelsTest, SmoothingOnShowsItsRadiusAndRampAngle)
{
    cut()->HoldPanelBuilders(false, false, true);
    ZAxisSmoothing* panel = openDialog({4272})->GetZAxisSmoothing();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->GetRadius()->is_visible());
    EXPECT_FALSE(panel->GetRampAngle()->is_visible());
    user_sets(panel->GetOptionComp(), "##25On");
    EXPECT_TRUE(panel->GetRadius()->is_visible());
    EXPECT_TRUE(panel->GetRampAngle()->is_visible());
    EXPECT_STREQ(panel->GetActiveImage(), "cd_zaxis_smoothing_1");
    EXPECT_STREQ(focusPicture(panel->GetRampAngle()->GetDoubleValue(), panel), "cd_zaxis_smoothing_angle");
    EXPECT_STREQ(focusPicture(panel->GetRadius()->GetDoubleValue(), panel), "cd_zaxis_smoothing_radius");
    // After the radius had the focus, returning to the option must bring back the picture for the
    // option's current value, 1, and not leave the radius picture standing.
    frameset::user_focuses(panel->GetOptionComp());
    EXPECT_STREQ(panel->GetActiveImage(), "cd_zaxis_smoothing_1");
}

// The counts and order of the multiple passes, as a user sets them.
class MultiplePassesTest : public MillingPanelsTest {
protected:
    // Must be the first call in a test: it puts a planar milling builder in place of the planar
    // operation one and sets m_milling, which passes() reads.
    MultiplePasses* openPasses()
    {
        m_milling = useBuilder<CamBuilder::PlanarMillingBuilder>("Velkor::CamBuilder::PlanarMillingBuilder",
                                                                 "Velkor::PMOP_pm");
        return openDialog<PlanarMilling>({4238}, "Velkor::CamUI::PlanarMilling")->GetMultiplePasses();
    }
    // Follows m_milling without a check, so it may be used only after openPasses.
    CamBuilder::MultiplePassesBuilder* passes() const { return m_milling->GetMultiplePassesBuilder(); }

    // The same object as m_planar, kept under its own type because the multiple passes are asked
    // from it. Not owned here, and null until openPasses has run.
    CamBuilder::PlanarMillingBuilder* m_milling = nullptr;
};

TEST_F(MultiplePassesTest, APlanarMillingBuilderHasNoAuxiliaryFloor)
{
    MultiplePasses* panel = openPasses();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetAuxiliaryFloorComp(), nullptr);
    // Five members, as the auxiliary floor field is not made for this builder. With neither kind
    // of passes on, the order and the total thickness stay hidden.
    EXPECT_EQ(panel->GetDepthPassesGroup()->ask_members().size(), 5u);
    EXPECT_EQ(panel->GetDepthPassesComp()->bound_property(), "depth_passes");
    EXPECT_FALSE(panel->GetOrderGroup()->is_visible());
    EXPECT_FALSE(panel->GetTotalThickness()->is_visible());
}

TEST_F(MultiplePassesTest, TheOrderFollowsWhichPassesAreOn)
{
    MultiplePasses* panel = openPasses();
    // Starts from 1 so that the 0 expected next must have been written by the panel. From a stored
    // 0 the check would pass even if nothing happened.
    passes()->SetProperty("order", 1);
    user_sets(panel->GetSidePassesComp(), "1");
    EXPECT_EQ(passes()->GetOrder(), 0) << "side passes alone come first";
    EXPECT_FALSE(panel->GetOrderGroup()->is_visible());
    EXPECT_TRUE(panel->GetSideIncrement()->is_visible());
    EXPECT_FALSE(panel->GetNumSidePasses()->is_visible());

    // Now both kinds are on, so the order is a real choice: its group appears and the stored 0 is
    // left alone.
    user_sets(panel->GetDepthPassesComp(), "1");
    EXPECT_TRUE(panel->GetOrderGroup()->is_visible());
    EXPECT_EQ(panel->GetOrderComp()->ask_value(), 0) << "both on: the stored order stays";

    // With the side passes off the depths stand alone, and the order becomes 1 in the builder and
    // in the list, without the user touching it.
    user_sets(panel->GetSidePassesComp(), "0");
    EXPECT_EQ(passes()->GetOrder(), 1) << "depths alone come first";
    EXPECT_EQ(panel->GetOrderComp()->ask_value(), 1);
    EXPECT_FALSE(panel->GetTotalThickness()->is_visible());
    EXPECT_STREQ(panel->GetActiveImage(), "cd_wall_multi_passes_cut_flag_0");

    // The step method decides which field describes the depths: counting by passes shows their
    // number and hides the increment.
    user_sets(panel->GetDepthStepMethodComp(), "Passes");
    EXPECT_TRUE(panel->GetNumDepthPasses()->is_visible());
    EXPECT_FALSE(panel->GetDepthIncrement()->is_visible());
    EXPECT_STREQ(panel->GetActiveImage(), "cd_floor_multi_passes_step_method_1");
}

TEST_F(MultiplePassesTest, ANewOrderShowsItsPictureWithoutARefresh)
{
    MultiplePasses* panel = openPasses();
    user_sets(panel->GetSidePassesComp(), "1");
    user_sets(panel->GetDepthPassesComp(), "1");
    // Taken after both kinds are on, so the visibility changes made by those two steps are not
    // counted. An unchanged number afterwards shows that a new order updates the picture without
    // setting the visibility of the fields again.
    const std::size_t shown = standin::count("UICOMP::set_visibility");
    user_sets(panel->GetOrderComp(), "Depth First");
    EXPECT_STREQ(panel->GetActiveImage(), "cd_multi_passes_order_1");
    EXPECT_EQ(standin::count("UICOMP::set_visibility"), shown) << "the fields stay as they were";
    EXPECT_TRUE(panel->GetSideIncrement()->is_visible());
    EXPECT_STREQ(focusPicture(panel->GetNumSidePasses()->GetIntValue(), panel), "cd_wall_multi_passes_step_method_1");
}

// The offsets of cylinder and thread milling.
TEST_F(MillingPanelsTest, ACylinderOffsetIsADistanceAThreadOffsetMayCountTeeth)
{
    // For a cylinder the teeth choice is taken out of the list and its number field stays hidden.
    // The bound property names show that the top and bottom panels edit different offsets of the
    // same cut parameters.
    useOffsets("Velkor::CamBuilder::CylinderMillingCutParameters");
    VerticalPosition* top = openTestDialog({4, 5})->GetTopOffset();
    ASSERT_NE(top, nullptr);
    EXPECT_FALSE(top->GetOffsetOptionComp()->offers(OffsetByTeeth));
    EXPECT_FALSE(top->GetTeethNumberComp()->is_visible());
    EXPECT_EQ(top->bound_property(), "top_offset");
    EXPECT_EQ(testDialog()->GetBottomOffset()->bound_property(), "bottom_offset");

    // The dialog is closed before the offsets it shows are deleted, and they are deleted before
    // useOffsets overwrites the pointer, which would leave the first object without an owner.
    m_session.reset();
    OM_delete_object(m_offsets);
    CamBuilder::OffsetCutParameters* thread = useOffsets("Velkor::CamBuilder::ThreadMillingCutParameters");
    openTestDialog({4, 5});
    const struct {
        VerticalPosition* panel;
        const char* picture;
    } cases[] = {{testDialog()->GetTopOffset(), "cd_top_offset_number_of_teeth_tm"},
                 {testDialog()->GetBottomOffset(), "cd_bottom_offset_number_of_teeth_tm"}};
    // Both panels start as a distance. Choosing the teeth swaps one field for the other, and the
    // pictures differ in top and bottom, so a panel using its neighbour's picture would fail.
    for (const auto& c : cases) {
        EXPECT_TRUE(c.panel->GetDistanceComp()->is_visible());
        user_sets(c.panel->GetOffsetOptionComp(), "Number of Teeth");
        EXPECT_TRUE(c.panel->GetTeethNumberComp()->is_visible());
        EXPECT_FALSE(c.panel->GetDistanceComp()->is_visible());
        EXPECT_STREQ(c.panel->GetActiveImage(), c.picture);
    }
    // The choice must also reach the builder, where the teeth are stored as offset type 1.
    EXPECT_EQ(thread->GetTopOffset()->GetProperty("offset_type"), JAX_BASE_BUILDER::PropertyValue{1});
}

TEST_F(MillingPanelsTest, AnOffsetWithoutBuilderStaysEmpty)
{
    // Unlike the panels that raise an error without a builder, this one is made but holds no
    // fields. DisableNumberOfTeeth must therefore cope with a missing option list, and update
    // answers that it handled nothing. The test owns the panel.
    VerticalPosition* panel = VerticalPositionFactory::Create("Top Offset", nullptr);
    EXPECT_EQ(panel->GetOffsetOptionComp(), nullptr);
    panel->DisableNumberOfTeeth();
    EXPECT_EQ(panel->update(), OM::UpdateNotHandled);
    OM_delete_object(panel);
}

// The resequencing group the host makes by class name, and its edit button.
TEST_F(MillingPanelsTest, TheResequencingGroupHoldsTheMenuAndItsEditButtonInOneRow)
{
    FeatureResequencingGroupCi* group = openTestDialog({4901})->GetFeatureResequencing();
    ASSERT_NE(group, nullptr);
    FeatureResequencingCi* panel = group->GetResequencing();
    EXPECT_STREQ(group->GetGroup()->ask_label(), "Feature Resequencing");
    // The group holds the panel as its one member; the menu and the button belong to the panel,
    // not directly to the group.
    EXPECT_EQ(group->GetGroup()->ask_members(), std::vector<UICOMP*>{panel});
    EXPECT_STREQ(panel->GetOptionMenu()->ask_label(), "Feature Resequence");
    EXPECT_EQ(panel->GetOptionMenu()->ask_choices(),
              (std::vector<std::string>{"None", "Minimize Tool Travel", "Banding"}));
    EXPECT_EQ(panel->GetEditButton()->ask_icon(), "edit");
    EXPECT_EQ(panel->GetParamObject(), m_param);
    // The row comes from the attachments: the right side of the menu is tied to the button, and
    // the button's top is cleared so that it is not placed below the menu.
    const Attachment& right = panel->GetOptionMenu()->ask_dialog_layout().Ask(Side::Right);
    EXPECT_EQ(right.mode, Attachment::Attached);
    EXPECT_EQ(right.target, panel->GetEditButton());
    EXPECT_EQ(panel->GetEditButton()->ask_dialog_layout().Ask(Side::Top).mode, Attachment::Cleared);
}

TEST_F(MillingPanelsTest, TheEditButtonOpensTheDialogOfTheChosenMethod)
{
    FeatureResequencingCi* panel = openTestDialog({4901})->GetFeatureResequencing()->GetResequencing();
    // A null dialog name means that the button opens neither of the two dialogs for that method.
    const struct {
        const char* method;
        const char* dialog;
    } cases[] = {{"None", nullptr},
                 {"Minimize Tool Travel", "UI_PARAM_reseq_trav_dialog"},
                 {"Banding", "UI_PARAM_reseq_band_dialog"}};
    // Counts the logged calls whose arguments contain the panel's pool name, matched letter for
    // letter. Pools made by other code for its own use are left out; each match adds 1 through the
    // comparison.
    auto pools = [](const char* call) {
        std::size_t count = 0;
        for (const auto& entry : standin::calls(call))
            count += entry.args.find("FeatureReseqencingCi") != std::string::npos;
        return count;
    };
    for (const auto& c : cases) {
        user_sets(panel->GetOptionMenu(), c.method);
        // The counts are taken after the method is chosen, so the differences below come from the
        // button press alone.
        const std::size_t made = pools("CMEM_private_create_pool");
        const std::size_t travel = standin::count("UI_PARAM_reseq_trav_dialog");
        const std::size_t banding = standin::count("UI_PARAM_reseq_band_dialog");
        m_session->deliver(panel->GetEditButton());
        // Holds for None as well: the pool is made and deleted on each press, whether or not a
        // dialog opens.
        EXPECT_EQ(pools("CMEM_private_create_pool"), made + 1) << c.method;
        EXPECT_EQ(pools("CMEM_private_delete_pool"), made + 1) << c.method << ": the pool goes with the dialog";
        // The null test comes first because a std::string must not be built from a null pointer.
        // For None both flags are false, so neither count may grow.
        const bool isTravel = c.dialog && std::string(c.dialog) == "UI_PARAM_reseq_trav_dialog";
        const bool isBanding = c.dialog && !isTravel;
        EXPECT_EQ(standin::count("UI_PARAM_reseq_trav_dialog"), travel + (isTravel ? 1 : 0)) << c.method;
        EXPECT_EQ(standin::count("UI_PARAM_reseq_band_dialog"), banding + (isBanding ? 1 : 0)) << c.method;
    }
}

// The host may open the component by its class name alone, as it opens any
// class of the library: made without its factory it has no menu and no
// button, so it shows nothing and hears its own events without acting.
TEST_F(MillingPanelsTest, TheResequencingComponentOpenedAloneShowsNothing)
{
    // Opens the component itself as the dialog, by its class name, so the steps its factory would
    // do are left out. The test then expects no menu, no items and an empty tree.
    ItemList list{{4901, ""}};
    frameset::Session& alone = DialogTest::open(list, "Velkor::CamUI::FeatureResequencingCi");
    auto* panel = static_cast<FeatureResequencingCi*>(alone.dialog());
    EXPECT_EQ(panel->GetOptionMenu(), nullptr);
    EXPECT_EQ(panel->ask_num_dialog_items(), 0);
    EXPECT_EQ(tree(), "");
    // The component's own event is delivered to it with no menu to read. It must return without
    // creating a user interface object, and the session must still be in order afterwards.
    alone.deliver(panel);
    EXPECT_EQ(standin::count("UI_CAM_create_ui_obj"), 0u);
    EXPECT_TRUE(alone.ok());
}

} // namespace Velkor::CamUI
