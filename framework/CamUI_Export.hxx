// The library is built with hidden symbols: the host reaches its classes
// through the object model, by registered name. What the host links against
// by name (class ids, a few component classes and factories, the navigator's
// factory functions, the entry point) carries this mark where it is declared.
#pragma once

#define CAMUI_EXPORT __attribute__((visibility("default")))
