// What the turning avoidance point panels share: their fields bound to the
// avoidance sub-builder, the picture of a choice, and the start and return
// panels' point-or-delta fields.
#pragma once

#include "framework/CamUI_CamCiBaseComp.hxx"

namespace Velkor {
class UICOMP_enum;
class UICOMP_double;
class UICOMP_vector;
} // namespace Velkor

namespace Velkor::CamUI {

class PointVisual;

constexpr const char* AvoidanceNoPicture = "cd_no_picture";

// An option bound to `property`, with an icon a choice when `icons` is given,
// showing the code the builder holds, whatever it is.
Velkor::UICOMP_enum* AvoidanceChoiceField(Velkor::JAX_BASE_BUILDER* builder, const char* label, int count,
                                          const char* const* choices, const char* property,
                                          const char* const* icons);
// A point field on the builder's parameter object, showing the builder's point.
PointVisual* AvoidancePointField(Velkor::JAX_BASE_BUILDER* builder, const char* property, const char* cue,
                                 const char* title);
Velkor::UICOMP_double* AvoidanceValueField(Velkor::JAX_BASE_BUILDER* builder, const char* label,
                                           const char* property);
Velkor::UICOMP_vector* AvoidanceVectorField(Velkor::JAX_BASE_BUILDER* builder, const char* property);
bool AvoidanceFieldEvent(Velkor::UICOMP* widget);
// The key of choice `index` of `keys`, or the key of no picture.
template <int N>
const char* AvoidancePictureOf(const char* const (&keys)[N], int index)
{
    return index >= 0 && index < N ? keys[index] : AvoidanceNoPicture;
}
// The input focus goes to `widget`.
void FocusAvoidanceField(Velkor::UICOMP* widget);
// The panel tells its owner of the focus it gained or lost.
void TellAvoidanceOwner(CamCiBaseComp* panel, bool gained);

// The point-or-delta fields of the start and return panels.
struct AvoidanceDeltaFields {
    Velkor::UICOMP_enum* motion = nullptr;
    Velkor::UICOMP_enum* mode = nullptr;
    PointVisual* point = nullptr;
    Velkor::UICOMP_double* angle = nullptr;
    Velkor::UICOMP_double* distance = nullptr;
    Velkor::UICOMP_vector* vector = nullptr;
    Velkor::UICOMP_double* deltaX = nullptr;
    Velkor::UICOMP_double* deltaY = nullptr;

    // Shows the option and the fields of the option, or, when `motionShows`
    // is false, nothing but the motion type.
    void Show(bool motionShows) const;
    // The motion type and the option: their events, with the focus rule
    // (the point for option 0, the vector for option 2); the last handled
    // widget, or null.
    Velkor::UICOMP* Update(bool motionShows) const;
    // Whether `child` is one of the fields after the option.
    bool IsValueField(const Velkor::OM::Object* child) const;
};

// What one delta panel differs in: word is "start" or "return".
struct AvoidanceDeltaKind {
    const char* word;
    const char* pointCue;
    const char* pointTitle;
};
void CreateAvoidanceDeltaFields(Velkor::JAX_BASE_BUILDER* builder, const AvoidanceDeltaKind& kind,
                                AvoidanceDeltaFields* fields);

} // namespace Velkor::CamUI
