// Label text as bytes: decoding yields only real code points, at most one for each byte.
#include "FuzzSupport.h"
#include "text/Utf8.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::u32string codes = th::Utf8::decode(th::fuzz::text(data, size));
    th::fuzz::check(codes.size() <= size, "never more code points than bytes");
    for (const char32_t c : codes) {
        th::fuzz::check(c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF), "a Unicode scalar value");
    }
    return 0;
}
