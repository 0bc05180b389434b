// The object-properties dialog's CAM pages: the dialog's data (the objects it
// shows), the builder of the "General" page and the builder of the template
// settings, the host's name rules and the navigator node refresh.
#pragma once

#include <string>
#include <vector>

#include "artisan/Builder.hxx"

struct UI_ONT_navigator_s;

namespace Velkor {

class PARAM;

// The host class of the objects with a name and properties pages; every CAM
// parameter object is one.
extern int CSOClassId;

// What the properties dialog hands each page: the objects it was opened on.
class PropertiesDialogData : public OM::TaggedObject {
public:
    const OM::tag_t* GetObjects() const;
    int GetNumObjects() const;
#ifdef TESSARO_STANDIN
    // Stand-in: the objects, as the host program or a test declares them.
    void SetObjects(std::vector<OM::tag_t> objects) { m_objects = std::move(objects); }
#endif

protected:
    using OM::TaggedObject::TaggedObject;
    friend struct OM::detail::RegistryAccess;

private:
    std::vector<OM::tag_t> m_objects;
};
extern int PropertiesDialogDataClassId;

} // namespace Velkor

namespace Velkor::CamBuilder {

// Made by "PropertiesManager" 4 (work part, count, objects, out builder).
// The name widget the host creates for a page's "m_name" is bound to its
// property "name"; "Builder" 1 renames the first selected parameter object
// to that name. "Cam.CamGeneralPropertiesBuilder" 4 (object tag) lists the
// object's information.
class GeneralPropertiesBuilder : public CamBuilder {
public:
    // The selected objects in an array the caller frees (SM_free); null when none.
    void GetSelectedObjects(OM::tag_t** objects, int* count) const;
    const char* WidgetProperty(const char* attributeName) const override;

    void SetSelectedObjects(std::vector<OM::tag_t> objects) { m_selected = std::move(objects); }

protected:
    using CamBuilder::CamBuilder;
    friend struct OM::detail::RegistryAccess;
    void OnCommit() override;

private:
    std::vector<OM::tag_t> m_selected;
};
extern int GeneralPropertiesBuilderClassId;

// The template settings of the objects a template-setting page was opened on.
// The setters are plain calls; the page hands the values to the setup through
// "CAM.CAMSetup" 29 or, in the inspection application, "CAM.InspectionSetup" 8
// (setup tag, count, object tags, template status, propagate flag).
class TemplateSettingBuilder : public CamBuilder {
public:
    bool GetTemplateStatus() const;
    bool GetPropagateTemplate() const;
    void SetTemplateStatus(bool status);
    void SetPropagateTemplate(bool propagate);
    const std::vector<OM::tag_t>& GetObjects() const;

#ifdef TESSARO_STANDIN
    void SetObjects(std::vector<OM::tag_t> objects) { m_objects = std::move(objects); }
#endif

protected:
    using CamBuilder::CamBuilder;
    friend struct OM::detail::RegistryAccess;

private:
    std::vector<OM::tag_t> m_objects;
    bool m_templateStatus = false;
    bool m_propagate = false;
};
extern int TemplateSettingBuilderClassId;

} // namespace Velkor::CamBuilder

// Whether `name` may name an object of class `classId`: it must not be empty,
// must start with a letter or digit and may hold letters, digits and "_-.#"
// only (no spaces); `mode` 1 also refuses names longer than 30 characters.
bool UI_CAM_is_valid_name(int classId, const char* name, int mode);
// Whether the parameter object's name may not be changed (the setup's own
// null groups, and objects the host program or a test marks so).
bool PARAM_ask_name_fixed(const Velkor::PARAM* param);
// Redraws the navigator node of `object` (its name, its icon).
void UI_ONT_refresh_node(UI_ONT_navigator_s* navigator, Velkor::PARAM* object);

namespace artisan {
#ifdef TESSARO_STANDIN
// Stand-in state, until the next reset.
void set_name_fixed(Velkor::OM::tag_t object, bool fixed);
// The objects whose navigator node was refreshed, in order.
const std::vector<Velkor::OM::tag_t>& refreshed_nodes();
// The setup calls of the template settings, as "interface: tags status propagate".
const std::vector<std::string>& template_calls();
#endif
} // namespace artisan
