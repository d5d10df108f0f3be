// A document builder over the JSON reader's events, refusing what a request never holds.
#include "tools/rules/ProbeJson.h"

#include <vector>

#include "platform/QuotedText.h"
#include "tools/rules/ProbeInput.h"

namespace th {
namespace {

using Json = nlohmann::json;

constexpr int kNumberOverflow = 406;  // the JSON reader's id for a number no double holds

bool wholeShaped(const std::string& text) {
    std::size_t i = !text.empty() && text[0] == '-' ? 1 : 0;
    if (i == text.size()) {
        return false;
    }
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') {
            return false;
        }
    }
    return true;
}

class Builder final : public nlohmann::json_sax<Json> {
  public:
    Json root;
    std::string fault;  // our own reason to stop, when the text itself is well formed

    bool null() override { return place(nullptr); }
    bool boolean(bool value) override { return place(value); }
    bool number_integer(number_integer_t value) override { return place(value); }
    bool number_unsigned(number_unsigned_t value) override { return place(value); }
    bool number_float(number_float_t value, const string_t& text) override {
        if (wholeShaped(text)) {
            return place(Json::binary(std::vector<std::uint8_t>(text.begin(), text.end())));
        }
        return place(value);
    }
    bool string(string_t& value) override { return place(std::move(value)); }
    bool binary(binary_t& value) override { return place(Json::binary(std::move(value))); }

    bool start_object(std::size_t /*elements*/) override { return open(Json::object()); }
    bool key(string_t& name) override {
        if (open_.back()->contains(name)) {
            fault = "duplicate field: " + escapedForMessage(name);
            return false;
        }
        key_ = std::move(name);
        return true;
    }
    bool end_object() override { return close(); }
    bool start_array(std::size_t /*elements*/) override { return open(Json::array()); }
    bool end_array() override { return close(); }

    bool parse_error(std::size_t /*position*/, const std::string& token,
                     const nlohmann::detail::exception& error) override {
        // The reader gives up on a number beyond any double before a field could judge it.
        if (error.id == kNumberOverflow) {
            fault = "number out of range: " + escapedForMessage(token);
        }
        return false;
    }

  private:
    // Where the next value goes: the root, the end of the open list, or the open object's key.
    Json* put(Json value) {
        if (open_.empty()) {
            root = std::move(value);
            return &root;
        }
        Json& container = *open_.back();
        if (container.is_array()) {
            container.push_back(std::move(value));
            return &container.back();
        }
        Json& slot = container[key_];
        slot = std::move(value);
        return &slot;
    }
    bool place(Json value) {
        put(std::move(value));
        return true;
    }
    bool open(Json container) {
        if (open_.size() >= ProbeJson::kMaxNesting) {
            fault = "nested deeper than " + std::to_string(ProbeJson::kMaxNesting) + " levels";
            return false;
        }
        open_.push_back(put(std::move(container)));
        return true;
    }
    bool close() {
        open_.pop_back();
        return true;
    }

    std::vector<Json*> open_;
    std::string key_;
};

}  // namespace

ProbeJson::Json ProbeJson::parse(std::string_view text) {
    Builder builder;
    if (!Json::sax_parse(text.begin(), text.end(), &builder)) {
        throw ProbeError(builder.fault.empty() ? "malformed JSON" : builder.fault);
    }
    return std::move(builder.root);
}

std::string ProbeJson::hugeWholeText(const Json& value) {
    const auto& digits = value.get_binary();
    return escapedForMessage(std::string(digits.begin(), digits.end()));
}

}  // namespace th
