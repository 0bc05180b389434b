// The hole-machining "Non Cutting Moves" dialog, opened by class name on the
// non-cutting builder of a cylinder or thread milling operation: its pages,
// the engage and retract types each context offers, the overlap, and the
// initial and final transfer codes.
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "HostFixture.hxx"
#include "JournalLog.hxx"
#include "NcmFixture.hxx"
#include "artisan/NcmHoleMachiningBuilders.hxx"
#include "framework/CamUI_InheritableToolDep.hxx"
#include "kernos/Error.hxx"
#include "noncutting/CamUI_NcmAvoidancePoint.hxx"
#include "noncutting/CamUI_NcmHoleMachining.hxx"
#include "noncutting/CamUI_NcmHoleMachiningCutcom.hxx"
#include "noncutting/CamUI_NcmHoleMachiningEngRet.hxx"
#include "noncutting/CamUI_NcmHoleMachiningStartPoints.hxx"
#include "noncutting/CamUI_NcmHoleMachiningTransferTypes.hxx"
#include "scribe/Journal.hxx"

namespace Velkor::CamUI {

// Drives the dialog as a user would and compares its widgets with what the builder holds. The
// fixture keeps one builder and one session at a time: a test may make and prepare the builder
// first, open then shows it in a dialog, and userSets edits a widget and delivers the change so
// that the dialog can respond. Tests that loop over cases end a round by dropping the session,
// then the builder, then clearing the pointer. A stale pointer would be reused by open or deleted
// a second time in TearDown.
class NcmHoleMachiningTest : public HostTest {
protected:
    void TearDown() override
    {
        // The session goes first because its dialog was opened on the builder deleted next.
        m_session.reset();
        OM_delete_object(m_builder);
        HostTest::TearDown();
    }

    // The dialog on a cylinder-milling builder, or a thread-milling one.
    NcmHoleMachining* open(bool cylinder = true)
    {
        // A builder that already exists is kept, and the argument then counts for nothing. So a
        // test can call make(false), set properties and call open() without changing the kind of
        // operation.
        if (!m_builder)
            make(cylinder);
        // The new session is constructed before the assignment releases an old one, so tests that
        // open twice reset m_session first.
        m_session = std::make_unique<frameset::Session>("Velkor::CamUI::NcmHoleMachining", m_builder);
        return static_cast<NcmHoleMachining*>(m_session->dialog());
    }

    // Overwrites m_builder without deleting what it held, so the caller must have released the
    // previous builder.
    void make(bool cylinder)
    {
        m_builder = host_create<CamBuilder::NcmHoleMachining>(cylinder ? "Velkor::CamBuilder::NcmCylinderMachining"
                                                                       : "Velkor::CamBuilder::NcmHoleMachining");
    }

    NcmHoleMachining* dialog() const { return static_cast<NcmHoleMachining*>(m_session->dialog()); }

    // Gives false when the widget is not in the dialog's tree, when something on its path keeps
    // the user from it, or when the value is not accepted. In these cases nothing is delivered,
    // and the problem text is dropped.
    bool userSets(Velkor::UICOMP* widget, const std::string& text)
    {
        std::string problem;
        // The checks run from left to right: an empty path is never asked for reachability, and an
        // unreachable widget is never changed. Tests therefore turn to a later page before they
        // set a widget on it.
        const hostprogram::Path path = hostprogram::path_to(m_session->tree().tree(), widget);
        if (path.empty() || !hostprogram::unreachable(path).empty() || !frameset::user_sets(widget, text, problem))
            return false;
        // Setting changes just the widget; the dialog's own reaction, such as writing to the
        // builder, comes with the delivery.
        m_session->deliver(widget);
        return true;
    }

    // Pages count from zero, so turnTo(4) brings up "Avoidance", the fifth title.
    bool turnTo(int page) { return userSets(dialog()->GetTabsComponent(), std::to_string(page)); }

