/*
 * Checks that the orientation dialogs of MCS groups and the builder behind them stay in step. A
 * typical test puts a builder behind the group with useMcsGroup, presets values on it, opens the
 * dialog with openMcs from a list of item ids, then plays user actions through the session.
 * Results are read from three sides: the controls and their tree, the builder's getters, and the
 * recorded host calls and journal entries. Presets that the dialog must show on opening have to be
 * made before openMcs. The last test opens no dialog and calls the factory of the turning WCS
 * block directly.
 */
#include "GroupFixture.hxx"

#include <vector>

#include "artisan/OrientGeomBuilders.hxx"
#include "blocks/CoordSystem.hxx"
#include "blocks/Plane.hxx"
#include "blocks/Selectors.hxx"
#include "framecalc/Csys.hxx"
#include "frameset/Uifw.hxx"
#include "geometry/CamUI_CamPlane.hxx"
#include "geometry/CamUI_MillOrientGeom.hxx"
#include "geometry/CamUI_OrientGeom.hxx"
#include "geometry/CamUI_TurnOrientGeom.hxx"
#include "geometry/CamUI_TurnOrientWcs.hxx"
#include "machina/ParamValues.hxx"
#include "numera/WorkCsys.hxx"
#include "scribe/Journal.hxx"

namespace Velkor::CamUI {

namespace {

using journal_log::journal;

// Three different coordinates, so a swapped component shows up in a check such as origin[1] ==
// 20.0. The axes are a quarter turn about Z, which keeps them apart from the identity.
const double OrientOrigin[3] = {10.0, 20.0, 30.0};
const double OrientAxes[9] = {0, 1, 0, -1, 0, 0, 0, 0, 1};

// The MCS group items of every environment.
ItemList McsItems()
{
    return ItemList{{4003, ""}, {4178, ""}, {4179, ""}, {4077, ""}, {4229, ""}, {4002, ""}, {4139, ""}, {4071, ""}};
}

class OrientGeomTest : public GroupDialogTest {
protected:
    // The template argument sets only the pointer type in the test, while the string names the
    // class, so a caller that changes one must change the other, as the turning tests do. The
    // builder is also kept in m_mcsBuilder for tests that need only the common interface.
    template <class B = CamBuilder::MillOrientGeomBuilder>
    B* useMcsGroup(const char* builderClass = "Velkor::CamBuilder::MillOrientGeomBuilder")
    {
        B* builder = useGroup<B>(builderClass, "Velkor::PARAM", "MCS_MILL");
        m_mcsBuilder = builder;
        return builder;
    }

    // D is the type the test sees and className the dialog that is opened. They may differ as long
    // as D is a base: by default a MillOrientGeom is opened and handled as an OrientGeom.
    template <class D = OrientGeom>
    D* openMcs(ItemList& items, const char* className = "Velkor::CamUI::MillOrientGeom")
    {
        return openGroup<D>(items, className);
    }

    // The user picks a value from a choice of the open dialog.
    void choose(UICOMP_enum* choice, int value)
    {
        // The value is set first and the event delivered after it, so the dialog's handler finds
        // the new value on the control.
        choice->set_value(value);
        m_session->deliver(choice);
    }

    void toggle(UICOMP_toggle* toggle, bool value)
    {
        toggle->set_value(value);
        m_session->deliver(toggle);
    }

