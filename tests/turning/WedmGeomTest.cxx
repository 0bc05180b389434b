/*
 * Exercises the wire-EDM group dialog as a user would and checks what it places, what it writes
 * and what it leaves behind. The fixture makes a group builder with its parameter object, opens
 * the dialog on a list of item codes, and lets a test set a widget and deliver its event. Results
 * are then read from the widgets, from the builders, from the journal and from the recorded host
 * calls. State the dialog takes from the parameter object has to be set before opening, and a test
 * that opens several dialogs resets the session between them. Widget pointers belong to one opened
 * dialog and are of no use after that reset.
 */
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DialogFixture.hxx"
#include "JournalLog.hxx"
#include "artisan/Inheritable.hxx"
#include "artisan/PostEvents.hxx"
#include "artisan/Stepover.hxx"
#include "artisan/WedmBoundaryBuilders.hxx"
#include "artisan/WedmGeomBuilder.hxx"
#include "artisan/WedmPanelBuilders.hxx"
#include "cutting/CamUI_InOutTolerance.hxx"
#include "cutting/CamUI_Stepover.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_InheritableDouble.hxx"
#include "framework/CamUI_InheritableInt.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "geometry/CamUI_GeometryItems.hxx"
#include "kernos/Error.hxx"
#include "kernos/Memory.hxx"
#include "kernos/Registry.hxx"
#include "machina/WedmGeometry.hxx"
#include "navis/ItemList.hxx"
#include "navis/ParamDialogs.hxx"
#include "operations/CamUI_LayoutCi.hxx"
#include "operations/CamUI_PostEventsCi.hxx"
#include "scribe/Journal.hxx"
#include "toolbelt/Status.hxx"
#include "turning/CamUI_TabPointList.hxx"
#include "turning/CamUI_WedmArcOutputTypeCi.hxx"
#include "turning/CamUI_WedmGeom.hxx"
#include "turning/CamUI_WedmOperation.hxx"
#include "turning/CamUI_WedmPointDefinition.hxx"
#include "turning/CamUI_WedmStatusControlCi.hxx"

using Velkor::UICOMP;
using Velkor::CamUI::WedmGeom;

namespace {

// Adds to DialogTest the group builder under edit and the item list the dialog was opened on.
// m_group is a plain pointer that this class does not delete, while m_items is owned here and
// outlives open(), so a test can open the same list again.
class WedmGeomTest : public DialogTest {
protected:
    using Builder = Velkor::CamBuilder::WedmGeomBuilder;

    void SetUp() override
    {
        DialogTest::SetUp();
        // The last argument names the class of the parameter object. Leaving it out, as a later
        // test does, gives a parameter object that does not take the temporary geometry feature.
        m_group = useParameterObject<Builder>("Velkor::CamBuilder::WedmGeomBuilder", "WIRE_EDM_GEOM", "WEDM_GEOM",
                                              "Wire EDM Geometry", "Velkor::WEGEOM");
        // As the group collection makes it: with its cut parameters.
        static_cast<void>(m_group->GetWedmCutParameters());
    }

    void TearDown() override
    {
        // The session goes first, because closing the dialog is part of what is checked: the two
        // counts must be zero once it is gone. The base fixture is taken down last.
        m_session.reset();
        EXPECT_EQ(machina::live_wedm_features(), 0) << "a temporary feature left";
        EXPECT_EQ(scribe::pause_depth(), 0) << "the journal left paused";
        DialogTest::TearDown();
    }

    // Codes for opening the dialog with its full set of items. 4112 is left out on purpose; the
    // first test shows that the dialog has no components for it.
    static std::vector<int> all_items()
    {
        return {4024, 4025, 4026, 4027, 4032, 4036, 4049, 4050, 4052, 4054, 4055, 4056, 4057, 4061, 4063,
                4064, 4065, 4066, 4067, 4068, 4069, 4070, 4071, 4073, 4074, 4075, 4115, 4120, 4123, 4140,
                4141, 4142, 4144, 4145, 4146, 4247, 4248, 4249, 4250, 4251, 4252, 4253, 4254, 4255, 4256};
    }

