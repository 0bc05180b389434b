// The manipulator: a frame (origin and orientation) the user drags in the
// graphics window with its handles, and the listener that hears the drags.
#pragma once

#include <string>
#include <vector>

#include "frameset/UICOMP.hxx"

namespace Velkor {

namespace UI::FW {
// Hears a manipulator being dragged; reason 1 is a drag step.
class IManipListener {
public:
    virtual void OnManipulatorDrag(int reason) = 0;

protected:
    IManipListener() = default;
    virtual ~IManipListener() = default;
};
} // namespace UI::FW

class UICOMP_manip : public UICOMP {
protected:
    UICOMP_manip(int memoryType, void* owner) : UICOMP(memoryType, owner) {}
    friend struct OM::detail::RegistryAccess;
    friend struct UICOMP_manipFactory;

public:
    // The orientation's rows are its x, y and z axes.
    void ask_origin(double origin[3]);
    void set_origin(const double origin[3]);
    void ask_orientation(double orientation[9]);
    void set_orientation(const double orientation[9]);
    void set_axis_labels(const char* x, const char* y, const char* z);
    // Ten handles: three arrows, three rotations, three planes and the origin.
    void SetVisibilityOfIndividualHandles(const bool visible[10]);
    // The host's manipulator setting (its look and behaviour).
    void set_setting(int setting);
    // Whether the origin has a floating field for typing it (on when made).
    void SetHasOriginGwif(bool has);
#ifdef TESSARO_STANDIN
    bool has_origin_gwif() const { return m_originGwif; }
#endif
    // Of the event being delivered: 1 a drag step, 2 the end of a drag.
    int ask_manip_event();
    // How the user drags: 1 about the origin, 0 along the handles.
    int ask_mode();
    double ask_scalar_value();

#ifdef TESSARO_STANDIN
    // Stand-in state.
    const double* origin() const { return m_origin; }
    const double* orientation() const { return m_orientation; }
    const std::vector<std::string>& axis_labels() const { return m_axisLabels; }
#endif
    const bool* handles() const { return m_handles; }
    int setting() const { return m_setting; }
    UI::FW::IManipListener* listener() const { return m_listener; }

private:
    friend void UICOMP_manip_set_listener(UICOMP_manip* manip, UI::FW::IManipListener* listener);
    friend struct frameset_manip;
    double m_origin[3] = {};
    double m_orientation[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    std::vector<std::string> m_axisLabels;
    bool m_handles[10] = {true, true, true, true, true, true, true, true, true, true};
    int m_setting = 0;
    bool m_originGwif = true;
    int m_event = 0;
    int m_mode = 0;
    double m_scalar = 0.0;
    UI::FW::IManipListener* m_listener = nullptr;
};

struct UICOMP_manipFactory {
    static UICOMP_manip* Create(const char* label);
};

// The listener hears every drag of the manipulator (one at a time).
void UICOMP_manip_set_listener(UICOMP_manip* manip, UI::FW::IManipListener* listener);

} // namespace Velkor

namespace frameset {
#ifdef TESSARO_STANDIN
// Stand-in: the user drags the manipulator to a frame: its listener hears
// reason 1, and the drag (event 1, or 2 when `finished`) is delivered to the
// components that hold it. `mode` and `scalar` are what it reports meanwhile.
Velkor::OM::UpdateResult user_drags_manip(Velkor::UICOMP_manip* manip, const double origin[3],
                                          const double orientation[9], bool finished, int mode = 0,
                                          double scalar = 0.0);
#endif
} // namespace frameset
