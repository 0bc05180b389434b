/*
 * Runs the two-entry Local/Inherited pop-up and works out the parent's name for its tooltip. The
 * name comes either from a parameter object with a non-zero index, looked up afresh on each
 * request, or from the text stored last. Both InitCreate forms and implement_init share
 * InitChoices, which fills the entries.
 */
#include "framework/CamUI_Inheritance.hxx"

#include "kernos/NameString.hxx"
#include "kernos/System.hxx"
#include "machina/Param.hxx"

namespace Velkor::CamUI {

namespace {
// The three tables run in parallel: position 1 is the Inherited entry, its picture and its value.
// InitChoices passes 2 for each, so they have to grow together.
constexpr const char* InheritanceChoices[] = {"&Local", "&Inherited"};
constexpr const char* InheritancePictures[] = {"unlocked", "lock"};
constexpr int InheritanceValues[] = {0, 1};
constexpr const char* DefaultParentName = "Default";
} // namespace

void Inheritance::implement_init(Velkor::OM::MethodicObject* data)
{
    auto* param = dynamic_cast<Velkor::PARAM*>(data);
    set_m_paramObject(param);
    // Index 0 turns the lookup off, so GetParentName answers with the stored name until
    // SetParentSource gives another index.
    set_m_paramIndex(0);
    InitChoices();
}

void Inheritance::InitCreate(Velkor::PARAM* param, int paramIndex)
{
    set_m_paramObject(param);
    set_m_paramIndex(paramIndex);
    InitCreate(GetParentName());
}

void Inheritance::InitCreate(const char* parentName)
{
    InitChoices();
    set_m_parentName(parentName);
    post_init();
}

void Inheritance::InitChoices()
{
    set_title("");
    SetChoices(2, InheritanceChoices);
    SetIcons(2, InheritancePictures);
    SetTypes(2, InheritanceValues);
}

void Inheritance::SetUncommittedSelection(int index)
{
    if (index == m_selection)
        return;
    set_m_selection(index);
    SetPixmap(index);
    SetTextTooltip(index);
}

const char* Inheritance::GetParentName()
{
    if (!m_paramObject || m_paramIndex == 0)
        return m_parentName;
    const char* name = DefaultParentName;
    Velkor::PARAM* source = nullptr;
    // The fallback name stays when the lookup fails, yields no object or yields an empty name. The
    // order matters: source is tested before its name is read.
    if (m_paramObject->AskInheritedFrom(m_paramIndex, &source) && source && source->AskName()[0] != '\0')
        name = source->AskName();
    // The converted text belongs to an object that ends with this function, so the caller is given
    // the member instead.
    Velkor::TemporaryNameString converted(name);
    set_m_parentName(converted.GetText());
    return m_parentName;
}

void Inheritance::SetParentSource(Velkor::PARAM* param, int paramIndex)
{
    set_m_paramObject(param);
    set_m_paramIndex(paramIndex);
    // Called for its side effect of storing the new source's name. With a null object or index 0
    // the earlier name stays.
    GetParentName();
}

void Inheritance::SetPixmap(int index) { SetPixmapOfTwo(index); }

bool Inheritance::IsItemDefault(int index) { return IsOtherOfTwoDefault(index); }

std::string Inheritance::GetTextTooltip(int index)
{
    if (index == 0)
        return "Locally defined";
    if (index != 1)
        return {};
    const char* prefix = nat110("Is inherited from: ");
    // For a parent named ROUGH and an untranslated prefix the tooltip reads "Is inherited from:
    // ROUGH".
    const char* parent = GetParentName();
    return std::string(prefix ? prefix : "") + (parent ? parent : "");
}

} // namespace Velkor::CamUI
