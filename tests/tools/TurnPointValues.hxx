// A turning tool's tracking point as the host stores it, for tests.
#pragma once

#include "machina/TurnTrackpoint.hxx"

inline Velkor::TurnTrackpointValues turn_point(const char* name, int radiusIndex, int pNumber, double x = 0.0,
                                               double y = 0.0, int adjust = 0)
{
    Velkor::TurnTrackpointValues values;
    values.name = name;
    values.radiusIndex = radiusIndex;
    values.pNumber = pNumber;
    values.xOffset = x;
    values.yOffset = y;
    values.adjustRegister = adjust;
    return values;
}
