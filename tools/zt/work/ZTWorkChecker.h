// ZTWorkChecker: tells whether a work is intact, naming each damaged file: the description
// against its own checksum, every file it records against its size and checksum (works written
// before checksums were recorded have none), and, unless a checksum told damage already, the
// structure of every table (ztTableChecker).
#ifndef TOOLS_ZT_WORK_ZTWORKCHECKER_H_
#define TOOLS_ZT_WORK_ZTWORKCHECKER_H_

#include <prtypes.h>

#include <string>
#include <vector>

#include "tools/zt/work/ztWorkFiles.h"

struct ZTWorkDamage {
  std::string m_file;    // the damaged file, or table (a folder), below the work
  std::string m_reason;  // what is wrong with it
};

class ZTWorkChecker {
 public:
  // Checks the work in directory. ZT_E_NOTFOUND when it has no readable description, else ZT_OK
  // whether or not damage was found.
  int Check(const std::string& directory);

  const std::vector<ZTWorkDamage>& GetDamage() const { return m_damage; }
  // Whether the description records checksums.
  bool HasChecksums() const { return m_bChecksums; }
  // Whether its media files keep their final byte when served (see ZTWork).
  bool HasTerminatedMedia() const { return m_bTerminatedMedia; }
  // Whether it carries autocomplete tables (see ZTWork).
  bool HasAutoComplete() const { return m_bAutoComplete; }
  PRUint32 GetFileCount() const { return m_uFiles; }    // files compared with their checksums
  PRUint32 GetTableCount() const { return m_uTables; }  // tables whose structure was read

 private:
  void CheckDescription();
  void CheckFiles(const std::vector<ztWorkFile>& files);
  void CheckTables(const std::string& folder);
  void Damaged(const std::string& file, const std::string& reason) {
    m_damage.push_back({file, reason});
  }

  std::string m_directory;
  std::vector<ZTWorkDamage> m_damage;
  bool m_bChecksums = false;
  bool m_bTerminatedMedia = false;
  bool m_bAutoComplete = false;
  PRUint32 m_uFiles = 0;
  PRUint32 m_uTables = 0;
};

#endif  // TOOLS_ZT_WORK_ZTWORKCHECKER_H_
