// ZTFileSystem: a tree of directories and files kept in two record sets, a directory table
// (record 0 is the root) and a file table, named with their fields by a configuration file.
// Its nodes, ZTFSDirectory and ZTFSFile, are made from records on every request; the name
// indexes of its large directories (ZTFSNameIndex) are made on their first by-name look-up and
// kept until it goes.
//
// Threads: a file system, with its nodes and record sets, is used by one thread at a time.
#ifndef FRONTENDS_FS_ZTFILESYSTEM_H_
#define FRONTENDS_FS_ZTFILESYSTEM_H_

#include <prtypes.h>

#include <cstddef>
#include <memory>
#include <unordered_map>

#include "core/ZTTextFile.h"
#include "frontends/fs/ZTFSExport.h"

class ZTFSDirectory;
class ZTFSFile;
class ZTFSNameIndex;
class ZTFSObject;
class ZTIField;
class ZTIRecordSet;

class ZTFINDFEFS_API ZTFileSystem : public ZTTextFile {
 public:
  ZTFileSystem();
  ~ZTFileSystem() override;
  ZT_DECLARE_ZTIID

  // Reads the configuration, then checks that both tables and all their fields are there
  // (ZT_E_INVALID with a message naming the file otherwise).
  int SetFileName(const char* name, const char* subname) override;
  int ConfigureItem(const char* section, const char* key, const char* value) override;

  // Nodes of a record number, with one reference.
  int GetDir(PRUint32 record, ZTFSDirectory** ppOut);
  int GetFile(PRUint32 record, ZTFSFile** ppOut);
  int GetRootDir(ZTFSDirectory** ppOut);
  // Nodes of a path from the root; see ZTFSDirectory.
  int GetDir(const char* path, ZTFSDirectory** ppOut);
  int GetFile(const char* path, ZTFSFile** ppOut);
  int GetObject(const char* path, ZTFSObject** ppOut);

 private:
  friend class ZTFSDirectory;
  friend class ZTFSFile;
  friend class ZTFSObject;

  struct FieldKey;
  template <size_t N>
  int ConfigureField(const FieldKey (&fields)[N], ZTIRecordSet* table, const char* key,
                     const char* value);
  int ConfigureDirTable(const char* key, const char* value);
  int ConfigureFileTable(const char* key, const char* value);
  // The message of the first part of the configuration that is missing; null when complete.
  const char* CheckConfiguration() const;
  // The name index of a list of count entries of directory record dir (its files, else its
  // subdirectories), made on the first request; null for a list of ZTFSNameIndex::kMinEntries
  // or fewer, which is walked. The file system keeps it until it goes.
  ZTFSNameIndex* GetNameIndex(PRUint32 dir, bool files, PRUint32 count);

  ZTIRecordSet* m_pDirTable;
  ZTIField* m_pDirNameField;
  ZTIField* m_pDirParentField;
  ZTIField* m_pDirChildrenField;
  ZTIField* m_pDirFilesField;
  ZTIField* m_pDirChildrenSubField;
  ZTIField* m_pDirFilesSubField;
  ZTIRecordSet* m_pFileTable;
  ZTIField* m_pFileNameField;
  ZTIField* m_pFileParentField;
  ZTIField* m_pFileTitleField;
  ZTIField* m_pFileContentField;
  // By directory record number times two, plus one for the list of files.
  std::unordered_map<PRUint64, std::unique_ptr<ZTFSNameIndex>> m_nameIndexes;
};

#endif  // FRONTENDS_FS_ZTFILESYSTEM_H_
