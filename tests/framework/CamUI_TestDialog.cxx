/*
 * Builds widgets for the items that are present and reports them by item code, passing unknown
 * codes to the base class. The queries rely on the member pointers set in implement_init, so an
 * item that was absent then counts as zero components.
 */
#include "framework/CamUI_TestDialog.hxx"

#include <new>

#include "artisan/Builder.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/Memory.hxx"
#include "kernos/Registry.hxx"
#include "scribe/Journal.hxx"

namespace Velkor::CamUI {

void TestDialog::implement_init(Velkor::OM::MethodicObject*)
{
    if (IsItemPresent(ToggleItem))
        set_m_toggle(Velkor::UICOMP_toggleFactory::Create("Toggle", false));
    if (IsItemPresent(PairItem)) {
        set_m_integer(Velkor::UICOMP_integerFactory::Create("Count", 1));
        set_m_double(Velkor::UICOMP_doubleFactory::Create("Depth", 2.5, 1));
    }
}

int TestDialog::GetComponentCount(int code)
{
    switch (code) {
    case ToggleItem:
        return m_toggle ? 1 : 0;
    case PairItem:
        // The integer and the double are created together, so testing one pointer covers both.
        return m_integer ? 2 : 0;
    case EmptyItem:
        return 0;
    default:
        return Cstd::GetComponentCount(code);
    }
}

void TestDialog::GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count)
{
    if (code != ToggleItem && code != PairItem && code != EmptyItem) {
        Cstd::GetComponents(code, itemIndex, components, count);
        return;
    }
    // Room for two, the largest item. The array is allocated even when nothing goes into it, so
    // the count alone tells how many entries are valid.
    auto** result = static_cast<Velkor::UICOMP**>(SM_alloc(2 * sizeof(Velkor::UICOMP*)));
    *components = result;
    *count = 0;
    if (code == ToggleItem && m_toggle)
        result[(*count)++] = m_toggle;
    if (code == PairItem && m_integer) {
        result[(*count)++] = m_integer;
        result[(*count)++] = m_double;
    }
}

bool TestDialog::CreateBuilder()
{
    if (!createsBuilder)
        return Cstd::CreateBuilder();
    SetBuilder(host_create<Velkor::CamBuilder::CamBuilder>("Velkor::CamBuilder::CamBuilder"));
    return true;
}

Velkor::JAM::JournalPauser* TestDialog::CreateJournalPauser()
{
    if (!pausesJournal)
        return nullptr;
    // The pauser is constructed in memory from the host's allocator, not from plain new.
    void* memory = Velkor::Memory::CppMemory::allocate(sizeof(Velkor::JAM::JournalPauser));
    return new (memory) Velkor::JAM::JournalPauser();
}

const char* TestDialog::AskImageForActiveChild(Velkor::OM::Object* child)
{
    return child == m_toggle ? "toggle_picture" : nullptr;
}

} // namespace Velkor::CamUI
