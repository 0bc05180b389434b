// The host's separator line between the widgets of a group.
#pragma once

#include "frameset/UICOMP.hxx"

namespace Velkor {

class UICOMP_separator : public UICOMP {
protected:
    UICOMP_separator(int memoryType, void* owner) : UICOMP(memoryType, owner) {}
    friend struct OM::detail::RegistryAccess;
};

struct UICOMP_separatorFactory {
    static UICOMP_separator* Create();
};

} // namespace Velkor