    // Owned by the fixture and deleted in TearDown. A test that deletes it earlier must set it
    // back to null.
    CamBuilder::NcmHoleMachining* m_builder = nullptr;
    // Empty until open is called; dialog(), userSets and turnTo all dereference it.
    std::unique_ptr<frameset::Session> m_session;
};

TEST_F(NcmHoleMachiningTest, SixPagesFilledAtOnceTheThirdHoldingTheOverlap)
{
    NcmHoleMachining* ncm = open();
    ASSERT_NE(ncm, nullptr);
    std::vector<std::string> titles;
    for (const NcmTabPage& page : ncm->Pages()) {
        titles.push_back(page.page->ask_label());
        EXPECT_EQ(page.page->ask_members().size(), 2u) << page.page->ask_label();
    }
    EXPECT_EQ(titles,
              (std::vector<std::string>{"Engage", "Retract", "Overlap", "Transfer/Rapid", "Avoidance", "More"}));
    // The start points panel is the first member of page 2, which ties the "Overlap" title to its
    // content.
    EXPECT_EQ(ncm->Pages()[2].page->ask_members()[0], ncm->GetStartPoints());
    EXPECT_STREQ(ncm->ask_help_context(), "UI_CAM_NON_CUTTING_HOLE_MACHINING");
    EXPECT_STREQ(ncm->GetClearance()->ask_title(), "##08Clearance");
    EXPECT_STREQ(ncm->GetAvoidanceFrom()->ask_title(), "##05From Point");
    EXPECT_TRUE(turnTo(4));
    // Turning the page leaves nothing for update to do, and no reconstruction is counted, because
    // the pages were filled when the dialog opened.
    EXPECT_EQ(ncm->update(), Velkor::OM::UpdateNotHandled);
    EXPECT_EQ(standin::count("UIFW_framework::ReconstructDialog"), 0u);
}

TEST_F(NcmHoleMachiningTest, EachEngageAndRetractOffersItsTypes)
{
    // The move is an index into both arrays below: 0 engage, 1 initial engage, 2 retract, 3 final
    // retract. The two arrays must keep the same order.
    struct Case {
        int move;
        bool circular, none;
        std::vector<std::string> offered;
    };
    // The flags decide the last entries. Move 1 allows circular but not none, so its list ends
    // with "Circular"; move 2 is the reverse and goes from "Linear" straight to "None". The "same"
    // entries depend on the move alone.
    const Case cases[] = {
        {0, true, true, {"##05Helical", "Linear", "Circular", "None"}},
        {1, true, false, {"Same as Engage", "##05Helical", "Linear", "Circular"}},
        {2, false, true, {"Same as Engage", "##05Helical", "Linear", "None"}},
        {3, true, true, {"Same as Retract", "Same as Engage", "##05Helical", "Linear", "Circular", "None"}},
    };
    make(true);
    CamBuilder::NcmHoleMachiningEngRet* const builders[] = {m_builder->GetEngage(), m_builder->GetInitialEngage(),
                                                             m_builder->GetRetract(), m_builder->GetFinalRetract()};
    // The permissions are set before the dialog opens, so that the panels find them when they are
    // filled.
    for (const Case& c : cases)
        builders[c.move]->SetAllows(c.circular, c.none);
    NcmHoleMachining* ncm = open();
    NcmHoleMachiningEngRet* const panels[] = {ncm->GetEngage(), ncm->GetEngageInitial(), ncm->GetRetract(),
                                              ncm->GetRetractFinal()};
    for (const Case& c : cases)
        EXPECT_EQ(offered_choices(panels[c.move]->GetEngRetType()), c.offered) << "move " << c.move;
}

// The Part keeps the builder's type until the user chooses one.
TEST_F(NcmHoleMachiningTest, AWithdrawnTypeShowsTheFirstOfferedWithoutWritingIt)
{
    make(true);
    // Type 0 is a "same" type, which the engage does not offer.
    m_builder->GetEngage()->SetType(0);
    NcmHoleMachining* ncm = open();
    // The widget stands on 2, the helical entry and first one offered, while the builder still
    // holds 0. Showing a substitute must not count as a choice.
    EXPECT_EQ(ncm->GetEngage()->GetEngRetType()->ask_value(), 2);
    EXPECT_EQ(m_builder->GetEngage()->GetType(), 0);
    ASSERT_TRUE(userSets(ncm->GetEngage()->GetEngRetType(), "Circular"));
    EXPECT_EQ(m_builder->GetEngage()->GetType(), 4);
    // The journal was not cleared after opening, so a single entry with code 4 also shows that
    // opening wrote no type through this operation.
    EXPECT_EQ(journal_log::journal("CAM.NcmHoleMachiningEngRet 2"),
              std::vector<std::string>{"CAM.NcmHoleMachiningEngRet 2 (" + journal_log::tag(m_builder->GetEngage()) +
                                       ", 4)"});
    EXPECT_TRUE(ncm->GetEngage()->GetStartFromCenter()->is_visible());
    EXPECT_TRUE(ncm->GetEngage()->GetMinClearance()->is_visible());
    EXPECT_FALSE(ncm->GetEngage()->GetHeight()->is_visible());
}

// What each engage and retract shows for each type, on opening and after
// the user's choice: start from center for the moving types, with the
// minimum clearance in the engage and the height in the initial and final
// moves; nothing for the "same" types and None.
TEST_F(NcmHoleMachiningTest, EachMoveShowsTheFieldsOfItsType)
{
    // The type is both the builder's code and the index of the entry in the widget: 0 and 1 are
    // the "same" types, 2 helical, 3 linear, 4 circular and 5 none.
    struct Case {
        int move, type;
        bool center, clearance, height;
    };
    // The retract is the move that shows both distances: row {2, 2} expects the clearance and the
    // height together, where the engage has just the clearance and the initial and final moves
    // just the height.
    const Case cases[] = {
        {0, 2, true, true, false},   {0, 4, true, true, false},   {0, 5, false, false, false},
        {1, 3, true, false, true},   {1, 1, false, false, false}, {2, 2, true, true, true},  
        {2, 5, false, false, false}, {3, 4, true, false, true},   {3, 0, false, false, false},
        {3, 1, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.move) + " type " + std::to_string(c.type));
        // A new builder for each row keeps the type of one case from leaking into the next.
        make(true);
        CamBuilder::NcmHoleMachiningEngRet* const builders[] = {m_builder->GetEngage(), m_builder->GetInitialEngage(),
                                                                 m_builder->GetRetract(), m_builder->GetFinalRetract()};
        builders[c.move]->SetType(c.type);
        NcmHoleMachining* ncm = open();
        NcmHoleMachiningEngRet* const panels[] = {ncm->GetEngage(), ncm->GetEngageInitial(), ncm->GetRetract(),
                                                  ncm->GetRetractFinal()};
        NcmHoleMachiningEngRet* panel = panels[c.move];
        auto expectShown = [&](const char* when) {
            EXPECT_EQ(panel->GetStartFromCenter()->is_visible(), c.center) << when;
            EXPECT_EQ(panel->GetMinClearance()->is_visible(), c.clearance) << when;
            EXPECT_EQ(panel->GetHeight()->is_visible(), c.height) << when;
        };
        // Stops the case if the panel replaced the type by another one, since the visibility
        // checks would then be about the wrong type.
        ASSERT_EQ(panel->GetEngRetType()->ask_value(), c.type);
        expectShown("on opening");
        // Moves 0 and 1 live on the "Engage" page, 2 and 3 on the "Retract" page.
        ASSERT_TRUE(turnTo(c.move < 2 ? 0 : 1));
        // Away to a type of the other kind and back.
        ASSERT_TRUE(userSets(panel->GetEngRetType(), c.center ? "None" : "Linear"));
        // "None" hides the start from center and "Linear" shows it, so the detour flips the row's
        // value. A panel that ignored the choice would fail here.
        EXPECT_EQ(panel->GetStartFromCenter()->is_visible(), !c.center);
        // The list of choices keeps withdrawn entries, so the type code works as an index even for
        // the engage, which offers no "same" type.
        ASSERT_TRUE(userSets(panel->GetEngRetType(), panel->GetEngRetType()->ask_choices()[c.type]));
        EXPECT_EQ(builders[c.move]->GetType(), c.type);
        expectShown("after the user's choice");
        m_session.reset();
        OM_delete_object(m_builder);
        m_builder = nullptr;
    }
}

