/*
 * Scripts the retrieval of events: each non-null output is passed in as the default and
 * overwritten with the answer, so callers must initialise both; null outputs are skipped and
 * logged as 0.
 */
#include "navis/Events.hxx"

#include "machina/Param.hxx"
#include "standin/Standin.hxx"

int UI_retrieve_udes(Velkor::PARAM* param, int typeCode, int which, Velkor::OM::tag_t* events, int* status)
{
    if (events)
        *events = static_cast<Velkor::OM::tag_t>(
            standin::next_answer("UI_retrieve_udes events", static_cast<int>(*events)));
    if (status)
        *status = standin::next_answer("UI_retrieve_udes status", *status);
    standin::record("UI_retrieve_udes", standin::args(param, typeCode, which),
                    standin::args(events ? *events : 0, status ? *status : 0));
    return 0;
}
