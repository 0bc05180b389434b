// A turning operation dialog after its "Non Cutting Moves" sub-dialog, which
// edits the same builders through panels of its own: the dialog's own
// avoidance panels then show what the sub-dialog left, each kind of turning
// operation alike.
#include <functional>
#include <memory>
#include <string>

#include "DialogFixture.hxx"
#include "artisan/CenterlineDrillTurningBuilder.hxx"
#include "artisan/FinishTurningBuilder.hxx"
#include "artisan/TeachmodeTurningBuilder.hxx"
#include "artisan/ThreadTurningBuilder.hxx"
#include "artisan/TurnAvoidanceBuilders.hxx"
#include "artisan/TurnRoughBuilders.hxx"
#include "framework/CamUI_PointVisual.hxx"
#include "frameset/Session.hxx"
#include "frameset/Widgets.hxx"
#include "machina/Turning.hxx"
#include "noncutting/CamUI_TurnAvoidanceFrom.hxx"
#include "turning/CamUI_TurningOperation.hxx"

namespace {

using Velkor::CamUI::TurningOperation;

constexpr int TurningNonCuttingButtonItem = 6027;
constexpr int TurningFromPointItem = 5001;

// One kind of turning operation: its dialog, builder and parameter object,
// and the cut parameters it needs (none: null).
struct TurningKind {
    const char* dialogClass;
    const char* builderClass;
    const char* paramClass;
    // Null for a kind that runs without cut parameters. Otherwise the fixture takes over the
    // object returned: close() detaches it from the operation and deletes it.
    std::function<Velkor::CamBuilder::CutParameters*(Velkor::PARAM*)> makeCut;
    // Runs after the cut parameters are set and before the dialog opens, so the dialog finds the
    // builder already prepared. May be null.
    std::function<void(Velkor::CamBuilder::TurningOperationBuilder*)> prepare;
};

// Holds one operation with its session, cut parameters and tool at a time. Each open() needs a
// close() before the next, because open() overwrites the pointers without releasing what they
// held.
class TurningSubDialogTest : public DialogTest {
protected:
    void TearDown() override
    {
        // A failed ASSERT leaves the test body before its own close(), so the cleanup is repeated
        // here. It comes before the base teardown because it still calls into the operation
        // builder.
        close();
        DialogTest::TearDown();
    }

    // Builds the operation completely before the session starts. The result is null if the dialog
    // is not a TurningOperation, so callers check it first.
    TurningOperation* open(const TurningKind& kind)
    {
        m_operation = useParameterObject<Velkor::CamBuilder::TurningOperationBuilder>(
            kind.builderClass, "TURN_1", "TURN", "Turn", kind.paramClass);
        if (kind.makeCut) {
            m_cut = kind.makeCut(m_param);
            m_operation->SetCutParameters(m_cut);
        }
        if (kind.prepare)
            kind.prepare(m_operation);
        m_tool = host_create<Velkor::CUTTER>("Velkor::CUTTER");
        machina::set_operation_tool(static_cast<Velkor::OPR*>(m_param), m_tool);
        // Kept in a member so that the list outlives this call; the next open() replaces it, once
        // close() has ended the session that received it.
        m_items = std::make_unique<ItemList>(
            std::initializer_list<std::pair<int, const char*>>{{TurningNonCuttingButtonItem, ""}, {TurningFromPointItem, ""}});
        DialogTest::open(*m_items, kind.dialogClass);
        return dynamic_cast<TurningOperation*>(m_session->dialog());
    }

    void close()
    {
        // The session ends first, while the builder, cut parameters and tool its dialog works on
        // still exist.
        m_session.reset();
        // Detached before the deletion below, so the operation is not left pointing at a deleted
        // object.
        if (m_operation)
            m_operation->SetCutParameters(nullptr);
        if (m_cut)
            OM_delete_object(m_cut);
        if (m_tool)
            OM_delete_object(m_tool);
        // With these null a second close() does nothing; otherwise TearDown would delete the same
        // objects again.
        m_cut = nullptr;
        m_tool = nullptr;
        m_operation = nullptr;
    }

