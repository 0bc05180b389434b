// The single-option non-cutting move panels, each made by its factory on
// the builder its dialog hands it: the value each starts with and binds,
// the smoothing radius that follows its option, and the pictures.
#include <string>
#include <vector>

#include "HostFixture.hxx"
#include "artisan/Inheritable.hxx"
#include "artisan/NcmScBuilder.hxx"
#include "forma/DialogItem.hxx"
#include "framework/CamUI_InheritableToolDep.hxx"
#include "frameset/Widgets.hxx"
#include "noncutting/CamUI_NcmCollisionCheck.hxx"
#include "noncutting/CamUI_NcmMaxToolAxisChange.hxx"
#include "noncutting/CamUI_NcmOutputContactData.hxx"
#include "noncutting/CamUI_NcmPlanarEngRetContainment.hxx"
#include "noncutting/CamUI_NcmScRegionDistance.hxx"
#include "noncutting/CamUI_NcmScSmoothing.hxx"

namespace Velkor::CamUI {

namespace {

// Remembers the last focus notification of what it owns.
class SingleOptionOwner : public UICOMP {
public:
    SingleOptionOwner(int memoryType, void* owner) : UICOMP(memoryType, owner) {}
    void keyboard_focus_notify(OM::Object* child, bool gained) override
    {
        // Only a gain is recorded. A loss leaves the pointer as it was, so a test that wants to
        // see a new notification has to clear `focused` first.
        if (gained)
            focused = child;
    }
    // Not owned. It stays null until some child gains the focus, which lets a test prove that no
    // notification came at all.
    OM::Object* focused = nullptr;
};

// The class has to be registered under its name before SetUp asks `create` for it by that same
// string. The constant exists only so that its initialiser runs at static initialisation, and
// nothing reads it.
const int singleOptionOwnerClass [[maybe_unused]] =
    OM::registry::add_host_class_of<SingleOptionOwner>("Test::SingleOptionOwner", "Velkor::UICOMP");

} // namespace

// Holds the builders the panels are made on and the component that owns the panels. Panels given
// to `keep` are deleted by TearDown; a panel made without it must be deleted by its test.
class NcmSingleOptionTest : public HostTest {
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        m_sc = host_create<CamBuilder::NcmScBuilder>("Velkor::CamBuilder::NcmScBuilder");
        m_planar = host_create<CamBuilder::NcmPlanarBuilder>("Velkor::CamBuilder::NcmPlanarBuilder");
        m_other = host_create<CamBuilder::ParamBuilder>("Velkor::CamBuilder::ParamBuilder");
        m_owner = create<SingleOptionOwner>("Test::SingleOptionOwner");
    }

    void TearDown() override
    {
        // The panels go before the builders they were made on. Each is detached from m_owner
        // before it is deleted, so m_owner has none of these panels left when its own turn comes.
        for (OM::Object* made : m_made) {
            OM::detail::RegistryAccess::SetOwner(*made, nullptr);
            OM_delete_object(made);
        }
        OM_delete_object(m_owner);
        OM_delete_object(m_other);
        OM_delete_object(m_planar);
        OM_delete_object(m_sc);
        HostTest::TearDown();
    }

    // The panel, owned for the test by a component that hears its notifications.
    template <class Panel>
    Panel* keep(Panel* panel)
    {
        // Ownership is what brings the panel's focus notifications to m_owner. The panel comes
        // back with its own type, so a factory call can be wrapped in place.
        OM::detail::RegistryAccess::SetOwner(*panel, m_owner);
        m_made.push_back(panel);
        return panel;
    }

    // The user changes `widget`: its bound value moves into its builder and the panel hears of it.
    void userChanges(UICOMP* widget) { UIFW_events::Deliver(widget); }

    CamBuilder::NcmScBuilder* m_sc = nullptr;
    CamBuilder::NcmPlanarBuilder* m_planar = nullptr;
    CamBuilder::ParamBuilder* m_other = nullptr;
    SingleOptionOwner* m_owner = nullptr;
    std::vector<NcmComp*> m_made;
};

