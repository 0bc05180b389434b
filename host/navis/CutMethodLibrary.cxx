/*
 * Keeps the cut methods on offer and turns a scripted place into the tag of the chosen one.
 * Offering creates a named method and appends its tag; choosing reads that list without changing
 * it. The same state counts open exception scopes, and a reset deletes the offered objects and
 * zeroes the count.
 */
#include "navis/CutMethodLibrary.hxx"

#include <vector>

#include "kernos/Registry.hxx"
#include "standin/Standin.hxx"

namespace {

const int cutMethodClass [[maybe_unused]] =
    Velkor::OM::registry::add_host_class_of<Velkor::CUTMTHD>("Velkor::CUTMTHD", "Velkor::PARAM");

struct CutMethodLibrary {
    std::vector<Velkor::OM::tag_t> offered;
    int exceptionDepth = 0;
};

CutMethodLibrary& library()
{
    static CutMethodLibrary state;
    return state;
}

const bool cutMethodLibraryReset = [] {
    standin::on_reset([] {
        // The objects go before the state is replaced, because the tags in it are the only handle
        // on them kept here. A tag that no longer yields an object is skipped.
        for (Velkor::OM::tag_t tag : library().offered)
            if (Velkor::OM::Object* object = OM_ask_object_of_tag(tag))
                OM_delete_object(object);
        library() = CutMethodLibrary{};
    });
    return true;
}();

} // namespace

namespace {
// Its answer is the user's choice: it can only raise.
const standin::RaisingCalls cutMethodRaisingCalls{"UI_CUTMTHD_lib"};
} // namespace

Velkor::OM::tag_t UI_CUTMTHD_lib(Velkor::PARAM* param)
{
    // Runs first, so that when it raises, no modal answer is taken and no choice is logged.
    static_cast<void>(standin::scripted_failure("UI_CUTMTHD_lib", standin::args(param)));
    const int place = standin::next_modal_answer("cut method library", 0);
    const std::vector<Velkor::OM::tag_t>& offered = library().offered;
    // Places count from 1: with two methods offered, 2 gives the element at index 1, while 0 and 3
    // give tag 0. Testing for at least 1 first keeps place 0 from indexing before the start.
    const Velkor::OM::tag_t chosen =
        place >= 1 && static_cast<std::size_t>(place) <= offered.size() ? offered[static_cast<std::size_t>(place) - 1] : 0;
    standin::record("UI_CUTMTHD_lib", standin::args(param), std::to_string(chosen));
    return chosen;
}

void vqUIbeginException()
{
    standin::record("vqUIbeginException");
    ++library().exceptionDepth;
}

void vqUIendException()
{
    standin::record("vqUIendException");
    // Must pair with a begin: two begins and one end leave a depth of 1.
    --library().exceptionDepth;
}

namespace navis {

Velkor::CUTMTHD* offer_cut_method(const std::string& name)
{
    auto* method = host_create<Velkor::CUTMTHD>("Velkor::CUTMTHD");
    method->SetName(name.c_str());
    library().offered.push_back(OM_ask_object_tag(method));
    return method;
}

int exception_depth() { return library().exceptionDepth; }

} // namespace navis