// A type or transfer the host refuses or raises on shows what the builder
// holds again; a raised error passes on, a refusal is reported once.
TEST_F(NcmHoleMachiningTest, ATypeTheHostRefusesOrRaisesOnShowsTheBuildersType)
{
    // The interface and operation name the host call that will fail, and how tells whether it
    // raises or answers with a refusal. The transfer flag selects the widget to edit.
    struct Case {
        const char* name;
        const char* interface;
        int operation;
        scribe::Refusal how;
        bool transfer;
    };
    const Case cases[] = {
        {"final retract raised", "CAM.NcmHoleMachiningEngRet", 2, scribe::Refusal::Raise, false},
        {"final retract refused", "CAM.NcmHoleMachiningEngRet", 2, scribe::Refusal::Answer, false},
        {"final departure raised", "CAM.NcmHoleMachining", 21, scribe::Refusal::Raise, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        make(true);
        // The builder holds 3, linear, so that picking "Circular" asks the host for a real change.
        m_builder->GetFinalRetract()->SetType(3);
        NcmHoleMachining* ncm = open();
        ASSERT_TRUE(turnTo(1));
        Velkor::UICOMP_enum* choice = c.transfer ? attribute_member<Velkor::UICOMP_enum*>(ncm->GetTransferFinal(), "m_transferType")
                                                 : ncm->GetRetractFinal()->GetEngRetType();
        const int held = choice->ask_value();
        // Reports made while opening are counted beforehand; just the increase matters below.
        const std::size_t reports = standin::count("UIFW::error");
        // Armed after the dialog is open, so that the failure meets the user's choice and not a
        // call made while opening.
        scribe::refuse(c.interface, c.operation, 77, 1, c.how);
        std::string problem;
        // Setting and delivering are done separately here, so that EXPECT_THROW covers the
        // delivery alone.
        ASSERT_TRUE(frameset::user_sets(choice, c.transfer ? "Relative Plane" : "Circular", problem)) << problem;
        if (c.how == scribe::Refusal::Raise)
            EXPECT_THROW(m_session->deliver(choice), Velkor::Error::Exception);
        else
            m_session->deliver(choice);
        // Whichever way the host fails, the widget returns to the value it had before the edit.
        // The error count rises by one for a refusal and stays the same for a raised error, which
        // the caller receives instead.
        EXPECT_EQ(choice->ask_value(), held);
        EXPECT_EQ(standin::count("UIFW::error"), reports + (c.how == scribe::Refusal::Answer ? 1 : 0));
        if (!c.transfer) {
            EXPECT_EQ(m_builder->GetFinalRetract()->GetType(), 3);
        }
        m_session.reset();
        OM_delete_object(m_builder);
        m_builder = nullptr;
    }
}

// The cutter compensation's limits show for All Passes and Final Pass, not
// for None; the contact toggle shows always.
TEST_F(NcmHoleMachiningTest, TheCutcomLimitsShowOnlyWithALocation)
{
    for (int location : {0, 1, 2}) {
        SCOPED_TRACE(location);
        make(true);
        // Starts from a different location than the one to be picked: 1 when testing 0, otherwise
        // 0. The pick is then a real change.
        m_builder->SetProperty("cutcom_type", location == 0 ? 1 : 0);
        NcmHoleMachiningCutcom* cutcom = open()->GetCutcom();
        ASSERT_TRUE(turnTo(5));
        ASSERT_TRUE(userSets(cutcom->GetCutcomType(), cutcom->GetCutcomType()->ask_choices()[location]));
        EXPECT_EQ(m_builder->GetCutcomType(), location);
        // Naming the element type lets the loop treat the widgets alike, whatever their own
        // classes.
        for (Velkor::UICOMP* limit : std::initializer_list<Velkor::UICOMP*>{
                 cutcom->GetMinimumMove(), cutcom->GetMinimumAngle(), cutcom->GetOutputPlane(), cutcom->GetSuppressCutcom()})
            EXPECT_EQ(limit->is_visible(), location != 0) << limit->ask_label();
        EXPECT_TRUE(cutcom->GetOutputContactPoint()->is_visible());
        m_session.reset();
        OM_delete_object(m_builder);
        m_builder = nullptr;
    }
}

TEST_F(NcmHoleMachiningTest, TransferCodesBothWays)
{
    // Context 0 is the initial transfer and 1 the final one. The code is what the builder holds,
    // the choice is the widget's index, and written is the code that this choice gives back.
    struct Case {
        int context, code, choice, written;
    };
    // Codes 2 and 3 are crossed: Blank Plane is choice 2 with code 3, None is choice 3 with code
    // 2. A code the context has no entry for shows as None, so 7 in the initial transfer and 3 in
    // the final one both give choice 3, which writes 2.
    const Case cases[] = {
        {0, 0, 0, 0}, {0, 1, 1, 1}, {0, 3, 2, 3}, {0, 2, 3, 2}, {0, 7, 3, 2},
        {1, 0, 0, 0}, {1, 1, 1, 1}, {1, 2, 3, 2}, {1, 3, 3, 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NcmHoleMachiningTransferTypes::ChoiceOfCode(c.context, c.code), c.choice) << c.context << " " << c.code;
        EXPECT_EQ(NcmHoleMachiningTransferTypes::CodeOfChoice(c.context, c.choice), c.written) << c.context;
    }
    make(true);
    m_builder->SetFinalTransferType(2);
    m_builder->SetInitialTransferType(3);
    NcmHoleMachining* ncm = open();
    EXPECT_EQ(ncm->GetTransferFinal()->GetTransferType()->ask_value(), 3);
    // The final transfer has no Blank Plane, so choice 2 is withdrawn there while None keeps index
    // 3.
    EXPECT_FALSE(ncm->GetTransferFinal()->GetTransferType()->offers(2));
    EXPECT_EQ(ncm->GetTransferInitial()->GetTransferType()->ask_value(), 2);
    ASSERT_TRUE(turnTo(3));
    ASSERT_TRUE(userSets(ncm->GetTransferInitial()->GetTransferType(), "##166None"));
    // The entry at index 3 writes code 2; storing the index itself would have meant Blank Plane.
    EXPECT_EQ(m_builder->GetInitialTransferType(), 2);
    ASSERT_TRUE(userSets(ncm->GetTransferFinal()->GetTransferType(), "Relative Plane"));
    EXPECT_EQ(m_builder->GetFinalTransferType(), 1);
    EXPECT_TRUE(ncm->GetTransferFinal()->GetSafeDistance()->is_visible());
}

// "Safe Clearance Distance" shows only for Relative Plane and Blank Plane,
// on opening from the builder's code and after the user's choice.
TEST_F(NcmHoleMachiningTest, TheSafeDistanceShowsOnlyForTheRelativeAndBlankPlanes)
{
    // The code is set before opening and expected again at the end; the choice is the text of the
    // entry that stands for it.
    struct Case {
        int context, code;
        const char* choice;
        bool shown;
    };
    const Case cases[] = {
        {0, 0, "##09Clearance", false}, {0, 1, "Relative Plane", true}, {0, 3, "Blank Plane", true},
        {0, 2, "##166None", false},     {1, 0, "##09Clearance", false}, {1, 1, "Relative Plane", true},
        {1, 2, "##166None", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.context) + " " + c.choice);
        make(true);
        if (c.context == 0)
            m_builder->SetInitialTransferType(c.code);
        else
            m_builder->SetFinalTransferType(c.code);
        NcmHoleMachining* ncm = open();
        NcmHoleMachiningTransferTypes* panel = c.context == 0 ? ncm->GetTransferInitial() : ncm->GetTransferFinal();
        EXPECT_EQ(panel->GetSafeDistance()->is_visible(), c.shown) << "on opening";
        ASSERT_TRUE(turnTo(3));
        // Away and back again through the user's choices.
        const char* other = c.shown ? "##09Clearance" : "Relative Plane";
        // The detour goes to an entry of the opposite kind that both contexts offer. For {0, 3} it
        // leaves Blank Plane for Clearance, which hides the distance, and the way back shows it
        // again.
        ASSERT_TRUE(userSets(panel->GetTransferType(), other));
        EXPECT_EQ(panel->GetSafeDistance()->is_visible(), !c.shown);
        ASSERT_TRUE(userSets(panel->GetTransferType(), c.choice));
        EXPECT_EQ(panel->GetSafeDistance()->is_visible(), c.shown);
        // The round trip must end on the starting code, which also checks the crossed codes 2 and
        // 3 through the widget.
        EXPECT_EQ(c.context == 0 ? m_builder->GetInitialTransferType() : m_builder->GetFinalTransferType(), c.code);
        m_session.reset();
        OM_delete_object(m_builder);
        m_builder = nullptr;
    }
}

