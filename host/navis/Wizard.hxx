// The active CAM wizard and the legacy UI object of a parameter object.
#pragma once

#include <map>
#include <string>

#include "navis/ItemList.hxx"

struct CMEM_pool_s;

namespace Velkor {

class PARAM;

class UI_WIZD {
public:
    int AskIntegerValue(const char* name) const;
    double AskDoubleValue(const char* name) const;
    const char* AskStringValue(const char* name) const;
    void SetIntegerValue(const char* name, int value);
    void SetDoubleValue(const char* name, double value);
    void SetStringValue(const char* name, const char* value);

private:
    std::map<std::string, int> m_integers;
    std::map<std::string, double> m_doubles;
    std::map<std::string, std::string> m_strings;
};

} // namespace Velkor

// The legacy UI object of a parameter object; lives in the pool it was made in.
struct UI_PARAM_s {
    CAM_items_list_s* items;
    // The object the UI object was made for.
    Velkor::PARAM* param;
};

Velkor::UI_WIZD* UI_CAM_ask_wizard();
UI_PARAM_s* UI_CAM_create_ui_obj(Velkor::PARAM* param, CMEM_pool_s* pool);
// Turns an internal name ("PLANAR_MILL") into a dialog title ("Planar Mill").
void UI_CAM_convert_name(const char* name, char* out, int size);
// The help context of a dialog title, or "" (80-byte buffer).
void UI_CCSH_title_to_context(const char* title, char* context);

namespace navis {
#ifdef TESSARO_STANDIN
// Stand-in: the wizard UI_CAM_ask_wizard answers (none by default).
void set_wizard(Velkor::UI_WIZD* wizard);
// Stand-in: the item list a parameter object's UI object carries.
void set_ui_item_list(Velkor::PARAM* param, CAM_items_list_s* list);
// Stand-in: the items every new UI object of a parameter object leaves to
// "All other Parameters" (UI_CSTD_ask_other_items).
void set_other_items_of(Velkor::PARAM* param, CAM_items_list_s* items);
void set_title_context(const std::string& title, const std::string& context);
#endif
} // namespace navis
