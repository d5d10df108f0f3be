// An engine with the real web client and image codec, a local server and a fresh data folder.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "common/LocalHttpServer.h"
#include "common/SceneCounts.h"
#include "platform/DataFolder.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/MemorySettingsStore.h"
#include "platform/Picture.h"
#include "platform/ScriptedDeviceServices.h"
#include "services/TempFolder.h"
#include "services/image/ImageCodec.h"
#include "services/image/SdlImageFiles.h"
#include "services/web/CurlWebClient.h"
#include "shell/MessageTemplate.h"
#include "shell/ShellState.h"

namespace th::test {

class NetFixture : public ::testing::Test {
  protected:
    static constexpr double kFrame = 1.0 / 30.0;

    NetFixture() {
        resetShellState();
        Services& s = engine.services();
        s.setSettings(store);
        s.setDevice(device);
        s.setDataFolder(folder);
        s.setWeb(web);
        s.setImages(images);
        addMessageTemplate(engine.resources());
        Log::startCapture();
    }
    ~NetFixture() override {
        Log::stopCapture();
        resetShellState();
    }

    // Steps frames, a little real time apart, until `done` holds or `limit` real seconds pass;
    // the longest single frame is kept.
    bool framesUntil(const std::function<bool()>& done, double limit = 10.0) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(limit);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) {
                return false;
            }
            const auto before = std::chrono::steady_clock::now();
            engine.step(kFrame);
            longestFrameMs = std::max(longestFrameMs, std::chrono::duration<double, std::milli>(
                                                          std::chrono::steady_clock::now() - before)
                                                          .count());
            ++framesStepped;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return true;
    }
    // Frames until the web client is idle again and the pictures it brought are decoded.
    bool settle() {
        return framesUntil([this] { return !web.busy() && !images.busy(); });
    }

    [[nodiscard]] int shown(std::string_view text) const {
        return SceneCounts::labelsShowing(engine, text);
    }
    [[nodiscard]] static int logged(std::string_view fragment) {
        return SceneCounts::loggedLines(fragment);
    }

    // A real PNG of the given size, as bytes.
    [[nodiscard]] std::string pngBytes(int w, int h) const {
        Picture p(w, h);
        std::fill(p.rgba.begin(), p.rgba.end(), std::uint8_t{200});
        const auto file = scratch.path() / "made.png";
        EXPECT_TRUE(savePng(p, file.string()));
        return readFile(file);
    }

    TempFolder temp;
    TempFolder scratch;
    DataFolder folder{temp.path()};
    MemorySettingsStore store;
    ScriptedDeviceServices device;
    SdlImageFiles images;
    LocalHttpServer server;
    CurlWebClient web;
    Engine engine;
    double longestFrameMs = 0.0;
    int framesStepped = 0;
};

}  // namespace th::test
