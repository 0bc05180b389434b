/*
 * Registers the kinematic model class, walks a model's axes, and creates, copies and releases
 * models. The iterator holds a model pointer and an index; its answers go through axis(), which
 * gives null past the end, so a query there gets a null, false, zero or empty answer. Start or
 * First begins a walk, a Next moves it on and IsDone ends it. A preview runs from SV_KIM_create
 * through SV_KIM_copy_model and SV_KIM_transform_comp_objects to SV_KIM_release.
 */
#include "kinema/Kinematics.hxx"

#include <cstdio>
#include <string>

#include "kernos/Registry.hxx"
#include "standin/Standin.hxx"

namespace Velkor {

namespace {

// Registers at start-up, under the same name that SV_KIM_create later passes to host_create; the
// two must stay alike.
const int kinematicModelClass [[maybe_unused]] =
    OM::registry::add_host_class_of<SV_KIM>("Velkor::SV_KIM", "Velkor::OM::TaggedObject");

} // namespace

namespace Sim {

DegofIterator::DegofIterator(SV_KIM* model) : m_model(model) {}

void DegofIterator::Start()
{
    standin::record("DegofIterator::Start");
    m_index = 0;
}

bool DegofIterator::IsDone()
{
    const bool done = !axis();
    standin::record("DegofIterator::IsDone", "", standin::arg_text(done));
    return done;
}

void DegofIterator::Next()
{
    standin::record("DegofIterator::Next");
    // The index stops at the number of axes, so further calls leave the iterator done.
    if (axis())
        ++m_index;
}

void DegofIterator::First(int kind)
{
    standin::record("DegofIterator::First", standin::args(kind));
    m_index = 0;
    // With kinds 1, 2, 1, First(2) stops at index 1. Without a match the index runs to the end and
    // IsDone answers true.
    while (axis() && axis()->motionKind != kind)
        ++m_index;
}

void DegofIterator::Next(int kind)
{
    standin::record("DegofIterator::Next", standin::args(kind));
    // Leaves the current axis before searching; otherwise a matching axis would be found again and
    // the walk would not advance.
    if (axis())
        ++m_index;
    while (axis() && axis()->motionKind != kind)
        ++m_index;
}

SV_KIM::Axis* DegofIterator::Degof()
{
    SV_KIM::Axis* current = axis();
    standin::record("DegofIterator::Degof", "", current ? current->name : "null");
    return current;
}

DegofValuator DegofIterator::Valuator()
{
    standin::record("DegofIterator::Valuator");
    // The valuator keeps a pointer to the axis, so GetValue reads the position at the time of its
    // call, and the axis must still be in place then.
    return DegofValuator(axis());
}

double DegofValuator::GetValue() const
{
    const double value = m_axis ? m_axis->current : 0.0;
    standin::record("DegofValuator::GetValue", "", standin::arg_text(value));
    return value;
}

SV_KIM::Axis* DegofIterator::axis()
{
    // The size is read at each call, so axes added during a walk are reached as well.
    return m_model && m_index < m_model->axes().size() ? &m_model->axes()[m_index] : nullptr;
}

namespace {

// One answer about the iterator's axis, logged; `otherwise` past the end.
template <class T>
T degof_answer(const char* call, SV_KIM::Axis* axis, T SV_KIM::Axis::*field, T otherwise)
{
    // `field` points to a member, so one template serves int, bool and double. `otherwise` must
    // have the member's exact type, hence 0.0 and not 0 for the limits.
    T value = axis ? axis->*field : otherwise;
    standin::record(call, "", standin::arg_text(value));
    return value;
}

} // namespace

const char* DegofIterator::AskName()
{
    SV_KIM::Axis* current = axis();
    standin::record("DegofIterator::AskName", "", current ? current->name : "");
    // The text belongs to the axis: renaming or removing the axis can end the pointer.
    return current ? current->name.c_str() : "";
}

int DegofIterator::AskMotionKind() { return degof_answer("DegofIterator::AskMotionKind", axis(), &SV_KIM::Axis::motionKind, 0); }
bool DegofIterator::AskLimitsOn() { return degof_answer("DegofIterator::AskLimitsOn", axis(), &SV_KIM::Axis::limitsOn, false); }
double DegofIterator::AskLowerLimit() { return degof_answer("DegofIterator::AskLowerLimit", axis(), &SV_KIM::Axis::lower, 0.0); }
double DegofIterator::AskUpperLimit() { return degof_answer("DegofIterator::AskUpperLimit", axis(), &SV_KIM::Axis::upper, 0.0); }
double DegofIterator::AskInitialValue()
{
    return degof_answer("DegofIterator::AskInitialValue", axis(), &SV_KIM::Axis::initial, 0.0);
}
double DegofIterator::AskCurrentValue()
{
    return degof_answer("DegofIterator::AskCurrentValue", axis(), &SV_KIM::Axis::current, 0.0);
}

} // namespace Sim

} // namespace Velkor

int SV_KIM_find_component_by_name(Velkor::SV_KIM* model, const char* name)
{
    int found = 0;
    // Stops at the first match, so the earlier of two equal names wins. The answer is the index
    // plus 1, as 0 means none: a match at index 2 gives 3. A null model or name skips the loop.
    for (std::size_t i = 0; model && name && i < model->components().size() && !found; ++i)
        if (model->components()[i].name == name)
            found = static_cast<int>(i) + 1;
    standin::record("SV_KIM_find_component_by_name", standin::args(model, name), std::to_string(found));
    return found;
}

Velkor::SV_KIM* SV_KIM_create()
{
    auto* model = host_create<Velkor::SV_KIM>("Velkor::SV_KIM");
    standin::record("SV_KIM_create", "", standin::args(model));
    return model;
}

Velkor::SV_KIM::Axis* SV_KIM_degof_create(Velkor::SV_KIM* model)
{
    standin::record("SV_KIM_degof_create", standin::args(model));
    if (!model)
        return nullptr;
    model->axes().emplace_back();
    // Points into the axis vector, which the next added axis may move; fill this one in before
    // creating another.
    return &model->axes().back();
}

void SV_KIM_copy_model(Velkor::SV_KIM* from, Velkor::SV_KIM* into)
{
    if (from && into) {
        // Copied by value: the two models share no axes afterwards, and what `into` held is
        // replaced, along with pointers to its old axes.
        into->axes() = from->axes();
        into->components() = from->components();
        into->SetMachineRoot(from->has_machine_root());
    }
    standin::record("SV_KIM_copy_model", standin::args(from, into));
}

void SV_KIM_transform_comp_objects(Velkor::SV_KIM* model)
{
    std::string positions;
    for (const Velkor::SV_KIM::Axis& axis : model ? model->axes() : std::vector<Velkor::SV_KIM::Axis>{}) {
        char value[64];
        std::snprintf(value, sizeof value, "=%g", axis.current);
        // Axes X at 12.5 and B at 90 give "X=12.5 B=90".
        positions += (positions.empty() ? "" : " ") + axis.name + value;
    }
    standin::record("SV_KIM_transform_comp_objects", standin::args(model), positions);
}

void SV_KIM_release(Velkor::SV_KIM* model)
{
    // Logged first, while the model still exists to be described.
    standin::record("SV_KIM_release", standin::args(model));
    if (model)
        OM_delete_object(model);
}
