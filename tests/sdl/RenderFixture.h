// An engine with one test screen, drawn offscreen into a small target to read pixels back.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "backends/sdl/Letterbox.h"
#include "backends/sdl/OffscreenRenderer.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Log.h"

namespace th::test {

using Rgba = std::array<int, 4>;

// A picture of one colour.
inline PictureRef solidPicture(int w, int h, Rgba c) {
    // Every call makes a separate picture with its own identity, even for the same colour; the
    // texture test counts on this.
    auto p = std::make_shared<Picture>(w, h, "solid");
    for (int i = 0; i < w * h; ++i) {
        for (int k = 0; k < 4; ++k) {
            // Four bytes a pixel, row after row: the green of pixel 5 is byte 4 * 5 + 1 = 21.
            // Channels must be 0 to 255, as larger values would wrap.
            p->rgba[4 * i + k] = static_cast<std::uint8_t>(c[k]);
        }
    }
    return p;
}

class RenderFixture : public ::testing::Test {
  protected:
    // Half the canvas size: one pixel is two canvas units.
    static constexpr int kWidth = 960;
    static constexpr int kHeight = 540;

    void SetUp() override {
        Log::setEnabled(false);
        // The screen is empty, so what a test draws is only what it created itself.
        engine.screens().registerScreen("Test", [](Engine&) {});
        ASSERT_TRUE(engine.openFirstScreen("Test"));
    }
    void TearDown() override { Log::setEnabled(true); }

    // The position is relative to the parent when one is given. The small 4 by 4 picture is
    // stretched to the size, which a single colour does not show.
    GameObject& picture(const std::string& name, Vec2 at, Vec2 size, Rgba colour,
                        GameObject* parent = nullptr) {
        GameObject& o = engine.createObject(name, parent);
        o.setLocalPosition({at.x, at.y, 0.0F});
        o.setSize(size);
        o.addComponent<Image>().setPicture(solidPicture(4, 4, colour));
        return o;
    }

    // Replaces the last shot. Reading colours after changing the scene needs another call, or the
    // old picture is read.
    void draw() { shot = target.render(engine.scene()); }

    // The drawn colour at a canvas point.
    [[nodiscard]] Rgba at(Vec2 canvasPoint) const {
        // At half scale with y turned over, canvas point 300, 200 is pixel 630, 170. Points must
        // lie inside the canvas: x = 960 would already be one column past the end.
        const Vec2 p = Letterbox::fit(shot.width, shot.height).toPixels(canvasPoint);
        const std::uint8_t* px = shot.pixel(static_cast<int>(p.x), static_cast<int>(p.y));
        return {px[0], px[1], px[2], px[3]};
    }

    Engine engine;
    OffscreenRenderer target{kWidth, kHeight};
    Picture shot;
};

// Colours compared with room for smoothing and rounding.
inline bool close(const Rgba& actual, const Rgba& expected, int slack) {
    // Each channel is held to the slack on its own, alpha included, so expected colours need their
    // alpha right too.
    for (int k = 0; k < 4; ++k) {
        if (std::abs(actual[k] - expected[k]) > slack) {
            return false;
        }
    }
    return true;
}

// Gives the same verdict as close, but a failure prints both colours, which a plain bool could
// not.
inline ::testing::AssertionResult near(const Rgba& actual, const Rgba& expected, int slack = 6) {
    if (!close(actual, expected, slack)) {
        return ::testing::AssertionFailure()
               << "got (" << actual[0] << "," << actual[1] << "," << actual[2] << "," << actual[3]
               << "), expected (" << expected[0] << "," << expected[1] << "," << expected[2] << ","
               << expected[3] << ")";
    }
    return ::testing::AssertionSuccess();
}

inline const Rgba kBlack{0, 0, 0, 255};
inline const Rgba kWhite{255, 255, 255, 255};
inline const Rgba kRed{255, 0, 0, 255};
inline const Rgba kGreen{0, 255, 0, 255};
inline const Rgba kBlue{0, 0, 255, 255};

}  // namespace th::test
