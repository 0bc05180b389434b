/*
 * Opens each dialog of the planar milling family on a list of item codes and checks what it shows,
 * hides, writes to its builder, generates and reports. In most tests useOperation makes the
 * builder, the test sets its state, openAs opens the dialog, and changes typed into a widget are
 * delivered through m_session before results are read. Rules that react to state on opening need
 * that state set before openAs; state set later needs an explicit refresh or sensitivity call. The
 * session, builder and parameter object live in the fixture and are replaced from case to case, so
 * pointers taken from one case must not be used in the next.
 */
#include "operations/PlanarFamilyFixture.hxx"

#include <functional>
#include <string>
#include <vector>

#include "artisan/CutPattern.hxx"
#include "artisan/MillCutParts.hxx"
#include "artisan/MillingPanelBuilders.hxx"
#include "artisan/PlanarMillingParts.hxx"
#include "artisan/PropertyReads.hxx"
#include "artisan/ToolChangeBuilder.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_InheritableDouble.hxx"
#include "framework/CamUI_Operation.hxx"
#include "kernos/Memory.hxx"
#include "machina/PlanarMillingQueries.hxx"
#include "machina/PlanarQueries.hxx"
#include "milldlg/Generate.hxx"
#include "artisan/CutLevel.hxx"
#include "cutting/CamUI_BndCutDirCi.hxx"
#include "cutting/CamUI_CutPattern.hxx"
#include "framework/CamUI_InheritableInt.hxx"
#include "cutting/CamUI_FinishPasses.hxx"
#include "cutting/CamUI_MultiplePasses.hxx"
#include "cutting/CamUI_Stepover.hxx"
#include "tools/CamUI_ToolChangeCi.hxx"
#include "machenv/CamEnvironment.hxx"
#include "operations/CamUI_CavityMilling.hxx"
#include "operations/CamUI_PlanarMilling.hxx"
#include "operations/CamUI_PlungeMilling.hxx"
#include "operations/CamUI_ZLevelMilling.hxx"

namespace Velkor::CamUI {

namespace {

// One dialog of the family, with the operation and builder the host opens it on.
struct FamilyMember {
    // Class name the session is opened with. It is what tells members apart, since several share
    // both of the other two names.
    const char* dialog;
    const char* param;
    // Class the operation's builder must have. Cavity and Z-level name the planar base class, so
    // their builders must not be cast to a more derived one.
    const char* builder;
};

constexpr FamilyMember PlanarMillingMember{"Velkor::CamUI::PlanarMilling", "Velkor::PMOP_pm",
                                           "Velkor::CamBuilder::PlanarMillingBuilder"};
constexpr FamilyMember PlungeMember{"Velkor::CamUI::PlungeMilling", "Velkor::PMOP_pl",
                                    "Velkor::CamBuilder::PlungeMillingBuilder"};
constexpr FamilyMember CavityMember{"Velkor::CamUI::CavityMilling", "Velkor::PMOP_cv",
                                    "Velkor::CamBuilder::PlanarOperationBuilder"};
constexpr FamilyMember ZLevelMember{"Velkor::CamUI::ZLevelMilling", "Velkor::PMOP_zl",
                                    "Velkor::CamBuilder::PlanarOperationBuilder"};
// Engraving runs on the parameter and builder classes of planar milling, so any difference between
// the two in these tests comes from the dialog class alone.
constexpr FamilyMember EngravingMember{"Velkor::CamUI::Engraving", "Velkor::PMOP_pm",
                                       "Velkor::CamBuilder::PlanarMillingBuilder"};
// Shares its parameter and builder classes with Z-level milling; only the cut level test uses it.
constexpr FamilyMember VazlMember{"Velkor::CamUI::VazlMilling", "Velkor::PMOP_zl",
                                  "Velkor::CamBuilder::PlanarOperationBuilder"};

} // namespace

// Adds to the fixture a way to open any family member, a search through the open dialog's
// components and typed access to the current builder.
class PlanarFamilyMembersTest : public PlanarFamilyTest {
protected:
    // Serves tests that need no state before the dialog opens, because the builder made here is
    // not returned until the dialog is already up. Tests whose rules run on opening call
    // useOperation and openAs themselves. D must be a class the named dialog really is; name the
    // derived one to reach its own getters.
    template <class D = PlanarOperation>
    D* openMember(const FamilyMember& member, ItemList& list)
    {
        // Closes the previous dialog before the operation under it is replaced, so pointers from
        // an earlier openMember are dead after this line.
        m_session.reset();
        useOperation<CamBuilder::PlanarOperationBuilder>(member.param, member.builder);
        return openAs<D>(list, member.dialog);
    }