    // Null until useMcsGroup runs. It has the base type, so milling or turning getters need the
    // typed pointer that useMcsGroup returns.
    CamBuilder::OrientGeomBuilder* m_mcsBuilder = nullptr;
};

} // namespace

TEST_F(OrientGeomTest, McsGroupShowsItsItemsAndTheMcsDisplay)
{
    auto* builder = useMcsGroup();
    const Velkor::OM::tag_t mcs = framecalc::make_csys(OrientOrigin, OrientAxes);
    // The MCS is set before the dialog opens, so the widget and the single MCS_update checked
    // below result from opening alone, without any user action.
    builder->SetMcs(mcs);
    ItemList items = McsItems();
    OrientGeom* dialog = openMcs(items);
    EXPECT_TRUE(dialog->IsInitialized());
    for (const char* label : {"Specify MCS", "Purpose", "Special Output", "Fixture Offset", "Save MCS",
                              "Link RCS to MCS", "Specify RCS", "Tool Axis", "Save Layout/Layer"})
        EXPECT_TRUE(shows(std::string("\"") + label + "\"")) << label << "\n" << tree();
    EXPECT_EQ(dialog->GetMcsWidget()->ask_csys_tag(), mcs);
    EXPECT_EQ(dialog->GetMcsWidget()->ask_axis_label(0), "XM");
    EXPECT_EQ(dialog->GetRcsWidget()->ask_axis_label(2), "ZR");
    // Three tool axes are the normal offer; with parameter 5229 set to 1 a later test expects two.
    EXPECT_EQ(dialog->GetToolAxisMode()->ask_choices().size(), 3u);
    EXPECT_EQ(standin::calls("MCS_update").size(), 1u);
    EXPECT_EQ(standin::calls("MCS_update")[0].args, std::to_string(mcs));
    // No RCS of its own and not linked: nothing to display.
    EXPECT_EQ(standin::count("RCS_update"), 0u);
}

TEST_F(OrientGeomTest, ChoicesShowAndHideWhatDependsOnThem)
{
    useMcsGroup();
    ItemList items = McsItems();
    OrientGeom* dialog = openMcs(items);
    EXPECT_TRUE(dialog->GetSpecialOutput()->is_visible());
    EXPECT_TRUE(dialog->GetRcsWidget()->is_visible());
    EXPECT_FALSE(dialog->GetToolAxisVector()->is_visible());

    // Purpose 1 hides the special output and purpose 0 brings it back, so the test goes both ways
    // to show that hiding is not final.
    choose(dialog->GetPurpose(), 1);
    EXPECT_FALSE(dialog->GetSpecialOutput()->is_visible());
    choose(dialog->GetPurpose(), 0);
    EXPECT_TRUE(dialog->GetSpecialOutput()->is_visible());

    toggle(dialog->GetLinkRcsToMcs(), true);
    EXPECT_FALSE(dialog->GetRcsWidget()->is_visible());
    EXPECT_TRUE(m_mcsBuilder->GetLinkRcsToMcs());

    // Only mode 1 needs a vector from the user: it shows the vector control and moves the focus
    // there. Mode 2 hides it again.
    choose(dialog->GetToolAxisMode(), 1);
    EXPECT_TRUE(dialog->GetToolAxisVector()->is_visible());
    EXPECT_EQ(UIFW_ask_uifw()->focused(), dialog->GetToolAxisVector());
    choose(dialog->GetToolAxisMode(), 2);
    EXPECT_FALSE(dialog->GetToolAxisVector()->is_visible());
}

TEST_F(OrientGeomTest, ChoicesAreStoredOnlyWhenTheyChange)
{
    // Each row pairs a control with the journal prefix of its store operation and the builder
    // getter that reads the value back. The blank at the end of the prefix keeps operation 4 from
    // matching one such as 40.
    struct Case {
        UICOMP_enum* (OrientGeom::*choice)() const;
        int value;
        const char* store;
        int (CamBuilder::OrientGeomBuilder::*held)() const;
    };
    const Case cases[] = {
        {&OrientGeom::GetPurpose, 1, "CAM.OrientGeomBuilder 4 ", &CamBuilder::OrientGeomBuilder::GetPurpose},
        {&OrientGeom::GetSpecialOutput, 3, "CAM.OrientGeomBuilder 6 ", &CamBuilder::OrientGeomBuilder::GetSpecialOutput},
        {&OrientGeom::GetToolAxisMode, 2, "CAM.OrientGeomBuilder 13 ", &CamBuilder::OrientGeomBuilder::GetToolAxisMode},
    };
    useMcsGroup();
    ItemList items = McsItems();
    OrientGeom* dialog = openMcs(items);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.store);
        choose((dialog->*c.choice)(), c.value);
        EXPECT_EQ((m_mcsBuilder->*c.held)(), c.value);
        // The same value is delivered a second time. The journal must still hold one store, so the
        // dialog has to compare with the value already held before it writes.
        choose((dialog->*c.choice)(), c.value);
        EXPECT_EQ(journal(c.store).size(), 1u);
    }
}

