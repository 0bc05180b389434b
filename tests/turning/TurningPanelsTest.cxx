// The turning cutting panels as the rough and finish turning dialogs place,
// refresh and picture them, and the profiling local return reset from the
// roughing one.
#include <string>
#include <vector>

#include "artisan/PostEvents.hxx"
#include "kernos/Memory.hxx"
#include "artisan/TurnAvoidanceBuilders.hxx"
#include "artisan/TurnCornerCutcomBuilders.hxx"
#include "artisan/TurnLocalReturnBuilder.hxx"
#include "artisan/TurnRoughFinishNcmBuilders.hxx"
#include "artisan/TurnTestCutBuilders.hxx"
#include "cutting/CamUI_Cutcom.hxx"
#include "cutting/CamUI_InitialProfilePlunge.hxx"
#include "cutting/CamUI_TurnConcaveCornerControl.hxx"
#include "cutting/CamUI_TurnCornerControl.hxx"
#include "cutting/CamUI_TurnRoughFinishCutMethod.hxx"
#include "cutting/CamUI_TurnRoughFinishDwell.hxx"
#include "cutting/CamUI_TurnRoughFinishLocalReturn.hxx"
#include "cutting/CamUI_TurnRoughFinishMachiningSequence.hxx"
#include "cutting/CamUI_TurnRoughFinishSpringPasses.hxx"
#include "cutting/CamUI_TurnRoughFinishStopAt.hxx"
#include "cutting/CamUI_TurnRoughFinishTestCut.hxx"
#include "cutting/CamUI_TurnTrimPlane.hxx"
#include "cutting/CamUI_TurnTrimPoint.hxx"
#include "framework/CamUI_InheritableDouble.hxx"
#include "turning/CamUI_ReliefCut.hxx"
#include "turning/TurningFixture.hxx"

namespace Velkor::CamUI {

// Opens the rough, rough-finish and finish turning dialogs on the fixture's builders and checks
// how their cutting panels are bound, shown, hidden and pictured. A test puts values into the
// builders, opens the dialog, then edits, presses or focuses a widget and compares the panel, the
// builder and the displayed picture. Values a dialog should open with are set before it is opened.
// Panel pointers belong to the open dialog, so they are fetched again after each opening.
class TurningPanelsTest : public TurningTest {
protected:
    // The class shared by rough and finish turning, distinct from the
    // "Velkor::CamUI::FinishTurning" that the field picture test opens by name.
    static constexpr const char* FinishTurningClass = "Velkor::CamUI::RoughFinishTurning";

    void openAll(const char* className = "Velkor::CamUI::RoughTurning")
    {
        // Holds every code in the table of the placement test, plus those of the strategies and
        // the panels that depend on them. The getter of a panel whose item is absent gives null,
        // so removing a code here breaks tests that dereference that panel.
        open({1010, 1020, 8, 100, 140, 146, 104, 106, 139, 114, 115, 119, 120, 124, 125, 129, 130, 142, 147, 148, 138,
              37, 4246, 1015, 1011},
             className);
    }

    // Used for whichever dialog is open, the rough one included, so it relies on
    // RoughFinishTurning being a base of each. Nothing is checked at run time; dialog() is for the
    // rough turning dialog only.
    RoughFinishTurning* finishDialog() const { return static_cast<RoughFinishTurning*>(m_session->dialog()); }
    // The operation hands out its non-cutting builder by a more general type, and the unchecked
    // cast relies on rough turning having the rough kind. It reads m_rough, so it needs the
    // builder made in SetUp.
    Velkor::CamBuilder::NcmTurnRoughBuilder* ncm() const
    {
        return static_cast<Velkor::CamBuilder::NcmTurnRoughBuilder*>(m_rough->GetNonCuttingBuilder());
    }

