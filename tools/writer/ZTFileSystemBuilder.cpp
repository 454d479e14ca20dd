/*
 * Gathers directories and files in memory, or spools the files' names, titles and contents into a
 * temporary file, and Write turns them into column tables plus a configuration. Write runs in this
 * order: it reports any spool error noted while adding files, flushes the spool, checks every
 * number, writes the two link lists, then the directory table, then the file table, and last
 * fs.cfg. m_parents holds one entry for each file in either mode. With a spool, m_spooled holds
 * where each file's record begins, and FileRows reads the records back one row at a time while the
 * file table is written.
 */
#include "tools/writer/ZTFileSystemBuilder.h"

#include <cstring>
#include <memory>
#include <utility>

#include "core/ZTErrors.h"
#include "tools/writer/detail/ztColumnTable.h"
#include "tools/writer/detail/ztContentSpool.h"
#include "tools/writer/detail/ztFileChunks.h"

namespace {

const char kWho[] = "ZTFileSystemBuilder::Write";
// Path resolution reads the lists, the records and the names of every level: those files are
// read whole when the file system opens (up to kZtReadWholeLimit each, on demand beyond). Titles
// and contents are read on demand.
const char kStructure[] = "PREMAPPED";

// An error naming the first of the numbers that is not below the count of the kind.
int CheckBelow(const std::vector<PRUint32>& numbers, size_t count, const char* kind,
               const char* what, size_t owner) {
  for (PRUint32 n : numbers) {
    if (n >= count) {
      return ZTError(ZT_E_INVALID, "[%s] %s %u is %u; there are %u %s", kWho, what,
                     static_cast<unsigned>(owner), n, static_cast<unsigned>(count), kind);
    }
  }
  return ZT_OK;
}

// With directory "out" the tables are named native:out/dirs and native:out/files, along with the
// field names the reader uses to walk the tree.
std::string Configuration(const std::string& directory) {
  return "[DIRTABLE]\nRSURL=native:" + directory +
         "/dirs\nNAMEFIELD=NAME\nPARENTFIELD=PARENT\nCHILDRENFIELD=CHILDREN\n"
         "CHILDRENSUBFIELD=DIRNO\nFILESFIELD=FILES\nFILESSUBFIELD=FILENO\n"
         "[FILETABLE]\nRSURL=native:" +
         directory +
         "/files\nNAMEFIELD=NAME\nPARENTFIELD=PARENT\nTITLEFIELD=TITLE\n"
         "CONTENTFIELD=CONTENT\n";
}

}  // namespace

// The rows of the table of files: NAME, PARENT, TITLE and CONTENT, read back from the spool
// when there is one.
class ZTFileSystemBuilder::FileRows : public ztRowSource {
 public:
  // Columns 0 to 3 are NAME, PARENT, TITLE and CONTENT, in the order WriteFiles declares them.
  explicit FileRows(const ZTFileSystemBuilder& builder) : m_builder(builder) {}

  size_t GetColumnCount() const override { return 4; }
  size_t GetRowCount() const override { return m_builder.m_parents.size(); }
  const ztCell& Get(size_t row, size_t column) const override {
    // One cell is reused for every call, so the reference returned only holds until the next Get.
    m_cell = {nullptr, column == 1 ? m_builder.m_parents[row] : 0, 0};
    const ZTBuilderFile& file = m_builder.m_spool ? Spooled(row) : m_builder.m_files[row];
    if (column == 0) m_cell.m_pText = &file.m_name;
    if (column == 2) m_cell.m_pText = &file.m_title;
    if (column == 3) m_cell.m_pText = &file.m_content;
    return m_cell;
  }
  int GetError() const override { return m_iError; }

