// The cut-method library: the cut methods a user chooses from for a method
// group, and the exception scope the choice runs in.
#pragma once

#include <string>

#include "kernos/OM.hxx"
#include "machina/Param.hxx"

namespace Velkor {

// A cut method of the setup: a parameter object with a name.
class CUTMTHD : public PARAM {
protected:
    CUTMTHD(int memoryType, void* owner) : PARAM(memoryType, owner) {}
    friend struct OM::detail::RegistryAccess;
};

} // namespace Velkor

// The user chooses a cut method from the library for `param`: its tag, 0
// when the user chooses none. The answer ("cut method library") is the
// place of the chosen one among those the setup offers, from 1; 0 (the
// default) or a place the setup lacks chooses none.
[[nodiscard]] Velkor::OM::tag_t UI_CUTMTHD_lib(Velkor::PARAM* param);

// The scope a host dialog that may raise runs in.
void vqUIbeginException();
void vqUIendException();

namespace navis {
#ifdef TESSARO_STANDIN
// Stand-in: the setup offers a cut method of that name (after those offered
// before); the host owns it until the next reset. Returns it.
Velkor::CUTMTHD* offer_cut_method(const std::string& name);
// How many exception scopes are open now.
int exception_depth();
#endif
} // namespace navis
