// wx needs its library initialised (a console application object) before the
// configuration classes ask for the standard paths.
#include <wx/init.h>

#include <gtest/gtest.h>

#include <memory>

namespace {

class WxEnvironment : public ::testing::Environment {
  public:
    void SetUp() override { init_ = std::make_unique<wxInitializer>(); }
    void TearDown() override { init_.reset(); }

  private:
    std::unique_ptr<wxInitializer> init_;
};

[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new WxEnvironment);

} // namespace
