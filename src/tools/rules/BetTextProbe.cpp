// The short texts come from the private table's own functions, so the probe and the menu agree.
#include "tools/rules/BetTextProbe.h"

#include <climits>
#include <string>

#include "profile/CustomTableManager.h"
#include "tools/rules/ProbeInput.h"

namespace th {

BetTextProbe::Json BetTextProbe::sliderWords(const Json& request) {
    const int n = ProbeInput::integer(request, "n", INT_MIN, INT_MAX);
    return {{"text", CustomTableManager::wordsText(n)}};
}

BetTextProbe::Json BetTextProbe::stepperText(const Json& request) {
    const int c = ProbeInput::integer(request, "c", INT_MIN, INT_MAX);
    // A text no rule can make marks "left as it was".
    static const std::string kUnchanged = "\x01";
    const std::string text = CustomTableManager::shortText(c, kUnchanged);
    if (text == kUnchanged) {
        return {{"text", nullptr}};
    }
    return {{"text", text}};
}

}  // namespace th
