// "Thickness by Color" opened by the host on the options of a fringe plot:
// measured points, the containment-curves rows and their list, the colour
// legend, and the dialog opened without options.
#include "HostFixture.hxx"
#include "Probes.hxx"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "blocks/List.hxx"
#include "blocks/Selectors.hxx"
#include "frameset/Handles.hxx"
#include "frameset/Session.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/Control.hxx"
#include "kernos/Registry.hxx"
#include "navis/DisplayRefresh.hxx"
#include "simulation/CamUI_IpwAnalysis.hxx"
#include "simulation/CamUI_IpwContainmentCurves.hxx"
#include "simulo/IpwAnalysis.hxx"
#include "standin/Standin.hxx"
#include "toolbelt/Status.hxx"

namespace Velkor::CamUI {

// Opens the thickness dialog on a fringe plot prepared in SetUp, with thickness 2.5 on face 7 and
// 0.75 on face 8 of one body and defaults for new containment-curve rows. An environment variable,
// set by open() before the session starts, chooses between the measuring layout and the
// containment-curves layout. Tests act as the user, by snapping points and editing list rows, and
// read the result from the rows' builders, the labels and the logged geometry calls. TearDown
// closes the session, checks that it released its curve objects, and only then deletes the
// options.
class IpwAnalysisTest : public HostTest {
protected:
    // Both tags get the same object type, but only Body belongs to the plot, so a pick on
    // OtherBody tests the comparison of bodies and not that of types.
    static constexpr Velkor::OM::tag_t Body = 4711;
    static constexpr Velkor::OM::tag_t OtherBody = 4712;

    void SetUp() override
    {
        HostTest::SetUp();
        m_options = host_create<Velkor::Cam::FringePlotOptionsData>("Velkor::Cam::FringePlotOptionsData");
        Velkor::Cam::IpwFringePlot* plot = m_options->GetFringePlot();
        plot->state().facetedBody = Body;
        plot->state().faceThickness = {{7, 2.5}, {8, 0.75}};
        plot->state().defaultName = "CC";
        plot->state().defaultSpecifyDistance = 1.5;
        plot->state().defaultSmoothingTolerance = 0.25;
        plot->state().legendMode = 1;
        simulo::set_object_type(Body, OBJ_FACETED_MODEL_TYPE);
        simulo::set_object_type(OtherBody, OBJ_FACETED_MODEL_TYPE);
    }

    void TearDown() override
    {
        m_session.reset();
        // Checked after the session has ended, because the rows' curves are released with the
        // dialog.
        EXPECT_EQ(simulo::live_curve_objects(), 0) << "curve objects left";
        OM_delete_object(m_options);
        // Environment variables last as long as the process, so they are unset here even when a
        // test stopped early; otherwise the next one would open in the wrong layout.
        kernos::unset_env("VQII_CAM_ENABLE_FRINGEPLOT");
        kernos::unset_env("VQII_CAM_FP_CC_TOL");
        HostTest::TearDown();
    }

    // Sets the layout variable but never unsets it: a test that goes from the containment layout
    // to the other one has to unset it between the sessions. withOptions false opens the dialog on
    // null.
    IpwAnalysis* open(bool containmentCurves, bool withOptions = true)
    {
        if (containmentCurves)
            kernos::set_env("VQII_CAM_ENABLE_FRINGEPLOT", "1");
        m_session = std::make_unique<frameset::Session>("Velkor::CamUI::IpwAnalysis",
                                                        withOptions ? m_options : nullptr);
        return static_cast<IpwAnalysis*>(m_session->dialog());
    }

    Velkor::Cam::IpwFringePlot* plot() { return m_options->GetFringePlot(); }

    template <class T>
    T* widget(const char* attribute)
    {
        return attribute_member<T*>(m_session->dialog(), attribute);
    }

    Velkor::UICOMP_list* list() { return widget<Velkor::UICOMP_list>("m_containmentCurvesList"); }

    // The last place is the working row, which waits for input; the places before it are kept
    // entries. Null when the place holds no component of this type.
    IpwContainmentCurves* row(int place)
    {
        return dynamic_cast<IpwContainmentCurves*>(list()->place_component(place));
    }

