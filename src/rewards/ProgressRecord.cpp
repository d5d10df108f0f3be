// Writing and reading the stored progress record of an achievement or quest.
#include "rewards/ProgressRecord.h"

#include <charconv>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace th {
namespace {

// Turns a progress record into its stored JSON text and back, with both members held as strings.
// parse() checks the object, then each member through memberText(), then the digits through
// wholeNumber(); a failure at any of these steps throws std::invalid_argument. The returned
// reference points into the parsed object and is valid only while that object lives.
const std::string& memberText(const nlohmann::json& object, const char* name) {
    auto it = object.find(name);
    if (it == object.end() || !it->is_string()) {
        throw std::invalid_argument(std::string("no text member ") + name);
    }
    return it->get_ref<const std::string&>();
}

int wholeNumber(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The whole text must be consumed: "12" and "-3" pass, while "12a", "+5", " 7" and a number
    // too large for int throw.
    if (ec != std::errc{} || ptr != end || text.empty()) {
        throw std::invalid_argument("progress \"" + text + "\" is not a whole number");
    }
    return value;
}

}  // namespace

std::string ProgressRecord::toText() const {
    return R"({"progress":")" + std::to_string(progress) + R"(","isClaimed":")" +
           (isClaimed ? "True" : "False") + R"("})";
}

ProgressRecord ProgressRecord::parse(std::string_view text) {
    // With exceptions turned off, bad JSON gives a discarded value, which fails the is_object()
    // test below.
    const nlohmann::json object = nlohmann::json::parse(text, nullptr, false);
    if (!object.is_object()) {
        throw std::invalid_argument("not a JSON object: " + std::string(text));
    }
    ProgressRecord record;
    record.progress = wholeNumber(memberText(object, "progress"));
    record.isClaimed = memberText(object, "isClaimed") != "False";
    return record;
}

}  // namespace th
