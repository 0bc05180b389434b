// The groups an operation belongs to (program, method, geometry and machine
// tool views) and the setup's null tool group.
#pragma once

#include "machina/Param.hxx"

namespace Velkor {

#define MACHINA_GROUP_CLASS(Class)                                                                                  \
    class Class : public PARAM {                                                                                    \
    protected:                                                                                                      \
        Class(int memoryType, void* owner) : PARAM(memoryType, owner) {}                                            \
        friend struct OM::detail::RegistryAccess;                                                                   \
    };                                                                                                              \
    extern int Class##ClassId;

MACHINA_GROUP_CLASS(NCMTHD)
MACHINA_GROUP_CLASS(NCGEOM)
MACHINA_GROUP_CLASS(NCMCT)
MACHINA_GROUP_CLASS(NCTASK)

#undef MACHINA_GROUP_CLASS

} // namespace Velkor

// The operation's tool query: what the host queries a tool with, null when the
// operation offers none.
const void* OPR_ask_tool_query(Velkor::PARAM* operation);
// The tool group "NONE" of the current setup; null when there is none.
Velkor::PARAM* SETUP_ask_mct_null();
// Customer default: tool lists show tool descriptions instead of names.
bool CCD_ask_show_tool_description();

namespace machina {
#ifdef TESSARO_STANDIN
// Stand-in: the null tool group and the customer default (off) until the next reset.
void set_mct_null(Velkor::PARAM* group);
void set_show_tool_description(bool show);
void set_tool_query(Velkor::PARAM* operation, bool offered);
#endif
} // namespace machina
