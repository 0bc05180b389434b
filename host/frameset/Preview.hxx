// The host preview of a component: the facets of the body it previews.
#pragma once

namespace Velkor {

class UICOMP;
class UIFW_preview_body;

// A component the host preview asks for the facets of its body: `count`
// 32-bit values in `facets` (SM_alloc memory the host frees), or none.
class UIFW_preview_source {
public:
    virtual void preview_body(int* count, int** facets) = 0;

protected:
    ~UIFW_preview_source() = default;
};

// Runs the preview: asks `source` for its facets and shows them with `body` in `colour` (-1: the host's).
void UIFW_run_preview(UIFW_preview_source* source, UIFW_preview_body* body, int colour);

} // namespace Velkor

// Erases the host's temporary display (0: all of it).
void DSS_TEMP_erase_temp_display(int option);
