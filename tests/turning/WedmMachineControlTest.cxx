// The machine-control and user-defined operation dialogs of wire EDM and
// milling, opened by the host on their builders, and the initialisation
// step of the dialogs without widgets of their own.
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "JournalLog.hxx"
#include "artisan/Builder.hxx"
#include "artisan/Ude.hxx"
#include "artisan/UserDefinedOprBuilder.hxx"
#include "framework/CamUI_Cstd.hxx"
#include "kernos/Registry.hxx"
#include "operations/CamUI_UdeCi.hxx"
#include "operations/PlanarFamilyFixture.hxx"
#include "standin/Standin.hxx"
#include "turning/CamUI_WedmMachineControl.hxx"
#include "turning/CamUI_WedmUserDefined.hxx"

namespace Velkor::CamUI {

namespace {

using journal_log::journal;

class WedmMachineControlTest : public PlanarFamilyTest {
protected:
    // The session goes first because its dialog can still hold rows over the event sets in m_made.
    // Deleting the sets earlier would leave those rows pointing at dead objects. The base fixture
    // is torn down last.
    void TearDown() override
    {
        m_session.reset();
        for (OM::Object* object : m_made)
            OM_delete_object(object);
        PlanarFamilyTest::TearDown();
    }

    // Later dialogs open on an operation of `paramClass` and its builder of `builderClass`.
    CamBuilder::ParamBuilder* useMachineOperation(const char* builderClass, const char* paramClass = "Velkor::OPR",
                                           const char* name = "OPERATION_1")
    {
        return useParameterObject<CamBuilder::ParamBuilder>(builderClass, name, name, "Operation", paramClass);
    }

    // Gives the machine-control builder start events, one a name.
    CamBuilder::UdeSet* giveStartEvents(CamBuilder::ParamBuilder* builder, std::initializer_list<const char*> names)
    {
        // The test owns the set: it is recorded in m_made and deleted in TearDown, so it outlives
        // the session that shows it even when a loop makes several.
        auto* set = host_create<CamBuilder::UdeSet>("Velkor::CamBuilder::UdeSet");
        m_made.push_back(set);
        // Each name is passed for both arguments of AddEvent.
        for (const char* name : names)
            set->AddEvent(name, name);
        // The cast is unchecked, so callers must pass a builder that really is an EventSetBuilder.
        // The second set stays null, which leaves the builder with the first one alone.
        static_cast<CamBuilder::EventSetBuilder*>(builder)->SetEventSets(set, nullptr);
        return set;
    }

    // Opens `className` on the current operation and returns its dialog, which belongs to
    // m_session and is gone after m_session.reset(). An empty `items` is allowed and opens the
    // dialog without items.
    Cstd* openOn(std::vector<std::pair<int, const char*>> items, const char* className, unsigned omFlags = 0)
    {
        // The list is kept in a member rather than a local so that it lives on while the session
        // is open. Each call replaces the one before, so close the earlier session first.
        m_items = std::make_unique<ItemList>(std::initializer_list<std::pair<int, const char*>>{});
        for (const auto& [code, title] : items)
            m_items->add(code, title);
        open(*m_items, className, omFlags);
        return static_cast<Cstd*>(m_session->dialog());
    }