    // Whether the open dialog's tree holds `component`.
    bool placed(const Velkor::UICOMP* component) const { return placedIn(m_session->tree().tree(), component); }
    // Searches depth first and compares addresses, so an equal-looking panel elsewhere does not
    // count. It stops at the first match, and an empty list gives false.
    static bool placedIn(const std::vector<frameset::Node>& nodes, const Velkor::UICOMP* component)
    {
        for (const frameset::Node& node : nodes)
            if (node.component == component || placedIn(node.children, component))
                return true;
        return false;
    }
};

// Each item must yield exactly one panel, the one its getter returns, bound to the builder in the
// table and present in the dialog's tree.
TEST_F(TurningPanelsTest, EachTurningItemPlacesItsOwnPanelOnItsBuilder)
{
    openAll();
    RoughTurning* rough = dialog();
    // The trim plane and trim point getters take the item code itself: 119 and 120 are the radial
    // planes, 114 and 115 the axial ones.
    const struct {
        int code;
        Velkor::UICOMP* panel;
        const Velkor::JAX_BASE_BUILDER* builder;
    } items[] = {
        {104, rough->GetSpringPasses(), m_cut->GetTurnRoughFinishSpringPassesBuilder()},
        {106, rough->GetStopAt(), m_cut->GetTurnRoughFinishStopAtBuilder()},
        {139, rough->GetFinishDwell(), m_cut->GetTurnRoughFinishDwellBuilder()},
        {119, rough->GetTrimPlane(119), m_rough->GetRadialTrimPlane1Builder()},
        {120, rough->GetTrimPlane(120), m_rough->GetRadialTrimPlane2Builder()},
        {114, rough->GetTrimPlane(114), m_rough->GetAxialTrimPlane1Builder()},
        {115, rough->GetTrimPlane(115), m_rough->GetAxialTrimPlane2Builder()},
        {124, rough->GetTrimPoint(124), m_rough->GetTrimPoint1Builder()},
        {125, rough->GetTrimPoint(125), m_rough->GetTrimPoint2Builder()},
        {129, rough->GetCornerNormal(), m_cut->GetCornerNormal()},
        {130, rough->GetCornerShallow(), m_cut->GetCornerShallow()},
        {142, rough->GetCornerConcave(), m_cut->GetCornerConcave()},
        {147, rough->GetTestCut(), m_cut->GetTestCut()},
        {148, rough->GetSecondaryTestCut(), m_cut->GetSecondaryTestCut()},
        {138, rough->GetLocalReturn(), ncm()->GetLocalReturnBuilder()},
        {37, rough->GetRoughLocalReturn(), ncm()->GetRoughLocalReturnBuilder()},
        {4246, rough->GetCutcom(), ncm()->GetCutcomBuilder()},
    };
    for (const auto& item : items) {
        const std::string why = std::to_string(item.code);
        ASSERT_NE(item.panel, nullptr) << why;
        // Comparing builder addresses catches a panel bound to a sibling, such as plane 119
        // sitting on the builder of plane 120.
        EXPECT_EQ(static_cast<CamCiBaseComp*>(item.panel)->GetCompBuilder(), item.builder) << why;
        EXPECT_EQ(rough->GetComponentCount(item.code), 1) << why;
        Velkor::UICOMP** components = nullptr;
        int count = 0;
        rough->GetComponents(item.code, 0, &components, &count);
        ASSERT_EQ(count, 1) << why;
        EXPECT_EQ(components[0], item.panel) << why;
        // The array is the caller's to release with SM_free; the panels it points to stay with the
        // dialog.
        SM_free(components);
        // A panel can exist without being placed, so the tree is searched as well.
        EXPECT_TRUE(placed(item.panel)) << why;
    }
    // Items 147 and 148 must have a panel each and not share one.
    EXPECT_NE(rough->GetSecondaryTestCut(), rough->GetTestCut());
    // The two local returns are told apart by these flags: item 138 is the profiling one and item
    // 37 the roughing one.
    EXPECT_TRUE(ncm()->GetLocalReturnBuilder()->GetIsProfiling());
    EXPECT_TRUE(ncm()->GetRoughLocalReturnBuilder()->GetIsRoughing());
    // Absent items make no panel.
    open({1010, 1020, 100, 1015, 1011});
    EXPECT_EQ(dialog()->GetCornerNormal(), nullptr);
    EXPECT_EQ(dialog()->GetCutcom(), nullptr);
    EXPECT_EQ(dialog()->GetLocalReturn(), nullptr);
    EXPECT_EQ(dialog()->GetTestCut(), nullptr);
}

// The three panels follow separate rules. The stop position is hidden for "Away from Corner" and
// "Finish All", the plunge shows for "Down Only" and "Finish All", and the sequence shows for the
// two strategies that do one kind first and then the other. "Down Only" therefore shows the stop
// position and the plunge but not the sequence.
TEST_F(TurningPanelsTest, TheFinishStrategyDecidesTheStopPositionThePlungeAndTheSequence)
{
    const struct {
        const char* strategy;
        bool stop, plunge, sequence;
    } cases[] = {
        {"Diameters Only", true, false, false},
        {"Faces Only", true, false, false},
        {"Diameters First, Then Faces", true, false, true},
        {"Faces First, Then Diameters", true, false, true},
        {"Towards Corner", true, false, false},
        {"Away from Corner", false, false, false},
        {"Down Only", true, true, false},
        {"Finish All", false, true, false},
    };
    // Rough turning hides the profile's panels while additional profiling is off, so the table
    // could not hold for it without this.
    m_cut->SetProperty("additional_profiling", true);
    for (const char* className : {"Velkor::CamUI::RoughTurning", FinishTurningClass}) {
        openAll(className);
        RoughFinishTurning* turning = finishDialog();
        for (const auto& c : cases) {
            const std::string why = std::string(c.strategy) + " in " + className;
            // The rows run in one open dialog, so each starts from the state the last one left.
            // Panels have to come back as well as disappear.
            user_sets(turning->GetFinishStrategy()->GetStrategyComp(), c.strategy);
            EXPECT_EQ(turning->GetStopAt()->is_visible(), c.stop) << why;
            EXPECT_EQ(turning->GetInitialProfilePlunge()->is_visible(), c.plunge) << why;
            EXPECT_EQ(turning->GetMachiningSequence()->is_visible(), c.sequence) << why;
        }
        // The last row picks "Finish All", whose value is 7. Finding it in the cutting parameters
        // shows that the picks reached the builder and not just the widget.
        EXPECT_EQ(finishStrategy(), 7);
    }
    // Without profiling rough turning shows none of the profile's panels.
    openAll();
    user_sets(dialog()->GetAdditionalProfiling(), "0");
    // With profiling on, this strategy shows the stop position and the plunge, so their absence
    // below comes from the toggle and not from the strategy.
    user_sets(dialog()->GetFinishStrategy()->GetStrategyComp(), "Down Only");
    // The casts bring the different panel types to one pointer type, which the braced list needs.
    for (Velkor::UICOMP* panel : {static_cast<Velkor::UICOMP*>(dialog()->GetStopAt()),
                                  static_cast<Velkor::UICOMP*>(dialog()->GetSpringPasses()),
                                  static_cast<Velkor::UICOMP*>(dialog()->GetFinishDwell()),
                                  static_cast<Velkor::UICOMP*>(dialog()->GetInitialProfilePlunge())})
        EXPECT_FALSE(panel->is_visible());
    // Switching profiling on again brings the panels back without a new pick of the strategy.
    user_sets(dialog()->GetAdditionalProfiling(), "1");
    EXPECT_TRUE(dialog()->GetStopAt()->is_visible());
    EXPECT_TRUE(dialog()->GetSpringPasses()->is_visible());
    EXPECT_TRUE(dialog()->GetFinishDwell()->is_visible());
}

// Both dialogs open the same dwell item on the same cutting parameters, so the title can only come
// from the class of the dialog.
TEST_F(TurningPanelsTest, TheDwellIsTitledForTheProfileInRoughTurningAndForTheFinishCutOtherwise)
{
    const struct {
        const char* className;
        const char* title;
    } dialogs[] = {
        {"Velkor::CamUI::RoughTurning", "Dwell after Profile Cut"},
        {FinishTurningClass, "Dwell after Finish Cut"},
    };
    for (const auto& d : dialogs) {
        openAll(d.className);
        EXPECT_STREQ(finishDialog()->GetFinishDwell()->GetModeComp()->ask_label(), d.title) << d.className;
        EXPECT_TRUE(placed(finishDialog()->GetFinishDwell())) << d.className;
    }
}

// Each pass fills the roughing local return, presses the button and compares the profiling one
// field by field. Most values pass straight through, but the mode is translated and the number of
// passes is taken from whatever the roughing side reports as its local count.
TEST_F(TurningPanelsTest, ResetFromRoughingCopiesTheRoughLocalReturnIntoTheProfilingOne)
{
    Velkor::CamBuilder::TurnRoughFinishLocalReturnBuilder* rough = ncm()->GetRoughLocalReturnBuilder();
    Velkor::CamBuilder::TurnRoughFinishLocalReturnBuilder* profile = ncm()->GetLocalReturnBuilder();
    auto* events = host_create<Velkor::CamBuilder::UdePath>("Velkor::CamBuilder::UdePath");
    events->SetEvents({11, 12});
    // The builder refers to the event path by its object tag, not by pointer, so the copy is later
    // looked up through a tag as well.
    rough->GetStartOfPathBuilder()->SetUdeEvents(OM_ask_object_tag(events));
    rough->GetStartOfPathBuilder()->SetUdeEventsStatus(1);
    // Roughing modes 4 and 5 both become profiling mode 3, while 1 and 2 carry over unchanged.
    const struct {
        int roughMode, profileMode;
    } modes[] = {{4, 3}, {5, 3}, {2, 2}, {1, 1}};
    for (const auto& m : modes) {
        const std::string why = "rough mode " + std::to_string(m.roughMode);
        rough->SetLocalRtnMode(m.roughMode);
        // Cuts, levels and passes get three different numbers, 6, 7 and 5, so a count taken from
        // the wrong one would not match GetLocalCount().
        rough->SetNumberOfCuts(6);
        rough->SetNumberOfLevels(7);
        rough->SetNumberOfPasses(5);
        rough->SetLocalDistance(12.5);
        rough->SetLocalTime(30.0);
        rough->SetAdjustmentMode(1);
        rough->SetLowerLimitMode(1);
        rough->SetLowerLimit(1, 40.0);
        rough->SetUpperLimit(0, 80.0);
        rough->SetReturnMoveMode(2);
        rough->SetFrequency(3);
        rough->SetOutputStop(true);
        rough->SetOutputOpskip(true);
        rough->SetOutputOperatorMsg(true);
        rough->SetLocalOperatorMsg("check insert");
        rough->SetDwellUnit(2);
        rough->SetDwell(1.5);
        // Puts 4 at index 0 and 0 at index 4, so the order compared below is one that was
        // deliberately arranged.
        rough->SetLocalRtnOrderElement(0, 4);
        rough->SetLocalRtnOrderElement(4, 0);
        // Mode 0 is not an expected result in any row, so a reset that leaves the mode alone fails
        // every time.
        profile->SetLocalRtnMode(0);
        // Opened after both builders are filled, so the panels start from these values and the
        // press acts on them.
        openAll();
        // Ends the test if the button cannot be pressed, since the comparisons below would then
        // say nothing about the reset.
        ASSERT_TRUE(press("Reset from Roughing Parameters")) << why;
        EXPECT_EQ(profile->GetLocalRtnMode(), m.profileMode) << why;
        EXPECT_EQ(profile->GetNumberOfPasses(), rough->GetLocalCount()) << why;
        EXPECT_DOUBLE_EQ(profile->GetLocalDistance(), 12.5) << why;
        EXPECT_DOUBLE_EQ(profile->GetLocalTime(), 30.0) << why;
        EXPECT_EQ(profile->GetAdjustmentMode(), 1) << why;
        EXPECT_EQ(profile->GetLowerLimitMode(), 1) << why;
        EXPECT_DOUBLE_EQ(profile->GetLowerLimit(), 40.0) << why;
        EXPECT_EQ(profile->GetReturnMoveMode(), 2) << why;
        EXPECT_EQ(profile->GetFrequency(), 3) << why;
        EXPECT_TRUE(profile->GetOutputStop()) << why;
        // The only output not switched on above. It has to stay false, which rules out a reset
        // that simply turns every output on.
        EXPECT_FALSE(profile->GetOutputOpstop()) << why;
        EXPECT_TRUE(profile->GetOutputOpskip()) << why;
        EXPECT_TRUE(profile->GetOutputOperatorMsg()) << why;
        EXPECT_EQ(profile->GetLocalOperatorMsg(), "check insert") << why;
        EXPECT_EQ(profile->GetDwellUnit(), 2) << why;
        EXPECT_DOUBLE_EQ(profile->GetDwell(), 1.5) << why;
        EXPECT_EQ(profile->GetLocalRtnOrder(), rough->GetLocalRtnOrder()) << why;
        // The event flag is down again after the press, so one press does not leave a reset
        // pending.
        EXPECT_FALSE(profile->GetIsResetFromRoughingButtonEvent()) << why;
        // The builder is checked above; this checks that the open panel was refreshed from it.
        EXPECT_EQ(dialog()->GetLocalReturn()->GetModeEnum()->ask_value(), m.profileMode) << "the panel shows it";
        // The start events are compared in two steps: the tag must differ from the roughing one,
        // and the events behind it must be equal. A shared tag would let an edit of one path
        // change the other.
        Velkor::CamBuilder::PostEventsCiBuilder* start = profile->GetStartOfPathBuilder();
        ASSERT_NE(start->GetUdeEvents(), 0) << why;
        EXPECT_NE(start->GetUdeEvents(), OM_ask_object_tag(events)) << "a copy, not the rough one";
        EXPECT_EQ(static_cast<Velkor::CamBuilder::UdePath*>(OM_ask_object_of_tag(start->GetUdeEvents()))->GetEvents(),
                  events->GetEvents());
        EXPECT_EQ(start->GetUdeEventsStatus(), 1);
    }
    // The last row set mode 1, so anything else here would mean that the reset had altered its
    // source.
    EXPECT_EQ(rough->GetLocalRtnMode(), 1) << "the rough local return is left as it was";
    EXPECT_EQ(dialog()->GetLocalReturn()->GetLowerUnitEnum()->ask_value(), 1) << "the unbound unit too";
    // The dialog is closed before the event paths are deleted. The reset's copy is an object of
    // its own, so it is deleted separately from the original.
    m_session.reset();
    OM_delete_object(OM_ask_object_of_tag(profile->GetStartOfPathBuilder()->GetUdeEvents()));
    OM_delete_object(events);
}

// The modes are changed in the builders after opening, which the panels do not see until on_hijack
// makes them read again.
TEST_F(TurningPanelsTest, AfterAHijackTheLocalReturnsShowTheirBuildersLimitUnits)
{
    openAll();
    // The lower limit is changed on one builder and the upper on the other. A panel that read the
    // wrong builder, or swapped its two units, would show 0 and 1 in the wrong places.
    ncm()->GetRoughLocalReturnBuilder()->SetLowerLimitMode(1);
    ncm()->GetLocalReturnBuilder()->SetUpperLimitMode(1);
    dialog()->on_hijack();
    EXPECT_EQ(dialog()->GetRoughLocalReturn()->GetLowerUnitEnum()->ask_value(), 1);
    EXPECT_EQ(dialog()->GetRoughLocalReturn()->GetUpperUnitEnum()->ask_value(), 0);
    EXPECT_EQ(dialog()->GetLocalReturn()->GetLowerUnitEnum()->ask_value(), 0);
    EXPECT_EQ(dialog()->GetLocalReturn()->GetUpperUnitEnum()->ask_value(), 1);
}

// Follows the picture along its whole way: the focused widget sets the panel's active image, the
// dialog returns that image when asked for the panel, and the host shows it beside the items.
TEST_F(TurningPanelsTest, TheDialogsShowThePictureOfTheFocusedTurningPanel)
{
    // The stop position, dwell and spring passes belong to the profile and would be hidden in
    // rough turning without this.
    m_cut->SetProperty("additional_profiling", true);
    for (const char* className : {"Velkor::CamUI::RoughTurning", FinishTurningClass}) {
        openAll(className);
        RoughFinishTurning* turning = finishDialog();
        // Built inside the loop, because the widgets belong to the dialog just opened.
        const struct {
            const char* name;
            CamCiBaseComp* panel;
            Velkor::UICOMP* widget;
        } focused[] = {
            {"normal corners", turning->GetCornerNormal(), turning->GetCornerNormal()->GetShallowAngleComp()},
            {"concave corners", turning->GetCornerConcave(), turning->GetCornerConcave()->GetTypeComp()},
            {"stop position", turning->GetStopAt(), turning->GetStopAt()->GetModeComp()},
            {"dwell", turning->GetFinishDwell(), turning->GetFinishDwell()->GetModeComp()},
            {"spring passes", turning->GetSpringPasses(), turning->GetSpringPasses()->GetTypeComp()},
            {"test cut", turning->GetTestCut(), turning->GetTestCut()->GetCutTypeComp()},
            {"local return", turning->GetLocalReturn(), turning->GetLocalReturn()->GetModeEnum()},
            {"cutcom", turning->GetCutcom(), turning->GetCutcom()->GetLocationComp()},
        };
        for (const auto& f : focused) {
            const std::string why = std::string(f.name) + " in " + className;
            f.widget->keyboard_focus(true);
            // Null has to be ruled out first: the string comparison below counts null as different
            // from "" and would pass, and comparing it with a std::string is undefined.
            ASSERT_NE(f.panel->GetActiveImage(), nullptr) << why;
            EXPECT_STRNE(f.panel->GetActiveImage(), "") << why;
            EXPECT_STREQ(turning->AskImageForActiveChild(f.panel), f.panel->GetActiveImage()) << why;
            EXPECT_EQ(picture(), f.panel->GetActiveImage()) << why;
        }
    }
}

// A choice opens on what its builder holds; opening writes nothing back.
TEST_F(TurningPanelsTest, ChoicesOpenOnTheirBuildersValues)
{
    Velkor::JAX_BASE_BUILDER* stopAt = m_cut->GetTurnRoughFinishStopAtBuilder();
    Velkor::JAX_BASE_BUILDER* trimPlane = m_rough->GetRadialTrimPlane1Builder();
    // Both values are set before opening, so the widgets must have read them from the builders.
    stopAt->SetProperty("type", 2);
    trimPlane->SetProperty("limit_option", 1);
    openAll();
    EXPECT_EQ(dialog()->GetStopAt()->GetModeComp()->ask_value(), 2);
    EXPECT_EQ(dialog()->GetTrimPlane(119)->GetMode()->ask_value(), 1);
    // The expected value is wrapped as a PropertyValue holding an int, so a property rewritten as
    // another type would fail as well.
    EXPECT_EQ(stopAt->GetProperty("type"), Velkor::JAX_BASE_BUILDER::PropertyValue{2});
    EXPECT_EQ(trimPlane->GetProperty("limit_option"), Velkor::JAX_BASE_BUILDER::PropertyValue{1});
}

// A user clicks into a field: an inheritable field hands on the focus of its
// own value widget, a plain field has it itself. Each shows its picture in
// the rough and in the finish dialog.
TEST_F(TurningPanelsTest, EachFieldShowsItsPictureWhenAUserClicksIntoIt)
{
    for (const char* className : {"Velkor::CamUI::RoughTurning", "Velkor::CamUI::FinishTurning"}) {
        SCOPED_TRACE(className);
        // A shorter list than openAll uses, with the stock, angle and clearance fields that one
        // leaves out.
        open({1010, 1020, 133, 126, 128, 127, 137, 1015, 1011}, className);
        RoughFinishTurning* d = finishDialog();
        // The stock getters take 0, 1 and 2 for constant, face and radial, and the row names the
        // inner value widget, since that is what takes the focus. The angles and clearances are
        // looked up by their labels.
        const struct {
            const char* picture;
            Velkor::UICOMP* widget;
        } cases[] = {
            {"turn_stock_constant", d->GetPartStock(0)->GetDoubleValue()},
            {"turn_stock_face", d->GetPartStock(1)->GetDoubleValue()},
            {"turn_stock_radial", d->GetPartStock(2)->GetDoubleValue()},
            {"turn_blank_constant", d->GetBlankStock(0)->GetDoubleValue()},
            {"turn_blank_face", d->GetBlankStock(1)->GetDoubleValue()},
            {"turn_blank_radial", d->GetBlankStock(2)->GetDoubleValue()},
            {"turn_minimum_face_angle", reachable("Minimum Face Angle")},
            {"turn_maximum_face_angle", reachable("Maximum Face Angle")},
            {"turn_minimum_diameter_angle", reachable("Minimum Diameter Angle")},
            {"turn_maximum_diameter_angle", reachable("Maximum Diameter Angle")},
            {"turn_radial_safe_clearance", reachable("Radial Safe Clearance")},
            {"turn_axial_safe_clearance", reachable("Axial Safe Clearance")},
        };
        for (const auto& c : cases) {
            // A missing getter result or label stops here with the picture's key, before the focus
            // call would use the null widget.
            ASSERT_NE(c.widget, nullptr) << c.picture;
            frameset::user_focuses(c.widget);
            // The keys in the table all differ, so a focus that changed nothing would leave the
            // previous row's picture and fail.
            EXPECT_EQ(picture(), c.picture);
        }
    }
}

// The same for the fields and panels of rough turning alone.
TEST_F(TurningPanelsTest, EachRoughFieldAndPanelShowsItsPictureWhenAUserClicksIntoIt)
{
    // Written to the builder before opening, so the dialog comes up with strategy 7 already in
    // place.
    m_rough->GetRoughCutMethodBuilder()->SetValue(7);
    open({1010, 1020, 24, 15, 4, 38, 1015, 1011});
    RoughTurning* d = dialog();
    Velkor::UICOMP** components = nullptr;
    int count = 0;
    // The profile stock fields are fetched through their item, which yields three widgets in the
    // order constant, face, radial.
    d->GetComponents(RoughTurning::ProfileStockItem, 0, &components, &count);
    // The table below reads indexes 0 to 2, so any other count has to end the test here.
    ASSERT_EQ(count, 3);
    // The pointers are copied out before the array is freed; the widgets themselves live on in the
    // dialog.
    std::vector<Velkor::UICOMP*> profileStock(components, components + count);
    SM_free(components);
    // The casts to InheritableDouble are unchecked and rely on what the profile stock item
    // supplies. The relief cut is a choice rather than a number, and its picture here is the one
    // for the mode it opens with, as the test sets none.
    const struct {
        const char* picture;
        Velkor::UICOMP* widget;
    } cases[] = {
        {"turn_profile_constant_stock", static_cast<InheritableDouble*>(profileStock[0])->GetDoubleValue()},
        {"turn_profile_face_stock", static_cast<InheritableDouble*>(profileStock[1])->GetDoubleValue()},
        {"turn_profile_radial_stock", static_cast<InheritableDouble*>(profileStock[2])->GetDoubleValue()},
        {"turn_maximum_ramping_length", d->GetMaxRampLength()->GetDoubleValue()},
        {"turn_chip_control_constant_increment", d->GetChipControlConstantIncrement()->GetDoubleValue()},
        {"turn_chip_control_departure_distance", d->GetChipControlDepartureDistance()->GetDoubleValue()},
        {"turn_relief_cut_none", d->GetReliefCut()->GetModeComp()},
    };
    for (const auto& c : cases) {
        ASSERT_NE(c.widget, nullptr) << c.picture;
        // Focus moves from row to row within one dialog, so each picture has to replace the one
        // before it.
        frameset::user_focuses(c.widget);
        EXPECT_EQ(picture(), c.picture);
    }
}

} // namespace Velkor::CamUI
