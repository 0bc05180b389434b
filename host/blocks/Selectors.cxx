/*
 * Carries the values of the point and vector blocks and turns typed text into user input for them
 * and for coordinate system blocks. A block holds plain numbers beside the tag of an object that
 * represents them, and the value setters keep the two in step. The program's setters record their
 * call, and set_point, set_point_tag and set_direction_tag then move the value to the builder; the
 * user_set_ methods only store. Typed text is parsed first, made into an object and then handed to
 * the block, so refused text changes nothing there.
 */
#include "blocks/Selectors.hxx"

#include <cmath>
#include <sstream>

#include "blocks/CoordSystem.hxx"
#include "blocks/Directions.hxx"
#include "blocks/PointConstruct.hxx"
#include "framecalc/Csys.hxx"
#include "kernos/Registry.hxx"
#include "pathcalc/InterpolationDisplay.hxx"
#include "standin/Standin.hxx"

namespace Velkor {

namespace {

// Both ids are set during static initialization; the factories pass them to the registry and cast
// the result to the class registered here, so id and cast must stay paired.
const int pointClass = OM::registry::add_host_class_of<UICOMP_point>("Velkor::UICOMP_point", "Velkor::UICOMP");
const int vectorClass = OM::registry::add_host_class_of<UICOMP_vector>("Velkor::UICOMP_vector", "Velkor::UICOMP");

std::string triple(const double values[3]) { return standin::args(values[0], values[1], values[2]); }

// A null source counts as zeros, so a setter given null stores 0, 0, 0; the target must not be
// null.
void copy(double to[3], const double from[3])
{
    for (int i = 0; i < 3; ++i)
        to[i] = from ? from[i] : 0.0;
}

// A block that shows no direction (a zero vector) holds no direction object.
OM::tag_t made_direction(const double origin[3], const double direction[3])
{
    // The test is exact: only a true zero vector yields tag 0, while a tiny one such as (0, 0,
    // 1e-12) still goes to DIRECTION_create.
    if (direction[0] == 0.0 && direction[1] == 0.0 && direction[2] == 0.0)
        return 0;
    return DIRECTION_create(origin, direction);
}

} // namespace

void UICOMP_point::set_scope(int scope)
{
    standin::record("UICOMP_point::set_scope", standin::args(this, scope));
    m_scope = scope;
}

void UICOMP_point::SetCoordOption(int option)
{
    standin::record("UICOMP_point::SetCoordOption", standin::args(this, option));
    m_coordOption = option;
}

void UICOMP_point::SetAllowApparentIntersection(bool allow)
{
    standin::record("UICOMP_point::SetAllowApparentIntersection", standin::args(this, allow));
    m_apparentIntersection = allow;
}

void UICOMP_point::SetEnableFacetSelection(bool enable)
{
    standin::record("UICOMP_point::SetEnableFacetSelection", standin::args(this, enable));
    m_facetSelection = enable;
}

void UICOMP_point::SetStepStatus(int status)
{
    standin::record("UICOMP_point::SetStepStatus", standin::args(this, status));
    m_stepStatus = status;
}

// A block bound to a builder's point, or one that holds a point object,
// holds a new smart point there (the host moves a bound one into the
// builder); a block without either shows the position alone.
void UICOMP_point::set_point(const double point[3])
{
    // The numbers come first because make_point builds the new object from m_point, not from the
    // argument.
    copy(m_point, point);
    if (m_tag || bound_builder())
        m_tag = blocks::make_point(m_point, 3, true);
    standin::record("UICOMP_point::set_point", standin::args(this) + ", " + triple(m_point), std::to_string(m_tag));
    // Last, once position and tag agree, so that the builder is not handed the old point.
    move_value_to_builder();
}

void UICOMP_point::hide_handle(bool hide)
{
    standin::record("UICOMP_point::hide_handle", standin::args(this, hide));
    m_handleHidden = hide;
}

void UICOMP_point::set_toggle_mask(int mask)
{
    standin::record("UICOMP_point::set_toggle_mask", standin::args(this, mask));
    m_toggleMask = mask;
}

void UICOMP_point::set_gwif_type(int type)
{
    standin::record("UICOMP_point::set_gwif_type", standin::args(this, type));
    m_gwifType = type;
}

OM::tag_t UICOMP_point::GetMapView() const { return pathcalc::WorkViewTag; }

// The null test belongs here because copy writes to its target unchecked.
void UICOMP_point::ask_point(double point[3]) const
{
    if (point)
        copy(point, m_point);
}

// Takes both values as given, so the caller must pass a tag whose point lies at `point`; nothing
// is recorded or moved to the builder here.
void UICOMP_point::user_set_point(const double point[3], OM::tag_t tag)
{
    copy(m_point, point);
    m_tag = tag;
}

void UICOMP_vector::set_option(int option)
{
    standin::record("UICOMP_vector::set_option", standin::args(this, option));
    m_option = option;
}

void UICOMP_vector::SetStepStatus(int status)
{
    standin::record("UICOMP_vector::SetStepStatus", standin::args(this, status));
    m_stepStatus = status;
}

// The block shows what the program set as a smart direction of its own, as one the user specified.
void UICOMP_vector::set_origin(const double origin[3])
{
    copy(m_origin, origin);
    // The direction object is made anew from both stored values, so origin and direction may be
    // set in either order. With a zero direction, setting origin (1, 2, 3) gives tag 0; a later
    // set_direction of (0, 0, 1) then makes the object at (1, 2, 3).
    m_tag = made_direction(m_origin, m_direction);
    standin::record("UICOMP_vector::set_origin", standin::args(this) + ", " + triple(m_origin));
}

// A zero or null direction drops the tag to 0 but keeps the origin for the next direction.
void UICOMP_vector::set_direction(const double direction[3])
{
    copy(m_direction, direction);
    m_tag = made_direction(m_origin, m_direction);
    standin::record("UICOMP_vector::set_direction", standin::args(this) + ", " + triple(m_direction));
}

void UICOMP_vector::ask_origin(double origin[3]) const
{
    if (origin)
        copy(origin, m_origin);
}

void UICOMP_vector::ask_direction(double direction[3]) const
{
    if (direction)
        copy(direction, m_direction);
}

// The origin stays as it was; the caller supplies a tag that matches `direction`.
void UICOMP_vector::user_set_direction(const double direction[3], OM::tag_t tag)
{
    copy(m_direction, direction);
    m_tag = tag;
}

void UICOMP_vector::set_direction_tag(OM::tag_t tag)
{
    standin::record("UICOMP_vector::set_direction_tag", standin::args(this, tag));
    double origin[3] = {0.0, 0.0, 0.0};
    double vector[3] = {0.0, 0.0, 0.0};
    // A tag that DIRECTION_ask_data refuses is not kept: the block ends with tag 0, and the
    // builder is still told. The locals start at zero so that the copies below never read unset
    // numbers.
    m_tag = DIRECTION_ask_data(tag, origin, vector) ? tag : 0;
    copy(m_origin, origin);
    copy(m_direction, vector);
    // A direction the library shows reaches the bound builder as the user's does.
    move_value_to_builder();
}

void UICOMP_vector::Set2DMode(bool planar)
{
    standin::record("UICOMP_vector::Set2DMode", standin::args(this, planar));
    m_2dMode = planar;
}

void UICOMP_vector::SetShowHandle(bool show)
{
    standin::record("UICOMP_vector::SetShowHandle", standin::args(this, show));
    // Only false goes on to the base block's handle visibility; true just stores the flag.
    m_showHandle = show;
    // A handle the block does not show is neither drawn nor active.
    if (!show)
        UICOMP::set_handle_visibility(false, false);
}

UICOMP_point* UICOMP_pointFactory::Create(const char* label, OM::tag_t tag, int updateOption, bool flag)
{
    auto* block = static_cast<UICOMP_point*>(OM::registry::create(pointClass, 1, nullptr));
    block->assign_label(label);
    block->m_tag = tag;
    block->m_updateOption = updateOption;
    // Without a tag the block keeps the position it was constructed with.
    if (tag)
        POINT_ask_coordinates(tag, block->m_point);
    standin::record("UICOMP_pointFactory::Create", standin::args(label, tag, updateOption, flag),
                    standin::describe(block));
    return block;
}

// Sets up a block that already exists, where the factory creates one, and also keeps the label as
// the default label.
void UICOMP_point::InitCreate(UICOMP_point* block, const char* label, OM::tag_t tag, int updateOption, bool flag)
{
    standin::record("UICOMP_point::InitCreate", standin::args(block, label, tag, updateOption, flag));
    block->assign_label(label);
    // A std::string cannot be built from a null pointer, so a null label becomes empty text.
    block->m_defaultLabel = label ? label : "";
    block->m_tag = tag;
    block->m_updateOption = updateOption;
    if (tag)
        POINT_ask_coordinates(tag, block->m_point);
}

void UICOMP_point::gesture(int code) { standin::record("UICOMP_point::gesture", standin::args(this, code)); }

// The point block itself refuses no candidate.
bool UICOMP_point::filter(OM::tag_t candidate)
{
    standin::record("UICOMP_point::filter", standin::args(this, candidate));
    return true;
}

// Holds the given point object itself, where set_point makes a new one from coordinates.
void UICOMP_point::set_point_tag(OM::tag_t point)
{
    standin::record("UICOMP_point::set_point_tag", standin::args(this, point));
    m_tag = point;
    POINT_ask_coordinates(point, m_point);
    // A point the library shows reaches the bound builder as the user's does.
    move_value_to_builder();
}

void UICOMP_point::point_dialog() { standin::record("UICOMP_point::point_dialog", standin::args(this)); }

void UICOMP_point::focus_notify(OM::Object* child, bool gained)
{
    UICOMP::focus_notify(child, gained);
    m_hasFocus = gained;
}

void UICOMP_point::notify_handle(bool on)
{
    standin::record("UICOMP_point::notify_handle", standin::args(this, on));
    // Counts notices of both kinds, on and off.
    ++m_handleNotices;
}

void UICOMP_point::Options::SetFocusBlock(UICOMP* block)
{
    standin::record("UICOMP_point::Options::SetFocusBlock", standin::args(block));
    focusBlock = block;
}

void UICOMP_point::set_interpart_selection(bool on)
{
    standin::record("UICOMP_point::set_interpart_selection", standin::args(this, on));
    m_interpart = on;
}

void UICOMP_point::stand_in_handle(bool hasHandle, bool suppressed)
{
    m_hasHandle = hasHandle;
    m_handleSuppressed = suppressed;
}

// The tag is stored as given; origin and direction are read from it only when it is not 0.
UICOMP_vector* UICOMP_vectorFactory::Create(const char* label, OM::tag_t tag, int updateOption)
{
    auto* block = static_cast<UICOMP_vector*>(OM::registry::create(vectorClass, 1, nullptr));
    block->assign_label(label);
    block->m_tag = tag;
    block->m_updateOption = updateOption;
    // A block made on a direction shows it, as a point block shows its point.
    if (tag)
        DIRECTION_ask_data(tag, block->m_origin, block->m_direction);
    standin::record("UICOMP_vectorFactory::Create", standin::args(label, tag, updateOption), standin::describe(block));
    return block;
}

} // namespace Velkor

