/*
 * Makes tool-path displays, counts how often one is shown, and keeps the display preference and
 * the objects the navigator was told of. Preference and list share one state that a reset
 * replaces, while a show count belongs to its display. A caller asks for the session, then reports
 * a changed object to it.
 */
#include "navis/OntDisplay.hxx"

#include "kernos/Registry.hxx"
#include "machina/Param.hxx"
#include "standin/Standin.hxx"

struct UI_CAM_session_s {};

namespace {

const int ontToolPathDisplayClass = Velkor::OM::registry::add_host_class_of<Velkor::CamUI::OntToolPathDisplay>(
    "Velkor::CamUI::OntToolPathDisplay", "Velkor::OM::MethodicObject");

struct OntState {
    bool displaySelected = false;
    // Tags in the order told; an object reported twice is listed twice.
    std::vector<Velkor::OM::tag_t> told;
};

OntState& ont_state()
{
    static OntState state;
    return state;
}

const int ontStateReset = [] {
    standin::on_reset([] { ont_state() = OntState{}; });
    return 0;
}();

} // namespace

namespace Velkor::CamUI {

void OntToolPathDisplay::Show()
{
    standin::record("OntToolPathDisplay::Show", standin::args(this, m_object ? m_object->AskName() : ""));
    ++m_shows;
}

OntToolPathDisplay* OntToolPathDisplayFactory::Create(PARAM* object)
{
    auto* display = static_cast<OntToolPathDisplay*>(OM::registry::create(ontToolPathDisplayClass, 1, nullptr));
    display->m_object = object;
    standin::record("OntToolPathDisplayFactory::Create", standin::args(object), standin::describe(display));
    return display;
}

} // namespace Velkor::CamUI

bool CP_ask_ont_display_selected_item()
{
    const bool on = ont_state().displaySelected;
    standin::record("CP_ask_ont_display_selected_item", {}, standin::arg_text(on));
    return on;
}

UI_CAM_session_s* UI_CAM_ask_session()
{
    // An empty object: only its address matters, and that is the same at each call.
    static UI_CAM_session_s session;
    standin::record("UI_CAM_ask_session");
    return &session;
}

void UI_CAM_session_ont_object_changed(UI_CAM_session_s* session, Velkor::PARAM* object)
{
    standin::record("UI_CAM_session_ont_object_changed",
                    standin::args(session != nullptr, object ? object->AskName() : ""));
    // A null object is logged with an empty name but not added to the list.
    if (object)
        ont_state().told.push_back(OM_ask_object_tag(object));
}

namespace navis {

void set_ont_display_selected_item(bool on) { ont_state().displaySelected = on; }

// Refers to the live list, so later reports and a reset show through it.
const std::vector<Velkor::OM::tag_t>& ont_told_objects() { return ont_state().told; }

} // namespace navis