    // The first component of `className` the dialog shows.
    UICOMP* componentOf(const char* className) const
    {
        // Depth-first search with an explicit stack. Nodes are taken from the back, so "first"
        // means the last root and what lies below it: with roots A and B, B's whole subtree is
        // searched before A.
        std::vector<const frameset::Node*> open;
        for (const frameset::Node& node : m_session->tree().tree())
            open.push_back(&node);
        while (!open.empty()) {
            const frameset::Node* node = open.back();
            open.pop_back();
            // A node is tested before its children are stacked, so a match that contains another
            // match wins.
            if (OM::registry::is_a(node->component, className))
                return node->component;
            for (const frameset::Node& child : node->children)
                open.push_back(&child);
        }
        // Null when nothing matches; a caller has to check before using the result.
        return nullptr;
    }

    // The cast is unchecked and relies on useOperation having made a planar builder. Call this
    // again after each reopening instead of keeping the pointer, since m_builder changes with the
    // operation.
    CamBuilder::PlanarOperationBuilder* planarBuilder() const
    {
        return static_cast<CamBuilder::PlanarOperationBuilder*>(m_builder);
    }
};

// What each dialog adds to the planar operation layer: its own items, each
// placing exactly the components it counts.
TEST_F(PlanarFamilyMembersTest, EachDialogAnswersTheItemsItAdds)
{
    // The label has three meanings: a text must match, an empty text must match an empty label, as
    // for 4081, and null skips the comparison.
    struct Case {
        FamilyMember member;
        int code;
        int count;
        const char* label; // of the first component; null: a panel
    };
    // The two engraving rows belong together: an unknown code yields no components, while 4201
    // gives the same "Drive Point" as in planar milling.
    const Case cases[] = {
        {PlanarMillingMember, 4201, 1, "Drive Point"},
        {PlanarMillingMember, 24, 1, "Cut Depth"},
        {PlanarMillingMember, 38, 1, "Self Intersection"},
        {PlanarMillingMember, 55, 1, "Auto Save Boundary"},
        {PlanarMillingMember, 56, 1, "Overlap Distance"},
        {PlanarMillingMember, 4081, 1, ""},
        {PlanarMillingMember, 4113, 1, "Z-Depth Offset"},
        {PlanarMillingMember, 4238, 1, nullptr},
        {PlungeMember, 4192, 1, "Plunge Direction"},
        {PlungeMember, 10, 1, "Transfer Method"},
        {PlungeMember, 4232, 1, nullptr},
        {CavityMember, 32, 1, "Tolerant Machining"},
        {ZLevelMember, 4117, 1, "Roll Tool Over Edges"},
        {ZLevelMember, 4156, 1, "Level to Level"},
        {ZLevelMember, 4184, 1, "Cut Between Levels"},
        {EngravingMember, -4711, 0, nullptr},
        {EngravingMember, 4201, 1, "Drive Point"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.member.dialog) + " " + std::to_string(c.code));
        ItemList list{{c.code, ""}};
        PlanarOperation* shown = openMember(c.member, list);
        // An assertion ends the whole test, not just this case, so the later rows do not run after
        // a wrong count here.
        ASSERT_EQ(shown->GetComponentCount(c.code), c.count);
        Velkor::UICOMP** components = nullptr;
        // Starts at -1 so that a call which leaves the count untouched fails even in the row that
        // expects 0.
        int count = -1;
        shown->GetComponents(c.code, 0, &components, &count);
        EXPECT_EQ(count, c.count);
        // The count check above does not stop the test, so this guard keeps components[0] from
        // being read when there is none.
        if (c.label && count > 0) {
            EXPECT_STREQ(components[0]->ask_label(), c.label);
        }
        // The array is the caller's to free; the components in it still belong to the dialog.
        SM_free(components);
    }
}

