#include "operations/PlanarFamilyFixture.hxx"

#include <string>
#include <vector>

#include "artisan/HoleMillingBuilders.hxx"
#include "artisan/MillingPanelBuilders.hxx"
#include "artisan/NcmHoleMachiningBuilders.hxx"
#include "cutting/CamUI_Stepover.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/Memory.hxx"
#include "operations/CamUI_CylinderMilling.hxx"
#include "operations/CamUI_ThreadMilling.hxx"

namespace Velkor::CamUI {

// Cylinder and thread milling opened by the host on their operation
// builders, with their cut parameters and, unless a test says otherwise,
// the non-cutting moves of hole machining.
class HoleMillingTest : public PlanarFamilyTest {
protected:
    void TearDown() override
    {
        // The session ends before the cut parameters are deleted, so no open dialog is left on a
        // builder whose parameters are gone.
        m_session.reset();
        // Null when a test made no builder, or when a looping test already deleted its last
        // parameters; the check avoids a second delete.
        if (m_cut)
            OM_delete_object(m_cut);
        PlanarFamilyTest::TearDown();
    }

    template <class B>
    B* useHoleMilling(const char* builderClass, const char* cutClass, bool nonCutting = true)
    {
        B* builder = useOperation<B>("Velkor::OPR", builderClass, "Hole Milling");
        // Only the latest pointer is kept. A test that calls this again must first delete the
        // previous object, or TearDown will not reach it.
        m_cut = host_create<CamBuilder::CutParameters>(cutClass);
        builder->SetCutParameters(m_cut);
        // Without this step the operation is given no non-cutting builder, which is how tests
        // reach the case where item 6 counts no components.
        if (nonCutting)
            builder->HoldNonCuttingBuilder(
                host_create<CamBuilder::NcmCylinderMachining>("Velkor::CamBuilder::NcmCylinderMachining"));
        return builder;
    }

    CamBuilder::CylinderMillingBuilder* useCylinder(bool nonCutting = true)
    {
        return useHoleMilling<CamBuilder::CylinderMillingBuilder>("Velkor::CamBuilder::CylinderMillingBuilder",
                                                                 "Velkor::CamBuilder::CylinderMillingCutParameters",
                                                                 nonCutting);
    }

    CamBuilder::ThreadMillingBuilder* useThread(bool nonCutting = true)
    {
        return useHoleMilling<CamBuilder::ThreadMillingBuilder>("Velkor::CamBuilder::ThreadMillingBuilder",
                                                               "Velkor::CamBuilder::ThreadMillingCutParameters",
                                                               nonCutting);
    }

    // Replaces the list of an earlier call, so a session opened on that list should be closed
    // first. The fixture owns the new list, which therefore outlives this call.
    template <class D>
    D* openWith(std::initializer_list<int> codes, const char* className)
    {
        // The empty list is spelled out with its type because make_unique cannot deduce one from
        // bare braces. The codes are then added one by one, without a title.
        m_list = std::make_unique<ItemList>(std::initializer_list<std::pair<int, const char*>>{});
        for (int code : codes)
            m_list->add(code);
        return openAs<D>(*m_list, className);
    }

    // The components item `code` places, as the layout asks for them.
    std::vector<UICOMP*> placed(int code)
    {
        UICOMP** components = nullptr;
        int count = 0;
        static_cast<Cstd*>(m_session->dialog())->GetComponents(code, 0, &components, &count);
        // Copies the pointers, not the components, so the array can be freed while the result
        // stays usable. A count of 0 gives an empty vector.
        std::vector<UICOMP*> result(components, components + count);
        SM_free(components);
        return result;
    }

    // The user gives `widget` the value `text` and the host delivers the change.
    void userSets(UICOMP* widget, const std::string& text)
    {
        // A failed ASSERT leaves only this helper, before the change is delivered; the calling
        // test carries on, so its later expectations may fail as well.
        ASSERT_NE(widget, nullptr);
        std::string problem;
        ASSERT_TRUE(frameset::user_sets(widget, text, problem)) << problem;
        m_session->deliver(widget);
    }

    // Gives null when no widget with that label is placed, which the "Start from Center" test
    // relies on.
    const frameset::Node* shown(const std::string& label) const { return shownLabelled(m_session->tree().tree(), label); }

    // Whether a user can reach the widget labelled `label`.
    bool visible(const std::string& label) const { return reachable(label) != nullptr; }

