/*
 * Tests two parsers of Linux /proc text and ProcMachineInfo, which reads the cpuinfo and meminfo
 * files from the folder its constructor is given. The table tests fix the parsing rules: which
 * line counts, how the speed is rounded and which inputs give no value. The folder tests write the
 * two files into a temporary folder, or point at a folder that does not exist, and check the
 * conversion from kilobytes to megabytes and what is reported when nothing can be read.
 */
#include "tessel/platform/posix/ProcMachineInfo.h"

#include <gtest/gtest.h>

#include "support/TempFolder.h"

using namespace Tessel;

// Only the first cpu MHz line counts, so the result is 2394 and not 3000. Speeds round to the
// nearest MHz (2399.5 becomes 2400, 1999.999 becomes 2000), and a CRLF ending is accepted. A
// missing line, a non-number, zero and a value too large for an int all give nullopt.
TEST(ProcMachineInfo, ProcessorSpeedOfTheFirstProcessor) {
  struct Case {
    const char* CpuInfo;
    std::optional<int> Mhz;
  } cases[] = {
      {"processor\t: 0\nmodel name\t: X\ncpu MHz\t\t: 2394.454\n\nprocessor\t: 1\ncpu MHz\t\t: 3000.000\n", 2394},
      {"cpu MHz\t\t: 2399.500\n", 2400},
      {"cpu MHz : 800\n", 800},
      {"cpu MHz\t\t: 1999.999\r\n", 2000},
      {"processor\t: 0\nBogoMIPS\t: 48.00\n", std::nullopt},  // no speed listed (many ARM systems)
      {"cpu MHz\t\t: unknown\n", std::nullopt},
      {"cpu MHz\t\t: 0.000\n", std::nullopt},
      {"", std::nullopt},
      {"cpu MHz\t\t: 99999999999999999999\n", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseCpuInfoMhz(c.CpuInfo), c.Mhz) << c.CpuInfo;
}

// MemTotal is found wherever it appears among the lines, and a MemTotal line with no number gives
// nullopt.
TEST(ProcMachineInfo, TotalMemory) {
  struct Case {
    const char* MemInfo;
    std::optional<uint64_t> Kb;
  } cases[] = {
      {"MemTotal:       16303132 kB\nMemFree:         1000 kB\n", 16303132u},
      {"MemFree: 5 kB\nMemTotal: 8 kB\n", 8u},
      {"MemTotal: kB\n", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseMemInfoTotalKb(c.MemInfo), c.Kb) << c.MemInfo;
}

TEST(ProcMachineInfo, ReadsTheFilesOfTheFolderItIsGiven) {
  Testing::TempFolder folder;
  folder.Write("cpuinfo", "processor\t: 0\ncpu MHz\t\t: 3600.012\n");
  folder.Write("meminfo", "MemTotal:        8126464 kB\n");
  ProcMachineInfo machine(String(folder.Path().c_str()), false);
  EXPECT_EQ(machine.GetProcessorMhz(), 3600);
  EXPECT_EQ(machine.GetMemoryMb(), 7936u);  // 8126464 kB >> 10
}

// When the files are missing, the speed is nullopt but the memory is reported as 0, not as an
// absent value.
TEST(ProcMachineInfo, MissingFilesGiveNoSpeedAndNoMemory) {
  ProcMachineInfo machine(String("/nonexistent/"), false);
  EXPECT_EQ(machine.GetProcessorMhz(), std::nullopt);
  EXPECT_EQ(machine.GetMemoryMb(), 0u);
}

// Uses the default constructor on the real machine and checks only memory, since a processor speed
// may be absent here, as on the ARM case above.
TEST(ProcMachineInfo, ThisMachineHasMemory) {
  ProcMachineInfo machine;
  EXPECT_GT(machine.GetMemoryMb(), 0u);
}
