#include "frameset/Validator.hxx"

#include <map>

#include "frameset/UICOMP.hxx"
#include "kernos/Registry.hxx"
#include "standin/Standin.hxx"

namespace {

std::map<Velkor::OM::tag_t, Velkor::UI::FW::IValidator*>& validators()
{
    static std::map<Velkor::OM::tag_t, Velkor::UI::FW::IValidator*> installed;
    return installed;
}

const bool validatorResetHook = [] {
    standin::on_reset([] { validators().clear(); });
    return true;
}();

} // namespace

namespace Velkor::UI::FW {

IValidator::~IValidator() = default;

void SetValidator(Velkor::UICOMP* widget, IValidator* validator)
{
    standin::record("UI::FW::SetValidator", standin::args(widget));
    if (!widget)
        return;
    if (validator)
        validators()[OM_ask_object_tag(widget)] = validator;
    else
        validators().erase(OM_ask_object_tag(widget));
}

} // namespace Velkor::UI::FW

namespace frameset {

bool validate(Velkor::UICOMP* widget)
{
    auto found = widget ? validators().find(OM_ask_object_tag(widget)) : validators().end();
    if (found == validators().end())
        return true;
    const bool taken = found->second->Validate(widget);
    standin::record("IValidator::Validate", standin::args(widget), standin::args(taken));
    return taken;
}

} // namespace frameset
