/*
 * Turns a type's mangled name into readable text with the C++ ABI's demangler, falling back to the
 * raw name on failure.
 */
#include "framework/core/TypeNames.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace net::quillfen {

namespace {
std::string Demangle(const char* mangled) {
    int status = 0;
    // The demangler allocates its result with malloc, hence free as the deleter.
    std::unique_ptr<char, void (*)(void*)> text(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 && text ? std::string(text.get()) : std::string(mangled);
}
}  // namespace

std::string PrettyTypeName(const std::type_info& type) { return Demangle(type.name()); }
std::string PrettyTypeName(std::type_index type) { return Demangle(type.name()); }

}  // namespace net::quillfen
