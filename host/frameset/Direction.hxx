// The direction widget: an arrow at an origin in the graphics window, which
// the user reverses with a click (on its handle when it has one).
#pragma once

#include <string>

#include "frameset/UICOMP.hxx"

namespace Velkor {

class UICOMP_direction : public UICOMP {
protected:
    UICOMP_direction(int memoryType, void* owner) : UICOMP(memoryType, owner) {}
    friend struct OM::detail::RegistryAccess;
    friend struct UICOMP_directionFactory;

public:
    void set_origin(const double origin[3]);
    void ask_origin(double origin[3]) const;
    void set_direction(const double direction[3]);
    void ask_direction(double direction[3]) const;
    // Whether the arrow has a handle the user can click.
    void SetWithHandle(bool withHandle);
#ifdef TESSARO_STANDIN
    bool ask_with_handle() const { return m_withHandle; }
#endif

    // Whether the user reversed the arrow, and the label and tip of its reverse action.
    bool ask_reversed() const { return m_reversed; }
    void set_reversed(bool reversed);
    void SetReverseAction(const char* label, const char* tip);
#ifdef TESSARO_STANDIN
    const char* reverse_label() const { return m_reverseLabel.c_str(); }

    // Stand-in: the user reverses the arrow (the caller delivers the event).
    void user_reverse();
#endif

private:
    double m_origin[3] = {0.0, 0.0, 0.0};
    double m_direction[3] = {0.0, 0.0, 1.0};
    bool m_withHandle = false;
    bool m_reversed = false;
    std::string m_reverseLabel;
};

struct UICOMP_directionFactory {
    static UICOMP_direction* Create(const char* label, bool withHandle);
};

} // namespace Velkor
