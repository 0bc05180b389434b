// The host's block properties of a widget, set by name ("Height",
// "Expanded", "Titles_1", "MinInclusive", an enum's "Value", ...); the host
// applies those that are part of a widget's state.
#pragma once

namespace Velkor {
class UICOMP;
}

namespace Velkor::UI::FW {
void SetIntegerProperty(UICOMP* component, const char* name, int value);
// "MinInclusive" false: a number field refuses its minimum itself.
void SetLogicalProperty(UICOMP* component, const char* name, bool value);
// "Value" of an enum: its choice.
void SetEnumProperty(UICOMP* component, const char* name, int value);
void SetStringProperty(UICOMP* component, const char* name, const char* value);
void SetDoubleProperty(UICOMP* component, const char* name, double value);
void SetBitsProperty(UICOMP* component, const char* name, unsigned bits);
// A list of texts: "Titles" the choices of a list, "Titles_1" an enum's
// titles, "Icons" their pictures.
void SetStringsProperty(UICOMP* component, const char* name, int count, const char* const* values);
} // namespace Velkor::UI::FW
