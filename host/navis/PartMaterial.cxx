/*
 * Turns a scripted choice into the tag of a material object. The chosen name is looked up in a map
 * of tags, and its object is made on first use and reused after that until a reset forgets the
 * tags.
 */
#include "navis/PartMaterial.hxx"

#include <iterator>
#include <map>
#include <string>

#include "machina/SetupViews.hxx"
#include "standin/Standin.hxx"

namespace {

constexpr const char* PartMaterialNames[] = {"STEEL", "ALUMINUM", "CAST_IRON"};

std::map<std::string, Velkor::OM::tag_t>& partMaterials()
{
    static std::map<std::string, Velkor::OM::tag_t> materials;
    return materials;
}

const bool PartMaterialResetHook = [] {
    standin::on_reset([] { partMaterials().clear(); });
    return true;
}();

Velkor::OM::tag_t part_material_of(const std::string& name)
{
    // A new name starts with tag 0. As this is a reference, the tag made below lands in the map; a
    // stored tag whose object is gone is replaced the same way.
    Velkor::OM::tag_t& tag = partMaterials()[name];
    if (!OM_ask_object_of_tag(tag))
        tag = OM_ask_object_tag(machina::make_object("Velkor::PARAM", name.c_str()));
    return tag;
}

} // namespace

Velkor::OM::tag_t UI_CAMMAT_part_lib()
{
    const int answer = standin::next_modal_answer("part material", -2);
    const int chosen = answer == -2 ? 1 : answer;
    constexpr int count = static_cast<int>(std::size(PartMaterialNames));
    // Choices count from 1: 3 gives index 2, "CAST_IRON", while -3, 0 or 4 give tag 0.
    const Velkor::OM::tag_t material = chosen >= 1 && chosen <= count ? part_material_of(PartMaterialNames[chosen - 1]) : 0;
    standin::record("UI_CAMMAT_part_lib", {}, standin::args(material));
    return material;
}
