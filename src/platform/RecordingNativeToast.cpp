// A native toast for headless runs: the text goes to the log and is kept.
#include "platform/RecordingNativeToast.h"

#include "platform/Log.h"

namespace th {

void RecordingNativeToast::show(std::string_view text) {
    Log::line("Native toast: " + std::string(text));
    shown_.emplace_back(text);
}

}  // namespace th
