// The host's persistent CAM parameter object of an operation, method, group or tool.
#pragma once

#include <map>
#include <string>

#include "kernos/OM.hxx"

namespace Velkor {

class PARAM : public OM::TaggedObject {
public:
    const char* AskTypeName() const { return m_typeName.c_str(); }
    const char* AskName() const { return m_name.c_str(); }
#ifdef TESSARO_STANDIN
    void SetTypeName(const char* name) { m_typeName = name ? name : ""; }
#endif
    void SetName(const char* name) { m_name = name ? name : ""; }
    // The registered class of the dialog that edits the object (a
    // surface-contour operation: "Velkor::CamUI::SurfaceContour"), or null.
    const char* ask_ui_class_name() const;
    // Writes the object's parameters to the host log (a debugging aid).
    void Dump();
    // Whether the object inherits parameter `paramIndex` from another object,
    // and which; `source` becomes null when it does not.
    bool AskInheritedFrom(int paramIndex, PARAM** source) const;
#ifdef TESSARO_STANDIN
    // Stand-in: the object parameter `paramIndex` is inherited from (null: none).
    void SetInheritedFrom(int paramIndex, PARAM* source);
#endif

    // Parent groups by tag (0: none), defined with the groups (machina/Groups.cxx).
    OM::tag_t AskMethodGroup() const;
    OM::tag_t AskGeometryGroup() const;
    OM::tag_t AskToolGroup() const;
    OM::tag_t AskReferenceTool() const;
    OM::tag_t AskProgramGroup() const;
#ifdef TESSARO_STANDIN
    // Kind 0 method, 1 geometry, 2 tool, 3 reference tool, 4 program.
    void SetParentGroup(int kind, PARAM* group);
#endif
    // Whether this is one of the setup's null groups (the tool group "NONE").
    bool AskIsNullGroup() const;
#ifdef TESSARO_STANDIN
    void SetNullGroup(bool isNull) { m_nullGroup = isNull; }
#endif
    // Set by a parent change until the object has taken over its new parents' values.
    bool AskParentsChanged() const;
    void InheritFromParents();
    void MarkPathOutOfDate();

protected:
    PARAM(int memoryType, void* owner) : OM::TaggedObject(memoryType, owner) {}
    friend struct OM::detail::RegistryAccess;

private:
    std::string m_typeName;
    std::string m_name;
    // By tag, so that a deleted source is no longer answered.
    std::map<int, OM::tag_t> m_inheritedFrom;
    OM::tag_t m_parentGroups[5] = {};
    bool m_nullGroup = false;
    bool m_parentsChanged = false;
};
extern int PARAMClassId;

} // namespace Velkor

// The post variable name of a dialog title, written into `out` of `size` bytes.
void PARAM_convert_to_zep_var_name(const char* title, char* out, int size);
