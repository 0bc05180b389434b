// How the tracking-point rows read and write their builder: through the
// journal, each value by a read and a write operation of one interface. A
// refused or raised write leaves the field showing what the builder holds.
#pragma once

#include <string>

#include "frameset/Widgets.hxx"
#include "framework/CamUI_Journalled.hxx"

namespace Velkor::CamUI {

// Operation `read` of `iface` on the builder of `tag`, shown in `field`; a
// refused read is reported and leaves the field as it is.
inline void ShowJournalledValue(const char* iface, int read, Velkor::OM::tag_t tag, Velkor::UICOMP_string* field)
{
    std::string value;
    if (field && AcceptedOrReported(field, Journalled(iface)->Call(read, {tag, &value})))
        field->set_value(value.c_str());
}

inline void ShowJournalledValue(const char* iface, int read, Velkor::OM::tag_t tag, Velkor::UICOMP_integer* field)
{
    int value = 0;
    if (field && AcceptedOrReported(field, Journalled(iface)->Call(read, {tag, &value})))
        field->set_value(value);
}

inline void ShowJournalledValue(const char* iface, int read, Velkor::OM::tag_t tag, Velkor::UICOMP_double* field)
{
    double value = 0.0;
    if (field && AcceptedOrReported(field, Journalled(iface)->Call(read, {tag, &value})))
        field->set_value(value);
}

inline Velkor::JAM::Argument JournalledFieldValue(Velkor::UICOMP_string* field) { return std::string(field->ask_value()); }
inline Velkor::JAM::Argument JournalledFieldValue(Velkor::UICOMP_integer* field) { return field->ask_value(); }
inline Velkor::JAM::Argument JournalledFieldValue(Velkor::UICOMP_double* field) { return field->ask_value(); }

// The field's value through operation `write`. Answers whether the builder
// took it; after a refusal (reported) or a raise (passed on) `showHeld` shows
// the builder's value again.
template <class Field, class ShowHeld>
bool WriteJournalledValue(const char* iface, int write, Velkor::OM::tag_t tag, Field* field, ShowHeld showHeld)
{
    return WrittenOrShowingHeld(
        field,
        [&] {
            return Journalled(iface)->Call(write, {tag, JournalledFieldValue(field)});
        },
        showHeld);
}

// The same, the builder's value read back through the operation before
// `write`, for a value the builder answers only through the journal.
template <class Field>
bool WriteJournalledValue(const char* iface, int write, Velkor::OM::tag_t tag, Field* field)
{
    return WriteJournalledValue(iface, write, tag, field, [&] { ShowJournalledValue(iface, write - 1, tag, field); });
}

} // namespace Velkor::CamUI