    // Opens the dialog on the given codes and returns it. The name hides DialogTest::open, which
    // is therefore called with its class name.
    WedmGeom* open(const std::vector<int>& codes, int cutType = 0)
    {
        // Written before the dialog is opened, since the passes label and the valid stepover types
        // are chosen by cut type while the dialog is made.
        machina::set_wedm_cut_type(m_param, cutType);
        // Starts empty and is filled by add(), because the codes arrive in a vector at run time
        // and cannot form an initializer list.
        m_items = std::make_unique<ItemList>(std::initializer_list<std::pair<int, const char*>>{});
        for (int code : codes)
            m_items->add(code);
        DialogTest::open(*m_items, "Velkor::CamUI::WedmGeom");
        return dialog();
    }

    WedmGeom* open_all(int cutType = 0) { return open(all_items(), cutType); }

    // The cast is unchecked, so this needs an open session whose dialog is a WedmGeom.
    WedmGeom* dialog() const { return static_cast<WedmGeom*>(m_session->dialog()); }

    // Setting changes the widget alone; delivering the event is what makes the dialog act on it. A
    // failed assertion leaves only this helper: the event is then not delivered, but the calling
    // test runs on.
    void user_sets(UICOMP* widget, const std::string& text)
    {
        std::string problem;
        ASSERT_TRUE(frameset::user_sets(widget, text, problem)) << problem;
        m_session->deliver(widget);
    }

    // The components the dialog places for `code`.
    std::vector<UICOMP*> placed(int code) const
    {
        // GetComponents hands over an array that the caller frees with SM_free. The pointers are
        // copied out first, and the widgets themselves stay with the dialog.
        UICOMP** components = nullptr;
        int count = 0;
        dialog()->GetComponents(code, 0, &components, &count);
        std::vector<UICOMP*> found(components, components + count);
        SM_free(components);
        return found;
    }

    Velkor::CamBuilder::WedmCutParameters* cut() const { return m_group->GetWedmCutParameters(); }
    Velkor::CamBuilder::NcmWedmBuilder* ncm() const { return m_group->GetNcmWedmBuilder(); }

    Builder* m_group = nullptr;
    std::unique_ptr<ItemList> m_items;
};

// Writes each item as its code, a space and its title, the form in which the component dialogs'
// items are compared. An item without a title keeps the space, so code 4253 alone becomes "4253 ".
std::vector<std::string> wedm_geom_item_texts(const Velkor::CamUI::ItemListWriter& list)
{
    std::vector<std::string> texts;
    for (const CAM_item_id_s& item : list.Items())
        texts.push_back(std::to_string(item.code) + " " + item.title);
    return texts;
}

} // namespace

// Opens the full dialog once per cut type. Placement is compared as a list, so the order of the
// components counts as well as their presence.
TEST_F(WedmGeomTest, TheItemsPlaceTheGroupsComponentsWhateverTheCutType)
{
    struct Case {
        int cutType;
        int stepoverTypes;
        const char* passesLabel;
    };
    // Cut type 0 alone has the Cutoff label. Cut type 2 alone has fewer stepover types: 0x300042
    // without 0x200040 leaves 0x100002.
    for (const Case& c : {Case{0, 0x300042, "Cutoff Passes"}, Case{1, 0x300042, "Backburn Passes"},
                          Case{2, 0x100002, "Backburn Passes"}, Case{3, 0x300042, "Backburn Passes"}}) {
        SCOPED_TRACE(c.cutType);
        WedmGeom* d = open_all(c.cutType);
        EXPECT_EQ(placed(4253), (std::vector<UICOMP*>{d->GetCutDirection(), d->GetDisplayCutDirectionButton(),
                                                      d->GetOverlapDistance(), d->GetWirePosition()}));
        EXPECT_EQ(d->GetComponentCount(4253), 4);
        EXPECT_EQ(placed(4025), (std::vector<UICOMP*>{d->GetMachParamsCuttingButton(), d->GetMachParamsCornerButton(),
                                                      d->GetMachParamsMoveButton()}));
        EXPECT_STREQ(d->GetMachParamsCornerButton()->ask_label(), "Corner Control");
        // No cut pattern: the group leaves 4112 to Param, which knows nothing of it.
        EXPECT_EQ(d->GetComponentCount(4112), 0);
        EXPECT_EQ(placed(4254), std::vector<UICOMP*>{d->GetInPathEvents()});
        EXPECT_EQ(d->GetInPathEvents()->GetPostEventType(), Velkor::CamUI::PostEventsCi::EndOfPath);
        EXPECT_EQ(d->GetWedmStepover()->GetValidTypes(), c.stepoverTypes);
        EXPECT_STREQ(d->GetBackburnPasses()->ask_label(), c.passesLabel);
        for (UICOMP* present : std::vector<UICOMP*>{d->GetTabPointList(), d->GetTolInOut(), d->GetParamLayout(),
                                                    d->GetWedmArcOutputTypeCi(), d->GetWedmStatusControl()})
            EXPECT_NE(present, nullptr);
        // Closes this dialog before the next pass changes the cut type on the same parameter
        // object; d must not be used after it.
        m_session.reset();
    }
}

