/*
 * Registers the part-mounting builder as a host class and installs the journal operations that
 * change it. The settings live in named properties of the builder, so a widget bound to a name, a
 * journal operation and a getter meet in the same value. Journal operations check their input and
 * then go through the setters, which store what they are given. The part list is separate state:
 * it is made on first request and deleted with the builder.
 */
#include "artisan/NcmctPartMountingBuilder.hxx"

#include <cstring>
#include <string>
#include <variant>

#include "blocks/ScSelection.hxx"
#include "kernos/Registry.hxx"
#include "scribe/Journal.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamBuilder {

namespace {

const int ncmctPartMountingBuilderClass = OM::registry::add_host_class_of<NcmctPartMountingBuilder>(
    "Velkor::CamBuilder::NcmctPartMountingBuilder", "Velkor::JAX_BUILDER");

// A bool counts as 1 or 0; a property holding another kind of value reads 0, so a caller cannot
// tell that case from a stored 0.
int PartMountingHeldInt(const JAX_BASE_BUILDER& builder, const char* name)
{
    const JAX_BASE_BUILDER::PropertyValue held = builder.GetProperty(name);
    if (const int* value = std::get_if<int>(&held))
        return *value;
    if (const bool* value = std::get_if<bool>(&held))
        return *value ? 1 : 0;
    return 0;
}

// Resolves the builder before calling `apply` and answers 1 when there is none, so the operations
// below use `b` unchecked. Their own arguments start at index 1, after the builder's tag.
template <class Apply>
void install_part_mounting_operation(int number, Apply apply)
{
    scribe::set_default_handler("CAM.NcmctPartMountingBuilder", number, [apply](std::vector<JAM::Argument>& arguments) {
        auto* builder = scribe::object_argument<NcmctPartMountingBuilder>(arguments, ncmctPartMountingBuilderClass);
        return builder ? apply(builder, arguments) : 1;
    });
}

const int ncmctPartMountingJournal = [] {
    install_part_mounting_operation(4, [](NcmctPartMountingBuilder* b, std::vector<JAM::Argument>& a) {
        const int* choice = scribe::argument<int>(a, 1);
        if (!choice || *choice < 0 || *choice > 3)
            return 1;
        b->SetLayerOption(*choice);
        return 0;
    });
    install_part_mounting_operation(6, [](NcmctPartMountingBuilder* b, std::vector<JAM::Argument>& a) {
        const int* layer = scribe::argument<int>(a, 1);
        // Layers 1 and 256 pass; 0 and 257 answer 1 and leave the property as it was.
        if (!layer || *layer < 1 || *layer > 256)
            return 1;
        b->SetLayer(*layer);
        return 0;
    });
    install_part_mounting_operation(9, [](NcmctPartMountingBuilder* b, std::vector<JAM::Argument>& a) {
        OM::tag_t* const* out = scribe::argument<OM::tag_t*>(a, 1);
        // Both the argument and the address it holds are needed before anything is written through
        // it.
        if (!out || !*out)
            return 1;
        // Asking for the tag creates the list if needed. A builder without a list still answers 0,
        // with tag 0 as the result.
        SelectObjectList* list = b->GetPartList();
        **out = list ? OM_ask_object_tag(list) : 0;
        return 0;
    });
    return 0;
}();

} // namespace

NcmctPartMountingBuilder::NcmctPartMountingBuilder(int memoryType, void* owner) : JAX_BUILDER(memoryType, owner) {}

NcmctPartMountingBuilder::~NcmctPartMountingBuilder()
{
    // Someone else may have deleted the list already; the check avoids deleting it twice.
    if (m_parts && OM::registry::is_live(m_parts))
        OM_delete_object(m_parts);
}

int NcmctPartMountingBuilder::GetPositioning() const
{
    const int value = PartMountingHeldInt(*this, "positioning");
    standin::record("NcmctPartMountingBuilder::GetPositioning", standin::args(this), std::to_string(value));
    return value;
}

int NcmctPartMountingBuilder::GetLayerOption() const
{
    const int value = PartMountingHeldInt(*this, "layer_options");
    standin::record("NcmctPartMountingBuilder::GetLayerOption", standin::args(this), std::to_string(value));
    return value;
}

int NcmctPartMountingBuilder::GetLayer() const
{
    const int value = PartMountingHeldInt(*this, "layer");
    standin::record("NcmctPartMountingBuilder::GetLayer", standin::args(this), std::to_string(value));
    return value;
}

SelectObjectList* NcmctPartMountingBuilder::GetPartList()
{
    // The flag only stops creation: a list made before it was set is still returned.
    if (!m_parts && !m_withoutList)
        m_parts = SelectObjectListFactory::Create();
    return m_parts;
}

const char* NcmctPartMountingBuilder::WidgetProperty(const char* attributeName) const
{
    // A null name becomes the empty string, which matches no attribute and gives null.
    const std::string name = attributeName ? attributeName : "";
    if (name == "m_positioning")
        return "positioning";
    if (name == "m_partMountJunction")
        return "part_mount_junction";
    if (name == "m_layer")
        return "layer";
    return nullptr;
}

NcmctPartMountingBuilder* NcmctPartMountingBuilderFactory::Create(int positioning, int layerOption, int layer)
{
    auto* builder =
        static_cast<NcmctPartMountingBuilder*>(OM::registry::create(ncmctPartMountingBuilderClass, 1, nullptr));
    // These values are not range-checked here, unlike those of the journal operations.
    builder->SetPositioning(positioning);
    builder->SetLayerOption(layerOption);
    builder->SetLayer(layer);
    return builder;
}

void NcmctPartMountingBuilder::SetPositioning(int choice)
{
    standin::record("NcmctPartMountingBuilder::SetPositioning", standin::args(this, choice));
    SetProperty("positioning", choice);
}

} // namespace Velkor::CamBuilder
