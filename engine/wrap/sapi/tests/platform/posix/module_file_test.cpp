#include <sapi/platform/module_file.h>

#include <sapi/platform/wide_string.h>

#include <gtest/gtest.h>

#include <filesystem>

using namespace sapi::platform;

// The front-end is linked statically into the test program, so its module
// is the program itself.
TEST(ModuleFile, StaticallyLinkedModuleIsTheExecutable)
{
    const std::wstring executable = Utf8ToWide(std::filesystem::canonical("/proc/self/exe").string());
    EXPECT_EQ(GetProcessFileName(), executable);
    EXPECT_EQ(GetModuleFileName(), executable);
    EXPECT_EQ(GetModuleFolder(), Utf8ToWide(std::filesystem::path(WideToUtf8(executable)).parent_path().string()) + L"/");
}