    std::unique_ptr<ItemList> m_items;
    std::vector<OM::Object*> m_made;
};

constexpr const char* WedmMachineControlClass = "Velkor::CamUI::WedmMachineControl";
constexpr const char* MillMachineControlClass = "Velkor::CamUI::MillMachineControl";
constexpr const char* WedmUserDefinedClass = "Velkor::CamUI::WedmUserDefined";
constexpr const char* MillUserDefinedClass = "Velkor::CamUI::MillUserDefined";

} // namespace

// What each item counts is what it places, and what the tree shows.
TEST_F(WedmMachineControlTest, EveryItemCountsWhatItPlaces)
{
    struct Case {
        const char* className;
        const char* builderClass;
        bool startEvents;
        int code;
        int count;
    };
    // Item 4118 depends on the builder: it counts 1 once start events are given and 0 without
    // them. The user-defined dialogs need no events, and there item 1 places two components while
    // items 2 and -4711 place none.
    const Case cases[] = {
        {WedmMachineControlClass, "Velkor::CamBuilder::WedmMachineControlBuilder", true, 1, 1},
        {WedmMachineControlClass, "Velkor::CamBuilder::WedmMachineControlBuilder", true, 4118, 1},
        {WedmMachineControlClass, "Velkor::CamBuilder::WedmMachineControlBuilder", false, 4118, 0},
        {MillMachineControlClass, "Velkor::CamBuilder::MillMachineControlBuilder", true, 1, 1},
        {MillMachineControlClass, "Velkor::CamBuilder::MillMachineControlBuilder", true, 4118, 1},
        {MillMachineControlClass, "Velkor::CamBuilder::MillMachineControlBuilder", false, 4118, 0},
        {WedmUserDefinedClass, "Velkor::CamBuilder::UserDefinedOprBuilder", false, 0, 1},
        {WedmUserDefinedClass, "Velkor::CamBuilder::UserDefinedOprBuilder", false, 1, 2},
        {WedmUserDefinedClass, "Velkor::CamBuilder::UserDefinedOprBuilder", false, 2, 0},
        {WedmUserDefinedClass, "Velkor::CamBuilder::UserDefinedOprBuilder", false, 3, 1},
        {WedmUserDefinedClass, "Velkor::CamBuilder::UserDefinedOprBuilder", false, -4711, 0},
        {MillUserDefinedClass, "Velkor::CamBuilder::UserDefinedOprBuilder", false, 1, 2},
        {MillUserDefinedClass, "Velkor::CamBuilder::UserDefinedOprBuilder", false, -4711, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.className) + " item " + std::to_string(c.code) +
                     (c.startEvents ? " with start events" : ""));
        // The dialog's name picks the parameter class. "Velkor::CamUI::MillUserDefined" contains
        // "UserDefined" and opens on a UDOP, while the machine-control dialogs open on an OPR.
        const bool userDefined = std::string(c.className).find("UserDefined") != std::string::npos;
        CamBuilder::ParamBuilder* builder = useMachineOperation(c.builderClass, userDefined ? "Velkor::UDOP" : "Velkor::OPR");
        if (c.startEvents)
            giveStartEvents(builder, {"Stop"});
        Cstd* dialog = openOn({{c.code, "Item"}}, c.className);
        // Three views of one item must agree: the count the dialog answers, the components
        // actually placed, and the tree, where a state of 0 or more means the item is present.
        // With a count of 0 the tree must not have it.
        EXPECT_EQ(dialog->GetComponentCount(c.code), c.count);
        EXPECT_EQ(static_cast<int>(placed(c.code, 0).size()), c.count);
        EXPECT_EQ(itemState(c.code) >= 0, c.count > 0) << tree();
        // Each case makes a new operation and builder, so the dialog on the old ones is closed
        // before the next turn.
        m_session.reset();
    }
}

TEST_F(WedmMachineControlTest, MachineControlShowsItsEventsAndTheStartEventsUnderTheirTitle)
{
    CamBuilder::ParamBuilder* builder = useMachineOperation("Velkor::CamBuilder::WedmMachineControlBuilder");
    CamBuilder::UdeSet* set = giveStartEvents(builder, {"Stop", "Coolant On"});
    // Item 1 has an empty title on purpose: its list must still be labelled "User Defined Events",
    // so that label does not come from the item. The title of 4118, by contrast, has to reach the
    // row.
    auto* dialog =
        static_cast<WedmMachineControl*>(openOn({{1, ""}, {4118, "Wire Start"}}, WedmMachineControlClass));
    const std::vector<UICOMP*> events = placed(1, 0);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0], dialog->GetMceList());
    EXPECT_STREQ(events[0]->ask_label(), "User Defined Events");
    const std::vector<UICOMP*> start = placed(4118, 1);
    ASSERT_EQ(start.size(), 1u);
    // The class is asserted before the cast, so a component of another kind ends the test instead
    // of being read as a UdeCi.
    ASSERT_TRUE(OM::registry::is_a(start[0], "Velkor::CamUI::UdeCi"));
    auto* row = static_cast<UdeCi*>(start[0]);
    EXPECT_EQ(row->GetParamIndex(), 1600);
    EXPECT_STREQ(row->GetLabel(), "Wire Start");
    EXPECT_EQ(row->GetEventBuilders(), set->GetUdeJaList()) << "the row edits the builder's own start events";
}

