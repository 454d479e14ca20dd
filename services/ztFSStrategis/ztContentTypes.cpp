/*
 * Maps a file name to a row of a fixed table that pairs an extension with a content type and a
 * highlight flag. ztContentTypeOf takes the text after the last ".", lowers its ASCII capitals,
 * and returns the first row with that extension, or a shared fallback row. Every reference it
 * returns points at static data, so callers may keep it after the file is released.
 */
#include "services/ztFSStrategis/ztContentTypes.h"

#include <cstring>
#include <string>

namespace {

// Only html, htm, asp, xml and txt have the highlight flag set; every other row is served
// unfiltered. Lookup scans the rows in this order and stops at the first equal extension.
const ztContentType kTypes[] = {
    {"html", "text/html", true},
    {"htm", "text/html", true},
    {"asp", "text/html", true},
    {"xml", "text/xml", true},
    {"txt", "text/plain", true},
    {"xul", "application/vnd.mozilla.xul+xml", false},
    {"css", "text/css", false},
    {"js", "application/x-javascript", false},
    {"doc", "application/msword", false},
    {"bin", "application/octet-stream", false},
    {"exe", "application/octet-stream", false},
    {"dmg", "application/octet-stream", false},
    {"rpm", "application/octet-stream", false},
    {"oda", "application/oda", false},
    {"pdf", "application/pdf", false},
    {"ai", "application/postscript", false},
    {"eps", "application/postscript", false},
    {"ps", "application/postscript", false},
    {"rtf", "application/rtf", false},
    {"mif", "application/x-mif", false},
    {"csh", "application/x-csh", false},
    {"dvi", "application/x-dvi", false},
    {"hdf", "application/x-hdf", false},
    {"latex", "application/x-latex", false},
    {"nc", "application/x-netcdf", false},
    {"cdf", "application/x-netcdf", false},
    {"sh", "application/x-sh", false},
    {"tcl", "application/x-tcl", false},
    {"tex", "application/x-tex", false},
    {"texinfo", "application/x-texinfo", false},
    {"texi", "application/x-texinfo", false},
    {"t", "application/x-troff", false},
    {"tr", "application/x-troff", false},
    {"roff", "application/x-troff", false},
    {"man", "application/x-troff-man", false},
    {"me", "application/x-troff-me", false},
    {"ms", "application/x-troff-ms", false},
    {"src", "application/x-wais-source", false},
    {"zip", "application/zip", false},
    {"bcpio", "application/x-bcpio", false},
    {"cpio", "application/x-cpio", false},
    {"gtar", "application/x-gtar", false},
    {"shar", "application/x-shar", false},
    {"sv4cpio", "application/x-sv4cpio", false},
    {"sv4crc", "application/x-sv4crc", false},
    {"tar", "application/x-tar", false},
    {"ustar", "application/x-ustar", false},
    {"map", "application/x-httpd-imap", false},
    {"au", "audio/basic", false},
    {"snd", "audio/basic", false},
    {"aif", "audio/x-aiff", false},
    {"aiff", "audio/x-aiff", false},
    {"aifc", "audio/x-aiff", false},
    {"wav", "audio/x-wav", false},
    {"gif", "image/gif", false},
    {"png", "image/png", false},
    {"ief", "image/ief", false},
    {"jpeg", "image/jpeg", false},
    {"jpg", "image/jpeg", false},
    {"jpe", "image/jpeg", false},
    {"tiff", "image/tiff", false},
    {"tif", "image/tiff", false},
    {"ras", "image/x-cmu-raster", false},
    {"pnm", "image/x-portable-anymap", false},
    {"pbm", "image/x-portable-bitmap", false},
    {"pgm", "image/x-portable-graymap", false},
    {"ppm", "image/x-portable-pixmap", false},
    {"rgb", "image/x-rgb", false},
    {"xbm", "image/x-xbitmap", false},
    {"xpm", "image/x-xpixmap", false},
    {"xwd", "image/x-xwindowdump", false},
    {"rtx", "text/richtext", false},
    {"tsv", "text/tab-separated-values", false},
    {"etx", "text/x-setext", false},
    {"mpeg", "video/mpeg", false},
    {"mpg", "video/mpeg", false},
    {"mpe", "video/mpeg", false},
    {"qt", "video/quicktime", false},
    {"mov", "video/quicktime", false},
    {"avi", "video/x-msvideo", false},
    {"movie", "video/x-sgi-movie", false},
    {"wrl", "x-world/x-vrml", false},
};

// Returned for a null name, a name without ".", and any extension missing from the table. Its
// empty extension is never compared, so "file." also lands here.
const ztContentType kUnknown = {"", "application/octet-stream", false};

}  // namespace

const ztContentType& ztContentTypeOf(const char* fileName) {
  // strrchr picks the last ".", so "a.tar.gz" yields "gz". A dot in a directory part gives an
  // extension holding "/", which matches no row.
  const char* dot = fileName ? std::strrchr(fileName, '.') : nullptr;
  if (!dot) return kUnknown;
  std::string extension(dot + 1);
  for (char& c : extension) {
    // Only ASCII A to Z are lowered: "Page.HTML" becomes "html" and is highlighted, while bytes
    // outside ASCII stay as they are.
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  for (const ztContentType& row : kTypes) {
    if (extension == row.m_pcExtension) return row;
  }
  return kUnknown;
}
