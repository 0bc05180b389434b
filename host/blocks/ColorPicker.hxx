// The host's colour picker: a colour of the host's palette, chosen by number.
#pragma once

#include "frameset/UICOMP.hxx"

namespace Velkor::UI::Comp {

class ColorPicker : public Velkor::UICOMP {
public:
    static ColorPicker* Create(const char* label, int color);
    void set_value(int color);
    int ask_value() const { return m_color; }

protected:
    using Velkor::UICOMP::UICOMP;
    friend struct OM::detail::RegistryAccess;

private:
    int m_color = 0;
};

} // namespace Velkor::UI::Comp
