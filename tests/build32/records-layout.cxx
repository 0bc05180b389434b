// The 32-bit layouts of the records the older tool displays hand the host,
// checked by compiling this file for a 32-bit target (-m32 -fsyntax-only):
// no standard header, so no 32-bit library is needed. The test programs
// leave it out.
#include "machina/ToolRecords.hxx"

#if !defined(__i386__)
#error "the records are checked for a 32-bit target: compile with -m32"
#endif

// Wraps the compiler's builtin because the standard offsetof comes from a header, and none is
// included here.
#define TESSARO_RECORD_OFFSET(type, member) __builtin_offsetof(type, member)

// The offsets below depend on four-byte pointers, so a wrong target fails here first with a plain
// message.
static_assert(sizeof(void*) == 4, "a 32-bit target");

// The last member checked starts at 68, so the size leaves four bytes from there to the end. A
// member added or widened moves either this total or one of the offsets below.
static_assert(sizeof(UI_CUTTER_move_request_s) == 72, "the move request is 72 bytes");
static_assert(TESSARO_RECORD_OFFSET(UI_CUTTER_move_request_s, speed) == 20, "speed at 20");
static_assert(TESSARO_RECORD_OFFSET(UI_CUTTER_move_request_s, shaded) == 24, "shaded flag at 24");
// The members at 32, 36, 40 and 44 lie four bytes apart, one 32-bit word each. Checking each
// offset shows which one moved, where the total size would only show that something did.
static_assert(TESSARO_RECORD_OFFSET(UI_CUTTER_move_request_s, position) == 32, "current position at 32");
static_assert(TESSARO_RECORD_OFFSET(UI_CUTTER_move_request_s, axis) == 36, "current axis at 36");
static_assert(TESSARO_RECORD_OFFSET(UI_CUTTER_move_request_s, newPosition) == 40, "new position at 40");
static_assert(TESSARO_RECORD_OFFSET(UI_CUTTER_move_request_s, newAxis) == 44, "new axis at 44");
static_assert(TESSARO_RECORD_OFFSET(UI_CUTTER_move_request_s, toolDisplay) == 48, "tool display object at 48");
static_assert(TESSARO_RECORD_OFFSET(UI_CUTTER_move_request_s, steps) == 64, "the value 1 at 64");
static_assert(TESSARO_RECORD_OFFSET(UI_CUTTER_move_request_s, animate) == 68, "the byte 1 at 68");

static_assert(sizeof(TOOL_display_param_t) == 192, "the display parameters are 192 bytes");
// From 0 to 24 there is room for three eight-byte reals, so the axis follows the position without
// a gap.
static_assert(TESSARO_RECORD_OFFSET(TOOL_display_param_t, position) == 0, "position at 0");
static_assert(TESSARO_RECORD_OFFSET(TOOL_display_param_t, axis) == 24, "axis at 24");
static_assert(TESSARO_RECORD_OFFSET(TOOL_display_param_t, color) == 52, "colour at 52");
static_assert(TESSARO_RECORD_OFFSET(TOOL_display_param_t, one) == 56, "the value 1 at 56");
static_assert(TESSARO_RECORD_OFFSET(TOOL_display_param_t, zero) == 60, "the value 0 at 60");

// 15 * 8 + 22 * 4 is 120 + 88 = 208 bytes. Equality means the compiler added no padding between
// the two groups or at the end.
static_assert(sizeof(TOOL_tool_data_t) == 15 * 8 + 22 * 4, "15 reals, then 22 integers");
static_assert(TESSARO_RECORD_OFFSET(TOOL_tool_data_t, integers) == 120, "the integers follow the reals");

// Offsets count from 0, so offset 4 is the fifth byte, and 12 is the fourth word because three
// words of four bytes precede it.
static_assert(TESSARO_RECORD_OFFSET(TOOL_display_data_t, flag) == 4, "the flag is the fifth byte");
static_assert(TESSARO_RECORD_OFFSET(TOOL_display_data_t, shape) == 12, "the shape is the fourth word");

static_assert(TESSARO_RECORD_OFFSET(TOOL_s, values) == 0, "the record's values come first");
// 36 words of four bytes come first, which puts the holder at byte 144.
static_assert(TESSARO_RECORD_OFFSET(TOOL_s, holder) == 36 * 4, "the holder field is the 37th word");