 private:
  // Caches only the last row read, so the columns of one row cost a single spool read. A record is
  // two native 32-bit lengths, then the name, the title, and the content up to the next record.
  // Example: name "a", title "Tt", text content "hi" plus its NUL make 8+1+2+3 = 14 bytes, with
  // the content starting at 11.
  const ZTBuilderFile& Spooled(size_t row) const {
    if (row == m_uRow) return m_file;
    m_uRow = row;
    const PRUint64 begin = m_builder.m_spooled[row];
    const PRUint64 end = row + 1 < m_builder.m_spooled.size() ? m_builder.m_spooled[row + 1]
                                                              : m_builder.m_spool->GetSize();
    std::string record;
    int rc = m_builder.m_spool->Read(begin, static_cast<size_t>(end - begin), &record);
    PRUint32 lengths[2] = {0, 0};
    // A record shorter than the two lengths leaves them 0; text is then 8, which exceeds the
    // record and reports it as cut short.
    if (!rc && record.size() >= sizeof lengths) std::memcpy(lengths, record.data(), sizeof lengths);
    const size_t text = sizeof lengths + lengths[0] + lengths[1];
    if (!rc && record.size() < text) {
      rc = ZTError(ZT_E_FAILED, "[%s] the spooled file %u is cut short", kWho,
                   static_cast<unsigned>(row));
    }
    // Only the first error is kept; Get has no error return, so the table writer must ask
    // GetError.
    if (rc && !m_iError) m_iError = rc;
    // After a failure the record is made of zeros that are exactly long enough, so the assigns
    // below give empty texts and cannot read past the end.
    if (rc) record.assign(text, '\0');
    m_file.m_name.assign(record, sizeof lengths, lengths[0]);
    m_file.m_title.assign(record, sizeof lengths + lengths[0], lengths[1]);
    m_file.m_content.assign(record, text, std::string::npos);
    return m_file;
  }

  const ZTFileSystemBuilder& m_builder;
  mutable ztCell m_cell{nullptr, 0, 0};
  mutable ZTBuilderFile m_file;  // row m_uRow, read back from the spool
  mutable size_t m_uRow = static_cast<size_t>(-1);
  mutable int m_iError = 0;
};

ZTFileSystemBuilder::ZTFileSystemBuilder() = default;
ZTFileSystemBuilder::~ZTFileSystemBuilder() = default;

int ZTFileSystemBuilder::SetSpoolDirectory(const std::string& directory) {
  // Files already added stay in memory; mixing the two modes would misalign m_spooled with
  // m_parents.
  if (!m_parents.empty()) {
    return ZTError(ZT_E_STATE, "[ZTFileSystemBuilder::SetSpoolDirectory] files were added");
  }
  auto spool = std::make_unique<ztContentSpool>();
  const int rc = spool->Open(directory);
  // A spool that failed to open is dropped, and files stay in memory.
  if (!rc) m_spool = std::move(spool);
  return rc;
}

int ZTFileSystemBuilder::SpoolHead(const ZTBuilderFile& file) {
  const PRUint32 lengths[2] = {static_cast<PRUint32>(file.m_name.size()),
                               static_cast<PRUint32>(file.m_title.size())};
  // The offset is taken before appending, so it is where this record begins; FileRows takes the
  // next offset, or the spool's size, as its end.
  m_spooled.push_back(m_spool->GetSize());
  int rc = m_spool->Append(lengths, sizeof lengths);
  if (!rc) rc = m_spool->Append(file.m_name.data(), file.m_name.size());
  if (!rc) rc = m_spool->Append(file.m_title.data(), file.m_title.size());
  return rc;
}

void ZTFileSystemBuilder::AddFile(ZTBuilderFile file) {
  // Text content carries its NUL in both modes, so FileRows and the table see the same bytes.
  if (!file.m_bBinary) file.m_content.push_back('\0');
  m_parents.push_back(file.m_uParent);
  if (!m_spool) {
    m_files.push_back(std::move(file));
    return;
  }
  int rc = SpoolHead(file);
  if (!rc) rc = m_spool->Append(file.m_content.data(), file.m_content.size());
  // Errors are kept for Write rather than returned, since AddFile returns nothing.
  NoteSpoolError(rc);
}

int ZTFileSystemBuilder::AddFileFrom(ZTBuilderFile file, const std::string& path, const char* who) {
  // The content comes only from path, so any content passed in is discarded.
  file.m_content.clear();
  if (!m_spool) {
    const int rc = ztCopyFileChunks(path, who, [&file](const char* bytes, size_t length) {
      file.m_content.append(bytes, length);
      return ZT_OK;
    });
    // AddFile appends the NUL to a text file and keeps the whole content in memory.
    if (!rc) AddFile(std::move(file));
    return rc;
  }
  int rc = SpoolHead(file);
  if (!rc) {
    rc = ztCopyFileChunks(path, who, [this](const char* bytes, size_t length) {
      return m_spool->Append(bytes, length);
    });
  }
  // The NUL of a text file, matching what AddFile stores.
  if (!rc && !file.m_bBinary) rc = m_spool->Append("", 1);
  // Pushed even after a failure, which keeps m_parents and m_spooled the same length; the noted
  // error makes Write refuse the table.
  m_parents.push_back(file.m_uParent);
  // A file half copied is not written: the table is given up.
  NoteSpoolError(rc);
  return rc;
}