// Checks that similar widgets are wired to their own builders and carry their own texts. The
// number after ## is part of the expected text and tells apart labels that otherwise read the
// same, such as ##111Type and ##112Type.
TEST_F(WedmGeomTest, TheGroupsLabelsAndPointsDiffer)
{
    // Without the points' items all six are still made; they are only not placed.
    WedmGeom* d = open({4032, 4253, 4247});
    struct Case {
        Velkor::CamUI::WedmPointDefinition* point;
        Velkor::CamBuilder::WedmPointDefinitionBuilder* builder;
    };
    // From and Go Home take their builders from the NCM builder, the other four from the group
    // builder, so a mix-up between the two sources shows here.
    for (const Case& c : {Case{d->GetFromPoint(), ncm()->GetFromPointBuilder()},
                          Case{d->GetGoHomePoint(), ncm()->GetGoHomePointBuilder()},
                          Case{d->GetRetractPoint(), m_group->GetRetractPointBuilder()},
                          Case{d->GetThreadHolePoint(), m_group->GetThreadHolePointBuilder()},
                          Case{d->GetLeadInPoint(), m_group->GetLeadInPointBuilder()},
                          Case{d->GetLeadOutPoint(), m_group->GetLeadOutPointBuilder()}}) {
        ASSERT_NE(c.point, nullptr);
        EXPECT_EQ(c.point->GetCompBuilder(), c.builder);
    }
    EXPECT_STREQ(d->GetFromPoint()->ask_title(), "##12From Point");
    EXPECT_STREQ(d->GetFromPoint()->GetName(), "##04From");
    EXPECT_STREQ(d->GetFinishPasses()->GetIntValue()->ask_label(), "##05Finish Passes");
    EXPECT_STREQ(d->GetStopPointType()->ask_label(), "##111Type");
    EXPECT_STREQ(d->GetGlobalStopPointType()->ask_label(), "##112Type");
    // The two method lists are ordered differently: index 2 is Circular for the lead-in but
    // Angular for the lead-out, so a value cannot be carried from one to the other.
    EXPECT_EQ(d->GetLeadInMethod()->ask_choices()[2], "##09Circular");
    EXPECT_EQ(d->GetLeadOutMethod()->ask_choices()[2], "##08Angular");
    // Choice 0 is On, the value the wire position test sets later.
    EXPECT_EQ(d->GetWirePosition()->ask_choices()[0], "##23On");
    EXPECT_EQ(d->GetCutcomOn()->ask_choices()[0], "##254None");
    // Still no stepover or tab list without their items.
    EXPECT_EQ(d->GetWedmStepover(), nullptr);
    EXPECT_EQ(d->GetTabPointList(), nullptr);
}

