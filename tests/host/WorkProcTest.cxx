// The host's idle work procedures, run step by step as a test drives them.
#include "HostFixture.hxx"

#include <vector>

#include "forma/WorkProc.hxx"
#include "standin/Standin.hxx"

namespace {

struct Counter {
    int calls = 0;
    // Number of the call that reports finished. The count is raised before the comparison, so 0 is
    // not matched and such a procedure stays registered until it is removed.
    int finishAt = 0;
};

bool count_until_finished(void* data)
{
    auto* counter = static_cast<Counter*>(data);
    return ++counter->calls == counter->finishAt;
}

} // namespace

class WorkProcTest : public HostTest {};

TEST_F(WorkProcTest, EachStepCallsEveryProcedureOnceUntilItIsFinished)
{
    Counter first{0, 2};
    Counter second{0, 0};
    EVT_add_workproc(count_until_finished, &first);
    EVT_workproc_id_t id = EVT_add_workproc(count_until_finished, &second);
    EXPECT_EQ(forma::run_work_procedures(1), 2);
    EXPECT_EQ(forma::run_work_procedures(1), 2);
    EXPECT_EQ(forma::pending_work_procedures(), 1u) << "the first said it was finished";
    // Only the second procedure is left, so three steps make three calls; with one call from each
    // of the two earlier steps its count comes to 5.
    EXPECT_EQ(forma::run_work_procedures(3), 3);
    EXPECT_EQ(second.calls, 5);
    EVT_remove_workproc(id);
    EXPECT_EQ(forma::run_work_procedures(5), 0);
}

TEST_F(WorkProcTest, AHandleTheHostNoLongerHoldsIsIgnored)
{
    Counter counter{0, 1};
    EVT_workproc_id_t id = EVT_add_workproc(count_until_finished, &counter);
    forma::run_work_procedures(1);
    // The single step above already finished this procedure, so its handle is stale by the time it
    // is removed.
    EVT_remove_workproc(id);
    EXPECT_EQ(standin::calls("EVT_remove_workproc").back().result, "not registered");
    EVT_workproc_id_t next = EVT_add_workproc(count_until_finished, &counter);
    EXPECT_NE(next, id) << "handles are not reused";
    standin::reset();
    EXPECT_EQ(forma::pending_work_procedures(), 0u);
}
