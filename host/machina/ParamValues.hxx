// Parameter values of a parameter object by parameter index, and the
// parameter-object classes that dialogs test for.
#pragma once

#include "kernos/OM.hxx"
#include "machina/Param.hxx"

namespace Velkor {

#define MACHINA_PARAM_CLASS(Class)                                                                                  \
    class Class : public PARAM {                                                                                    \
    protected:                                                                                                      \
        Class(int memoryType, void* owner) : PARAM(memoryType, owner) {}                                            \
        friend struct OM::detail::RegistryAccess;                                                                   \
    };

// Hole making, feature-based planar milling, variable-axis Z-level, plunge
// milling and travel optimisation objects.
MACHINA_PARAM_CLASS(HMOP)
MACHINA_PARAM_CLASS(PMOP_fb)
MACHINA_PARAM_CLASS(PMOP_vazl)
MACHINA_PARAM_CLASS(PMOP_pm)
MACHINA_PARAM_CLASS(NCOPTIM_trav)

#undef MACHINA_PARAM_CLASS

} // namespace Velkor

// Whether the object holds its own value for the index.
bool PARAM_ask_has_value(Velkor::PARAM* param, int index);
// Whether the index applies to the object at all.
bool PARAM_ask_applies(Velkor::PARAM* param, int index);
int PARAM_ask_int(Velkor::PARAM* param, int index);
bool PARAM_ask_logical(Velkor::PARAM* param, int index);
Velkor::OM::tag_t PARAM_ask_tag(Velkor::PARAM* param, int index);
void PARAM_set_tag(Velkor::PARAM* param, int index, Velkor::OM::tag_t tag);
void PARAM_mark_changed(Velkor::PARAM* param, int index);

namespace machina {
// Stand-in: values of parameter objects until the next reset.
void set_param_int(Velkor::PARAM* param, int index, int value);
void set_param_applies(Velkor::PARAM* param, int index, bool applies);
bool param_changed(Velkor::PARAM* param, int index);
} // namespace machina