// What each dialog hides of what the planar layer would show, by the state
// its own rule reads.
TEST_F(PlanarFamilyMembersTest, EachDialogHidesItemsByItsOwnRules)
{
    using Setup = std::function<void(CamBuilder::PlanarOperationBuilder*)>;
    // Makes a setup step for the table. The usage is captured by value because the step runs in
    // the loop, long after this call has returned.
    auto ipwUsage = [](int usage) {
        return Setup([usage](CamBuilder::PlanarOperationBuilder* b) {
            b->GetMillCutParameters()->SetProperty("ipw_geometry_usage", usage);
        });
    };
    // Captures only the pointer to the property name, so pass string literals or other text that
    // outlives the table.
    auto cutFlag = [](const char* property, bool on) {
        return Setup([property, on](CamBuilder::PlanarOperationBuilder* b) {
            b->GetMillCutParameters()->SetProperty(property, on ? 1 : 0);
        });
    };
    // The setup must be callable in every row, as the loop runs it without a check. That is why
    // the row "without qD" carries ipwUsage(0), which simply leaves QueryD alone.
    struct Case {
        const char* what;
        FamilyMember member;
        Setup setup;
        int code;
        bool shown;
    };
    // Rows come in pairs that differ in the state one rule reads. The same state can work in
    // opposite ways: IPW usage 4 hides the reference tool (2026) but shows the overlap distance
    // (56).
    const Case cases[] = {
        {"reference tool with IPW usage 5", PlanarMillingMember, ipwUsage(5), 2026, true},
        {"reference tool with IPW usage 4", PlanarMillingMember, ipwUsage(4), 2026, false},
        {"overlap with IPW usage 1", PlanarMillingMember, ipwUsage(1), 56, false},
        {"overlap with IPW usage 4", PlanarMillingMember, ipwUsage(4), 56, true},
        {"tool holder without the second flag", PlanarMillingMember, cutFlag("second_tool_holder_flag", false), 4121,
         false},
        {"tool holder with the second flag", PlanarMillingMember, cutFlag("second_tool_holder_flag", true), 4121, true},
        {"tool holder without tolerant machining", CavityMember, cutFlag("tolerant_machining", false), 4121, false},
        {"tool holder with tolerant machining", CavityMember, cutFlag("tolerant_machining", true), 4121, true},
        {"cut between levels when qD",
         ZLevelMember,
         [](CamBuilder::PlanarOperationBuilder* b) { b->SetQueryAnswer(CamBuilder::PlanarOperationBuilder::QueryD, true); },
         4184, false},
        {"cut between levels without qD", ZLevelMember, ipwUsage(0), 4184, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.member.dialog) + ": " + c.what);
        m_session.reset();
        // The setup runs between making the builder and opening the dialog, so the rules already
        // find the state when they first run. openMember leaves no room for that.
        c.setup(useOperation<CamBuilder::PlanarOperationBuilder>(c.member.param, c.member.builder));
        // The other three codes are there in every case, so 2026 and 56 stand in the list twice
        // when they are also the code under test.
        ItemList list{{c.code, ""}, {4149, ""}, {2026, ""}, {56, ""}};
        PlanarOperation* shown = openAs<PlanarOperation>(list, c.member.dialog);
        Velkor::UICOMP** components = nullptr;
        int count = 0;
        shown->GetComponents(c.code, 0, &components, &count);
        // A hidden item still has its component: hiding changes visibility, not the count. This
        // also guards the read of components[0].
        ASSERT_GE(count, 1);
        EXPECT_EQ(components[0]->is_visible(), c.shown);
        SM_free(components);
    }
}

// Builds its host objects by hand instead of using the fixture's operation, because here the
// dialog itself has to make the builder.
TEST_F(PlanarFamilyMembersTest, EachDialogMakesItsBuilderAndGeneratesWithItsOwnGenerator)
{
    // The number is what the dialog passes to the operation collection, and the generator is the
    // name its tool path call is logged under. Planar milling (6) and engraving (7) differ in both
    // although they share a builder class.
    struct Case {
        FamilyMember member;
        int collectionOperation;
        const char* generator;
    };
    const Case cases[] = {
        {PlanarMillingMember, 6, "UI_PMPM_generate_tool_path"}, {PlungeMember, 10, "UI_PMPL_generate_tool_path"},
        {CavityMember, 5, "UI_PMCV_generate_tool_path"},        {ZLevelMember, 8, "UI_PMZL_generate_tool_path"},
        {EngravingMember, 7, "UI_PME_generate_tool_path"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.member.dialog);
        // Clears the log so that the counts of 1 below stand for this case alone.
        standin::reset();
        auto* param = host_create<Velkor::PARAM>(c.member.param);
        param->SetName("OPERATION_2");
        // The data object gets the parameter object but the test gives it no builder, so the one
        // read from GetBuilder below is the dialog's own.
        auto* data = CstdDataObjectFactory::Create(param, nullptr, "Operation");
        ItemList list{{4122, ""}};
        data->SetItemList(list.get());
        {
            // The inner block ends the session before the data and parameter objects it was opened
            // on are deleted.
            frameset::Session session(c.member.dialog, data);
            auto* shown = static_cast<Operation*>(session.dialog());
            ASSERT_EQ(standin::count("JAM:CAM.OperationCollection " + std::to_string(c.collectionOperation)), 1u);
            EXPECT_TRUE(OM::registry::is_a(shown->GetBuilder(), c.member.builder));
            // Starts empty so that the null check proves the dialog filled it in. The client data
            // must go back into the call exactly as the dialog supplied it.
            GenerateCallback callback{nullptr, nullptr};
            EXPECT_EQ(shown->GetGenerateCallback(&callback), param);
            ASSERT_NE(callback.function, nullptr);
            EXPECT_EQ(callback.function(0, nullptr, callback.clientData), 0);
            // The list must hold just this name, so a generation left over from an earlier case
            // would fail here too.
            EXPECT_EQ(milldlg::generated_operations(), std::vector<std::string>{"OPERATION_2"});
            EXPECT_EQ(standin::count(c.generator), 1u);
        }
        OM_delete_object(data);
        OM_delete_object(param);
    }
}

