// What the library exports for a host to link against by name (its
// exported factories, setters and constructors): the host links against
// them, the program, which loads the library itself, finds the same
// functions by their symbols.
#pragma once

#include <dlfcn.h>

#include <stdexcept>
#include <string>

namespace hostprogram {

template <class Function>
Function library_function(const char* symbol)
{
    void* address = dlsym(RTLD_DEFAULT, symbol);
    if (!address)
        throw std::runtime_error(std::string("the library exports no ") + symbol);
    return reinterpret_cast<Function>(address);
}

} // namespace hostprogram