namespace blocks {

namespace {

// "X Y Z", three finite numbers and nothing more; false, with why, for other text.
bool typed_coordinates(const std::string& text, double values[3], std::string& problem)
{
    std::istringstream in(text);
    std::string rest;
    // The tests run left to right, and the read into `rest` succeeds only if something follows the
    // third number. So "1 2 3" passes, with or without trailing blanks, while "1 2", "1,2,3" and
    // "1 2 3 4" are refused. After a refusal `values` may be partly filled and must not be used.
    if (!(in >> values[0] >> values[1] >> values[2]) || (in >> rest) || !std::isfinite(values[0]) ||
        !std::isfinite(values[1]) || !std::isfinite(values[2])) {
        problem = "it takes three finite numbers X Y Z";
        return false;
    }
    return true;
}

} // namespace

// The cast is unchecked, so `block` must be a UICOMP_point. `problem` is written only on failure.
bool user_sets_point(Velkor::UICOMP* block, const std::string& text, std::string& problem)
{
    double point[3];
    if (!typed_coordinates(text, point, problem))
        return false;
    static_cast<Velkor::UICOMP_point*>(block)->user_set_point(point, make_picked_point(point));
    return true;
}

bool user_sets_csys(Velkor::UICOMP* block, const std::string& text, std::string& problem)
{
    double origin[3];
    if (!typed_coordinates(text, origin, problem))
        return false;
    // The text gives only the origin; the axes are the identity matrix. "10 0 5" makes a system at
    // (10, 0, 5) with its axes along absolute X, Y and Z.
    constexpr double Absolute[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    if (static_cast<Velkor::UICOMP_coord_system*>(block)->user_makes(framecalc::make_csys(origin, Absolute)))
        return true;
    problem = "it does not take the coordinate system";
    return false;
}

bool user_sets_vector(Velkor::UICOMP* block, const std::string& text, std::string& problem)
{
    double vector[3];
    if (!typed_coordinates(text, vector, problem))
        return false;
    // Compares the squared length, so the limit is a length of 1e-10: "0 0 1e-11" squares to 1e-22
    // and is refused, "0 0 1e-9" squares to 1e-18 and passes. The vector goes on at its typed
    // length.
    if (vector[0] * vector[0] + vector[1] * vector[1] + vector[2] * vector[2] <= 1e-20) {
        problem = "it takes no zero vector";
        return false;
    }
    auto* vectorBlock = static_cast<Velkor::UICOMP_vector*>(block);
    double origin[3];
    // The new direction object starts at the block's present origin, which user_set_direction
    // leaves alone, so object and block agree.
    vectorBlock->ask_origin(origin);
    vectorBlock->user_set_direction(vector, DIRECTION_create(origin, vector));
    return true;
}

} // namespace blocks
