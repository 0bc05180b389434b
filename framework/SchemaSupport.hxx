// What every generated schema unit shares.
#pragma once

#include <cstdint>
#include <exception>

#include "kernos/Memory.hxx"
#include "kernos/OM.hxx"

namespace Velkor::CamUI {

// Holds the host's registrant of one class from load to unload.
class ClassRegistrantHolder {
public:
    template <class... Args>
    explicit ClassRegistrantHolder(Args... description)
    {
        void* memory = Velkor::Memory::CppMemory::allocate(sizeof(Velkor::OM::ClassRegistrant));
        if (!memory)
            return;
        try {
            m_registrant = new (memory) Velkor::OM::ClassRegistrant(description...);
        } catch (...) {
            Velkor::OM::ClassRegistrant::operator delete(memory);
            throw;
        }
    }

    ~ClassRegistrantHolder()
    {
        if (m_registrant)
            Velkor::OM::ClassRegistrant::Destroy(m_registrant);
        m_registrant = nullptr;
    }

    ClassRegistrantHolder(const ClassRegistrantHolder&) = delete;
    ClassRegistrantHolder& operator=(const ClassRegistrantHolder&) = delete;

private:
    Velkor::OM::ClassRegistrant* m_registrant = nullptr;
};

// A class's destroy: its own part, then its base's. A host error raised by
// either passes on to the host once both have run, so that the base still
// releases what it owns; the first error is the one that passes.
template <class Own, class Base>
void DestroyThenBase(Own own, Base base)
{
    std::exception_ptr raised;
    try {
        own();
    } catch (...) {
        raised = std::current_exception();
    }
    try {
        base();
    } catch (...) {
        if (!raised)
            raised = std::current_exception();
    }
    if (raised)
        std::rethrow_exception(raised);
}

// Runs `step`; when it raises, `discard` runs and the step's error passes
// on. An error `discard` raises is dropped: it would hide the step's.
template <class Step, class Discard>
void DiscardIfRaised(Step step, Discard discard)
{
    try {
        step();
    } catch (...) {
        try {
            discard();
        } catch (...) {
        }
        throw;
    }
}

// What a factory made is the factory's until its creation body (init,
// post_init and what they call of the host) has run: nothing owns it yet.
// When the body raises, the object goes with what it made so far. A body
// that deleted the object itself before raising has left nothing to delete.
template <class Body>
void RunCreationBody(Velkor::OM::Object* object, Body body)
{
    const Velkor::OM::tag_t made = OM_ask_object_tag(object);
    DiscardIfRaised(body, [made] {
        if (Velkor::OM::Object* left = OM_ask_object_of_tag(made))
            OM_delete_object(left);
    });
}

} // namespace Velkor::CamUI
