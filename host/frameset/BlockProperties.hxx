// Block properties of a widget that are logical or enumerated ("MinInclusive",
// an enum's "Value"); the text and number ones are in frameset/Handles.hxx.
#pragma once

namespace Velkor {
class UICOMP;
}

namespace Velkor::UI::FW {
// "MinInclusive" false: a number field refuses its minimum itself.
void SetLogicalProperty(UICOMP* component, const char* name, bool value);
// "Value" of an enum: its choice.
void SetEnumProperty(UICOMP* component, const char* name, int value);
} // namespace Velkor::UI::FW
