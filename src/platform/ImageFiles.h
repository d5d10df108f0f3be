// Image decoding and PNG writing as a service: outside bytes are checked for size before decoding,
// and a picture from outside is decoded away from the frames (decodeLater).
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/Picture.h"

namespace th {

// What a decode may cost, checked on the header before any pixel is decoded.
struct DecodeLimits {
    int maxSide = Picture::maxSide;
    // Width × height: a small file can claim a huge picture within the sides.
    std::int64_t maxPixels = std::int64_t{4096} * 4096;
    // When set, the picture is scaled down while it is decoded to fit this box (the shape kept,
    // never scaled up), so what it holds is the size it is shown at.
    int fitWidth = 0;
    int fitHeight = 0;
};

struct DecodeRequest {
    std::vector<std::uint8_t> bytes;  // the picture's bytes, or, when empty,
    std::string path;                 // a file to read, of at most maxFileBytes
    std::uintmax_t maxFileBytes = 32U * 1024U * 1024U;
    DecodeLimits limits;
    std::string what;  // names the picture in log lines
};

struct DecodeResult {
    std::optional<Picture> picture;
    std::string error;  // why there is none, for the log
    std::string note;   // the decoder's own warning, if it gave one, for the log
};

using DecodeId = std::uint64_t;

class ImageFiles {
  public:
    using DecodeDone = std::function<void(DecodeResult)>;

    virtual ~ImageFiles() = default;
    // A PNG or JPEG no larger than maxWidth × maxHeight by its header; nothing (and one log line
    // naming `what`) for anything else.
    [[nodiscard]] virtual std::optional<Picture> decode(std::span<const std::uint8_t> bytes,
                                                        int maxWidth, int maxHeight,
                                                        const std::string& what) = 0;
    [[nodiscard]] virtual std::optional<Picture> load(const std::string& path, int maxWidth,
                                                      int maxHeight) = 0;
    // Whole or not at all: a failed write leaves any earlier file as it was.
    [[nodiscard]] virtual bool savePng(const Picture& picture, const std::string& path) = 0;

    // Decodes away from the frames where the platform can (a worker thread), and hands the
    // result to `done` in deliver(), on the main thread, so a frame never waits for a decode.
    // Where it cannot (the browser), it decodes at once and still answers in deliver().
    DecodeId decodeLater(DecodeRequest request, DecodeDone done);
    // The answer of a decode not delivered yet will not be given.
    void cancelDecode(DecodeId id) { waiting_.erase(id); }
    // Runs the answers of the decodes that finished since the last call (main thread; the
    // engine calls it once a frame).
    void deliver();
    // Decodes are waiting for their answer: the frame loop keeps stepping to deliver them.
    [[nodiscard]] bool busy() const { return !waiting_.empty(); }

  protected:
    using Finished = std::vector<std::pair<DecodeId, DecodeResult>>;
    // Begins a decode; by default it is done here and now, through decode() and load().
    virtual void start(DecodeId id, DecodeRequest request);
    // The decodes finished since the last call.
    virtual Finished collect();

  private:
    std::map<DecodeId, DecodeDone> waiting_;
    Finished finished_;
    DecodeId lastId_ = 0;
};

// The stand-in until the app gives a codec: nothing decodes and nothing is written.
class NoImageFiles final : public ImageFiles {
  public:
    std::optional<Picture> decode(std::span<const std::uint8_t> bytes, int maxWidth, int maxHeight,
                                  const std::string& what) override;
    std::optional<Picture> load(const std::string& path, int maxWidth, int maxHeight) override;
    bool savePng(const Picture& picture, const std::string& path) override;
};

}  // namespace th
