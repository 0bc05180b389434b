// Parameter values of a parameter object by parameter index, and the
// parameter-object classes that dialogs test for.
#pragma once

#include <vector>

#include "kernos/OM.hxx"
#include "machina/Operation.hxx"
#include "machina/Param.hxx"

namespace Velkor {

#define MACHINA_PARAM_CLASS(Class)                                                                                     \
    class Class : public PARAM {                                                                                       \
    protected:                                                                                                         \
        Class(int memoryType, void* owner) : PARAM(memoryType, owner) {}                                               \
        friend struct OM::detail::RegistryAccess;                                                                      \
    };                                                                                                                 \
    extern int Class##ClassId;

// Hole making and travel optimisation objects.
MACHINA_PARAM_CLASS(HMOP)
MACHINA_PARAM_CLASS(NCOPTIM_trav)

#undef MACHINA_PARAM_CLASS

// Planar milling and feature-based planar milling, planar operations like the others of PMOP.
class PMOP_pm : public PMOP {
protected:
    PMOP_pm(int memoryType, void* owner) : PMOP(memoryType, owner) {}
    friend struct OM::detail::RegistryAccess;
};
extern int PMOP_pmClassId;

// Variable-axis Z-level milling: a planar operation like the others of PMOP.
class PMOP_vazl : public PMOP {
protected:
    PMOP_vazl(int memoryType, void* owner) : PMOP(memoryType, owner) {}
    friend struct OM::detail::RegistryAccess;
};
extern int PMOP_vazlClassId;

class PMOP_fb : public PMOP {
protected:
    PMOP_fb(int memoryType, void* owner) : PMOP(memoryType, owner) {}
    friend struct OM::detail::RegistryAccess;
};
extern int PMOP_fbClassId;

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
// How the object uses parameter `index`: 2 when it does not use it; 0, 1 or 3
// when it does.
int PARAM_ask_status(Velkor::PARAM* param, int index);
// Whether the value was set on the object itself (has-value also counts a
// value the object carries by default).
bool PARAM_ask_is_set(Velkor::PARAM* param, int index);
double PARAM_ask_double(Velkor::PARAM* param, int index);
// `count` real values of an array parameter (0 for those never set).
void PARAM_ask_doubles(Velkor::PARAM* param, int index, int count, double* values);
void PARAM_set_int(Velkor::PARAM* param, int index, int value);
void PARAM_set_double(Velkor::PARAM* param, int index, double value);
void PARAM_set_doubles(Velkor::PARAM* param, int index, int count, const double* values);
// Removes the object's value of the index (of every kind).
void PARAM_remove_value(Velkor::PARAM* param, int index);

namespace machina {
#ifdef TESSARO_STANDIN
// Stand-in: values of parameter objects until the next reset.
void set_param_int(Velkor::PARAM* param, int index, int value);
void set_param_applies(Velkor::PARAM* param, int index, bool applies);
bool param_changed(Velkor::PARAM* param, int index);
// The status PARAM_ask_status answers (1 until set).
void set_param_status(Velkor::PARAM* param, int index, int status);
void set_param_doubles(Velkor::PARAM* param, int index, std::vector<double> values);
std::vector<double> param_doubles(Velkor::PARAM* param, int index);
#endif
} // namespace machina
