#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// SHA-256 (FIPS 180-4), enough to check the content manifest without a crypto library.
class Sha256 {
public:
    Sha256();

    void update(const void* data, std::size_t size);
    std::string hexDigest();  // finishes the hash; call once

    static std::string hexOf(std::string_view data);
    // Hash of a whole file; empty when it cannot be read.
    static std::string hexOfFile(const std::string& path);

private:
    void block(const std::uint8_t* chunk);

    std::array<std::uint32_t, 8> m_state;
    std::array<std::uint8_t, 64> m_buffer{};
    std::size_t m_buffered = 0;
    std::uint64_t m_length = 0;  // bytes hashed so far
};