int ZTFileSystemBuilder::CheckNumbers() const {
  // Directory 0 must exist, and the root's own parent must also name a directory.
  if (m_dirs.empty()) return ZTError(ZT_E_INVALID, "[%s] the file system has no root", kWho);
  const size_t dirs = m_dirs.size(), files = m_parents.size();
  int rc = ZT_OK;
  // The checks stop at the first number out of range, so only that one is reported.
  for (size_t i = 0; !rc && i < dirs; ++i) {
    rc = CheckBelow({m_dirs[i].m_uParent}, dirs, "directories", "the parent of directory", i);
    if (!rc) rc = CheckBelow(m_dirs[i].m_dirs, dirs, "directories", "a child of directory", i);
    if (!rc) rc = CheckBelow(m_dirs[i].m_files, files, "files", "a file of directory", i);
  }
  for (size_t i = 0; !rc && i < files; ++i) {
    rc = CheckBelow({m_parents[i]}, dirs, "directories", "the parent of file", i);
  }
  return rc;
}

int ZTFileSystemBuilder::WriteLists(const std::string& directory) const {
  // All children are listed in directory order in one table, and all files in another;
  // WriteDirectories walks the same order to compute each directory's range.
  ztCellRows dirList(1), fileList(1);
  for (const ZTBuilderDirectory& d : m_dirs) {
    for (PRUint32 n : d.m_dirs) dirList.AddNumber(n);
    for (PRUint32 n : d.m_files) fileList.AddNumber(n);
  }
  const int rc = ztWriteColumnTable(directory + "/dirlist", {{"DIRNO", 'n', nullptr}}, dirList,
                                    false, m_uPageSize, kStructure);
  if (rc) return rc;
  return ztWriteColumnTable(directory + "/filelist", {{"FILENO", 'n', nullptr}}, fileList, false,
                            m_uPageSize, kStructure);
}

int ZTFileSystemBuilder::WriteDirectories(const std::string& directory) const {
  ztCellRows rows(4);
  PRUint32 dirList = 0, fileList = 0;
  for (const ZTBuilderDirectory& d : m_dirs) {
    rows.AddText(d.m_name);
    rows.AddNumber(d.m_uParent);
    // Running starts: if directory 0 has children {1,2} and directory 1 has none, their CHILDREN
    // links are (0,2) and (2,0) in dirlist.
    rows.AddLink(dirList, static_cast<PRUint32>(d.m_dirs.size()));
    rows.AddLink(fileList, static_cast<PRUint32>(d.m_files.size()));
    dirList += static_cast<PRUint32>(d.m_dirs.size());
    fileList += static_cast<PRUint32>(d.m_files.size());
  }
  return ztWriteColumnTable(directory + "/dirs",
                            {{"NAME", 't', nullptr, kStructure},
                             {"PARENT", 'n', nullptr},
                             {"CHILDREN", 'l', "dirlist"},
                             {"FILES", 'l', "filelist"}},
                            rows, false, m_uPageSize, kStructure);
}

int ZTFileSystemBuilder::WriteFiles(const std::string& directory) const {
  // A content block size of 0 makes CONTENT plain; otherwise it is deflated at level 1 in blocks
  // of m_uContentBlock bytes.
  return ztWriteColumnTable(directory + "/files",
                            {{"NAME", 't', nullptr, kStructure},
                             {"PARENT", 'n', nullptr},
                             {"TITLE", 't', nullptr},
                             {"CONTENT", 'b', nullptr, nullptr, m_uContentBlock, kContentLevel}},
                            FileRows(*this), false, m_uPageSize, kStructure);
}

int ZTFileSystemBuilder::Write(const std::string& directory, std::string* pConfigPath) {
  // A spool error from AddFile or AddFileFrom stops Write before anything is written.
  int rc = m_iSpoolError;
  // Flushed so that Read in FileRows sees every appended byte.
  if (!rc && m_spool) rc = m_spool->Flush();
  if (!rc) rc = CheckNumbers();
  if (!rc) rc = WriteLists(directory);
  if (!rc) rc = WriteDirectories(directory);
  if (!rc) rc = WriteFiles(directory);
  const std::string path = directory + "/fs.cfg";
  if (!rc) {
    // SetConfigDirectory can give a name such as "." so that the tables are named relative to the
    // configuration.
    rc = ztWriteTextFile(path, Configuration(m_configDir.empty() ? directory : m_configDir), kWho);
  }
  // *pConfigPath is set only on success.
  if (!rc) *pConfigPath = path;
  return rc;
}
