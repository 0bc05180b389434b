// Refusals a scenario plays on any operation of any host interface:
// `refuse INTERFACE OPERATION CODE [TIMES]` answers CODE and changes nothing,
// `raise INTERFACE OPERATION CODE [TIMES]` raises a host error with CODE;
// `refuse FUNCTION CODE [TIMES]` does the same for a plain host function
// that answers an error code (standin::FailingCalls), `raise FUNCTION CODE
// [TIMES]` for any host function or method by the name the log shows it
// under (standin::can_fail).
// A script step of the same words starts the refusal at that step.
// A subsystem's own refusal setting that is the same thing stores its line
// here too, so that both read alike in the host log.
#pragma once

#include <string>

#include "scribe/Journal.hxx"

namespace hostprogram {

struct Scenario;

// Every call of operation `operation` of `interface` answers `code` from the
// moment the dialog opens.
void add_refusal(Scenario& scenario, const std::string& interface, int operation, int code);

// Says on stderr which raise of a host function by name met no call of that
// name while it was in force: a name the host never logged is most likely
// misspelt, and the run went on as if nothing was scripted.
void report_unmet_raises(const char* programName);

} // namespace hostprogram
