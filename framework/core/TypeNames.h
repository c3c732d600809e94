#pragma once
// Readable C++ type names for log lines and for naming singleton objects.
#include <string>
#include <typeindex>
#include <typeinfo>

namespace net::quillfen {

// "net::quillfen::TimerTools" rather than the mangled name.
std::string PrettyTypeName(const std::type_info& type);
std::string PrettyTypeName(std::type_index type);

}  // namespace net::quillfen