// The builder the dialog makes itself comes from its own collection operation.
TEST_F(WedmMachineControlTest, WithoutBuilderEachDialogAsksItsCollectionOperation)
{
    struct Case {
        const char* className;
        int operation;
        const char* builderClass;
    };
    const Case cases[] = {
        {WedmMachineControlClass, 15, "Velkor::CamBuilder::WedmMachineControlBuilder"},
        {WedmUserDefinedClass, 14, "Velkor::CamBuilder::UserDefinedOprBuilder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.className);
        useMachineOperation("Velkor::CamBuilder::OperationBuilder", "Velkor::UDOP");
        // The operation stays but its builder is taken away, which forces the dialog to make one
        // itself while it opens.
        m_data->SetBuilder(nullptr);
        // Calls recorded during the setup are dropped here, so the counts below cover the opening
        // alone.
        standin::reset();
        Cstd* dialog = openOn({{1, ""}}, c.className);
        ASSERT_EQ(journal("CAM.OperationCollection").size(), 1u);
        // The size check above allows one collection call in total, and this one pins its number.
        // The trailing space ends the number, so "15 " cannot match a longer number that starts
        // with 15.
        EXPECT_EQ(journal("CAM.OperationCollection " + std::to_string(c.operation) + " ").size(), 1u);
        EXPECT_TRUE(OM::registry::is_a(dialog->GetBuilder(), c.builderClass));
        EXPECT_TRUE(dialog->IsInitialized());
        m_session.reset();
    }
}

// Every dialog without widgets of its own is logged for undo as it is
// initialised, unless its object-model flags say it is not to be.
TEST_F(WedmMachineControlTest, MarkInitializedLogsForUndoUnlessTheFlagsSayNot)
{
    struct Case {
        const char* className;
        const char* builderClass;
        const char* paramClass;
        const char* name;
    };
    const Case cases[] = {
        {WedmMachineControlClass, "Velkor::CamBuilder::WedmMachineControlBuilder", "Velkor::OPR", "OPERATION_1"},
        {MillMachineControlClass, "Velkor::CamBuilder::MillMachineControlBuilder", "Velkor::OPR", "OPERATION_1"},
        {WedmUserDefinedClass, "Velkor::CamBuilder::UserDefinedOprBuilder", "Velkor::UDOP", "OPERATION_1"},
        {MillUserDefinedClass, "Velkor::CamBuilder::UserDefinedOprBuilder", "Velkor::UDOP", "OPERATION_1"},
        {"Velkor::CamUI::Engraving", "Velkor::CamBuilder::PlanarMillingBuilder", "Velkor::PMOP_pm", "OPERATION_1"},
        {"Velkor::CamUI::MillVolumeGeom", "Velkor::CamBuilder::FeatureGeomBuilder", "Velkor::PARAM", "WORKPIECE"},
        {"Velkor::CamUI::TurnGeom", "Velkor::CamBuilder::FeatureGeomBuilder", "Velkor::PARAM", "WORKPIECE"},
        {"Velkor::CamUI::WedmOrientGeom", "Velkor::CamBuilder::WedmOrientGeomBuilder", "Velkor::PARAM", "MCS_WEDM"},
    };
    for (const Case& c : cases) {
        // Bit 0x4 alone decides: 0x0 must log, 0x4 must not, and 0x5 shows that a further bit
        // beside it changes nothing.
        for (unsigned flags : {0u, 0x4u, 0x5u}) {
            SCOPED_TRACE(std::string(c.className) + " flags " + std::to_string(flags));
            useMachineOperation(c.builderClass, c.paramClass, c.name);
            standin::reset();
            Cstd* dialog = openOn({}, c.className, flags);
            EXPECT_TRUE(dialog->IsInitialized());
            int logged = 0;
            // Other objects may be logged during the opening too, so only entries whose arguments
            // are this very dialog are counted.
            for (const standin::LogEntry& entry : standin::calls("OM__log"))
                logged += entry.args == standin::args(static_cast<OM::Object*>(dialog)) ? 1 : 0;
            // Compares "not logged" with "bit 0x4 set". For flags 0 one or more entries satisfy
            // it, so the test does not insist on exactly one.
            EXPECT_EQ(logged == 0, (flags & 0x4) != 0);
            m_session.reset();
        }
    }
}

} // namespace Velkor::CamUI
