/*
 * Keeps two tables keyed by widget tag: the validator installed on a widget, and the widgets whose
 * last entry was refused. validate() only asks; validate_entry() also notes the outcome, which
 * take_refused_entry() later reads and clears. The validators are held as plain pointers and are
 * not deleted here, so one must outlive its installation. A reset empties both tables.
 */
#include "frameset/Validator.hxx"

#include <map>
#include <set>

#include "frameset/UICOMP.hxx"
#include "kernos/Registry.hxx"
#include "standin/Standin.hxx"

namespace {

std::map<Velkor::OM::tag_t, Velkor::UI::FW::IValidator*>& validators()
{
    static std::map<Velkor::OM::tag_t, Velkor::UI::FW::IValidator*> installed;
    return installed;
}

// Fields whose last entry their validator refused, until their next event.
std::set<Velkor::OM::tag_t>& refused_entries()
{
    static std::set<Velkor::OM::tag_t> refused;
    return refused;
}

const bool validatorResetHook = [] {
    standin::on_reset([] {
        validators().clear();
        refused_entries().clear();
    });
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
    // A null widget is treated like one without a validator: the entry is accepted.
    auto found = widget ? validators().find(OM_ask_object_tag(widget)) : validators().end();
    if (found == validators().end())
        return true;
    const bool taken = found->second->Validate(widget);
    standin::record("IValidator::Validate", standin::args(widget), standin::args(taken));
    return taken;
}

bool validate_entry(Velkor::UICOMP* widget)
{
    if (!widget)
        return true;
    const bool taken = validate(widget);
    // An accepted entry also wipes an earlier refusal, so the set speaks for the latest entry
    // alone.
    if (taken)
        refused_entries().erase(OM_ask_object_tag(widget));
    else
        refused_entries().insert(OM_ask_object_tag(widget));
    return taken;
}

bool take_refused_entry(Velkor::UICOMP* widget)
{
    // erase() answers how many tags it removed, so one step both asks and forgets; a second call
    // gives false.
    return widget && refused_entries().erase(OM_ask_object_tag(widget)) > 0;
}

} // namespace frameset