TEST_F(NcmHoleMachiningTest, CylinderAndThreadMillingOfferTheirOverlaps)
{
    EXPECT_EQ(offered_choices(open(true)->GetStartPoints()->GetOverlapType()),
              (std::vector<std::string>{"Along Cut", "Angle"}));
    // Without dropping the builder, open(false) would reuse the cylinder-milling one and its
    // overlaps.
    m_session.reset();
    OM_delete_object(m_builder);
    m_builder = nullptr;
    NcmHoleMachining* thread = open(false);
    EXPECT_EQ(offered_choices(thread->GetStartPoints()->GetOverlapType()),
              (std::vector<std::string>{"Axial", "Along Cut"}));
    EXPECT_TRUE(turnTo(2));
    ASSERT_TRUE(userSets(thread->GetStartPoints()->GetOverlapType(), "Along Cut"));
    // The code is the entry's place in the full list, Axial 0, Along Cut 1, Angle 2, and not its
    // place among those offered.
    EXPECT_EQ(m_builder->GetOverlapType(), 1);
    EXPECT_TRUE(thread->GetStartPoints()->GetDistance()->is_visible());
    EXPECT_FALSE(thread->GetStartPoints()->GetNumberOfThreads()->is_visible());
    const char* image = thread->Pages()[2].picture->GetImage();
    EXPECT_STREQ(image, "ncm_start_drill_overlap_distance_along_cut_tm");
}

