#ifndef FOUNDATION_CATALOGUE_WINDOWS_H
#define FOUNDATION_CATALOGUE_WINDOWS_H

#include "dm_msg.h"

// What the message catalogue uses of the foundation's windows. The catalogue does not depend
// on windows; the program's start-up list hands them over with these calls.

// The catalogue's setup with the language choice at start (Setup's other fields kept).
TDMMsgSetup CatalogueSetup(TDMMsgSetup Setup = {});
// The standard dialog captions follow every reload of the texts; with Develop on, activating a
// window opens the form-to-message generator for it.
void ConnectCatalogueWindows(TDMMsg& Msg);
// Registers the foundation's translatable windows for the collection of all texts (the
// date-time-offset picker, form 533).
void RegisterFoundationMsgClasses();

#endif
