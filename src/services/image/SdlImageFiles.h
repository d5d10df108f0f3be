// The desktop's image service: decodes on a worker thread, PNGs written through SDL2_image.
#pragma once

#include "platform/ImageFiles.h"
#include "services/image/DecodeWorker.h"

namespace th {

class SdlImageFiles final : public ImageFiles {
  public:
    std::optional<Picture> decode(std::span<const std::uint8_t> bytes, int maxWidth, int maxHeight,
                                  const std::string& what) override;
    std::optional<Picture> load(const std::string& path, int maxWidth, int maxHeight) override;
    bool savePng(const Picture& picture, const std::string& path) override;

  protected:
    void start(DecodeId id, DecodeRequest request) override;
    Finished collect() override;

  private:
    DecodeWorker worker_;
};

}  // namespace th
