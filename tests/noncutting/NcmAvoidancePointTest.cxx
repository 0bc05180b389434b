// The four avoidance point panels on the "Avoidance" page of the planar
// non-cutting move dialog: the options each offers, the point and tool axis
// they show and pick next, and the pictures named with each point's word;
// and in every dialog that places them, an option the builder holds that the
// point does not offer.
#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../geometry/GroupFixture.hxx"
#include "JournalLog.hxx"
#include "NcmFixture.hxx"
#include "artisan/NcmAvoidancePointBuilder.hxx"
#include "artisan/OrientGeomBuilders.hxx"
#include "framecalc/Csys.hxx"
#include "frameset/Uifw.hxx"
#include "kernos/Registry.hxx"
#include "noncutting/CamUI_NcmAvoidancePoint.hxx"

namespace Velkor::CamUI {

// Runs the tests on the planar dialog. Builder settings that decide what a panel contains are made
// before openAvoidance, since the panels read them as the dialog opens.
class NcmAvoidancePointTest : public NcmDialogTest {
protected:
    // Returns the panels as from, start, return and go-home; the tests rely on these positions, 0
    // to 3. The page turn is checked with EXPECT because the fatal assertions cannot be used in a
    // function that returns a value.
    std::vector<NcmAvoidancePoint*> openAvoidance()
    {
        open();
        EXPECT_TRUE(turnTo(AvoidancePage));
        NcmPlanar* ncm = dialog();
        return {ncm->GetAvoidanceFrom(), ncm->GetAvoidanceStart(), ncm->GetAvoidanceReturn(),
                ncm->GetAvoidanceGohome()};
    }
};

TEST_F(NcmAvoidancePointTest, OnlyTheGoHomePointOffersSameAsFromAndNoPoint)
{
    const std::vector<std::string> everyOption = {"##161None", "Same as From", "GOHOME - No Point", "Specify"};
    const std::vector<std::string> noneOrPoint = {"##161None", "Specify"};
    const std::vector<NcmAvoidancePoint*> points = openAvoidance();
    for (NcmAvoidancePoint* point : points) {
        // The go-home panel is the last one openAvoidance returns, so comparing pointers is enough
        // to pick it out.
        const bool gohome = point == points.back();
        EXPECT_EQ(point->IsGohomePoint(), gohome);
        // The position in the shorter list is not the option's value: "Specify" comes second there
        // but still stands for 3, as it does in the full list.
        EXPECT_EQ(offered_choices(point->GetPointStatus()), gohome ? everyOption : noneOrPoint) << point->ask_title();
        EXPECT_TRUE(point->ask_with_group());
        EXPECT_FALSE(point->ask_group_expanded_state()) << "every point starts closed";
        EXPECT_EQ(point->step_status(), 1);
    }
    EXPECT_STREQ(points[0]->ask_title(), "##06From Point");
    EXPECT_STREQ(points[0]->GetPoint()->ask_title(), "##06From Point") << "the point takes the panel's title";
}

TEST_F(NcmAvoidancePointTest, SpecifyShowsThePointAndPicksItNext)
{
    NcmAvoidancePoint* start = openAvoidance()[1];
    EXPECT_FALSE(start->GetPoint()->is_visible());
    ASSERT_TRUE(userSets(start->GetPointStatus(), "Specify"));
    EXPECT_TRUE(start->GetPoint()->is_visible());
    // Choosing "Specify" also moves the focus, so the user's next pick goes to the point without a
    // click on it.
    EXPECT_EQ(UIFW_ask_uifw()->focused(), start->GetPoint());
    EXPECT_EQ(picture(AvoidancePage), "ncm_avoidance_point_status_start_point");
    const double at[3] = {1.0, 2.0, 30.0};
    const OM::tag_t point = userPicks(start->GetPoint(), at);
    EXPECT_EQ(m_builder->GetTransferAvoidanceStartBuilder()->GetPoint(), point);
    // The builder receives the option's value 3, although "Specify" is only the second choice this
    // point offers.
    EXPECT_EQ(m_builder->GetTransferAvoidanceStartBuilder()->GetPointStatus(), 3);
    // An option can be set by its number as well as by its label; 0 is the none option, which
    // hides the point again.
    ASSERT_TRUE(userSets(start->GetPointStatus(), "0"));
    EXPECT_FALSE(start->GetPoint()->is_visible());
}

TEST_F(NcmAvoidancePointTest, AToolAxisOnlyWhereTheBuilderAllowsOne)
{
    // Set before the dialog opens, because the panel decides then whether to create the two tool
    // axis widgets.
    m_builder->GetTransferAvoidanceReturnBuilder()->SetAllowToolAxis(true);
    m_builder->GetTransferAvoidanceReturnBuilder()->SetProperty("tool_axis_usage", 1);
    const std::vector<NcmAvoidancePoint*> points = openAvoidance();
    NcmAvoidancePoint* from = points[0];
    NcmAvoidancePoint* back = points[2];
    // Two items are the status and the point. Where a tool axis is allowed, its usage and the axis
    // itself make four.
    EXPECT_EQ(from->ask_num_dialog_items(), 2);
    EXPECT_EQ(from->GetToolAxisUsage(), nullptr);
    EXPECT_EQ(from->GetToolAxis(), nullptr);
    ASSERT_EQ(back->ask_num_dialog_items(), 4);
    EXPECT_EQ(back->GetToolAxisUsage()->ask_value(), 1);
    EXPECT_TRUE(back->GetToolAxis()->is_visible());
    EXPECT_STREQ(back->GetToolAxis()->ask_cue(), "Select Tool Axis");

    ASSERT_TRUE(userSets(back->GetToolAxisUsage(), "0"));
    EXPECT_FALSE(back->GetToolAxis()->is_visible());
    EXPECT_EQ(m_builder->GetTransferAvoidanceReturnBuilder()->GetToolAxisUsage(), 0);
    // With the point specified it is visible and can take the focus at the end of this test, when
    // the tool axis is switched off.
    ASSERT_TRUE(userSets(back->GetPointStatus(), "3"));
    // Specifying the point has just moved the focus there. Clearing it makes sure that the next
    // check sees a move caused by the usage option.
    UIFW_ask_uifw()->SetFocus(nullptr);
    ASSERT_TRUE(userSets(back->GetToolAxisUsage(), "1"));
    EXPECT_EQ(UIFW_ask_uifw()->focused(), back->GetToolAxis()) << "the tool axis is picked next";
    ASSERT_TRUE(userSets(back->GetToolAxisUsage(), "0"));
    EXPECT_EQ(UIFW_ask_uifw()->focused(), back->GetPoint()) << "else the point is";
    // The picture belongs to the control the user changed last, the usage option, and not to the
    // point that now has the focus.
    EXPECT_EQ(picture(AvoidancePage), "ncm_avoidance_point_return_tool_axis");
}

TEST_F(NcmAvoidancePointTest, ClickingIntoThePointGivesItTheKeyboardFocus)
{
    // Holding 3 from the start makes the point visible as soon as the dialog opens, without a user
    // choice that would itself move the focus.
    m_builder->GetTransferAvoidanceGohomeBuilder()->SetProperty("point_status", 3);
    NcmAvoidancePoint* gohome = openAvoidance()[3];
    // Three notices, of which only the last may act: another widget gaining the focus, the point
    // losing it, and the point gaining it. A handler that ignored either argument would fail one
    // of the first two.
    gohome->focus_notify(gohome->GetPointStatus(), true);
    EXPECT_FALSE(UICOMP_has_keyboard_focus(gohome->GetPoint()));
    gohome->focus_notify(gohome->GetPoint(), false);
    EXPECT_FALSE(UICOMP_has_keyboard_focus(gohome->GetPoint()));
    gohome->focus_notify(gohome->GetPoint(), true);
    EXPECT_TRUE(UICOMP_has_keyboard_focus(gohome->GetPoint()));
    EXPECT_EQ(picture(AvoidancePage), "ncm_avoidance_point_gohome_point");
}

TEST_F(NcmAvoidancePointTest, PicturesCarryEachPointsWord)
{
    // Gives the go-home panel its tool axis widgets, which the two checks after the loop need.
    m_builder->GetTransferAvoidanceGohomeBuilder()->SetAllowToolAxis(true);
    const std::vector<NcmAvoidancePoint*> points = openAvoidance();
    const char* const words[] = {"from", "start", "return", "gohome"};
    // The index is the status value, so the order must stay none, same, no point, point, for 0 to
    // 3.
    const char* const statusKeys[] = {"ncm_avoidance_point_status_%s_none", "ncm_avoidance_point_status_%s_same",
                                      "ncm_avoidance_point_status_%s_no_point",
                                      "ncm_avoidance_point_status_%s_point"};
    // Replaces the two characters of the placeholder with the word:
    // "ncm_avoidance_point_status_%s_none" and "from" give "ncm_avoidance_point_status_from_none".
    // Each format must contain the placeholder, or replace throws.
    auto with = [](const char* format, const char* word) {
        std::string key = format;
        return key.replace(key.find("%s"), 2, word);
    };
    for (std::size_t i = 0; i < points.size(); ++i) {
        NcmAvoidancePoint* point = points[i];
        EXPECT_STREQ(point->GetImageToken(), words[i]);
        // All four values are tried on every panel, also 1 and 2 on those that offer only none and
        // "Specify": the picture follows the value held, not the choices offered.
        for (int status = 0; status < 4; ++status) {
            point->GetPointStatus()->set_value(status);
            EXPECT_EQ(point->AskImageForActiveChild(point->GetPointStatus()), with(statusKeys[status], words[i]));
        }
        // One past the last option: there is no key for it, so the panel has to answer with the
        // no-picture name.
        point->GetPointStatus()->set_value(4);
        EXPECT_STREQ(point->AskImageForActiveChild(point->GetPointStatus()), "ncm_no_picture");
        EXPECT_EQ(point->AskImageForActiveChild(point->GetPoint()), with("ncm_avoidance_point_%s_point", words[i]));
        // The panel is not one of its own children, so asking about the panel itself gives no
        // picture either.
        EXPECT_STREQ(point->AskImageForActiveChild(point), "ncm_no_picture");
    }
    NcmAvoidancePoint* gohome = points[3];
    // The usage option and the axis share one picture.
    EXPECT_STREQ(gohome->AskImageForActiveChild(gohome->GetToolAxisUsage()), "ncm_avoidance_point_gohome_tool_axis");
    EXPECT_STREQ(gohome->AskImageForActiveChild(gohome->GetToolAxis()), "ncm_avoidance_point_gohome_tool_axis");
}

// Each dialog that places the four points, opened as the host opens it: the
// non-cutting move dialogs on their builder, the groups on an item list.
class AvoidancePointDialogTest : public GroupDialogTest {
protected:
    struct Placing {
        const char* dialog;
        const char* builder;
        const char* group; // the group's parameter object class; null: a non-cutting move dialog
    };

