// The library's one plain-named entry point. Registration already ran in the
// static initialisers when the host loaded the library; binding to this name
// is how a host makes sure that it did.
#include "framework/CamUI_Export.hxx"

extern "C" CAMUI_EXPORT void INIT_schema() {}
