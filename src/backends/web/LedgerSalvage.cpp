// Reads a damaged record as far as it goes and keeps only the ledger entries it saw closed.
#include "backends/web/LedgerSalvage.h"

#include <cstddef>
#include <string>

namespace th {

namespace {

using Json = nlohmann::json;

// Builds what it reads like the library's own reader, and counts the ledger's closed entries.
class Reader {
  public:
    using number_integer_t = Json::number_integer_t;
    using number_unsigned_t = Json::number_unsigned_t;
    using number_float_t = Json::number_float_t;
    using string_t = Json::string_t;
    using binary_t = Json::binary_t;

    explicit Reader(Json& root) : dom_(root, false) {}

    bool null() { return dom_.null(); }
    bool boolean(bool v) { return dom_.boolean(v); }
    bool number_integer(number_integer_t v) { return dom_.number_integer(v); }
    bool number_unsigned(number_unsigned_t v) { return dom_.number_unsigned(v); }
    bool number_float(number_float_t v, const string_t& s) { return dom_.number_float(v, s); }
    bool string(string_t& v) { return dom_.string(v); }
    bool binary(binary_t& v) { return dom_.binary(v); }
    bool start_object(std::size_t n) {
        ++depth_;
        return dom_.start_object(n);
    }
    bool key(string_t& k) {
        if (depth_ == 1) {
            inLedger_ = k == "ledger";
        }
        return dom_.key(k);
    }
    bool end_object() {
        --depth_;
        return dom_.end_object();
    }
    bool start_array(std::size_t n) {
        ++depth_;
        return dom_.start_array(n);
    }
    bool end_array() {
        // An entry is the ledger list's own child: record (1), list (2), entry (3).
        if (inLedger_ && depth_ == 3) {
            ++closed_;
        }
        --depth_;
        return dom_.end_array();
    }
    template <class Exception>
    bool parse_error(std::size_t at, const std::string& token, const Exception& e) {
        return dom_.parse_error(at, token, e);
    }

    [[nodiscard]] std::size_t closed() const { return closed_; }

  private:
    nlohmann::detail::json_sax_dom_parser<Json> dom_;
    int depth_ = 0;
    bool inLedger_ = false;
    std::size_t closed_ = 0;
};

}  // namespace

Json LedgerSalvage::entries(std::string_view record) {
    Json root;
    Reader reader(root);
    // The reader stops at the damage; what it built up to there stays in root.
    static_cast<void>(Json::sax_parse(record, &reader, Json::input_format_t::json, false));
    Json out = Json::array();
    if (!root.is_object()) {
        return out;
    }
    const auto found = root.find("ledger");
    if (found == root.end() || !found->is_array()) {
        return out;
    }
    for (std::size_t i = 0; i < reader.closed() && i < found->size(); ++i) {
        out.push_back((*found)[i]);
    }
    return out;
}

}  // namespace th
