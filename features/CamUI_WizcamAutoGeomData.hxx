// What the automatic geometry selection page collects for the host wizard:
// which geometry the host selects by itself (0 part, 1 blank, 2 check, 3
// hole geometry; -1 none yet) and under which name, with the name of the
// active object the page names and the labels and states of its fields. The
// host wizard makes it through its factory and owns it.
#pragma once

#include "CamUI_WizcamAutoGeomData_SchemaRegistrant.hxx"
#include "framework/CamUI_Export.hxx"
#include "kernos/OM.hxx"

namespace Velkor::CamUI {

class CAMUI_EXPORT WizcamAutoGeomData : public Velkor::OM::MethodicObject {
    CAMUI_CLASS(WizcamAutoGeomData)
public:
    void InitCreate();

    // The string getters answer "" for a value never set.
    int GetGeometryType() const;
    void SetGeometryType(int type);
    const char* GetName() const;
    void SetName(const char* name);
    const char* GetObjectName() const;
    void SetObjectName(const char* name);
    const char* GetGeometryTypeLabel() const;
    void SetGeometryTypeLabel(const char* label);
    const char* GetNameLabel() const;
    void SetNameLabel(const char* label);
    // "" keeps the page's own title.
    const char* GetGroupLabel() const;
    void SetGroupLabel(const char* label);
    bool GetGeometryTypeSensitivity() const;
    void SetGeometryTypeSensitivity(bool sensitive);
    bool GetGeometryTypeVisibility() const;
    void SetGeometryTypeVisibility(bool visible);
    bool GetNameSensitivity() const;
    void SetNameSensitivity(bool sensitive);
    bool GetNameVisibility() const;
    void SetNameVisibility(bool visible);
};

} // namespace Velkor::CamUI
