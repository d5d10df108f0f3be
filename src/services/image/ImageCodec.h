// PNG writing and PNG/JPEG reading for pictures, with limits checked before anything is decoded.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/ImageFiles.h"
#include "platform/Picture.h"

namespace th {

// Files bigger than this are refused unread; no picture the game loads comes near it.
inline constexpr std::uintmax_t maxImageFileBytes = 32U * 1024U * 1024U;

// Writes the picture as a PNG. The file appears whole or not at all (written beside it, then
// renamed), so a failed save never leaves half a picture where a good one was. Only a regular
// file or a missing name is written (see OutputFile). The error line naming the file, or "".
[[nodiscard]] std::string writePng(const Picture& picture, const std::string& path);
// writePng() that logs the error as a warning and answers whether the file was written.
[[nodiscard]] bool savePng(const Picture& picture, const std::string& path);
// The PNG bytes of the picture; empty when it has no pixels or cannot be encoded.
[[nodiscard]] std::vector<std::uint8_t> encodePng(const Picture& picture);

// Reads a PNG or JPEG file. The size of the file and the width and height written in its header
// are checked first (against the limits given and Picture::maxSide), so an oversized or lying
// image is refused before it can claim memory.
// Refusals and decode failures give std::nullopt and one log line naming the file and reason.
[[nodiscard]] std::optional<Picture> loadImage(const std::string& path, int maxWidth,
                                               int maxHeight);

// The same checks and decoding for bytes already in memory (a download); `what` names them in
// the log line.
[[nodiscard]] std::optional<Picture> decodeImage(std::span<const std::uint8_t> bytes, int maxWidth,
                                                 int maxHeight, const std::string& what);

// A decode as the image service is asked for it: the bytes, or the file read first (no more than
// its cap), checked against the limits and scaled to fit while decoding. A refusal is logged.
// Safe on any thread.
[[nodiscard]] DecodeResult decodeRequest(const DecodeRequest& request);

}  // namespace th
