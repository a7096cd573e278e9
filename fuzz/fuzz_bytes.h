// What the fuzzers read their input with: a stream of bytes turned into
// the numbers events need.
#ifndef FUZZ_BYTES_H
#define FUZZ_BYTES_H

#include <cstddef>
#include <cstdint>

// Reads the input as a stream; past its end every read yields zero.
struct Bytes {
    const uint8_t *p;
    size_t n;
    uint8_t u8()
    {
        if (!n) return 0;
        n--;
        return *p++;
    }
    int32_t i32()
    {
        uint32_t v = 0;
        for (int i = 0; i < 4; i++)
            v = v << 8 | u8();
        return static_cast<int32_t>(v);
    }
    // Mostly in and around a 640 x 480 window (-64 .. 639), sometimes
    // anywhere in the int range.
    int coordinate()
    {
        const uint8_t kind = u8();
        if (kind < 200) return (kind % 8) * 64 + u8() - 64;
        return i32();
    }
    // Mostly an entry of the table, sometimes any int.
    template <size_t N> int pick(const int (&table)[N])
    {
        const uint8_t b = u8();
        return b < 224 ? table[b % N] : i32();
    }
    // An entry of the table, never anything else: settings come from a
    // host's code, not from input, and the tables hold their extremes.
    template <typename T, size_t N> const T &entry(const T (&table)[N]) { return table[u8() % N]; }
};

#endif
