#ifndef FOUNDATION_PLAVRIK_MESSAGES_H
#define FOUNDATION_PLAVRIK_MESSAGES_H

#include <QString>
#include <QStringList>

// The common messages that the data modules of every part of the system show or log
// (barcode, password, pallet and retest checks and the like): form 393 of the message
// catalogue. Entry i (0-based) is text i + 1 of the form, entries 301 to 305 are texts 362
// to 366.
class PlavrikMessages {
public:
    static constexpr int FormId = 393;
    static constexpr int Count = 306;

    // Translates every entry through the installed catalogue (its defaults without one).
    static void LoadMessages();
    // The entry in the user's language once LoadMessages ran, else in English; empty for an
    // index outside the table.
    static QString Text(int Index);
    // The entry formatted with the arguments through the catalogue; without a catalogue the
    // English entry is formatted. A faulty entry throws EConvertError.
    static QString imFormatMsg(int Index, const QStringList& Args);
    // The catalogue's text number of an entry.
    static int TextNumber(int Index) { return Index <= 300 ? Index + 1 : Index + 61; }
};

#endif
