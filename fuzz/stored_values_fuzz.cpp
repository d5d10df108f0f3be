// Stored names and numbers from the settings store, as the profile reads them back.
#include <string>

#include "FuzzSupport.h"
#include "platform/LabelMarkup.h"
#include "profile/StoredValues.h"
#include "text/Utf8.h"

namespace {
// Runs the same input bytes through two separate checks, once as a stored name and once as a
// stored number. The name is cleaned first and its rules are then tested on the result: a second
// cleaning changes nothing, the length is counted in decoded code points rather than bytes, and
// the label parser finds no colour in it.
void checkName(std::string_view raw) {
    const std::string name = th::StoredValues::cleanName(raw);
    th::fuzz::check(th::StoredValues::cleanName(name) == name, "a cleaned name stays as it is");
    th::fuzz::check(th::Utf8::decode(name).size() <= th::StoredValues::kMaxNameLength,
                    "a name is cut to its length");
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        th::fuzz::check(byte >= 0x20 && byte != 0x7F && c != '<', "no control byte, no markup");
    }
    for (const th::LabelRun& run : th::LabelMarkup::parse(name)) {
        th::fuzz::check(!run.color.has_value(), "a name never colours its label");
    }
}

void checkNumber(std::string_view text) {
    long long value = 0;
    // Refusing the text is a valid outcome, so the check ends here. An accepted text may be
    // spelled differently from its value's own digits; just the value has to survive the way back.
    if (!th::StoredValues::parseWhole(text, value)) {
        return;
    }
    long long again = 0;
    th::fuzz::check(th::StoredValues::parseWhole(std::to_string(value), again) && again == value,
                    "a number read back from its own digits is the same");
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input = th::fuzz::text(data, size);
    checkName(input);
    checkNumber(input);
    return 0;
}
