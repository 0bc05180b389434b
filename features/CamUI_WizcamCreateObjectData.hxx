// What the host wizard is about to create: the object type, the subtype of
// the template part, the name and the parent groups, with the labels and
// states of their fields, and three flags that tell the wizard what the user
// changed on the pages that show it (the create-object page and the
// parent-group page). The host wizard makes it through its factory, fills
// it and reads it back after the pages; it owns it.
#pragma once

#include <string>

#include "CamUI_WizcamCreateObjectData_SchemaRegistrant.hxx"
#include "framework/CamUI_Export.hxx"
#include "kernos/OM.hxx"

namespace Velkor::CamUI {

class CAMUI_EXPORT WizcamCreateObjectData : public Velkor::OM::MethodicObject {
    CAMUI_CLASS(WizcamCreateObjectData)
public:
    // The index of the four parent entries: program group, tool, geometry
    // group, method (the object types 1 to 4 less one).
    enum GroupObjectTypes { ProgramGroup = 0, ToolGroup = 1, GeometryGroup = 2, MethodGroup = 3, GroupCount = 4 };
    // The object types (WIZCAM_object_type_t).
    enum ObjectType { Operation = 0, ProgramObject = 1, ToolObject = 2, GeometryObject = 3, MethodObject = 4 };
    static constexpr int ObjectTypeCount = 5;
    // The name check's codes.
    static constexpr int InvalidNameCode = 3575005;
    static constexpr int ExistingNameCode = 3575006;

    void InitCreate();

    int GetType() const;
    void SetType(int type);
    int GetSubtype() const;
    void SetSubtype(int subtype);
    const char* GetName() const;
    void SetName(const char* name);
    const char* GetTemplatePart() const;
    void SetTemplatePart(const char* part);
    const char* GetTypeLabel() const;
    void SetTypeLabel(const char* label);
    const char* GetSubtypeLabel() const;
    void SetSubtypeLabel(const char* label);
    const char* GetNameLabel() const;
    void SetNameLabel(const char* label);
    bool GetTypeSensitivity() const;
    void SetTypeSensitivity(bool sensitive);
    bool GetTypeVisibility() const;
    void SetTypeVisibility(bool visible);
    bool GetSubtypeSensitivity() const;
    void SetSubtypeSensitivity(bool sensitive);
    bool GetSubtypeVisibility() const;
    void SetSubtypeVisibility(bool visible);
    bool GetNameSensitivity() const;
    void SetNameSensitivity(bool sensitive);
    bool GetNameVisibility() const;
    void SetNameVisibility(bool visible);
    // The parent accessors take a GroupObjectTypes index; another raises the
    // object model's index error.
    const char* GetParentName(int kind) const;
    void SetParentName(int kind, const char* name);
    const char* GetParentLabel(int kind) const;
    void SetParentLabel(int kind, const char* label);
    bool GetParentSensitivity(int kind) const;
    void SetParentSensitivity(int kind, bool sensitive);
    bool GetParentVisibility(int kind) const;
    void SetParentVisibility(int kind, bool visible);
    bool HasChanged() const;
    bool HasNameChanged() const;
    bool HasParentChanged() const;
    Velkor::WIZCAM_app* GetWizcamApplication() const;
    void SetWizcamApplication(Velkor::WIZCAM_app* application);

    // The subtypes the template part offers for the object type: 0 with the
    // host's names (none for a part that offers none), -1 on failure.
    virtual int GetAvailableSubtypes(int* count, char*** names);
    // The user typed a name (null: nothing happened).
    virtual void SetNameChanged(const char* name);
    virtual void SetTypeChanged(int type);
    virtual void SetSubtypeChanged(int index);
    virtual void SetParentNameChanged(int kind, const char* name);
    // Chooses the subtype of that name; the first for a name not offered.
    virtual void SetSubtype(const char* name);
    virtual void ResetChangedStatus();
    // The chosen subtype's name; "" when the chosen index names none.
    virtual std::string GetSubtypeName();
    // Takes the host's default name for the type when it has one.
    virtual void SetNewNameIfExisting();
    // 0 valid, InvalidNameCode, ExistingNameCode; null checks the name held.
    virtual int CheckName(const char* name);

    // The host class of an object type.
    static int ClassIdOfType(int type);

private:
    void SetChanged();
    void SetNameChanged(bool changed);
    void SetParentChanged();
};

} // namespace Velkor::CamUI
