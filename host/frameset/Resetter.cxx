/*
 * Remembers which resetter a component installed and calls it when the user presses Reset in a
 * session's dialog. UICOMP::set_reset_resetter fills or removes the entry and user_resets looks it
 * up through UICOMP_ask_reset_resetter. The map holds bare pointers and deletes none, so a
 * resetter has to outlive its entry.
 */
#include "frameset/Resetter.hxx"

#include <map>

#include "frameset/Session.hxx"
#include "frameset/UICOMP.hxx"
#include "standin/Standin.hxx"

namespace {

// By tag: a component made later at the same address has none.
std::map<Velkor::OM::tag_t, Velkor::UI::FW::IResetter*>& resetters()
{
    static std::map<Velkor::OM::tag_t, Velkor::UI::FW::IResetter*> installed;
    return installed;
}

const int resetterResetHook = [] {
    standin::on_reset([] { resetters().clear(); });
    return 0;
}();

} // namespace

Velkor::UI::FW::IResetter::~IResetter() = default;

void Velkor::UICOMP::set_reset_resetter(UI::FW::IResetter* resetter)
{
    standin::record("UICOMP::set_reset_resetter", standin::args(this, resetter != nullptr));
    // A second install replaces the first; null removes the entry and does nothing when there is
    // none.
    if (resetter)
        resetters()[OM_ask_object_tag(this)] = resetter;
    else
        resetters().erase(OM_ask_object_tag(this));
}

void Velkor::UICOMP::reset_memory_properties()
{
    standin::record("UICOMP::reset_memory_properties", standin::args(this));
}

Velkor::UI::FW::IResetter* UICOMP_ask_reset_resetter(const Velkor::UICOMP* component)
{
    auto found = resetters().find(OM_ask_object_tag(component));
    return found == resetters().end() ? nullptr : found->second;
}

namespace frameset {

bool user_resets(Session& session)
{
    Velkor::UICOMP* dialog = session.dialog();
    if (!dialog)
        return false;
    Velkor::UI::FW::IResetter* resetter = UICOMP_ask_reset_resetter(dialog);
    // A missing resetter and one that answers false both give false, and both are logged; without
    // a dialog nothing is.
    const bool done = resetter && resetter->ResetToDefaults();
    standin::record("UIFW_dialog::Reset", standin::args(dialog), done ? "true" : "false");
    return done;
}

} // namespace frameset