// A choice the host refuses or raises on shows what the builder holds: the
// purpose, the special output, the tool axis and the milling lower limit.
TEST_F(OrientGeomTest, ARefusedOrRaisedChoiceShowsWhatTheBuilderHolds)
{
    // The member pointers are typed on the milling classes because the lower limit exists only
    // there. Pointers to OrientGeom and OrientGeomBuilder members convert to them implicitly, so
    // one table covers both levels.
    struct Case {
        UICOMP_enum* (MillOrientGeom::*choice)() const;
        int value;
        const char* interfaceName;
        int operation;
        int (CamBuilder::MillOrientGeomBuilder::*held)() const;
    };
    const Case cases[] = {
        {&OrientGeom::GetPurpose, 1, "CAM.OrientGeomBuilder", 4, &CamBuilder::OrientGeomBuilder::GetPurpose},
        {&OrientGeom::GetSpecialOutput, 3, "CAM.OrientGeomBuilder", 6, &CamBuilder::OrientGeomBuilder::GetSpecialOutput},
        {&OrientGeom::GetToolAxisMode, 2, "CAM.OrientGeomBuilder", 13, &CamBuilder::OrientGeomBuilder::GetToolAxisMode},
        {&MillOrientGeom::GetLowerLimitMode, 1, "CAM.MillOrientGeomBuilder", 7,
         &CamBuilder::MillOrientGeomBuilder::GetLowerLimitOption},
    };
    auto* builder = useMcsGroup();
    // The common MCS items plus the milling ones. Item 4021 is needed here, since it places the
    // lower-limit choice that the last row of the table reads.
    ItemList items{{4003, ""}, {4178, ""}, {4179, ""}, {4077, ""}, {4229, ""}, {4002, ""}, {4139, ""},
                   {4071, ""}, {4016, ""}, {4017, ""}, {4018, ""}, {4019, ""}, {4020, ""}, {4021, ""}};
    auto* dialog = openMcs<MillOrientGeom>(items);
    for (const Case& c : cases) {
        for (const scribe::Refusal how : {scribe::Refusal::Answer, scribe::Refusal::Raise}) {
            SCOPED_TRACE(std::string(c.interfaceName) + " " + std::to_string(c.operation) +
                         (how == scribe::Refusal::Raise ? " raised" : " refused"));
            UICOMP_enum* choice = (dialog->*c.choice)();
            ASSERT_NE(choice, nullptr);
            // Value and error count are taken afresh on each pass, because the dialog stays open
            // and errors add up over the loop. The checks below compare against these two and not
            // against fixed numbers.
            const int before = (builder->*c.held)();
            const std::size_t reported = standin::count("UIFW::error");
            // The refusal is set up just before the choice, so it meets the store that this choice
            // causes and not the calls made while the dialog opened.
            scribe::refuse(c.interfaceName, c.operation, 77, 1, how);
            if (how == scribe::Refusal::Raise)
                EXPECT_ANY_THROW(choose(choice, c.value));
            else
                choose(choice, c.value);
            // A refusal that comes back as an answer is reported by the dialog, adding one error.
            // A raised one leaves through choose as an exception and adds none.
            EXPECT_EQ(standin::count("UIFW::error"), reported + (how == scribe::Refusal::Raise ? 0u : 1u));
            EXPECT_EQ((builder->*c.held)(), before);
            // The control already showed the new value when the store failed, so it has to be set
            // back. With 0 held and 1 chosen, it must read 0 again, after an exception too.
            EXPECT_EQ(choice->ask_value(), before);
        }
    }
}

TEST_F(OrientGeomTest, AGroupWithoutAllAxesOffersTwoToolAxes)
{
    useMcsGroup();
    // Set before openMcs, because the list of tool axes is checked straight after opening. The
    // value 1 drops the third choice.
    machina::set_param_int(m_param, 5229, 1);
    ItemList items = McsItems();
    OrientGeom* dialog = openMcs(items);
    EXPECT_EQ(dialog->GetToolAxisMode()->ask_choices(), (std::vector<std::string>{"+Z of MCS", "Fixed Axis"}));
}