// Presses each button that opens a sub-dialog and checks the items, title, help context and
// builder it passes on. The group dialog has two buttons for each sub-dialog, and both have to
// lead to the same content.
TEST_F(WedmGeomTest, TheSubDialogsPassTheirItemsByCutType)
{
    // A titled 1017 is followed by its item and an 1018, and a titled 1010 by its 1017 blocks and
    // an 1011. An entry dropped from the middle therefore has to take its partner along.
    const std::vector<std::string> cutting = {"1010 Strategy",
                                              "1017 Wire Settings",
                                              "4075 ",
                                              "1018 ",
                                              "1017 Cutting",
                                              "4253 ",
                                              "1018 ",
                                              "1017 ##09Stepover",
                                              "4055 ",
                                              "1018 ",
                                              "1011 ",
                                              "1010 Corners",
                                              "1017 Convex Corners",
                                              "4252 ",
                                              "1018 ",
                                              "1017 Path Shape in Corners",
                                              "4251 ",
                                              "1018 ",
                                              "1011 "};
    // Three entries fewer than above, 19 - 3 = 16: the Cutting block, made of 1017, 4253 and 1018,
    // is gone. The Stepover title also changes its prefix from ##09 to ##08.
    const std::vector<std::string> cuttingWithoutCutting = {"1010 Strategy",
                                                            "1017 Wire Settings",
                                                            "4075 ",
                                                            "1018 ",
                                                            "1017 ##08Stepover",
                                                            "4055 ",
                                                            "1018 ",
                                                            "1011 ",
                                                            "1010 Corners",
                                                            "1017 Convex Corners",
                                                            "4252 ",
                                                            "1018 ",
                                                            "1017 Path Shape in Corners",
                                                            "4251 ",
                                                            "1018 ",
                                                            "1011 "};
    // The same two items as in the Corners part of the cutting list, but with 4251 ahead of 4252
    // and under other titles.
    const std::vector<std::string> corners = {"1017 Corner Shapes",     "4251 ", "1018 ",
                                              "1017 Corner Definition", "4252 ", "1018 "};
    ASSERT_EQ(cutting.size(), 19u);
    ASSERT_EQ(cuttingWithoutCutting.size(), 16u);
    // The expected moves come from the operation dialog's own function, so the group has to pass
    // the very same list. The sizes below pin that function too: 24 entries for cut type 0 and 24
    // - 5 = 19 for cut type 2.
    const std::vector<std::string> moves = wedm_geom_item_texts(Velkor::CamUI::WedmOperation::MoveItems(0));
    const std::vector<std::string> movesWithoutStop = wedm_geom_item_texts(Velkor::CamUI::WedmOperation::MoveItems(2));
    ASSERT_EQ(moves.size(), 24u);
    ASSERT_EQ(movesWithoutStop.size(), 19u);
    using Button = Velkor::UICOMP_button* (WedmGeom::*)() const;
    // The button is held as a pointer to its getter, because the rows are written before the
    // dialog that owns the button exists.
    struct Case {
        int cutType;
        Button button;
        const std::vector<std::string>* items;
        const char* title;
        const char* help;
    };
    // Cut types 0 and 1 get the long cutting list, 2 and 3 the short one. The rows alternate
    // between the plain and the machining-parameter button, so both are covered without testing
    // every pairing.
    const Case cases[] = {
        {0, &WedmGeom::GetCuttingButton, &cutting, "Cutting Parameters", "UI_CAM_WEDM_CUTTING"},
        {1, &WedmGeom::GetMachParamsCuttingButton, &cutting, "Cutting Parameters", "UI_CAM_WEDM_CUTTING"},
        {2, &WedmGeom::GetCuttingButton, &cuttingWithoutCutting, "Cutting Parameters", "UI_CAM_WEDM_CUTTING"},
        {3, &WedmGeom::GetMachParamsCuttingButton, &cuttingWithoutCutting, "Cutting Parameters", "UI_CAM_WEDM_CUTTING"},
        {0, &WedmGeom::GetCornerControlButton, &corners, "Corners", "UI_CAM_WEDM_CORNER"},
        {0, &WedmGeom::GetMachParamsCornerButton, &corners, "Corners", "UI_CAM_WEDM_CORNER"},
        {0, &WedmGeom::GetMoveControlButton, &moves, "Non Cutting Moves", "UI_CAM_WEDM_MOVE"},
        {2, &WedmGeom::GetMachParamsMoveButton, &movesWithoutStop, "Non Cutting Moves", "UI_CAM_WEDM_MOVE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.title) + " " + std::to_string(c.cutType));
        WedmGeom* d = open({4032, 4025, 4123, 4027, 4115}, c.cutType);
        std::string title, help;
        bool sameBuilder = false;
        // Has to be set up before the button is delivered, since the sub-dialog opens and closes
        // within that delivery. The callback copies what it needs into locals for the checks
        // afterwards.
        frameset::drive_next_dialog([&](frameset::Session& session) {
            auto* sub = static_cast<WedmGeom*>(session.dialog());
            title = sub->GetDataObject()->GetTitle();
            help = sub->GetDataObject()->GetHelpContext();
            // The sub-dialog must edit the group's builder itself, not a copy, or its changes
            // would not reach m_group.
            sameBuilder = sub->GetBuilder() == static_cast<Velkor::JAX_BUILDER*>(m_group);
        });
        // The record of component dialogs grows from pass to pass, so the check is for one more
        // than before, not for a fixed size.
        const std::size_t before = navis::component_dialog_items().size();
        UICOMP* button = (d->*c.button)();
        ASSERT_NE(button, nullptr);
        m_session->deliver(button);
        ASSERT_EQ(navis::component_dialog_items().size(), before + 1);
        EXPECT_EQ(navis::component_dialog_items().back(), *c.items);
        EXPECT_EQ(title, c.title);
        EXPECT_EQ(help, c.help);
        EXPECT_TRUE(sameBuilder);
        // The skip flag must not stay set on the group builder once the sub-dialog has closed.
        EXPECT_FALSE(m_group->GetSkipValidationOnCommit());
        m_session.reset();
    }
}

// Sets one widget after another and checks that each change makes a single journal entry, with the
// right interface, operation number, owner and value.
TEST_F(WedmGeomTest, EventsWriteTheGroupBuilderThroughTheJournal)
{
    WedmGeom* d = open_all();
    struct Case {
        UICOMP* widget;
        const char* value;
        const char* interface;
        int operation;
        const Velkor::OM::Object* owner;
    };
    // The owner is the builder that holds the value: the group builder, its cut parameters or its
    // NCM builder. Operation numbers count per interface, so 4 appears under all three with a
    // different meaning.
    const Case cases[] = {
        {d->GetBackburnPasses(), "2", "CAM.WedmGeomBuilder", 2, m_group},
        {d->GetStopPointFlag(), "1", "CAM.WedmGeomBuilder", 4, m_group},
        {d->GetStopPointType(), "1", "CAM.WedmGeomBuilder", 6, m_group},
        {d->GetSmoothLeadInOption(), "1", "CAM.WedmGeomBuilder", 8, m_group},
        {d->GetSmoothLeadOutOption(), "1", "CAM.WedmGeomBuilder", 10, m_group},
        {d->GetCutoffFlag(), "1", "CAM.WedmGeomBuilder", 17, m_group},
        {d->GetBackburnFlag(), "1", "CAM.WedmGeomBuilder", 19, m_group},
        {d->GetSmoothing(), "1", "CAM.WedmGeomBuilder", 23, m_group},
        {d->GetCutDirection(), "2", "CAM.WedmCutParameters", 4, cut()},
        {d->GetLeadInMethod(), "1", "CAM.NcmWedmBuilder", 4, ncm()},
        {d->GetCutcomOff(), "2", "CAM.NcmWedmBuilder", 21, ncm()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.interface) + " " + std::to_string(c.operation));
        user_sets(c.widget, c.value);
        // The space after the number keeps operation 2 from also matching 21 or 23.
        const std::vector<std::string> calls =
            journal_log::journal(std::string(c.interface) + " " + std::to_string(c.operation) + " ");
        // The journal is not cleared after opening, so one entry also proves that opening the
        // dialog did not write this value.
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls.back(), journal_log::call(c.interface, c.operation, c.owner, c.value));
    }
    // The group dialog must not write through the interface of the operation builder, although it
    // offers many of the same settings.
    EXPECT_TRUE(journal_log::journal("CAM.WedmOperationBuilder").empty());
    // What the group's builders read back.
    EXPECT_EQ(m_group->GetBackburnPasses(), 2);
    EXPECT_EQ(m_group->GetStopPointFlag(), 1);
    EXPECT_EQ(m_group->GetCutoffFlagBuilder()->GetValue(), 1);
    EXPECT_EQ(m_group->GetSmoothing(), 1);
    EXPECT_EQ(cut()->GetCutDirection(), 2);
    EXPECT_EQ(ncm()->GetLeadInMethod(), 1);
    // Smoothing was set to 1 in the table above, and that brings up the corner radius.
    EXPECT_TRUE(d->GetCornerRadius()->is_visible());
}

