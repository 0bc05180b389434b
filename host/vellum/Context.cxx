#include "vellum/Context.hxx"

#include "standin/Standin.hxx"

// The stand-in's work part is the displayed part: the point stays as it is.
void CONTEXT_adjust_point(int from, const double point[3], int to, double out[3])
{
    standin::record("CONTEXT_adjust_point", standin::args(from, point[0], point[1], point[2], to));
    for (int i = 0; i < 3; ++i)
        out[i] = point[i];
}

void CONTEXT_adjust_direction(int from, const double direction[3], int to, double out[3])
{
    standin::record("CONTEXT_adjust_direction", standin::args(from, direction[0], direction[1], direction[2], to));
    for (int i = 0; i < 3; ++i)
        out[i] = direction[i];
}