TEST_F(OrientGeomTest, SaveMcsMakesACoordinateSystemOnlyWithAnMcs)
{
    auto* builder = useMcsGroup();
    ItemList items = McsItems();
    openMcs(items);
    // The press itself succeeds without an MCS, as the button is there; what must not happen is
    // that a coordinate system is saved.
    ASSERT_TRUE(press("Save MCS"));
    EXPECT_TRUE(framecalc::saved_csys().empty());

    // The MCS goes straight into the builder while the dialog is open and no event is delivered.
    // The second press can therefore work only if the handler asks the builder at that moment.
    builder->SetMcs(framecalc::make_csys(OrientOrigin, OrientAxes));
    ASSERT_TRUE(press("Save MCS"));
    ASSERT_EQ(framecalc::saved_csys().size(), 1u);
    const Velkor::OM::tag_t saved = framecalc::saved_csys()[0];
    double origin[3];
    ES_ask_csys_origin(saved, origin);
    EXPECT_EQ(origin[1], 20.0);
    // The new object must be regenerated exactly once, and the argument shows that it is the saved
    // system and not the MCS it was made from.
    ASSERT_EQ(standin::calls("DSS_REGEN_regen_object").size(), 1u);
    EXPECT_EQ(standin::calls("DSS_REGEN_regen_object")[0].args, std::to_string(saved));
}

TEST_F(OrientGeomTest, OkIsRefusedUntilAnMcsIsSpecified)
{
    useMcsGroup();
    ItemList items = McsItems();
    OrientGeom* dialog = openMcs(items);
    // The three states seen here are 0 for a required step still missing, which blocks OK, 1 for
    // the RCS step, which may stay empty, and 2 for a step that has been filled.
    EXPECT_EQ(dialog->StepStatusOf(dialog->GetMcsWidget()), 0);
    EXPECT_EQ(dialog->StepStatusOf(dialog->GetRcsWidget()), 1);
    EXPECT_FALSE(m_session->ok());
    // A refused OK must leave the session open. This is an ASSERT because the lines below go on
    // using the dialog.
    ASSERT_TRUE(m_session->is_open());

    const Velkor::OM::tag_t mcs = framecalc::make_csys(OrientOrigin, OrientAxes);
    // The pick on the MCS widget reaches the builder without a separate deliver, unlike the plane
    // block in the milling test, where the event is delivered by hand.
    ASSERT_TRUE(dialog->GetMcsWidget()->user_picks(mcs));
    EXPECT_EQ(m_mcsBuilder->GetMcs(), mcs);
    EXPECT_EQ(dialog->StepStatusOf(dialog->GetMcsWidget()), 2);
    EXPECT_EQ(standin::calls("MCS_update").back().args, std::to_string(mcs));
    EXPECT_TRUE(m_session->ok());
}

TEST_F(OrientGeomTest, ALinkedRcsFollowsTheMcs)
{
    auto* builder = useMcsGroup();
    const Velkor::OM::tag_t mcs = framecalc::make_csys(OrientOrigin, OrientAxes);
    builder->SetMcs(mcs);
    // The RCS gets a system of its own with the same origin and axes as the MCS, so position could
    // not tell them apart. The check therefore compares tags: the link must make RCS_update
    // receive the MCS.
    builder->SetRcs(framecalc::make_csys(OrientOrigin, OrientAxes));
    builder->SetLinkRcsToMcs(true);
    ItemList items = McsItems();
    OrientGeom* dialog = openMcs(items);
    EXPECT_FALSE(dialog->GetRcsWidget()->is_visible());
    ASSERT_EQ(standin::calls("RCS_update").size(), 1u);
    EXPECT_EQ(standin::calls("RCS_update")[0].args, std::to_string(mcs));
}

