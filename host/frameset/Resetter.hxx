// A dialog's Reset button: the dialog may install a resetter of its own,
// which the button calls instead of the host's reset, and may forget the
// widget properties the host remembered of it.
#pragma once

namespace Velkor {
class UICOMP;
}

namespace frameset {
class Session;
}

namespace Velkor::UI::FW {

class IResetter {
public:
    // True when the dialog was reset.
    virtual bool ResetToDefaults() = 0;
    virtual ~IResetter();
};

} // namespace Velkor::UI::FW

#ifdef TESSARO_STANDIN
// Stand-in: the resetter the component installed (UICOMP::set_reset_resetter), null without one.
Velkor::UI::FW::IResetter* UICOMP_ask_reset_resetter(const Velkor::UICOMP* component);
#endif

namespace frameset {
#ifdef TESSARO_STANDIN
// Stand-in: the user presses the dialog's Reset button; answers what the
// dialog's resetter answered (false without one, when the host's reset,
// which the stand-in does not play, would run).
bool user_resets(Session& session);
#endif
} // namespace frameset