// These values sit in builders of their own below the group builder or the cut parameters. Rough
// and finish passes get different numbers, 3 and 2, so that a crossed write would be noticed.
TEST_F(WedmGeomTest, PassesAndWireDiameterReachOnlyTheirOwnBuilders)
{
    WedmGeom* d = open_all();
    user_sets(d->GetRoughPasses()->GetIntValue(), "3");
    user_sets(d->GetFinishPasses()->GetIntValue(), "2");
    user_sets(d->GetWireDiameter()->GetDoubleValue(), "0.25");
    // Setting these values must leave no entry for the stock-per-pass interface.
    EXPECT_TRUE(journal_log::journal("CAM.StockPerPassBuilder").empty());
    EXPECT_EQ(m_group->GetRoughPassesBuilder()->GetValue(), 3);
    EXPECT_EQ(m_group->GetFinishPassesBuilder()->GetValue(), 2);
    EXPECT_DOUBLE_EQ(cut()->GetWireDiameterBuilder()->GetValue(), 0.25);
}

TEST_F(WedmGeomTest, WirePositionOnWritesExtendAndTrimToTheGroupBuilder)
{
    // Both options are put at 1 before opening, so the dialog starts with the loop radius showing
    // and the change below has something to alter.
    m_group->SetOption(Builder::ConvexCornerOperation, 1);
    cut()->SetOption(Velkor::CamBuilder::WedmCutParameters::WirePositionOperation, 1);
    WedmGeom* d = open_all();
    EXPECT_TRUE(d->GetLoopRadius()->is_visible());
    // Going from 1 to 0 has three effects: the convex corner moves from 1 to 2, choice 1 is no
    // longer offered, and the loop radius is hidden.
    user_sets(d->GetWirePosition(), "0");
    EXPECT_EQ(d->GetCovexCorner()->ask_value(), 2);
    EXPECT_EQ(m_group->GetConvexCorner(), 2);
    EXPECT_FALSE(d->GetCovexCorner()->offers(1));
    EXPECT_FALSE(d->GetLoopRadius()->is_visible());
    const std::vector<std::string> writes = journal_log::journal("CAM.WedmGeomBuilder 21");
    // Guards the back() below. The last entry is compared because it is the one that leaves the
    // final value in the builder.
    ASSERT_FALSE(writes.empty());
    EXPECT_EQ(writes.back(), journal_log::call("CAM.WedmGeomBuilder", 21, m_group, "2"));
}