TEST_F(OrientGeomTest, MillingGroupLowerLimitPlane)
{
    auto* builder = useMcsGroup();
    ItemList items{{4003, ""}, {4016, ""}, {4017, ""}, {4018, ""}, {4019, ""}, {4020, ""}, {4021, ""}};
    auto* dialog = openMcs<MillOrientGeom>(items);
    EXPECT_TRUE(shows("\"Lower Limit Option\"")) << tree();
    // Counts the components each item id contributed. Item 4021 has two, the choice and its plane.
    EXPECT_EQ(dialog->GetComponentCount(4016), 1);
    EXPECT_EQ(dialog->GetComponentCount(4020), 1);
    EXPECT_EQ(dialog->GetComponentCount(4021), 2);
    EXPECT_FALSE(dialog->GetPlane()->is_visible());

    choose(dialog->GetLowerLimitMode(), 1);
    EXPECT_EQ(builder->GetLowerLimitOption(), 1);
    EXPECT_TRUE(dialog->GetPlane()->is_visible());
    EXPECT_EQ(UIFW_ask_uifw()->focused(), dialog->GetPlane());

    const double point[3] = {0, 0, -5};
    const double normal[3] = {0, 0, 1};
    const Velkor::OM::tag_t plane = blocks::make_plane(point, normal, 1);
    // The pick only changes the plane block; delivering its event is what lets the dialog store
    // the plane in the builder.
    dialog->GetPlane()->GetPlaneBlock()->user_picks(plane);
    m_session->deliver(dialog->GetPlane()->GetPlaneBlock());
    EXPECT_EQ(builder->GetLowerLimitPlane(), plane);

    choose(dialog->GetLowerLimitMode(), 0);
    EXPECT_FALSE(dialog->GetPlane()->is_visible());
    // Two stores, one for the change to 1 and one for the change back to 0. Picking the plane in
    // between must not store the option again.
    EXPECT_EQ(journal("CAM.MillOrientGeomBuilder 7").size(), 2u);
}

// Item 4021 places the lower-limit choice and, right after it, the group's
// own "Specify Plane" block, hidden until the limit is a plane.
TEST_F(OrientGeomTest, LowerLimitPlacesItsChoiceAndThenItsPlane)
{
    useMcsGroup();
    ItemList items{{4003, ""}, {4021, ""}, {4020, ""}};
    auto* dialog = openMcs<MillOrientGeom>(items);
    const auto& shown = m_session->tree().tree();
    // Guards the indexing below. Entry 0 belongs to item 4003, so the choice is entry 1, its plane
    // entry 2 and the component of item 4020 entry 3.
    ASSERT_GE(shown.size(), 4u);
    EXPECT_EQ(shown[1].component, dialog->GetLowerLimitMode());
    EXPECT_EQ(shown[2].component, dialog->GetPlane());
    EXPECT_TRUE(OM::registry::is_a(shown[3].component, "Velkor::CamUI::NcmClearance")) << "item 4020 after it";
    const std::string placed = "Velkor::UICOMP_enum \"Lower Limit Option\"\n"
                               "Velkor::CamUI::CamPlane \"\"%s\n"
                               "  Velkor::UICOMP_plane \"Specify Plane\"\n"
                               "Velkor::CamUI::NcmClearance";
    // Works on a copy of the pattern, so it can be filled in twice: with the hidden mark before
    // the choice and with nothing after it. Searching for the text as one piece also proves that
    // no other line stands in between.
    auto withPlane = [&](const char* state) {
        std::string text = placed;
        text.replace(text.find("%s"), 2, state);
        return text;
    };
    EXPECT_NE(tree().find(withPlane(" [hidden]")), std::string::npos) << tree();

    choose(dialog->GetLowerLimitMode(), 1);
    EXPECT_NE(tree().find(withPlane("")), std::string::npos) << tree();
}

TEST_F(OrientGeomTest, WithoutBuilderEachMcsGroupAsksItsOwnCollectionOperation)
{
    struct Case {
        const char* className;
        int operation;
        const char* builderClass;
    };
    const Case cases[] = {
        {"Velkor::CamUI::WedmOrientGeom", 24, "Velkor::CamBuilder::WedmOrientGeomBuilder"},
        {"Velkor::CamUI::MillOrientGeom", 25, "Velkor::CamBuilder::MillOrientGeomBuilder"},
        {"Velkor::CamUI::TurnOrientGeom", 26, "Velkor::CamBuilder::TurnOrientGeomBuilder"},
    };
    useMcsGroup();
    // The group stays set up but its builder is taken away, so the dialog has to get one from the
    // group collection.
    withoutBuilder();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.className);
        // Each pass expects exactly one collection call, so what the pass before recorded must be
        // cleared first.
        standin::reset();
        ItemList items{{4003, ""}, {-4711, ""}};
        OrientGeom* dialog = openMcs(items, c.className);
        // The first count rules out further collection calls of any kind, the second shows that
        // the one made was the operation for this class.
        ASSERT_EQ(journal("CAM.NCGroupCollection").size(), 1u);
        EXPECT_EQ(journal("CAM.NCGroupCollection " + std::to_string(c.operation) + " ").size(), 1u);
        EXPECT_TRUE(OM::registry::is_a(dialog->GetBuilder(), c.builderClass));
        // An id the dialog does not know adds no component and does not stop it from opening.
        EXPECT_EQ(dialog->GetComponentCount(-4711), 0);
        m_session.reset();
    }
}

