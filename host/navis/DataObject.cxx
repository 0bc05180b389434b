/*
 * Carries what a dialog is opened with and what it reports back. The factories create the objects
 * through the registry and fill them in; most later changes are logged before they are stored. The
 * parameter object is the one set directly or, failing that, the one found through the builder.
 * The pointers held are borrowed, except that custom data is freed on destruction when a free
 * function was given.
 */
#include "navis/DataObject.hxx"

#include <string>

#include "kernos/Registry.hxx"
#include "artisan/Builder.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamUI {

namespace {
// The base class is registered first, as the derived one names it as parent; definitions in one
// file are initialised from top to bottom.
const int dataObjectClass = OM::registry::add_host_class_of<CstdDataObject>("Velkor::CamUI::CstdDataObject",
                                                                            "Velkor::OM::MethodicObject");
const int builderDataObjectClass = OM::registry::add_host_class_of<CstdBuilderDataObject>(
    "Velkor::CamUI::CstdBuilderDataObject", "Velkor::CamUI::CstdDataObject");
} // namespace

// The log shows the codes of the list, for a reader who wants to know what a dialog was asked to place.
CAM_items_list_s* CstdDataObject::GetItemList()
{
    std::string codes;
    // Codes 10 and 20 are logged as "10 20". A null list ends the loop at once, logs an empty text
    // and is returned as null.
    for (int i = 0; m_itemList && i < m_itemList->count; ++i)
        codes += (codes.empty() ? "" : " ") + std::to_string(m_itemList->items[i].code);
    standin::record("CstdDataObject::GetItemList", standin::args(this), codes);
    return m_itemList;
}

void CstdDataObject::SetActiveTabPage(int page)
{
    standin::record("CstdDataObject::SetActiveTabPage", standin::args(this, page));
    m_activeTabPage = page;
}

void CstdDataObject::SetCommitBuilderOnApply(bool commit)
{
    standin::record("CstdDataObject::SetCommitBuilderOnApply", standin::args(this, commit));
    m_commitBuilderOnApply = commit;
}

void CstdDataObject::SetHelpContext(const char* context)
{
    standin::record("CstdDataObject::SetHelpContext", standin::args(this, context));
    m_helpContext = context ? context : "";
}

void CstdDataObject::SetDialogTitle(const char* title)
{
    standin::record("CstdDataObject::SetDialogTitle", standin::args(this, title));
    // Null becomes an empty title, as a std::string cannot be built from a null pointer. A title
    // of 140 characters keeps its first 132.
    m_title = std::string(title ? title : "").substr(0, 132);
}

void CstdDataObject::SetDialogCue(const char* cue)
{
    standin::record("CstdDataObject::SetDialogCue", standin::args(this, cue));
    m_cue = cue ? cue : "";
}

void CstdDataObject::SetRebuildDialog(bool rebuild)
{
    standin::record("CstdDataObject::SetRebuildDialog", standin::args(this, rebuild));
    m_rebuildDialog = rebuild;
}

void CstdDataObject::SetUserExitPending(bool pending)
{
    standin::record("CstdDataObject::SetUserExitPending", standin::args(this, pending));
    m_userExitPending = pending;
}

void CstdDataObject::SetCustomData(void* data)
{
    // Only whether there is data is logged, not the address. Storing a new pointer does not free
    // the former one.
    standin::record("CstdDataObject::SetCustomData", standin::args(this, data != nullptr));
    m_customData = data;
}

void CstdDataObject::SetFreeCustomDataFn(const char* name, FreeCustomDataFn free)
{
    // The name serves the log alone; the function pointer decides whether destruction frees the
    // data.
    standin::record("CstdDataObject::SetFreeCustomDataFn", standin::args(this, name));
    m_freeCustomDataName = name ? name : "";
    m_freeCustomData = free;
}

// Frees the custom data while this object's members are still intact, then lets the base class
// finish. Without a free function the pointer is merely dropped, leaving the data to the dialog.
void CstdDataObject::cascade_destroy()
{
    if (m_customData && m_freeCustomData) {
        standin::record("CstdDataObject::FreeCustomData", standin::args(this, m_freeCustomDataName.c_str()));
        m_freeCustomData(m_customData);
    }
    // Cleared so that the freed data can be neither reached nor freed again through this object.
    m_customData = nullptr;
    OM::MethodicObject::cascade_destroy();
}

void CstdDataObject::SetUnloadStatus(int status)
{
    standin::record("CstdDataObject::SetUnloadStatus", standin::args(this, status));
    m_unloadStatus = status;
}

CstdDataObject* CstdDataObjectFactory::Create(PARAM* param, CAM_items_list_s* list, const char* title)
{
    // The constructor is protected, so creation goes through the registry, by the class id
    // obtained at registration.
    auto* data = static_cast<CstdDataObject*>(OM::registry::create(dataObjectClass, 1, nullptr));
    data->SetParamObject(param);
    data->SetItemList(list);
    data->SetTitle(title);
    standin::record("CstdDataObjectFactory::Create", standin::args(title), standin::describe(data));
    return data;
}

// An object set directly wins over the builder's. The plain data object has no builder and then
// answers null.
PARAM* CstdDataObject::GetParamObject() const { return m_paramObject ? m_paramObject : BuilderParamObject(); }

PARAM* CstdBuilderDataObject::BuilderParamObject() const
{
    // The order matters: liveness is checked before the builder is asked for its class, and the
    // class before the downcast, which itself checks nothing. Any failed test gives null.
    if (!m_builder || !OM::registry::is_live(m_builder) ||
        !OM::registry::is_subclass(m_builder->GetClassId(), OM_ask_class_id("Velkor::CamBuilder::ParamBuilder")))
        return nullptr;
    return static_cast<CamBuilder::ParamBuilder*>(m_builder)->GetParamObject();
}

CstdBuilderDataObject* CstdBuilderDataObjectFactory::Create(JAX_BUILDER* builder)
{
    auto* data = static_cast<CstdBuilderDataObject*>(OM::registry::create(builderDataObjectClass, 1, nullptr));
    data->SetBuilder(builder);
    standin::record("CstdBuilderDataObjectFactory::Create", standin::args(builder), standin::describe(data));
    return data;
}

} // namespace Velkor::CamUI
