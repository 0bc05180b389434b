// The component's part in selection: its filter of candidates, its snap
// filter and the widget it gives the focus first. Declared with the
// component (frameset/UICOMP.hxx).
#include "frameset/UICOMP.hxx"
#include "standin/Standin.hxx"

namespace Velkor {

bool UICOMP::filter(UICOMP* field, OM::tag_t* candidate)
{
    standin::record("UICOMP::filter", standin::args(this, field) + ", " + standin::args(candidate ? *candidate : 0));
    return true;
}

void UICOMP::snap_filter(UICOMP* client, int snapType, bool* allowed)
{
    standin::record("UICOMP::snap_filter", standin::args(this, client, snapType),
                    allowed ? standin::arg_text(*allowed) : "null");
}

UICOMP* UICOMP::ask_default_focus()
{
    standin::record("UICOMP::ask_default_focus", standin::args(this), "null");
    return nullptr;
}

} // namespace Velkor
