/*
 * Supplies the steps from which a tool-axis sub-dialog assembles its form. A dialog first has its
 * builder checked and kept, then creates fields bound to that builder, then frames them in groups,
 * since each step needs the result of the one before. No state is held here between calls; the
 * kept builder belongs to the dialog.
 */
#include "drive/CamUI_ToolAxisForms.hxx"

#include <vector>

#include "artisan/ToolAxisBuilders.hxx"
#include "blocks/Selectors.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_CamCiBaseComp.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "kernos/Help.hxx"
#include "kernos/System.hxx"

namespace Velkor::CamUI {

namespace {

// How every tool-axis vector follows its geometry and shows itself.
constexpr int ToolAxisVectorUpdate = 2;
constexpr int ToolAxisVectorOption = 3;
constexpr int ToolAxisPointScope = 3;

} // namespace

Velkor::CamBuilder::ToolAxisBase* KeepToolAxisBuilder(CamCiBaseComp* dialog, Velkor::OM::MethodicObject* data,
                                                      int classId)
{
    // The object is checked against `classId` but used as ToolAxisBase, so `classId` has to name a
    // class derived from it. Both tests precede SetCompBuilder, which leaves the dialog's present
    // builder in place on a refusal.
    auto* builder = ObjectAs<Velkor::CamBuilder::ToolAxisBase>(data, classId);
    if (!builder || !builder->GetParamObject())
        return nullptr;
    dialog->SetCompBuilder(builder);
    return builder;
}

Velkor::CamBuilder::ToolAxisVariable* KeepVariableToolAxis(CamCiBaseComp* dialog, Velkor::OM::MethodicObject* data)
{
    // The cast holds because the object has just been checked against this very class id; null
    // stays null.
    return static_cast<Velkor::CamBuilder::ToolAxisVariable*>(
        KeepToolAxisBuilder(dialog, data, Velkor::CamBuilder::ToolAxisVariableClassId));
}

Velkor::UICOMP_vector* CreateToolAxisVector(const char* label, Velkor::OM::tag_t direction,
                                            Velkor::JAX_BASE_BUILDER* builder, const char* property)
{
    Velkor::UICOMP_vector* vector = Velkor::UICOMP_vectorFactory::Create(label, direction, ToolAxisVectorUpdate);
    vector->set_option(ToolAxisVectorOption);
    // The property is a plain string such as "zag_rotation_axis", so a misspelt name still
    // compiles.
    vector->set_parent_builder(builder, property);
    return vector;
}

Velkor::UICOMP_point* CreateToolAxisPoint(const char* label, Velkor::OM::tag_t point, Velkor::JAX_BASE_BUILDER* builder,
                                          const char* property)
{
    Velkor::UICOMP_point* field = Velkor::UICOMP_pointFactory::Create(label, point, ToolAxisVectorUpdate, false);
    field->set_scope(ToolAxisPointScope);
    field->set_parent_builder(builder, property);
    return field;
}

Velkor::UICOMP_vector* CreateRotationAxis(Velkor::OM::tag_t direction, Velkor::JAX_BASE_BUILDER* builder,
                                          const char* property)
{
    // The label is fixed, so two rotation axes in one dialog differ for the user only by the page
    // or group around them.
    Velkor::UICOMP_vector* vector = CreateToolAxisVector("Specify Vector", direction, builder, property);
    vector->set_title("Rotation Axis");
    vector->set_with_group(true);
    vector->set_group_expanded_state(true);
    return vector;
}

Velkor::UICOMP_double* CreateToolAxisNumber(const char* label, double value, Velkor::JAX_BASE_BUILDER* builder,
                                            const char* property)
{
    Velkor::UICOMP_double* number = Velkor::UICOMP_doubleFactory::Create(label, value, 0);
    number->set_parent_builder(builder, property);
    return number;
}

Velkor::UICOMP_group* CreateGroup(const char* title, std::initializer_list<Velkor::UICOMP*> members)
{
    // The elements of an initializer list are const, while the vector offers the factory a
    // writable array. That array ends with this function; the widgets it points to do not. An
    // empty list gives a count of 0.
    std::vector<Velkor::UICOMP*> held(members);
    return Velkor::UICOMP_groupFactory::Create(title, static_cast<int>(held.size()), held.data());
}

Velkor::UICOMP_group* CreateToolAxisGroup(std::initializer_list<Velkor::UICOMP*> members)
{
    // Only this title goes through nat110; CreateGroup takes its title as given, so other callers
    // have to convert theirs beforehand.
    Velkor::UICOMP_group* group = CreateGroup(nat110("Tool Axis"), members);
    group->set_expanded(true);
    return group;
}

void SetAxisDialogText(Velkor::UICOMP* dialog, int code, std::initializer_list<AxisDialogText> texts,
                       const char* otherTitle)
{
    // The first match ends the search: with entries 19 and 9, code 9 passes over the first and
    // takes the second. A repeated code would never reach its later entry.
    for (const AxisDialogText& text : texts) {
        if (text.code != code)
            continue;
        HELP_push_context(text.help);
        dialog->set_title(text.title);
        return;
    }
    if (otherTitle)
        dialog->set_title(otherTitle);
}

} // namespace Velkor::CamUI
