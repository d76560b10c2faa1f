/*
 * Checks LogFile. Open either appends to or empties an existing file. Each Write is on disk when
 * it returns. Text written with no file open, or to a path that cannot be opened, is dropped
 * without an error. Lines printed by two threads through the output listener never mix inside a
 * line.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <thread>

#include "support/TempFolder.h"
#include "tessel/LogFile.h"

using namespace Tessel;

TEST(LogFile, OpenTruncatesUnlessKept) {
  Testing::TempFolder folder;
  folder.Write("corvanta.log.txt", "old run\n");
  LogFile log;
  // true keeps the old text and appends after it.
  log.Open(String(folder.File("corvanta.log.txt").c_str()), true);
  log.Write(String("more\n"));
  EXPECT_EQ(folder.Read("corvanta.log.txt"), "old run\nmore\n");

  log.Open(String(folder.File("corvanta.log.txt").c_str()), false);
  EXPECT_EQ(folder.Read("corvanta.log.txt"), "");
}

TEST(LogFile, EveryTextIsOnDiskAtOnce) {
  Testing::TempFolder folder;
  LogFile log;
  log.Write(String("before open\n"));  // no path: dropped
  log.Open(String(folder.File("a.log").c_str()), false);
  log.Write(String("line 1\n"));
  EXPECT_EQ(folder.Read("a.log"), "line 1\n") << "nothing is buffered between calls";
  log.Write(String("line 2\n"));
  EXPECT_EQ(folder.Read("a.log"), "line 1\nline 2\n");
}

// A file in the way of the folder: no one, root included, can write there.
TEST(LogFile, AnUnwritableFolderDropsTextsQuietly) {
  Testing::TempFolder folder;
  folder.Write("in-the-way", "a file, not a folder");
  LogFile log;
  // The path runs through a regular file, so Open fails. The Write after it must neither throw nor
  // change that file.
  log.Open(String(folder.File("in-the-way/log.txt").c_str()), false);
  log.Write(String("lost\n"));
  EXPECT_EQ(folder.Read("in-the-way"), "a file, not a folder");
  // The log goes on where it can write.
  log.Open(String(folder.File("log.txt").c_str()), false);
  log.Write(String("kept\n"));
  EXPECT_EQ(folder.Read("log.txt"), "kept\n");
}

TEST(LogFile, TwoThreadsInterleaveWholeLines) {
  Testing::TempFolder folder;
  LogFile log;
  log.Open(String(folder.File("threads.log").c_str()), false);
  AddOutputListener(&log);
  // Each line is ten copies of the thread's letter, a space and a counter. Any mixing inside a
  // line breaks the prefix check, and 300 lines per thread give 600 in all.
  auto work = [](char tag) {
    for (int i = 0; i < 300; ++i) PrintLog("%c%c%c%c%c%c%c%c%c%c %i\n", tag, tag, tag, tag, tag, tag, tag, tag, tag, tag, i);
  };
  std::thread loader(work, 'L');
  work('M');
  loader.join();
  // Taken off the listeners before the log goes out of scope.
  RemoveOutputListener(&log);

  std::istringstream lines(folder.Read("threads.log"));
  std::string line;
  int count = 0;
  while (std::getline(lines, line)) {
    ++count;
    ASSERT_TRUE(line.rfind("LLLLLLLLLL ", 0) == 0 || line.rfind("MMMMMMMMMM ", 0) == 0) << line;
  }
  EXPECT_EQ(count, 600);
}
