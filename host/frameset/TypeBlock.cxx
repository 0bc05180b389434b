/*
 * Keeps one type list state per dialog and plays the user and the host acting on it. The entries
 * themselves are not stored: each lookup asks the dialog for them again, so titles and count
 * follow what it offers at that moment. Choosing a type records the index in the block and then
 * tells the dialog, while a hidden block neither accepts a choice nor announces one.
 */
#include "frameset/TypeBlock.hxx"

#include <map>
#include <vector>

#include "frameset/UICOMP.hxx"
#include "standin/Standin.hxx"

namespace Velkor {

namespace {

std::map<const UICOMP*, UIFW_type_block>& typeBlocksByDialog()
{
    static std::map<const UICOMP*, UIFW_type_block> blocks;
    return blocks;
}

// Initialised only for its side effect, registering the hook; a reset empties the map, so block
// pointers obtained earlier must not be used after it.
const int typeBlockResetHook = [] {
    standin::on_reset([] { typeBlocksByDialog().clear(); });
    return 0;
}();

struct TypeBlockEntries {
    std::vector<UICOMP*> components;
    std::vector<const char*> titles;
    std::vector<const char*> icons;
};

TypeBlockEntries TypeBlockEntriesOf(UICOMP* dialog)
{
    TypeBlockEntries entries;
    auto* source = dynamic_cast<UIFW_type_source*>(dialog);
    const int count = source ? source->ask_num_types() : 0;
    if (count <= 0)
        return entries;
    // Null-filled because the source may leave entries unset, which is why readers test a title
    // before using it.
    entries.components.assign(static_cast<std::size_t>(count), nullptr);
    entries.titles.assign(static_cast<std::size_t>(count), nullptr);
    entries.icons.assign(static_cast<std::size_t>(count), nullptr);
    source->ask_types(0, entries.components.data(), entries.titles.data(), entries.icons.data());
    return entries;
}

} // namespace

// The first request for a dialog creates its block, visible and with index 0; map nodes do not
// move, so the pointer survives later insertions.
UIFW_type_block* UIFW_type_block::Of(UICOMP* dialog) { return dialog ? &typeBlocksByDialog()[dialog] : nullptr; }

void UIFW_type_block::set_visibility(bool visible)
{
    standin::record("UIFW_type_block::set_visibility", standin::args(visible));
    m_visible = visible;
}

void UIFW_type_block::set_label(const std::string& label)
{
    standin::record("UIFW_type_block::set_label", standin::args(label));
    m_label = label;
}

void UIFW_type_block::select(int index)
{
    standin::record("UIFW_type_block::select", standin::args(index));
    m_selected = index;
}

} // namespace Velkor

namespace frameset {

bool user_chooses_type(Velkor::UICOMP* dialog, const std::string& title)
{
    Velkor::UIFW_type_block* block = Velkor::UIFW_type_block::Of(dialog);
    if (!block || !block->is_visible())
        return false;
    const Velkor::TypeBlockEntries entries = Velkor::TypeBlockEntriesOf(dialog);
    for (std::size_t index = 0; index < entries.titles.size(); ++index) {
        if (!entries.titles[index] || title != entries.titles[index])
            continue;
        // Recorded before the dialog is told, so a type_changed handler that reads the block
        // already sees the new index.
        block->select(static_cast<int>(index));
        dynamic_cast<Velkor::UIFW_type_source*>(dialog)->type_changed(static_cast<int>(index));
        return true;
    }
    return false;
}

void announce_initial_type(Velkor::UICOMP* dialog)
{
    auto* source = dynamic_cast<Velkor::UIFW_type_source*>(dialog);
    if (!source || source->ask_num_types() <= 0)
        return;
    Velkor::UIFW_type_block* block = Velkor::UIFW_type_block::Of(dialog);
    // The block cannot be null here, since a null dialog has no source and has returned above.
    if (!block->is_visible())
        return;
    standin::record("UIFW_type_block::announce", standin::args(block->ask_selected()));
    source->type_changed(block->ask_selected());
}

std::string chosen_type_title(Velkor::UICOMP* dialog)
{
    Velkor::UIFW_type_block* block = Velkor::UIFW_type_block::Of(dialog);
    const Velkor::TypeBlockEntries entries = Velkor::TypeBlockEntriesOf(dialog);
    if (!block || !block->is_visible())
        return {};
    // A negative selection turns into a huge unsigned index: -1 becomes the largest size_t, fails
    // the size test and gives "".
    const auto index = static_cast<std::size_t>(block->ask_selected());
    return index < entries.titles.size() && entries.titles[index] ? entries.titles[index] : "";
}

} // namespace frameset
