// The host wizard's side of its pages: the wizard application and its groups,
// the generate step of the tool-path page, the session's templates with the
// subtypes they offer per object class, the names of objects, components
// made by class name and the help display.
#pragma once

#include <string>
#include <vector>

#include "kernos/OM.hxx"

struct CAM_session_s;

namespace Velkor {

class PARAM;
class UICOMP;

// The wizard application that runs the pages; it knows a group of each
// parent kind (1 program group, 2 tool, 3 geometry group, 4 method).
class WIZCAM_app : public OM::MethodicObject {
public:
    // The application's group of that kind; null when it has none.
    PARAM* AskGroup(int kind) const;

#ifdef TESSARO_STANDIN
    // Stand-in set-up.
    void SetGroup(int kind, PARAM* group);
#endif

protected:
    WIZCAM_app(int memoryType, void* owner) : OM::MethodicObject(memoryType, owner) {}
    friend struct OM::detail::RegistryAccess;

private:
    OM::tag_t m_groups[4] = {};
};

// The step of the wizard that generates the tool path of the new operation.
class WIZCAM_generate_step : public OM::MethodicObject {
public:
    // What the step reports, one text an entry: SM_alloc memory, each text
    // and the array the caller's to free.
    void AskListItems(int* count, char*** texts);
    void Generate();

#ifdef TESSARO_STANDIN
    // Stand-in set-up and state.
    void SetListItems(std::vector<std::string> texts) { m_texts = std::move(texts); }
    int generate_calls() const { return m_generateCalls; }
#endif

protected:
    WIZCAM_generate_step(int memoryType, void* owner) : OM::MethodicObject(memoryType, owner) {}
    friend struct OM::detail::RegistryAccess;

private:
    std::vector<std::string> m_texts;
    int m_generateCalls = 0;
};
extern int WIZCAM_generate_stepClassId;

namespace Cam {

// The templates of a CAM session: template parts, each offering subtypes
// of object classes, and the template object of each subtype.
class SessionTemplates {
public:
    // The template parts that offer objects of the class: their names and
    // their indexes among all parts (SM_alloc memory, the caller frees each
    // name and both arrays).
    void AskPartsOfClass(int classId, int* count, char*** names, int** parts);
    // The subtypes of the class that part `part` offers (SM_alloc memory as
    // above); false when the query fails (scripted "Cam::SessionTemplates::AskSubtypes" 0).
    bool AskSubtypes(int part, int classId, int* count, char*** names);
    // The template object of a subtype, 0 when the part offers none of that name.
    OM::tag_t AskObject(const char* partName, const char* subtype, int classId);
};

} // namespace Cam

} // namespace Velkor

// The session's templates; null when it has none.
Velkor::Cam::SessionTemplates* CAM_session_ask_templates(CAM_session_s* session);
// Whether an object of the class has that name.
bool CAM_name_exists(int classId, const char* name);
// Size of the buffer CAM_ask_default_name fills.
constexpr int CAM_default_name_size = 133;
// The default name of a new object of the class, given the name the user
// wants: that name while it is free, else the first free NAME_N; "" for none.
void CAM_ask_default_name(int classId, const char* name, char* buffer);
// The object of a tag of the template objects; null for none.
Velkor::OM::Object* CSO_ask_object_of_tag(Velkor::OM::tag_t tag);
// Creates a component of a registered class by its name; null for a name the
// host does not know as a component class.
Velkor::UICOMP* UIFW_create_component(const char* className);
// Shows the help of a reference.
void WIZ_display_help(const char* url);

namespace navis {

#ifdef TESSARO_STANDIN
// Stand-in set-up until the next reset. A template part offering the
// subtypes of a class (a part declared again adds classes to it).
void add_template_subtypes(const std::string& part, int classId, const std::vector<std::string>& subtypes);
// The session has no templates (CAM_session_ask_templates answers null).
void set_no_session_templates();
// An object of the class with that name exists.
void add_existing_name(int classId, const std::string& name);
// UIFW_create_component makes nothing of that class, as when it fails.
void refuse_component(const std::string& className);
// The help references shown, in order.
const std::vector<std::string>& shown_help();
#endif

} // namespace navis