// Plunge, cavity, Z-level and variable-axis Z-level milling edit their cut levels in the dialog of
// that class, on the operation's cut-level builder, when the host can make
// them; else they say why, and the caller refreshes as after OK.
TEST_F(PlanarFamilyMembersTest, CutLevelsOpenByClassNameOrSayWhyNot)
{
    struct Case {
        bool editable;
        bool boundary;
        const char* message; // null: the dialog opens
    };
    // A boundary changes only the refusal: it puts a reason in front of the plain message,
    // separated by " | ".
    const Case cases[] = {
        {true, false, nullptr},
        {false, true, "Boundary plane normal is not parallel to tool axis. | Cannot create default cut levels."},
        {false, false, "Cannot create default cut levels."},
    };
    for (const FamilyMember& member : {PlungeMember, CavityMember, ZLevelMember, VazlMember}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(member.dialog) + (c.editable ? " editable" : " not editable"));
            ItemList list{{4122, ""}};
            PlanarOperation* shown = openMember(member, list);
            // Comes after the opening, so the counts below cover only what CutLevelsDialog does.
            standin::reset();
            standin::script_answer("cut levels editable", c.editable ? 1 : 0);
            machina::set_planar_answer("PMOP_has_bnd_geometry", c.boundary);
            // The result is -2 whether the dialog opened or was refused, so a caller cannot tell
            // the two apart by it.
            EXPECT_EQ(shown->CutLevelsDialog(), -2);
            EXPECT_EQ(standin::count("UIFW_edit_command"), c.message ? 0u : 1u);
            if (!c.message) {
                EXPECT_NE(standin::calls("UIFW_edit_command")[0].args.find("Velkor::CamUI::CutLevel"), std::string::npos);
                // The remaining checks concern the error message, which exists only for a refusal.
                continue;
            }
            ASSERT_EQ(standin::count("mtErrorDialog"), 1u);
            // The number after the text is 2 for the two-part message and 1 for the single one.
            // Without a boundary the expected line is "Cut Levels", "Cannot create default cut
            // levels.", 1, 0.
            const std::string lines = std::string("\"Cut Levels\", \"") + c.message + "\", " +
                                      (c.boundary ? "2" : "1") + ", 0";
            EXPECT_EQ(standin::calls("mtErrorDialog")[0].args, lines);
        }
    }
}

TEST_F(PlanarFamilyMembersTest, ZLevelRampsFollowTheLevelToLevelMotionAndTheCutDirection)
{
    ItemList list{{4156, ""}, {13, ""}};
    auto* shown = openMember<ZLevelMilling>(ZLevelMember, list);
    Velkor::UICOMP_enum* motion = shown->GetLevelToLevelMethod();
    // The choices alternate between hiding and showing the ramp angle, so from the second on each
    // delivery must really change its visibility. The last one leaves a ramp chosen, which the
    // second half of the test depends on.
    for (const auto& [choice, rampShown] : {std::pair{"Direct on Part", false}, std::pair{"Stagger Ramp on Part", true},
                                             std::pair{"Use Transfer Method", false}, std::pair{"Ramp on Part", true}}) {
        SCOPED_TRACE(choice);
        std::string problem;
        ASSERT_TRUE(frameset::user_sets(motion, choice, problem)) << problem;
        // Setting the widget does not by itself run the dialog's rules; the delivery does.
        m_session->deliver(motion);
        EXPECT_EQ(shown->GetRampAngle()->is_visible(), rampShown);
    }

    // A mixed cut direction takes the ramps away; a stored ramp becomes "Direct on Part".
    planarBuilder()->GetMillCutParameters()->GetCutDirection()->SetValue(4);
    // The cut direction was written straight to the builder, with no widget change to deliver, so
    // the item's rule has to be run by hand.
    shown->SetItemSensitivity(4156);
    EXPECT_FALSE(motion->offers(2));
    EXPECT_FALSE(motion->offers(3));
    // The loop left "Ramp on Part" selected. With choices 2 and 3 withdrawn the rule must move the
    // selection to 1, "Direct on Part", and the log shows that as one unjournalled change.
    EXPECT_EQ(motion->ask_value(), 1);
    EXPECT_EQ(standin::count("JAM(unjournalled):CAM.LevelToLevel 1"), 1u);
}

