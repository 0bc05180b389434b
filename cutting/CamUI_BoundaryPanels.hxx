// What the boundary panels share: binding a widget to the panel's builder,
// which a checking host first checks to be a methodic object; the widget
// opens on what the builder holds.
#pragma once

#include "artisan/Builder.hxx"
#include "frameset/UICOMP.hxx"
#include "framework/CamUI_BoundField.hxx"
#include "framework/CamUI_CamCiBaseComp.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "kernos/Error.hxx"

namespace Velkor::CamUI {

inline void BindToPanelBuilder(Velkor::UICOMP* widget, const CamCiBaseComp& panel, const char* property)
{
    Velkor::JAX_BASE_BUILDER* builder = panel.GetCompBuilder();
    if (MACH__checking_level > 0)
        OM_check_ptr_class(__FILE__, __LINE__, builder, Velkor::OM::MethodicObjectClassId);
    BindShowingHeld(widget, builder, property);
}

} // namespace Velkor::CamUI
