/*
 * Answers plane and direction queries by tag, handing each to the matching geometry or direction
 * call and logging the numbers that come back. The output array must not be null, because its
 * three values are read for the log.
 */
#include "blocks/EntityQueries.hxx"

#include "blocks/Directions.hxx"
#include "blocks/Plane.hxx"
#include "standin/Standin.hxx"

void PLANE_ask_point(Velkor::OM::tag_t plane, double point[3])
{
    CAM_GEOMETRY_TYPE_ask_point(plane, point);
    standin::record("PLANE_ask_point", standin::args(plane), standin::args(point[0], point[1], point[2]));
}

void PLANE_ask_direction(Velkor::OM::tag_t plane, double direction[3])
{
    CAM_GEOMETRY_TYPE_ask_direction(plane, direction);
    standin::record("PLANE_ask_direction", standin::args(plane),
                    standin::args(direction[0], direction[1], direction[2]));
}

void DIRR_ask_direction(Velkor::OM::tag_t direction, double vector[3])
{
    double origin[3] = {0.0, 0.0, 0.0};
    // DIRECTION_ask_data leaves the array alone for an unknown tag, so these zeros are then the
    // answer.
    for (int i = 0; i < 3; ++i)
        vector[i] = 0.0;
    DIRECTION_ask_data(direction, origin, vector);
    standin::record("DIRR_ask_direction", standin::args(direction), standin::args(vector[0], vector[1], vector[2]));
}

void DIRR_ask_surf_direction(Velkor::OM::tag_t direction, double vector[3])
{
    double origin[3] = {0.0, 0.0, 0.0};
    for (int i = 0; i < 3; ++i)
        vector[i] = 0.0;
    // The same lookup as in DIRR_ask_direction; the two differ in the name they log.
    DIRECTION_ask_data(direction, origin, vector);
    standin::record("DIRR_ask_surf_direction", standin::args(direction),
                    standin::args(vector[0], vector[1], vector[2]));
}