    CamBuilder::CutParameters* m_cut = nullptr;
    std::unique_ptr<ItemList> m_list;
};

// Code 7 is left out. The expected counts in EveryItemCountsWhatItPlaces follow this order, so a
// code added here needs a count at the same position there.
constexpr std::initializer_list<int> HoleMillingCylinderItems = {0, 1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 4006, 4037};

TEST_F(HoleMillingTest, TheCutPatternAndTheSelectorsDecideWhatCylinderMillingShows)
{
    struct Case {
        int pattern, blank, helix, depth;
        // Axial stepover; blank diameter, start diameter, blank distance;
        // diameter for helix, helix diameter, thickness; depth per
        // revolution, ramp angle, pitch.
        std::vector<bool> shown;
    };
    // A selector matters only while the pattern shows it. In the second row pattern 0 hides the
    // helix and depth selectors, so their value 1 reveals nothing, while blank 1 swaps "Start
    // Diameter" for "Blank Distance". In the fourth row pattern 1 shows the depth selector, and
    // its value 1 gives "Ramp Angle" instead of "Pitch".
    const Case cases[] = {
        {0, 0, 0, 0, {true, true, true, false, false, false, false, false, false, false}},
        {0, 1, 1, 1, {true, true, false, true, false, false, false, false, false, false}},
        {1, 0, 0, 0, {false, true, true, false, false, false, false, true, false, true}},
        {1, 1, 0, 1, {false, true, false, true, false, false, false, true, true, false}},
        {2, 0, 0, 0, {true, false, false, false, true, true, false, true, false, true}},
        {2, 1, 1, 1, {true, false, false, false, true, false, true, true, true, false}},
    };
    // Same order as the flags in Case::shown, since the two vectors are compared position by
    // position.
    const std::vector<std::string> labels = {"Axial Stepover", "Blank Diameter", "Start Diameter",
                                             "Blank Distance", "Diameter for Helix", "Diameter",
                                             "Thickness", "Depth per Revolution", "Ramp Angle", "Pitch"};
    for (const Case& c : cases) {
        for (bool byUser : {false, true}) {
            SCOPED_TRACE(::testing::Message() << "pattern " << c.pattern << " selectors " << c.blank << c.helix
                                              << c.depth << (byUser ? " chosen by the user" : " stored"));
            CamBuilder::CylinderMillingBuilder* builder = useCylinder();
            // For the user's variant another pattern is stored first, so that the choice is a real
            // change: case 2 starts from (2 + 1) % 3 = 0.
            builder->SetProperty("cut_pattern", byUser ? (c.pattern + 1) % 3 : c.pattern);
            builder->SetProperty("blank_diameter", c.blank);
            builder->SetProperty("diameter_for_helix", c.helix);
            builder->SetProperty("depth_per_revolution", c.depth);
            CylinderMilling* dialog = openWith<CylinderMilling>(HoleMillingCylinderItems, "Velkor::CamUI::CylinderMilling");
            // Indexed by the stored pattern number, so the order must match the builder's values.
            const char* const patterns[] = {"Spiral", "Helical", "Helical/Spiral"};
            if (byUser)
                userSets(dialog->GetCutPattern(), patterns[c.pattern]);
            EXPECT_EQ(builder->GetCutPattern(), c.pattern);
            std::vector<bool> seen;
            for (const std::string& label : labels)
                seen.push_back(visible(label));
            EXPECT_EQ(seen, c.shown);
            // Each round builds a new operation, so the old one is taken down here in the same
            // order as in TearDown. Clearing the pointer keeps TearDown from deleting it again.
            m_session.reset();
            OM_delete_object(m_cut);
            m_cut = nullptr;
        }
    }
}

TEST_F(HoleMillingTest, ChoosingASelectorShowsTheFieldOfTheChoice)
{
    CamBuilder::CylinderMillingBuilder* builder = useCylinder();
    builder->SetProperty("cut_pattern", 1);
    openWith<CylinderMilling>(HoleMillingCylinderItems, "Velkor::CamUI::CylinderMilling");
    // Confirms the starting state; otherwise the later check that "Pitch" is gone could pass
    // without any change.
    ASSERT_TRUE(visible("Pitch"));
    userSets(shown("Depth per Revolution")->component, "Ramp Angle");
    EXPECT_EQ(builder->GetDepthPerRevolution(), 1);
    EXPECT_TRUE(visible("Ramp Angle"));
    EXPECT_FALSE(visible("Pitch"));
    userSets(shown("Blank Diameter")->component, "Distance");
    EXPECT_TRUE(visible("Blank Distance"));
    EXPECT_FALSE(visible("Start Diameter"));
}

// Every item counts exactly the components it places, with and without the
// non-cutting moves that "Start from Center" needs.
TEST_F(HoleMillingTest, EveryItemCountsWhatItPlaces)
{
    struct Case {
        const char* dialogClass;
        std::vector<int> codes;
        bool nonCutting;
        std::vector<int> counts;
    };
    // Codes and counts pair up by position. In the full cylinder list items 9, 10 and 11 place
    // three components each, and item 6 drops from 1 to 0 without non-cutting moves. Thread
    // milling's item 6 does the same.
    const Case cases[] = {
        {"Velkor::CamUI::CylinderMilling", HoleMillingCylinderItems, true, {1, 1, 1, 1, 1, 1, 1, 1, 3, 3, 3, 1, 1, 1, 1, 1}},
        {"Velkor::CamUI::CylinderMilling", HoleMillingCylinderItems, false, {1, 1, 1, 1, 1, 1, 0, 1, 3, 3, 3, 1, 1, 1, 1, 1}},
        {"Velkor::CamUI::CylinderMilling", {5, 6}, true, {1, 1}},
        {"Velkor::CamUI::ThreadMilling", {0, 1, 2, 3, 4, 5, 6, 7, 8, 4006, 4037}, true, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {"Velkor::CamUI::ThreadMilling", {6, 7}, false, {0, 1}},
        {"Velkor::CamUI::ThreadMilling", {5}, true, {1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.dialogClass << " non-cutting " << c.nonCutting);
        if (std::string(c.dialogClass) == "Velkor::CamUI::CylinderMilling")
            useCylinder(c.nonCutting);
        else
            useThread(c.nonCutting);
        // Built here because openWith takes an initializer_list, while the codes of a case are in
        // a vector.
        m_list = std::make_unique<ItemList>(std::initializer_list<std::pair<int, const char*>>{});
        for (int code : c.codes)
            m_list->add(code);
        Cstd* dialog = openAs<Cstd>(*m_list, c.dialogClass);
        for (std::size_t i = 0; i < c.codes.size(); ++i) {
            SCOPED_TRACE(c.codes[i]);
            EXPECT_EQ(dialog->GetComponentCount(c.codes[i]), c.counts[i]);
            const std::vector<UICOMP*> components = placed(c.codes[i]);
            EXPECT_EQ(static_cast<int>(components.size()), c.counts[i]);
            for (UICOMP* component : components)
                EXPECT_NE(component, nullptr);
            // A negative state stands for an item that was not placed, which must coincide with a
            // count of 0.
            EXPECT_EQ(itemState(c.codes[i]) >= 0, c.counts[i] > 0) << "the dialog places what the item counts";
        }
        m_session.reset();
        OM_delete_object(m_cut);
        m_cut = nullptr;
    }
}

TEST_F(HoleMillingTest, StartFromCenterIsMadeWithoutItsItemAndBoundToTheNonCuttingMoves)
{
    CamBuilder::CylinderMillingBuilder* builder = useCylinder();
    // Only item 8 is listed, so the widget has to exist without being placed by any item.
    CylinderMilling* dialog = openWith<CylinderMilling>({8}, "Velkor::CamUI::CylinderMilling");
    ASSERT_NE(dialog->GetStartFromCenter(), nullptr);
    EXPECT_EQ(shown("Start from Center"), nullptr) << "placed nowhere";
    EXPECT_EQ(dialog->GetStartFromCenter()->bound_builder(), builder->GetNonCuttingBuilder());
    EXPECT_EQ(dialog->GetStartFromCenter()->bound_property(), "start_from_center");
}

TEST_F(HoleMillingTest, TheCuttingSubDialogsHaveTheirFixedLists)
{
    struct Case {
        const char* dialogClass;
        std::vector<int> codes;
        const char* helpContext;
    };
    const Case cases[] = {
        {"Velkor::CamUI::CylinderMilling",
         {1010, 1020, 1017, 3, 13, 1018, 1017, 14, 1018, 1019, 4, 5, 1018, 1015, 1011, 1010, 1020, 1017, 4006, 1018,
          1017, 4037, 1018, 1015, 1011},
         "UI_CAM_CMOP_CUTTING"},
        {"Velkor::CamUI::ThreadMilling",
         {1010, 1020, 1017, 3, 8, 1018, 1019, 4, 5, 1018, 1015, 1011, 1010, 1020, 1017, 4006, 1018, 1017, 4037, 1018,
          1015, 1011},
         "UI_CAM_TMOP_CUTTING"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dialogClass);
        if (std::string(c.dialogClass) == "Velkor::CamUI::CylinderMilling")
            useCylinder();
        else
            useThread();
        m_list = std::make_unique<ItemList>(std::initializer_list<std::pair<int, const char*>>{{2, ""}, {3, ""}});
        openAs<Cstd>(*m_list, c.dialogClass);
        // The ASSERT inside the lambda returns from the lambda alone, so whether the sub-dialog
        // opened is checked again on the result.
        const SubDialogSeen seen = seeSubDialog([this] { ASSERT_TRUE(press("Cutting Parameters")); }, -3);
        ASSERT_TRUE(seen.opened);
        EXPECT_EQ(seen.codes, c.codes);
        EXPECT_EQ(seen.title, "Cutting Parameters");
        EXPECT_EQ(seen.helpContext, c.helpContext);
        EXPECT_EQ(seen.titles[0], "Strategy");
        // Code 1019 occurs once in each list, so it can be looked up by code; 1017 repeats and
        // needs a position.
        EXPECT_EQ(seen.titleOf(1019), "Extend Path");
        // Counted from the end because the lists differ in length but share their last ten codes.
        // With 25 cylinder codes this is index 20, with 22 thread codes index 17; both are the
        // 1017 just before 4037.
        EXPECT_EQ(seen.titles[seen.codes.size() - 5], "Tolerance");
        m_session.reset();
        OM_delete_object(m_cut);
        m_cut = nullptr;
    }
}

TEST_F(HoleMillingTest, NonCuttingMovesOpenTheHoleMachiningDialogOnTheNonCuttingBuilder)
{
    CamBuilder::ThreadMillingBuilder* builder = useThread();
    openWith<ThreadMilling>({2032}, "Velkor::CamUI::ThreadMilling");
    // Queued before the press, because the modal dialog asks for its answer while the press is
    // being handled.
    standin::script_answer("modal", -3);
    ASSERT_TRUE(press("Non Cutting Moves"));
    std::vector<std::string> opened;
    // The log can hold openings of other dialogs too, so only those naming the hole machining
    // class are kept.
    for (const auto& call : standin::calls("UIFW_dialog::Open"))
        if (call.args.find("\"Velkor::CamUI::NcmHoleMachining\"") != std::string::npos)
            opened.push_back(call.args);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_NE(opened[0].find(standin::describe(builder->GetNonCuttingBuilder())), std::string::npos);
}

TEST_F(HoleMillingTest, ThreadMillingOffersTeethPassesAndFluteLengthAndUpToAHundredSpringPasses)
{
    CamBuilder::ThreadMillingBuilder* builder = useThread();
    // Stored before opening, so the 3 read from the widget below must have come from the builder.
    builder->SetProperty("spring_passes", 3);
    ThreadMilling* dialog = openWith<ThreadMilling>({0, 7}, "Velkor::CamUI::ThreadMilling");
    Stepover* axial = dialog->GetAxialStepover();
    ASSERT_NE(axial, nullptr);
    // The three flags checked below add up to 0x800220; the mask also holds 0x1000000, for which
    // no label is checked.
    EXPECT_EQ(axial->GetValidTypes(), 0x1800220);
    EXPECT_STREQ(axial->GetStepoverTypeComp()->ask_label(), "Axial Stepover");
    const std::pair<int, const char*> methods[] = {{0x800000, "Number of Teeth"}, {512, "Passes"}, {32, "%Flute Length"}};
    for (const auto& [flags, name] : methods)
        EXPECT_STREQ(axial->GetTypeLabel(Stepover::TypeOfFlags(flags)), name);
    EXPECT_EQ(axial->bound_property(), "axial_stepover");
    Velkor::UICOMP_integer* passes = dialog->GetSpringPasses();
    ASSERT_NE(passes, nullptr);
    EXPECT_EQ(passes->ask_value(), 3);
    EXPECT_EQ(passes->ask_minimum(), 0);
    EXPECT_EQ(passes->ask_maximum(), 100);
    // Covers the other direction: the delivered edit must reach the builder.
    userSets(passes, "7");
    EXPECT_EQ(builder->GetSpringPasses(), 7);
}

} // namespace Velkor::CamUI