    // The session ends before the builder its dialog works on is deleted. After a group placing
    // m_ncm is null, since use creates a builder for it only when the placing names no group.
    void TearDown() override
    {
        m_session.reset();
        OM_delete_object(m_ncm);
        GroupDialogTest::TearDown();
    }

    // Prepares the builder for one placing and must be called before open. It discards the builder
    // of the placing before, so pointers to that one's point builders are invalid afterwards.
    void use(const Placing& placing)
    {
        m_session.reset();
        OM_delete_object(m_ncm);
        // A group placing does not assign this member again; without the null, TearDown or the
        // next call would delete the same builder twice.
        m_ncm = nullptr;
        m_placing = placing;
        if (placing.group) {
            auto* group = useGroup<CamBuilder::ParamBuilder>(placing.builder, placing.group, "GROUP");
            // An MCS group takes OK only with its MCS.
            if (IsA(group, CamBuilder::OrientGeomBuilderClassId)) {
                // A plain coordinate system, with its origin at zero and the axes along X, Y and
                // Z; the test needs one to be present but does not look at its values.
                const double origin[3] = {0, 0, 0};
                const double axes[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
                static_cast<CamBuilder::OrientGeomBuilder*>(group)->SetMcs(framecalc::make_csys(origin, axes));
            }
        } else
            m_ncm = host_create<CamBuilder::CamBuilder>(placing.builder);
    }

    // The dialog's from, start, return and go-home panels, in that order.
    std::vector<NcmAvoidancePoint*> open()
    {
        // Ends the earlier dialog before its item list is replaced, and keeps its panels out of
        // the search below.
        m_session.reset();
        if (m_placing.group) {
            m_items = std::make_unique<ItemList>(
                std::initializer_list<std::pair<int, const char*>>{{4016, ""}, {4017, ""}, {4018, ""}, {4019, ""}});
            // The same condition under which use sets an MCS, so these groups get one more item
            // than the others.
            if (IsA(m_builder, CamBuilder::OrientGeomBuilderClassId))
                m_items->add(4003);
            GroupDialogTest::open(*m_items, m_placing.dialog);
        } else {
            m_session = std::make_unique<frameset::Session>(m_placing.dialog, m_ncm);
        }
        // The panels are searched for among all live objects, so one piece of code serves every
        // dialog class. The class test comes first because the cast to UICOMP relies on it, and
        // inside then drops panels that belong elsewhere.
        std::vector<NcmAvoidancePoint*> points;
        for (OM::Object* object : OM::registry::live_object_list())
            if (IsA(object, NcmAvoidancePointClassId) && inside(static_cast<UICOMP*>(object)))
                points.push_back(static_cast<NcmAvoidancePoint*>(object));
        // Ascending tags put the panels in the order they were created. Callers take the first as
        // the from point and the last as the go-home point, so the result must not depend on how
        // the registry lists its objects.
        std::sort(points.begin(), points.end(),
                  [](const auto* a, const auto* b) { return OM_ask_object_tag(a) < OM_ask_object_tag(b); });
        return points;
    }

    // Climbs the chain of parents, starting with the component itself, until it meets the
    // session's dialog; running out of parents means that the component lies outside.
    bool inside(UICOMP* component) const
    {
        for (UICOMP* at = component; at; at = at->ask_parent())
            if (at == m_session->dialog())
                return true;
        return false;
    }

    Placing m_placing{};
    // Owned by this fixture and set only for the non-cutting move dialogs.
    CamBuilder::CamBuilder* m_ncm = nullptr;
    std::unique_ptr<ItemList> m_items;
};

// A held option the point does not offer ("Same as From" for the from point),
// or one beyond the options, shows and stays the builder's: opening, Cancel
// and OK write nothing; the user's pick does.
TEST_F(AvoidancePointDialogTest, AHeldOptionThePointDoesNotOfferShowsAndStaysUntilTheUserPicks)
{
    const Placing placings[] = {
        {"Velkor::CamUI::NcmPlanar", "Velkor::CamBuilder::NcmPlanarBuilder", nullptr},
        {"Velkor::CamUI::NcmSc", "Velkor::CamBuilder::NcmScBuilder", nullptr},
        {"Velkor::CamUI::NcmHoleMachining", "Velkor::CamBuilder::NcmCylinderMachining", nullptr},
        {"Velkor::CamUI::MillOrientGeom", "Velkor::CamBuilder::MillOrientGeomBuilder", "Velkor::PARAM"},
        {"Velkor::CamUI::OptimizeTraverseGroup", "Velkor::CamBuilder::OptimizeTraverseGroupBuilder",
         "Velkor::NCOPTIM"},
    };
    // The trace prints these as numbers: 0 is Cancel, 1 is Ok and 2 is PickThenOk.
    enum Close { Cancel, Ok, PickThenOk };
    for (const Placing& placing : placings) {
        use(placing);
        // This first dialog serves only to reach the point builders. They stay valid when open
        // replaces the session, because the builder that holds them lives until the next call to
        // use.
        const std::vector<NcmAvoidancePoint*> made = open();
        ASSERT_EQ(made.size(), 4u) << placing.dialog;
        auto* from = static_cast<CamBuilder::NcmAvoidancePointBuilder*>(made.front()->GetCompBuilder());
        auto* gohome = static_cast<CamBuilder::NcmAvoidancePointBuilder*>(made.back()->GetCompBuilder());
        // 1 is "Same as From", which the from point does not offer; 9 lies beyond the four options
        // altogether. With three ways to close, each placing runs six times.
        for (int held : {1, 9})
            for (Close close : {Cancel, Ok, PickThenOk}) {
                SCOPED_TRACE(std::string(placing.dialog) + " holds " + std::to_string(held) + ", close " +
                             std::to_string(close));
                // Both values are put back in every round, since a round that picks leaves 3 in
                // the from point's builder.
                from->SetProperty("point_status", held);
                gohome->SetProperty("point_status", 9);
                // Taken after the two settings above and before the dialog opens, so the setup is
                // not counted but a write made during opening would be.
                const std::size_t before = standin::log().size();
                const std::vector<NcmAvoidancePoint*> points = open();
                ASSERT_EQ(points.size(), 4u);
                // The option must be shown although it is not among the choices; a widget that
                // fell back to an offered one would change what the builder holds on OK.
                EXPECT_FALSE(points.front()->GetPointStatus()->offers(held));
                EXPECT_EQ(points.front()->GetPointStatus()->ask_value(), held);
                EXPECT_EQ(points.back()->GetPointStatus()->ask_value(), 9);
                if (close == PickThenOk) {
                    std::string problem;
                    // Only the from point is changed, so the go-home point shows that a pick in
                    // one panel leaves the other's held value alone.
                    ASSERT_TRUE(frameset::user_sets(points.front()->GetPointStatus(), "Specify", problem)) << problem;
                    m_session->deliver(points.front()->GetPointStatus());
                    EXPECT_TRUE(points.front()->GetPoint()->is_visible());
                }
                if (close == Cancel)
                    m_session->cancel();
                else
                    EXPECT_TRUE(m_session->ok());
                // With 1 held, Cancel and Ok leave 1 and the pick leaves 3; the go-home point
                // keeps its 9 in all three.
                EXPECT_EQ(from->GetPointStatus(), close == PickThenOk ? 3 : held);
                EXPECT_EQ(gohome->GetPointStatus(), 9);
                // The values alone would not reveal a write of the same number, so the log is
                // checked too: it must be empty unless the user picked.
                EXPECT_EQ(journal_log::writes_since(before, "point_status", {from, gohome}).empty(),
                          close != PickThenOk);
            }
    }
}

} // namespace Velkor::CamUI