// The group only refreshes its visibilities after construction: Param's
// step, which shows "Current: <name>" in the status area, is left out.
TEST_F(WedmGeomTest, AfterConstructionOnlyTheVisibilitiesAreRefreshed)
{
    WedmGeom* d = open_all();
    EXPECT_EQ(standin::count("mtStatusAreaImmediate"), 0u);
    EXPECT_FALSE(d->GetCutcomReg()->is_visible());
    // set_value changes the widget without delivering an event, so the register field stays hidden
    // until the visibilities are worked out again by the direct call below.
    d->GetCutcomOn()->set_value(1);
    d->dialog_post_constructor(nullptr);
    EXPECT_TRUE(d->GetCutcomReg()->is_visible());
    EXPECT_EQ(standin::count("mtStatusAreaImmediate"), 0u);
}

TEST_F(WedmGeomTest, TheGeometryActionHandsTheFeatureToTheGroup)
{
    // Geometry and query answer are set before opening, because the dialog reads them while it
    // opens.
    machina::set_wedm_geometry(m_param, true);
    machina::set_wedm_query(m_param, 962, 1);
    WedmGeom* d = open({4032, 4140, 4144});
    auto* group = static_cast<Velkor::WEGEOM*>(m_param);
    // Read on opening: the group took the feature and answered the one read.
    EXPECT_GE(standin::count("IWedmFeatureGeom::SetWedmFeature"), 2u);
    EXPECT_GE(standin::count("IWedmFeatureGeom::AskWedmFeature"), 1u);
    EXPECT_TRUE(d->GetWedmGeometry()->GetGeomDisplayButton()->is_sensitive());
    EXPECT_TRUE(d->GetSlugCheckingButton()->is_sensitive());
    // The feature is lent for the length of the read and then taken back, which accounts for the
    // two or more SetWedmFeature calls expected above.
    EXPECT_EQ(group->HeldFeature(), nullptr);

    m_session->deliver(d->GetWedmGeometry()->GetGeomDisplayButton());
    EXPECT_EQ(standin::calls("WE_BND_display").back().args, "4 points, null");

    // With this answer the select action runs through to its end, so the boundary data is copied
    // as checked below.
    standin::script_answer("wedm geometry", -2);
    m_session->deliver(d->GetWedmGeometry()->GetGeomSelectButton());
    EXPECT_EQ(journal_log::journal("Builder 1"),
              std::vector<std::string>{"Builder 1 (" + journal_log::tag(m_group) + ")"});
    EXPECT_EQ(standin::calls("IBndCustomData::AttachCustomData").back().args,
              standin::describe(m_param) + ", " + standin::describe(m_group->GetCustomBoundaryData()));
    // The custom data was attached for the action alone; afterwards the group refers to none,
    // while the copied list is the builder's own boundary data.
    EXPECT_EQ(group->AskCustomData(), nullptr);
    EXPECT_EQ(machina::wedm_copied_lists(m_param),
              std::vector<Velkor::OM::tag_t>{OM_ask_object_tag(m_group->GetCustomBoundaryData())});
    EXPECT_EQ(group->HeldFeature(), nullptr);
    EXPECT_FALSE(machina::wedm_feature_dangling(m_param));
    EXPECT_FALSE(m_group->GetSkipValidationOnCommit());
}