    Velkor::CamBuilder::TurningOperationBuilder* m_operation = nullptr;
    Velkor::CamBuilder::CutParameters* m_cut = nullptr;
    Velkor::CUTTER* m_tool = nullptr;
    std::unique_ptr<ItemList> m_items;
};

Velkor::CamBuilder::CutParameters* turning_cut(Velkor::PARAM* param)
{
    auto* cut = host_create<Velkor::CamBuilder::TurnCutParameters>("Velkor::CamBuilder::TurnCutParameters");
    cut->SetParamObject(param);
    return cut;
}

Velkor::CamBuilder::CutParameters* thread_cut(Velkor::PARAM* param)
{
    auto* cut = host_create<Velkor::CamBuilder::ThreadCutParameters>("Velkor::CamBuilder::ThreadCutParameters");
    cut->SetParamObject(param);
    return cut;
}

void teachmode_subop(Velkor::CamBuilder::TurningOperationBuilder* operation)
{
    // The unchecked cast holds only for a TeachmodeTurning builder, so this function belongs in
    // that row of the table alone.
    static_cast<Velkor::CamBuilder::TeachmodeTurning*>(operation)->GetTeachmodeRoot()->AddSubop("ENGAGE");
}

} // namespace

TEST_F(TurningSubDialogTest, TheAvoidancePanelsShowWhatTheNonCuttingSubDialogLeft)
{
    const TurningKind kinds[] = {
        {"Velkor::CamUI::RoughTurning", "Velkor::CamBuilder::RoughTurningBuilder", "Velkor::TROPR", turning_cut, nullptr},
        {"Velkor::CamUI::FinishTurning", "Velkor::CamBuilder::FinishTurningBuilder", "Velkor::TFOPR", turning_cut, nullptr},
        {"Velkor::CamUI::TeachmodeTurning", "Velkor::CamBuilder::TeachmodeTurning", "Velkor::TTMOPR", nullptr,
         teachmode_subop},
        {"Velkor::CamUI::CenterlineDrillTurning", "Velkor::CamBuilder::CenterlineDrillTurningBuilder", "Velkor::TCDOPR",
         nullptr, nullptr},
        {"Velkor::CamUI::ThreadTurning", "Velkor::CamBuilder::ThreadTurningBuilder", "Velkor::TTDOPR", thread_cut,
         nullptr},
    };
    for (const TurningKind& kind : kinds) {
        SCOPED_TRACE(kind.dialogClass);
        TurningOperation* d = open(kind);
        ASSERT_NE(d, nullptr);
        ASSERT_NE(d->GetAvoidanceFrom(), nullptr);
        // Hidden at first, so its being visible at the end must come from the sub-dialog's change.
        EXPECT_FALSE(d->GetAvoidanceFrom()->GetPoint()->is_visible());
        bool subDialogShown = false;
        // Registered before the press that brings up the sub-dialog. An ASSERT in here leaves only
        // the lambda, hence the flag checked after the press.
        frameset::drive_next_dialog([&subDialogShown](frameset::Session& session) {
            auto* sub = dynamic_cast<TurningOperation*>(session.dialog());
            ASSERT_NE(sub, nullptr);
            ASSERT_NE(sub->GetAvoidanceFrom(), nullptr);
            subDialogShown = true;
            std::string problem;
            ASSERT_TRUE(frameset::user_sets(sub->GetAvoidanceFrom()->GetPointMode(), "1", problem)) << problem;
            session.deliver(sub->GetAvoidanceFrom()->GetPointMode());
        });
        ASSERT_TRUE(press("Non Cutting Moves"));
        ASSERT_TRUE(subDialogShown);
        // First the builder must hold the 1 chosen in the sub-dialog, then the outer dialog's own
        // panel must show it and reveal its point.
        const auto held = m_operation->GetNcmTurningBuilder()->GetAvoidanceFromBuilder()->GetProperty("from_point_mode");
        EXPECT_EQ(held, Velkor::JAX_BASE_BUILDER::PropertyValue(1));
        EXPECT_EQ(d->GetAvoidanceFrom()->GetPointMode()->ask_value(), 1);
        EXPECT_TRUE(d->GetAvoidanceFrom()->GetPoint()->is_visible());
        close();
    }
}
