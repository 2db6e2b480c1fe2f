#ifndef FOUNDATION_LOCAL_FILES_H
#define FOUNDATION_LOCAL_FILES_H

#include "tools.h"  // ExistFile, the test for a readable file, belongs to the same family

#include <QString>

// Small file routines of the print history, the report protocols, the stored text files
// and forms, the printer list and the exports. They hold no state and never raise.

// Deletes the file; true when it was deleted. A folder is not deleted.
bool DeleteFile(const QString& FileName);
// Creates the folder part of a path that ends with a file name (everything up to and
// including the last "/") with every missing parent; existing folders stay as they are.
// A path without a folder part, or a folder that cannot be created, is written to the
// error log; the caller notices when it uses the folder.
void CreatePath(const QString& Path);
// The program's own temporary folder: "TEMP/" beside the program (ProgramDataDir: the
// program folder when it is writable, else the user's data folder), created when missing.
// Ends with "/"; the name is returned also when the folder could not be created.
QString MakeLocalEXETemp();

// A name taken from data (a form, a customer, a document number) made fit to be one file
// name inside a folder the program chose: path separators, control characters and the
// characters that Windows peers refuse in names become "_", and a name that would step
// out of the folder ("", ".", "..") becomes "_".
QString SafeFileName(const QString& Name);

#endif