TEST_F(PlanarFamilyMembersTest, PlungeOffersItsDirectionForItsOwnPatternAndNoLevelBasedWorkpiece)
{
    ItemList list{{4192, ""}, {10, ""}, {3006, ""}};
    auto* shown = openMember<PlungeMilling>(PlungeMember, list);
    EXPECT_FALSE(shown->GetPlungeDirection()->is_visible());
    // Pattern 7 is the one that brings up the plunge direction. The builder call alone changes
    // nothing on screen until SetDialogSensitivity runs.
    planarBuilder()->GetCutPatternBuilder()->SetCutPattern(7);
    shown->SetDialogSensitivity();
    EXPECT_TRUE(shown->GetPlungeDirection()->is_visible());
    EXPECT_EQ(shown->GetPlungeDirection()->ask_style_option(), 1);
    EXPECT_EQ(shown->GetTransferMethod()->bound_property(), "transfer_method");

    // Plunge milling withholds the level-based in-process workpiece its base layers offer.
    ItemList withIpw{{4149, ""}};
    // Cavity milling is the counter-check that option 3 exists in the layers below. Each
    // openMember closes the dialog before it, so `shown` is no longer valid from here on.
    EXPECT_TRUE(openMember<PlanarOperation>(CavityMember, withIpw)->GetIpw3dUsageComp()->offers(3));
    EXPECT_FALSE(openMember<PlungeMilling>(PlungeMember, withIpw)->GetIpw3dUsageComp()->offers(3));
}

// "Plunge Direction" writes the operation's own direction: it opens on that
// where the operation holds one, else on the cut parameters' direction.
TEST_F(PlanarFamilyMembersTest, PlungeDirectionOpensOnTheDirectionTheOperationHolds)
{
    // Where both hold a direction the two values differ, so reading the wrong one shows. For
    // example {0, 1, 1} must show the operation's 1, and {1, -1, 1} falls back to the cut
    // parameters' 1.
    struct Case {
        int cutParameters;
        int operation; // -1: the operation holds none
        int shown;
    };
    for (const Case& c : {Case{0, 1, 1}, Case{1, 0, 0}, Case{1, -1, 1}, Case{0, -1, 0}}) {
        SCOPED_TRACE(std::to_string(c.cutParameters) + " " + std::to_string(c.operation));
        ItemList list{{4192, ""}};
        m_session.reset();
        auto* builder = useOperation<CamBuilder::PlanarOperationBuilder>(PlungeMember.param, PlungeMember.builder);
        builder->GetMillCutParameters()->SetProperty("plunge_direction", c.cutParameters);
        // For -1 the property is left unset instead of being stored as -1, since it is the absence
        // that triggers the fallback.
        if (c.operation >= 0)
            builder->SetProperty("plunge_direction", c.operation);
        auto* shown = openAs<PlungeMilling>(list, PlungeMember.dialog);
        EXPECT_EQ(shown->GetPlungeDirection()->ask_value(), c.shown);
        EXPECT_EQ(shown->GetPlungeDirection()->bound_property(), "plunge_direction");
        if (c.operation >= 0) {
            // Opening must not copy the cut parameters' direction over the operation's: with 0
            // there and 1 here, the builder still has to hold 1 afterwards.
            EXPECT_EQ(CamBuilder::IntProperty(*builder, "plunge_direction", -1), c.operation)
                << "opening wrote nothing";
        }
    }
}

TEST_F(PlanarFamilyMembersTest, CavityCollisionCheckNeedsTolerantMachiningAndTheToolHolder)
{
    struct Case {
        bool tolerant;
        bool holder;
        bool shown;
    };
    // Either setting alone is not enough: the tool holder without tolerant machining fails just as
    // tolerant machining without the holder does.
    for (const Case& c : {Case{true, true, true}, Case{true, false, false}, Case{false, true, false}}) {
        SCOPED_TRACE(std::to_string(c.tolerant) + std::to_string(c.holder));
        ItemList list{{32, ""}, {4131, ""}};
        m_session.reset();
        auto* builder = useOperation<CamBuilder::PlanarOperationBuilder>(CavityMember.param, CavityMember.builder);
        // The collision check is a toggle of the operation's cut parameters.
        builder->SetCutParameters(builder->GetMillCutParameters());
        builder->GetMillCutParameters()->SetProperty("tolerant_machining", c.tolerant ? 1 : 0);
        builder->GetMillCutParameters()->SetProperty("use_tool_holder", c.holder);
        auto* shown = openAs<CavityMilling>(list, CavityMember.dialog);
        EXPECT_EQ(shown->GetTolerantMachining()->ask_value(), c.tolerant);
        // The parameter layer shows a hidden collision check as insensitive.
        ASSERT_NE(shown->GetCheckCollision(), nullptr);
        // The check is read through sensitivity, so the component must exist even in the cases
        // where it counts as hidden.
        EXPECT_EQ(shown->GetCheckCollision()->is_sensitive(), c.shown);
    }
}

