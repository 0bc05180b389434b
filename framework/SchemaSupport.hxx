// What every generated schema unit shares.
#pragma once

#include <cstdint>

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

} // namespace Velkor::CamUI
