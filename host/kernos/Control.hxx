// Stand-in controls of the system services, for the host program and tests.
#pragma once

#include <cstddef>
#include <string>

struct CMEM_pool_s;

namespace kernos {

#ifdef TESSARO_STANDIN
// Environment seen by ENV_translate_variable: an override, else the process's.
void set_env(const std::string& name, const std::string& value);
void unset_env(const std::string& name);
void set_debug_flag(const std::string& name, bool on);
// The locale's encoding TEXT_to_locale writes: "UTF-8" (the default) or
// "ISO-8859-1", where a character outside Latin-1 becomes '?'.
void set_locale_encoding(const std::string& encoding);
// Failure text that ERROR_ask_fail_message answers for a code.
void set_fail_message(int code, const std::string& message);
// Text that ERROR_decode answers for a code ("Error CODE" until set).
void set_decode_text(int code, const std::string& text);
std::size_t live_pools();
// Blocks of `pool` not yet given back (0 for a pool that is gone).
std::size_t pool_blocks(const CMEM_pool_s* pool);
// The next `count` allocations in a pool answer null, as a pool out of
// memory does (until the next reset).
void fail_pool_allocations(int count);
#endif
// Byte that fills fresh pool memory.
constexpr unsigned char FreshPoolByte = 0xA5;
#ifdef TESSARO_STANDIN
std::size_t live_allocations();
// Another host library's blocks that CMEM_private_delete_object frees: the
// releaser answers whether the block was one of its own.
void on_delete_object(bool (*release)(void* object));
#endif

} // namespace kernos