// Without tolerant machining a cavity operation cuts with none of what it
// brings: switching it off shows "Allow Undercutting" and hides the rest, and
// no later rule of the dialog (the in-process workpiece's, the tool holder's)
// shows any of it again, whatever the workpiece, holder and overlap settings.
TEST_F(PlanarFamilyMembersTest, CavityWithoutTolerantMachiningKeepsWhatNeedsItHidden)
{
    struct Case {
        int ipwType;
        int ipwUsage;
        bool holder;
        bool overlapAllowed;
    };
    // The rows vary the settings that other rules react to. In 2/5, for instance, usage 5 shows
    // the reference tool (2026) in planar milling, yet here it must stay hidden once tolerant
    // machining is off.
    const Case cases[] = {{0, 0, false, false}, {1, 1, true, true}, {3, 1, false, true}, {2, 5, true, false}};
    // Item 20 is left out because it works the other way round: it shows only while tolerant
    // machining is off.
    const int hiddenWithoutIt[] = {2026, 3029, 4079, 4121, 4149, 4171, 4180, 4181};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.ipwType) + "/" + std::to_string(c.ipwUsage) + "/" + std::to_string(c.holder) +
                     std::to_string(c.overlapAllowed));
        m_session.reset();
        auto* builder = useOperation<CamBuilder::PlanarOperationBuilder>(CavityMember.param, CavityMember.builder);
        CamBuilder::MillCutParameters* cut = builder->GetMillCutParameters();
        builder->SetCutParameters(cut);
        cut->SetProperty("ipw_type", c.ipwType);
        cut->SetProperty("ipw_geometry_usage", c.ipwUsage);
        cut->SetProperty("use_tool_holder", c.holder);
        machina::set_allows_overlap_distance(m_param, c.overlapAllowed);
        ItemList list{{32, ""},   {20, ""},   {2026, ""}, {3029, ""}, {4079, ""},
                      {4121, ""}, {4149, ""}, {4171, ""}, {4180, ""}, {4181, ""}};
        auto* shown = openAs<CavityMilling>(list, CavityMember.dialog);
        // A type no longer offered shows while the operation holds it.
        EXPECT_EQ(shown->GetIpw3dUsageComp()->offers(0), c.ipwType == 0);
        std::string problem;
        // Switched on first, so that switching it off below is a real change with items to hide.
        ASSERT_TRUE(frameset::user_sets(shown->GetTolerantMachining(), "1", problem)) << problem;
        m_session->deliver(shown->GetTolerantMachining());
        EXPECT_EQ(itemState(20), 0);
        // Only these four must show in every row. For the other four codes of hiddenWithoutIt the
        // test requires nothing while tolerant machining is on.
        for (int code : {4121, 4149, 4180, 4181})
            EXPECT_EQ(itemState(code), 1) << code << " with tolerant machining";

        ASSERT_TRUE(frameset::user_sets(shown->GetTolerantMachining(), "0", problem)) << problem;
        m_session->deliver(shown->GetTolerantMachining());
        // Confirms that the delivered change reached the builder, not just the widget.
        EXPECT_EQ(cut->GetTolerantMachining(), 0);
        EXPECT_EQ(itemState(20), 1);
        for (int code : hiddenWithoutIt)
            EXPECT_EQ(itemState(code), 0) << code << " without tolerant machining";
    }
}

