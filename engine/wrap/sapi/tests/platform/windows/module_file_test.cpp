#include <sapi/platform/module_file.h>

#include <gtest/gtest.h>

using namespace sapi::platform;

// The front-end is linked statically into the test program, so its module
// is the program itself.
TEST(ModuleFile, StaticallyLinkedModuleIsTheExecutable)
{
    const std::wstring executable = GetProcessFileName();
    ASSERT_GT(executable.size(), 4u);
    EXPECT_EQ(executable.substr(executable.size() - 4), L".exe");
    EXPECT_EQ(GetModuleFileName(), executable);
    EXPECT_EQ(GetModuleFolder(), executable.substr(0, executable.rfind(L'\\') + 1));
}
