// The files of a work as its description records them: each file's path below the work, its
// size and its checksum (XXH3, 64 bits), so that a reader can tell a truncated, swapped or
// missing file at once and a check can tell any changed byte.
#ifndef TOOLS_ZT_WORK_ZTWORKFILES_H_
#define TOOLS_ZT_WORK_ZTWORKFILES_H_

#include <prtypes.h>

#include <string>
#include <vector>

struct ztWorkFile {
  std::string m_path;    // below the work's directory, "headwords/words/records.dat"
  PRUint64 m_uSize = 0;  // bytes
  PRUint64 m_uHash = 0;  // XXH3_64bits of the bytes
};

// Every file below directory except the description, sorted by path, with its size and
// checksum. 10 naming the file when one cannot be read.
int ztListWorkFiles(const std::string& directory, std::vector<ztWorkFile>* pOut);
// The size and checksum of the file at path. 11 when it does not exist, 10 when it cannot be
// read (not logged: callers name the file in their own words).
int ztHashFile(const std::string& path, PRUint64* puSize, PRUint64* puHash);
PRUint64 ztHashBytes(const char* bytes, size_t length);
// Compares the file below directory with what the description records: its size, and its
// checksum when it has at most hashLimit bytes. 0 when they match; else 11 (missing), 10
// (unreadable) or 1 (another size or checksum), *pReason saying which ("it is missing").
int ztCompareFile(const std::string& directory, const ztWorkFile& file, PRUint64 hashLimit,
                  std::string* pReason);

// A file's value in the description: its size and its checksum in 16 hex digits, "1234
// 00ff00ff00ff00ff"; and back (false when the value is malformed).
std::string ztFileValue(const ztWorkFile& file);
bool ztParseFileValue(const std::string& value, ztWorkFile* pFile);
std::string ztHashText(PRUint64 hash);

// The description followed by its section of files and by its own checksum: the section
// kZtChecksumSection, whose key kZtDescriptionKey holds the checksum of every byte before it.
std::string ztSealDescription(const std::string& description, const std::vector<ztWorkFile>& files);
// Compares the description of the work in directory with its own checksum. 0 when it matches,
// or when it has none and records no files (a work written before they were recorded); else 1
// (10 when it cannot be read), *pReason saying why.
int ztCompareDescription(const std::string& directory, bool recordsFiles, std::string* pReason);

#endif  // TOOLS_ZT_WORK_ZTWORKFILES_H_
