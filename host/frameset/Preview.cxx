/*
 * Pulls the facets from a preview's source, records how many came and frees them; deleting a
 * preview or erasing the display is just recorded.
 */
#include "frameset/Preview.hxx"

#include "frameset/PreviewBody.hxx"
#include "frameset/UICOMP.hxx"
#include "kernos/Memory.hxx"
#include "standin/Standin.hxx"

namespace Velkor {

void UIFW_run_preview(UIFW_preview_source* source, UIFW_preview_body* body, int colour)
{
    // A null source leaves these as they are, so "0 facets" is recorded.
    int count = 0;
    int* facets = nullptr;
    if (source)
        source->preview_body(&count, &facets);
    standin::record("UIFW_run_preview", standin::args(body, colour), std::to_string(count) + " facets");
    SM_free(facets);
}

void UICOMP::delete_preview() { standin::record("UICOMP::delete_preview", standin::args(this)); }

} // namespace Velkor

void DSS_TEMP_erase_temp_display(int option) { standin::record("DSS_TEMP_erase_temp_display", standin::args(option)); }
