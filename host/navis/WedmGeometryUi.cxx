/*
 * Answers the wire-EDM actions from scripted replies and keeps count of persistent memory blocks.
 * The three actions share one helper, which fetches the scripted error and answer, records the
 * call and then raises or returns. The geometry and inner boundary actions go on to mark the
 * operation through machina when the edit was accepted and the record's flag is 1. The block
 * functions are separate from this: allocation enters a block in a set, and release frees only
 * what it finds there.
 */
#include "navis/WedmGeometryUi.hxx"

#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>

#include "kernos/Error.hxx"
#include "machina/WedmGeometry.hxx"
#include "navis/ItemList.hxx"
#include "navis/Wizard.hxx"
#include "standin/Standin.hxx"

namespace {

// Persistent blocks are real memory: a reset does not forget those alive.
std::set<void*>& persistentBlocks()
{
    static std::set<void*> live;
    return live;
}

std::string wedmRecordText(const UI_CSTD_custom_item_s* record)
{
    if (!record)
        return "null";
    // The item field is untyped, so a caller has to pass a CAM_item_id_s or null here.
    const auto* item = static_cast<const CAM_item_id_s*>(record->item);
    std::string text = "item " + (item ? std::to_string(item->code) : std::string("null"));
    text += ", flag " + (record->flag ? std::to_string(*record->flag) : std::string("null"));
    if (record->reserved0 || record->reserved1)
        text += ", reserved set";
    return text;
}

// One legacy action: logged with its record, then answers or raises as scripted.
int wedmLegacyAction(const char* call, const std::string& name, UI_PARAM_s* ui, UI_CSTD_custom_item_s* record,
                     int fallback)
{
    // The error is asked for first. When there is one, the modal answer is not fetched, so an
    // answer scripted for this action is still there for the next call.
    const int raised = standin::next_answer(name + " error", 0);
    const int answer = raised ? 0 : standin::next_modal_answer(name, fallback);
    // Recorded before the raise, so the log holds the call even if control does not come back from
    // ERROR_raise.
    standin::record(call, standin::args(ui) + ", " + wedmRecordText(record),
                    raised ? "error " + std::to_string(raised) : std::to_string(answer));
    if (raised)
        ERROR_raise(__FILE__, __LINE__, raised, "%s failed", call);
    return answer;
}

} // namespace

int UI_PARAM__act_wedm_geom(UI_PARAM_s* ui, UI_CSTD_custom_item_s* record)
{
    const int answer = wedmLegacyAction("UI_PARAM__act_wedm_geom", "wedm geometry", ui, record, -2);
    // An accepted first selection leaves the operation with its boundary.
    if (answer == -2 && ui && ui->param && record && record->flag && *record->flag == 1)
        machina::set_wedm_geometry(ui->param, true);
    return answer;
}

int UI_PARAM__act_wedm_inner_bnd(UI_PARAM_s* ui, UI_CSTD_custom_item_s* record)
{
    const int answer = wedmLegacyAction("UI_PARAM__act_wedm_inner_bnd", "wedm inner boundary", ui, record, -2);
    if (answer == -2 && ui && ui->param && record && record->flag && *record->flag == 1)
        machina::set_wedm_inner_boundary(ui->param, true);
    return answer;
}

int UI_PARAM__act_wedm_slug_checking(UI_PARAM_s* ui, UI_CSTD_custom_item_s* record)
{
    // Returns the answer alone; unlike the two actions above, it leaves the operation as it is.
    return wedmLegacyAction("UI_PARAM__act_wedm_slug_checking", "wedm slug checking", ui, record, -2);
}

void* CMEM_private_alloc_persistent(std::size_t size)
{
    // calloc gives the zeroed memory callers rely on. It may return null for 0 bytes, and release
    // refuses null, so a size of 0 asks for 1 byte; the log still shows 0.
    void* block = std::calloc(1, size ? size : 1);
    persistentBlocks().insert(block);
    standin::record("CMEM_private_alloc_persistent", std::to_string(size));
    return block;
}

namespace navis {

int live_persistent_blocks() { return static_cast<int>(persistentBlocks().size()); }

bool release_persistent_block(void* block)
{
    // erase reports whether the block was in the set, so the check and the removal are one step,
    // and a pointer that did not come from the allocator never reaches free.
    if (!block || !persistentBlocks().erase(block))
        return false;
    std::free(block);
    return true;
}

} // namespace navis
