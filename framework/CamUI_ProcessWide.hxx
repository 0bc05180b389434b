// Values the library keeps for the whole process, until it is unloaded: a
// dialog's size at the last OK, a transform made once. Each is declared as a
// ProcessWide<T>, so that all of them can return to their start at once, as a
// freshly loaded library has them; the tests do so before each test.
#pragma once

#include <functional>

namespace Velkor::CamUI {

// Returns every process-wide value of the library to its start.
void ResetProcessWideValues();

namespace detail {
void OnProcessWideReset(std::function<void()> reset);
}

template <class T>
class ProcessWide {
public:
    explicit ProcessWide(T start) : m_start(start), m_value(start)
    {
        detail::OnProcessWideReset([this] { m_value = m_start; });
    }
    ProcessWide(const ProcessWide&) = delete;
    ProcessWide& operator=(const ProcessWide&) = delete;

    T& operator*() { return m_value; }
    const T& operator*() const { return m_value; }
    T* operator->() { return &m_value; }
    const T* operator->() const { return &m_value; }

private:
    const T m_start;
    T m_value;
};

} // namespace Velkor::CamUI
