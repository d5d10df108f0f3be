// Three Hands: picks a back end from the command line and opens the first screen.
#include <iostream>
#include <string_view>

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--help") {
            std::cout << "Usage: threehands [--help]\n";
            return 0;
        }
        std::cerr << "threehands: unknown option '" << argv[i] << "' (try --help)\n";
        return 2;
    }
    return 0;
}