// The YC choices follow the plane and the XC mapping; the value stored
// counts from the second axis when XC maps to it.
TEST_F(OrientGeomTest, TurningWcsMapping)
{
    struct Case {
        int plane;
        int xc;
        std::vector<std::string> ycChoices;
        int chosen;
        int stored;
    };
    // XC values 0 and 1 lie on the first axis of the plane, 2 and 3 on the second, and YC is
    // offered the other axis. When XC is on the second, 2 is added to the chosen position: XC 2
    // with choice 1 stores 3, XC 3 with choice 0 stores 2, while XC 1 with choice 1 stores 1.
    const Case cases[] = {
        {1, 2, {"+ZM", "-ZM"}, 1, 3},
        {0, 1, {"+YM", "-YM"}, 1, 1},
        {0, 3, {"+XM", "-XM"}, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.plane * 10 + c.xc);
        auto* builder = useMcsGroup<CamBuilder::TurnOrientGeomBuilder>("Velkor::CamBuilder::TurnOrientGeomBuilder");
        builder->SetLatheWorkPlaneType(c.plane);
        ItemList items{{4003, ""}, {0, ""}, {1, ""}};
        auto* dialog = openMcs<TurnOrientGeom>(items, "Velkor::CamUI::TurnOrientGeom");
        TurnOrientWcs* wcs = dialog->GetWcsBlock();
        ASSERT_NE(wcs, nullptr);
        EXPECT_STREQ(wcs->GetOffsetInput()->ask_label(), c.plane == 0 ? "XM Offset" : "ZM Offset");
        // XC has to be chosen before YC, since it decides which axis the YC list offers.
        choose(wcs->GetXcMappingOption(), c.xc);
        EXPECT_EQ(builder->GetTurnOrientWcs()->GetXcMappingIndex(), c.xc);
        EXPECT_EQ(wcs->GetYcMappingOption()->ask_choices(), c.ycChoices);
        choose(wcs->GetYcMappingOption(), c.chosen);
        EXPECT_EQ(builder->GetTurnOrientWcs()->GetYcMappingIndex(), c.stored);
        // A lower bound, not an exact count: this pass has made two mapping choices, and the loop
        // does not clear the recorded calls itself.
        EXPECT_GE(standin::count("WCS_set_origin_and_orientation"), 2u);
        // Closes the dialog before the next pass puts a new builder behind the group.
        m_session.reset();
    }
}

// The mapping the builder holds shows as the dialog opens and is not written
// back to it; the user's choice is, through the binding.
TEST_F(OrientGeomTest, TheWcsMappingOpensOnWhatTheBuilderHoldsWithoutWritingIt)
{
    auto* builder = useMcsGroup<CamBuilder::TurnOrientGeomBuilder>("Velkor::CamBuilder::TurnOrientGeomBuilder");
    builder->GetTurnOrientWcs()->SetXcMappingIndex(3);
    ItemList items{{4003, ""}, {0, ""}, {1, ""}};
    auto* dialog = openMcs<TurnOrientGeom>(items, "Velkor::CamUI::TurnOrientGeom");
    UICOMP_enum* xc = dialog->GetWcsBlock()->GetXcMappingOption();
    EXPECT_EQ(xc->ask_value(), 3);
    // Opening has to fill the control without going through the binding's setter. The preset above
    // does not count, as it calls the builder directly.
    EXPECT_EQ(standin::count("UIFW_binding::SetProperty"), 0u);
    choose(xc, 1);
    EXPECT_EQ(builder->GetTurnOrientWcs()->GetXcMappingIndex(), 1);
}

