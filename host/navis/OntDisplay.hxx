// What the operation navigator keeps of the objects a command makes: their
// tool-path displays, its preference to display the selected item, and the
// CAM session that tells it of new objects.
#pragma once

#include <vector>

#include "kernos/OM.hxx"

struct UI_CAM_session_s;

namespace Velkor {
class PARAM;
}

namespace Velkor::CamUI {

// The display of one object's tool path in the graphics window.
class OntToolPathDisplay : public OM::MethodicObject {
public:
    void Show();

#ifdef TESSARO_STANDIN
    // Stand-in state.
    PARAM* object() const { return m_object; }
    int shows() const { return m_shows; }
#endif

protected:
    OntToolPathDisplay(int memoryType, void* owner) : OM::MethodicObject(memoryType, owner) {}
    friend struct OM::detail::RegistryAccess;
    friend struct OntToolPathDisplayFactory;

private:
    PARAM* m_object = nullptr;
    int m_shows = 0;
};

struct OntToolPathDisplayFactory {
    static OntToolPathDisplay* Create(PARAM* object);
};

} // namespace Velkor::CamUI

// The preference to display the item selected in the operation navigator.
bool CP_ask_ont_display_selected_item();
// The session of the CAM application (never null while it runs).
UI_CAM_session_s* UI_CAM_ask_session();
// Tells the session's operation navigator of an object that is new or changed.
void UI_CAM_session_ont_object_changed(UI_CAM_session_s* session, Velkor::PARAM* object);

namespace navis {
#ifdef TESSARO_STANDIN
// Stand-in: the preference (off after a reset) and the objects the navigator was told of.
void set_ont_display_selected_item(bool on);
const std::vector<Velkor::OM::tag_t>& ont_told_objects();
#endif
} // namespace navis