TEST_F(NcmSingleOptionTest, TheTogglesStartWithTheirBuildersFlagsAndNameTheirPictures)
{
    // The flags are set before the panels are made, and not all alike, so a toggle that ignored
    // its builder and started with one fixed value would fail in at least one case.
    m_planar->SetProperty("collision_check", false);
    m_planar->SetProperty("limit_eng_ret_to_cut_region", true);
    m_sc->SetProperty("output_contact_data", true);
    struct Case {
        NcmComp* panel;
        UICOMP_toggle* toggle;
        const char* title;
        bool initial;
        const char* property;
        const char* onKey;
        const char* offKey;
    };
    NcmCollisionCheck* collision = keep(NcmCollisionCheckFactory::Create(m_planar));
    // This builder is of another class and no collision flag is set on it here. The panel still
    // makes its toggle, which starts on, while the one on m_planar starts off.
    NcmCollisionCheck* unknownBuilder = keep(NcmCollisionCheckFactory::Create(m_other));
    NcmPlanarEngRetContainment* containment = keep(NcmPlanarEngRetContainmentFactory::Create(m_planar));
    NcmOutputContactData* contact = keep(NcmOutputContactDataFactory::Create(m_sc));
    const Case cases[] = {
        {collision, collision->GetCollisionCheck(), "Collision Check", false, "collision_check",
         "ncm_collision_check_on", "ncm_collision_check_off"},
        {unknownBuilder, unknownBuilder->GetCollisionCheck(), "Collision Check", true, "collision_check",
         "ncm_collision_check_on", "ncm_collision_check_off"},
        {containment, containment->GetLimitEngRetToCutRegion(), "Engage and Retract Containment", true,
         "limit_eng_ret_to_cut_region", "ncm_limit_eng_ret_to_cut_region_on", "ncm_limit_eng_ret_to_cut_region_off"},
        {contact, contact->GetOutputContactData(), "Output Contact Data", true, "output_contact_data",
         "ncm_output_contact_data_on", "ncm_output_contact_data_off"},
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(c.panel->ask_title(), c.title);
        EXPECT_TRUE(c.panel->ask_with_group());
        EXPECT_EQ(c.panel->ask_num_dialog_items(), 1);
        ASSERT_NE(c.toggle, nullptr);
        EXPECT_EQ(c.toggle->ask_value(), c.initial) << c.title;
        EXPECT_EQ(c.toggle->bound_property(), c.property);
        // The key follows the toggle's current value: the collision toggle starts off and gives
        // "ncm_collision_check_off", then gives the "_on" key after the change below. Asked about
        // itself rather than its toggle, the panel answers with the no-picture key.
        EXPECT_STREQ(c.panel->AskImageForActiveChild(c.toggle), c.initial ? c.onKey : c.offKey);
        EXPECT_STREQ(c.panel->AskImageForActiveChild(c.panel), "ncm_no_picture");
        // Cleared for each case, so that the check after the change can't pass on a notification
        // left from earlier.
        m_owner->focused = nullptr;
        // Setting the value changes the widget alone. The delivery that follows is what carries it
        // into the builder and lets the panel react.
        c.toggle->set_value(!c.initial);
        userChanges(c.toggle);
        EXPECT_EQ(m_owner->focused, c.toggle) << "a change shows its new picture";
        EXPECT_STREQ(c.panel->AskImageForActiveChild(c.toggle), c.initial ? c.offKey : c.onKey);
    }
    // Each flag ends opposite to its start. The collision flag also shows that the two collision
    // panels are separate: the first turns it on, the second then turns its own toggle off, and
    // m_planar still holds true.
    EXPECT_FALSE(m_planar->GetLimitEngRetToCutRegion());
    EXPECT_TRUE(m_planar->GetCollisionCheck());
    EXPECT_FALSE(m_sc->GetOutputContactData());
}

