// Handing chooser answers and dropped files to the game on the main thread.
#include "platform/ImagePicker.h"

namespace th {

void ImagePicker::deliver() {
    deliverAnswers();
    std::vector<std::string> dropped;
    dropped.swap(dropped_);
    for (const std::string& path : dropped) {
        onFileDropped.invoke(path);
    }
}

}  // namespace th
