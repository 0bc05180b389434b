// What the host hands the "Path Generation" dialog while it generates a tool
// path: the display settings the generation reads, and what is generated.
#pragma once

#include "kernos/OM.hxx"

namespace Velkor {
class PARAM;
}

namespace Velkor::Cam {

class PauseDataObject : public OM::MethodicObject {
public:
    int GetMode() const { return m_mode; }
    int GetOperationKind() const { return m_kind; }
    bool GetDisplayCutRegions() const { return m_displayCutRegions; }
    bool GetDisplayUncutRegions() const { return m_displayUncutRegions; }
    bool GetPause() const { return m_pause; }
    bool GetRefresh() const { return m_refresh; }
    bool GetAcceptPath() const { return m_acceptPath; }
    bool GetContinue() const { return m_continue; }
    // Makes the uncut-region actions available (mode 2, kind 0).
    bool GetUncutRegions() const { return m_uncutRegions; }
    double GetOverlapDistance() const { return m_overlapDistance; }
    // The operation (OPR) or optimisation group (NCOPTIM) being generated.
    PARAM* GetObject() const { return m_object; }

    void SetDisplayCutRegions(bool value);
    void SetDisplayUncutRegions(bool value);
    void SetPause(bool value);
    void SetRefresh(bool value);
    void SetAcceptPath(bool value);
    void SetContinue(bool value);
    void SetOverlapDistance(double value);

    // Set-up by the host that generates.
    void SetMode(int mode) { m_mode = mode; }
#ifdef TESSARO_STANDIN
    void SetOperationKind(int kind) { m_kind = kind; }
    void SetUncutRegions(bool available) { m_uncutRegions = available; }
    void SetObject(PARAM* object) { m_object = object; }
    // The settings the generation starts with, set without a call of the library.
    void Preset(bool cutRegions, bool uncutRegions, bool pause, bool refresh, bool accept, bool carryOn,
                double overlap)
    {
        m_displayCutRegions = cutRegions;
        m_displayUncutRegions = uncutRegions;
        m_pause = pause;
        m_refresh = refresh;
        m_acceptPath = accept;
        m_continue = carryOn;
        m_overlapDistance = overlap;
    }
#endif

protected:
    PauseDataObject(int memoryType, void* owner) : OM::MethodicObject(memoryType, owner) {}
    friend struct OM::detail::RegistryAccess;

private:
    int m_mode = 0;
    int m_kind = 0;
    bool m_displayCutRegions = false;
    bool m_displayUncutRegions = false;
    bool m_pause = false;
    bool m_refresh = false;
    bool m_acceptPath = false;
    bool m_continue = false;
    bool m_uncutRegions = false;
    double m_overlapDistance = 0.0;
    PARAM* m_object = nullptr;
};
extern int PauseDataObjectClassId;

} // namespace Velkor::Cam
