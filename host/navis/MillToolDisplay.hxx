// The milling tool display that draws temporary copies of a tool along
// interpolated tool axes. (Copies of tools and their bodies:
// navis/ToolCopies.hxx; showing tools at all: machina/ToolAxisQueries.hxx.)
#pragma once

#include "kernos/OM.hxx"
#include "navis/ToolCopies.hxx"
#include "navis/ToolDisplay.hxx"

namespace Velkor {
class CUTTER;
}

namespace Velkor::CamUI {

class MillToolDisplay : public ToolDisplay {
public:
    // The display deletes its tool when it goes (a copy made for it).
    void SetDeleteCutter(bool remove);
#ifdef TESSARO_STANDIN
    bool deletes_cutter() const { return m_deleteCutter; }
#endif

    void cascade_destroy() override;

protected:
    MillToolDisplay(int memoryType, void* owner) : ToolDisplay(memoryType, owner) {}
    friend struct OM::detail::RegistryAccess;
    friend struct MillToolDisplayFactory;

private:
    bool m_deleteCutter = false;
};

struct MillToolDisplayFactory {
    static MillToolDisplay* Create(CUTTER* tool, int mode);
};

} // namespace Velkor::CamUI
