// The renderer's name, and the signs that OpenGL would be drawn in software.
#include <gtest/gtest.h>

#include "platform/RendererChoice.h"

namespace {

using platform::RendererChoice;

// Apart from case the whole word must match: "software " with its trailing blank and the short
// "gl" give nullopt, not the nearest choice.
TEST(RendererChoiceTest, NamesAreReadInAnyCaseAndOthersAreRefused) {
  const struct {
    const char* text;
    std::optional<RendererChoice> choice;
  } cases[] = {
      {"auto", RendererChoice::Auto},         {"opengl", RendererChoice::OpenGl},
      {"Software", RendererChoice::Software}, {"OPENGL", RendererChoice::OpenGl},
      {"", std::nullopt},                     {"gl", std::nullopt},
      {"software ", std::nullopt},            {"vulkan", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(platform::ParseRendererChoice(c.text), c.choice) << '"' << c.text << '"';
  // Keeps the two functions in step: whatever RendererChoiceName writes, ParseRendererChoice must
  // read back as the same value.
  for (RendererChoice choice : {RendererChoice::Auto, RendererChoice::OpenGl, RendererChoice::Software})
    EXPECT_EQ(platform::ParseRendererChoice(platform::RendererChoiceName(choice)), choice);
}

// A null pointer stands for a value that is not set. Either argument is enough by itself: "0" asks
// for nothing but does not overrule the driver name, so "0" with "llvmpipe" is software and "0"
// with "zink" is not.
TEST(RendererChoiceTest, EnvironmentSaysSoftwareForMesasSoftwareDrivers) {
  const struct {
    const char* alwaysSoftware;
    const char* gallium;
    bool software;
  } cases[] = {
      {nullptr, nullptr, false},  {"1", nullptr, true},        {"true", nullptr, true},
      {"0", nullptr, false},      {"", nullptr, false},        {nullptr, "llvmpipe", true},
      {nullptr, "softpipe", true}, {nullptr, "SWRAST", true},  {nullptr, "iris", false},
      {nullptr, "radeonsi", false}, {"0", "zink", false},      {"0", "llvmpipe", true},
  };
  for (const auto& c : cases) {
    // The result is a reason in words, empty when nothing points to software, so only its
    // emptiness is compared.
    const std::string why = platform::SoftwareGlFromEnvironment(c.alwaysSoftware, c.gallium);
    EXPECT_EQ(!why.empty(), c.software) << (c.alwaysSoftware ? c.alwaysSoftware : "-") << " "
                                        << (c.gallium ? c.gallium : "-") << ": " << why;
  }
}

TEST(RendererChoiceTest, SoftwareRasterisersAreKnownByTheirRendererString) {
  EXPECT_TRUE(platform::IsSoftwareGlRenderer("llvmpipe (LLVM 15.0.6, 256 bits)"));
  EXPECT_TRUE(platform::IsSoftwareGlRenderer("softpipe"));
  EXPECT_TRUE(platform::IsSoftwareGlRenderer("Mesa swrast"));
  EXPECT_TRUE(platform::IsSoftwareGlRenderer("Software Rasterizer"));
  EXPECT_FALSE(platform::IsSoftwareGlRenderer("Mesa Intel(R) UHD Graphics 620 (KBL GT2)"));
  // This hardware name holds "LLVM 15.0.6" just as the llvmpipe one does, so a match on "LLVM"
  // alone would be wrong.
  EXPECT_FALSE(platform::IsSoftwareGlRenderer("AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49)"));
  EXPECT_FALSE(platform::IsSoftwareGlRenderer(""));
}

}  // namespace
