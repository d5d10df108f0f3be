// One probe request and the exact answer line it must get, for tables of cases.
#pragma once

#include <ostream>

namespace th::test {

struct Exchange {
    const char* request;
    const char* answer;
};

inline void PrintTo(const Exchange& e, std::ostream* os) {
    *os << e.request;
}

}  // namespace th::test
