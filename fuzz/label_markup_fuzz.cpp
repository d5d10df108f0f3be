// Colour markup in label text, through both readers: the engine's runs and the lettering's.
#include "FuzzSupport.h"
#include "platform/LabelMarkup.h"
#include "text/Markup.h"
#include "text/Utf8.h"

// Feeds the same input to both markup readers and holds each to its own limit: the first reader's
// runs, joined in order, must equal its plain text and never outgrow the input in bytes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input = th::fuzz::text(data, size);
    std::string joined;
    for (const th::LabelRun& run : th::LabelMarkup::parse(input)) {
        th::fuzz::check(!run.text.empty(), "no empty run");
        joined += run.text;
    }
    th::fuzz::check(joined == th::LabelMarkup::plainText(input), "the runs are the plain text");
    th::fuzz::check(joined.size() <= input.size(), "markup only ever removes text");

    const auto styled = th::Markup::parse(input, th::Colour{});
    // Compared with decoded letters, not bytes, because one letter can take several bytes in
    // UTF-8.
    th::fuzz::check(styled.size() <= th::Utf8::decode(input).size(),
                    "markup only ever removes letters");
    return 0;
}
