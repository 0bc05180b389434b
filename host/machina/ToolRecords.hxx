// The records the older tool displays hand the host: the animated-move
// request, the display parameters, the tool data and the legacy tool record.
// Their layouts are those of the 32-bit build; a native build has wider
// pointers and so a longer move request. This header includes no standard
// header, so that it also compiles for a 32-bit target without the 32-bit
// standard library (tests/build32/records-layout.cxx).
#pragma once

struct TLDSP_s;

// A legacy tool record: its first values, and whether it has a holder.
struct TOOL_s {
    double values[18];
    // Non-zero when the tool has a holder (the record's 37th 32-bit word).
    int holder;
    int reserved[3];
};

// What a tool display object is made from: 15 values, then 22 integers.
struct TOOL_tool_data_t {
    double values[15];
    int integers[22];
};

// The display data a tool display object answers.
struct TOOL_display_data_t {
    int kind;
    // Zero: mode 3 draws as mode 2.
    unsigned char flag;
    unsigned char reserved[3];
    int shapeKind;
    // The tool's shape (the fourth word).
    void* shape;
};

// Where and how the drawing object draws the tool (192 bytes).
struct TOOL_display_param_t {
    double position[3];
    double axis[3];
    int reserved0;
    int color;
    int one;
    int zero;
    double reserved1[16];
};

// One animated move (72 bytes in the 32-bit build).
struct UI_CUTTER_move_request_s {
    unsigned char reserved0[20];
    unsigned char speed;
    unsigned char reserved1[3];
    int shaded;
    int reserved2;
    const double* position;
    const double* axis;
    const double* const* newPosition;
    const double* const* newAxis;
    TLDSP_s* toolDisplay;
#if defined(__i386__)
    int reserved3[3];
#else
    int reserved3;
#endif
    int steps;
    unsigned char animate;
    unsigned char reserved4[3];
};
