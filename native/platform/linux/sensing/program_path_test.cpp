#include "platform/linux/sensing/program_path.h"

#include <unistd.h>

#include <climits>
#include <string>

#include <gtest/gtest.h>

namespace corvane {
namespace {

TEST(ProgramPath, LinkTextBecomesThePath) {
  struct Case {
    const char* name;
    std::string link;
    std::string path;
  };
  const Case kCases[] = {
      {"plain", "/usr/bin/code", "/usr/bin/code"},
      {"replaced while running", "/opt/google/chrome/chrome (deleted)", "/opt/google/chrome/chrome"},
      {"only the trailing marker goes", "/opt/a (deleted)/b", "/opt/a (deleted)/b"},
      // The monitor cuts paths to 511 units later; this one would keep part of
      // the marker if the cut came first.
      {"a long path loses its marker whole", "/" + std::string(504, 'p') + " (deleted)",
       "/" + std::string(504, 'p')},
      {"a path longer than the monitor keeps is passed on whole", "/" + std::string(600, 'p'),
       "/" + std::string(600, 'p')},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(program_path_from_link(c.link), c.path);
  }
}

TEST(ProgramPath, ReadsProcAndAnswersNoneForMissingProcesses) {
  char self[PATH_MAX] = {};
  ASSERT_GT(readlink("/proc/self/exe", self, sizeof self - 1), 0);
  EXPECT_EQ(read_program_path(static_cast<uint32_t>(getpid())), std::string(self));
  EXPECT_EQ(read_program_path(0), std::nullopt);
  // Above the kernel's pid_max ceiling, so never a live process.
  EXPECT_EQ(read_program_path(4194305), std::nullopt);
}

}  // namespace
}  // namespace corvane