TEST_F(WedmGeomTest, AParameterObjectWithoutTheInterfaceGetsNoFeature)
{
    // Replaces the objects made in SetUp, this time without naming a class for the parameter
    // object.
    useParameterObject<Builder>("Velkor::CamBuilder::WedmGeomBuilder", "WIRE_EDM_GEOM", "WEDM_GEOM",
                                "Wire EDM Geometry");
    // m_group still points at the builder from SetUp and has to follow the one now in use.
    m_group = static_cast<Builder*>(m_builder);
    // Still needed here: without cut parameters the dialog would make no widgets at all, and the
    // buttons could not be checked.
    static_cast<void>(m_group->GetWedmCutParameters());
    machina::set_wedm_geometry(m_param, true);
    WedmGeom* d = open({4032, 4140, 4144});
    // The parameter object does have geometry, yet no feature is made for it. The buttons then
    // stand as if there were none: select can be pressed, display and slug checking cannot.
    EXPECT_EQ(standin::count("WEOP_create_feature"), 0u);
    EXPECT_TRUE(d->GetWedmGeometry()->GetGeomSelectButton()->is_sensitive());
    EXPECT_FALSE(d->GetWedmGeometry()->GetGeomDisplayButton()->is_sensitive());
    EXPECT_FALSE(d->GetSlugCheckingButton()->is_sensitive());
}

TEST_F(WedmGeomTest, WithoutBuilderCutParametersOrParameterObjectTheDialogMakesNothing)
{
    // GetWedmCutParameters is not called on this builder, and that is all that separates it from
    // m_group.
    auto* bare = host_create<Builder>("Velkor::CamBuilder::WedmGeomBuilder");
    bare->SetParamObject(m_param);
    struct Case {
        const char* name;
        Velkor::CamBuilder::CamBuilder* builder;
        bool param;
    };
    for (const Case& c : {Case{"no cut parameters", bare, true}, Case{"no parameter object", m_group, false}}) {
        SCOPED_TRACE(c.name);
        // The data object is tied to its builder when it is created, so each case needs a new one
        // in place of the old.
        OM_delete_object(m_data);
        m_data = Velkor::CamUI::CstdBuilderDataObjectFactory::Create(c.builder);
        m_data->SetParamObject(c.param ? m_param : nullptr);
        // The builder keeps a parameter object of its own, so it has to be cleared there as well
        // as in the data object.
        if (!c.param)
            m_group->SetParamObject(nullptr);
        WedmGeom* d = open_all();
        for (int code : all_items())
            EXPECT_EQ(d->GetComponentCount(code), 0) << code;
        EXPECT_EQ(d->GetLeadInMethod(), nullptr);
        EXPECT_EQ(d->update(), Velkor::OM::UpdateNotHandled);
        // Neither this call nor the next has a result to compare; they must simply cope with
        // widgets that were not made.
        d->UpdateVisibilities();
        d->ReadGeometry();
        m_session.reset();
    }
    // Made by this test, so deleted by it. By now m_data has been rebuilt on m_group and no longer
    // refers to this builder.
    OM_delete_object(bare);
}

