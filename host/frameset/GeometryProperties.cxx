// The property framework's typed writes that the geometry set components use,
// and the graphics window's arrows of a material side.
#include <map>
#include <string>
#include <utility>

#include "artisan/Builder.hxx"
#include "artisan/GeometrySetBuilder.hxx"
#include "frameset/GwifLocation.hxx"
#include "frameset/Handles.hxx"
#include "frameset/PropertyFramework.hxx"
#include "kernos/Error.hxx"
#include "standin/Standin.hxx"

namespace Velkor::Property {

namespace {

// A scripted refusal of the builder raises its code, as the host does.
void refuse_if_scripted(const char* name)
{
    // A code of 0 lets the write go on. The name is part of the key, so material_side is looked up
    // as "property material_side"; a null name leaves the bare prefix, since appending a null
    // pointer to a string is undefined.
    const int code = standin::next_answer(std::string("property ") + (name ? name : ""), 0);
    if (code != 0)
        ERROR_raise(__FILE__, __LINE__, code, "The builder refused property %s.", name ? name : "");
}

} // namespace

void Framework::SetDouble(JAX_BASE_BUILDER* builder, const char* name, double value)
{
    standin::record("Property::Framework::SetDouble", standin::args(builder, name, value));
    // Comes after the log entry and before the write, so a refused call is logged but the builder
    // is not touched.
    refuse_if_scripted(name);
    if (builder && name)
        builder->SetProperty(name, value);
}

void Framework::SetEnum(JAX_BASE_BUILDER* builder, const char* name, int value)
{
    standin::record("Property::Framework::SetEnum", standin::args(builder, name, value));
    refuse_if_scripted(name);
    if (!builder || !name)
        return;
    // The old value has to be read before SetProperty replaces it, or a change could not be seen.
    // get_if gives null when the property held no int, and then no flip follows. With
    // material_side at 1, writing 2 flips the arrows once and writing 2 again leaves them alone.
    const JAX_BASE_BUILDER::PropertyValue held = builder->GetProperty(name);
    const int* previous = std::get_if<int>(&held);
    builder->SetProperty(name, value);
    // A set whose side changed shows its arrows the other way round.
    if (previous && *previous != value && std::string(name) == "material_side")
        if (auto* set = dynamic_cast<CamBuilder::GeometrySet*>(builder))
            set->FlipArrows();
}

} // namespace Velkor::Property

namespace Velkor {

namespace {

// A function-local static is built on first use, so the map is ready even for code that runs
// during static initialisation. The dialog addresses serve only as keys and are not dereferenced.
std::map<const UIFW_gwif_dialog*, std::pair<int, int>>& gwif_offsets()
{
    static std::map<const UIFW_gwif_dialog*, std::pair<int, int>> offsets;
    return offsets;
}

const bool gwifOffsetsResetHook = [] {
    standin::on_reset([] { gwif_offsets().clear(); });
    return true;
}();

} // namespace

void UIFW_gwif_location::set_offset(UIFW_gwif_dialog* dialog, int x, int y)
{
    standin::record("UIFW_gwif_location::set_offset", standin::args(dialog, x, y));
    if (dialog)
        gwif_offsets()[dialog] = {x, y};
}

void UIFW_gwif_location::ask_offset(const UIFW_gwif_dialog* dialog, int* x, int* y)
{
    // Looking up with find adds no entry for a dialog that was never given an offset; such a
    // dialog answers 0, 0. Both out pointers are written, so neither may be null.
    const auto found = gwif_offsets().find(dialog);
    *x = found == gwif_offsets().end() ? 0 : found->second.first;
    *y = found == gwif_offsets().end() ? 0 : found->second.second;
}

void UIFW_vector_handle::SetReversable(bool reversable)
{
    standin::record("UIFW_vector_handle::SetReversable", standin::args(this, reversable));
    m_reversable = reversable;
}

void UIFW_vector_handle::SetHandleSetting(int setting)
{
    standin::record("UIFW_vector_handle::SetHandleSetting", standin::args(this, setting));
    m_setting = setting;
}

} // namespace Velkor

namespace frameset {

bool user_double_clicks_arrow(Velkor::UICOMP* owner, Velkor::UIFW_vector_handle* handle)
{
    // An arrow that is not shown cannot be hit: the answer is false and nothing is logged or run.
    if (!owner || !handle || !handle->is_shown())
        return false;
    standin::record("user double-clicks", standin::args(handle));
    owner->default_action();
    return true;
}

bool user_flips_arrow(Velkor::UIFW_vector_handle* handle)
{
    if (!handle || !handle->is_shown() || !handle->is_reversable())
        return false;
    Velkor::Vector3 direction;
    handle->AskDirection(&direction);
    // The reversed vector goes back through the handle's own setter, so (0, 0, 1) is set as (0, 0,
    // -1). No component is called from here.
    direction = Velkor::Vector3{-direction.x, -direction.y, -direction.z};
    handle->SetDirection(&direction);
    return true;
}

} // namespace frameset