// The plane query unanswered, the plane list and the mapping show the plane
// the builder holds, and opening writes nothing.
TEST_F(OrientGeomTest, AnUnansweredPlaneQueryShowsThePlaneTheBuilderHolds)
{
    auto* builder = useMcsGroup<CamBuilder::TurnOrientGeomBuilder>("Velkor::CamBuilder::TurnOrientGeomBuilder");
    builder->SetLatheWorkPlaneType(1);
    // Refused only after the plane was set, so the builder really holds 1 and the dialog must find
    // that value some other way than by the refused operation.
    scribe::refuse("CAM.TurnOrientGeomBuilder", 1, 77, 1);
    ItemList items{{4003, ""}, {0, ""}, {1, ""}};
    auto* dialog = openMcs<TurnOrientGeom>(items, "Velkor::CamUI::TurnOrientGeom");
    EXPECT_EQ(dialog->GetPlaneType()->ask_value(), 1);
    EXPECT_STREQ(dialog->GetWcsBlock()->GetOffsetInput()->ask_label(), "ZM Offset");
    // Entry 2 is the first choice on the second axis and so tells the planes apart: "+XM" for
    // plane 1, "+YM" for plane 0.
    EXPECT_EQ(dialog->GetWcsBlock()->GetXcMappingOption()->ask_choices()[2], "+XM");
    EXPECT_EQ(standin::count("UIFW_binding::SetProperty"), 0u);
    EXPECT_EQ(builder->GetLatheWorkPlaneType(), 1);
}

TEST_F(OrientGeomTest, ChangingTheLathePlaneRebuildsTheMappingAndMovesTheWcs)
{
    auto* builder = useMcsGroup<CamBuilder::TurnOrientGeomBuilder>("Velkor::CamBuilder::TurnOrientGeomBuilder");
    // The offset is in place before opening. Under plane 1 it counts along ZM, so once the plane
    // changes the 7.5 must turn up as the Z of the WCS origin.
    builder->GetTurnOrientWcs()->SetProperty("wcs_offset", 7.5);
    ItemList items{{4003, ""}, {0, ""}, {1, ""}};
    auto* dialog = openMcs<TurnOrientGeom>(items, "Velkor::CamUI::TurnOrientGeom");
    EXPECT_EQ(dialog->GetWcsBlock()->GetXcMappingOption()->ask_choices()[2], "+YM");
    choose(dialog->GetPlaneType(), 1);
    EXPECT_EQ(builder->GetLatheWorkPlaneType(), 1);
    EXPECT_EQ(dialog->GetWcsBlock()->GetXcMappingOption()->ask_choices()[2], "+XM");
    EXPECT_STREQ(dialog->GetWcsBlock()->GetOffsetInput()->ask_label(), "ZM Offset");
    double origin[3];
    double axes[9];
    numera::ask_wcs(origin, axes);
    EXPECT_EQ(origin[2], 7.5);
    EXPECT_EQ(standin::count("base_WCS_Origin"), 1u);
}

TEST_F(OrientGeomTest, AWcsBuilderOfAnotherKindIsAClearError)
{
    auto* plane = host_create<CamBuilder::CamPlane>("Velkor::CamBuilder::CamPlane");
    try {
        TurnOrientWcsFactory::Create(plane, 0);
        // Reached only if Create accepts the wrong builder; without this line the test would pass
        // when nothing is thrown.
        ADD_FAILURE() << "made";
    } catch (const Velkor::Error::Exception& error) {
        EXPECT_EQ(error.askCode(), 3775003);
        // The message must name both the block that was wanted and the class of the builder that
        // was given.
        EXPECT_NE(std::string(error.what()).find("Velkor::CamUI::TurnOrientWcs"), std::string::npos) << error.what();
        EXPECT_NE(std::string(error.what()).find("Velkor::CamBuilder::CamPlane"), std::string::npos) << error.what();
    }
    // No builder at all is not an error, unlike one of the wrong kind: the block is made but has
    // no inputs. The test deletes both objects itself, as no dialog takes them over.
    TurnOrientWcs* empty = TurnOrientWcsFactory::Create(nullptr, 0);
    EXPECT_EQ(empty->GetOffsetInput(), nullptr);
    OM_delete_object(empty);
    OM_delete_object(plane);
}

} // namespace Velkor::CamUI
