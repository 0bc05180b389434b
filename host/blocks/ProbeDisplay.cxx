/*
 * Keeps the display's handle colour and answers cone-head and smart-direction calls by writing
 * each one to the standin record. Nothing is drawn here: a cone head survives only as its recorded
 * fields, colour -1 included. Directions are read and changed through the DIRECTION calls, so this
 * code holds no direction state of its own.
 */
#include "blocks/ProbeDisplay.hxx"

#include "blocks/Directions.hxx"
#include "standin/Standin.hxx"

namespace {

constexpr int ProbeDisplayDefaultHandleColour = 6;

// The function-local static is made on first use, so static initialisers may call this in any
// order.
int& probeDisplayHandleColour()
{
    static int colour = ProbeDisplayDefaultHandleColour;
    return colour;
}

const bool probeDisplayResetHook = [] {
    standin::on_reset([] { probeDisplayHandleColour() = ProbeDisplayDefaultHandleColour; });
    return true;
}();

} // namespace

void base_Display_DrawLabConeHead(const conehead_param_t* record)
{
    if (!record) {
        standin::record("base_Display_DrawLabConeHead", standin::args(nullptr));
        return;
    }
    const conehead_param_t& r = *record;
    standin::record("base_Display_DrawLabConeHead",
                    standin::args(r.mode, r.proportions[0], r.proportions[1], r.proportions[2], r.colour, r.flags[0],
                                  r.flags[1], r.origin[0], r.origin[1], r.origin[2], r.direction[0], r.direction[1],
                                  r.direction[2], r.closing_flag, static_cast<long long>(r.reserved)));
}

int DISP_OBJ_ask_handle_color()
{
    const int colour = probeDisplayHandleColour();
    standin::record("DISP_OBJ_ask_handle_color", {}, std::to_string(colour));
    return colour;
}

void DIRR_ask_point(Velkor::OM::tag_t direction, double point[3])
{
    double vector[3] = {0.0, 0.0, 0.0};
    // The query's result is not looked at, so these zeros are the answer whenever it leaves
    // `point` unwritten.
    for (int i = 0; i < 3; ++i)
        point[i] = 0.0;
    DIRECTION_ask_data(direction, point, vector);
    standin::record("DIRR_ask_point", standin::args(direction), standin::args(point[0], point[1], point[2]));
}

bool DIRR_flip_direction(Velkor::OM::tag_t direction)
{
    double origin[3] = {0.0, 0.0, 0.0};
    double vector[3] = {0.0, 0.0, 0.0};
    const bool known = DIRECTION_ask_data(direction, origin, vector);
    if (known) {
        // Subtracting from 0.0 keeps a zero component at +0.0, where negation would give -0.0: (0,
        // 0, 1) becomes (0, 0, -1).
        for (double& component : vector)
            component = 0.0 - component;
        DIRECTION_set_vector(direction, vector);
    }
    standin::record("DIRR_flip_direction", standin::args(direction, vector[0], vector[1], vector[2]),
                    standin::arg_text(known));
    return known;
}

namespace blocks {

void set_handle_color(int colour) { probeDisplayHandleColour() = colour; }

} // namespace blocks