TEST_F(PlanarFamilyMembersTest, CuttingListsOfPlungeCavityAndZLevel)
{
    // `records` is the full length of the item list of the cutting dialog, so adding or removing
    // an item there changes the number in each row it applies to.
    struct Case {
        FamilyMember member;
        int cutMethod;
        bool shankClearance;
        bool blankOverhang;
        std::size_t records;
    };
    // Each option is worth two records: shank clearance takes Z-level from 75 to 77, blank
    // overhang takes cavity from 81 to 83.
    const Case cases[] = {
        {ZLevelMember, 0, false, false, 75},
        {ZLevelMember, 0, true, false, 77},
        {CavityMember, 8, false, false, 81},
        {CavityMember, 8, false, true, 83},
        {PlungeMember, 8, false, false, 44},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.member.dialog) + " " + std::to_string(c.records));
        ItemList list{{4122, ""}};
        PlanarOperation* shown = openMember(c.member, list);
        planarBuilder()->GetCutPatternBuilder()->SetCutMethod(c.cutMethod);
        // Both answers are global and are set in every case, so that a true from one row does not
        // carry over into the next.
        machina::set_planar_answer("CAM_env_shank_neck_clearance", c.shankClearance);
        machina::set_apply_blank_overhang(c.blankOverhang);
        // The list is put together when CuttingDialog is called, which is why the cut method and
        // the answers can be set after the dialog has opened.
        SubDialogSeen cutting = seeSubDialog([&] { shown->CuttingDialog(); });
        EXPECT_EQ(cutting.codes.size(), c.records);
        EXPECT_EQ(cutting.title, "Cutting Parameters");
    }
}

TEST_F(PlanarFamilyMembersTest, PlungeCuttingStrategyFollowsTheCutMethod)
{
    ItemList list{{4122, ""}};
    PlanarOperation* shown = openMember(PlungeMember, list);
    struct Case {
        int cutMethod;
        int cuttingGroups; // the "Cutting" group with the cut direction
        int extendAtEdges;
        int cutAreaExtension;
    };
    // One open dialog serves all three methods. Method 9 drops the cutting group and keeps the cut
    // area extension, 5 has the group and the edge extension instead, and 8 has the group together
    // with the cut area extension.
    for (const Case& c : {Case{9, 0, 0, 1}, Case{5, 1, 1, 0}, Case{8, 1, 0, 1}}) {
        SCOPED_TRACE(c.cutMethod);
        planarBuilder()->GetCutPatternBuilder()->SetCutMethod(c.cutMethod);
        SubDialogSeen cutting = seeSubDialog([&] { shown->CuttingDialog(); });
        EXPECT_EQ(cutting.helpContext, "UI_CAM_PMPL_CUTTING");
        EXPECT_EQ(cutting.count(3004), c.cuttingGroups);
        EXPECT_EQ(cutting.count(4174), c.extendAtEdges);
        // The plunge direction comes and goes with the edge extension (4174), so both are checked
        // against the same field.
        EXPECT_EQ(cutting.count(4192), c.extendAtEdges);
        EXPECT_EQ(cutting.count(4182), c.cutAreaExtension);
        EXPECT_EQ(cutting.count(1000), 1) << "a separator on the stock page";
    }
}

