// Included first by every header of the stand-in's own: its state, set-up,
// readers, log and registry, which its implementation, the program, the
// tests and the bench use and which a real host does not offer. The
// library's units are compiled without TESSARO_STANDIN, so that a library
// unit reaching for them stops here instead of relying on the stand-in.
#pragma once

#ifndef TESSARO_STANDIN
#error "a header of the stand-in's own: the library reaches the host only through what the host offers"
#endif
