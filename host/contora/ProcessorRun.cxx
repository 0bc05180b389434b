/*
 * Answers whether a failed processor run is absorbed from one shared flag, which
 * absorb_processor_errors writes and a reset puts back to false.
 */
#include "contora/ProcessorRun.hxx"

#include <string>

#include "machina/Geometry.hxx"
#include "standin/Standin.hxx"

namespace {

bool& processorErrorsAbsorbed()
{
    static bool absorbed = false;
    return absorbed;
}

const int ProcessorRunAbsorbResetHook = [] {
    standin::on_reset([] { processorErrorsAbsorbed() = false; });
    return 0;
}();

} // namespace

// The answer depends on neither the operation nor the code; both go into the log alone.
bool SCOPR_absorbs_processor_error(Velkor::SCOPR* operation, int code)
{
    const bool absorbed = processorErrorsAbsorbed();
    standin::record("SCOPR_absorbs_processor_error", standin::args(operation, code), absorbed ? "true" : "false");
    return absorbed;
}

namespace contora {
void absorb_processor_errors(bool absorbed) { processorErrorsAbsorbed() = absorbed; }
} // namespace contora