    int labels() { return attribute_member<Velkor::OM::VariableArray<Velkor::UIFW_gwif_dialog*>>(m_session->dialog(), "m_focusLabel").size(); }

    std::vector<std::string> label_texts()
    {
        std::vector<std::string> texts;
        auto array = attribute_member<Velkor::OM::VariableArray<Velkor::UIFW_gwif_dialog*>>(m_session->dialog(), "m_focusLabel");
        for (int i = 0; i < array.size(); ++i)
            texts.push_back(array[i] ? array[i]->item_name() : "(none)");
        return texts;
    }

    // The working row becomes the selected one and takes a distance.
    void give_distance(int place, double distance)
    {
        // The order matters: the row is selected first, then mode 1 is chosen, because the
        // distance field is shown in that mode only. std::to_string types six decimals, so 2.0
        // arrives as 2.000000.
        ASSERT_TRUE(list()->user_select(place));
        std::string problem;
        ASSERT_TRUE(list()->user_edit(place, "Thickness Mode", "1", problem)) << problem;
        ASSERT_TRUE(list()->user_edit(place, "Specify Distance", std::to_string(distance), problem)) << problem;
    }

    Velkor::Cam::FringePlotOptionsData* m_options = nullptr;
    std::unique_ptr<frameset::Session> m_session;
};

TEST_F(IpwAnalysisTest, TheLayoutFollowsTheFringePlotVariableAndTheHostsPreHighlightingComesBack)
{
    struct Case {
        bool containment;
        bool listShown;
        bool measureShown;
    };
    for (const Case& c : {Case{false, false, true}, Case{true, true, false}}) {
        SCOPED_TRACE(c.containment);
        // Switched on before opening, so that both the dialog turning it off and the end of the
        // session turning it on again can be seen.
        SEL_set_preselection_mode(true);
        IpwAnalysis* dialog = open(c.containment);
        EXPECT_EQ(dialog->IsPreviewMode(), c.containment);
        EXPECT_STREQ(dialog->ask_title(), "Thickness by Color");
        EXPECT_EQ(widget<Velkor::UICOMP_group>("m_groupContainmentCurves")->is_visible(), c.listShown);
        EXPECT_EQ(widget<Velkor::UICOMP_group>("m_groupMeasureDistance")->is_visible(), c.measureShown);
        EXPECT_TRUE(widget<Velkor::UICOMP_group>("m_groupSettings")->is_visible());
        EXPECT_FALSE(widget<Velkor::UICOMP_group>("m_groupSettings")->ask_expanded());
        EXPECT_EQ(widget<Velkor::UICOMP_enum>("m_colorControl")->ask_value(), 1);
        EXPECT_EQ(dialog->AnalysisBuilder()->GetColorLegendControl(), 1);
        EXPECT_FALSE(SEL_ask_preselection_mode());
        // The seed row carries the plot's defaults; one first row waits for input.
        auto* seed = dynamic_cast<IpwContainmentCurves*>(list()->ask_seed());
        ASSERT_NE(seed, nullptr);
        EXPECT_EQ(seed->RowBuilder()->GetSpecifyDistance(), 1.5);
        EXPECT_STREQ(seed->RowBuilder()->GetName(), "CC");
        EXPECT_EQ(seed->RowBuilder()->GetSmoothingTolerance(), 0.25);
        ASSERT_EQ(list()->place_count(), 1);
        EXPECT_EQ(list()->row_texts(0), (std::vector<std::string>{"##15New", "", ""}));
        EXPECT_EQ(list()->column_titles(), (std::vector<std::string>{"Name", "Distance", "Tolerance"}));
        // The waiting row has no curves yet, and Add stays off until it has; the list test below
        // sees it switch on.
        EXPECT_FALSE(list()->ask_add_button_sensitivity());
        EXPECT_FALSE(list()->shows_move_buttons());
        m_session.reset();
        EXPECT_TRUE(SEL_ask_preselection_mode());
        // A refresh callback left registered would call into a dialog that is gone.
        EXPECT_EQ(::navis::refresh_callbacks(), 0);
        kernos::unset_env("VQII_CAM_ENABLE_FRINGEPLOT");
    }
}

// The host may open the dialog without options: there is no plot to read.
TEST_F(IpwAnalysisTest, WithoutFringePlotOptionsTheDialogIsEmpty)
{
    // Tried in both layouts, since each of them would otherwise show a group of its own.
    for (bool containment : {false, true}) {
        SCOPED_TRACE(containment);
        IpwAnalysis* dialog = open(containment, false);
        ASSERT_TRUE(m_session->is_open());
        EXPECT_EQ(dialog->AnalysisBuilder()->GetFringePlot(), nullptr);
        for (const char* group : {"m_groupContainmentCurves", "m_groupMeasureDistance", "m_groupSettings"})
            EXPECT_FALSE(widget<Velkor::UICOMP_group>(group)->is_visible()) << group;
        EXPECT_EQ(list()->place_count(), 0);
        EXPECT_EQ(list()->ask_seed(), nullptr);
        // Nothing a user could reach; a refresh and the enum's event change nothing.
        ::navis::run_refresh_callbacks();
        widget<Velkor::UICOMP_enum>("m_colorControl")->set_value(1);
        // Delivered directly rather than through the session so that the answer can be compared:
        // the dialog leaves the event unhandled.
        EXPECT_EQ(Velkor::UIFW_events::Deliver(widget<Velkor::UICOMP_enum>("m_colorControl")),
                  Velkor::OM::UpdateNotHandled);
        m_session->cancel();
        m_session.reset();
        kernos::unset_env("VQII_CAM_ENABLE_FRINGEPLOT");
    }
}

TEST_F(IpwAnalysisTest, EachSnapOnTheIpwAddsALabelOfItsThicknessAndARefreshRemovesThem)
{
    open(false);
    auto* point = widget<Velkor::UICOMP_point>("m_pointSpecify");
    const double first[3] = {1, 2, 3};
    const double second[3] = {4, 5, 6};
    ASSERT_TRUE(simulo::user_snaps_point(point, Body, 7, first));
    ASSERT_TRUE(simulo::user_snaps_point(point, Body, 8, second));
    EXPECT_EQ(label_texts(), (std::vector<std::string>{"Distance: 2.500000", "Distance: 0.750000"}));
    // Labels and point handles are added together, one of each for every measured point, so handle
    // 1 carries the text of label 1.
    auto handles = attribute_member<Velkor::OM::VariableArray<Velkor::UIFW_point_handle*>>(m_session->dialog(), "m_focusHandle");
    ASSERT_EQ(handles.size(), 2);
    Velkor::Point3 at;
    handles[1]->ask_location(&at);
    EXPECT_EQ(handles[1]->shape(), 4);
    EXPECT_STREQ(handles[1]->ask_description(), "Distance: 0.750000");

    // Another body, or a pick without a snap, adds nothing; the pick without one clears the block.
    ASSERT_TRUE(simulo::user_snaps_point(point, OtherBody, 7, first));
    ASSERT_TRUE(simulo::user_snaps_point(point, Body, 7, first, false));
    EXPECT_EQ(labels(), 2);
    // Of the four picks so far only the one without a snap clears the block; the pick on the other
    // body is just ignored.
    EXPECT_EQ(standin::count("SEL_clear_point"), 1u);

    ::navis::run_refresh_callbacks();
    // The refresh drops the labels but the dialog keeps measuring: the next snap makes one label,
    // not three.
    EXPECT_EQ(labels(), 0);
    ASSERT_TRUE(simulo::user_snaps_point(point, Body, 7, first));
    EXPECT_EQ(labels(), 1);
}

// The transformed x is divided by w: for x = 1, w = 2 gives 0.5 and w = -2 gives -0.5. Near zero
// the result is held at 1e19 with the sign of w, where a plain division by 1e-20 would give 1e20.
// A w of exactly 0 counts as positive, so the function never divides by zero.
TEST_F(IpwAnalysisTest, ThePointShownFollowsTheDisplayTransformationAlsoNearWZero)
{
    struct Case {
        double w;
        double shownX;
    };
    // The point (1, 0, 0) under a matrix whose last row gives w = m15.
    for (const Case& c : {Case{2.0, 0.5}, Case{0.0, 1e19}, Case{1e-20, 1e19}, Case{-1e-20, -1e19},
                          Case{-2.0, -0.5}}) {
        SCOPED_TRACE(c.w);
        plot()->state().hasTransformation = true;
        const double matrix[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, c.w};
        std::copy_n(matrix, 16, plot()->state().transformation);
        const double point[3] = {1, 0, 0};
        double shown[3];
        TransformForDisplay(plot(), point, shown);
        EXPECT_DOUBLE_EQ(shown[0], c.shownX);
        EXPECT_EQ(shown[1], 0.0);
    }
    // The matrix of the last case is still in the state; with the flag off it must be ignored and
    // the point come back unchanged.
    plot()->state().hasTransformation = false;
    const double point[3] = {1, 2, 3};
    double shown[3];
    TransformForDisplay(plot(), point, shown);
    EXPECT_EQ(std::vector<double>(shown, shown + 3), (std::vector<double>{1, 2, 3}));
}

TEST_F(IpwAnalysisTest, TheColourLegendBlendsOnlyForBlend)
{
    IpwAnalysis* dialog = open(false);
    auto* legend = widget<Velkor::UICOMP_enum>("m_colorControl");
    // Ending with 0 shows that blending is switched off again, not merely off at the start.
    for (int choice : {0, 1, 0}) {
        std::string problem;
        ASSERT_TRUE(frameset::user_sets(legend, std::to_string(choice), problem)) << problem;
        m_session->deliver(legend);
        EXPECT_EQ(plot()->state().blending, choice == 1);
        EXPECT_EQ(dialog->AnalysisBuilder()->GetColorLegendControl(), choice);
    }
}

TEST_F(IpwAnalysisTest, TheContainmentCurvesListAddsFocusesDeletesAndRefreshes)
{
    open(true);
    // Has to be scripted before the distance is typed, because the distance's event already starts
    // the computation, and it runs once.
    simulo::set_curves_found({3});
    give_distance(0, 2.0);
    const auto computed = standin::calls("IFpGeometry::ComputeCurves");
    ASSERT_EQ(computed.size(), 1u);
    // Only the first two arguments are compared: 1 and 2 for a computation by the distance 2.0. In
    // the snap test further down they are 0 and 2.5.
    EXPECT_EQ(computed[0].args.substr(0, 6), "1, 2, ");
    EXPECT_STREQ(toolbelt::status_text(), "3 containment curves found");
    EXPECT_TRUE(list()->ask_add_button_sensitivity());
    EXPECT_EQ(list()->row_texts(0), (std::vector<std::string>{"", "2.000000", "0.000000"}));

    std::string problem;
    ASSERT_TRUE(list()->user_edit(0, "Name", "Pocket", problem)) << problem;
    // The row just filled in stays at place 0 with its three curves, and a new working row comes
    // after it. The new row takes over the name Pocket and gets position 2, but no curves, so Add
    // goes off again.
    ASSERT_TRUE(list()->user_add());
    ASSERT_EQ(list()->place_count(), 2);
    IpwContainmentCurves* kept = row(0);
    IpwContainmentCurves* working = row(1);
    ASSERT_TRUE(kept && working);
    EXPECT_EQ(kept->RowBuilder()->GetContainmentCurvesLength(), 3);
    EXPECT_STREQ(kept->RowBuilder()->GetName(), "Pocket");
    EXPECT_EQ(kept->RowBuilder()->GetDistance(), 2.0);
    EXPECT_EQ(working->RowBuilder()->GetPosition(), 2);
    EXPECT_STREQ(working->RowBuilder()->GetName(), "Pocket");
    EXPECT_EQ(working->RowBuilder()->GetContainmentCurvesLength(), 0);
    EXPECT_EQ(list()->row_texts(1), (std::vector<std::string>{"##16New", "", ""}));
    EXPECT_FALSE(list()->ask_add_button_sensitivity());

    // Focus on the kept entry hides its inputs and highlights its curves.
    m_session->dialog()->focus_notify(kept, true);
    EXPECT_FALSE(kept->ModeField()->is_visible());
    EXPECT_FALSE(kept->DistanceField()->is_visible());
    EXPECT_EQ(list()->selected_index(), 0);
    EXPECT_TRUE(simulo::is_highlighted(kept->RowBuilder()->GetContainmentCurves(0)));
    // On the working row its input shows again; the entry's highlight goes.
    m_session->dialog()->focus_notify(working, true);
    EXPECT_TRUE(working->ModeField()->is_visible());
    EXPECT_FALSE(simulo::is_highlighted(kept->RowBuilder()->GetContainmentCurves(0)));

    // Deleting the kept entry discards its curves with its row and builder.
    const Velkor::OM::tag_t curve = kept->RowBuilder()->GetContainmentCurves(0);
    ASSERT_TRUE(list()->user_delete(0));
    EXPECT_EQ(list()->ask_row(0), nullptr);
    // The discard's arguments must begin with this entry's curve, hence position 0 rather than
    // just a match somewhere.
    EXPECT_EQ(standin::calls("IFpGeometry::DiscardCurves").back().args.find(std::to_string(curve)), 0u);
}

// Add gives the working row the current row's distance, also when the
// current row is a kept entry.
TEST_F(IpwAnalysisTest, AddWritesTheCurrentRowsDistanceIntoTheWorkingRow)
{
    open(true);
    simulo::set_curves_found({3});
    give_distance(0, 2.0);
    ASSERT_TRUE(list()->user_add());
    ASSERT_EQ(list()->place_count(), 2);
    IpwContainmentCurves* working = row(1);
    // Still 0 after the Add, so the 2.0 found below can come only from the kept entry that is
    // selected next.
    EXPECT_EQ(working->RowBuilder()->GetDistance(), 0.0);
    ASSERT_TRUE(list()->user_select(0));
    ASSERT_NE(list()->initiate_creation(), nullptr);
    EXPECT_EQ(working->RowBuilder()->GetDistance(), 2.0);
}

TEST_F(IpwAnalysisTest, AddWithoutCurvesMakesNoRowAndATinySmoothingToleranceIsStoredAsZero)
{
    open(true);
    // The waiting row has no curves, so creation gives null and the list keeps its single place.
    EXPECT_EQ(list()->initiate_creation(), nullptr);
    EXPECT_EQ(list()->place_count(), 1);

    struct Case {
        const char* typed;
        double stored;
    };
    for (const Case& c : {Case{"1e-12", 0.0}, Case{"0.5", 0.5}}) {
        SCOPED_TRACE(c.typed);
        // The working row moves on with each Add: place 0 in the first case, place 1 in the
        // second.
        const int working = list()->place_count() - 1;
        give_distance(working, 1.0);
        std::string problem;
        ASSERT_TRUE(list()->user_edit(working, "Smoothing Tolerance", c.typed, problem)) << problem;
        ASSERT_TRUE(list()->user_add());
        // After the Add this place holds the kept entry, so the check reads the stored tolerance:
        // 1e-12 becomes exactly 0, while 0.5 stays as typed.
        EXPECT_EQ(row(working)->RowBuilder()->GetSmoothingTolerance(), c.stored);
    }
}

// Uses the fixture unchanged; these tests look at a single row rather than at the whole dialog.
class IpwContainmentCurvesTest : public IpwAnalysisTest {};

TEST_F(IpwContainmentCurvesTest, TheModeShowsThePointOrTheDistance)
{
    open(true);
    IpwContainmentCurves* first = row(0);
    // Going from 1 to 0 and back tests the switch in both directions: mode 0 shows the point
    // block, mode 1 the distance field, never both.
    for (int mode : {1, 0, 1}) {
        std::string problem;
        ASSERT_TRUE(list()->user_edit(0, "Thickness Mode", std::to_string(mode), problem)) << problem;
        EXPECT_EQ(first->RowBuilder()->GetThicknessMode(), mode);
        EXPECT_EQ(first->PointField()->is_visible(), mode == 0);
        EXPECT_EQ(first->DistanceField()->is_visible(), mode == 1);
    }
}

TEST_F(IpwContainmentCurvesTest, AnEmptyNameIsRefusedAndSmoothingBeforeCurvesOnlyStoresTheValue)
{
    open(true);
    IpwContainmentCurves* first = row(0);
    std::string problem;
    ASSERT_TRUE(list()->user_edit(0, "Name", "Rim", problem)) << problem;
    // The empty text is put in without an event and Validate is called by hand. It must answer
    // false and put the last accepted name, Rim, back into the field, while the builder never sees
    // the empty one.
    first->NameField()->set_value("");
    EXPECT_FALSE(first->Validate(first->NameField()));
    EXPECT_STREQ(first->NameField()->ask_value(), "Rim");
    EXPECT_STREQ(first->RowBuilder()->GetName(), "Rim");

    ASSERT_TRUE(list()->user_edit(0, "Smoothing Tolerance", "0.1", problem)) << problem;
    EXPECT_EQ(first->RowBuilder()->GetSmoothingTolerance(), 0.1);
    // There are no curves to smooth yet, so the edit stores 0.1 and makes no smoothing call.
    EXPECT_EQ(standin::count("IFpGeometry::SmoothCurves"), 0u);
}

// The variable counts only when its whole text is a finite number that is not negative. Unset
// gives 0 silently; "-1", "nan", "inf", "abc" and "0.5mm", a number with text behind it, give 0
// and a note. The tolerance found this way must then reach the computation.
TEST_F(IpwContainmentCurvesTest, ASnapOnTheIpwComputesAtItsThicknessWithTheCheckedTolerance)
{
    struct Case {
        const char* variable; // null: unset
        double tolerance;
        bool noted;
    };
    for (const Case& c : {Case{nullptr, 0.0, false}, Case{"0.01", 0.01, false}, Case{"-1", 0.0, true},
                          Case{"nan", 0.0, true}, Case{"inf", 0.0, true}, Case{"abc", 0.0, true},
                          Case{"0.5mm", 0.0, true}}) {
        SCOPED_TRACE(c.variable ? c.variable : "unset");
        // Empties the log so that notes and computations are counted per case; the type of Body is
        // given again before anything is picked on it.
        standin::reset();
        simulo::set_object_type(Body, OBJ_FACETED_MODEL_TYPE);
        if (c.variable)
            kernos::set_env("VQII_CAM_FP_CC_TOL", c.variable);
        else
            kernos::unset_env("VQII_CAM_FP_CC_TOL");
        // Asked before the dialog opens, so the notes counted on the next line come from this call
        // alone.
        EXPECT_DOUBLE_EQ(ContainmentCurveTolerance(), c.tolerance);
        EXPECT_EQ(standin::count("ERROR_note") > 0, c.noted);

        open(true);
        simulo::set_curves_found({0});
        const double at[3] = {1, 2, 3};
        ASSERT_TRUE(simulo::user_snaps_point(row(0)->PointField(), Body, 7, at));
        const auto computed = standin::calls("IFpGeometry::ComputeCurves");
        ASSERT_EQ(computed.size(), 1u);
        // 2.5 is the thickness the plot holds for face 7; the face, the snapped point and the
        // checked tolerance are passed along with it.
        EXPECT_EQ(computed[0].args, standin::args(0, 2.5, 7, 1.0, 2.0, 3.0, c.tolerance, false));
        // The thickness is stored in the row although the computation found no curves, a result
        // that has its own status text.
        EXPECT_EQ(row(0)->RowBuilder()->GetDistance(), 2.5);
        EXPECT_STREQ(toolbelt::status_text(), "No containment curves found");
        m_session.reset();
        kernos::unset_env("VQII_CAM_ENABLE_FRINGEPLOT");
    }
}

} // namespace Velkor::CamUI