// A value a dialog sets itself in a bound widget, by one of its rules,
// reaches the builder as the user's own change would, and stays there when
// the host refreshes the dialog from the builder.
TEST_F(PlanarFamilyMembersTest, ValuesTheDialogsSetThemselvesReachTheBuilder)
{
    using Builder = CamBuilder::PlanarOperationBuilder;
    // A null `act` means that opening the dialog is enough to trigger the rule. `held` reads the
    // builder and never the widget, since the point is that the value got there.
    struct Case {
        const char* rule;
        FamilyMember member;
        std::vector<int> codes;
        std::function<void(UICOMP*)> act;
        std::function<int(Builder*)> held; // what the builder holds afterwards
        int expected;
    };
    // An assertion that fails in here leaves only this lambda; the case carries on and is then
    // judged by what the builder holds.
    auto typed = [this](UICOMP* widget, const char* value) {
        std::string problem;
        ASSERT_TRUE(frameset::user_sets(widget, value, problem)) << problem;
        m_session->deliver(widget);
    };
    auto mixed = [typed](UICOMP* dialog) { typed(static_cast<PlanarOperation*>(dialog)->GetBndCutDir()->GetCutDirectionComp(), "##09Mixed"); };
    const Case cases[] = {
        // The tool-change block needs an operation, which the stand-in's planar milling is not.
        {"typing a tool number switches its output on",
         {"Velkor::CamUI::Operation", "Velkor::PMOP", "Velkor::CamBuilder::PlanarOperationBuilder"},
         {2025},
         [this, typed](UICOMP*) {
             auto* block = static_cast<ToolChangeCi*>(componentOf("Velkor::CamUI::ToolChangeCi"));
             // Ends the action before the block is used if the dialog shows none.
             ASSERT_NE(block, nullptr);
             typed(static_cast<InheritableInt*>(block->GetValue(ToolChangeCi::NumberRow))->GetIntValue(), "7");
         },
         [](Builder* b) { return b->GetToolChangeBuilder()->GetNumberToggle() ? 1 : 0; }, 1},
        {"a mixed cut direction moves Level First to Depth First", ZLevelMember, {3004, 17}, mixed,
         [](Builder* b) { return CamBuilder::IntProperty(*b->GetMillCutParameters(), "cut_order", -1); }, 1},
        {"a mixed cut direction replaces a stored ramp by Direct on Part", ZLevelMember, {3004, 4156, 13},
         [this, mixed](UICOMP* dialog) {
             planarBuilder()->GetMillCutParameters()->GetLevelToLevel()->SetProperty("type", 2);
             // The ramp was stored in the builder behind the dialog's back. The refresh brings it
             // into the widget, so that the mixed direction has a ramp to replace.
             dialog->refresh_dialog();
             mixed(dialog);
         },
         [](Builder* b) { return b->GetMillCutParameters()->GetLevelToLevel()->GetType(); }, 1},
        {"optimized levels the builder forbids become constant", PlanarMillingMember, {52},
         nullptr, [](Builder* b) { return b->GetCutLevel()->GetCutLevelType(); }, 0},
        {"hiding the chosen cut pattern chooses the next one", PlanarMillingMember, {0},
         [](UICOMP* dialog) { static_cast<PlanarOperation*>(dialog)->GetCutPattern()->SetOptionVisibility(1, false); },
         [](Builder* b) { return CamBuilder::IntProperty(*b->GetCutPatternBuilder(), "cut_pattern", -1); }, 0},
        {"a single stepover method is chosen", PlanarMillingMember, {3006},
         [](UICOMP* dialog) {
             Stepover* stepover = static_cast<PlanarOperation*>(dialog)->GetBoundaryStepover();
             // The mask has one bit per method: 0x2 is 1 << 1, so only method 1 is left, and 1 is
             // the value the builder must end up with.
             stepover->SetStepoverTypes(0x2);
             stepover->UpdateSensitivity();
         },
         [](Builder* b) { return CamBuilder::IntProperty(*b->GetBndStepoverBuilder(), "stepover_type", -1); }, 1},
        {"adding finish passes counts one", PlanarMillingMember, {4230},
         [typed](UICOMP* dialog) {
             typed(static_cast<PlanarOperation*>(dialog)->GetFinishPasses()->GetAddFinishPasses(), "1");
         },
         [](Builder* b) {
             return CamBuilder::IntProperty(*b->GetMillCutParameters()->GetFinishPasses(), "number_of_finish_passes", -1);
         },
         1},
        {"only multiple depths orders depth first", PlanarMillingMember, {4238},
         [typed](UICOMP* dialog) {
             typed(static_cast<PlanarMilling*>(dialog)->GetMultiplePasses()->GetDepthPassesComp(), "1");
         },
         [](Builder* b) {
             // The cast holds because this row names PlanarMillingBuilder as its builder class; a
             // row with the planar base class could not use it.
             return CamBuilder::IntProperty(*static_cast<CamBuilder::PlanarMillingBuilder*>(b)->GetMultiplePassesBuilder(),
                                            "order", -1);
         },
         1},
    };
    machenv::set_curve_offset_enabled(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        m_session.reset();
        auto* builder = useOperation<Builder>(c.member.param, c.member.builder);
        // Pattern 1 is the chosen one in every case, so the rule that hides option 1 hides the
        // current choice and has to move on to 0.
        builder->GetCutPatternBuilder()->SetProperty("cut_pattern", 1);
        // Type 1 is stored and then forbidden by the next line. Opening the dialog alone must turn
        // it into 0, which is why that row has no action.
        builder->GetCutLevel()->SetProperty("cut_level_type", 1);
        builder->GetCutLevel()->SetOptimizedAllowed(false);
        builder->GetMillCutParameters()->HoldPanelBuilders(true, false, false);
        // Made for every case though only the first one reads it. The test owns it and has to
        // delete it itself.
        auto* toolChange = host_create<CamBuilder::ToolChangeCiBuilder>("Velkor::CamBuilder::ToolChangeCiBuilder");
        builder->SetToolChangeBuilder(toolChange);
        ItemList list{};
        for (int code : c.codes)
            list.add(code);
        auto* dialog = openAs<UICOMP>(list, c.member.dialog);
        if (c.act)
            c.act(dialog);
        EXPECT_EQ(c.held(builder), c.expected);
        dialog->refresh_dialog();
        // A second look after the refresh catches a value that a rule or the reload from the
        // builder would turn back.
        EXPECT_EQ(c.held(builder), c.expected) << "after the host refreshed the dialog from the builder";
        // The dialog goes first, so that it is no longer open on the tool-change builder when that
        // is deleted.
        m_session.reset();
        OM_delete_object(toolChange);
    }
}

} // namespace Velkor::CamUI
