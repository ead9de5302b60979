// Where the game's read-only files are: the content folder and the window's icon. An
// installed game finds them beside its binary, through the same relative path between the
// binary's folder and the data folder that the install used, so the whole prefix can be
// moved (or staged with DESTDIR) without rebuilding; a game run from its build tree finds
// the tree's own.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace zelloran {

// The folder the running binary is in (empty when the system cannot say).
std::filesystem::path RunningBinaryFolder();

struct ContentSearch {
  std::filesystem::path found;               // empty when no candidate qualified
  std::vector<std::filesystem::path> tried;  // in the order they were looked at
  bool named = false;                        // given on the command line
};

// The content folder: `given` (from the command line) when not empty, whatever it holds;
// else `binaryFolder / installedRelative` when it holds settings.xml; else `buildTree`
// when it holds settings.xml.
ContentSearch FindContent(const std::filesystem::path& given,
                          const std::filesystem::path& binaryFolder,
                          const std::filesystem::path& installedRelative,
                          const std::filesystem::path& buildTree);

// The one-line explanation of a search that found nothing.
std::string DescribeFailedSearch(const ContentSearch& search);

// The first of `candidates` that is a regular file; empty when none is.
std::filesystem::path FirstExistingFile(const std::vector<std::filesystem::path>& candidates);

}  // namespace zelloran
