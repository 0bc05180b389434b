// The display refresh that clears what was drawn temporarily before (a plane
// is drawn with DSS_TEMP_display_plane, frameset/RegionListPreviewPlanes.hxx).
#pragma once

void base_Display_Refresh();