TEST_F(NcmSingleOptionTest, TheSmoothingRadiusShowsOnlyWhileSmoothingIsOn)
{
    // The option is an index into the choices checked below, so 1 is Off and 0 is On. Starting
    // with Off means the radius must be hidden from the outset, before any event.
    m_sc->SetProperty("smoothing_option", 1);
    NcmScSmoothing* smoothing = keep(NcmScSmoothingFactory::Create(m_sc));
    // The radius counts as an item even while hidden: it is switched by visibility and is not
    // taken out of the list.
    EXPECT_EQ(smoothing->ask_num_dialog_items(), 2);
    // The caller provides the array, so it must have room for the number of items asked just
    // before.
    std::vector<MT_item_s> items(2);
    smoothing->ask_dialog_items(items.data());
    EXPECT_EQ(items[1].component, static_cast<void*>(smoothing->GetRadius()));
    EXPECT_FALSE(smoothing->GetRadius()->is_visible());
    EXPECT_EQ(smoothing->GetOption()->ask_choices(), (std::vector<std::string>{"##19On", "##35Off"}));
    // On, off and on again, so that the radius is seen to appear, to vanish and to come back after
    // having been hidden.
    const std::pair<int, bool> steps[] = {{0, true}, {1, false}, {0, true}};
    for (const auto& [option, shown] : steps) {
        smoothing->GetOption()->set_value(option);
        userChanges(smoothing->GetOption());
        EXPECT_EQ(smoothing->GetRadius()->is_visible(), shown) << option;
        EXPECT_EQ(m_sc->GetSmoothingOption(), option);
        EXPECT_STREQ(smoothing->AskImageForActiveChild(smoothing->GetOption()),
                     option == 0 ? "ncm_sc_smoothing_option_on" : "ncm_sc_smoothing_option_off");
    }
    EXPECT_STREQ(smoothing->AskImageForActiveChild(smoothing->GetRadius()), "ncm_sc_smoothing_radius");
}

// The region distance and the maximum tool-axis change handle no events:
// their values move into the builder through their bindings alone.
TEST_F(NcmSingleOptionTest, TheDistancePanelsLeaveTheirValuesToTheirBuilders)
{
    m_sc->SetProperty("max_tool_axis_change", 12.5);
    // The distance is held by a builder of its own inside m_sc, unlike the angle, which is a
    // property of m_sc itself.
    m_sc->GetTransferRegionDistanceBuilder()->SetValue(4.0);
    NcmMaxToolAxisChange* angle = keep(NcmMaxToolAxisChangeFactory::Create(m_sc));
    NcmScRegionDistance* distance = keep(NcmScRegionDistanceFactory::Create(m_sc));
    EXPECT_STREQ(angle->ask_title(), "Max Tool Axis Change");
    EXPECT_EQ(angle->GetAngle()->ask_value(), 12.5);
    EXPECT_STREQ(distance->ask_title(), "Region Distance");
    EXPECT_EQ(distance->GetDistance()->GetDoubleValue()->ask_value(), 4.0);
    EXPECT_STREQ(angle->AskImageForActiveChild(angle->GetAngle()), "ncm_sc_transfer_max_tool_axis_change");
    EXPECT_STREQ(distance->AskImageForActiveChild(distance->GetDistance()), "ncm_sc_transfer_region_distance");

    // The angle goes from 12.5 to 30.0, and the builder must hold the new value after the
    // delivery.
    angle->GetAngle()->set_value(30.0);
    userChanges(angle->GetAngle());
    EXPECT_EQ(m_sc->GetMaxToolAxisChange(), 30.0);
    // Nothing has set `focused` since SetUp, so null here means that this panel asked for no
    // focus, where the toggles do after a change.
    EXPECT_EQ(m_owner->focused, nullptr) << "no picture follows";
}

TEST_F(NcmSingleOptionTest, OnAnotherBuilderTheSurfaceContourPanelsMakeNoWidgets)
{
    // These panels bypass `keep`, so the loop deletes them itself. The collision check is left out
    // because it makes its toggle on a builder of another class too.
    std::vector<NcmComp*> panels = {NcmOutputContactDataFactory::Create(nullptr),
                                    NcmMaxToolAxisChangeFactory::Create(nullptr),
                                    NcmScRegionDistanceFactory::Create(nullptr), NcmScSmoothingFactory::Create(nullptr),
                                    NcmPlanarEngRetContainmentFactory::Create(nullptr)};
    for (NcmComp* panel : panels) {
        // The factory still returns a panel, only without items, so a caller gets an object it has
        // to delete and not a null pointer.
        EXPECT_EQ(panel->ask_num_dialog_items(), 0);
        OM_delete_object(panel);
    }
}

} // namespace Velkor::CamUI
