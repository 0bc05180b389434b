/*
 * Keeps an arrow's state: setters log the call through standin::record and then store the value,
 * while the ask methods copy it out without logging. Arrows come from the factory, which has the
 * object registry create an instance of the class registered here and then fills in its label and
 * handle flag. A user's reversal changes the vector and the reversed flag together, whereas
 * set_direction and set_reversed each change one alone.
 */
#include "frameset/Direction.hxx"

#include <algorithm>

#include "kernos/Registry.hxx"
#include "standin/Standin.hxx"

namespace Velkor {

namespace {

// Filled in during static initialisation, so Create must not be called from another file's static
// initialiser, which may run before this id is set.
const int directionClass =
    OM::registry::add_host_class_of<UICOMP_direction>("Velkor::UICOMP_direction", "Velkor::UICOMP");

std::string direction_triple(const double v[3]) { return "(" + standin::args(v[0], v[1], v[2]) + ")"; }

} // namespace

void UICOMP_direction::set_origin(const double origin[3])
{
    standin::record("UICOMP_direction::set_origin", standin::args(this) + ", " + direction_triple(origin));
    std::copy(origin, origin + 3, m_origin);
}

void UICOMP_direction::ask_origin(double origin[3]) const { std::copy(m_origin, m_origin + 3, origin); }

void UICOMP_direction::set_direction(const double direction[3])
{
    standin::record("UICOMP_direction::set_direction", standin::args(this) + ", " + direction_triple(direction));
    std::copy(direction, direction + 3, m_direction);
}

void UICOMP_direction::ask_direction(double direction[3]) const { std::copy(m_direction, m_direction + 3, direction); }

void UICOMP_direction::SetWithHandle(bool withHandle)
{
    standin::record("UICOMP_direction::SetWithHandle", standin::args(this, withHandle));
    m_withHandle = withHandle;
}

void UICOMP_direction::set_reversed(bool reversed)
{
    standin::record("UICOMP_direction::set_reversed", standin::args(this, reversed));
    m_reversed = reversed;
}

void UICOMP_direction::SetReverseAction(const char* label, const char* tip)
{
    standin::record("UICOMP_direction::SetReverseAction", standin::args(this, label, tip));
    // Building a std::string from a null pointer is undefined, so a null label becomes empty text.
    // The tip goes to the log and is not kept.
    m_reverseLabel = label ? label : "";
}

void UICOMP_direction::user_reverse()
{
    // (0, 0, 1) points along -z after one call, and a second call restores both vector and flag.
    for (double& component : m_direction)
        component = -component;
    m_reversed = !m_reversed;
}

UICOMP_direction* UICOMP_directionFactory::Create(const char* label, bool withHandle)
{
    // The cast holds because directionClass is the id this very class was registered under.
    auto* direction = static_cast<UICOMP_direction*>(OM::registry::create(directionClass, 1, nullptr));
    direction->set_label(label);
    direction->m_withHandle = withHandle;
    standin::record("UICOMP_directionFactory::Create", standin::args(label, withHandle), standin::describe(direction));
    return direction;
}

} // namespace Velkor
