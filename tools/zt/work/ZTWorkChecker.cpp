/*
 * Check reads the work's description through ZTWork and then gathers damage instead of stopping at
 * the first fault. It compares the description with its own checksum, reports malformed file
 * lines, and compares each recorded file with its size and checksum. After that it reads the
 * structure of each table folder. Each finding goes into m_damage through Damaged, with counters
 * of the files and tables examined. Check clears these first, so one checker can check several
 * works.
 */
#include "tools/zt/work/ZTWorkChecker.h"

#include <dirent.h>

#include <algorithm>

#include "core/ZTErrors.h"
#include "tools/zt/work/ZTWork.h"
#include "tools/zt/work/ztDirectory.h"
#include "tools/zt/work/ztTableChecker.h"
#include "tools/zt/work/ztWorkLayout.h"

namespace {

// The folders below folder that hold a table, sorted.
std::vector<std::string> TablesIn(const std::string& directory, const std::string& folder) {
  std::vector<std::string> tables;
  DIR* dir = opendir((directory + "/" + folder).c_str());
  // A folder that cannot be opened yields no tables rather than an error.
  while (const dirent* item = dir ? readdir(dir) : nullptr) {
    const std::string table = folder + "/" + item->d_name;
    // Entries starting with a dot are skipped; a folder counts as a table only when it holds
    // config.cft.
    if (item->d_name[0] != '.' && ztExists(directory + "/" + table + "/config.cft")) {
      tables.push_back(table);
    }
  }
  if (dir) closedir(dir);
  // readdir gives no order, so sorting keeps the damage report in a stable order.
  std::sort(tables.begin(), tables.end());
  return tables;
}

}  // namespace

int ZTWorkChecker::Check(const std::string& directory) {
  m_directory = directory;
  m_damage.clear();
  m_uFiles = m_uTables = 0;
  ZTWork work;
  const int rc = work.ReadDescription(directory);
  // Only a missing description ends the check; any other failure still leaves the parsed
  // description, and it is reported below as damage.
  if (rc == ZT_E_NOTFOUND) return rc;
  m_bChecksums = !work.GetFiles().empty();
  m_bTerminatedMedia = work.HasTerminatedMedia();
  m_bAutoComplete = work.HasAutoComplete();
  CheckDescription();
  if (rc != ZT_OK) Damaged(kZtWorkFile, "it does not name the work's parts");
  for (const std::string& key : work.GetMalformedFiles()) {
    Damaged(kZtWorkFile, "its line for " + key + " is malformed");
  }
  CheckFiles(work.GetFiles());
  // Files that differ from their checksums are named exactly; the tables read through them
  // would only repeat it.
  if (!m_bChecksums || m_damage.empty()) {
    for (const char* folder : {kZtHeadwordDir, kZtIndexDir, kZtArticleDir, kZtAutoCompleteDir})
      CheckTables(folder);
  }
  return ZT_OK;
}

void ZTWorkChecker::CheckDescription() {
  std::string reason;
  if (ztCompareDescription(m_directory, m_bChecksums, &reason)) Damaged(kZtWorkFile, reason);
}

void ZTWorkChecker::CheckFiles(const std::vector<ztWorkFile>& files) {
  for (const ztWorkFile& file : files) {
    std::string reason;
    ++m_uFiles;
    // The largest possible size bound has every recorded file's checksum compared, not only the
    // small files Open compares.
    if (ztCompareFile(m_directory, file, ~PRUint64(0), &reason) != ZT_OK) {
      Damaged(file.m_path, reason);
    }
  }
}

void ZTWorkChecker::CheckTables(const std::string& folder) {
  for (const std::string& table : TablesIn(m_directory, folder)) {
    ztTableChecker checker;
    std::string reason;
    ++m_uTables;
    if (checker.Check(m_directory + "/" + table, &reason) != ZT_OK) Damaged(table, reason);
  }
}
