// Which OpenGL counts as drawing on the processor, and the renderer names the window takes.
#include "backends/sdl/RendererChoice.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace th::test {
namespace {

struct GlCase {
    const char* glRenderer;
    bool software;
};

class SoftwareOpenGlTest : public ::testing::TestWithParam<GlCase> {};

TEST_P(SoftwareOpenGlTest, KnowsMesasProcessorDriversFromGpus) {
    EXPECT_EQ(RendererChoice::isSoftwareOpenGl(GetParam().glRenderer), GetParam().software);
}

// The radeonsi string mentions LLVM as well but belongs to a GPU, so LLVM alone must not decide.
// LLVMPIPE in capitals must still be recognised.
INSTANTIATE_TEST_SUITE_P(
    Strings, SoftwareOpenGlTest,
    ::testing::Values(GlCase{"llvmpipe (LLVM 15.0.6, 256 bits)", true}, GlCase{"softpipe", true},
                      GlCase{"Software Rasterizer (swrast)", true}, GlCase{"LLVMPIPE", true},
                      GlCase{"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
                      GlCase{"AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6)", false},
                      GlCase{"NVIDIA GeForce GTX 1060/PCIe/SSE2", false}, GlCase{"", false}));

TEST(RendererChoiceTest, MesasProcessorDriverDrawsOnOneThreadUnlessThePlayerSaidOtherwise) {
    // The environment belongs to the whole process, and a value inherited from the shell would
    // pass for the player's choice.
    unsetenv(RendererChoice::kMesaThreads);
    RendererChoice::drawSoftwareOpenGlOnOneThread();
    ASSERT_NE(getenv(RendererChoice::kMesaThreads), nullptr);
    EXPECT_STREQ(getenv(RendererChoice::kMesaThreads), "0");
    // The final 1 lets setenv replace the "0" left by the first call. The second call must then
    // leave the 4 alone.
    setenv(RendererChoice::kMesaThreads, "4", 1);
    RendererChoice::drawSoftwareOpenGlOnOneThread();
    EXPECT_STREQ(getenv(RendererChoice::kMesaThreads), "4");
    // Leaves the variable unset for tests that run later in this process.
    unsetenv(RendererChoice::kMesaThreads);
}

// A listed name comes back in lower case whatever its spelling; an unlisted one gives nullopt, not
// a fallback.
TEST(RendererChoiceTest, TakesTheListedNamesInAnyCaseAndNothingElse) {
    EXPECT_EQ(RendererChoice::parse("SOFTWARE"), "software");
    EXPECT_EQ(RendererChoice::parse("OpenGL"), "opengl");
    EXPECT_EQ(RendererChoice::parse("auto"), "auto");
    EXPECT_EQ(RendererChoice::parse("opengles2"), "opengles2");
    EXPECT_EQ(RendererChoice::parse("direct3d"), std::nullopt);
    EXPECT_EQ(RendererChoice::parse(""), std::nullopt);
}

}  // namespace
}  // namespace th::test
