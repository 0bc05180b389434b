/*
 * Prints labelled triples and separators to the listing window, recording each call first. The
 * point and vector functions both go through dump_triple and differ only in the call name
 * recorded.
 */
#include "machina/ParamDump.hxx"

#include "kernos/System.hxx"
#include "machina/Param.hxx"
#include "standin/Standin.hxx"
#include "toolbelt/ListingWindow.hxx"

namespace {
void dump_triple(const char* call, Velkor::PARAM* param, const char* label, const double values[3])
{
    standin::record(call, standin::args(param, label, values[0], values[1], values[2]));
    // %g drops trailing zeros, so 1.0, 2.5, 0.0 print as "1, 2.5, 0". A null label prints as empty
    // text and is not passed to nat110.
    base_ListWin_OutputPrintf("%s = %g, %g, %g\n", label ? nat110(label) : "", values[0], values[1], values[2]);
}
} // namespace

void PARAM_dump_point(Velkor::PARAM* param, const char* label, const double point[3])
{
    dump_triple("PARAM_dump_point", param, label, point);
}

void PARAM_dump_vector(Velkor::PARAM* param, const char* label, const double vector[3])
{
    dump_triple("PARAM_dump_vector", param, label, vector);
}

void BASE_LISTWIN_separator(int kind)
{
    standin::record("BASE_LISTWIN_separator", standin::args(kind));
    base_ListWin_OutputPrintf(kind == 1 ? "----------------------------------------\n" : "\n");
}