// The events component works on a builder that belongs to the group. Closing the dialog must let
// go of it without deleting it.
TEST_F(WedmGeomTest, ClosingKeepsTheEventsBuilder)
{
    WedmGeom* d = open_all();
    Velkor::CamBuilder::PostEventsCiBuilder* events = m_group->GetInPathEventsBuilder();
    EXPECT_EQ(d->GetInPathEvents()->GetCompBuilder(), events);
    m_session.reset();
    EXPECT_TRUE(Velkor::OM::registry::is_live(events));
}

TEST_F(WedmGeomTest, TheGroupCollectionMakesTheBuilder)
{
    OM_delete_object(m_data);
    // Created with no builder, so the dialog has to ask the group collection for one, using the
    // parameter object.
    m_data = Velkor::CamUI::CstdBuilderDataObjectFactory::Create(nullptr);
    m_data->SetParamObject(m_param);
    WedmGeom* d = open({4032, 4253});
    const std::vector<std::string> asked = journal_log::journal("CAM.NCGroupCollection");
    ASSERT_EQ(asked.size(), 1u);
    // rfind with position 0 tests for a prefix: the single entry must be operation 23, whatever
    // its arguments are.
    EXPECT_EQ(asked[0].rfind("CAM.NCGroupCollection 23 ", 0), 0u) << asked[0];
    auto* made = static_cast<Builder*>(d->GetBuilder());
    // The cast above is unchecked, so the registry confirms the class before the pointer is used.
    ASSERT_TRUE(Velkor::OM::registry::is_a(made, "Velkor::CamBuilder::WedmGeomBuilder"));
    EXPECT_EQ(made->GetParamObject(), m_param);
    EXPECT_NE(d->GetWirePosition(), nullptr) << "made with its cut parameters";
    m_session.reset();
    // A refusal opens no dialog.
    standin::script_answer("group collection", 7);
    // Starts at 0 so that an opening that does not throw fails the comparison at the end.
    int code = 0;
    try {
        // Goes past the fixture's open(), reusing the list that its last call left in m_items.
        DialogTest::open(*m_items, "Velkor::CamUI::WedmGeom");
    } catch (const Velkor::Error::Exception& error) {
        code = error.askCode();
    }
    EXPECT_EQ(code, 3775001);
}

// The group's sub-dialogs edit its builders through widgets of their own:
// afterwards the group dialog shows what they left.
TEST_F(WedmGeomTest, AfterASubDialogTheGroupShowsWhatTheBuildersHold)
{
    WedmGeom* d = open_all();
    // Runs during the press further down. A failed assertion inside returns from the callback
    // only, and the checks after the press then fail in turn.
    frameset::drive_next_dialog([](frameset::Session& session) {
        auto* sub = dynamic_cast<WedmGeom*>(session.dialog());
        ASSERT_NE(sub, nullptr);
        std::string problem;
        ASSERT_TRUE(frameset::user_sets(sub->GetSmoothing(), "1", problem)) << problem;
        session.deliver(sub->GetSmoothing());
    });
    ASSERT_TRUE(press("Corner Control"));
    EXPECT_EQ(m_group->GetSmoothing(), 1);
    // The user changed the sub-dialog's widget, not this one, so the value can only have come back
    // through the shared builder.
    EXPECT_EQ(d->GetSmoothing()->ask_value(), 1);
    EXPECT_TRUE(d->GetCornerRadius()->is_visible());
    frameset::drive_next_dialog([](frameset::Session& session) {
        auto* sub = dynamic_cast<WedmGeom*>(session.dialog());
        ASSERT_NE(sub, nullptr);
        std::string problem;
        ASSERT_TRUE(frameset::user_sets(sub->GetLeadInMethod(), "2", problem)) << problem;
        session.deliver(sub->GetLeadInMethod());
    });
    ASSERT_TRUE(press("Non Cutting Moves"));
    EXPECT_EQ(ncm()->GetLeadInMethod(), 2);
    // Method 2 goes with a radius and not a distance, so both the value and the visibilities have
    // to be refreshed after the sub-dialog.
    EXPECT_EQ(d->GetLeadInMethod()->ask_value(), 2);
    EXPECT_TRUE(d->GetLeadInRadius()->is_visible());
    EXPECT_FALSE(d->GetLeadInDistance()->is_visible());
    EXPECT_FALSE(m_group->GetSkipValidationOnCommit());
}