// The measurement shows what the builder holds, withdrawn or beyond the
// choices, and writes nothing until the user picks; OK keeps it too.
TEST_F(NcmHoleMachiningTest, TheMeasurementShowsTheHeldOneAndWritesOnlyAPick)
{
    struct Case {
        bool cylinder;
        int held;
    };
    // Cylinder milling does not offer 0 and thread milling does not offer 2, while 3 and 7 lie
    // past the last entry. Unlike the engage type, the measurement keeps showing such a value and
    // does not move to an offered one.
    const Case cases[] = {{true, 0}, {true, 1}, {true, 2}, {true, 3}, {false, 0}, {false, 2}, {false, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.cylinder) + " " + std::to_string(c.held));
        make(c.cylinder);
        m_builder->SetProperty("overlap_type", c.held);
        // Counted after the test's own SetProperty, so that a write made by opening the dialog
        // would stand out.
        const std::size_t writes = standin::count("UIFW_binding::SetProperty");
        NcmHoleMachiningStartPoints* points = open()->GetStartPoints();
        EXPECT_EQ(points->GetOverlapType()->ask_value(), c.held);
        EXPECT_EQ(standin::count("UIFW_binding::SetProperty"), writes);
        // Each measurement has one field of its own; with 3 or 7 held, none of the three is
        // visible.
        EXPECT_EQ(points->GetNumberOfThreads()->is_visible(), c.held == 0);
        EXPECT_EQ(points->GetDistance()->is_visible(), c.held == 1);
        EXPECT_EQ(points->GetAngle()->is_visible(), c.held == 2);
        // Pressing OK without touching the measurement must not replace a held value that the list
        // does not offer.
        EXPECT_TRUE(m_session->ok());
        EXPECT_EQ(m_builder->GetOverlapType(), c.held);
        m_session.reset();
        OM_delete_object(m_builder);
        m_builder = nullptr;
    }
    // Starting from a value beyond the choices, a real pick still goes through and replaces 3 by
    // 2.
    make(true);
    m_builder->SetProperty("overlap_type", 3);
    NcmHoleMachiningStartPoints* points = open()->GetStartPoints();
    ASSERT_TRUE(turnTo(2));
    ASSERT_TRUE(userSets(points->GetOverlapType(), "Angle"));
    EXPECT_EQ(m_builder->GetOverlapType(), 2);
    EXPECT_TRUE(points->GetAngle()->is_visible());
}

TEST_F(NcmHoleMachiningTest, AFocusedAvoidancePointShowsInTheAvoidancePicture)
{
    NcmHoleMachining* ncm = open();
    ASSERT_TRUE(turnTo(4));
    NcmAvoidancePoint* from = ncm->GetAvoidanceFrom();
    // No value changes here: the focus alone has to select the picture, which is read after the
    // session's idle turn.
    frameset::user_focuses(from->GetPointStatus());
    m_session->idle();
    const std::string shown = ncm->Pages()[4].picture->GetImage();
    // Compared with the key the point itself names, so the test holds whatever the status is.
    EXPECT_EQ(shown, from->AskImageForActiveChild(from->GetPointStatus()));
    // The first page keeps its empty picture, since the focus concerns the "Avoidance" page alone.
    EXPECT_STREQ(ncm->Pages()[0].picture->GetImage(), "ncm_no_picture");
}

} // namespace Velkor::CamUI
