#pragma once

#include <cstdint>
#include <string_view>

namespace rt::pb {

// What names a field on the wire and in code: "com.proto.<Message>.<wire name>", the accessor, the tag.
struct FieldDescriptor {
    std::string_view fullName;
    std::string_view accessor;
    std::uint32_t tag;

    constexpr std::uint32_t number() const { return tag >> 3; }
};

}  // namespace rt::pb
