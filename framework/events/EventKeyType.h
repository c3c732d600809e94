#pragma once
// A bus key that carries the type of its argument: Key<int> is published and listened to with an
// int, Key<> (Key<void>) without argument, and anything else does not compile. The string is the
// key's identity on the bus; two keys with equal strings are the same key.
#include <string_view>

namespace net::quillfen {

template <class T = void>
struct Key {
    using Argument = T;
    constexpr explicit Key(std::string_view keyName) : name(keyName) {}
    std::string_view name;
};

}  // namespace net::quillfen
