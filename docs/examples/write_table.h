// The table the examples read, written with the table writer.
#ifndef DOCS_EXAMPLES_WRITE_TABLE_H_
#define DOCS_EXAMPLES_WRITE_TABLE_H_

#include <string>

#include "core/ZTErrors.h"

// Writes "words" (WORD: apple, banana, cherry, sorted; ID: 100 to 102) into directory.
std::string WriteExampleTable(const std::string& directory);

#endif  // DOCS_EXAMPLES_WRITE_TABLE_H_
